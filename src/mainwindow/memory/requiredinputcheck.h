#pragma once
// Whether the current calculation has the inputs it needs: its number fields (the input rules'
// InputNumbersFilled) and, in the calculations with dates, its date fields. It runs on nearly
// every keystroke, so it only reads the validity the fields worked out when their text changed.
class WMain;

namespace memory {

// Both date fields hold a date within their limits; the second is not read when the first does
// not.
bool InputDatesFilled(WMain& w);

// By the calculation: dates only (9, 30, 46); the numbers and then both dates (10-12 and the
// bonds 20, 23, 25-27, 53); the numbers and then the first date (24, 29); the numbers alone
// (every other id). A date is read only when the numbers are filled.
bool InputFilled(WMain& w);

}  // namespace memory
