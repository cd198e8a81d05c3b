#pragma once
// The mask formatter: a number written after a mask such as "-#,.00", with the decimal and
// thousands separators of the system's number format as the windows last handed them over
// (SetSystemSeparators). It never depends on the C locale of the process.
//
// The masks the program uses:
//   "#"             the integer digits, no grouping, no decimal separator
//   "-#,"           the integer part rounded and grouped in threes
//   "-#,.00"        grouped, the decimal separator and exactly as many decimals as zeros
//   "#.##########"  ungrouped, at most ten decimals, trailing zeros of the decimals left out
//   "."             the decimal separator alone (no digit placeholders)
//   "#,###"         grouped integer digits
// Before the decimal point a mask holds digit placeholders ("#", or "0" for a digit shown even
// when it is a leading zero) and a "," anywhere among them turns grouping on. After the point,
// "0" is a decimal always shown and "#" one shown only when it is not a trailing zero. Other
// characters ("-" included) are not copied.
//
// The value is rounded to the number of decimal placeholders, half away from zero. A value of at
// most 15 significant digits is rounded as that decimal, not as its binary approximation: 2.675
// shows as 2.68 and 1.005 as 1.01 at two decimals, as the user who typed them expects. Longer
// values (results of arithmetic) are rounded from their exact binary value. A negative value shows a
// leading minus sign unless every digit shown is zero. A mask with integer placeholders shows
// at least one integer digit ("0.50"). Infinities and NaN show as the infinity sign, with a minus
// sign for minus infinity.
#include <string>
#include <string_view>

namespace MNumberFormatting {

// The system's separators; until the windows hand over the system's own, "." and ",".
struct NumberSeparators {
  std::string decimal = ".";
  std::string thousands = ",";
};
void SetSystemSeparators(NumberSeparators separators);
const NumberSeparators& SystemSeparators();

// The value after the mask, with the system's separators.
std::string Format(double value, std::string_view mask);

// The same with the separators given.
std::string Format(double value, std::string_view mask, std::string_view decimalSeparator,
                   std::string_view thousandsSeparator);

}  // namespace MNumberFormatting
