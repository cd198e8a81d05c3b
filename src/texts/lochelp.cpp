#include "texts/lochelp.h"

namespace LocHelp {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocHelp.ToSpaces", " to "},
    {"LocHelp.EnterValueFrom", "Enter a value from "},
    {"LocHelp.SelectPaymentFrequency", "Select the payment frequency"},
    {"LocHelp.SelectCompoundingPeriods", "Select the frequency of interest compounding"},
    {"LocHelp.ClearInput", "Reset input values"},
    {"LocHelp.SelectAnnuityInput", "Select annuity input type"},
    {"LocHelp.SelectYearsPeriods", "Select years or payments/periods"},
    {"LocHelp.YearDigits", " (year must have 4 digits)"},
    {"LocHelp.SelectTable", "Select a table"},
    {"LocHelp.ClickAdd", "Click to add a new period"},
    {"LocHelp.ClickEdit", "Click to edit the selected period"},
    {"LocHelp.SelectDelete", "Select the period you want to delete"},
    {"LocHelp.ClickSplit", "Click to split the selected period"},
    {"LocHelp.ClickDelete", "Click to delete the selected period"},
    {"LocHelp.SelectEditSplitDelete", "Select a period to edit, to split or to delete it"},
    {"LocHelp.SelectEdit", "Select the period you want to edit"},
    {"LocHelp.EnterDateFrom", "Enter a date from "},
    {"LocHelp.SelectFixedOrVariableInterest", "Select fixed or variable interest rate"},
    {"LocHelp.SelectVariableInterestTable", "Select a variable interest table"},
    {"LocHelp.ClickLock", "Click the lock to prevent editing of the table"},
    {"LocHelp.ClickUnLock", "Click the lock to edit the table"},
    {"LocHelp.SelectPaymentType", "Select periodic payment change"},
    {"LocHelp.Details", "Details"},
    {"LocHelp.SelectDetails", "Click to select a row, shift-click or command-click to select multiple rows"},
    {"LocHelp.Copy", "Click to copy this result"},
    {"LocHelp.CantSplit", "The selected period can't be split"},
    {"LocHelp.CurrenciesClickToEdit", "Double-click a currency to edit it"},
    {"LocHelp.CurrenciesClickToUpdate", "Click to update rates online"},
    {"LocHelp.CurrenciesClickToStop", "Click to stop the connection"},
    {"LocHelp.SelectLoanPaymentType", "Select the payment type"},
    {"LocHelp.SelectYieldOrQuote", "Select the required yield or the market quote"},
    {"LocHelp.SelectCouponFrequency", "Select the coupon frequency"},
    {"LocHelp.ClickDisplayDates", "Click to display dates"},
    {"LocHelp.ClickDisplayPeriods", "Click to display periods"},
    {"LocHelp.ClickPeriodsShiftDateOptions", "Click to display periods\rShift-click to set the start date"},
    {"LocHelp.SelectDateAdjustment", "Select the date adjustment option"},
    {"LocHelp.CheckCurrentDate", "Check to use the current date,\runcheck to enter a date"},
    {"LocHelp.ClickHideDetails", "Click to hide the details"},
    {"LocHelp.ClickShowDetails", "Click to display the details"},
    {"LocHelp.SelectDayCountMethod", "Select the day count convention"},
    {"LocHelp.SelectValueType", "Select the value type"},
    {"LocHelp.EnterCurrencySymbol", "Enter the currency symbol you would like to use"},
    {"LocHelp.CheckShowInCurrencyMenu", "Check this option if you want this currency to appear in the Currency menu"},
    {"LocHelp.FactorSPFV", "Single payment future value factor"},
    {"LocHelp.FactorSPPV", "Single payment present value factor"},
    {"LocHelp.FactorUSCR", "Uniform series capital recovery factor"},
    {"LocHelp.FactorUSPV", "Uniform series present value factor"},
    {"LocHelp.FactorUSSF", "Uniform series sinking fund factor"},
    {"LocHelp.FactorUSFV", "Uniform series future value factor"},
    {"LocHelp.FactorAGUS", "Arithmetic gradient to uniform series factor"},
    {"LocHelp.FactorAGPV", "Arithmetic gradient present value factor"},
    {"LocHelp.SelectDepreciationMethod", "Select the depreciation method"},
    {"LocHelp.SelectMACRSPropertyClass", "Select the MACRS property class"},
    {"LocHelp.SelectMACRSConvention", "Select the MACRS convention"},
    {"LocHelp.SelectMACRSMonthFirstUse", "Select the month in which the asset was first placed in use"},
    {"LocHelp.SelectMACRSQuarterFirstUse", "Select the quarter in which the asset was first placed in use"},
    {"LocHelp.SelectExtraPaymentFrequency", "Select the extra payment frequency"},
    {"LocHelp.OpenHelpPageFor", "Open the Corvex Help page for "},
    {"LocHelp.SelectWhenInvestmentsOccur", "Select when investments occur"},
    {"LocHelp.SelectCompoundingType", "Select the compounding type"},
    {"LocHelp.SelectFactorType", "Select the factor group"},
    {"LocHelp.SelectPeriodsPerYear", "Select the number of periods per year"},
    {"LocHelp.SwitchFollowingCalculation", "Switch to the next calculation"},
    {"LocHelp.SwitchPrecedingCalculation", "Switch to the previous calculation"},
    {"LocHelp.SelectCalculation", "Select a calculation"},
    {"LocHelp.SelectYearLength", "Select the number of interest days in a year"},
};
constexpr texts::TextModule kModule{"LocHelp", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string ToSpaces(std::string_view lang) { return kModule.Text(kModule.Row("ToSpaces"), lang); }
std::string EnterValueFrom(std::string_view lang) { return kModule.Text(kModule.Row("EnterValueFrom"), lang); }
std::string SelectPaymentFrequency(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectPaymentFrequency"), lang);
}
std::string SelectCompoundingPeriods(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectCompoundingPeriods"), lang);
}
std::string ClearInput(std::string_view lang) { return kModule.Text(kModule.Row("ClearInput"), lang); }
std::string SelectAnnuityInput(std::string_view lang) { return kModule.Text(kModule.Row("SelectAnnuityInput"), lang); }
std::string SelectYearsPeriods(std::string_view lang) { return kModule.Text(kModule.Row("SelectYearsPeriods"), lang); }
std::string YearDigits(std::string_view lang) { return kModule.Text(kModule.Row("YearDigits"), lang); }
std::string SelectTable(std::string_view lang) { return kModule.Text(kModule.Row("SelectTable"), lang); }
std::string ClickAdd(std::string_view lang) { return kModule.Text(kModule.Row("ClickAdd"), lang); }
std::string ClickEdit(std::string_view lang) { return kModule.Text(kModule.Row("ClickEdit"), lang); }
std::string SelectDelete(std::string_view lang) { return kModule.Text(kModule.Row("SelectDelete"), lang); }
std::string ClickSplit(std::string_view lang) { return kModule.Text(kModule.Row("ClickSplit"), lang); }
std::string ClickDelete(std::string_view lang) { return kModule.Text(kModule.Row("ClickDelete"), lang); }
std::string SelectEditSplitDelete(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectEditSplitDelete"), lang);
}
std::string SelectEdit(std::string_view lang) { return kModule.Text(kModule.Row("SelectEdit"), lang); }
std::string EnterDateFrom(std::string_view lang) { return kModule.Text(kModule.Row("EnterDateFrom"), lang); }
std::string SelectFixedOrVariableInterest(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectFixedOrVariableInterest"), lang);
}
std::string SelectVariableInterestTable(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectVariableInterestTable"), lang);
}
std::string ClickLock(std::string_view lang) { return kModule.Text(kModule.Row("ClickLock"), lang); }
std::string ClickUnLock(std::string_view lang) { return kModule.Text(kModule.Row("ClickUnLock"), lang); }
std::string SelectPaymentType(std::string_view lang) { return kModule.Text(kModule.Row("SelectPaymentType"), lang); }
std::string Details(std::string_view lang) { return kModule.Text(kModule.Row("Details"), lang); }
std::string SelectDetails(std::string_view lang) { return kModule.Text(kModule.Row("SelectDetails"), lang); }
std::string Copy(std::string_view lang) { return kModule.Text(kModule.Row("Copy"), lang); }
std::string CantSplit(std::string_view lang) { return kModule.Text(kModule.Row("CantSplit"), lang); }
std::string CurrenciesClickToEdit(std::string_view lang) {
  return kModule.Text(kModule.Row("CurrenciesClickToEdit"), lang);
}
std::string CurrenciesClickToUpdate(std::string_view lang) {
  return kModule.Text(kModule.Row("CurrenciesClickToUpdate"), lang);
}
std::string CurrenciesClickToStop(std::string_view lang) {
  return kModule.Text(kModule.Row("CurrenciesClickToStop"), lang);
}
std::string SelectLoanPaymentType(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectLoanPaymentType"), lang);
}
std::string SelectYieldOrQuote(std::string_view lang) { return kModule.Text(kModule.Row("SelectYieldOrQuote"), lang); }
std::string SelectCouponFrequency(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectCouponFrequency"), lang);
}
std::string ClickDisplayDates(std::string_view lang) { return kModule.Text(kModule.Row("ClickDisplayDates"), lang); }
std::string ClickDisplayPeriods(std::string_view lang) {
  return kModule.Text(kModule.Row("ClickDisplayPeriods"), lang);
}
std::string ClickPeriodsShiftDateOptions(std::string_view lang) {
  return kModule.Text(kModule.Row("ClickPeriodsShiftDateOptions"), lang);
}
std::string SelectDateAdjustment(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectDateAdjustment"), lang);
}
std::string CheckCurrentDate(std::string_view lang) { return kModule.Text(kModule.Row("CheckCurrentDate"), lang); }
std::string ClickHideDetails(std::string_view lang) { return kModule.Text(kModule.Row("ClickHideDetails"), lang); }
std::string ClickShowDetails(std::string_view lang) { return kModule.Text(kModule.Row("ClickShowDetails"), lang); }
std::string SelectDayCountMethod(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectDayCountMethod"), lang);
}
std::string SelectValueType(std::string_view lang) { return kModule.Text(kModule.Row("SelectValueType"), lang); }
std::string EnterCurrencySymbol(std::string_view lang) {
  return kModule.Text(kModule.Row("EnterCurrencySymbol"), lang);
}
std::string CheckShowInCurrencyMenu(std::string_view lang) {
  return kModule.Text(kModule.Row("CheckShowInCurrencyMenu"), lang);
}
std::string FactorSPFV(std::string_view lang) { return kModule.Text(kModule.Row("FactorSPFV"), lang); }
std::string FactorSPPV(std::string_view lang) { return kModule.Text(kModule.Row("FactorSPPV"), lang); }
std::string FactorUSCR(std::string_view lang) { return kModule.Text(kModule.Row("FactorUSCR"), lang); }
std::string FactorUSPV(std::string_view lang) { return kModule.Text(kModule.Row("FactorUSPV"), lang); }
std::string FactorUSSF(std::string_view lang) { return kModule.Text(kModule.Row("FactorUSSF"), lang); }
std::string FactorUSFV(std::string_view lang) { return kModule.Text(kModule.Row("FactorUSFV"), lang); }
std::string FactorAGUS(std::string_view lang) { return kModule.Text(kModule.Row("FactorAGUS"), lang); }
std::string FactorAGPV(std::string_view lang) { return kModule.Text(kModule.Row("FactorAGPV"), lang); }
std::string SelectDepreciationMethod(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectDepreciationMethod"), lang);
}
std::string SelectMACRSPropertyClass(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectMACRSPropertyClass"), lang);
}
std::string SelectMACRSConvention(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectMACRSConvention"), lang);
}
std::string SelectMACRSMonthFirstUse(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectMACRSMonthFirstUse"), lang);
}
std::string SelectMACRSQuarterFirstUse(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectMACRSQuarterFirstUse"), lang);
}
std::string SelectExtraPaymentFrequency(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectExtraPaymentFrequency"), lang);
}
std::string OpenHelpPageFor(std::string_view lang) { return kModule.Text(kModule.Row("OpenHelpPageFor"), lang); }
std::string SelectWhenInvestmentsOccur(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectWhenInvestmentsOccur"), lang);
}
std::string SelectCompoundingType(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectCompoundingType"), lang);
}
std::string SelectFactorType(std::string_view lang) { return kModule.Text(kModule.Row("SelectFactorType"), lang); }
std::string SelectPeriodsPerYear(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectPeriodsPerYear"), lang);
}
std::string SwitchFollowingCalculation(std::string_view lang) {
  return kModule.Text(kModule.Row("SwitchFollowingCalculation"), lang);
}
std::string SwitchPrecedingCalculation(std::string_view lang) {
  return kModule.Text(kModule.Row("SwitchPrecedingCalculation"), lang);
}
std::string SelectCalculation(std::string_view lang) { return kModule.Text(kModule.Row("SelectCalculation"), lang); }
std::string SelectYearLength(std::string_view lang) { return kModule.Text(kModule.Row("SelectYearLength"), lang); }

}  // namespace LocHelp
