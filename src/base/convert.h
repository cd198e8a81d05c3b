#pragma once
// The one conversion of a real to an integer in the program. Like the platform's conversion it
// truncates toward zero; unlike a bare cast it is defined for every input: NaN gives 0 and values
// beyond the integer's range give its nearest limit.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace platform {

template <class Int>
constexpr Int SaturatingCast(double value) {
  static_assert(std::is_integral_v<Int> && std::is_signed_v<Int>);
  if (std::isnan(value)) return 0;
  // min is a power of two and exact as a double; -min is the first value beyond max.
  constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
  if (value <= lo) return std::numeric_limits<Int>::min();
  if (value >= -lo) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

// A real to a 32-bit integer, truncating toward zero, NaN to 0, saturating at the limits.
constexpr std::int32_t CInt32(double value) { return SaturatingCast<std::int32_t>(value); }
// A real to the nearest 32-bit integer, halves away from zero, then as CInt32: for reals that
// are whole numbers up to rounding error (a 30/360 year fraction times 360, years times
// payments per year), where truncation could lose one.
inline std::int32_t RoundCInt32(double value) { return CInt32(std::round(value)); }
// A real to a 64-bit integer, truncating toward zero, NaN to 0, saturating at the limits.
constexpr std::int64_t CInt64(double value) { return SaturatingCast<std::int64_t>(value); }

}  // namespace platform
