#include "mainwindow/rules/calculationhelpers.h"

#include <string>

#include "engine/calcsfinancial.h"
#include "mainwindow/behaviour/wmain.h"
#include "texts/locmessage.h"

namespace rules {

namespace {
constexpr std::int32_t kContinuous = 3;  // compounding type: continuous, payments at discrete periods

struct MaxTermRow {
  std::int32_t paymentsPerYear;
  std::int32_t maxTerm;
};
constexpr MaxTermRow kMaxTerms[] = {
    {1, 100},    {2, 200},    {4, 400},    {6, 600},    {12, 1200},
    {24, 2400},  {26, 2600},  {52, 2600},  {360, 3600}, {365, 3650},
};
}  // namespace

void CalculateParameters(WMain& w) {
  CXCalcValues& cv = *w.cv;
  cv.DetailPeriods = cv.InputYearsPeriods;
  cv.Periods = static_cast<double>(cv.InputYearsPeriods);
  cv.PeriodFactor = w.values->DurationType == 0 ? static_cast<double>(cv.InputPaymentPeriods) : 1.0;
  const std::int32_t compoundings = cv.CompoundingType == kContinuous ? 1 : cv.InputCompoundingPeriods;
  cv.PeriodicRate = MCalcsFinancial::iper(cv.InputRate, compoundings, cv.InputPaymentPeriods, cv.CompoundingType);
}

std::int32_t MaxTermFor(std::int32_t paymentsPerYear, std::int32_t previous) {
  for (const MaxTermRow& row : kMaxTerms)
    if (row.paymentsPerYear == paymentsPerYear) return row.maxTerm;
  return previous;
}

void CalculateMaxTerm(WMain& w) { w.cv->MaxTerm = MaxTermFor(w.cv->InputPaymentPeriods, w.cv->MaxTerm); }

void CheckTooBig(WMain& w) {
  const std::string tooBig = LocMessage::TooBig();
  // An empty text would be found in every result.
  if (tooBig.empty()) return;
  for (TBBevelButtonResult& button : w.BevelButtonResult)
    if (button.Result().find(tooBig) != std::string::npos) button.SetResult(tooBig);
}

void Calculating(WMain&, bool) {}

}  // namespace rules
