// The one formatter of a schedule's typed cells, and what a workbook keeps of each: the text as
// the details list shows it, and the number (as shown, with the number format that shows it so),
// the date or the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculations/schedule.h"
#include "dates/date.h"
#include "dates/dateglobals.h"
#include "formatting/globalsandconstants.h"
#include "platform/fakes.h"
#include "widgets/schedulecells.h"

using calculations::CellMark;
using calculations::Schedule;
using calculations::ScheduleCell;
using ExportFormats::CellValue;

namespace {

// Checks how typed schedule cells become the text shown in a list and the value kept in a
// workbook, and how a schedule guards its rows and columns. The formatter tests build cells
// directly or through a Schedule, pass them to schedulecells and compare the result with literals;
// Describe flattens a workbook value into one string for that. The fixture sets the number format
// and the date and rounding globals before each test, because the formatter's results depend on
// them. The last test needs none of this and works on a Schedule alone.
std::string Describe(const CellValue& v) {
  switch (v.type) {
    case CellValue::Type::Text: return "text";
    case CellValue::Type::Number: return "number " + std::to_string(v.number) + " [" + v.format + "]";
    case CellValue::Type::Date:
      return "date " + std::to_string(v.year) + "-" + std::to_string(v.month) + "-" + std::to_string(v.day) + " [" +
             v.format + "]";
  }
  // Reached only if the type is none of the three enumerators, as the switch has no default.
  return "?";
}

ExportFormats::Conventions English() {
  ExportFormats::Conventions c;
  // Zero-based places in the date: month first, then day, then year, which gives mm, dd, yyyy in
  // the expected formats.
  c.month = 0, c.day = 1, c.year = 2;
  c.dateSeparator = "/";
  // The words between quotes are literal text inside the format, so the commas and blanks are kept
  // as they stand.
  c.longDateFormat = "dddd\", \"mmmm\" \"d\", \"yyyy";
  return c;
}

struct ScheduleCells : ::testing::Test {
  void SetUp() override {
    fakes.numberFormat.decimal = ".";
    fakes.numberFormat.thousands = ",";
    MGlobalsAndConstants::gSystemDateFields[0] = "/";
    MGlobalsAndConstants::gSystemFormat = "[mm/dd/yyyy]";
    // A Rate cell is given no decimals of its own; this 3 is what makes 6.5 show as 6.500 and take
    // the format #,##0.000.
    MGlobalsAndConstants::gPercentageRounding = 3;
  }
  platform::FakeServices fakes;
};

}  // namespace

TEST_F(ScheduleCells, EveryKindShowsAsTheDetailsListShowsIt) {
  Schedule s;
  const std::int32_t day = static_cast<std::int32_t>(MDates::CivilToDays(2010, 3, 15));
  struct Case {
    ScheduleCell cell;
    const char* text;
  };
  // Decimals come from the cell: 0.0062227 with 5 shows 0.00622, and 203.284 with 2 shows 203.28.
  // A mark on an amount goes in front of the figure, while a cell made by Marked shows the mark
  // alone. Text cells are made through s, so the formatter gets that same schedule.
  const std::vector<Case> cases{
      {ScheduleCell::Amount(1234.5, 2), "1,234.50"},
      {ScheduleCell::Count(360), "360"},
      {ScheduleCell::Factor(0.0062227, 5), "0.00622"},
      {ScheduleCell::Rate(6.5), "6.500"},
      {ScheduleCell::Amount(203.284, 2).With(CellMark::ExtraPayment), "+ 203.28"},
      {ScheduleCell::Amount(10000, 2).With(CellMark::AtLeast), "> 10,000.00"},
      {ScheduleCell::Date(day), "03/15/2010"},
      {ScheduleCell::Marked(CellMark::Ellipsis), "..."},
      {ScheduleCell::Marked(CellMark::Infinite), "\u221E"},
      {ScheduleCell::Marked(CellMark::MinusInfinite), "- \u221E"},
      {ScheduleCell::Marked(CellMark::Unknown), "?"},
      {ScheduleCell::Marked(CellMark::Totals), "Totals"},
      {s.Text("New Year's Day"), "New Year's Day"},
      {ScheduleCell::Blank(), ""},
      {ScheduleCell{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(schedulecells::Text(s, c.cell), c.text);
}

TEST_F(ScheduleCells, AWorkbookKeepsTheShownNumberWithItsFormatTheDateAndTheRestAsText) {
  Schedule s;
  const std::int32_t day = static_cast<std::int32_t>(MDates::CivilToDays(2010, 3, 15));
  struct Case {
    ScheduleCell cell;
    std::string expected;
  };
  // An amount's mark moves into the number format as quoted text, so "+ 203.28" remains the number
  // 203.28 and can still be summed. Two values fall back to text: the date 1899-12-31 and the
  // amount 1e16.
  const std::vector<Case> cases{
      // The value as shown, so that a sum of the column is the sum of the figures shown.
      {ScheduleCell::Amount(1234.567, 2), "number 1234.570000 [#,##0.00]"},
      {ScheduleCell::Count(12), "number 12.000000 [#,##0]"},
      {ScheduleCell::Rate(6.5), "number 6.500000 [#,##0.000]"},
      {ScheduleCell::Amount(203.284, 2).With(CellMark::ExtraPayment), "number 203.280000 [\"+ \"#,##0.00]"},
      {ScheduleCell::Amount(10000, 2).With(CellMark::AtLeast), "number 10000.000000 [\"> \"#,##0.00]"},
      {ScheduleCell::Date(day), "date 2010-3-15 [mm\\/dd\\/yyyy]"},
      // A date in words is the date with the format of the system's long date.
      {ScheduleCell::LongDate(day), "date 2010-3-15 [dddd\", \"mmmm\" \"d\", \"yyyy]"},
      {ScheduleCell::LongDate(static_cast<std::int32_t>(MDates::CivilToDays(1899, 12, 31))), "text"},
      {ScheduleCell::Amount(1e16, 2), "text"},
      {ScheduleCell::Marked(CellMark::Unknown), "text"},
      {s.Text("Monthly"), "text"},
  };
  // Describe gives only the type of a text value, not its content; numbers appear with the six
  // decimals of std::to_string, so 1234.57 reads 1234.570000.
  for (const Case& c : cases)
    EXPECT_EQ(Describe(schedulecells::Value(c.cell, English())), c.expected) << schedulecells::Text(s, c.cell);
}

// Writes count rows and columns from 1, reads from 0. With two rows, row 0, row 3 and column 6 are
// refused, and so is SetFirst on row 3, which counts once although it carries two cells: four in
// all. The write to row 2, column 5 is accepted and is read back as Cell(1, 4).
TEST(Schedule, WritesOutsideTheRowsOrColumnsAreRefusedAndCounted) {
  Schedule s;
  s.SetRowCount(2);
  s.Set(0, 2, ScheduleCell::Amount(1, 0));
  s.Set(3, 2, ScheduleCell::Amount(1, 0));
  s.Set(1, 6, ScheduleCell::Amount(1, 0));
  s.SetFirst(3, ScheduleCell::Date(0), ScheduleCell::Count(0));
  s.Set(2, 5, ScheduleCell::Amount(7, 0));
  s.SetFirst(1, ScheduleCell::Date(5), ScheduleCell::Count(1));
  s.Set(1, 1, ScheduleCell::Marked(CellMark::Totals));
  EXPECT_EQ(s.RefusedWrites(), 4);
  EXPECT_EQ(s.Cell(1, 4), ScheduleCell::Amount(7, 0));
  EXPECT_FALSE(s.Rows()[0].dateAndPeriod) << "a single cell in column 1 replaces the date and the period";
  EXPECT_EQ(s.Cell(0, 0), ScheduleCell::Marked(CellMark::Totals));
  // Reading past the last row is allowed and gives a cell that was never written.
  EXPECT_FALSE(s.Cell(5, 0).written);
}
