#pragma once
// Help tags and the fragments that number- and date-field tags are composed of.
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace LocHelp {
std::string ToSpaces(std::string_view lang = "");
std::string EnterValueFrom(std::string_view lang = "");
std::string SelectPaymentFrequency(std::string_view lang = "");
std::string SelectCompoundingPeriods(std::string_view lang = "");
std::string ClearInput(std::string_view lang = "");
std::string SelectAnnuityInput(std::string_view lang = "");
std::string SelectYearsPeriods(std::string_view lang = "");
std::string YearDigits(std::string_view lang = "");
std::string SelectTable(std::string_view lang = "");
std::string ClickAdd(std::string_view lang = "");
std::string ClickEdit(std::string_view lang = "");
std::string SelectDelete(std::string_view lang = "");
std::string ClickSplit(std::string_view lang = "");
std::string ClickDelete(std::string_view lang = "");
std::string SelectEditSplitDelete(std::string_view lang = "");
std::string SelectEdit(std::string_view lang = "");
std::string EnterDateFrom(std::string_view lang = "");
std::string SelectFixedOrVariableInterest(std::string_view lang = "");
std::string SelectVariableInterestTable(std::string_view lang = "");
std::string ClickLock(std::string_view lang = "");
std::string ClickUnLock(std::string_view lang = "");
std::string SelectPaymentType(std::string_view lang = "");
std::string Details(std::string_view lang = "");
std::string SelectDetails(std::string_view lang = "");
std::string Copy(std::string_view lang = "");
std::string CantSplit(std::string_view lang = "");
std::string CurrenciesClickToEdit(std::string_view lang = "");
std::string CurrenciesClickToUpdate(std::string_view lang = "");
std::string CurrenciesClickToStop(std::string_view lang = "");
std::string SelectLoanPaymentType(std::string_view lang = "");
std::string SelectYieldOrQuote(std::string_view lang = "");
std::string SelectCouponFrequency(std::string_view lang = "");
std::string ClickDisplayDates(std::string_view lang = "");
std::string ClickDisplayPeriods(std::string_view lang = "");
std::string ClickPeriodsShiftDateOptions(std::string_view lang = "");
std::string SelectDateAdjustment(std::string_view lang = "");
std::string CheckCurrentDate(std::string_view lang = "");
std::string ClickHideDetails(std::string_view lang = "");
std::string ClickShowDetails(std::string_view lang = "");
std::string SelectDayCountMethod(std::string_view lang = "");
std::string SelectValueType(std::string_view lang = "");
std::string EnterCurrencySymbol(std::string_view lang = "");
std::string CheckShowInCurrencyMenu(std::string_view lang = "");
std::string FactorSPFV(std::string_view lang = "");
std::string FactorSPPV(std::string_view lang = "");
std::string FactorUSCR(std::string_view lang = "");
std::string FactorUSPV(std::string_view lang = "");
std::string FactorUSSF(std::string_view lang = "");
std::string FactorUSFV(std::string_view lang = "");
std::string FactorAGUS(std::string_view lang = "");
std::string FactorAGPV(std::string_view lang = "");
std::string SelectDepreciationMethod(std::string_view lang = "");
std::string SelectMACRSPropertyClass(std::string_view lang = "");
std::string SelectMACRSConvention(std::string_view lang = "");
std::string SelectMACRSMonthFirstUse(std::string_view lang = "");
std::string SelectMACRSQuarterFirstUse(std::string_view lang = "");
std::string SelectExtraPaymentFrequency(std::string_view lang = "");
std::string OpenHelpPageFor(std::string_view lang = "");
std::string SelectWhenInvestmentsOccur(std::string_view lang = "");
std::string SelectCompoundingType(std::string_view lang = "");
std::string SelectFactorType(std::string_view lang = "");
std::string SelectPeriodsPerYear(std::string_view lang = "");
std::string SwitchFollowingCalculation(std::string_view lang = "");
std::string SwitchPrecedingCalculation(std::string_view lang = "");
std::string SelectCalculation(std::string_view lang = "");
std::string SelectYearLength(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocHelp
