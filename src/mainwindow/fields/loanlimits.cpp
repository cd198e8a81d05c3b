#include <algorithm>
#include <cmath>

#include "mainwindow/behaviour/helptag.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/fields/boundpair.h"
#include "mainwindow/fields/crossfieldlimits.h"
#include "mainwindow/form/mminmax.h"

namespace fields {

namespace {

constexpr int kLoan = 4, kBalloon = 5;
constexpr int kLoanCost = 1, kResidual = 3, kMonthly = 4, kAdvance = 5;

// Runs `bounds` with the caret of the field being typed in kept.
template <class Bounds>
void KeepingCaret(OTEditNumberField& typed, Bounds bounds) {
  const int caret = typed.SelStart();
  bounds();
  typed.SetSelStart(caret);
}

}  // namespace

void PropertiesBalloonLoan(WMain& w, std::int32_t k) { KeepInOrder(w, {kBalloon, kLoan}, k); }

// The field-property step gives the monthly payments 1 to 120 and the advance payments 0 to 24;
// from the first change of a lease field on, these bounds stand instead.
void PropertiesEquipmentLease(WMain& w, std::int32_t k) {
  OTEditNumberField& cost = w.FieldInput(kLoanCost);
  OTEditNumberField& residual = w.FieldInput(kResidual);
  OTEditNumberField& monthly = w.FieldInput(kMonthly);
  OTEditNumberField& advance = w.FieldInput(kAdvance);
  const double maxAmt = MMinMax::gMaxAmt;
  auto residualBound = [&] { residual.MinMax(0, cost.IsValid ? cost.Value : maxAmt); };
  auto costBound = [&] { cost.MinMax(residual.IsValid ? residual.Value : 0.01, maxAmt); };
  // At most one advance payment for every five monthly payments, and never more than 12.
  auto advanceBound = [&] { advance.MinMax(0, monthly.IsValid ? std::min(12.0, std::ceil(monthly.Value / 5)) : 12); };

  monthly.MinMax(12, 120);
  if (k == kMonthly) {
    KeepingCaret(monthly, [&] {
      advanceBound();
      advance.IsValidCheck();
    });
  } else if (k == kLoanCost || k == kResidual) {
    KeepingCaret(k == kLoanCost ? cost : residual, [&] {
      if (k == kLoanCost) {
        residualBound();
        costBound();
      } else {
        costBound();
        residualBound();
      }
      cost.IsValidCheck();
      residual.IsValidCheck();
    });
  }
  helptags::SetLimitsHelpTag(cost);
  helptags::SetLimitsHelpTag(residual);
  helptags::SetLimitsHelpTag(advance);
}

}  // namespace fields
