/*
 * Finds which of input labels 0 to 3 hold dates in a calculation, and builds the text of such a
 * caption. The table stores naming functions instead of finished strings, so the date format is
 * read afresh at each DateLabel call. DateLabel calls its argument without a test, so an entry
 * from DateLabelsOf must be checked for null first.
 */
#include "mainwindow/captions/datelabels.h"

#include "dates/datetexts.h"
#include "mainwindow/calculationids.h"
#include "texts/locwindowmain.h"

namespace captions {

namespace {

struct DateLabelsRow {
  std::int32_t calculation;
  std::array<DateText, 4> labels;
};

namespace DateWords = LocWindowMain;
constexpr DateText kNoDate = nullptr;

// The place in the inner array is the input label's index: ZeroBondPrice has its dates on labels 2
// and 3, BondPrice on 1 and 2.
constexpr DateLabelsRow kDateLabelRows[] = {
    {Calc::BondBookValue, {kNoDate, DateWords::SettlementDate, DateWords::RedemptionDate, kNoDate}},
    {Calc::BondDuration, {kNoDate, DateWords::SettlementDate, DateWords::RedemptionDate, kNoDate}},
    {Calc::BondPrice, {kNoDate, DateWords::SettlementDate, DateWords::RedemptionDate, kNoDate}},
    {Calc::BondYield, {kNoDate, DateWords::SettlementDate, DateWords::RedemptionDate, kNoDate}},
    {Calc::ZeroBondPrice, {kNoDate, kNoDate, DateWords::SettlementDate, DateWords::RedemptionDate}},
    {Calc::ZeroBondYield, {kNoDate, kNoDate, DateWords::SettlementDate, DateWords::RedemptionDate}},
    {Calc::TermDate, {DateWords::TargetDate, kNoDate, kNoDate, kNoDate}},
    {Calc::Time, {DateWords::StartDate, DateWords::EndDate, kNoDate, kNoDate}},
    {Calc::CompoundInterestDates, {kNoDate, kNoDate, DateWords::StartDate, DateWords::EndDate}},
    {Calc::ActuarialInterestDates, {kNoDate, kNoDate, DateWords::StartDate, DateWords::EndDate}},
    {Calc::SimpleInterestDates, {kNoDate, kNoDate, DateWords::StartDate, DateWords::EndDate}},
    {Calc::DateSeries, {kNoDate, kNoDate, DateWords::StartDate, kNoDate}},
    {Calc::YearFraction, {DateWords::StartDate, DateWords::EndDate, kNoDate, kNoDate}},
    {Calc::PeriodsDays, {DateWords::StartDate, DateWords::EndDate, kNoDate, kNoDate}},
};

constexpr std::array<DateText, 4> kNoDates{};

}  // namespace

std::string DateLabel(DateText name) { return name("") + MDates::DisplayDateFormat() + ":"; }

const std::array<DateText, 4>& DateLabelsOf(std::int32_t calculation) {
  // The row is bound by reference because the function returns a reference into it; a copy would
  // die with the loop.
  for (const DateLabelsRow& row : kDateLabelRows)
    if (row.calculation == calculation) return row.labels;
  return kNoDates;
}

}  // namespace captions
