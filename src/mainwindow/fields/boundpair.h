#pragma once
// Two amounts of which one may not exceed the other: a balloon and its loan amount (16), a
// current balance and its savings goal (17). Each bound reads one field and sets the limits of
// the other through MinMax; a bound that finds its field invalid falls back to fixed limits and
// re-validates that field, and only that one. A valid field keeps its validity when the other's
// value moves its limit, until its own next check.
#include <cstdint>

class WMain;

namespace fields {

struct BoundPair {
  int lower;  // 0 to the upper field's value, or 0 to gMaxAmt
  int upper;  // the lower field's value to gMaxAmt, or 0.01 to gMaxAmt
};

// For the changed field k: the other field's bound first, then the changed field's own, with
// the changed field's caret kept; for every k the help tags of both fields, in index order.
void KeepInOrder(WMain& w, const BoundPair& pair, std::int32_t k);

}  // namespace fields
