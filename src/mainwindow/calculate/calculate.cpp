/*
 * Turns a calculation id into the function that carries it out. The functions come from the group
 * headers and share one signature, so a constant table can pair each with its id. The calculation
 * step passes the window's current id to CaseOf and calls the pointer it gets back with the
 * window. Nothing here keeps state or reads an input, and that step reaches a new calculation only
 * once it has a row in the table.
 */
#include "mainwindow/calculate/calculate.h"

#include "mainwindow/calculate/assets.h"
#include "mainwindow/calculate/bonds.h"
#include "mainwindow/calculate/dates.h"
#include "mainwindow/calculate/interest.h"
#include "mainwindow/calculate/life.h"
#include "mainwindow/calculate/loans.h"
#include "mainwindow/calculate/miscellaneous.h"
#include "mainwindow/calculate/options.h"
#include "mainwindow/calculate/payments.h"
#include "mainwindow/calculate/rates.h"
#include "mainwindow/calculationids.h"

namespace calculate {

namespace {
// Rows fill the members by position, the id first and the function second. In {Calc::Time, Time}
// the first is the constant and the second is calculate::Time from dates.h.
struct CaseRow {
  std::int32_t id;
  Case run;
};

// By calculation id; the ids differ, so the order decides nothing.
constexpr CaseRow kCases[] = {
    {Calc::Amortization, Amortization},
    {Calc::RuleOf78, RuleOf78},
    {Calc::Balloon, Balloon},
    {Calc::InterestOnlyLoan, InterestOnlyLoan},
    {Calc::FixedPrincipalLoan, FixedPrincipalLoan},
    {Calc::SinkingFundLoan, SinkingFundLoan},
    {Calc::PrepaidInterestLoan, PrepaidInterestLoan},
    {Calc::ExtraPrincipalPaymentsLoan, ExtraPrincipalPaymentsLoan},
    {Calc::CreditCards, CreditCards},
    {Calc::EquipmentLease, EquipmentLease},
    {Calc::BondPrice, BondPrice},
    {Calc::BondYield, BondYield},
    {Calc::BondBookValue, BondBookValue},
    {Calc::BondDuration, BondDuration},
    {Calc::ZeroBondPrice, ZeroBondPrice},
    {Calc::ZeroBondYield, ZeroBondYield},
    {Calc::Annuity, Annuity},
    {Calc::Perpetuity, Perpetuity},
    {Calc::SavingsGoal, SavingsGoal},
    {Calc::SinkingFund, SinkingFund},
    {Calc::Investments, Investments},
    {Calc::PeriodicWithdrawals, PeriodicWithdrawals},
    {Calc::FractionalWithdrawals, FractionalWithdrawals},
    {Calc::SinglePayment, SinglePayment},
    {Calc::PeriodicPayments, PeriodicPayments},
    {Calc::EffectiveRates, EffectiveRates},
    {Calc::EquivalentRates, EquivalentRates},
    {Calc::PeriodicToAnnualRates, PeriodicToAnnualRates},
    {Calc::Inflation, Inflation},
    {Calc::FindRate, FindRate},
    {Calc::Time, Time},
    {Calc::TermDate, TermDate},
    {Calc::DateSeries, DateSeries},
    {Calc::YearFraction, YearFraction},
    {Calc::PeriodsDays, PeriodsDays},
    {Calc::BankHolidays, BankHolidays},
    {Calc::SimpleInterestDates, SimpleInterestDates},
    {Calc::ActuarialInterestDates, ActuarialInterestDates},
    {Calc::CompoundInterestDates, CompoundInterestDates},
    {Calc::Factors, Factors},
    {Calc::Probability, Probability},
    {Calc::PureEndowmentPremium, PureEndowmentPremium},
    {Calc::PureEndowmentPayment, PureEndowmentPayment},
    {Calc::WholeLifeAnnuityPremium, WholeLifeAnnuityPremium},
    {Calc::WholeLifeAnnuityPayment, WholeLifeAnnuityPayment},
    {Calc::TemporaryLifeAnnuityPremium, TemporaryLifeAnnuityPremium},
    {Calc::TemporaryLifeAnnuityPayment, TemporaryLifeAnnuityPayment},
    {Calc::WholeLifeInsurancePremium, WholeLifeInsurancePremium},
    {Calc::NYearTermInsurance, NYearTermInsurance},
    {Calc::NYearTermEndowment, NYearTermEndowment},
    {Calc::BSOptionPricing, BSOptionPricing},
    {Calc::BSImpliedVolatility, BSImpliedVolatility},
    {Calc::CapitalizedCost, CapitalizedCost},
    {Calc::DepreciationClassic, DepreciationClassic},
    {Calc::DepreciationMACRS, DepreciationMACRS},
};

}  // namespace

// Compares ids from the top of the table down, so an id need not be an index and gaps between ids
// do no harm. The function found is returned, not called.
Case CaseOf(std::int32_t id) {
  for (const CaseRow& row : kCases)
    if (row.id == id) return row.run;
  // Calculate tests for this null before calling. For an id without a row it skips the case but
  // still runs the tail, so the results are marked calculated all the same.
  return nullptr;
}

}  // namespace calculate
