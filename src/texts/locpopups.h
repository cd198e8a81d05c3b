#pragma once
// Rows of the option pop-ups and the texts of the date-options sheet. Texts that read
// alike stay separate names, since each pop-up looks up only its own.
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace LocPopups {
std::string PeriodsQuarterly(std::string_view lang = "");
std::string PeriodsBiMonthly(std::string_view lang = "");
std::string PeriodsMonthly(std::string_view lang = "");
std::string PeriodsSemiMonthly(std::string_view lang = "");
std::string PeriodsBiWeekly(std::string_view lang = "");
std::string PeriodsWeekly(std::string_view lang = "");
std::string PeriodsDaily(std::string_view lang = "");
std::string DateOptionsTitle(std::string_view lang = "");
std::string DateOptionsToday(std::string_view lang = "");
std::string DateOptionsNone(std::string_view lang = "");
std::string DateOptionsIfEndOfMonth(std::string_view lang = "");
std::string DateOptionsFollowingWeekday(std::string_view lang = "");
std::string DateOptionsFollowingModified(std::string_view lang = "");
std::string DateOptionsPrecedingModified(std::string_view lang = "");
std::string DateOptionsPrecedingWeekday(std::string_view lang = "");
std::string DurationPayments(std::string_view lang = "");
std::string DurationPeriods(std::string_view lang = "");
std::string DurationYears(std::string_view lang = "");
std::string DurationWithdrawals(std::string_view lang = "");
std::string RoundingOptionDisplay(std::string_view lang = "");
std::string RoundingOptionDown(std::string_view lang = "");
std::string RoundingOptionUp(std::string_view lang = "");
std::string RoundingOptionNearest(std::string_view lang = "");
std::string AnnuityPeriodicPayment(std::string_view lang = "");
std::string AnnuityFutureValue(std::string_view lang = "");
std::string AnnuityPresentValue(std::string_view lang = "");
std::string FactorTypeUniformSeries(std::string_view lang = "");
std::string FactorTypeSinglePayment(std::string_view lang = "");
std::string FactorTypeArithmeticGradient(std::string_view lang = "");
std::string FactorCompoundingTypeContinuous(std::string_view lang = "");
std::string FactorCompoundingTypeDiscrete(std::string_view lang = "");
std::string DepreciationStraightLine(std::string_view lang = "");
std::string DepreciationDecliningBalance(std::string_view lang = "");
std::string DepreciationDBSLcrossover(std::string_view lang = "");
std::string DepreciationFixedPercentage(std::string_view lang = "");
std::string DepreciationSinkingFund(std::string_view lang = "");
std::string DepreciationSumOfDigits(std::string_view lang = "");
std::string MACRSDeclining150(std::string_view lang = "");
std::string MACRSStraightOther(std::string_view lang = "");
std::string MACRSStraightReal(std::string_view lang = "");
std::string MACRSDeclining200(std::string_view lang = "");
std::string DepreciationConventionMidMonth(std::string_view lang = "");
std::string DepreciationConventionMidQuarter(std::string_view lang = "");
std::string DepreciationConventionMidYear(std::string_view lang = "");
std::string LifeAnnuityAnnualPmt(std::string_view lang = "");
std::string LifeAnnuityQuarterlyPmt(std::string_view lang = "");
std::string LifeAnnuitySemiAnnualPmt(std::string_view lang = "");
std::string LoanExtraAnnualPmt(std::string_view lang = "");
std::string LoanExtraBiMonthlyPmt(std::string_view lang = "");
std::string LoanExtraMonthlyPmt(std::string_view lang = "");
std::string LoanExtraQuarterlyPmt(std::string_view lang = "");
std::string LoanExtraSemiMonthlyPmt(std::string_view lang = "");
std::string LoanExtraSemiAnnualPmt(std::string_view lang = "");
std::string LifeAnnuityMonthlyPmt(std::string_view lang = "");
std::string MACRSLifeYearProperty(std::string_view lang = "");
std::string FindRatePmtSingle(std::string_view lang = "");
std::string FindRatePmtPeriodic(std::string_view lang = "");
std::string FindValuePresentValue(std::string_view lang = "");
std::string FindValueFutureValue(std::string_view lang = "");
std::string GradientNone(std::string_view lang = "");
std::string GradientPercentage(std::string_view lang = "");
std::string GradientAmount(std::string_view lang = "");
std::string CreditCardPaymentsArePct(std::string_view lang = "");
std::string CreditCardPaymentsAreAmt(std::string_view lang = "");
std::string InvestmentTypeEOP(std::string_view lang = "");
std::string InvestmentTypeSOP(std::string_view lang = "");
std::string FixedVariableInterestFixed(std::string_view lang = "");
std::string FixedVariableInterestVariable(std::string_view lang = "");
std::string BondRateAnnualCoupon(std::string_view lang = "");
std::string BondRateSemiAnnualCoupon(std::string_view lang = "");
std::string BondRateQuarterlyCoupon(std::string_view lang = "");
std::string PeriodsAnnual(std::string_view lang = "");
std::string PeriodsSemiannual(std::string_view lang = "");
std::string FrequencyAnnually(std::string_view lang = "");
std::string FrequencyDaily(std::string_view lang = "");
std::string FrequencyBiMonthly(std::string_view lang = "");
std::string FrequencyBiWeekly(std::string_view lang = "");
std::string FrequencyQuarterly(std::string_view lang = "");
std::string FrequencySemiannually(std::string_view lang = "");
std::string FrequencySemiMonthly(std::string_view lang = "");
std::string FrequencyWeekly(std::string_view lang = "");
std::string FrequencyMonthly(std::string_view lang = "");
std::string FrequencyNever(std::string_view lang = "");
std::string FrequencyContinuously(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocPopups
