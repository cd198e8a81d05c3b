/*
 * Turns the terms of seven savings and payment problems into results; each function reads only its
 * argument and fills its own result, so no state is shared and call order is free. All start from
 * the rate per payment period. Annuity, perpetuity, sinking fund and investments use closed-form
 * factors, while the savings goal and both withdrawals step a balance period by period. The
 * schedules repeat those stepping rules and take the rate and period count from the results, so a
 * change to a loop here must be matched there.
 */
#include "calculations/miscellaneous.h"

#include "base/convert.h"
#include "finance/calcsfinancial.h"

namespace calculations {

namespace {
namespace MiscF = MCalcsFinancial;

// The payments of the term as a whole number: years times payments a year is whole only up to
// rounding error.
std::int32_t MiscellaneousPaymentCount(const PeriodicTerms& t) { return platform::RoundCInt32(PaymentCount(t)); }
}  // namespace

AnnuityResults Annuity(const AnnuityTerms& t) {
  AnnuityResults r;
  const double i = PeriodicRate(t.periodic);
  const std::int32_t n = MiscellaneousPaymentCount(t.periodic);
  const std::int32_t type = Code(t.periodic.compoundingType);
  const double fa = MiscF::factorAnnuityFutureValue(i, n, t.deferment, type);
  const double pa = MiscF::factorAnnuityPresentValue(i, n, t.deferment, type);
  r.periodicRate = i;
  // Both factors are worth per unit of payment, so the typed amount fixes the payment first and
  // the other value follows. Two discrete year-end payments at 10 % give fa = 2.1 and pa = 1.7355:
  // a future value of 210 means a payment of 100 and a present value of 173.55.
  switch (t.given) {
    case AnnuityGiven::Payment:
      r.payment = t.amount;
      r.futureValue = t.amount * fa;
      r.presentValue = t.amount * pa;
      break;
    case AnnuityGiven::FutureValue:
      r.futureValue = t.amount;
      r.payment = t.amount / fa;
      r.presentValue = r.payment * pa;
      break;
    case AnnuityGiven::PresentValue:
      r.presentValue = t.amount;
      r.payment = t.amount / pa;
      r.futureValue = r.payment * fa;
      break;
  }
  r.totalPaid = r.payment * PaymentCount(t.periodic);
  r.interest = r.futureValue - r.totalPaid;
  return r;
}

PerpetuityResults Perpetuity(const PerpetuityTerms& t) {
  PerpetuityResults r;
  const double i = PeriodicRate(t.periodic);
  const double p = t.payment;
  // The present values below are those of payments at the end of each period; this factor shifts
  // them to the timing code.
  const double deferral = MiscF::factorDueDeferred(i, t.deferment, Code(t.periodic.compoundingType));
  r.periodicRate = i;
  switch (t.change) {
    case PaymentChange::kNone:
      r.presentValueFinite = true;
      r.presentValue = p * MiscF::factorPerpetuity(i) * deferral;
      break;
    case PaymentChange::kAmount:
      r.presentValueFinite = true;
      // With p = 100, a gradient of 10 and i = 0.05 this is 2000 + 4000 = 6000 before the
      // deferral.
      r.presentValue = (p / i + t.gradient / (i * i)) * deferral;
      break;
    case PaymentChange::kPercentage: {
      const double g = t.gradient / 100.0;
      const double ratio = (1 + g) / (1 + i);
      // Payments that grow as fast as money grows, or faster, are worth more than any amount.
      r.presentValueFinite = ratio > 0 && ratio < 1;
      // The payments are p, p (1 + g), p (1 + g)^2 ...: the first one is not grown. Paid at the end
      // of each period they are worth p / (i - g), the sum of p (1 + g)^(k - 1) / (1 + i)^k.
      if (r.presentValueFinite) r.presentValue = p / (i - g) * deferral;
      // Only shrinking payments add up to a finite total.
      r.totalPaidFinite = t.gradient < 0;
      // A payment of 100 with a gradient of -20 runs 100, 80, 64 and so on, 500 in all.
      if (r.totalPaidFinite) r.totalPaid = MiscF::sumInfiniteGeometricProgression(p, g);
      break;
    }
  }
  return r;
}

SavingsGoalResults SavingsGoal(const SavingsGoalTerms& t) {
  SavingsGoalResults r;
  const double i = PeriodicRate(t.periodic);
  const double deposit = t.deposit;
  const double goal = t.goal;
  std::int32_t k = 0;
  r.periodicRate = i;
  r.deposited = deposit;
  r.balance = t.balance + deposit;
  // A goal already met by the balance and the first deposit skips the loop and leaves 0 periods.
  while (r.balance < goal) {
    const double interest = i * r.balance;
    r.interest += interest;
    double made = deposit;
    // Interest is counted before the deposit is cut, so the cut never goes negative. From 1000
    // with interest 10 and deposit 100, a goal of 1005 takes no deposit and ends at 1010, 1050
    // takes 40, and 1200 takes the full 100.
    if (goal < r.balance + interest)
      made = 0;
    else if (goal < r.balance + deposit + interest)
      made = goal - r.balance - interest;
    r.deposited += made;
    r.balance += made + interest;
    ++k;
    // The test follows the increment, so one period past maxTerm is stepped and included in the
    // totals; k = maxTerm + 1 is the signal read below.
    if (k > t.maxTerm) break;
  }
  r.periods = k;
  r.beyondMaxTerm = k > t.maxTerm;
  return r;
}

SinkingFundResults SinkingFund(const SinkingFundTerms& t) {
  SinkingFundResults r;
  const double i = PeriodicRate(t.periodic);
  const std::int32_t n = MiscellaneousPaymentCount(t.periodic);
  const std::int32_t type = Code(t.periodic.compoundingType);
  r.periodicRate = i;
  r.payment = t.futureValue * MiscF::factorUniformSeriesSinkingFund(i, n, type);
  r.presentValue = r.payment * MiscF::factorUniformSeriesPresentValue(i, n, type);
  r.totalPaid = PaymentCount(t.periodic) * r.payment;
  r.interest = t.futureValue - r.totalPaid;
  return r;
}

InvestmentsResults Investments(const InvestmentsTerms& t) {
  InvestmentsResults r;
  const double i = PeriodicRate(t.periodic);
  const std::int32_t type = Code(t.periodic.compoundingType);
  const double payments = PaymentCount(t.periodic);
  const std::int32_t n = MiscellaneousPaymentCount(t.periodic);
  r.periodicRate = i;
  // The annuity factor values the payments at the last one. Payments at the start end one period
  // before the term does, hence one more period of growth: two of 100 at 10 % give 210, then 231.
  if (t.atStart)
    r.futureValue =
        t.payment * MiscF::factorAnnuityFutureValue(i, n, 0, type) * MiscF::factorSinglePaymentFutureValue(i, 1, type);
  else
    r.futureValue = t.payment * MiscF::factorAnnuityFutureValue(i, n, 1, type);
  r.futureValue += t.balance * MiscF::factorSinglePaymentFutureValue(i, payments, type);
  // Discounting the whole future value brings the opening balance into the present value too.
  r.presentValue = r.futureValue * MiscF::factorSinglePaymentPresentValue(i, n, type);
  r.totalInvested = t.payment * payments + t.balance;
  r.interest = r.futureValue - r.totalInvested;
  return r;
}

WithdrawalsResults PeriodicWithdrawals(const WithdrawalsTerms& t) {
  WithdrawalsResults r;
  const double i = PeriodicRate(t.periodic);
  const double p = t.withdrawal;
  const double g = t.gradient;
  std::int32_t k = 0;
  r.periodicRate = i;
  r.balance = t.balance;
  while (r.balance > 0) {
    const double interest = i * r.balance;
    r.interest += interest;
    // k counts the withdrawals already made, so the change applies from the second one on.
    double due = p;
    if (t.change == PaymentChange::kPercentage)
      due = MiscF::nthPaymentGeometricProgression(p, g / 100.0, k + 1);
    else if (t.change == PaymentChange::kAmount)
      due = MiscF::nthPaymentLinearGradient(p, g, k + 1);
    const double available = r.balance + interest;
    // Taking all that is available leaves exactly 0, which ends the loop: 50 with interest 0.5
    // against 100 due pays 50.5.
    const double paid = available < due ? available : due;
    r.withdrawn += paid;
    r.balance = available - paid;
    ++k;
    // Ends the loop when interest keeps pace with the withdrawals and the balance would never
    // reach 0.
    if (k > t.maxTerm) break;
  }
  r.periods = k;
  r.beyondMaxTerm = k > t.maxTerm;
  // A balance that has not fallen below the start is never used up.
  r.endless = r.beyondMaxTerm && r.balance >= t.balance;
  return r;
}

FractionalWithdrawalsResults FractionalWithdrawals(const FractionalWithdrawalsTerms& t) {
  FractionalWithdrawalsResults r;
  const double i = PeriodicRate(t.periodic);
  const double growth = MiscF::factorSinglePaymentFutureValue(i, 1, Code(CompoundingType::kDiscrete));
  const std::int32_t n = MiscellaneousPaymentCount(t.periodic);
  double balance = t.balance;
  r.periodicRate = i;
  for (std::int32_t k = 1; k <= n; ++k) {
    // The divisor falls from n to 1, so the last withdrawal empties the balance. 300 over 3
    // periods at 10 % pays 100, 110 and 121, which is 331 withdrawn and 31 interest.
    const double withdrawal = balance / (n - k + 1);
    const double rest = balance - withdrawal;
    balance = rest + rest * (growth - 1);
    r.withdrawn += withdrawal;
  }
  r.interest = r.withdrawn - t.balance;
  return r;
}

}  // namespace calculations
