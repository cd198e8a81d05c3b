// The date calculations saved as a person saves them, after typing their inputs: the bank-holiday
// list names its country and year, and a saved workbook keeps every date the window shows as a
// date (a number of days with a date format that shows it as the window does), whether the window
// writes it in figures or in words. The fake system writes short dates as "3/1/24" and long dates
// as "Friday, March 1, 2024".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "mainwindow/calculationids.h"
#include "mainwindow/wholewindow.h"
#include "support/workbook.h"

namespace fs = std::filesystem;

namespace {

// The spreadsheet formats of the fake system's dates.
const std::string kShortDate = "m\"/\"d\"/\"yy";
const std::string kLongDate = "dddd\", \"mmmm\" \"d\", \"yyyy";

struct SavedDates : ::testing::Test, WholeWindow {
  SavedDates() { fs::create_directories(folder); }

  fs::path Save(int kind, const std::string& name) {
    const fs::path file = folder / name;
    fakes.fileDialogs.answers = {file};
    w().SaveDetails(kind);
    EXPECT_TRUE(fs::exists(file)) << file;
    return file;
  }
  std::string SavedText() {
    std::ifstream in(Save(0, "dates.txt"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  workbook::Sheet SavedWorkbook() {
    workbook::Sheet sheet;
    std::string error;
    EXPECT_TRUE(workbook::Read(Save(1, "dates.xlsx"), sheet, error)) << error;
    return sheet;
  }
  // Expects the cell to be the date with the format: the spreadsheet's day number, counted from
  // 1 January 1900 as day 1 (with its 29 February 1900).
  static void ExpectDate(const workbook::Cell* cell, double serial, const std::string& format,
                         const std::string& what) {
    ASSERT_NE(cell, nullptr) << what;
    EXPECT_EQ(cell->kind, workbook::Cell::Number) << what << ": text \"" << cell->text << "\"";
    EXPECT_DOUBLE_EQ(cell->number, serial) << what;
    EXPECT_EQ(cell->format, format) << what;
  }
  // Chooses the row of the holiday pop-up that shows the country, as a click does.
  void PickCountry(const std::string& name) {
    PopupChoices& popup = w().PopupHolidayCountry;
    for (int row = 0; row < popup.ListCount(); ++row)
      if (popup.List(row) == name) {
        popup.SetListIndex(row);
        return;
      }
    ADD_FAILURE() << "no country " << name;
  }

  fs::path folder = fakes.folders.root / "Documents";
};

}  // namespace

TEST_F(SavedDates, TheBankHolidayListNamesItsCountryAndYearAndKeepsItsDays) {
  Choose(Calc::BankHolidays);
  PickCountry("Italy");
  Type(1, "2024");
  ShowDetails();
  ASSERT_GT(Rows(), 5);
  ASSERT_EQ(Cell(1, 1), "Monday, January 1, 2024");
  ASSERT_EQ(Cell(Rows(), 1), "Thursday, December 26, 2024");

  const std::string country = w().LabelInput(0).Text(), year = w().LabelInput(1).Text();
  const std::string text = SavedText();
  EXPECT_NE(text.find("\n" + country + "\tItaly\n" + year + "\t2024\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("??"), std::string::npos) << text;

  const workbook::Sheet sheet = SavedWorkbook();
  const int countryRow = sheet.RowOf(country), yearRow = sheet.RowOf(year);
  ASSERT_GT(countryRow, 0);
  ASSERT_EQ(yearRow, countryRow + 1);
  EXPECT_EQ(sheet.At("B" + std::to_string(countryRow))->text, "Italy");
  const workbook::Cell* typedYear = sheet.At("B" + std::to_string(yearRow));
  ASSERT_EQ(typedYear->kind, workbook::Cell::Number) << typedYear->text;
  EXPECT_DOUBLE_EQ(typedYear->number, 2024);
  EXPECT_EQ(typedYear->format, "0") << "a year shows no thousands separator";
  // The list's rows are the last rows of the sheet, from New Year's Day to St Stephen's Day.
  const int first = sheet.rows - Rows() + 1;
  EXPECT_EQ(sheet.At("B" + std::to_string(first))->text, Cell(1, 2));
  ExpectDate(sheet.At("A" + std::to_string(first)), 45292, kLongDate, "1 January 2024");
  ExpectDate(sheet.At("A" + std::to_string(sheet.rows)), 45652, kLongDate, "26 December 2024");
  for (int r = first; r <= sheet.rows; ++r)
    EXPECT_EQ(sheet.At("A" + std::to_string(r))->kind, workbook::Cell::Number) << "row " << r;
}

TEST_F(SavedDates, TheDateSeriesKeepsItsEndDateAsADate) {
  Choose(Calc::DateSeries);
  Pick(w().PopupPeriods(1), 12);
  Type(1, "12");
  TypeDate(0, "01/31/2024");
  Settle();
  ASSERT_EQ(Result(0), "Friday, January 31, 2025") << "twelve months on";
  const workbook::Sheet sheet = SavedWorkbook();
  const int end = sheet.RowOf(w().BevelButtonResult(0).Caption());
  ASSERT_GT(end, 0);
  ExpectDate(sheet.At("B" + std::to_string(end)), 45688, kLongDate, "31 January 2025");
}

TEST_F(SavedDates, TheTermDateKeepsBothItsDatesAsDates) {
  Choose(Calc::TermDate);
  TypeDate(0, "01/31/2024");
  Type(1, "30");
  Settle();
  ASSERT_EQ(Result(0), "3/1/24");
  ASSERT_EQ(Result(1), "Friday, March 1, 2024");
  const workbook::Sheet sheet = SavedWorkbook();
  for (int k = 0; k < 2; ++k) {
    const int row = sheet.RowOf(w().BevelButtonResult(k).Caption());
    ASSERT_GT(row, 0) << k;
    ExpectDate(sheet.At("B" + std::to_string(row)), 45352, k == 0 ? kShortDate : kLongDate, Result(k));
  }
}
