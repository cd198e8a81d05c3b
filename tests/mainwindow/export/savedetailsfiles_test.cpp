// The saved files as a spreadsheet and a word processor read them: the workbook read back from its
// package's XML holds the results and the schedule as numbers in their own cells, with the number
// formats they show; the RTF document holds the schedule as a table under its column headings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/export/exportfixture.h"
#include "support/workbook.h"

namespace fs = std::filesystem;
using calculate::NumberResult;

namespace {
const std::string kEuro = "\xE2\x82\xAC";

struct SavedFiles : ::testing::Test, ExportFixture {
  SavedFiles() {
    fs::create_directories(folder);
    Calculation(Calc::Amortization, "Amortization");
    w().cv->CurString = " " + kEuro;
    // The results as the calculation writes them: "1,000.00 €", "776.00 €".
    Result(0, "Payment", NumberResult(1000, 2, "", w().cv->CurString));
    Result(1, "Total interest", NumberResult(776, 2, "", w().cv->CurString));
    Schedule({"Date", "Payment", "Interest", "Balance"},
             {{"01/01/2010", "1,000.00", "400.00", "9,400.00"}, {"01/01/2011", "1,000.00", "376.00", ""}},
             {{"1", "01/01/2010"}, {"2", "01/01/2011"}});
    w().cv->CanShowPeriodsDates = true;
  }
  // Saves with the kind through the fake dialog.
  fs::path Save(int kind, const std::string& name) {
    const fs::path file = folder / name;
    fakes.fileDialogs.answers = {file};
    w().SaveDetails(kind);
    EXPECT_TRUE(fs::exists(file)) << file;
    return file;
  }
  fs::path folder = fakes.folders.root / "Documents";
};
}  // namespace

TEST_F(SavedFiles, TheWorkbookHoldsThePaymentAsANumberWithItsFormat) {
  workbook::Sheet sheet;
  std::string error;
  ASSERT_TRUE(workbook::Read(Save(1, "Corvex Results.xlsx"), sheet, error)) << error;
  const int payment = sheet.RowOf("Payment");
  ASSERT_GT(payment, 0);
  const workbook::Cell* value = sheet.At("B" + std::to_string(payment));
  ASSERT_NE(value, nullptr);
  ASSERT_EQ(value->kind, workbook::Cell::Number) << "\"" << value->text << "\"";
  EXPECT_DOUBLE_EQ(value->number, 1000);
  EXPECT_EQ(value->format, "#,##0.00\" " + kEuro + "\"");

  const int heading = sheet.RowOf("Year");
  ASSERT_GT(heading, payment);
  const std::vector<std::string> headings{"Year", "Date", "Payment", "Interest", "Balance"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(sheet.At(workbook::Reference(c, heading))->text, headings[c]);
  // The second schedule row: its year, its date, two amounts and an empty balance.
  const int row = heading + 2;
  EXPECT_EQ(sheet.At("A" + std::to_string(row))->number, 2);
  const workbook::Cell* date = sheet.At("B" + std::to_string(row));
  EXPECT_EQ(date->kind, workbook::Cell::Number);
  EXPECT_DOUBLE_EQ(date->number, 40544) << "1 January 2011";
  EXPECT_EQ(date->format, "mm\\/dd\\/yyyy");
  EXPECT_DOUBLE_EQ(sheet.At("C" + std::to_string(row))->number, 1000);
  EXPECT_EQ(sheet.At("C" + std::to_string(row))->format, "#,##0.00");
  EXPECT_DOUBLE_EQ(sheet.At("D" + std::to_string(row))->number, 376);
  EXPECT_EQ(sheet.At("E" + std::to_string(row)), nullptr);
  EXPECT_EQ(sheet.rows, row);
}

TEST_F(SavedFiles, TheDocumentHoldsTheScheduleAsATableUnderItsHeadings) {
  std::ifstream in(Save(2, "Corvex Results.rtf"), std::ios::binary);
  const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  const size_t table = rtf.find("\\trowd");
  ASSERT_NE(table, std::string::npos) << rtf;
  EXPECT_NE(rtf.find("Payment\\tab 1,000.00 \\u8364?\\par"), std::string::npos) << "a result line\n" << rtf;
  EXPECT_LT(rtf.find("Total interest"), table) << "the results come before the schedule";
  EXPECT_NE(rtf.find("\\trhdr", table), std::string::npos);
  size_t rows = 0;
  for (size_t at = table; (at = rtf.find("\\row\n", at)) != std::string::npos; ++at) ++rows;
  EXPECT_EQ(rows, 3u) << "the heading line and two schedule rows";
  EXPECT_NE(rtf.find("\\b\\qr Year\\cell", table), std::string::npos) << rtf.substr(table);
  EXPECT_NE(rtf.find("\\qr 01/01/2011\\cell", table), std::string::npos) << rtf.substr(table);
}
