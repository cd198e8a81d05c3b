#include "mainwindow/calculate/loans.h"

#include <algorithm>
#include <string>

#include "calculations/loans.h"
#include "calculations/loanschedules.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/calculate/resultwriter.h"

namespace calculate {

namespace {
namespace LoanMath = calculations;

// The periods-a-year pop-ups of every loan but the lease.
struct LoanPopups {
  static constexpr std::int32_t compounding = 0;
  static constexpr std::int32_t payments = 1;
};
// The installment loan's fields, which the rule-of-78, interest-only, fixed-principal and
// prepaid-interest loans share.
struct LoanFields {
  static constexpr std::int32_t rate = 0;
  static constexpr std::int32_t term = 3;
  static constexpr std::int32_t loan = 4;
};
struct BalloonFields : LoanFields {
  static constexpr std::int32_t balloon = 5;
};
struct ExtraPrincipalFields : LoanFields {
  static constexpr std::int32_t extra = 5;
};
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
  static constexpr std::int32_t absoluteMinimum = 5;
};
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
LoanMath::PeriodicTerms LoanRateTermsRead(WMain& w, std::int32_t rateField) {
  LoanMath::PeriodicTerms t;
  t.rate = PercentInput(w, rateField);
  t.compoundingsPerYear = PeriodsInput(w, LoanPopups::compounding);
  t.paymentsPerYear = PeriodsInput(w, LoanPopups::payments);
  t.compoundingType = w.cv->CompoundingType;
  return t;
}

// The same with the term of field `termField`, in years or payment periods as chosen.
LoanMath::PeriodicTerms LoanPeriodicTermsRead(WMain& w, std::int32_t rateField, std::int32_t termField) {
  LoanMath::PeriodicTerms t = LoanRateTermsRead(w, rateField);
  t.term = CountInput(w, termField);
  t.termInPayments = w.values->DurationType != 0;
  return t;
}

LoanMath::LoanTerms LoanTermsRead(WMain& w) {
  return {LoanPeriodicTermsRead(w, LoanFields::rate, LoanFields::term), NumberInput(w, LoanFields::loan)};
}

// The parameter step reads the rate from cv and leaves there the rate per payment period;
// `withTerm` hands it the term too, from which it leaves the number of payments in parts (term,
// period factor). The schedules, and the calculations that take the term over, read them there.
void RunLoanParameterStep(WMain& w, const LoanMath::PeriodicTerms& t, bool withTerm = true) {
  CXCalcValues& cv = *w.cv;
  cv.InputRate = t.rate;
  cv.InputCompoundingPeriods = t.compoundingsPerYear;
  cv.InputPaymentPeriods = t.paymentsPerYear;
  if (withTerm) cv.InputYearsPeriods = t.term;
  w.CalculateParameters();
}

// What each loan's schedule reads after the calculation, besides the parameter step's figures
// (rate per period, term, period factor): the amounts typed, the payments worked out and the
// decimals the results show.
void KeepLoanForSchedule(CXCalcValues& cv, double loan, double payment, std::int32_t decimals) {
  cv.InputLoanAmount = loan;
  cv.Payment = payment;
  cv.Precision = decimals;
}

void KeepLoanForSchedule(CXCalcValues& cv, const LoanMath::LoanTerms& t, const LoanMath::AmortizationResults& r,
                         std::int32_t decimals) {
  KeepLoanForSchedule(cv, t.loan, r.payment, decimals);
  // The rule-of-78 schedule shares the total interest out by the sum of the digits.
  cv.Interest = r.interest;
}

void KeepLoanForSchedule(CXCalcValues& cv, const LoanMath::BalloonTerms& t, const LoanMath::BalloonResults& r,
                         std::int32_t decimals) {
  cv.InputInitialAmount = t.loan;
  cv.InputResidual = t.balloon;
  cv.Payment = r.payment;
  cv.Precision = decimals;
}

void KeepLoanForSchedule(CXCalcValues& cv, const LoanMath::LoanTerms& t, const LoanMath::FixedPrincipalResults& r,
                         std::int32_t decimals) {
  cv.InputLoanAmount = t.loan;
  cv.PrincipalPmt = r.principalPayment;
  cv.PrincipalLastPmt = r.lastPrincipalPayment;
  cv.Precision = decimals;
}

void KeepLoanForSchedule(CXCalcValues& cv, const LoanMath::SinkingFundLoanTerms& t, const LoanMath::SinkingFundLoanResults& r,
                         std::int32_t decimals) {
  KeepLoanForSchedule(cv, t.loan, r.payment, decimals);
  // The deposit part, which the schedule accumulates in the fund.
  cv.DetailPayment = r.deposit;
}

void KeepLoanForSchedule(CXCalcValues& cv, const LoanMath::LoanTerms& t, const LoanMath::PrepaidInterestResults& r,
                         std::int32_t decimals) {
  KeepLoanForSchedule(cv, t.loan, r.levelPayment, decimals);
  cv.PrepaidFirstPayment = r.firstPayment;
  cv.PrepaidSuccesivePayments = r.laterPayment;
}

void KeepLoanForSchedule(CXCalcValues& cv, const LoanMath::ExtraPrincipalTerms& t,
                         const LoanMath::ExtraPrincipalResults& r, std::int32_t decimals) {
  KeepLoanForSchedule(cv, t.loan.loan, r.payment, decimals);
  cv.InputExtraPmt = t.extra;
  cv.ExtraPPYMod = r.paymentsPerExtra;
  // The schedule's rows: the payments that clear the loan.
  cv.DetailPeriods = WholeNumber(r.paymentsNeeded);
}

void KeepLoanForSchedule(CXCalcValues& cv, const LoanMath::CreditCardTerms& t, const LoanMath::CreditCardResults& r,
                         std::int32_t decimals) {
  cv.InputLoanAmount = t.debt;
  if (t.paymentKind == LoanMath::CardPayment::kPercentage) {
    cv.InputLoanPmtMinPct = t.minimumShare;
    cv.InputLoanAbsMinPmt = t.absoluteMinimum;
  } else {
    cv.InputLoanPmtMinPmt = t.fixedPayment;
  }
  // An open debt's schedule shows the periods worked out and a closing row.
  cv.DetailPeriods = r.status == LoanMath::LoanStatus::kAboveMaxTerm ? r.payments + 1 : r.payments;
  cv.Precision = decimals;
}

// The lease's term is in months.
void KeepLoanForSchedule(CXCalcValues& cv, const LoanMath::LeaseTerms& t, const LoanMath::LeaseResults& r) {
  constexpr std::int32_t kLeaseMonthly = 12;
  cv.PaymentPeriods = kLeaseMonthly;
  cv.PeriodicRate = r.periodicRate;
  cv.DetailPeriods = WholeNumber(t.months);
  cv.InitialAmount = r.costPlusPoints;
  cv.Precision = t.decimals;
  // The term, rate and decimals stay even when the residual stops the lease: a perpetuity after it
  // takes the term over.
  if (r.status != LoanMath::LoanStatus::kComputed) return;
  cv.InputResidual = t.residual;
  cv.InputAdvancePayments = t.advancePayments;
  cv.Payment = r.payment;
}
}  // namespace

void Amortization(WMain& w) {
  const LoanMath::LoanTerms terms = LoanTermsRead(w);
  RunLoanParameterStep(w, terms.periodic);
  const LoanMath::AmortizationResults r = LoanMath::Amortization(terms);
  const std::int32_t d = AmountDecimals(w, {LoanFields::loan}, r.payment);
  KeepLoanForSchedule(*w.cv, terms, r, d);
  w.scheduleJob = {Calc::Amortization, [terms, r, d](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                     return LoanMath::AmortizationSchedule(terms, r, d, start, run);
                   }};
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(w, {f.Amount(r.payment, d), f.Amount(r.futureValue, d), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

void RuleOf78(WMain& w) { Amortization(w); }

void Balloon(WMain& w) {
  LoanMath::BalloonTerms terms;
  terms.periodic = LoanPeriodicTermsRead(w, BalloonFields::rate, BalloonFields::term);
  terms.loan = NumberInput(w, BalloonFields::loan);
  terms.balloon = NumberInput(w, BalloonFields::balloon);
  RunLoanParameterStep(w, terms.periodic);
  const LoanMath::BalloonResults r = LoanMath::Balloon(terms);
  if (r.status == LoanMath::LoanStatus::kNegativePayment) {
    w.cv->ErrorNegativePayment = true;
    return;
  }
  const std::int32_t d = std::max(AmountDecimals(w, {BalloonFields::loan, BalloonFields::balloon}, r.payment),
                                  MNumberFormatting::PrecisionCur());
  KeepLoanForSchedule(*w.cv, terms, r, d);
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(w, {f.Amount(r.payment, d), f.Amount(r.amortized, d), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

void InterestOnlyLoan(WMain& w) {
  const LoanMath::LoanTerms terms = LoanTermsRead(w);
  RunLoanParameterStep(w, terms.periodic);
  const LoanMath::InterestOnlyResults r = LoanMath::InterestOnlyLoan(terms);
  const std::int32_t d = AmountDecimals(w, {LoanFields::loan}, r.payment);
  KeepLoanForSchedule(*w.cv, terms.loan, r.payment, d);
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(w, {f.Amount(r.payment, d), f.Percent(r.periodicRate, MGlobalsAndConstants::gPercentageRounding),
                   f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

void FixedPrincipalLoan(WMain& w) {
  const LoanMath::LoanTerms terms = LoanTermsRead(w);
  RunLoanParameterStep(w, terms.periodic);
  const LoanMath::FixedPrincipalResults r = LoanMath::FixedPrincipalLoan(terms);
  const std::int32_t d = AmountDecimals(w, {LoanFields::loan}, r.principalPayment);
  KeepLoanForSchedule(*w.cv, terms, r, d);
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(
      w, {f.Amount(r.principalPayment, d), f.Amount(r.firstPayment, d), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

void SinkingFundLoan(WMain& w) {
  LoanMath::SinkingFundLoanTerms terms;
  terms.fund = LoanPeriodicTermsRead(w, SinkingFundLoanFields::fundRate, SinkingFundLoanFields::term);
  terms.loanRate = PercentInput(w, SinkingFundLoanFields::loanRate);
  terms.loan = NumberInput(w, SinkingFundLoanFields::loan);
  // The parameter step works on the fund's rate.
  RunLoanParameterStep(w, terms.fund);
  const LoanMath::SinkingFundLoanResults r = LoanMath::SinkingFundLoan(terms);
  const std::int32_t d = AmountDecimals(w, {SinkingFundLoanFields::loan}, r.payment);
  KeepLoanForSchedule(*w.cv, terms, r, d);
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(
      w, {f.Amount(r.payment, d), f.Pair(r.interestPart, r.deposit, d), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

void PrepaidInterestLoan(WMain& w) {
  const LoanMath::LoanTerms terms = LoanTermsRead(w);
  RunLoanParameterStep(w, terms.periodic);
  const LoanMath::PrepaidInterestResults r = LoanMath::PrepaidInterestLoan(terms);
  const std::int32_t d = AmountDecimals(w, {LoanFields::loan}, r.laterPayment);
  KeepLoanForSchedule(*w.cv, terms, r, d);
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(
      w, {f.Amount(r.firstPayment, d), f.Amount(r.laterPayment, d), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

void ExtraPrincipalPaymentsLoan(WMain& w) {
  LoanMath::ExtraPrincipalTerms terms;
  terms.loan = LoanTermsRead(w);
  terms.extra = NumberInput(w, ExtraPrincipalFields::extra);
  terms.extrasPerYear = w.values->LoanExtraPmtPPY;
  RunLoanParameterStep(w, terms.loan.periodic);
  const LoanMath::ExtraPrincipalResults r = LoanMath::ExtraPrincipalPaymentsLoan(terms);
  // The typed decimals alone: whole amounts typed give whole amounts shown.
  const std::int32_t d = MostTypedDecimals(w, {ExtraPrincipalFields::loan, ExtraPrincipalFields::extra});
  KeepLoanForSchedule(*w.cv, terms, r, d);
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(w,
               {f.Amount(r.payment, d), CountResult(r.paymentsNeeded), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

bool DebtUnbounded(double lastBalance, double initialDebt) { return LoanMath::DebtUnbounded(lastBalance, initialDebt); }

namespace {
// The most payment periods a card debt is worked out over: the maximum step's figure for the
// payments a year, or, for payments a year it has none for, the one an earlier calculation left.
std::int32_t CardMaxTermCarriedOver(WMain& w) {
  w.CalculateMaxTerm();
  return w.cv->MaxTerm;
}
}  // namespace

void CreditCards(WMain& w) {
  LoanMath::CreditCardTerms terms;
  terms.periodic = LoanRateTermsRead(w, CreditCardFields::rate);
  terms.debt = NumberInput(w, CreditCardFields::debt);
  const bool percentage = w.values->CreditCardPaymentType == 0;
  terms.paymentKind = percentage ? LoanMath::CardPayment::kPercentage : LoanMath::CardPayment::kFixedAmount;
  if (percentage) {
    terms.minimumShare = PercentInput(w, CreditCardFields::minimum);
    terms.absoluteMinimum = NumberInput(w, CreditCardFields::absoluteMinimum);
  } else {
    terms.fixedPayment = NumberInput(w, CreditCardFields::minimum);
  }
  RunLoanParameterStep(w, terms.periodic, false);
  terms.maxTerm = CardMaxTermCarriedOver(w);
  const LoanMath::CreditCardResults r = LoanMath::CreditCards(terms);

  const std::int32_t percentDecimals =
      std::max(MGlobalsAndConstants::gPercentageRounding,
               MNumberFormatting::PrecisionFinal(100.0 * r.periodicRate, TypedDecimals(w, CreditCardFields::rate),
                                                 MNumberFormatting::kPercentPrecision));
  const std::int32_t typedDecimals =
      percentage ? MostTypedDecimals(w, {CreditCardFields::debt, CreditCardFields::absoluteMinimum})
                 : MostTypedDecimals(w, {CreditCardFields::debt, CreditCardFields::minimum});
  const ResultFormat f = ResultFormatOf(w);
  const std::string rate = f.Percent(r.periodicRate, percentDecimals);
  if (r.status == LoanMath::LoanStatus::kAboveMaxTerm) {
    KeepLoanForSchedule(*w.cv, terms, r, typedDecimals);
    const std::string open = r.unbounded ? InfiniteResult(f.currency) : UndefinedResult(f.currency);
    WriteResults(w, {AboveResult(terms.maxTerm, 0, ""), rate, open, open});
    return;
  }
  const std::int32_t d = MNumberFormatting::PrecisionFinal(r.interest, typedDecimals, MNumberFormatting::kAmountPrecision);
  KeepLoanForSchedule(*w.cv, terms, r, d);
  WriteResults(w, {CountResult(r.payments), rate, f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

void EquipmentLease(WMain& w) {
  LoanMath::LeaseTerms terms;
  terms.rate = PercentInput(w, LeaseFields::rate);
  terms.cost = NumberInput(w, LeaseFields::cost);
  terms.points = NumberInput(w, LeaseFields::points);
  terms.residual = NumberInput(w, LeaseFields::residual);
  terms.months = NumberInput(w, LeaseFields::months);
  terms.advancePayments = CountInput(w, LeaseFields::advance);
  // The level payment in arrears sets the decimals, so that they come from this lease alone.
  terms.decimals = MNumberFormatting::PrecisionFinal(LoanMath::LeasePaymentInArrears(terms),
                                                     MostTypedDecimals(w, {LeaseFields::cost, LeaseFields::residual}),
                                                     MNumberFormatting::kAmountPrecision);
  const LoanMath::LeaseResults r = LoanMath::EquipmentLease(terms);

  // The lease's term is in months.
  w.values->DurationType = 1;
  KeepLoanForSchedule(*w.cv, terms, r);
  if (r.status == LoanMath::LoanStatus::kNegativePayment) {
    w.cv->ErrorNegativePayment = true;
    return;
  }
  const std::int32_t d = terms.decimals;
  const ResultFormat f = ResultFormatOf(w);
  WriteResults(w, {f.Amount(r.payment, d), f.Amount(r.amortized, d), f.Amount(r.paid, d), f.Amount(r.interest, d)});
}

}  // namespace calculate
