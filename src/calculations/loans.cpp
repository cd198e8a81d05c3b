#include "calculations/loans.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "formatting/numberformatting.h"

namespace calculations {

namespace {
namespace LoanFinance = MCalcsFinancial;

// The periodic rate and the number of payments of a loan's terms.
struct LoanPeriods {
  double rate;
  double payments;
  // The payments as a count, for the time-value factors.
  std::int32_t count;
};

LoanPeriods LoanPeriodsOf(const PeriodicTerms& t) {
  const double n = PaymentCount(t);
  return {PeriodicRate(t), n, platform::RoundCInt32(n)};
}
}  // namespace

AmortizationResults Amortization(const LoanTerms& t) {
  const LoanPeriods p = LoanPeriodsOf(t.periodic);
  AmortizationResults r;
  r.periodicRate = p.rate;
  r.payments = p.payments;
  r.payment = t.loan * LoanFinance::factorUniformSeriesAmortization(p.rate, p.count, Code(t.periodic.compoundingType));
  r.futureValue =
      r.payment * LoanFinance::factorUniformSeriesFutureValue(p.rate, p.count, Code(t.periodic.compoundingType));
  r.paid = p.payments * r.payment;
  r.interest = r.paid - t.loan;
  return r;
}

AmortizationResults RuleOf78(const LoanTerms& t) { return Amortization(t); }

BalloonResults Balloon(const BalloonTerms& t) {
  const LoanPeriods p = LoanPeriodsOf(t.periodic);
  BalloonResults r;
  r.periodicRate = p.rate;
  r.payments = p.payments;
  const double factor = LoanFinance::factorUniformSeriesAmortization(p.rate, p.count, Code(t.periodic.compoundingType));
  r.amortized = t.loan - t.balloon;
  if (r.amortized < 0) {
    r.status = LoanStatus::kNegativePayment;
    return r;
  }
  r.payment = r.amortized * factor + t.balloon * p.rate;
  r.paid = t.balloon + p.payments * r.payment;
  r.interest = r.paid - t.loan;
  return r;
}

InterestOnlyResults InterestOnlyLoan(const LoanTerms& t) {
  const LoanPeriods p = LoanPeriodsOf(t.periodic);
  InterestOnlyResults r;
  r.periodicRate = p.rate;
  r.payments = p.payments;
  r.payment = t.loan * p.rate;
  r.interest = p.payments * r.payment;
  r.paid = r.interest + t.loan;
  return r;
}

FixedPrincipalResults FixedPrincipalLoan(const LoanTerms& t) {
  const LoanPeriods p = LoanPeriodsOf(t.periodic);
  const double L = t.loan;
  const double i = p.rate;
  const double n = p.payments;
  FixedPrincipalResults r;
  r.periodicRate = i;
  r.payments = n;
  r.principalPayment = L / n;
  r.lastPrincipalPayment = L - r.principalPayment * (n - 1);
  r.firstPayment = r.principalPayment + L * i;
  // The interest on the balances L, L - L / N, ..., L / N.
  r.interest = L * i * (n + 1) / 2;
  r.paid = L + r.interest;
  return r;
}

SinkingFundLoanResults SinkingFundLoan(const SinkingFundLoanTerms& t) {
  const LoanPeriods p = LoanPeriodsOf(t.fund);
  const double L = t.loan;
  const double i = p.rate;
  const double n = p.payments;
  SinkingFundLoanResults r;
  r.fundPeriodicRate = i;
  r.payments = n;
  // A fund that earns nothing needs L / N a period: the limit of i / ((1 + i)^N - 1) as i goes to 0.
  const double factor =
      i == 0 ? 1 / n : LoanFinance::factorUniformSeriesSinkingFund(i, p.count, Code(t.fund.compoundingType));
  r.deposit = L * factor;
  // The loan's interest is its nominal rate shared over the payments, whatever the compounding.
  r.interestPart = L * t.loanRate / PerYear(t.fund.paymentsPerYear);
  r.payment = r.deposit + r.interestPart;
  r.paid = n * r.payment;
  r.interest = r.paid - L;
  return r;
}

PrepaidInterestResults PrepaidInterestLoan(const LoanTerms& t) {
  const LoanPeriods p = LoanPeriodsOf(t.periodic);
  const double i = p.rate;
  PrepaidInterestResults r;
  r.periodicRate = i;
  r.payments = p.payments;
  r.levelPayment = t.loan * LoanFinance::factorUniformSeriesAmortization(i, p.count, Code(t.periodic.compoundingType));
  // L i / (1 + i): the first period's interest, paid at the start.
  r.firstPayment = r.levelPayment * LoanFinance::factorPrepaidFirstInterest(i, p.count);
  r.laterPayment =
      r.levelPayment * LoanFinance::factorSinglePaymentPresentValue(i, 1, Code(t.periodic.compoundingType));
  r.paid = r.firstPayment + p.payments * r.laterPayment;
  r.interest = r.paid - t.loan;
  return r;
}

ExtraPrincipalResults ExtraPrincipalPaymentsLoan(const ExtraPrincipalTerms& t) {
  const LoanPeriods p = LoanPeriodsOf(t.loan.periodic);
  const double L = t.loan.loan;
  const double E = t.extra;
  const double i = p.rate;
  ExtraPrincipalResults r;
  r.periodicRate = i;
  r.payment = L * LoanFinance::factorUniformSeriesAmortization(i, p.count, Code(t.loan.periodic.compoundingType));
  const double P = r.payment;
  r.paymentsPerExtra = t.extrasPerYear == PeriodsPerYear::kNever
                           ? 0
                           : PerYear(t.loan.periodic.paymentsPerYear) / PerYear(t.extrasPerYear);
  if (!(E > 0)) {
    r.paymentsNeeded = p.payments;
    r.paid = p.payments * P;
    r.interest = r.paid - L;
    return r;
  }
  // Ends within the term's n payments: the level payment clears the loan and exceeds every
  // period's interest, and the extras only bring the end nearer.
  double principal = 0;
  double interest = 0;
  double balance = L;
  std::int32_t k = 0;
  while (balance > 0) {
    ++k;
    const double periodInterest = i * balance;
    const double repaid =
        P < balance + periodInterest ? P - periodInterest : (balance + periodInterest) - periodInterest;
    principal += repaid;
    balance -= repaid;
    interest += periodInterest;
    // The extra follows the regular payment of the same period and earns no interest of its own.
    if (r.paymentsPerExtra != 0 && k % r.paymentsPerExtra == 0 && balance > 0) {
      const double extraRepaid = std::min(E, balance);
      principal += extraRepaid;
      balance -= extraRepaid;
    }
  }
  r.paymentsNeeded = k;
  r.paid = principal + interest;
  r.interest = interest;
  return r;
}

bool DebtUnbounded(double lastBalance, double initialDebt) { return lastBalance >= initialDebt; }

CreditCardResults CreditCards(const CreditCardTerms& t) {
  const double i = PeriodicRate(t.periodic);
  const double D = t.debt;
  CreditCardResults r;
  r.periodicRate = i;
  double balance = D;
  double interest = 0;
  std::int32_t k = 0;
  if (t.paymentKind == CardPayment::kPercentage) {
    const double q = t.minimumShare;
    const double A = t.absoluteMinimum;
    while (balance > 0) {
      const double periodInterest = i * balance;
      // From the balance before interest; once neither the share nor the balance is above the
      // absolute minimum, the payment clears the debt with its interest.
      double payment = 0;
      if (balance * q > A)
        payment = balance * q;
      else if (balance > A)
        payment = A;
      else
        payment = balance + periodInterest;
      balance -= payment - periodInterest;
      interest += periodInterest;
      if (++k > t.maxTerm) break;
    }
  } else {
    // The last payment is the whole fixed amount too: the balance ends at or below 0.
    while (balance > 0) {
      const double periodInterest = i * balance;
      balance -= t.fixedPayment - periodInterest;
      interest += periodInterest;
      if (++k > t.maxTerm) break;
    }
  }
  r.payments = k;
  r.lastBalance = balance;
  r.interest = interest;
  r.paid = interest + D;
  if (k > t.maxTerm) {
    r.status = LoanStatus::kAboveMaxTerm;
    r.unbounded = DebtUnbounded(balance, D);
  }
  return r;
}

namespace {
constexpr std::int32_t kLeaseCompounding = Code(CompoundingType::kDiscrete);

// The payment at which the lease's downward search stops, on the grid start, start - u, ...: the
// first trial payment whose present value x (a + F) + rv no longer exceeds P, or the first below 0;
// start itself when its present value does not exceed P. The present value is linear in x, so the
// grid point is found from the exact payment (P - rv) / (a + F) and then checked against the
// search's own test on its neighbours, which floating-point error could otherwise put it between.
double LeaseSearchStop(double start, double u, double a, double F, double rv, double P) {
  const auto value = [&](double x) { return x * a + x * F + rv; };
  const auto payment = [&](double k) { return start - k * u; };
  const auto stops = [&](double k) { return payment(k) < 0 || !(value(payment(k)) > P); };
  double k = 0;
  if (value(start) > P) {
    const double exact = (P - rv) / (a + F);
    const double firstBelowZero = std::floor(start / u) + 1;
    const double firstNotAbove = std::ceil((start - exact) / u);
    k = std::isnan(firstNotAbove) ? firstBelowZero : std::min(firstNotAbove, firstBelowZero);
    k = std::max(1.0, k);
    while (k > 1 && stops(k - 1)) --k;
    while (!stops(k)) ++k;
  }
  return payment(k);
}

struct LeaseBasis {
  double i;
  // The cost plus points, the residual and the amortization factor over the months.
  double P;
  double R;
  double factor;
  double arrears;
};

LeaseBasis LeaseBasisOf(const LeaseTerms& t) {
  constexpr std::int32_t kLeaseMonthsAYear = 12;
  LeaseBasis b{};
  b.i = t.rate / kLeaseMonthsAYear;
  b.factor = MCalcsFinancial::factorUniformSeriesAmortization(b.i, platform::RoundCInt32(t.months), kLeaseCompounding);
  b.P = t.cost * (100 + t.points) / 100;
  b.R = t.residual;
  b.arrears = (b.P - b.R) * b.factor + b.R * b.i;
  return b;
}
}  // namespace

double LeasePaymentInArrears(const LeaseTerms& t) { return LeaseBasisOf(t).arrears; }

LeaseResults EquipmentLease(const LeaseTerms& t) {
  const LeaseBasis b = LeaseBasisOf(t);
  const double i = b.i;
  const double P = b.P;
  const double R = b.R;
  const double N = t.months;
  const double u = 1 / std::pow(10.0, t.decimals);
  LeaseResults r;
  r.periodicRate = i;
  r.costPlusPoints = P;
  r.amortized = P - R;
  if (r.amortized < 0) {
    r.status = LoanStatus::kNegativePayment;
    return r;
  }
  const std::int32_t a = t.advancePayments;
  double payment = b.arrears;
  if (a == 1) {
    payment = b.arrears / (1 + i);
  } else if (a > 1) {
    // a payments at once, N - a at the ends of months 1 to N - a, the residual after N months.
    const double difference = P - R * MCalcsFinancial::factorSinglePaymentPresentValue(i, a, kLeaseCompounding);
    const double start = MNumberFormatting::PrecisionRound(difference * b.factor + R * i, t.decimals);
    const double F =
        MCalcsFinancial::factorUniformSeriesPresentValue(i, platform::RoundCInt32(N - a), kLeaseCompounding);
    const double rv =
        R * MCalcsFinancial::factorSinglePaymentPresentValue(i, platform::RoundCInt32(N), kLeaseCompounding);
    payment = LeaseSearchStop(start, u, a, F, rv, P);
  }
  // One unit of the last decimal more: after the search, the least grid payment whose present
  // value exceeds the cost plus points.
  r.payment = payment + u;
  r.paid = R + N * r.payment;
  r.interest = r.paid - P;
  return r;
}

}  // namespace calculations
