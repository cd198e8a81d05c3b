#pragma once
// The codes of the MACRS depreciation methods and conventions that the main window stores in its
// document values and its pop-ups carry.
#include <cstdint>

namespace MACRS {
inline constexpr std::int32_t kDB200 = 10;         // 200% declining balance
inline constexpr std::int32_t kDB150 = 11;         // 150% declining balance
inline constexpr std::int32_t kStraightLine = 12;  // straight line (alternative system)
inline constexpr std::int32_t kRealProperty = 13;  // straight line for real property, from a month
inline constexpr std::int32_t kMidYear = 0;
inline constexpr std::int32_t kMidQuarter = 1;
}  // namespace MACRS
