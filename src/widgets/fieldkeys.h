#pragma once
// The key sets of the calculator's own text fields, each key as the text of its Unicode code
// point, as their key filters and paste rules name them.
#include <string>

#include "formatting/globalsandconstants.h"

struct FieldKeys {
  static std::string ZeroToNine() { return "0123456789"; }
  static std::string MinusSign() { return "-"; }
  // The system's separators as the number formatting last read them.
  static std::string DecimalSeparator() { return MGlobalsAndConstants::gDecSep; }
  static std::string ThousandsSeparator() { return MGlobalsAndConstants::gThouSep; }
  static std::string EnterKey() { return "\x03"; }
  static std::string DeleteKey() { return "\x08"; }
  static std::string TabKey() { return "\x09"; }
  static std::string ReturnKey() { return "\x0D"; }
  // Left, right, up and down.
  static std::string Arrows() { return "\x1C\x1D\x1E\x1F"; }
  static std::string BackSpaceKey() { return "\x7F"; }
  static std::string HelpKey() { return "\x05"; }
};
