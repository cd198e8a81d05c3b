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

// The same size, the table read a part at a time: a print job that must not hold the window
// for a whole long schedule reads it between events.
class PrintDetailsSizing {
public:
  explicit PrintDetailsSizing(WMain& w) : w_(w) {}
  // Reads up to `rows` more rows of the table; true while rows remain.
  bool Measure(int rows);
  std::int32_t Size() const;

private:
  WMain& w_;
  int row_ = 0;
  int longest_ = 0;
};
