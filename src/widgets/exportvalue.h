#pragma once
// What one cell of an export holds, for the files that keep values rather than text: a text, a
// number with the spreadsheet number format that shows it as the window does, or a date.
#include <string>

namespace ExportFormats {

struct CellValue {
  enum class Type { Text, Number, Date };
  Type type = Type::Text;
  // Number: the value (a percentage as its fraction, 5 % as 0.05, when its format ends in %).
  double number = 0;
  int year = 0, month = 0, day = 0;
  // The spreadsheet number format that shows the value as the window does ("#,##0.00",
  // "0.000 %", "#,##0.00\" €\"", "mm/dd/yyyy").
  std::string format;
};

}  // namespace ExportFormats
