#pragma once
// The printed input lines: the form in which every calculation's lines are drawn, and the entry
// point that prints the lines of the current calculation below the "Input" rule.
#include <cstdint>
#include <string>

#include "mainwindow/printing/printstyles.h"

// One printed input line: a left text at the left margin, an optional notation at the middle,
// a right text right-aligned at the right margin, then the line advances (1, or 2 to leave an
// empty line below).
struct PrintedInputLine {
  enum class Middle {
    None,
    Notation,     // Prefix(i) right-aligned to the middle, Notation(i) in smaller type after it
    PrefixAlone,  // Prefix(i) alone, with an empty notation
  };
  std::string left;
  Middle middle = Middle::None;
  std::int32_t notationIndex = 0;  // i of Prefix(i) and Notation(i)
  // Without a right text the left text takes the line advances itself.
  bool hasRight = true;
  std::string right;
  std::int32_t linesAfter = 1;
};

void PrintInputLine(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g, const PrintedInputLine& line);

// The input lines of the calculation that the window shows; a calculation without input lines
// prints none.
void PrintInputLines(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g);
