#pragma once
// The text size of the results printout's body: 9 points, or 8 when the details table is shown
// and one of its cells holds more than 17 characters, so that wide schedules keep their columns
// apart. The year fraction always prints at 9.
#include <cstdint>

class WMain;

inline constexpr std::int32_t kPrintNormalSize = 9;
inline constexpr std::int32_t kPrintReducedSize = 8;
// The longest cell, in characters, that keeps the normal size.
inline constexpr int kPrintLongestNormalCell = 17;

// Reads the details table and changes nothing.
std::int32_t SetPrintDetailsSize(WMain& w);
