// The File menu's save commands through a fake dialog: the proposed names, the file written with
// the composed text, a cancelled dialog, and the alert of a file that could not be saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "mainwindow/calculationids.h"
#include "mainwindow/export/exportfixture.h"

namespace fs = std::filesystem;

namespace {
// Runs the window's SaveDetails against a fake file dialog and checks the dialog's requests, the
// text buffer, the saved file and the alerts. The fixture composes the expected text once through
// SaveDetailsSetup and then empties the buffer. A test that wants a file queues its path in the
// dialog's answers before saving; with none queued, the dialog ends as cancelled. Files are read
// back in binary, so line ends are compared exactly as written.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct SaveDetails : ::testing::Test, ExportFixture {
  SaveDetails() {
    fs::create_directories(folder);
    Calculation(Calc::Amortization, "Amortization");
    Result(0, "Payment", "1,000.00");
    w().SaveDetailsSetup();
    composed = Buffer().Text();
    // Text left here would let the checks for a composed buffer pass even if SaveDetails composed
    // nothing.
    Buffer().SetText("");
  }
  fs::path folder = fakes.folders.root / "Documents";
  // The document of the calculation as the window shows it, input lines included.
  std::string composed;
};
}  // namespace

TEST_F(SaveDetails, EachKindProposesItsExtensionUnderItsOwnFilter) {
  for (int kind = 0; kind < 3; ++kind) w().SaveDetails(kind);
  ASSERT_EQ(fakes.fileDialogs.asked.size(), 3u);
  EXPECT_EQ(fakes.fileDialogs.asked[0].proposedName, "Corvex Results.txt");
  EXPECT_EQ(fakes.fileDialogs.asked[1].proposedName, "Corvex Results.xlsx");
  EXPECT_EQ(fakes.fileDialogs.asked[2].proposedName, "Corvex Results.rtf");
  EXPECT_EQ(fakes.fileDialogs.asked[0].extensions, std::vector<std::string>{"txt"});
  EXPECT_EQ(fakes.fileDialogs.asked[1].extensions, std::vector<std::string>{"xlsx"});
  EXPECT_EQ(fakes.fileDialogs.asked[2].extensions, std::vector<std::string>{"rtf"});
}

TEST_F(SaveDetails, TheChosenFileHoldsTheComposedTextUnderTheNameAsTyped) {
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(composed.rfind("Corvex\nAmortization\n\n" + w().LabelInput(0).Text() + "\t", 0), 0u) << composed;
  EXPECT_NE(composed.find("\n\nPayment\t1,000.00\n"), std::string::npos) << composed;
  fakes.fileDialogs.answers = {folder / "my loan"};
  w().SaveDetails(0);
  EXPECT_EQ(ReadAll(folder / "my loan"), composed);
  EXPECT_FALSE(fs::exists(folder / "my loan.txt"));
  EXPECT_EQ(Buffer().Text(), "");
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

TEST_F(SaveDetails, ACancelledDialogWritesNothingAndKeepsTheComposedText) {
  w().SaveDetails(2);
  EXPECT_EQ(Buffer().Text(), composed);
  EXPECT_TRUE(fs::is_empty(folder));
  fakes.fileDialogs.answers = {folder / "again.txt"};
  // The buffer still holds the text of the cancelled save; appending to it would write the
  // document twice.
  w().SaveDetails(0);
  EXPECT_EQ(ReadAll(folder / "again.txt"), composed) << "the next save composes afresh";
}

TEST_F(SaveDetails, AnUnknownKindComposesAndAsksNothing) {
  w().SaveDetails(3);
  EXPECT_TRUE(fakes.fileDialogs.asked.empty());
  EXPECT_EQ(Buffer().Text(), composed);
}

TEST_F(SaveDetails, AFileThatCannotBeWrittenIsReportedByName) {
  // A regular file stands where the next path needs a folder, so opening anything below it fails.
  std::ofstream(folder / "plain") << "x";
  fakes.fileDialogs.answers = {folder / "plain" / "Corvex Results.txt"};
  w().SaveDetails(0);
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].explanation, "The file \"Corvex Results.txt\" could not be saved in the folder \"" +
                                                   (folder / "plain").string() +
                                                   "\".\rReason: a part of the path is not a folder.");
  // A failed write empties the buffer just as a successful one does; only a cancelled dialog
  // leaves the text.
  EXPECT_EQ(Buffer().Text(), "");
}
