/*
 * Computes annuities, perpetuities, savings plans and withdrawals from the window's fields and
 * shows up to four results for each. All follow one path: read the periodic terms and the amounts,
 * pass the periods to KeepPeriods, compute, choose the decimals, bind a schedule that owns copies
 * of terms and results, then write the texts. Calculations without a term field start from the
 * term carried in the window, so what ran before can influence them. The savings goal and the
 * periodic withdrawals step towards a maximum term and replace their totals with undefined or
 * infinite texts when they pass it.
 */
#include "mainwindow/calculate/miscellaneous.h"

#include <algorithm>
#include <optional>
#include <string>

#include "calculations/miscellaneous.h"
#include "calculations/miscellaneousschedules.h"
#include "formatting/numberformatting.h"
#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/calculate/resultwriter.h"
#include "mainwindow/calculationids.h"

namespace calculate {

namespace {

// The investment pop-up's value for investments at the start of each period (1: at its end).
constexpr std::int32_t kInvestmentsAtStart = 0;

// The rate typed in rateField, the frequencies, the compounding type and the term with its unit.
calculations::PeriodicTerms ReadMiscellaneousPeriodicTerms(CalculationWindow& w, std::int32_t rateField,
                                                           std::int32_t term) {
  // The term arrives as a value rather than a field number, because some callers read it from a
  // field and others take it from the carried inputs.
  calculations::PeriodicTerms t = PeriodicTermsRead(w, term);
  t.rate = PercentInput(w, rateField);
  return t;
}

// The schedules over the term expect a row for each of its periods. The perpetuity, the savings
// goal and the periodic withdrawals have no term field: they take over the term an earlier
// calculation left (CarriedInputs::InputYearsPeriods). The savings goal and the withdrawals
// count the periods they step through; the perpetuity counts the term it took over, and its
// schedule, which always runs to many rows, does not wait on it.

calculations::AnnuityGiven AnnuityGivenOf(std::int32_t annuityType) {
  // Codes 0 and 1 name the payment and the future value; everything else falls to the present
  // value.
  if (annuityType == 0) return calculations::AnnuityGiven::Payment;
  return annuityType == 1 ? calculations::AnnuityGiven::FutureValue : calculations::AnnuityGiven::PresentValue;
}

// Codes 1 and 2 select a percentage and an amount; everything else counts as no change, which also
// makes the callers skip the gradient field.
calculations::PaymentChange MiscellaneousPaymentChangeOf(std::int32_t gradientType) {
  if (gradientType == 1) return calculations::PaymentChange::kPercentage;
  return gradientType == 2 ? calculations::PaymentChange::kAmount : calculations::PaymentChange::kNone;
}

// Stepped periods past the maximum term leave one more row for the "..." line.
std::int32_t MiscellaneousScheduleRows(std::int32_t periods, bool beyondMaxTerm) {
  // With 600 periods stepped, the result is 600 when the end was reached and 601 when the limit
  // was passed.
  return beyondMaxTerm ? periods + 1 : periods;
}

using calculations::ScheduleRun;
using calculations::ScheduleStart;
}  // namespace

void Annuity(CalculationWindow& w) {
  using F = AnnuityFields;
  calculations::AnnuityTerms t;
  t.periodic = ReadMiscellaneousPeriodicTerms(w, F::rate, CountInput(w, F::term));
  t.given = AnnuityGivenOf(w.Code(Choice::Annuity));
  t.amount = NumberInput(w, F::amount);
  // The timing field supplies the deferment as a whole count.
  t.deferment = CountInput(w, F::timing);
  KeepPeriods(w, t.periodic);
  const calculations::AnnuityResults r = calculations::Annuity(t);
  // The first result is the present value when the payment is typed, else the payment; its
  // decimals are the decimals of all four.
  const bool paymentGiven = t.given == calculations::AnnuityGiven::Payment;
  // Two results are shown besides the totals, and the typed quantity is the one left out. A typed
  // payment gives present and future value, a typed future value gives payment and present value,
  // and a typed present value gives payment and future value.
  const double first = paymentGiven ? r.presentValue : r.payment;
  const double second = t.given == calculations::AnnuityGiven::FutureValue ? r.presentValue : r.futureValue;
  const std::int32_t d = AmountDecimals(w, {F::amount}, first);
  // The closure copies t, r and d, since the window keeps it after these locals are gone. Editing
  // a field later therefore does not change a schedule already bound.
  w.BindSchedule(
      Calc::Annuity,
      [t, r, d](const ScheduleStart& start, ScheduleRun& run) {
        return calculations::AnnuitySchedule(t, r, d, start, run);
      },
      t.periodic.term);
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(w, {f.Amount(first, d), f.Amount(second, d), f.Amount(r.totalPaid, d), f.Amount(r.interest, d)});
}

void Perpetuity(CalculationWindow& w) {
  using F = PerpetuityFields;
  calculations::PerpetuityTerms t;
  t.periodic = ReadMiscellaneousPeriodicTerms(w, F::rate, w.Carried().InputYearsPeriods);
  t.change = MiscellaneousPaymentChangeOf(w.Code(Choice::Gradient));
  t.deferment = CountInput(w, F::timing);
  t.payment = NumberInput(w, F::payment);
  // Without a gradient the field is not read at all, so a number left in it from another
  // calculation cannot affect the result. The change must be known before this line.
  t.gradient = t.change == calculations::PaymentChange::kNone ? 0.0 : NumberInput(w, F::change);
  KeepPeriods(w, t.periodic);
  const calculations::PerpetuityResults r = calculations::Perpetuity(t);
  // Three cases decide the decimals. A gradient in money counts along with the payment; a
  // percentage gradient does not, because its decimals describe a rate; and with an infinite
  // present value only the currency and the typed payment remain.
  std::int32_t d = 0;
  if (t.change == calculations::PaymentChange::kAmount)
    d = AmountDecimals(w, {F::payment, F::change}, r.presentValue);
  else if (r.presentValueFinite)
    d = AmountDecimals(w, {F::payment}, r.presentValue);
  // No present value to take decimals from: those of the currency or of the payment typed.
  else
    d = std::max(MNumberFormatting::PrecisionCur(), TypedDecimals(w, F::payment));
  w.BindSchedule(
      Calc::Perpetuity,
      [t, r, d](const ScheduleStart& start, ScheduleRun& run) {
        return calculations::PerpetuitySchedule(t, r, d, start, run);
      },
      t.periodic.term);
  const ResultFormat f = ResultFormatOf(w);
  const ResultText infinite = InfiniteResult(f.currency);
  // The two values are tested separately because one can be finite without the other: 100 a period
  // for ever at 1 percent a period is worth 10000 now, although the payments add up without limit.
  // The last two places are left empty.
  WriteResults(w, {r.presentValueFinite ? f.Amount(r.presentValue, d) : infinite,
                   r.totalPaidFinite ? f.Amount(r.totalPaid, d) : infinite, std::nullopt, std::nullopt});
}

void SavingsGoal(CalculationWindow& w) {
  using F = SavingsGoalFields;
  calculations::SavingsGoalTerms t;
  t.periodic = ReadMiscellaneousPeriodicTerms(w, F::rate, w.Carried().InputYearsPeriods);
  t.balance = NumberInput(w, F::balance);
  t.deposit = NumberInput(w, F::deposit);
  t.goal = NumberInput(w, F::goal);
  KeepPeriods(w, t.periodic);
  // The limit goes into the terms before the calculation because beyondMaxTerm is decided against
  // it. It needs the payments per year, hence the order after the periodic terms.
  t.maxTerm = MaxTermCarriedOver(w, calculations::Code(t.periodic.paymentsPerYear));
  const calculations::SavingsGoalResults r = calculations::SavingsGoal(t);
  const std::int32_t rateDecimals = RateDecimals(w, F::rate, r.periodicRate);
  std::int32_t d = MostTypedDecimals(w, {F::balance, F::deposit, F::goal});
  // The interest refines the typed decimals only when the goal was reached; past the limit it is
  // not a final figure and is not shown.
  if (!r.beyondMaxTerm) d = MNumberFormatting::PrecisionFinal(r.interest, d, MNumberFormatting::kAmountPrecision);
  w.BindSchedule(
      Calc::SavingsGoal,
      [t, r, d](const ScheduleStart& start, ScheduleRun& run) {
        return calculations::SavingsGoalSchedule(t, r, d, start, run);
      },
      MiscellaneousScheduleRows(r.periods, r.beyondMaxTerm));
  const ResultFormat f = ResultFormatOf(w);
  const ResultText rate = f.Percent(r.periodicRate, rateDecimals);
  // The periodic rate does not depend on reaching the goal, so it is shown in both cases. Only the
  // count and the two totals change, the count becoming a text that says it lies above the maximum
  // term.
  if (r.beyondMaxTerm) {
    const ResultText undefined = UndefinedResult(f.currency);
    WriteResults(w, {AboveResult(t.maxTerm, 0, ""), rate, undefined, undefined});
    return;
  }
  WriteResults(w, {CountResult(r.periods), rate, f.Amount(r.deposited, d), f.Amount(r.interest, d)});
}

void SinkingFund(CalculationWindow& w) {
  using F = SinkingFundFields;
  calculations::SinkingFundTerms t;
  t.periodic = ReadMiscellaneousPeriodicTerms(w, F::rate, CountInput(w, F::term));
  t.futureValue = NumberInput(w, F::futureValue);
  KeepPeriods(w, t.periodic);
  const calculations::SinkingFundResults r = calculations::SinkingFund(t);
  // The typed future value and the computed payment set the decimals for all four amounts and for
  // the schedule.
  const std::int32_t d = AmountDecimals(w, {F::futureValue}, r.payment);
  w.BindSchedule(
      Calc::SinkingFund,
      [t, r, d](const ScheduleStart& start, ScheduleRun& run) {
        return calculations::SinkingFundSchedule(t, r, d, start, run);
      },
      t.periodic.term);
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(
      w, {f.Amount(r.payment, d), f.Amount(r.presentValue, d), f.Amount(r.totalPaid, d), f.Amount(r.interest, d)});
}

void Investments(CalculationWindow& w) {
  using F = InvestmentsFields;
  const std::int32_t timing = w.Code(Choice::InvestmentOccurs);
  calculations::InvestmentsTerms t;
  t.periodic = ReadMiscellaneousPeriodicTerms(w, F::rate, CountInput(w, F::term));
  t.payment = NumberInput(w, F::payment);
  t.balance = NumberInput(w, F::balance);
  // Only code 0 means the start of the period; any other code places the investments at its end.
  t.atStart = timing == kInvestmentsAtStart;
  KeepPeriods(w, t.periodic);
  const calculations::InvestmentsResults r = calculations::Investments(t);
  // Present value and typed payment settle the decimals, which the other three amounts then share.
  const std::int32_t d = AmountDecimals(w, {F::payment}, r.presentValue);
  w.BindSchedule(
      Calc::Investments,
      [t, r, d](const ScheduleStart& start, ScheduleRun& run) {
        return calculations::InvestmentsSchedule(t, r, d, start, run);
      },
      t.periodic.term);
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(w, {f.Amount(r.presentValue, d), f.Amount(r.futureValue, d), f.Amount(r.totalInvested, d),
                   f.Amount(r.interest, d)});
}

void PeriodicWithdrawals(CalculationWindow& w) {
  using F = PeriodicWithdrawalsFields;
  calculations::WithdrawalsTerms t;
  t.periodic = ReadMiscellaneousPeriodicTerms(w, F::rate, w.Carried().InputYearsPeriods);
  t.change = MiscellaneousPaymentChangeOf(w.Code(Choice::Gradient));
  t.balance = NumberInput(w, F::balance);
  t.withdrawal = NumberInput(w, F::withdrawal);
  // The same rule as for the perpetuity: with no change chosen the gradient is 0 and its field is
  // ignored.
  t.gradient = t.change == calculations::PaymentChange::kNone ? 0.0 : NumberInput(w, F::change);
  KeepPeriods(w, t.periodic);
  t.maxTerm = MaxTermCarriedOver(w, calculations::Code(t.periodic.paymentsPerYear));
  const calculations::WithdrawalsResults r = calculations::PeriodicWithdrawals(t);
  const ResultFormat f = ResultFormatOf(w);
  const ResultText rate = f.Percent(r.periodicRate, RateDecimals(w, F::rate, r.periodicRate));
  // Over the limit the totals keep the decimals typed in the balance and the withdrawal.
  std::int32_t d = MostTypedDecimals(w, {F::balance, F::withdrawal});
  // Applied only to withdrawals that end within the limit, where the interest is a final amount.
  if (!r.beyondMaxTerm) d = MNumberFormatting::PrecisionFinal(r.interest, d, MNumberFormatting::kAmountPrecision);
  // Bound before the branch below, so withdrawals that pass the limit have a schedule as well,
  // with one row more than the periods stepped.
  w.BindSchedule(
      Calc::PeriodicWithdrawals,
      [t, r, d](const ScheduleStart& start, ScheduleRun& run) {
        return calculations::PeriodicWithdrawalsSchedule(t, r, d, start, run);
      },
      MiscellaneousScheduleRows(r.periods, r.beyondMaxTerm));
  if (r.beyondMaxTerm) {
    // Passing the limit has two meanings. Endless withdrawals show infinity for the count and for
    // both totals; otherwise the count reads as above the maximum term and the totals as
    // undefined, since the money runs out at some later, unknown period.
    const ResultText total = r.endless ? InfiniteResult(f.currency) : UndefinedResult(f.currency);
    WriteResults(w, {r.endless ? InfiniteResult("") : AboveResult(t.maxTerm, 0, ""), rate, total, total});
    return;
  }
  WriteResults(w, {CountResult(r.periods), rate, f.Amount(r.withdrawn, d), f.Amount(r.interest, d)});
}

void FractionalWithdrawals(CalculationWindow& w) {
  using F = FractionalWithdrawalsFields;
  calculations::FractionalWithdrawalsTerms t;
  t.periodic = ReadMiscellaneousPeriodicTerms(w, F::rate, CountInput(w, F::term));
  t.balance = NumberInput(w, F::balance);
  KeepPeriods(w, t.periodic);
  const calculations::FractionalWithdrawalsResults r = calculations::FractionalWithdrawals(t);
  // The decimals come from the typed balance and the total withdrawn.
  const std::int32_t d = AmountDecimals(w, {F::balance}, r.withdrawn);
  w.BindSchedule(
      Calc::FractionalWithdrawals,
      [t, r, d](const ScheduleStart& start, ScheduleRun& run) {
        return calculations::FractionalWithdrawalsSchedule(t, r, d, start, run);
      },
      t.periodic.term);
  const ResultFormat f = ResultFormatOf(w);
  // Only two figures exist for this calculation, so the third and fourth places are passed as
  // empty optionals.
  WriteResults(w, {f.Amount(r.withdrawn, d), f.Amount(r.interest, d), std::nullopt, std::nullopt});
}

}  // namespace calculate
