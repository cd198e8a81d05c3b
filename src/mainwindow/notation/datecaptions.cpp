#include "mainwindow/notation/datecaptions.h"

#include "dates/datetexts.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "texts/locwindowmain.h"

namespace notation {

namespace {

struct DateLabelsRow {
  std::int32_t calculation;
  std::array<DateText, 4> labels;
};

using namespace LocWindowMain;
constexpr DateText kNone = nullptr;

constexpr DateLabelsRow kDateLabels[] = {
    {Calc::BondBookValue, {kNone, SettlementDate, RedemptionDate, kNone}},
    {Calc::BondDuration, {kNone, SettlementDate, RedemptionDate, kNone}},
    {Calc::BondPrice, {kNone, SettlementDate, RedemptionDate, kNone}},
    {Calc::BondYield, {kNone, SettlementDate, RedemptionDate, kNone}},
    {Calc::ZeroBondPrice, {kNone, kNone, SettlementDate, RedemptionDate}},
    {Calc::ZeroBondYield, {kNone, kNone, SettlementDate, RedemptionDate}},
    {Calc::TermDate, {TargetDate, kNone, kNone, kNone}},
    {Calc::Time, {StartDate, EndDate, kNone, kNone}},
    {Calc::CompoundInterestDates, {kNone, kNone, StartDate, EndDate}},
    {Calc::ActuarialInterestDates, {kNone, kNone, StartDate, EndDate}},
    {Calc::SimpleInterestDates, {kNone, kNone, StartDate, EndDate}},
    {Calc::DateSeries, {kNone, kNone, StartDate, kNone}},
    {Calc::YearFraction, {StartDate, EndDate, kNone, kNone}},
    {Calc::PeriodsDays, {StartDate, EndDate, kNone, kNone}},
};

constexpr std::array<DateText, 4> kNoDates{};

}  // namespace

std::string DateLabel(DateText name) { return name("") + MDates::DisplayDateFormat() + ":"; }

const std::array<DateText, 4>& DateLabelsOf(std::int32_t calculation) {
  for (const DateLabelsRow& row : kDateLabels)
    if (row.calculation == calculation) return row.labels;
  return kNoDates;
}

void ChangeLabelsDates(WMain& w) {
  const std::array<DateText, 4>& labels = DateLabelsOf(w.values->Calculation);
  for (int i = 0; i < 4; ++i)
    if (labels[i]) w.LabelInput(i).SetText(DateLabel(labels[i]));
}

}  // namespace notation
