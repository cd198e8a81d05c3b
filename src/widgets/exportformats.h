#pragma once
// The export buffer's text as the files of the three export kinds: plain text, a spreadsheet
// workbook (Office Open XML, ".xlsx", written with libxlsxwriter) and a word-processor document
// (RTF). The buffer holds lines of TAB-separated cells, ended by LF, with a bold flag and a size
// per character and, where a producer marked one, a table: its column headings and rows.
//
// The workbook has one worksheet row per line and one cell per TAB field. A cell of a typed line
// is written as its value says (a number with the number format the window shows it in, a date,
// a text). In a line that was not typed, a cell whose text is a number as the program shows it (with the system's
// decimal and thousands separators, a percent or a currency unit after it) becomes a numeric cell with a number format
// that shows it the same way; a date in the system's date order with a four-digit year becomes a date cell; any other
// text stays text. The document has the lines before the table as paragraphs (a TAB stop lines up the values after the
// captions) and the table as a table whose first row holds the column headings.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "widgets/exportvalue.h"

class ExportText;

namespace ExportFormats {

// One line of the export: its cells, the style of its first character, and its place in the
// table (none, the heading line, or a row). A line its producer typed has the value of each cell
// (`values`, as many as cells); the workbook and the document take those and read no text.
struct Line {
  enum class Role { Paragraph, Heading, Row };
  std::vector<std::string> cells;
  std::vector<CellValue> values;
  bool bold = false;
  double size = 0;
  Role role = Role::Paragraph;
};

// The lines of the export text: split at LF (a CR or CR LF ends a line as well), each line's
// cells split at TAB. A text that ends with its line end has no empty line after it.
std::vector<Line> LinesOf(const ExportText& area);

// How the program writes numbers and dates: the separators of the number format and the date
// order with its separator.
struct Conventions {
  std::string decimalSeparator = ".";
  std::string thousandsSeparator = ",";
  // The positions (0, 1, 2) of day, month and year in a date text; day < 0 when the order is
  // unknown, and then no text is read as a date.
  int day = -1, month = -1, year = -1;
  std::string dateSeparator = "/";
  // The spreadsheet number formats that show a date as the system's short and long date texts
  // show it ("m/d/yy", "dddd\", \"mmmm\" \"d\", \"yyyy"); empty when the system's pattern is unknown.
  std::string shortDateFormat, longDateFormat;
  // The units that may follow a number besides the percent sign, each with its leading blank
  // (the currency suffix of a calculation, such as " USD"); a number followed by any other text
  // is text.
  std::vector<std::string> units;
};
// The conventions in force: the system's number format and the date order of the last set-up.
Conventions CurrentConventions();

// A number as the window shows it: grouped, with `decimals` decimals, with `before` and `after`
// it (a mark such as "+ ", a unit such as " €"); a percentage (after " %" or "%") is kept as its
// fraction. A value that is not finite, or a mark or unit with a quote, stays text.
// `grouped` false leaves the thousands out of the format (a single figure whose text shows none).
CellValue NumberValue(double value, int decimals, const std::string& before, const std::string& after,
                      bool grouped = true);
// A number as the window shows it with `decimals` (MNumberFormatting::FormatDoubleWP): rounded
// as its text is and with the decimals its text has; text where the window shows the too-big
// message. `grouped` false groups the format's thousands only where the text shows a separator.
CellValue ShownNumberValue(double value, int decimals, const std::string& before, const std::string& after,
                           bool grouped = true);
// A calendar day as a date in the conventions' order, two digits for the day and the month; text
// when the conventions know no order or the year is before 1900.
CellValue DateValue(int year, int month, int day, const Conventions& conventions);
// The spreadsheet number format of a date pattern of the platform (platform::DateFormat's
// letters: "dddd, MMMM d, yyyy"): the day, weekday, month and year fields in the spreadsheet's
// letters, every other character shown as itself. Empty for an empty pattern, one with a year of
// another length than two or four, or a day or month of more than four letters.
std::string SpreadsheetDateFormat(std::string_view pattern);
// The spreadsheet format of the system's short ("1/2/04") or long ("Saturday, January 2, 1904")
// date; empty when it has none (SpreadsheetDateFormat).
enum class DateLength { Short, Long };
std::string SystemDateFormat(DateLength length);
// A calendar day as the system's short or long date text writes it, `format` being that date's
// (SystemDateFormat, or the conventions' shortDateFormat or longDateFormat); text when the format
// is empty or the year is before 1900 or after 9999.
CellValue SystemDateValue(int year, int month, int day, const std::string& format);
// A text.
CellValue TextValue();

// What a cell's text shows.
CellValue ReadCell(std::string_view text, const Conventions& conventions);

// Writes the lines' workbook to file as a safe save writes a file (plist/safefile.h): the
// workbook is put together in the save's temporary file beside file, and with the library's
// passing files in file's folder, never in the temporary folder; it replaces file only when
// whole. False when it could not be written, with the library's or the system's reason and the
// system's error (EIO when none is known).
bool WriteWorkbook(const std::vector<Line>& lines, const Conventions& conventions, const std::filesystem::path& file,
                   std::string& reason, std::error_code& error);

// The lines as an RTF document.
std::string RichText(const std::vector<Line>& lines, const Conventions& conventions);

}  // namespace ExportFormats
