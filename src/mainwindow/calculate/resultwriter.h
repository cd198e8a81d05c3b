#pragma once
// How a calculation's results reach the window: the result texts in the system's number format
// with the window's unit suffixes, and the one writer of the four result buttons.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "mainwindow/behaviour/calculationwindow.h"
#include "mainwindow/calculate/resultformats.h"

namespace calculate {

// The results of the four result buttons in their order; a button left std::nullopt keeps what it
// shows (a calculation that writes only some of them).
using ResultTexts = std::array<std::optional<ResultText>, 4>;

// Writes the results into the result buttons.
void WriteResults(CalculationWindow& w, const ResultTexts& texts);

// The result texts with the currency and percent suffixes the window shows (" $", " % ").
struct ResultFormat {
  std::string currency;
  std::string percent;

  // v with d decimals and the currency suffix.
  ResultText Amount(double v, std::int32_t d) const;
  // 100 r with d decimals and the percent suffix.
  ResultText Percent(double r, std::int32_t d) const;
  // Two amounts in one button: a, "/", b, the currency suffix; a text.
  ResultText Pair(double a, double b, std::int32_t d) const;
};

// The window's suffixes.
ResultFormat ResultFormatOf(const CalculationWindow& w);

}  // namespace calculate
