/*
 * Converts a payment to a new yearly frequency so that payment times frequency stays the same.
 */
#include "mainwindow/memory/lifeannuityamount.h"

#include <algorithm>

#include "formatting/numberformatting.h"
#include "mainwindow/behaviour/wmain.h"

namespace memory {

void ChangeLifeAnnuityAmount(WMain& w, std::int32_t k) {
  const std::int32_t next = w.values->LifeAnnuityPPY;
  OTEditNumberField& field = w.FieldInput(k);
  // Both frequencies must be positive, which also rules out a division by zero.
  if (!field.Text().empty() && w.carried.LastLifeAnnuityPPY > 0 && next > 0) {
    // From 1 to 12 payments a year the ratio is 1/12, so 1200 becomes 100.
    const double ratio = static_cast<double>(w.carried.LastLifeAnnuityPPY) / static_cast<double>(next);
    // The text as the field reads it, separators of the system included ("1,200.00" is 1200).
    const double amount = OTEditNumberField::NumberOfText(field.Text()) * ratio;
    const std::int32_t decimals = std::max(field.Precision, MNumberFormatting::PrecisionCur());
    field.SetText(MNumberFormatting::FormatDoubleWP(amount, decimals));
    field.SetSelStart(field.Length());
  }
  // Recorded even for an empty field, so the next change starts from the right frequency.
  w.carried.LastLifeAnnuityPPY = next;
}

}  // namespace memory
