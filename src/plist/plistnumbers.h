#pragma once
// Numbers in the texts of property-list entries, read and written the same way whatever the
// system's number format: "." is the decimal separator, there is no grouping.
#include <string>
#include <string_view>

namespace plistnum {

// The number at the beginning of the text (blanks before it skipped, an optional sign, digits
// with an optional fraction and exponent); 0 when the text does not begin with a number, as
// for "", "too big!" or "abc". ".25" and "-.5" read as 0.25 and -0.5.
double ReadNumber(std::string_view text);

// The shortest text that reads back as exactly x ("0.1", "2.5", "1e+20").
std::string ShortestText(double x);

// The text of a real stored as an integer: its plain digits when it is whole, the shortest text
// that reads back otherwise.
std::string IntegerText(double x);

}  // namespace plistnum
