#include "mainwindow/behaviour/helptag.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/fields/crossfieldlimits.h"
#include "mainwindow/form/mminmax.h"

namespace fields {

namespace {

constexpr int kCost = 1, kSalvage = 3;

// The salvage value never above the asset cost. Both bounds test the validity the fields had
// before the step; from the first change of either, the field-property step's limits (a cost
// from 1000 in 22, a salvage value up to gMaxPmt) give way to these. `everyIndex`: the two
// fields are validated again after a change of any field, not only of one of the two.
void SalvageWithinCost(WMain& w, std::int32_t k, bool everyIndex) {
  OTEditNumberField& cost = w.FieldInput(kCost);
  OTEditNumberField& salvage = w.FieldInput(kSalvage);
  const double maxAmt = MMinMax::gMaxAmt;
  auto salvageBound = [&] { salvage.MinMax(0, cost.IsValid ? cost.Value : maxAmt); };
  auto costBound = [&] { cost.MinMax(salvage.IsValid ? salvage.Value : 0.01, maxAmt); };
  const bool bounding = k == kCost || k == kSalvage;
  int caret = 0;
  if (k == kCost) {
    caret = cost.SelStart();
    salvageBound();
    costBound();
  } else if (k == kSalvage) {
    caret = salvage.SelStart();
    costBound();
    salvageBound();
  }
  if (bounding || everyIndex) {
    cost.IsValidCheck();
    salvage.IsValidCheck();
  }
  if (bounding) w.FieldInput(k).SetSelStart(caret);
  helptags::SetLimitsHelpTag(cost);
  helptags::SetLimitsHelpTag(salvage);
}

}  // namespace

void PropertiesCapCost(WMain& w, std::int32_t k) { SalvageWithinCost(w, k, true); }

void PropertiesDepreciationClassic(WMain& w, std::int32_t k) { SalvageWithinCost(w, k, false); }

}  // namespace fields
