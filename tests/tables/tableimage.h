#pragma once
// Table files written byte by byte: the image of a file from its records (first record: the
// count's place; then day and rate of each period, then the end day with rate 0).
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace tablestest {

using Records = std::vector<std::pair<std::int32_t, double>>;

// A file image of the records with the count n, in either byte order.
inline std::string Image(std::int32_t n, const Records& records, bool bigEndian = true) {
  std::string out;
  auto put = [&](std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      const int shift = bigEndian ? 8 * (bytes - 1 - i) : 8 * i;
      out.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
  };
  put(static_cast<std::uint32_t>(n), 4);
  for (const auto& [day, rate] : records) {
    put(static_cast<std::uint32_t>(day), 4);
    std::uint64_t bits;
    std::memcpy(&bits, &rate, 8);
    put(bits, 8);
  }
  return out;
}

inline std::string Image(const Records& records, bool bigEndian = true) {
  return Image(static_cast<std::int32_t>(records.size()) - 1, records, bigEndian);
}

inline const Records kDefault{{0, 0.0}, {366, 10.0}, {108477, 0.0}};
// Three periods of 100 days: 1.0 %, 2.0 % and 3.0 %.
inline const Records kThree{{0, 0.0}, {1000, 1.0}, {1100, 2.0}, {1200, 3.0}, {1300, 0.0}};

}  // namespace tablestest
