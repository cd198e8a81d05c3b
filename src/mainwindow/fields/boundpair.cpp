/*
 * Keeps two number fields in order by letting each one's value limit the other through MinMax, and
 * then rewrites both help tags.
 */
#include "mainwindow/fields/boundpair.h"

#include <algorithm>

#include "mainwindow/behaviour/helptag.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/form/mminmax.h"

namespace fields {

void KeepInOrder(WMain& w, const BoundPair& pair, std::int32_t k) {
  OTEditNumberField& lower = w.FieldInput(pair.lower);
  OTEditNumberField& upper = w.FieldInput(pair.upper);
  const double maxAmt = MMinMax::gMaxAmt;
  auto lowerBound = [&] {
    if (upper.IsValid) {
      lower.MinMax(0, upper.Value);
    } else {
      lower.MinMax(0, maxAmt);
      upper.IsValidCheck();
    }
  };
  auto upperBound = [&] {
    if (lower.IsValid) {
      upper.MinMax(lower.Value, maxAmt);
    } else {
      upper.MinMax(0.01, maxAmt);
      lower.IsValidCheck();
    }
  };
  // The other field is bounded first, from the value just typed. With a loan of 5000 typed over a
  // valid balloon of 2000, the balloon gets 0 to 5000, then the loan gets 2000 to gMaxAmt.
  if (k == pair.upper || k == pair.lower) {
    OTEditNumberField& typed = w.FieldInput(k);
    const int caret = typed.SelStart();
    if (k == pair.upper) {
      lowerBound();
      upperBound();
    } else {
      upperBound();
      lowerBound();
    }
    typed.SetSelStart(caret);
  }
  helptags::SetLimitsHelpTag(w.FieldInput(std::min(pair.lower, pair.upper)));
  helptags::SetLimitsHelpTag(w.FieldInput(std::max(pair.lower, pair.upper)));
}

}  // namespace fields
