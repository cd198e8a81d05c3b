// The bank-holiday calculation saved as a person saves it, after choosing a country and typing a
// year: the saved text and the workbook name the country and the year the window shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "mainwindow/calculationids.h"
#include "mainwindow/wholewindow.h"
#include "support/workbook.h"

namespace fs = std::filesystem;

namespace {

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
  // The row whose column A holds the text; 0 when none does.
  static int RowOf(const workbook::Sheet& sheet, const std::string& text) {
    for (int r = 1; r <= sheet.rows; ++r) {
      const workbook::Cell* cell = sheet.At("A" + std::to_string(r));
      if (cell != nullptr && cell->kind == workbook::Cell::Text && cell->text == text) return r;
    }
    return 0;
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

TEST_F(SavedDates, TheBankHolidayListNamesItsCountryAndYear) {
  Choose(Calc::BankHolidays);
  PickCountry("Italy");
  Type(1, "2024");
  ShowDetails();
  ASSERT_GT(Rows(), 5);

  const std::string country = w().LabelInput(0).Text(), year = w().LabelInput(1).Text();
  const std::string text = SavedText();
  EXPECT_NE(text.find("\n" + country + "\tItaly\n" + year + "\t2024\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("??"), std::string::npos) << text;

  const workbook::Sheet sheet = SavedWorkbook();
  const int countryRow = RowOf(sheet, country), yearRow = RowOf(sheet, year);
  ASSERT_GT(countryRow, 0);
  ASSERT_EQ(yearRow, countryRow + 1);
  EXPECT_EQ(sheet.At("B" + std::to_string(countryRow))->text, "Italy");
  const workbook::Cell* typedYear = sheet.At("B" + std::to_string(yearRow));
  ASSERT_EQ(typedYear->kind, workbook::Cell::Number) << typedYear->text;
  EXPECT_DOUBLE_EQ(typedYear->number, 2024);
  EXPECT_EQ(typedYear->format, "0") << "a year shows no thousands separator";
}
