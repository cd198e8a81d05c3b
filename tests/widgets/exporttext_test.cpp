// The export text: insertions append in the style set before each, setting the
// text replaces everything, and Save writes the plain text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "widgets/exportformats.h"
#include "widgets/exporttext.h"

namespace fs = std::filesystem;
using Run = ExportText::Run;

namespace {
std::string ExportTextFileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ExportTextRuns(const std::vector<Run>& runs) {
  std::string text;
  for (const Run& r : runs)
    text += "[" + std::to_string(r.start) + "+" + std::to_string(r.length) + (r.bold ? " bold " : " ") +
            std::to_string(static_cast<int>(r.size)) + "]";
  return text;
}
}  // namespace

TEST(ExportText, InsertionsComeOutInOrderWithTheStyleSetBeforeEach) {
  ExportText area;
  area.SetSelBold(true);
  area.SetSelTextSize(13);
  area.SetSelText("Corvex\rLoan");
  area.SetSelBold(false);
  area.SetSelTextSize(10);
  area.SetSelText("\r\r");
  area.SetSelText("Rate\t5 %\r");
  EXPECT_EQ(area.Text(), "Corvex\rLoan\r\rRate\t5 %\r");
  EXPECT_EQ(area.SelStart(), area.Text().size());
  EXPECT_EQ(ExportTextRuns(area.Runs()), "[0+11 bold 13][11+11 10]");
}

TEST(ExportText, SettingTheTextReplacesTextAndStyles) {
  ExportText area;
  area.SetSelBold(true);
  area.SetSelText("old export");
  area.SetText("");
  EXPECT_EQ(area.Text(), "");
  EXPECT_EQ(area.SelStart(), 0u);
  EXPECT_TRUE(area.Runs().empty());
  area.SetSelText("new");
  EXPECT_EQ(area.Text(), "new");
  area.SetText("whole");
  EXPECT_EQ(area.SelStart(), 5u);
  EXPECT_EQ(ExportTextRuns(area.Runs()), "[0+5 9]");
  area.SetSelBold(true);
  area.SetSelTextSize(12);
  area.SetSelText("!");
  EXPECT_EQ(area.Text(), "whole!");
  EXPECT_EQ(ExportTextRuns(area.Runs()), "[0+5 9][5+1 bold 12]");
}

TEST(ExportText, SaveWritesThePlainTextUnchanged) {
  const fs::path folder = fs::temp_directory_path() / ("corvex-styled-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  ExportText area;
  area.SetSelBold(true);
  area.SetSelText("Titel \xC3\xA4\r");
  area.SetSelBold(false);
  area.SetSelText("a\tb\r");
  EXPECT_TRUE(area.Save(folder / "out.txt", true));
  EXPECT_EQ(ExportTextFileBytes(folder / "out.txt"), "Titel \xC3\xA4\ra\tb\r");
  EXPECT_FALSE(area.Save(folder / "out.txt" / "below a file", true));
  fs::remove_all(folder);
}

TEST(ExportText, StartsPlainAtNinePoints) {
  ExportText text;
  EXPECT_FALSE(text.SelBold());
  EXPECT_EQ(text.SelTextSize(), 9);
  text.SetSelText("a");
  EXPECT_EQ(ExportTextRuns(text.Runs()), "[0+1 9]");
}

// A typed line keeps its values beside its text; the files find them by where the line starts,
// also after text was inserted before it, and setting the text drops them.
TEST(ExportText, TypedLinesKeepTheirValuesWhereTheirTextStands) {
  ExportText area;
  area.SetSelText("Title\n");
  ExportFormats::CellValue number;
  number.type = ExportFormats::CellValue::Type::Number;
  number.number = 1234.5;
  number.format = "#,##0.00";
  area.SetSelLine({{"Loan:", {}}, {"1,234.50", number}});
  EXPECT_EQ(area.Text(), "Title\nLoan:\t1,234.50\n");
  ASSERT_NE(area.TypedLineAt(6), nullptr);
  EXPECT_EQ(area.TypedLineAt(6)->at(1).number, 1234.5);
  EXPECT_EQ(area.TypedLineAt(0), nullptr);
  const std::vector<ExportFormats::Line> lines = ExportFormats::LinesOf(area);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].values.empty());
  ASSERT_EQ(lines[1].values.size(), 2u);
  EXPECT_EQ(lines[1].values[1].format, "#,##0.00");
  area.SetText("x");
  EXPECT_EQ(area.TypedLineAt(6), nullptr);
}
