// The export buffer as a workbook and as an RTF document: which cell texts are numbers or dates
// and with which number format, the workbook read back from its package's XML, and the RTF's
// paragraphs, table rows and escapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "dates/dateglobals.h"
#include "platform/fakes.h"
#include "support/workbook.h"
#include "widgets/exportformats.h"
#include "widgets/exporttext.h"

namespace fs = std::filesystem;
using ExportFormats::CellValue;
using ExportFormats::Conventions;
using ExportFormats::Line;

namespace {

Conventions English() {
  Conventions c;
  c.decimalSeparator = ".";
  c.thousandsSeparator = ",";
  // The numbers are places within a date: month first, then day, then year.
  c.month = 0, c.day = 1, c.year = 2;
  c.dateSeparator = "/";
  // A unit includes the space before it, so the space ends up inside the quoted part of the number
  // format.
  c.units = {" \xE2\x82\xAC", " USD"};
  return c;
}

// No units are set here, so an amount with a euro sign is text under these conventions.
Conventions German() {
  Conventions c;
  c.decimalSeparator = ",";
  c.thousandsSeparator = ".";
  c.day = 0, c.month = 1, c.year = 2;
  c.dateSeparator = ".";
  return c;
}

// The date fields keep their defaults; this set serves only to read numbers.
Conventions French() {
  Conventions c;
  c.decimalSeparator = ",";
  c.thousandsSeparator = "\xE2\x80\xAF";  // narrow no-break space
  return c;
}

// One string holds type, value and format together, so a single comparison checks all three and a
// failure prints readably. std::to_string keeps six decimals, so smaller differences in a number
// go unseen.
std::string Describe(const CellValue& v) {
  switch (v.type) {
    case CellValue::Type::Text: return "text";
    case CellValue::Type::Number: return "number " + std::to_string(v.number) + " [" + v.format + "]";
    case CellValue::Type::Date:
      return "date " + std::to_string(v.year) + "-" + std::to_string(v.month) + "-" + std::to_string(v.day) + " [" +
             v.format + "]";
  }
  // Reached only by a value outside the listed types.
  return "?";
}

// The expected text goes through Describe as well, so both sides are rounded and laid out alike.
std::string Number(double value, const std::string& format) {
  CellValue v;
  v.type = CellValue::Type::Number;
  v.number = value;
  v.format = format;
  return Describe(v);
}

// The day is not checked here: an expectation must name a day that exists.
std::string Date(int y, int m, int d, const std::string& format) {
  CellValue v;
  v.type = CellValue::Type::Date;
  v.year = y, v.month = m, v.day = d;
  v.format = format;
  return Describe(v);
}

// A buffer as the producers fill it: a bold 13-point title, 10-point body lines, a table.
void Compose(ExportText& area, const std::string& title, const std::string& body, const std::string& table) {
  // Emptying the area also drops the table mark of an earlier use.
  area.SetText("");
  // Weight and size are set before the text, because they apply to what SetSelText inserts next.
  area.SetSelBold(true);
  area.SetSelTextSize(13);
  area.SetSelText(title);
  area.SetSelBold(false);
  area.SetSelTextSize(10);
  // The line feed ends the last title line, so a body that itself begins with one opens with an
  // empty line.
  area.SetSelText("\n" + body);
  // The mark separates body from table: what is inserted after it is the table, its first line
  // being the heading. The body should therefore end with a line end.
  area.MarkTable();
  area.SetSelText(table);
}

// The brackets make empty cells visible: a row with an empty second cell reads "[2][]", an empty
// line "[]".
std::string Cells(const Line& line) {
  std::string text;
  for (const std::string& cell : line.cells) text += "[" + cell + "]";
  return text;
}

}  // namespace

TEST(ExportCells, TextsAreReadAsTheNumbersAndDatesTheyShow) {
  struct Case {
    const char* text;
    Conventions conventions;
    std::string expected;
  };
  const std::string text = "text";
  // The format repeats what the text shows: "5.250 %" is 0.0525 with three decimals and the space
  // before the sign, and "776.00" gets no grouping because it has none. A group needs three
  // digits, so "1,00" is text, as are leading zeros ("007"), years of two digits and days that do
  // not exist. The French number is split into two literals because a hex escape would swallow the
  // digits after it.
  const std::vector<Case> cases{
      {"1,000.00", English(), Number(1000, "#,##0.00")},
      {"776.00", English(), Number(776, "0.00")},
      {"17,436.91 \xE2\x82\xAC", English(), Number(17436.91, "#,##0.00\" \xE2\x82\xAC\"")},
      {"250,000 USD", English(), Number(250000, "#,##0\" USD\"")},
      {"5.250 %", English(), Number(0.0525, "0.000 %")},
      {"6 % ", English(), Number(0.06, "0 %")},
      {"12.5%", English(), Number(0.125, "0.0%")},
      {"-1,234.5", English(), Number(-1234.5, "#,##0.0")},
      {"100,000", English(), Number(100000, "#,##0")},
      {"0.00622", English(), Number(0.00622, "0.00000")},
      {"2010", English(), Number(2010, "0")},
      {"09/27/1906", English(), Date(1906, 9, 27, "mm\\/dd\\/yyyy")},
      {"2/9/2008", English(), Date(2008, 2, 9, "m\\/d\\/yyyy")},
      {"02/29/2008", English(), Date(2008, 2, 29, "mm\\/dd\\/yyyy")},
      {"1.234,56", German(), Number(1234.56, "#,##0.00")},
      {"1,5 %", German(), Number(0.015, "0.0 %")},
      {"27.09.1906", German(), Date(1906, 9, 27, "dd\\.mm\\.yyyy")},
      {"1\xE2\x80\xAF"
       "234,56",
       French(), Number(1234.56, "#,##0.00")},
      // Texts that only look like numbers or dates stay text.
      {"17,436.91 \xE2\x82\xAC", German(), text},
      {"12 years", English(), text},
      {"2010 F", English(), text},
      {"1,00", English(), text},
      {"12,3456", English(), text},
      {"1.2.3", English(), text},
      {"1.", English(), text},
      {".5", English(), text},
      {"--1", English(), text},
      {"007", English(), text},
      {"1/1/10", English(), text},
      {"02/30/2010", English(), text},
      {"02/29/2007", English(), text},
      {"12/31/1899", English(), text},
      {"27.09.1906", English(), text},
      {"09/27/1906", Conventions{}, text},
      {"Monthly", English(), text},
      {"??", English(), text},
      {"", English(), text},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Describe(ExportFormats::ReadCell(c.text, c.conventions)), c.expected) << "cell \"" << c.text << "\"";
}

TEST(ExportCells, TheConventionsFollowTheNumberFormatAndTheRecordedDateOrder) {
  platform::FakeServices fakes;
  fakes.numberFormat.decimal = ",";
  fakes.numberFormat.thousands = ".";
  // The date order comes from these recorded globals, not from the fakes: the first field is the
  // separator, and the bracketed text gives the order of the parts.
  MGlobalsAndConstants::gSystemDateFields[0] = "-";
  MGlobalsAndConstants::gSystemFormat = "[yyyy-mm-dd]";
  const Conventions c = ExportFormats::CurrentConventions();
  EXPECT_EQ(c.decimalSeparator, ",");
  EXPECT_EQ(c.thousandsSeparator, ".");
  EXPECT_EQ(Describe(ExportFormats::ReadCell("2010-01-31", c)), Date(2010, 1, 31, "yyyy\\-mm\\-dd"));
  // The system's own short and long date formats, from its patterns.
  EXPECT_EQ(c.shortDateFormat, "m\"/\"d\"/\"yy");
  EXPECT_EQ(c.longDateFormat, "dddd\", \"mmmm\" \"d\", \"yyyy");
  // The conventions are read anew at each call, so c keeps the old formats and only a new call
  // sees this change. Leading zeros and the full year turn "m", "d" and "yy" into "mm", "dd" and
  // "yyyy".
  fakes.dateFormat.order = "DMY";
  fakes.dateFormat.separator = ".";
  fakes.dateFormat.leadingZeros = fakes.dateFormat.fourDigitYear = true;
  EXPECT_EQ(ExportFormats::CurrentConventions().shortDateFormat, "dd\".\"mm\".\"yyyy");
  // The day is missing from this order.
  MGlobalsAndConstants::gSystemFormat = "[yyyy-mm-]";
  EXPECT_EQ(Describe(ExportFormats::ReadCell("2010-01-31", ExportFormats::CurrentConventions())), "text")
      << "an order the probe did not recognise reads no dates";
}

// The system's date patterns (the short and long formats of Qt's locales, from the Unicode CLDR)
// in the letters of the workbook's number formats (ECMA-376, SpreadsheetML): d, dd the day, ddd,
// dddd the weekday, m to mmmm the month, yy, yyyy the year; everything else quoted as it stands.
TEST(ExportCells, TheSystemsDatePatternsBecomeTheFormatsThatShowThem) {
  struct Case {
    const char* pattern;
    const char* format;
  };
  // Letters in single quotes are literal text, and two single quotes stand for one. A double quote
  // cannot stand inside a quoted part, so it is written outside with a backslash. A pattern with a
  // run of letters that has no counterpart, such as "y", "yyy" or "ddddd", gives an empty format
  // as a whole.
  const std::vector<Case> cases{
      {"dddd, MMMM d, yyyy", "dddd\", \"mmmm\" \"d\", \"yyyy"},                      // en_US long
      {"dddd, d. MMMM yyyy", "dddd\", \"d\". \"mmmm\" \"yyyy"},                      // de_DE long
      {"dddd d MMMM yyyy", "dddd\" \"d\" \"mmmm\" \"yyyy"},                          // fr_FR, it_IT, nl_NL long
      {"M/d/yy", "m\"/\"d\"/\"yy"},                                                  // en_US short
      {"dd.MM.yy", "dd\".\"mm\".\"yy"},                                              // de_DE short
      {"yyyy-MM-dd", "yyyy\"-\"mm\"-\"dd"},                                          // ISO 8601
      {"ddd d MMM yyyy", "ddd\" \"d\" \"mmm\" \"yyyy"},                              // short names
      {"dddd, d 'de' MMMM 'de' yyyy", "dddd\", \"d\" de \"mmmm\" de \"yyyy"},        // es_ES long
      {"yyyy\u5E74M\u6708d\u65E5dddd", "yyyy\"\u5E74\"m\"\u6708\"d\"\u65E5\"dddd"},  // ja_JP long
      {"d 'o''clock' MMM", "d\" o'clock \"mmm"},                                     // a quote in quotes
      {"d '' MMM", "d\" ' \"mmm"},                                                   // a quote alone
      {"d \"x\" M", "d\" \"\\\"\"x\"\\\"\" \"m"},                                    // a double quote
      {"", ""},
      {"d/M/y", ""},
      {"d/M/yyy", ""},
      {"ddddd MMMM yyyy", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExportFormats::SpreadsheetDateFormat(c.pattern), c.format) << "pattern \"" << c.pattern << "\"";
}

// A day shown as the system's short or long date is that date with the format of that date;
// text where the conventions know no such format or the spreadsheet has no such day.
TEST(ExportCells, SystemDatesAreDatesWithTheSystemsFormat) {
  // The two formats are set by hand, which keeps the test independent of the fakes and the
  // recorded globals.
  Conventions c = English();
  c.shortDateFormat = "m\"/\"d\"/\"yy";
  c.longDateFormat = "dddd\", \"mmmm\" \"d\", \"yyyy";
  EXPECT_EQ(Describe(ExportFormats::SystemDateValue(2024, 3, 1, c.shortDateFormat)),
            Date(2024, 3, 1, c.shortDateFormat));
  // 2024 is a leap year, so this day exists; the same day of 2023 below does not.
  EXPECT_EQ(Describe(ExportFormats::SystemDateValue(2024, 2, 29, c.longDateFormat)),
            Date(2024, 2, 29, c.longDateFormat));
  EXPECT_EQ(Describe(ExportFormats::SystemDateValue(1899, 12, 31, c.longDateFormat)), "text") << "before 1900";
  EXPECT_EQ(Describe(ExportFormats::SystemDateValue(2023, 2, 29, c.longDateFormat)), "text") << "no such day";
  // Only the long format is cleared: the short one must go on working without it.
  c.longDateFormat.clear();
  EXPECT_EQ(Describe(ExportFormats::SystemDateValue(2024, 3, 1, c.longDateFormat)), "text") << "no long format";
  EXPECT_EQ(Describe(ExportFormats::SystemDateValue(2024, 3, 1, c.shortDateFormat)),
            Date(2024, 3, 1, c.shortDateFormat));
}

TEST(ExportLines, LinesEndAtLfCrOrCrLfAndKnowTheirStyleAndTheTable) {
  ExportText area;
  Compose(area, "Corvex\nLoan", "\nRate\t5 %\r\nTerm\t10\r\n", "Year\tBalance\n1\t900.00\n2\t\n");
  const std::vector<Line> lines = ExportFormats::LinesOf(area);
  // Two title lines, an empty one, two body lines and three table lines. CR LF counts as one line
  // end, and the last line end does not open a ninth line.
  ASSERT_EQ(lines.size(), 8u);
  const std::vector<std::string> cells{"[Corvex]",   "[Loan]",          "[]",          "[Rate][5 %]",
                                       "[Term][10]", "[Year][Balance]", "[1][900.00]", "[2][]"};
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(Cells(lines[i]), cells[i]) << "line " << i;
  EXPECT_TRUE(lines[0].bold && lines[1].bold);
  // The line end after "Loan" was inserted in the body style; the line still has the size of its
  // text.
  EXPECT_EQ(lines[1].size, 13);
  EXPECT_FALSE(lines[2].bold);
  EXPECT_EQ(lines[3].size, 10);
  // The five lines before the mark are paragraphs, though two of them hold tabs: the mark decides,
  // not the tabs.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[i].role, Line::Role::Paragraph) << i;
  EXPECT_EQ(lines[5].role, Line::Role::Heading);
  EXPECT_EQ(lines[6].role, Line::Role::Row);
  EXPECT_EQ(lines[7].role, Line::Role::Row);
  area.SetText("A\tB\n");
  EXPECT_EQ(ExportFormats::LinesOf(area).at(0).role, Line::Role::Paragraph) << "emptying drops the table";
}

TEST(ExportWorkbook, ReadBackEveryFigureSitsInItsOwnCellAsANumberWithItsFormat) {
  platform::FakeServices fakes;
  ExportText area;
  // Line n of the buffer becomes row n of the sheet, empty lines included, which puts the table's
  // heading in row 10.
  Compose(area, "Corvex\nAmortization",
          "\nInterest rate\t6.000 %\nLoan amount\t10,000.00 \xE2\x82\xAC\nCompounding\tMonthly\n\n"
          "Payment\t193.33 \xE2\x82\xAC\n\n",
          "Period\tDate\tPayment\tBalance\tNote\n1\t09/27/1906\t193.33\t9,856.67\tfirst\n"
          "2\t10/27/1906\t193.33\t\t\n");
  std::string reason;
  std::error_code written;
  const fs::path file = fakes.folders.root / "loan.xlsx";
  // WriteWorkbook reports a failure through reason and written, which are printed only then.
  ASSERT_TRUE(ExportFormats::WriteWorkbook(ExportFormats::LinesOf(area), English(), file, reason, written))
      << reason << " (" << written.message() << ")";

  workbook::Sheet sheet;
  std::string error;
  ASSERT_TRUE(workbook::Read(file, sheet, error)) << error;
  EXPECT_EQ(sheet.name, "Corvex");
  EXPECT_EQ(sheet.rows, 12) << "one row per line";
  // Only one of text and number counts, depending on the kind; the other is a filler.
  struct Expect {
    const char* cell;
    workbook::Cell::Kind kind;
    std::string text;
    double number;
    std::string format;
  };
  using K = workbook::Cell;
  // Dates are stored as day numbers: 09/27/1906 is 2462 and 10/27/1906, 30 days later, 2492. The
  // spreadsheet counts 1900-01-01 as 1 and includes a 29 February 1900 that never was. Percentages
  // are stored as fractions, so 6.000 % is 0.06.
  const std::vector<Expect> expected{
      {"A1", K::Text, "Corvex", 0, "General"},
      {"A2", K::Text, "Amortization", 0, "General"},
      {"A4", K::Text, "Interest rate", 0, "General"},
      {"B4", K::Number, "", 0.06, "0.000 %"},
      {"B5", K::Number, "", 10000, "#,##0.00\" \xE2\x82\xAC\""},
      {"B6", K::Text, "Monthly", 0, "General"},
      {"A8", K::Text, "Payment", 0, "General"},
      {"B8", K::Number, "", 193.33, "0.00\" \xE2\x82\xAC\""},
      {"A10", K::Text, "Period", 0, "General"},
      {"D10", K::Text, "Balance", 0, "General"},
      {"A11", K::Number, "", 1, "0"},
      {"B11", K::Number, "", 2462, "mm\\/dd\\/yyyy"},
      {"C11", K::Number, "", 193.33, "0.00"},
      {"D11", K::Number, "", 9856.67, "#,##0.00"},
      {"B12", K::Number, "", 2492, "mm\\/dd\\/yyyy"},
  };
  for (const Expect& e : expected) {
    const workbook::Cell* cell = sheet.At(e.cell);
    // A cell that was not written is null, so the test must stop here before using it.
    ASSERT_NE(cell, nullptr) << e.cell;
    EXPECT_EQ(cell->kind, e.kind) << e.cell << " holds \"" << cell->text << "\" " << cell->number;
    if (e.kind == K::Text) {
      EXPECT_EQ(cell->text, e.text) << e.cell;
    } else {
      // A value such as 6 / 100 may differ in its last bits, so the comparison allows for
      // rounding.
      EXPECT_DOUBLE_EQ(cell->number, e.number) << e.cell;
    }
    EXPECT_EQ(cell->format, e.format) << e.cell;
  }
  // The loop above has made sure that these cells exist.
  EXPECT_TRUE(sheet.At("A1")->bold && sheet.At("A10")->bold && sheet.At("D10")->bold) << "title and headings";
  EXPECT_FALSE(sheet.At("A4")->bold || sheet.At("A11")->bold);
  // The cells below decide how a heading stands. Column D counts as figures although its last cell
  // is empty, while "first" makes E a column of text.
  EXPECT_TRUE(sheet.At("A10")->right && sheet.At("D10")->right) << "the headings of figures stand right";
  EXPECT_FALSE(sheet.At("E10")->right) << "the heading of a column of text stays left";
  EXPECT_EQ(sheet.At("E11")->text, "first");
  // Nothing is written for an empty cell, not even an empty text.
  EXPECT_EQ(sheet.At("D12"), nullptr) << "an empty cell stays empty";
  EXPECT_EQ(sheet.At("C3"), nullptr);
}

TEST(ExportRichText, ParagraphsBeforeTheTableAndOneTableRowPerLine) {
  ExportText area;
  // The title is split after the hex escape, because the "e" that follows is a hex digit too and
  // would be taken into it.
  Compose(area,
          "Corvex Life Table: Fran\xC3\xA7"
          "e {2010}",
          "\nSource: a\\b\n\n", "Age\tlx\tqx\n0\t100,000\t0.00500\n1\t99,500\t0.00050\n");
  const std::string rtf = ExportFormats::RichText(ExportFormats::LinesOf(area), English());
  // Searching backwards from position 0 can match only at the start, so this checks the prefix.
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u) << rtf;
  EXPECT_EQ(rtf.back(), '\n');
  EXPECT_EQ(rtf[rtf.size() - 2], '}');
  // Each search goes on one character after the last match, so every occurrence is counted.
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t at = rtf.find(what); at != std::string::npos; at = rtf.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("\\trowd"), 3u) << "the heading line and two rows";
  EXPECT_EQ(count("\\row\n"), 3u);
  EXPECT_EQ(count("\\cell\n"), 9u) << "three cells a row";
  EXPECT_EQ(count("\\trhdr"), 1u) << "the heading row repeats on every page";
  EXPECT_EQ(count("\\par\n"), 4u) << "title, source and two empty lines as paragraphs:\n" << rtf;
  EXPECT_NE(rtf.find("\\b\\qr Age\\cell"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\b\\qr lx\\cell"), std::string::npos) << "headings of figures stand right\n" << rtf;
  EXPECT_NE(rtf.find("\\qr 99,500\\cell"), std::string::npos) << rtf;
  // Sizes are in half points, so 13 points become 26. The character U+00E7 is written as its
  // decimal number 231 with "?" as the fallback, and braces get a backslash because RTF uses them
  // for groups.
  EXPECT_NE(rtf.find("\\fs26\\b Corvex Life Table: Fran\\u231?e \\{2010\\}\\par"), std::string::npos) << rtf;
  // The source holds one backslash, which the RTF must double.
  EXPECT_NE(rtf.find("Source: a\\\\b\\par"), std::string::npos) << rtf;
  // Tabs of the buffer must not come through raw: they become cells in the table and tab commands
  // in paragraphs.
  EXPECT_EQ(rtf.find_first_of("\r\t"), std::string::npos);
  // Taken as unsigned, because a byte above 0x7F in a signed char would be negative and pass the
  // check.
  for (unsigned char c : rtf) EXPECT_LT(c, 0x80) << "RTF is 7-bit text";
}

TEST(ExportRichText, CaptionLinesLineUpAtATabStopAndWideCharactersAreEscaped) {
  ExportText area;
  Compose(area, "Corvex", "\nLoan amount\t10,000.00 \xE2\x82\xAC\nLabel \xF0\x9F\x98\x80\tx\n", "");
  const std::string rtf = ExportFormats::RichText(ExportFormats::LinesOf(area), English());
  // A paragraph with a tab gets its own tab stop, so that the values after the captions line up.
  // The euro sign U+20AC is 8364.
  EXPECT_NE(rtf.find("\\tx2000 Loan amount\\tab 10,000.00 \\u8364?\\par"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("Label \\u-10179?\\u-8704?\\tab x\\par"), std::string::npos) << "a surrogate pair\n" << rtf;
  // The mark was set, but no text followed it.
  EXPECT_EQ(rtf.find("\\trowd"), std::string::npos) << "an empty table writes no row";
}
