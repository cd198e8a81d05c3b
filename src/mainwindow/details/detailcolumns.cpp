/*
 * Turns the current calculation into a column description and applies it to the details list.
 * Constant tables hold the layouts; DetailLayout finds the row for the calculation's id and
 * resolves its headings into one string joined by "@", while the compound interest factors build
 * theirs from the factor group and the compounding type. DetailChange hands the count and widths,
 * then the headings, to the window's column steps, and ScheduleColumns reads the same description
 * for a schedule's table. The lookups only read the two records; changing the window is left to
 * DetailChange.
 */
#include "mainwindow/details/detailcolumns.h"

#include <array>
#include <string_view>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/rules/periodsdatescolumn.h"
#include "texts/classtexts.h"
#include "texts/loclanguage.h"
#include "texts/locwindowmaindetails.h"

namespace details {

namespace {

namespace D = LocWindowMainDetails;
using Text = std::string (*)(std::string_view lang);

// One heading of a layout: a catalogue text, a fixed text that is never translated, or the
// first-column heading ("Date", "Year" or "Period", as the first column shows dates, years or
// periods).
struct Heading {
  // A function rather than a string, so that the table can be constant while the text is fetched
  // anew each time a layout is built.
  Text text = nullptr;
  std::string_view fixed;
  // Wins over both texts: DetailLayout looks at this flag first, then at the function, and falls
  // back to the fixed text.
  bool first = false;
};
constexpr Heading kFirst{nullptr, "", true};
constexpr Heading T(Text text) { return {text, "", false}; }
constexpr Heading X(std::string_view fixed) { return {nullptr, fixed, false}; }

// The third heading of the bond book value: the accrued coupon has a word of its own in Italian.
std::string InterestOrRateo(std::string_view lang) {
  return LocLanguage::Language(lang) == "Italian" ? D::Rateo(lang) : D::Interest(lang);
}

// One row of the layout table. The count says how many of the five heading slots are read, so a
// two-column layout leaves the last three at their defaults. The widths need one number per column
// in the same order, since a missing field is read as 0.
struct Layout {
  std::int32_t id;
  std::int32_t count;
  std::string_view widths;
  std::array<Heading, 5> headings;
};

constexpr std::string_view kLoanWidths = "75, 80, 80, 80, 80";
constexpr std::array<Heading, 5> kLoanHeadings{kFirst, T(D::Payments), T(D::InterestPmt), T(D::PrincipalPmt),
                                               T(D::Balance)};
constexpr std::array<Heading, 5> kPaymentsHeadings{kFirst, T(D::Payments), T(D::TotalPaid), T(D::FutureValue),
                                                   T(D::PresentValue)};
// Blank headings still join with four "@", so DetailHeadersValue counts five columns and sets the
// heading of each.
constexpr std::array<Heading, 5> kEmptyHeadings{X(""), X(""), X(""), X(""), X("")};
// The first heading is the year text rather than kFirst, so the choice between dates and periods
// does not rename it.
constexpr std::array<Heading, 5> kDepreciationHeadings{T(D::Year), X("%"), T(D::Depreciation), T(D::Accumulated),
                                                       T(D::BookValue)};

// The calculations with a layout; the compound interest factors (32) follow their own rule.
constexpr std::array kLayouts{
    Layout{Calc::EffectiveRates, 2, "200, 124", {T(D::CPY), T(D::EPR)}},
    Layout{Calc::EquivalentRates, 5, "90, 90, 50, 80, 80", kEmptyHeadings},
    Layout{Calc::SinglePayment,
           5,
           kLoanWidths,
           {kFirst, T(D::Payment), T(D::Interest), T(D::FutureValue), T(D::PresentValue)}},
    Layout{Calc::PeriodicPayments, 5, kLoanWidths, kPaymentsHeadings},
    Layout{Calc::Annuity,
           5,
           kLoanWidths,
           {T(D::Period), T(D::Payments), T(D::TotalPaid), T(D::FutureValue), T(D::PresentValue)}},
    Layout{Calc::Perpetuity, 5, kLoanWidths, kPaymentsHeadings},
    Layout{Calc::Amortization, 5, kLoanWidths, kLoanHeadings},
    Layout{Calc::SinkingFund, 5, kLoanWidths, {kFirst, T(D::Payments), T(D::TotalPaid), T(D::Interest), T(D::Balance)}},
    Layout{Calc::Time, 5, "90, 90, 50, 80, 80", kEmptyHeadings},
    Layout{Calc::CompoundInterestDates,
           5,
           "75, 75, 100, 80, 80",
           {T(D::FromDate), T(D::ToDate), T(D::Days), T(D::Rate), T(D::Interest)}},
    Layout{Calc::ActuarialInterestDates,
           5,
           "75, 75, 100, 80, 80",
           {T(D::FromDate), T(D::ToDate), T(D::PeriodsDays), T(D::Rate), T(D::Interest)}},
    Layout{Calc::SimpleInterestDates,
           5,
           "75, 75, 100, 80, 80",
           {T(D::FromDate), T(D::ToDate), T(D::PeriodsDays), T(D::Rate), T(D::Interest)}},
    Layout{Calc::CreditCards, 5, kLoanWidths, kLoanHeadings},
    Layout{Calc::Balloon, 5, kLoanWidths, kLoanHeadings},
    Layout{Calc::SavingsGoal, 5, kLoanWidths, {kFirst, T(D::Deposits), T(D::Interest), T(D::Total), T(D::Balance)}},
    Layout{Calc::PeriodicWithdrawals,
           5,
           kLoanWidths,
           {kFirst, T(D::Withdrawals), T(D::Interest), T(D::Total), T(D::Balance)}},
    Layout{Calc::EquipmentLease, 5, kLoanWidths, kLoanHeadings},
    Layout{Calc::BondBookValue,
           5,
           kLoanWidths,
           {T(D::Date), T(D::Coupon), T(InterestOrRateo), T(D::Adjustment), T(D::BookValue)}},
    Layout{Calc::DepreciationClassic, 5, "40, 80, 80, 80, 80", kDepreciationHeadings},
    Layout{Calc::DateSeries,
           5,
           kLoanWidths,
           {T(D::Period), X("act/act"), X("30/360"), X("30E/360"), T(MDaycountTexts::DaycountActuarial)}},
    Layout{Calc::YearFraction, 2, "300, 100", {T(D::DayCount), T(D::YearFraction)}},
    Layout{Calc::RuleOf78, 5, kLoanWidths, kLoanHeadings},
    Layout{Calc::DepreciationMACRS, 5, "40, 80, 80, 80, 80", kDepreciationHeadings},
    Layout{Calc::PrepaidInterestLoan, 5, kLoanWidths, kLoanHeadings},
    Layout{Calc::InterestOnlyLoan, 5, kLoanWidths, kLoanHeadings},
    Layout{Calc::FixedPrincipalLoan, 5, kLoanWidths, kLoanHeadings},
    Layout{Calc::SinkingFundLoan,
           5,
           kLoanWidths,
           {kFirst, T(D::Payments), T(D::TotalPaid), T(D::SinkingFundBalance), T(D::Balance)}},
    Layout{Calc::Investments,
           5,
           "75, 80, 95, 80, 80",
           {T(D::Period), T(D::Invested), T(D::TotalInvested), T(D::TotalInterest), T(D::FutureValue)}},
    Layout{Calc::PeriodsDays, 3, "100, 80, 80", {T(D::Periods), T(D::FullPeriods), T(D::StubDays)}},
    Layout{Calc::BankHolidays, 2, "100, 100", {T(D::HolidayDate), T(D::HolidayName)}},
    Layout{Calc::BSOptionPricing, 3, "40, 80, 80", {T(D::OptionGreeks), T(D::OptionCall), T(D::OptionPut)}},
    Layout{Calc::ExtraPrincipalPaymentsLoan, 5, kLoanWidths, kLoanHeadings},
    Layout{
        Calc::BondDuration, 5, kLoanWidths, {T(D::Time), T(D::Payment), T(D::Value), T(D::Weight), T(D::TimeWeight)}},
    Layout{Calc::BSImpliedVolatility, 3, "40, 80, 80", {X("Greeks"), X("Call"), X("Put")}},
    Layout{Calc::FractionalWithdrawals,
           5,
           kLoanWidths,
           {kFirst, T(D::Withdrawals), T(D::Balance), T(D::Interest), T(D::EndBalance)}},
};

// The compound interest factors by factor group: single payment, uniform series, arithmetic
// gradient; each notation goes between brackets that tell discrete from continuous compounding.
struct FactorLayout {
  // Includes the leading n column, so count - 1 notations are used: five columns take all four,
  // three columns take two.
  std::int32_t count;
  std::string_view widths;
  std::array<std::string_view, 4> notations;
};
// The position in this array is the factor payment type, so another order would give a group the
// notations of its neighbour. AlignmentsOf in detailwidths.cpp also relies on position 1 being the
// five-column group.
constexpr std::array kFactorLayouts{
    FactorLayout{3, "40, 80, 80", {"P/F, i %, n", "F/P, i %, n"}},
    FactorLayout{5, "40, 80, 80, 80, 80", {"A/P, i %, n", "P/A, i %, n", "A/F, i %, n", "F/A, i %, n"}},
    FactorLayout{3, "40, 80, 80", {"A/G, i %, n", "P/G, i %, n"}},
};
constexpr std::int32_t kContinuous = 1;

// Zero in ShowPeriodsDates means dates; with any other value the calculation and the term unit
// decide between periods and years.
std::string FirstColumnHeading(const CXCalcValues& cv, const CXDocValues& values) {
  if (cv.ShowPeriodsDates == 0) return D::Date();
  return rules::FirstColumnCountsPeriods(values.Calculation, values.DurationType) ? D::Period() : D::Year();
}

// Group 0 with discrete compounding gives "n@(P/F, i %, n)@(F/P, i %, n)"; continuous compounding
// puts square brackets in place of the round ones.
std::optional<ColumnLayout> FactorsLayout(const CXDocValues& values) {
  const std::int32_t group = values.FactorPaymentTypeValue;
  // The value is used directly as an index, so it is checked at both ends; outside 0 to 2 there is
  // no layout and DetailChange leaves the list alone.
  if (group < 0 || group >= static_cast<std::int32_t>(kFactorLayouts.size())) return std::nullopt;
  const FactorLayout& f = kFactorLayouts[static_cast<size_t>(group)];
  const bool continuous = values.FactorCompoundingType == kContinuous;
  ColumnLayout layout{f.count, std::string(f.widths), "n"};
  // Column 0 is the n already placed, so the loop starts at 1 and column k reads notation k - 1.
  for (std::int32_t k = 1; k < f.count; ++k) {
    const std::string_view notation = f.notations[static_cast<size_t>(k - 1)];
    layout.headings += continuous ? "@[" : "@(";
    layout.headings += notation;
    layout.headings += continuous ? "]" : ")";
  }
  return layout;
}

}  // namespace

// The factors branch off first because they have no row in kLayouts. The other calculations are
// searched row by row, and the first row with the id gives the layout.
std::optional<ColumnLayout> DetailLayout(const CXCalcValues& cv, const CXDocValues& values) {
  const std::int32_t id = values.Calculation;
  if (id == Calc::Factors) return FactorsLayout(values);
  for (const Layout& row : kLayouts) {
    if (row.id != id) continue;
    const std::string first = FirstColumnHeading(cv, values);
    ColumnLayout layout{row.count, std::string(row.widths), ""};
    for (std::int32_t k = 0; k < row.count; ++k) {
      const Heading& h = row.headings[static_cast<size_t>(k)];
      // Written before each heading but the first: a trailing "@" would make DetailHeadersValue
      // count one column too many.
      if (k > 0) layout.headings += '@';
      layout.headings += h.first ? first : h.text ? h.text("") : std::string(h.fixed);
    }
    return layout;
  }
  return std::nullopt;
}

std::optional<ColumnLayout> DetailLayout(const WMain& w) { return DetailLayout(*w.cv, *w.values); }

void DetailChange(WMain& w) {
  const std::optional<ColumnLayout> layout = DetailLayout(w);
  if (!layout) return;
  const std::int32_t id = w.values->Calculation;
  // Zero rows means that both lists are emptied and get no new rows; for the other calculations
  // the rows already there stay through this call.
  if (id == Calc::EquivalentRates || id == Calc::Time) w.DetailSetup(0);
  // Count and minimum widths go before the headings, because HeaderCanvas_Paint measures as many
  // headings as the list has columns, and DetailResized then takes the larger of the measured
  // width plus 10 and the minimum. With a minimum of 75, a measured width of 90 gives a column of
  // 100, and one of 60 leaves it at 75.
  w.DetailColumnsAndWidths(layout->count, layout->widths);
  w.DetailHeadersValue(layout->headings);
}

}  // namespace details
