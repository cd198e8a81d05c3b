#pragma once
// A bond price in percent written in the customary eighths: "101 1/4", "99 3/8", "100".
#include <string>

namespace MCalcsFinancial {

// The whole part, grouped, in the system's separators, then the fraction rounded to the nearest
// eighth (quarters and halves reduced); a fraction that rounds to eight eighths adds one to the
// whole part.
std::string bondQuote(double x);

}  // namespace MCalcsFinancial
