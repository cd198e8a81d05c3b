#pragma once
// Column headings of the details table and the labels of its closing rows. No heading
// holds "@", the separator of joined headings.
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace LocWindowMainDetails {
std::string CPY(std::string_view lang = "");
std::string EPR(std::string_view lang = "");
std::string Year(std::string_view lang = "");
std::string Period(std::string_view lang = "");
std::string Payment(std::string_view lang = "");
std::string Interest(std::string_view lang = "");
std::string FutureValue(std::string_view lang = "");
std::string PresentValue(std::string_view lang = "");
std::string Payments(std::string_view lang = "");
std::string TotalPaid(std::string_view lang = "");
std::string InterestPmt(std::string_view lang = "");
std::string PrincipalPmt(std::string_view lang = "");
std::string Balance(std::string_view lang = "");
std::string FromDate(std::string_view lang = "");
std::string ToDate(std::string_view lang = "");
std::string Days(std::string_view lang = "");
std::string Rate(std::string_view lang = "");
std::string Deposits(std::string_view lang = "");
std::string Withdrawals(std::string_view lang = "");
std::string Total(std::string_view lang = "");
std::string Residual(std::string_view lang = "");
std::string Date(std::string_view lang = "");
std::string Coupon(std::string_view lang = "");
std::string Adjustment(std::string_view lang = "");
std::string BookValue(std::string_view lang = "");
std::string Balloon(std::string_view lang = "");
std::string DayCount(std::string_view lang = "");
std::string YearFraction(std::string_view lang = "");
std::string Accumulated(std::string_view lang = "");
std::string Depreciation(std::string_view lang = "");
std::string SinkingFundBalance(std::string_view lang = "");
std::string EndBalance(std::string_view lang = "");
std::string Invested(std::string_view lang = "");
std::string TotalInterest(std::string_view lang = "");
std::string TotalInvested(std::string_view lang = "");
std::string Rateo(std::string_view lang = "");
std::string OptionPut(std::string_view lang = "");
std::string OptionCall(std::string_view lang = "");
std::string OptionGreeks(std::string_view lang = "");
std::string Time(std::string_view lang = "");
std::string Value(std::string_view lang = "");
std::string Weight(std::string_view lang = "");
std::string TimeWeight(std::string_view lang = "");
std::string Totals(std::string_view lang = "");
std::string PeriodsDays(std::string_view lang = "");
std::string FullPeriods(std::string_view lang = "");
std::string StubDays(std::string_view lang = "");
std::string Periods(std::string_view lang = "");
std::string HolidayDate(std::string_view lang = "");
std::string HolidayName(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocWindowMainDetails
