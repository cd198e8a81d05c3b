#include "mainwindow/rules/calculationhelpers.h"

#include <string>

#include "calculations/periodicterms.h"
#include "mainwindow/behaviour/wmain.h"
#include "texts/locmessage.h"

namespace rules {

namespace {
struct MaxTermRow {
  std::int32_t paymentsPerYear;
  std::int32_t maxTerm;
};
constexpr MaxTermRow kMaxTerms[] = {
    {1, 100}, {2, 200}, {4, 400}, {6, 600}, {12, 1200}, {24, 2400}, {26, 2600}, {52, 2600}, {360, 3600}, {365, 3650},
};
}  // namespace

calculations::PeriodicTerms ParameterTerms(const WMain& w, calculations::PeriodicTerms t) {
  t.compoundingType = calculations::CompoundingType{w.carried.CompoundingType};
  t.termInPayments = w.values->DurationType != 0;
  return t;
}

std::int32_t CalculateParameters(WMain&, const calculations::PeriodicTerms& t) { return t.term; }

std::int32_t MaxTermFor(std::int32_t paymentsPerYear, std::int32_t previous) {
  for (const MaxTermRow& row : kMaxTerms)
    if (row.paymentsPerYear == paymentsPerYear) return row.maxTerm;
  return previous;
}

void CalculateMaxTerm(WMain& w) { w.carried.MaxTerm = MaxTermFor(w.cv->InputPaymentPeriods, w.carried.MaxTerm); }

void CheckTooBig(WMain& w) {
  const std::string tooBig = LocMessage::TooBig();
  // An empty text would be found in every result.
  if (tooBig.empty()) return;
  for (TBBevelButtonResult& button : w.BevelButtonResult)
    if (button.Result().find(tooBig) != std::string::npos) button.SetResult(tooBig);
}

void Calculating(WMain&, bool) {}

}  // namespace rules
