#pragma once
// Moves one input field into its quantity slot of the saved inputs (CXDocValues::SavedInput,
// SavedInputValid, SavedInputPrecision). Values go in as the field shows them: nothing is
// converted, rounded or checked against the field's limits beyond the field's own validity.
#include <cstdint>

class WMain;

namespace memory {

// Stores FieldInput(fieldIndex), or FieldDate(fieldIndex) for the date slots (first date,
// second date, spare date), into `slot`. A valid number stores its value and typed decimals; a
// real calendar date its day number, also outside the field's limits; anything else only
// clears the valid flag, keeping the old value and decimals. The number of periods and the
// number of years are one quantity in two units: saving either writes both, through the
// payments per year of cv.InputPaymentPeriods (0, before any calculation with a payments pop-up
// has run, counts as 1), with at least one year, and leaves the decimals of both alone.
// Callers check IsRestoring.
void InputSaveField(WMain& w, std::int32_t fieldIndex, std::int32_t slot);

}  // namespace memory
