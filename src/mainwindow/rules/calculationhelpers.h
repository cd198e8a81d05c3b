#pragma once
// Small rules around the calculation: the largest number of periods that the open-ended
// calculations step through, and the too-big check of the results.
#include <cstdint>

class WMain;

namespace rules {

// The most payment periods for the payments per year: 100 years of payments, but 50 years of
// weeks (as many as 26 a year) and 10 years of days. Any other code (0 never, 999 continuously)
// keeps `previous`, the value an earlier calculation left.
std::int32_t MaxTermFor(std::int32_t paymentsPerYear, std::int32_t previous);

// A result that holds the too-big text anywhere (around it a currency, a percent sign or a
// bound the calculation added) shows that text alone. The text is looked up in the current
// language at each call, as the number formatting writes it.
void CheckTooBig(WMain& w);

}  // namespace rules
