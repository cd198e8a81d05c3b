#include "texts/locwindowmaindetails.h"

namespace LocWindowMainDetails {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocWindowMainDetails.CPY", "Compounding periods per year"},
    {"LocWindowMainDetails.EPR", "Effective annual rate [%]"},
    {"LocWindowMainDetails.Year", "Year"},
    {"LocWindowMainDetails.Period", "Period"},
    {"LocWindowMainDetails.Payment", "Payment"},
    {"LocWindowMainDetails.Interest", "Interest"},
    {"LocWindowMainDetails.FutureValue", "Future Value"},
    {"LocWindowMainDetails.PresentValue", "Present Value"},
    {"LocWindowMainDetails.Payments", "Payments"},
    {"LocWindowMainDetails.TotalPaid", "Total Paid"},
    {"LocWindowMainDetails.InterestPmt", "Interest pmt"},
    {"LocWindowMainDetails.PrincipalPmt", "Principal pmt"},
    {"LocWindowMainDetails.Balance", "Balance"},
    {"LocWindowMainDetails.FromDate", "From"},
    {"LocWindowMainDetails.ToDate", "To"},
    {"LocWindowMainDetails.Days", "Days"},
    {"LocWindowMainDetails.Rate", "Rate [%]"},
    {"LocWindowMainDetails.Deposits", "Deposits"},
    {"LocWindowMainDetails.Withdrawals", "Withdrawals"},
    {"LocWindowMainDetails.Total", "Total"},
    {"LocWindowMainDetails.Residual", "Residual"},
    {"LocWindowMainDetails.Date", "Date"},
    {"LocWindowMainDetails.Coupon", "Coupon"},
    {"LocWindowMainDetails.Adjustment", "Adjustment"},
    {"LocWindowMainDetails.BookValue", "Book value"},
    {"LocWindowMainDetails.Balloon", "Balloon"},
    {"LocWindowMainDetails.DayCount", "Day count method"},
    {"LocWindowMainDetails.YearFraction", "Year fraction"},
    {"LocWindowMainDetails.Accumulated", "Accumulated"},
    {"LocWindowMainDetails.Depreciation", "Depreciation"},
    {"LocWindowMainDetails.SinkingFundBalance", "Sinking fund"},
    {"LocWindowMainDetails.EndBalance", "End balance"},
    {"LocWindowMainDetails.Invested", "Invested"},
    {"LocWindowMainDetails.TotalInterest", "Total interest"},
    {"LocWindowMainDetails.TotalInvested", "Total invested"},
    {"LocWindowMainDetails.Rateo", ""},
    {"LocWindowMainDetails.OptionPut", "Put option"},
    {"LocWindowMainDetails.OptionCall", "Call option"},
    {"LocWindowMainDetails.OptionGreeks", "Greeks"},
    {"LocWindowMainDetails.Time", "Time"},
    {"LocWindowMainDetails.Value", "Value"},
    {"LocWindowMainDetails.Weight", "Weight"},
    {"LocWindowMainDetails.TimeWeight", "Time x weight"},
    {"LocWindowMainDetails.Totals", "Totals"},
    {"LocWindowMainDetails.PeriodsDays", "Periods/Days"},
    {"LocWindowMainDetails.FullPeriods", "Full periods"},
    {"LocWindowMainDetails.StubDays", "Stub days"},
    {"LocWindowMainDetails.Periods", "Periods"},
    {"LocWindowMainDetails.HolidayDate", "Date"},
    {"LocWindowMainDetails.HolidayName", "Description"},
};
constexpr texts::TextModule kModule{"LocWindowMainDetails", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string CPY(std::string_view lang) { return kModule.Text(kModule.Row("CPY"), lang); }
std::string EPR(std::string_view lang) { return kModule.Text(kModule.Row("EPR"), lang); }
std::string Year(std::string_view lang) { return kModule.Text(kModule.Row("Year"), lang); }
std::string Period(std::string_view lang) { return kModule.Text(kModule.Row("Period"), lang); }
std::string Payment(std::string_view lang) { return kModule.Text(kModule.Row("Payment"), lang); }
std::string Interest(std::string_view lang) { return kModule.Text(kModule.Row("Interest"), lang); }
std::string FutureValue(std::string_view lang) { return kModule.Text(kModule.Row("FutureValue"), lang); }
std::string PresentValue(std::string_view lang) { return kModule.Text(kModule.Row("PresentValue"), lang); }
std::string Payments(std::string_view lang) { return kModule.Text(kModule.Row("Payments"), lang); }
std::string TotalPaid(std::string_view lang) { return kModule.Text(kModule.Row("TotalPaid"), lang); }
std::string InterestPmt(std::string_view lang) { return kModule.Text(kModule.Row("InterestPmt"), lang); }
std::string PrincipalPmt(std::string_view lang) { return kModule.Text(kModule.Row("PrincipalPmt"), lang); }
std::string Balance(std::string_view lang) { return kModule.Text(kModule.Row("Balance"), lang); }
std::string FromDate(std::string_view lang) { return kModule.Text(kModule.Row("FromDate"), lang); }
std::string ToDate(std::string_view lang) { return kModule.Text(kModule.Row("ToDate"), lang); }
std::string Days(std::string_view lang) { return kModule.Text(kModule.Row("Days"), lang); }
std::string Rate(std::string_view lang) { return kModule.Text(kModule.Row("Rate"), lang); }
std::string Deposits(std::string_view lang) { return kModule.Text(kModule.Row("Deposits"), lang); }
std::string Withdrawals(std::string_view lang) { return kModule.Text(kModule.Row("Withdrawals"), lang); }
std::string Total(std::string_view lang) { return kModule.Text(kModule.Row("Total"), lang); }
std::string Residual(std::string_view lang) { return kModule.Text(kModule.Row("Residual"), lang); }
std::string Date(std::string_view lang) { return kModule.Text(kModule.Row("Date"), lang); }
std::string Coupon(std::string_view lang) { return kModule.Text(kModule.Row("Coupon"), lang); }
std::string Adjustment(std::string_view lang) { return kModule.Text(kModule.Row("Adjustment"), lang); }
std::string BookValue(std::string_view lang) { return kModule.Text(kModule.Row("BookValue"), lang); }
std::string Balloon(std::string_view lang) { return kModule.Text(kModule.Row("Balloon"), lang); }
std::string DayCount(std::string_view lang) { return kModule.Text(kModule.Row("DayCount"), lang); }
std::string YearFraction(std::string_view lang) { return kModule.Text(kModule.Row("YearFraction"), lang); }
std::string Accumulated(std::string_view lang) { return kModule.Text(kModule.Row("Accumulated"), lang); }
std::string Depreciation(std::string_view lang) { return kModule.Text(kModule.Row("Depreciation"), lang); }
std::string SinkingFundBalance(std::string_view lang) { return kModule.Text(kModule.Row("SinkingFundBalance"), lang); }
std::string EndBalance(std::string_view lang) { return kModule.Text(kModule.Row("EndBalance"), lang); }
std::string Invested(std::string_view lang) { return kModule.Text(kModule.Row("Invested"), lang); }
std::string TotalInterest(std::string_view lang) { return kModule.Text(kModule.Row("TotalInterest"), lang); }
std::string TotalInvested(std::string_view lang) { return kModule.Text(kModule.Row("TotalInvested"), lang); }
std::string Rateo(std::string_view lang) { return kModule.Text(kModule.Row("Rateo"), lang); }
std::string OptionPut(std::string_view lang) { return kModule.Text(kModule.Row("OptionPut"), lang); }
std::string OptionCall(std::string_view lang) { return kModule.Text(kModule.Row("OptionCall"), lang); }
std::string OptionGreeks(std::string_view lang) { return kModule.Text(kModule.Row("OptionGreeks"), lang); }
std::string Time(std::string_view lang) { return kModule.Text(kModule.Row("Time"), lang); }
std::string Value(std::string_view lang) { return kModule.Text(kModule.Row("Value"), lang); }
std::string Weight(std::string_view lang) { return kModule.Text(kModule.Row("Weight"), lang); }
std::string TimeWeight(std::string_view lang) { return kModule.Text(kModule.Row("TimeWeight"), lang); }
std::string Totals(std::string_view lang) { return kModule.Text(kModule.Row("Totals"), lang); }
std::string PeriodsDays(std::string_view lang) { return kModule.Text(kModule.Row("PeriodsDays"), lang); }
std::string FullPeriods(std::string_view lang) { return kModule.Text(kModule.Row("FullPeriods"), lang); }
std::string StubDays(std::string_view lang) { return kModule.Text(kModule.Row("StubDays"), lang); }
std::string Periods(std::string_view lang) { return kModule.Text(kModule.Row("Periods"), lang); }
std::string HolidayDate(std::string_view lang) { return kModule.Text(kModule.Row("HolidayDate"), lang); }
std::string HolidayName(std::string_view lang) { return kModule.Text(kModule.Row("HolidayName"), lang); }

}  // namespace LocWindowMainDetails
