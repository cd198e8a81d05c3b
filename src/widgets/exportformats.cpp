#include "widgets/exportformats.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <map>
#include <system_error>
#include <utility>

#include <dlfcn.h>

#include "base/utf8.h"
#include "dates/dateglobals.h"
#include "formatting/maskformat.h"
#include "formatting/numberformatting.h"
#include "platform/services.h"
#include "plist/safefile.h"
#include "widgets/exporttext.h"

namespace ExportFormats {

namespace {

constexpr double kBodySize = 10;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWith(std::string_view text, size_t at, std::string_view what) {
  return !what.empty() && text.substr(at, what.size()) == what;
}

// The text with every ill-formed UTF-8 sequence replaced by U+FFFD and the control characters
// other than TAB dropped: what the files may hold.
std::string Clean(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    char32_t cp = 0;
    const size_t length = platform::utf8::Next(text, at, cp);
    if (cp == platform::utf8::kIllFormed)
      out += "\xEF\xBF\xBD";
    else if (cp >= 0x20 || cp == '\t')
      out.append(text.substr(at, length));
    at += length;
  }
  return out;
}

std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    cells.push_back(Clean(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return cells;
}

// The decimal digits of text from at on; their count.
size_t Digits(std::string_view text, size_t at) {
  size_t n = 0;
  while (at + n < text.size() && IsDigit(text[at + n])) ++n;
  return n;
}

// A number as the program writes it: "-", the integer digits (grouped by three with the
// thousands separator, or not grouped at all), the decimal separator with the decimals. Reads
// it from the start of text; the bytes it takes, or 0 when text does not start with one.
struct NumberText {
  bool negative = false;
  std::string digits;  // integer and decimal digits with a "." between them, for from_chars
  bool grouped = false;
  int decimals = 0;
};
size_t ReadNumber(std::string_view text, const Conventions& c, NumberText& number) {
  size_t at = 0;
  if (at < text.size() && text[at] == '-') {
    number.negative = true;
    ++at;
  }
  size_t run = Digits(text, at);
  // The program writes no leading zeros: "007" is a code, not a number.
  if (run == 0 || (run > 1 && text[at] == '0')) return 0;
  number.digits.append(text.substr(at, run));
  at += run;
  const std::string& thousands = c.thousandsSeparator;
  const bool groupable = !thousands.empty() && thousands != c.decimalSeparator;
  if (groupable && run <= 3 && StartsWith(text, at, thousands) && Digits(text, at + thousands.size()) == 3) {
    while (StartsWith(text, at, thousands)) {
      if (Digits(text, at + thousands.size()) != 3) return 0;
      number.digits.append(text.substr(at + thousands.size(), 3));
      at += thousands.size() + 3;
      number.grouped = true;
    }
  }
  if (StartsWith(text, at, c.decimalSeparator)) {
    run = Digits(text, at + c.decimalSeparator.size());
    if (run == 0) return 0;
    number.digits += '.';
    number.digits.append(text.substr(at + c.decimalSeparator.size(), run));
    number.decimals = static_cast<int>(run);
    at += c.decimalSeparator.size() + run;
  }
  // A digit right after the number (as in "1,0000") means it was not one.
  if (at < text.size() && IsDigit(text[at])) return 0;
  return at;
}

// A text shown literally in a number format: in double quotes, when it has no quote itself.
bool Quoted(std::string_view text, std::string& out) {
  if (text.find('"') != std::string_view::npos || text.find('\\') != std::string_view::npos) return false;
  out = "\"" + std::string(text) + "\"";
  return true;
}

bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && LeapYear(y) ? 29 : kDays[m - 1];
}

// A date as the program writes it: day, month and year in the system's order, separated by the
// system's separator, the year with four digits.
bool ReadDate(std::string_view text, const Conventions& c, CellValue& value) {
  if (c.day < 0 || c.dateSeparator.empty()) return false;
  std::string_view fields[3];
  size_t start = 0;
  for (int k = 0; k < 3; ++k) {
    const size_t end = k < 2 ? text.find(c.dateSeparator, start) : text.size();
    if (end == std::string_view::npos) return false;
    fields[k] = text.substr(start, end - start);
    if (fields[k].empty() || Digits(fields[k], 0) != fields[k].size()) return false;
    start = end + c.dateSeparator.size();
  }
  const std::string_view dayText = fields[c.day], monthText = fields[c.month], yearText = fields[c.year];
  if (dayText.size() > 2 || monthText.size() > 2 || yearText.size() != 4) return false;
  auto number = [](std::string_view digits) {
    int n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return n;
  };
  const int year = number(yearText), month = number(monthText), day = number(dayText);
  // Spreadsheets count days from 1900 on.
  if (year < 1900 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
  std::string kinds[3];
  kinds[c.day] = dayText.size() == 2 ? "dd" : "d";
  kinds[c.month] = monthText.size() == 2 ? "mm" : "m";
  kinds[c.year] = "yyyy";
  // Each character of the separator stands as itself, escaped.
  std::string separator;
  for (char ch : c.dateSeparator) separator += std::string("\\") + ch;
  value.type = CellValue::Type::Date;
  value.year = year;
  value.month = month;
  value.day = day;
  value.format = kinds[0] + separator + kinds[1] + separator + kinds[2];
  return true;
}

// The spreadsheet format's size of a line's text.
double SizeOf(const Line& line) { return line.size > 0 ? line.size : kBodySize; }

// What cell c of a line holds: its typed value, or, in a line its producer did not type (a title,
// a heading, a text a caller composed), what its text reads as.
CellValue ValueOf(const Line& line, size_t c, const Conventions& conventions) {
  if (c < line.values.size()) return line.values[c];
  return c < line.cells.size() ? ReadCell(line.cells[c], conventions) : CellValue{};
}

// Width of a text in characters, for the column widths of both files.
int Width(const std::string& text) { return platform::utf8::Length(text); }

// Per column of the table, whether most of its filled cells are numbers or dates: its heading
// then stands right, over the figures.
std::vector<bool> FigureColumns(const std::vector<const Line*>& lines, const Conventions& conventions) {
  std::vector<int> figures, texts;
  for (const Line* line : lines) {
    if (line->role != Line::Role::Row) continue;
    if (figures.size() < line->cells.size()) {
      figures.resize(line->cells.size(), 0);
      texts.resize(line->cells.size(), 0);
    }
    for (size_t c = 0; c < line->cells.size(); ++c) {
      if (line->cells[c].empty()) continue;
      (ValueOf(*line, c, conventions).type == CellValue::Type::Text ? texts[c] : figures[c]) += 1;
    }
  }
  std::vector<bool> columns(figures.size());
  for (size_t c = 0; c < columns.size(); ++c) columns[c] = figures[c] > texts[c];
  return columns;
}

// --- RTF ---------------------------------------------------------------------------------

std::string RtfText(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    char32_t cp = 0;
    at += platform::utf8::Next(text, at, cp);
    if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\t') {
      out += "\\tab ";
    } else if (cp < 0x20) {
      continue;
    } else if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else {
      auto unit = [&out](unsigned value) {
        // RTF writes a UTF-16 unit as a signed 16-bit number, with "?" for readers without Unicode.
        const int signedValue = value > 0x7FFF ? static_cast<int>(value) - 0x10000 : static_cast<int>(value);
        out += "\\u" + std::to_string(signedValue) + "?";
      };
      if (cp == platform::utf8::kIllFormed) cp = platform::utf8::kReplacement;
      if (cp > 0xFFFF) {
        const char32_t v = cp - 0x10000;
        unit(0xD800 + static_cast<unsigned>(v >> 10));
        unit(0xDC00 + static_cast<unsigned>(v & 0x3FF));
      } else {
        unit(static_cast<unsigned>(cp));
      }
    }
  }
  return out;
}

// Twips per character of 10-point text, and the room a table cell keeps around its text.
constexpr int kTwipsPerCharacter = 110;
constexpr int kCellPadding = 72;
// The widest table, and the farthest TAB stop, that fit between 1-inch margins on A4 and Letter.
constexpr int kTextWidth = 9000;

std::string RtfParagraphStyle(const Line& line) {
  std::string style = "\\pard\\plain\\f0\\fs" + std::to_string(static_cast<int>(SizeOf(line) * 2 + 0.5));
  if (line.bold) style += "\\b";
  return style;
}

void AppendRtfTable(std::string& out, const std::vector<const Line*>& rows, const Conventions& conventions) {
  size_t columns = 0;
  for (const Line* line : rows) columns = std::max(columns, line->cells.size());
  // Column widths from the longest text; a cell is aligned right when it holds a number or a
  // date, a heading when its column does.
  std::vector<int> chars(columns, 1);
  for (const Line* line : rows)
    for (size_t c = 0; c < line->cells.size(); ++c)
      chars[c] = std::max(chars[c], Width(line->cells[c]) + (line->role == Line::Role::Heading ? 1 : 0));
  std::vector<bool> figures = FigureColumns(rows, conventions);
  figures.resize(columns, false);
  std::vector<int> widths(columns);
  int total = 0;
  for (size_t c = 0; c < columns; ++c) total += widths[c] = chars[c] * kTwipsPerCharacter + 2 * kCellPadding;
  if (total > kTextWidth)
    for (int& w : widths) w = w * kTextWidth / total;
  std::string cellDefinitions;
  int right = 0;
  for (size_t c = 0; c < columns; ++c) {
    right += widths[c];
    cellDefinitions +=
        "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
        "\\clbrdrr\\brdrs\\brdrw10\\cellx" +
        std::to_string(right);
  }
  for (const Line* line : rows) {
    const bool heading = line->role == Line::Role::Heading;
    out += "\\trowd\\trgaph" + std::to_string(kCellPadding) + "\\trleft0";
    if (heading) out += "\\trhdr";
    out += cellDefinitions + "\n";
    for (size_t c = 0; c < columns; ++c) {
      const std::string cell = c < line->cells.size() ? line->cells[c] : std::string();
      const bool right = heading ? figures[c] : ValueOf(*line, c, conventions).type != CellValue::Type::Text;
      out += "\\pard\\intbl\\plain\\f0\\fs" + std::to_string(static_cast<int>(SizeOf(*line) * 2 + 0.5));
      if (heading) out += "\\b";
      out += right ? "\\qr " : "\\ql ";
      out += RtfText(cell) + "\\cell\n";
    }
    out += "\\row\n";
  }
}

}  // namespace

std::vector<Line> LinesOf(const ExportText& area) {
  const std::string& text = area.Text();
  const std::vector<ExportText::Run> runs = area.Runs();
  const auto table = area.TableStart();
  std::vector<Line> lines;
  size_t start = 0;
  size_t run = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    Line line;
    line.cells = SplitCells(std::string_view(text).substr(start, end - start));
    if (const auto* values = area.TypedLineAt(start); values != nullptr && values->size() == line.cells.size())
      line.values = *values;
    while (run + 1 < runs.size() && runs[run].start + runs[run].length <= start) ++run;
    if (run < runs.size()) {
      line.bold = runs[run].bold;
      line.size = runs[run].size;
    }
    if (table && start == *table)
      line.role = Line::Role::Heading;
    else if (table && start > *table && end > start)
      line.role = Line::Role::Row;
    lines.push_back(std::move(line));
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

Conventions CurrentConventions() {
  Conventions c;
  c.shortDateFormat = SystemDateFormat(DateLength::Short);
  c.longDateFormat = SystemDateFormat(DateLength::Long);
  // The separators the number formatting writes with.
  platform::NumberFormat& numbers = platform::TheNumberFormat();
  c.decimalSeparator = numbers.DecimalSeparator();
  c.thousandsSeparator = numbers.ThousandsSeparator();
  // The order recorded at the last set-up, as "[mm/dd/yyyy]" with the system's separator.
  const std::string& separator = MGlobalsAndConstants::gSystemDateFields[0];
  std::string pattern = MGlobalsAndConstants::gSystemFormat;
  if (separator.empty() || pattern.size() < 2 || pattern.front() != '[' || pattern.back() != ']') return c;
  pattern = pattern.substr(1, pattern.size() - 2);
  std::vector<std::string> kinds;
  for (size_t start = 0;;) {
    const size_t at = pattern.find(separator, start);
    kinds.push_back(pattern.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + separator.size();
  }
  if (kinds.size() != 3) return c;
  int day = -1, month = -1, year = -1;
  for (int k = 0; k < 3; ++k) {
    if (kinds[k] == "dd")
      day = k;
    else if (kinds[k] == "mm")
      month = k;
    else if (kinds[k] == "yyyy")
      year = k;
  }
  if (day < 0 || month < 0 || year < 0) return c;
  c.day = day;
  c.month = month;
  c.year = year;
  c.dateSeparator = separator;
  return c;
}

CellValue NumberValue(double value, int decimals, const std::string& before, const std::string& after, bool grouped) {
  CellValue v;
  if (!std::isfinite(value)) return v;
  std::string format = grouped ? "#,##0" : "0";
  if (decimals > 0) format += "." + std::string(static_cast<size_t>(std::min(decimals, 15)), '0');
  std::string quoted;
  if (!before.empty()) {
    if (!Quoted(before, quoted)) return v;
    format = quoted + format;
  }
  if (after == " %" || after == " % " || after == "%") {
    value /= 100;
    format += after == "%" ? "%" : " %";
  } else if (!after.empty()) {
    if (!Quoted(after, quoted)) return v;
    format += quoted;
  }
  v.type = CellValue::Type::Number;
  v.number = value;
  v.format = std::move(format);
  return v;
}

CellValue ShownNumberValue(double value, int decimals, const std::string& before, const std::string& after,
                           bool grouped) {
  const std::int32_t shown = MNumberFormatting::ShownDecimals(value, decimals);
  if (shown < 0) return TextValue();
  const double rounded = MNumberFormatting::ShownValue(value, shown);
  if (!grouped) grouped = std::fabs(rounded) >= 1000 && !MNumberFormatting::SystemSeparators().thousands.empty();
  return NumberValue(rounded, shown, before, after, grouped);
}

namespace {
// A date cell of the day with the format; text for a day the spreadsheet has not (before 1900, or
// no such day) or an empty format.
CellValue DateCell(int year, int month, int day, std::string format) {
  CellValue v;
  if (format.empty() || year < 1900 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return v;
  v.type = CellValue::Type::Date;
  v.year = year;
  v.month = month;
  v.day = day;
  v.format = std::move(format);
  return v;
}
}  // namespace

CellValue DateValue(int year, int month, int day, const Conventions& conventions) {
  if (conventions.day < 0) return {};
  std::string kinds[3];
  kinds[conventions.day] = "dd";
  kinds[conventions.month] = "mm";
  kinds[conventions.year] = "yyyy";
  std::string separator;
  for (char ch : conventions.dateSeparator) separator += std::string("\\") + ch;
  return DateCell(year, month, day, kinds[0] + separator + kinds[1] + separator + kinds[2]);
}

std::string SpreadsheetDateFormat(std::string_view pattern) {
  std::string format;
  // The literal characters waiting to be written, quoted as one run; a double quote cannot stand
  // inside the quotes and is written escaped between two runs.
  std::string literal;
  auto flush = [&] {
    if (!literal.empty()) format += "\"" + literal + "\"";
    literal.clear();
  };
  auto add = [&](char c) {
    if (c != '"') {
      literal += c;
      return;
    }
    flush();
    format += "\\\"";
  };
  for (size_t at = 0; at < pattern.size();) {
    const char c = pattern[at];
    if (c == '\'') {
      // Quoted text up to the closing quote, where two quotes stand for one.
      size_t k = at + 1;
      if (k < pattern.size() && pattern[k] == '\'') {
        add('\'');
        at = k + 1;
        continue;
      }
      for (; k < pattern.size(); ++k) {
        if (pattern[k] != '\'') {
          add(pattern[k]);
        } else if (k + 1 < pattern.size() && pattern[k + 1] == '\'') {
          add('\'');
          ++k;
        } else {
          break;
        }
      }
      at = k + 1;
      continue;
    }
    if (c != 'd' && c != 'M' && c != 'y') {
      add(c);
      ++at;
      continue;
    }
    size_t run = 1;
    while (at + run < pattern.size() && pattern[at + run] == c) ++run;
    flush();
    if (c == 'y' ? run != 2 && run != 4 : run > 4) return {};
    format += std::string(run, c == 'M' ? 'm' : c);
    at += run;
  }
  flush();
  return format;
}

std::string SystemDateFormat(DateLength length) {
  platform::DateFormat& dates = platform::TheDateFormat();
  return SpreadsheetDateFormat(length == DateLength::Long ? dates.LongDatePattern() : dates.ShortDatePattern());
}

CellValue SystemDateValue(int year, int month, int day, const std::string& format) {
  if (year > 9999) return {};
  return DateCell(year, month, day, format);
}

CellValue TextValue() { return {}; }

CellValue ReadCell(std::string_view text, const Conventions& conventions) {
  CellValue value;
  if (text.empty()) return value;
  if (ReadDate(text, conventions, value)) return value;
  NumberText number;
  const size_t length = ReadNumber(text, conventions, number);
  if (length == 0) return value;
  std::string_view unit = text.substr(length);
  double parsed = 0;
  const auto [end, error] = std::from_chars(number.digits.data(), number.digits.data() + number.digits.size(), parsed);
  if (error != std::errc() || end != number.digits.data() + number.digits.size()) return value;
  std::string format = number.grouped ? "#,##0" : "0";
  if (number.decimals > 0) format += "." + std::string(static_cast<size_t>(number.decimals), '0');
  if (unit == " %" || unit == " % " || unit == "%") {
    // A percentage is its fraction, shown again with the percent sign.
    parsed /= 100;
    format += unit == "%" ? "%" : " %";
  } else if (!unit.empty()) {
    const auto known = std::find(conventions.units.begin(), conventions.units.end(), unit);
    std::string quoted;
    if (known == conventions.units.end() || !Quoted(unit, quoted)) return value;
    format += quoted;
  }
  value.type = CellValue::Type::Number;
  value.number = number.negative ? -parsed : parsed;
  value.format = std::move(format);
  return value;
}

namespace {

// The spreadsheet library's functions, loaded the first time a workbook is written rather than
// when the program starts: the library brings a compression and a cryptography library with it
// that nothing else needs, and that would only make every start slower and larger. Each member
// is named after the library's function it holds.
class SpreadsheetLibrary {
public:
  // Why the library cannot be used; empty when every function below was found.
  const std::string& Failure() const { return failure_; }

private:
  static void* Open() {
    for (const char* name : {"libxlsxwriter.so.4", "libxlsxwriter.so"})
      if (void* handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL)) return handle;
    return nullptr;
  }
  static std::string NotLoaded() {
    const char* why = ::dlerror();
    return std::string("the spreadsheet library could not be loaded: ") + (why ? why : "libxlsxwriter.so.4");
  }

  // Set before the functions below, which are looked up in the order they are declared.
  void* handle_ = Open();
  std::string failure_ = handle_ != nullptr ? std::string() : NotLoaded();

  template <class Function>
  Function Bind(const char* symbol) {
    if (handle_ == nullptr) return nullptr;
    auto function = reinterpret_cast<Function>(::dlsym(handle_, symbol));
    if (function == nullptr && failure_.empty()) failure_ = std::string("the spreadsheet library lacks ") + symbol;
    return function;
  }

public:
#define CORVEX_SPREADSHEET_FUNCTION(name) decltype(&::name) name = Bind<decltype(&::name)>(#name)
  CORVEX_SPREADSHEET_FUNCTION(workbook_new_opt);
  CORVEX_SPREADSHEET_FUNCTION(workbook_add_worksheet);
  CORVEX_SPREADSHEET_FUNCTION(workbook_add_format);
  CORVEX_SPREADSHEET_FUNCTION(format_set_num_format);
  CORVEX_SPREADSHEET_FUNCTION(format_set_bold);
  CORVEX_SPREADSHEET_FUNCTION(format_set_align);
  CORVEX_SPREADSHEET_FUNCTION(format_set_font_size);
  CORVEX_SPREADSHEET_FUNCTION(worksheet_write_number);
  CORVEX_SPREADSHEET_FUNCTION(worksheet_write_datetime);
  CORVEX_SPREADSHEET_FUNCTION(worksheet_write_string);
  CORVEX_SPREADSHEET_FUNCTION(worksheet_set_column);
  CORVEX_SPREADSHEET_FUNCTION(workbook_close);
  CORVEX_SPREADSHEET_FUNCTION(lxw_strerror);
#undef CORVEX_SPREADSHEET_FUNCTION
};

const SpreadsheetLibrary& Spreadsheet() {
  static const SpreadsheetLibrary library;
  return library;
}

}  // namespace

bool WriteWorkbook(const std::vector<Line>& lines, const Conventions& conventions, const std::filesystem::path& file,
                   std::string& reason, std::error_code& error) {
  const SpreadsheetLibrary& xlsx = Spreadsheet();
  if (!xlsx.Failure().empty()) {
    reason = xlsx.Failure();
    error = std::make_error_code(std::errc::io_error);
    return false;
  }
  // The library writes to a file by its name: the temporary file of a safe save, beside the
  // file under the program's own pattern and locked while this save lives, so that a save killed
  // halfway leaves nothing but what the next save of the file removes. Its own passing files,
  // which it removes from their folder as soon as it has opened them, go to the same folder, so
  // that the workbook needs no room in the temporary folder.
  plistfiles::SafeFileWriter out(file);
  if (!out.IsOpen()) {
    reason = out.Reason();
    error = out.Error();
    return false;
  }
  const std::string temporary = out.Temporary().string();
  std::string folder = out.Temporary().parent_path().string();
  lxw_workbook_options options{};
  options.tmpdir = folder.data();
  lxw_workbook* workbook = xlsx.workbook_new_opt(temporary.c_str(), &options);
  if (workbook == nullptr) {
    reason = "the workbook could not be created";
    error = std::make_error_code(std::errc::not_enough_memory);
    return false;
  }
  lxw_worksheet* sheet = xlsx.workbook_add_worksheet(workbook, "Corvex");
  std::map<std::pair<std::string, int>, lxw_format*> formats;
  // A format by its number format and its style: 0 plain, 1 a heading, 2 the heading of a
  // column of figures (bold, on the right), 3 a title line (bold in its size).
  auto formatOf = [&](const std::string& numberFormat, int style, double size) -> lxw_format* {
    if (numberFormat.empty() && style == 0) return nullptr;
    const auto key = std::make_pair(numberFormat + "@" + std::to_string(size), style);
    auto found = formats.find(key);
    if (found != formats.end()) return found->second;
    lxw_format* format = xlsx.workbook_add_format(workbook);
    if (!numberFormat.empty()) xlsx.format_set_num_format(format, numberFormat.c_str());
    if (style > 0) xlsx.format_set_bold(format);
    if (style == 2) xlsx.format_set_align(format, LXW_ALIGN_RIGHT);
    if (style == 3) xlsx.format_set_font_size(format, size);
    formats.emplace(key, format);
    return format;
  };
  std::vector<int> widths;
  std::vector<const Line*> all;
  for (const Line& line : lines) all.push_back(&line);
  const std::vector<bool> figures = FigureColumns(all, conventions);
  for (size_t r = 0; r < lines.size() && r < LXW_ROW_MAX; ++r) {
    const Line& line = lines[r];
    const auto row = static_cast<lxw_row_t>(r);
    const bool heading = line.role == Line::Role::Heading;
    for (size_t c = 0; c < line.cells.size() && c < LXW_COL_MAX; ++c) {
      const int style = line.bold ? 3 : !heading ? 0 : c < figures.size() && figures[c] ? 2 : 1;
      const std::string& text = line.cells[c];
      // A line of one cell (a title, a source) runs on over the empty cells beside it.
      if (line.cells.size() > 1) {
        if (widths.size() <= c) widths.resize(c + 1, 0);
        widths[c] = std::max(widths[c], Width(text));
      }
      if (text.empty()) continue;
      const auto column = static_cast<lxw_col_t>(c);
      const CellValue value = heading || line.bold ? CellValue{} : ValueOf(line, c, conventions);
      lxw_format* format = formatOf(value.format, style, SizeOf(line));
      switch (value.type) {
        case CellValue::Type::Number: xlsx.worksheet_write_number(sheet, row, column, value.number, format); break;
        case CellValue::Type::Date: {
          lxw_datetime date{value.year, value.month, value.day, 0, 0, 0};
          xlsx.worksheet_write_datetime(sheet, row, column, &date, format);
          break;
        }
        case CellValue::Type::Text: xlsx.worksheet_write_string(sheet, row, column, text.c_str(), format); break;
      }
    }
  }
  for (size_t c = 0; c < widths.size(); ++c)
    xlsx.worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                              std::clamp(widths[c] + 2, 9, 60), nullptr);
  errno = 0;
  const lxw_error closed = xlsx.workbook_close(workbook);
  if (closed != LXW_NO_ERROR) {
    // The library leaves the system's error of the step that failed (a full disk, a refused
    // file) in errno, as its own messages read it.
    const int system = errno;
    reason = xlsx.lxw_strerror(closed);
    error = std::error_code(system != 0 ? system : EIO, std::generic_category());
    return false;
  }
  if (out.PutInPlace()) return true;
  reason = out.Reason();
  error = std::error_code(out.SystemError() != 0 ? out.SystemError() : EIO, std::generic_category());
  return false;
}

std::string RichText(const std::vector<Line>& lines, const Conventions& conventions) {
  std::string out =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
      "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
      "\\margl1440\\margr1440\\margt1440\\margb1440\n";
  // One TAB stop after the longest caption lines up the values of the caption-value lines.
  int captions = 0;
  for (const Line& line : lines)
    if (line.role == Line::Role::Paragraph && line.cells.size() > 1)
      captions = std::max(captions, Width(line.cells[0]));
  const int tabStop = std::min(kTextWidth * 2 / 3, std::max(2000, captions * kTwipsPerCharacter + 300));
  std::vector<const Line*> table;
  for (const Line& line : lines) {
    if (line.role != Line::Role::Paragraph) {
      table.push_back(&line);
      continue;
    }
    if (!table.empty()) {
      AppendRtfTable(out, table, conventions);
      table.clear();
    }
    out += RtfParagraphStyle(line);
    if (line.cells.size() > 1) out += "\\tx" + std::to_string(tabStop);
    out += " ";
    for (size_t c = 0; c < line.cells.size(); ++c) out += (c > 0 ? "\\tab " : "") + RtfText(line.cells[c]);
    out += "\\par\n";
  }
  if (!table.empty()) AppendRtfTable(out, table, conventions);
  out += "}\n";
  return out;
}

}  // namespace ExportFormats
