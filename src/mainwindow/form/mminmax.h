#pragma once
// Limits of the main window's inputs.
#include <cstdint>

namespace MMinMax {

// The widest range of a date input: 1 January 1905 to 31 December 2200, as day numbers.
inline constexpr std::int32_t kFirstDay = 366;
inline constexpr std::int32_t kLastDay = 108477;

// The years that the bank-holiday calculation accepts.
inline constexpr std::int32_t kBankHolidayMinYear = 2000;
inline constexpr std::int32_t kBankHolidayMaxYear = 2050;

// The largest amount, periodic payment and periodic payment change an input field accepts.
// Whole numbers, so that help tags show them with thousands grouping, and far below the 16
// integer digits from which a result shows as too big: one trillion for amounts, a hundred
// billion for payments and payment changes.
inline constexpr double gMaxAmt = 1'000'000'000'000.0;
inline constexpr double gMaxPmt = 100'000'000'000.0;
inline constexpr double gMaxGradient = 100'000'000'000.0;

}  // namespace MMinMax
