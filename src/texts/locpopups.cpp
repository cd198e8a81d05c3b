#include "texts/locpopups.h"

namespace LocPopups {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocPopups.PeriodsQuarterly", "quarterly"},
    {"LocPopups.PeriodsBiMonthly", "bimonthly"},
    {"LocPopups.PeriodsMonthly", "monthly"},
    {"LocPopups.PeriodsSemiMonthly", "semimonthly"},
    {"LocPopups.PeriodsBiWeekly", "biweekly"},
    {"LocPopups.PeriodsWeekly", "weekly"},
    {"LocPopups.PeriodsDaily", "daily"},
    {"LocPopups.DateOptionsTitle", "Date Options"},
    {"LocPopups.DateOptionsToday", "Today"},
    {"LocPopups.DateOptionsNone", "none"},
    {"LocPopups.DateOptionsIfEndOfMonth", "end of month"},
    {"LocPopups.DateOptionsFollowingWeekday", "following weekday"},
    {"LocPopups.DateOptionsFollowingModified", "following modified"},
    {"LocPopups.DateOptionsPrecedingModified", "preceding modified"},
    {"LocPopups.DateOptionsPrecedingWeekday", "preceding weekday"},
    {"LocPopups.DurationPayments", "payments:"},
    {"LocPopups.DurationPeriods", "periods:"},
    {"LocPopups.DurationYears", "years:"},
    {"LocPopups.DurationWithdrawals", "withdrawals:"},
    {"LocPopups.RoundingOptionDisplay", "no rounding"},
    {"LocPopups.RoundingOptionDown", "round down"},
    {"LocPopups.RoundingOptionUp", "round up"},
    {"LocPopups.RoundingOptionNearest", "round to nearest"},
    {"LocPopups.AnnuityPeriodicPayment", "Periodic payment:"},
    {"LocPopups.AnnuityFutureValue", "Future value:"},
    {"LocPopups.AnnuityPresentValue", "Present value:"},
    {"LocPopups.FactorTypeUniformSeries", "uniform series"},
    {"LocPopups.FactorTypeSinglePayment", "single payment"},
    {"LocPopups.FactorTypeArithmeticGradient", "arithmetic gradient"},
    {"LocPopups.FactorCompoundingTypeContinuous", "continuous"},
    {"LocPopups.FactorCompoundingTypeDiscrete", "discrete"},
    {"LocPopups.DepreciationStraightLine", "straight line"},
    {"LocPopups.DepreciationDecliningBalance", "declining balance"},
    {"LocPopups.DepreciationDBSLcrossover", "declining / straight"},
    {"LocPopups.DepreciationFixedPercentage", "fixed percentage"},
    {"LocPopups.DepreciationSinkingFund", "sinking fund"},
    {"LocPopups.DepreciationSumOfDigits", "sum of digits"},
    {"LocPopups.MACRSDeclining150", "declining 150 %"},
    {"LocPopups.MACRSStraightOther", "straight line (other)"},
    {"LocPopups.MACRSStraightReal", "straight line (real)"},
    {"LocPopups.MACRSDeclining200", "declining 200 %"},
    {"LocPopups.DepreciationConventionMidMonth", "mid-month"},
    {"LocPopups.DepreciationConventionMidQuarter", "mid-quarter"},
    {"LocPopups.DepreciationConventionMidYear", "half-year"},
    {"LocPopups.LifeAnnuityAnnualPmt", "Annual"},
    {"LocPopups.LifeAnnuityQuarterlyPmt", "Quarterly"},
    {"LocPopups.LifeAnnuitySemiAnnualPmt", "Semiannual"},
    {"LocPopups.LoanExtraAnnualPmt", "Annual"},
    {"LocPopups.LoanExtraBiMonthlyPmt", "Bimonthly"},
    {"LocPopups.LoanExtraMonthlyPmt", "Monthly"},
    {"LocPopups.LoanExtraQuarterlyPmt", "Quarterly"},
    {"LocPopups.LoanExtraSemiMonthlyPmt", "Semimonthly"},
    {"LocPopups.LoanExtraSemiAnnualPmt", "Semiannual"},
    {"LocPopups.LifeAnnuityMonthlyPmt", "Monthly"},
    {"LocPopups.MACRSLifeYearProperty", " year property"},
    {"LocPopups.FindRatePmtSingle", "single"},
    {"LocPopups.FindRatePmtPeriodic", "periodic"},
    {"LocPopups.FindValuePresentValue", "Present value:"},
    {"LocPopups.FindValueFutureValue", "Future value:"},
    {"LocPopups.GradientNone", "none"},
    {"LocPopups.GradientPercentage", "percentage"},
    {"LocPopups.GradientAmount", "amount"},
    {"LocPopups.CreditCardPaymentsArePct", "percentage of the debt:"},
    {"LocPopups.CreditCardPaymentsAreAmt", "fixed amount:"},
    {"LocPopups.InvestmentTypeEOP", "end of period:"},
    {"LocPopups.InvestmentTypeSOP", "start of period:"},
    {"LocPopups.FixedVariableInterestFixed", "Fixed rate:"},
    {"LocPopups.FixedVariableInterestVariable", "Variable rate:"},
    {"LocPopups.BondRateAnnualCoupon", "Annual"},
    {"LocPopups.BondRateSemiAnnualCoupon", "Semiannual"},
    {"LocPopups.BondRateQuarterlyCoupon", "Quarterly"},
    {"LocPopups.PeriodsAnnual", "annual"},
    {"LocPopups.PeriodsSemiannual", "semiannual"},
    {"LocPopups.FrequencyAnnually", "annually"},
    {"LocPopups.FrequencyDaily", "daily"},
    {"LocPopups.FrequencyBiMonthly", "bimonthly"},
    {"LocPopups.FrequencyBiWeekly", "biweekly"},
    {"LocPopups.FrequencyQuarterly", "quarterly"},
    {"LocPopups.FrequencySemiannually", "semiannually"},
    {"LocPopups.FrequencySemiMonthly", "semimonthly"},
    {"LocPopups.FrequencyWeekly", "weekly"},
    {"LocPopups.FrequencyMonthly", "monthly"},
    {"LocPopups.FrequencyNever", "never"},
    {"LocPopups.FrequencyContinuously", "continuously"},
};
constexpr texts::TextModule kModule{"LocPopups", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string PeriodsQuarterly(std::string_view lang) { return kModule.Text(kModule.Row("PeriodsQuarterly"), lang); }
std::string PeriodsBiMonthly(std::string_view lang) { return kModule.Text(kModule.Row("PeriodsBiMonthly"), lang); }
std::string PeriodsMonthly(std::string_view lang) { return kModule.Text(kModule.Row("PeriodsMonthly"), lang); }
std::string PeriodsSemiMonthly(std::string_view lang) { return kModule.Text(kModule.Row("PeriodsSemiMonthly"), lang); }
std::string PeriodsBiWeekly(std::string_view lang) { return kModule.Text(kModule.Row("PeriodsBiWeekly"), lang); }
std::string PeriodsWeekly(std::string_view lang) { return kModule.Text(kModule.Row("PeriodsWeekly"), lang); }
std::string PeriodsDaily(std::string_view lang) { return kModule.Text(kModule.Row("PeriodsDaily"), lang); }
std::string DateOptionsTitle(std::string_view lang) { return kModule.Text(kModule.Row("DateOptionsTitle"), lang); }
std::string DateOptionsToday(std::string_view lang) { return kModule.Text(kModule.Row("DateOptionsToday"), lang); }
std::string DateOptionsNone(std::string_view lang) { return kModule.Text(kModule.Row("DateOptionsNone"), lang); }
std::string DateOptionsIfEndOfMonth(std::string_view lang) {
  return kModule.Text(kModule.Row("DateOptionsIfEndOfMonth"), lang);
}
std::string DateOptionsFollowingWeekday(std::string_view lang) {
  return kModule.Text(kModule.Row("DateOptionsFollowingWeekday"), lang);
}
std::string DateOptionsFollowingModified(std::string_view lang) {
  return kModule.Text(kModule.Row("DateOptionsFollowingModified"), lang);
}
std::string DateOptionsPrecedingModified(std::string_view lang) {
  return kModule.Text(kModule.Row("DateOptionsPrecedingModified"), lang);
}
std::string DateOptionsPrecedingWeekday(std::string_view lang) {
  return kModule.Text(kModule.Row("DateOptionsPrecedingWeekday"), lang);
}
std::string DurationPayments(std::string_view lang) { return kModule.Text(kModule.Row("DurationPayments"), lang); }
std::string DurationPeriods(std::string_view lang) { return kModule.Text(kModule.Row("DurationPeriods"), lang); }
std::string DurationYears(std::string_view lang) { return kModule.Text(kModule.Row("DurationYears"), lang); }
std::string DurationWithdrawals(std::string_view lang) {
  return kModule.Text(kModule.Row("DurationWithdrawals"), lang);
}
std::string RoundingOptionDisplay(std::string_view lang) {
  return kModule.Text(kModule.Row("RoundingOptionDisplay"), lang);
}
std::string RoundingOptionDown(std::string_view lang) { return kModule.Text(kModule.Row("RoundingOptionDown"), lang); }
std::string RoundingOptionUp(std::string_view lang) { return kModule.Text(kModule.Row("RoundingOptionUp"), lang); }
std::string RoundingOptionNearest(std::string_view lang) {
  return kModule.Text(kModule.Row("RoundingOptionNearest"), lang);
}
std::string AnnuityPeriodicPayment(std::string_view lang) {
  return kModule.Text(kModule.Row("AnnuityPeriodicPayment"), lang);
}
std::string AnnuityFutureValue(std::string_view lang) { return kModule.Text(kModule.Row("AnnuityFutureValue"), lang); }
std::string AnnuityPresentValue(std::string_view lang) {
  return kModule.Text(kModule.Row("AnnuityPresentValue"), lang);
}
std::string FactorTypeUniformSeries(std::string_view lang) {
  return kModule.Text(kModule.Row("FactorTypeUniformSeries"), lang);
}
std::string FactorTypeSinglePayment(std::string_view lang) {
  return kModule.Text(kModule.Row("FactorTypeSinglePayment"), lang);
}
std::string FactorTypeArithmeticGradient(std::string_view lang) {
  return kModule.Text(kModule.Row("FactorTypeArithmeticGradient"), lang);
}
std::string FactorCompoundingTypeContinuous(std::string_view lang) {
  return kModule.Text(kModule.Row("FactorCompoundingTypeContinuous"), lang);
}
std::string FactorCompoundingTypeDiscrete(std::string_view lang) {
  return kModule.Text(kModule.Row("FactorCompoundingTypeDiscrete"), lang);
}
std::string DepreciationStraightLine(std::string_view lang) {
  return kModule.Text(kModule.Row("DepreciationStraightLine"), lang);
}
std::string DepreciationDecliningBalance(std::string_view lang) {
  return kModule.Text(kModule.Row("DepreciationDecliningBalance"), lang);
}
std::string DepreciationDBSLcrossover(std::string_view lang) {
  return kModule.Text(kModule.Row("DepreciationDBSLcrossover"), lang);
}
std::string DepreciationFixedPercentage(std::string_view lang) {
  return kModule.Text(kModule.Row("DepreciationFixedPercentage"), lang);
}
std::string DepreciationSinkingFund(std::string_view lang) {
  return kModule.Text(kModule.Row("DepreciationSinkingFund"), lang);
}
std::string DepreciationSumOfDigits(std::string_view lang) {
  return kModule.Text(kModule.Row("DepreciationSumOfDigits"), lang);
}
std::string MACRSDeclining150(std::string_view lang) { return kModule.Text(kModule.Row("MACRSDeclining150"), lang); }
std::string MACRSStraightOther(std::string_view lang) { return kModule.Text(kModule.Row("MACRSStraightOther"), lang); }
std::string MACRSStraightReal(std::string_view lang) { return kModule.Text(kModule.Row("MACRSStraightReal"), lang); }
std::string MACRSDeclining200(std::string_view lang) { return kModule.Text(kModule.Row("MACRSDeclining200"), lang); }
std::string DepreciationConventionMidMonth(std::string_view lang) {
  return kModule.Text(kModule.Row("DepreciationConventionMidMonth"), lang);
}
std::string DepreciationConventionMidQuarter(std::string_view lang) {
  return kModule.Text(kModule.Row("DepreciationConventionMidQuarter"), lang);
}
std::string DepreciationConventionMidYear(std::string_view lang) {
  return kModule.Text(kModule.Row("DepreciationConventionMidYear"), lang);
}
std::string LifeAnnuityAnnualPmt(std::string_view lang) {
  return kModule.Text(kModule.Row("LifeAnnuityAnnualPmt"), lang);
}
std::string LifeAnnuityQuarterlyPmt(std::string_view lang) {
  return kModule.Text(kModule.Row("LifeAnnuityQuarterlyPmt"), lang);
}
std::string LifeAnnuitySemiAnnualPmt(std::string_view lang) {
  return kModule.Text(kModule.Row("LifeAnnuitySemiAnnualPmt"), lang);
}
std::string LoanExtraAnnualPmt(std::string_view lang) { return kModule.Text(kModule.Row("LoanExtraAnnualPmt"), lang); }
std::string LoanExtraBiMonthlyPmt(std::string_view lang) {
  return kModule.Text(kModule.Row("LoanExtraBiMonthlyPmt"), lang);
}
std::string LoanExtraMonthlyPmt(std::string_view lang) {
  return kModule.Text(kModule.Row("LoanExtraMonthlyPmt"), lang);
}
std::string LoanExtraQuarterlyPmt(std::string_view lang) {
  return kModule.Text(kModule.Row("LoanExtraQuarterlyPmt"), lang);
}
std::string LoanExtraSemiMonthlyPmt(std::string_view lang) {
  return kModule.Text(kModule.Row("LoanExtraSemiMonthlyPmt"), lang);
}
std::string LoanExtraSemiAnnualPmt(std::string_view lang) {
  return kModule.Text(kModule.Row("LoanExtraSemiAnnualPmt"), lang);
}
std::string LifeAnnuityMonthlyPmt(std::string_view lang) {
  return kModule.Text(kModule.Row("LifeAnnuityMonthlyPmt"), lang);
}
std::string MACRSLifeYearProperty(std::string_view lang) {
  return kModule.Text(kModule.Row("MACRSLifeYearProperty"), lang);
}
std::string FindRatePmtSingle(std::string_view lang) { return kModule.Text(kModule.Row("FindRatePmtSingle"), lang); }
std::string FindRatePmtPeriodic(std::string_view lang) {
  return kModule.Text(kModule.Row("FindRatePmtPeriodic"), lang);
}
std::string FindValuePresentValue(std::string_view lang) {
  return kModule.Text(kModule.Row("FindValuePresentValue"), lang);
}
std::string FindValueFutureValue(std::string_view lang) {
  return kModule.Text(kModule.Row("FindValueFutureValue"), lang);
}
std::string GradientNone(std::string_view lang) { return kModule.Text(kModule.Row("GradientNone"), lang); }
std::string GradientPercentage(std::string_view lang) { return kModule.Text(kModule.Row("GradientPercentage"), lang); }
std::string GradientAmount(std::string_view lang) { return kModule.Text(kModule.Row("GradientAmount"), lang); }
std::string CreditCardPaymentsArePct(std::string_view lang) {
  return kModule.Text(kModule.Row("CreditCardPaymentsArePct"), lang);
}
std::string CreditCardPaymentsAreAmt(std::string_view lang) {
  return kModule.Text(kModule.Row("CreditCardPaymentsAreAmt"), lang);
}
std::string InvestmentTypeEOP(std::string_view lang) { return kModule.Text(kModule.Row("InvestmentTypeEOP"), lang); }
std::string InvestmentTypeSOP(std::string_view lang) { return kModule.Text(kModule.Row("InvestmentTypeSOP"), lang); }
std::string FixedVariableInterestFixed(std::string_view lang) {
  return kModule.Text(kModule.Row("FixedVariableInterestFixed"), lang);
}
std::string FixedVariableInterestVariable(std::string_view lang) {
  return kModule.Text(kModule.Row("FixedVariableInterestVariable"), lang);
}
std::string BondRateAnnualCoupon(std::string_view lang) {
  return kModule.Text(kModule.Row("BondRateAnnualCoupon"), lang);
}
std::string BondRateSemiAnnualCoupon(std::string_view lang) {
  return kModule.Text(kModule.Row("BondRateSemiAnnualCoupon"), lang);
}
std::string BondRateQuarterlyCoupon(std::string_view lang) {
  return kModule.Text(kModule.Row("BondRateQuarterlyCoupon"), lang);
}
std::string PeriodsAnnual(std::string_view lang) { return kModule.Text(kModule.Row("PeriodsAnnual"), lang); }
std::string PeriodsSemiannual(std::string_view lang) { return kModule.Text(kModule.Row("PeriodsSemiannual"), lang); }
std::string FrequencyAnnually(std::string_view lang) { return kModule.Text(kModule.Row("FrequencyAnnually"), lang); }
std::string FrequencyDaily(std::string_view lang) { return kModule.Text(kModule.Row("FrequencyDaily"), lang); }
std::string FrequencyBiMonthly(std::string_view lang) { return kModule.Text(kModule.Row("FrequencyBiMonthly"), lang); }
std::string FrequencyBiWeekly(std::string_view lang) { return kModule.Text(kModule.Row("FrequencyBiWeekly"), lang); }
std::string FrequencyQuarterly(std::string_view lang) { return kModule.Text(kModule.Row("FrequencyQuarterly"), lang); }
std::string FrequencySemiannually(std::string_view lang) {
  return kModule.Text(kModule.Row("FrequencySemiannually"), lang);
}
std::string FrequencySemiMonthly(std::string_view lang) {
  return kModule.Text(kModule.Row("FrequencySemiMonthly"), lang);
}
std::string FrequencyWeekly(std::string_view lang) { return kModule.Text(kModule.Row("FrequencyWeekly"), lang); }
std::string FrequencyMonthly(std::string_view lang) { return kModule.Text(kModule.Row("FrequencyMonthly"), lang); }
std::string FrequencyNever(std::string_view lang) { return kModule.Text(kModule.Row("FrequencyNever"), lang); }
std::string FrequencyContinuously(std::string_view lang) {
  return kModule.Text(kModule.Row("FrequencyContinuously"), lang);
}

}  // namespace LocPopups
