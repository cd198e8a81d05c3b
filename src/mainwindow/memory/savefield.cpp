/*
 * Copies the result of a field's own check into the saved slots. The valid flag is written each
 * time, the value only when the check passed. Dates, the linked periods and years, and plain
 * numbers take separate branches, and only the last one records typed decimals.
 */
#include "mainwindow/memory/savefield.h"

#include <algorithm>
#include <cstddef>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/savedinputslots.h"

namespace memory {

namespace {
bool IsDateSlot(std::int32_t slot) {
  return slot == Slot::FirstDate || slot == Slot::SecondDate || slot == Slot::SpareDate;
}

// Payments per year for converting between periods and years; never 0.
double PaymentsPerYear(const WMain& w) {
  return w.cv->InputPaymentPeriods == 0 ? 1.0 : static_cast<double>(w.cv->InputPaymentPeriods);
}
}  // namespace

void InputSaveField(WMain& w, std::int32_t fieldIndex, std::int32_t slot) {
  CXDocValues& values = *w.values;
  const auto at = static_cast<std::size_t>(slot);
  if (IsDateSlot(slot)) {
    const OTEditDateField& date = w.FieldDate(fieldIndex);
    values.SavedInputValid[at] = date.IsValidDate;
    if (date.IsValidDate) values.SavedInput[at] = static_cast<double>(date.DayNumber);
    return;
  }

  const OTEditNumberField& field = w.FieldInput(fieldIndex);
  if (slot == Slot::Periods || slot == Slot::Years) {
    values.SavedInputValid[Slot::Periods] = field.IsValid;
    values.SavedInputValid[Slot::Years] = field.IsValid;
    if (!field.IsValid) return;
    if (slot == Slot::Periods) {
      values.SavedInput[Slot::Periods] = field.Value;
      // With 12 payments a year, 6 periods give 0.5 years, raised to 1; the periods slot still
      // keeps 6.
      values.SavedInput[Slot::Years] = std::max(field.Value / PaymentsPerYear(w), 1.0);
    } else {
      values.SavedInput[Slot::Years] = field.Value;
      // With 12 payments a year, 2.5 years become 30 periods; no minimum is applied in this
      // direction.
      values.SavedInput[Slot::Periods] = field.Value * PaymentsPerYear(w);
    }
    return;
  }

  values.SavedInputValid[at] = field.IsValid;
  if (!field.IsValid) return;
  values.SavedInput[at] = field.Value;
  values.SavedInputPrecision[at] = field.Precision;
}

}  // namespace memory
