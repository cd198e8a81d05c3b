/*
 * Works out the loans, the credit card and the lease from the window's fields and leaves two
 * things behind: texts for the four result buttons and a schedule that can be produced later. A
 * calculation reads its fields into terms, computes the results, settles one number of decimals
 * and binds a closure holding copies of all of these, so that schedule and buttons rest on the
 * same figures. Those with compounding periods also pass their terms to KeepPeriods before
 * computing. The balloon loan and the lease can end early with a negative payment, in which case
 * they drop the schedule and write no results.
 */
#include "mainwindow/calculate/loans.h"

#include <algorithm>
#include <string>
#include <utility>

#include "calculations/loans.h"
#include "calculations/loanschedules.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/calculate/resultwriter.h"
#include "mainwindow/calculationids.h"

namespace calculate {

namespace {

// The installment loan's fields, which the rule-of-78, interest-only, fixed-principal and
// prepaid-interest loans share.
struct LoanFields {
  static constexpr std::int32_t rate = 0;
  static constexpr std::int32_t term = 3;
  static constexpr std::int32_t loan = 4;
};
// Inherits the rate, term and loan numbers, so the shared fields keep one definition and only the
// extra field is added.
struct BalloonFields : LoanFields {
  static constexpr std::int32_t balloon = 5;
};
// The inheritance matters here: ExtraPrincipalPaymentsLoan reads the common inputs through
// LoanTermsRead, which uses the numbers of LoanFields, and then names the loan through this struct
// when it picks the decimals. Both have to mean the same field.
struct ExtraPrincipalFields : LoanFields {
  static constexpr std::int32_t extra = 5;
};
// Stands apart from LoanFields because a second rate takes field 1 and the loan moves from field 4
// to field 5. LoanTermsRead would therefore take the wrong field for this loan.
struct SinkingFundLoanFields {
  static constexpr std::int32_t loanRate = 0;
  static constexpr std::int32_t fundRate = 1;
  static constexpr std::int32_t term = 3;
  static constexpr std::int32_t loan = 5;
};
struct CreditCardFields {
  static constexpr std::int32_t rate = 0;
  static constexpr std::int32_t debt = 3;
  // A percentage of the balance, or the fixed amount.
  static constexpr std::int32_t minimum = 4;
  // Read only when the payment is a percentage of the balance.
  static constexpr std::int32_t absoluteMinimum = 5;
};
// The lease uses all of fields 0 to 5 and has a term in months, so it does not go through the
// periodic terms of the other loans.
struct LeaseFields {
  static constexpr std::int32_t rate = 0;
  static constexpr std::int32_t cost = 1;
  static constexpr std::int32_t points = 2;
  static constexpr std::int32_t residual = 3;
  static constexpr std::int32_t months = 4;
  static constexpr std::int32_t advance = 5;
};

// The rate of field `rateField`, the pop-ups' compounding and payments a year and the compounding
// type chosen; no term.
calculations::PeriodicTerms LoanRateTermsRead(CalculationWindow& w, std::int32_t rateField) {
  calculations::PeriodicTerms t = PeriodicTermsRead(w, std::nullopt);
  // PeriodicTermsRead is not told which field holds the rate, so the rate is filled in afterwards.
  // Without this step the terms would go on without the typed rate.
  t.rate = PercentInput(w, rateField);
  return t;
}

// The same with the term of field `termField`, in years or payment periods as chosen.
calculations::PeriodicTerms LoanPeriodicTermsRead(CalculationWindow& w, std::int32_t rateField,
                                                  std::int32_t termField) {
  calculations::PeriodicTerms t = PeriodicTermsRead(w, CountInput(w, termField));
  t.rate = PercentInput(w, rateField);
  return t;
}

// Bound to the numbers of LoanFields, so it suits only calculations whose rate, term and loan sit
// in fields 0, 3 and 4.
calculations::LoanTerms LoanTermsRead(CalculationWindow& w) {
  return {LoanPeriodicTermsRead(w, LoanFields::rate, LoanFields::term), NumberInput(w, LoanFields::loan)};
}

// Binds `schedule` to the values the calculation took and worked out, for calculation `id`, with
// the rows it expects: a row for each period of the typed term, or the payments counted.
template <class Rows>
void SetScheduleJob(CalculationWindow& w, std::int32_t id, std::int32_t rows, Rows schedule) {
  // The closure was taken by value and is moved on, which spares a second copy of the terms and
  // results inside it.
  w.BindSchedule(id, std::move(schedule), rows);
}

// The installment loan and the rule of 78 share the inputs, the payment and the results.
template <class ScheduleOf>
void LevelPaymentLoan(CalculationWindow& w, std::int32_t id, ScheduleOf schedule) {
  // The results come from Amortization for both loans; only the schedule function passed in
  // differs. A change to the computation here therefore alters the rule of 78 as well.
  const calculations::LoanTerms terms = LoanTermsRead(w);
  KeepPeriods(w, terms.periodic);
  const calculations::AmortizationResults r = calculations::Amortization(terms);
  // Settled once and then captured by the schedule, so that its rows and the buttons agree on the
  // number of decimals.
  const std::int32_t d = AmountDecimals(w, {LoanFields::loan}, r.payment);
  // Everything is captured by value because these locals end with this call, while the bound
  // schedule is kept by the window. Capturing by reference would leave it reading dead objects.
  SetScheduleJob(w, id, terms.periodic.term,
                 [terms, r, d, schedule](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                   return schedule(terms, r, d, start, run);
                 });
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(w, {f.Amount(r.payment, d), f.Amount(r.futureValue, d), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}
}  // namespace

void Amortization(CalculationWindow& w) { LevelPaymentLoan(w, Calc::Amortization, calculations::AmortizationSchedule); }

// The id has to match the calculation, since the schedule is bound under it.
void RuleOf78(CalculationWindow& w) { LevelPaymentLoan(w, Calc::RuleOf78, calculations::RuleOf78Schedule); }

void Balloon(CalculationWindow& w) {
  calculations::BalloonTerms terms;
  terms.periodic = LoanPeriodicTermsRead(w, BalloonFields::rate, BalloonFields::term);
  terms.loan = NumberInput(w, BalloonFields::loan);
  terms.balloon = NumberInput(w, BalloonFields::balloon);
  KeepPeriods(w, terms.periodic);
  const calculations::BalloonResults r = calculations::Balloon(terms);
  // Checked before the decimals and the schedule, which would otherwise be built on a payment that
  // is not valid. The periods have already been passed to KeepPeriods by this point.
  if (r.status == calculations::LoanStatus::kNegativePayment) {
    w.MarkNegativePayment();
    w.DropSchedule();
    return;
  }
  // Unlike the installment loan, this one never shows fewer decimals than the currency: if
  // AmountDecimals gave 0 and the currency has 2, the result is 2.
  const std::int32_t d = std::max(AmountDecimals(w, {BalloonFields::loan, BalloonFields::balloon}, r.payment),
                                  MNumberFormatting::PrecisionCur());
  SetScheduleJob(w, Calc::Balloon, terms.periodic.term,
                 [terms, r, d](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                   return calculations::BalloonSchedule(terms, r, d, start, run);
                 });
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(w, {f.Amount(r.payment, d), f.Amount(r.amortized, d), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

void InterestOnlyLoan(CalculationWindow& w) {
  const calculations::LoanTerms terms = LoanTermsRead(w);
  KeepPeriods(w, terms.periodic);
  const calculations::InterestOnlyResults r = calculations::InterestOnlyLoan(terms);
  const std::int32_t d = AmountDecimals(w, {LoanFields::loan}, r.payment);
  SetScheduleJob(w, Calc::InterestOnlyLoan, terms.periodic.term,
                 [terms, r, d](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                   return calculations::InterestOnlyLoanSchedule(terms, r, d, start, run);
                 });
  const ResultFormat f = ResultFormatOf(w);
  // The periodic rate is a percentage and takes the shared percentage decimals; the three amounts
  // use d.
  WriteResults(w, {f.Amount(r.payment, d), f.Percent(r.periodicRate, MGlobalsAndConstants::gPercentageRounding),
                   f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

void FixedPrincipalLoan(CalculationWindow& w) {
  const calculations::LoanTerms terms = LoanTermsRead(w);
  KeepPeriods(w, terms.periodic);
  const calculations::FixedPrincipalResults r = calculations::FixedPrincipalLoan(terms);
  // The equal principal part sets the decimals, and the first payment and the totals follow it.
  const std::int32_t d = AmountDecimals(w, {LoanFields::loan}, r.principalPayment);
  SetScheduleJob(w, Calc::FixedPrincipalLoan, terms.periodic.term,
                 [terms, r, d](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                   return calculations::FixedPrincipalLoanSchedule(terms, r, d, start, run);
                 });
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(
      w, {f.Amount(r.principalPayment, d), f.Amount(r.firstPayment, d), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

void SinkingFundLoan(CalculationWindow& w) {
  calculations::SinkingFundLoanTerms terms;
  // The term belongs to the fund's periodic terms, together with the fund's rate. The loan's rate
  // is kept separately in loanRate, so swapping the two rate fields would compile and give a
  // different loan.
  terms.fund = LoanPeriodicTermsRead(w, SinkingFundLoanFields::fundRate, SinkingFundLoanFields::term);
  terms.loanRate = PercentInput(w, SinkingFundLoanFields::loanRate);
  terms.loan = NumberInput(w, SinkingFundLoanFields::loan);
  KeepPeriods(w, terms.fund);
  const calculations::SinkingFundLoanResults r = calculations::SinkingFundLoan(terms);
  const std::int32_t d = AmountDecimals(w, {SinkingFundLoanFields::loan}, r.payment);
  SetScheduleJob(w, Calc::SinkingFundLoan, terms.fund.term,
                 [terms, r, d](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                   return calculations::SinkingFundLoanSchedule(terms, r, d, start, run);
                 });
  const ResultFormat f = ResultFormatOf(w);
  // Interest part and deposit share the second button as a pair, which lets five figures fit on
  // four buttons.
  WriteResults(
      w, {f.Amount(r.payment, d), f.Pair(r.interestPart, r.deposit, d), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

void PrepaidInterestLoan(CalculationWindow& w) {
  const calculations::LoanTerms terms = LoanTermsRead(w);
  KeepPeriods(w, terms.periodic);
  const calculations::PrepaidInterestResults r = calculations::PrepaidInterestLoan(terms);
  // The level later payment sets the decimals, not the first one, which consists of interest
  // alone.
  const std::int32_t d = AmountDecimals(w, {LoanFields::loan}, r.laterPayment);
  SetScheduleJob(w, Calc::PrepaidInterestLoan, terms.periodic.term,
                 [terms, r, d](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                   return calculations::PrepaidInterestLoanSchedule(terms, r, d, start, run);
                 });
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(
      w, {f.Amount(r.firstPayment, d), f.Amount(r.laterPayment, d), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

void ExtraPrincipalPaymentsLoan(CalculationWindow& w) {
  calculations::ExtraPrincipalTerms terms;
  terms.loan = LoanTermsRead(w);
  terms.extra = NumberInput(w, ExtraPrincipalFields::extra);
  // The pop-up's code is wrapped as a number of periods per year, a frequency separate from that
  // of the regular payments in terms.loan.
  terms.extrasPerYear = calculations::PeriodsPerYear{w.Code(Choice::LoanExtraPaymentsPerYear)};
  KeepPeriods(w, terms.loan.periodic);
  const calculations::ExtraPrincipalResults r = calculations::ExtraPrincipalPaymentsLoan(terms);
  // The typed decimals alone: whole amounts typed give whole amounts shown.
  const std::int32_t d = MostTypedDecimals(w, {ExtraPrincipalFields::loan, ExtraPrincipalFields::extra});
  // The rows follow the payments needed, not the typed term, because extra principal can end the
  // loan sooner: a 360-period loan cleared after 200 payments expects 200 rows. The count is
  // rounded to a whole number only here; the button receives it as computed.
  SetScheduleJob(w, Calc::ExtraPrincipalPaymentsLoan, NearestInt32(r.paymentsNeeded),
                 [terms, r, d](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                   return calculations::ExtraPrincipalPaymentsLoanSchedule(terms, r, d, start, run);
                 });
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(w,
               {f.Amount(r.payment, d), CountResult(r.paymentsNeeded), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

// Adds no rule of its own. Both arguments are doubles, so exchanging the last balance and the
// initial debt would go unnoticed by the compiler.
bool DebtUnbounded(double lastBalance, double initialDebt) {
  return calculations::DebtUnbounded(lastBalance, initialDebt);
}

void CreditCards(CalculationWindow& w) {
  calculations::CreditCardTerms terms;
  terms.periodic = LoanRateTermsRead(w, CreditCardFields::rate);
  terms.debt = NumberInput(w, CreditCardFields::debt);
  // Code 0 selects the percentage; any other code is treated as a fixed amount.
  const bool percentage = w.Code(Choice::CreditCardPayment) == 0;
  terms.paymentKind = percentage ? calculations::CardPayment::kPercentage : calculations::CardPayment::kFixedAmount;
  // Field 4 changes its meaning with the choice: it is read as a percentage in one branch and as
  // an amount of money in the other. The members of the branch not taken keep their initial
  // values.
  if (percentage) {
    terms.minimumShare = PercentInput(w, CreditCardFields::minimum);
    terms.absoluteMinimum = NumberInput(w, CreditCardFields::absoluteMinimum);
  } else {
    terms.fixedPayment = NumberInput(w, CreditCardFields::minimum);
  }
  KeepPeriods(w, terms.periodic, false);
  // Has to be set before the calculation runs, as the kAboveMaxTerm status is judged against this
  // limit. It depends on the payments per year, so the periodic terms must be read first.
  terms.maxTerm = MaxTermCarriedOver(w, calculations::Code(terms.periodic.paymentsPerYear));
  const calculations::CreditCardResults r = calculations::CreditCards(terms);

  // The periodic rate is a fraction, so it is multiplied by 100 to choose decimals for the
  // percentage the user sees: 0.015 is weighed as 1.5. The shared percentage setting is the lower
  // bound.
  const std::int32_t percentDecimals =
      std::max(MGlobalsAndConstants::gPercentageRounding,
               MNumberFormatting::PrecisionFinal(100.0 * r.periodicRate, TypedDecimals(w, CreditCardFields::rate),
                                                 MNumberFormatting::kPercentPrecision));
  // The decimals are taken only from amounts that count in the chosen mode. With a percentage,
  // field 4 is left out because its decimals belong to a rate, not to money.
  const std::int32_t typedDecimals =
      percentage ? MostTypedDecimals(w, {CreditCardFields::debt, CreditCardFields::absoluteMinimum})
                 : MostTypedDecimals(w, {CreditCardFields::debt, CreditCardFields::minimum});
  const ResultFormat f = ResultFormatOf(w);
  const ResultText rate = f.Percent(r.periodicRate, percentDecimals);
  // An open debt's schedule shows the periods worked out and a closing row.
  const bool aboveMaxTerm = r.status == calculations::LoanStatus::kAboveMaxTerm;
  // A debt still open at the limit has no final interest to derive decimals from, so the typed
  // ones stand.
  const std::int32_t d =
      aboveMaxTerm ? typedDecimals
                   : MNumberFormatting::PrecisionFinal(r.interest, typedDecimals, MNumberFormatting::kAmountPrecision);
  // The extra row is the closing one: 600 periods worked out without clearing the debt expect 601
  // rows. Binding comes before the early return below, so an open debt has a schedule too.
  SetScheduleJob(w, Calc::CreditCards, aboveMaxTerm ? r.payments + 1 : r.payments,
                 [terms, r, d](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                   return calculations::CreditCardsSchedule(terms, r, d, start, run);
                 });
  if (aboveMaxTerm) {
    // Both totals share one text, as neither the amount paid nor the interest has a final value
    // while the debt is open.
    const ResultText open = r.unbounded ? InfiniteResult(f.currency) : UndefinedResult(f.currency);
    WriteResults(w, {AboveResult(terms.maxTerm, 0, ""), rate, open, open});
    return;
  }
  WriteResults(w, {CountResult(r.payments), rate, f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

void EquipmentLease(CalculationWindow& w) {
  calculations::LeaseTerms terms;
  terms.rate = PercentInput(w, LeaseFields::rate);
  terms.cost = NumberInput(w, LeaseFields::cost);
  terms.points = NumberInput(w, LeaseFields::points);
  terms.residual = NumberInput(w, LeaseFields::residual);
  // Read as a number rather than a count and handed to the calculation unrounded; NearestInt32
  // makes it whole only for the schedule's rows.
  terms.months = NumberInput(w, LeaseFields::months);
  terms.advancePayments = CountInput(w, LeaseFields::advance);
  // The level payment in arrears sets the decimals, so that they come from this lease alone.
  terms.decimals = MNumberFormatting::PrecisionFinal(calculations::LeasePaymentInArrears(terms),
                                                     MostTypedDecimals(w, {LeaseFields::cost, LeaseFields::residual}),
                                                     MNumberFormatting::kAmountPrecision);
  // The decimals must already be in the terms at this point, because the lease has no separate
  // argument for them. They come from the payment in arrears, which can be computed before the
  // actual payment is known.
  const calculations::LeaseResults r = calculations::EquipmentLease(terms);

  // The lease's term is in months.
  w.SetTermInPayments();
  // The term has already been switched to payments above, so that holds for a rejected lease as
  // well.
  if (r.status == calculations::LoanStatus::kNegativePayment) {
    w.MarkNegativePayment();
    w.DropSchedule();
    return;
  }
  // No d is captured here, unlike in the loans: the schedule finds the decimals in its copy of the
  // terms.
  SetScheduleJob(w, Calc::EquipmentLease, NearestInt32(terms.months),
                 [terms, r](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                   return calculations::EquipmentLeaseSchedule(terms, r, start, run);
                 });
  const std::int32_t d = terms.decimals;
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(w, {f.Amount(r.payment, d), f.Amount(r.amortized, d), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

}  // namespace calculate
