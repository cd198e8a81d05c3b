#pragma once
// The captions of the compound interest factors (calculation 32): the standard factor symbols
// of the chosen kind, "(F/P, i %, n)" under discrete and "[F/P, i %, n]" under continuous
// compounding, with the rate and the periods in place of i and n once the inputs are complete.
// The symbols are the same in every language.
#include <cstdint>
#include <string>

class WMain;

namespace notation {
// The result layout of the factor kind (11 for a single payment or a gradient, 22 for a
// uniform series, none for another kind), then the captions.
void ChangeLabelsFactors(WMain& w, std::int32_t compoundingType, std::int32_t paymentType);
// The captions of the kind; another kind leaves them. Code 1 is continuous compounding.
void ChangeLabelsFactorValues(WMain& w, std::int32_t compoundingType, std::int32_t paymentType);
// A rate as the captions show it: up to 15 significant digits, no grouping, no trailing zeros,
// the system's decimal separator.
std::string FactorRateText(double rate);
}  // namespace notation
