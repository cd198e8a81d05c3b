// Saving the export buffer: the dialog's request, the safe write, the alert that names a file
// that could not be saved, and the buffer emptied after every save.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "controls/custom/exportfile.h"
#include "controls/custom/wsavedetailsdata.h"
#include "controls/fakes.h"
#include "texts/localizedstring.h"

namespace fs = std::filesystem;

namespace {
// Binary mode keeps the carriage returns as they were written, so contents compare byte for byte.
// A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The buffer belongs to a shared instance and outlives each test, so it is emptied both before and
// after. The fakes must stay declared ahead of the folder, whose initial value is built from their
// root.
struct ExportFileTest : ::testing::Test {
  platform::FakeServices fakes;
  fs::path folder = fakes.folders.root / "exports";
  StyledTextArea& buffer = WSaveDetailsData::Instance().OutField;
  void SetUp() override {
    fs::create_directories(folder);
    buffer.SetText("");
  }
  void TearDown() override {
    buffer.SetText("");
    // One test switches the interface to German; without this reset its language would carry over
    // to tests that expect English alerts.
    texts::ClearTranslations();
    texts::SetCurrentLanguage("en");
  }
};
}  // namespace

TEST_F(ExportFileTest, TheDialogOffersTheThreeExportExtensionsUnderOneFilter) {
  // One answer is queued and the first request uses it up, so the second request further down
  // finds none and counts as cancelled.
  fakes.fileDialogs.answers = {folder / "mine"};
  const auto chosen = ExportFile::AskFile("Corvex Results.xls", "Save");
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, folder / "mine");
  ASSERT_EQ(fakes.fileDialogs.asked.size(), 1u);
  const platform::SaveFileRequest& asked = fakes.fileDialogs.asked[0];
  EXPECT_EQ(asked.proposedName, "Corvex Results.xls");
  EXPECT_EQ(asked.prompt, "Save");
  EXPECT_EQ(asked.extensions, (std::vector<std::string>{"txt", "xls", "doc"}));
  EXPECT_FALSE(ExportFile::AskFile("x", "").has_value()) << "no answer queued cancels";
  // Four indexes are asked but the joined text has room for three extensions, so an index that
  // names none must add nothing.
  EXPECT_EQ(ExportFile::Extension(0) + ExportFile::Extension(1) + ExportFile::Extension(2) + ExportFile::Extension(3),
            ".txt.xls.doc");
}

TEST_F(ExportFileTest, ASavedBufferIsWrittenAndEmptied) {
  buffer.SetSelText("Corvex\rA\tB\r");
  EXPECT_TRUE(ExportFile::SaveBuffer(folder / "r.txt"));
  EXPECT_EQ(ReadAll(folder / "r.txt"), "Corvex\rA\tB\r");
  EXPECT_EQ(buffer.Text(), "");
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

// A folder that is a regular file cannot hold a file for any user, root included.
TEST_F(ExportFileTest, AnUnwritablePathShowsTheAlertWithTheFileName) {
  // The temporary stream closes at the end of the statement, so the regular file exists before the
  // save tries to use it as a folder.
  std::ofstream(folder / "plain") << "x";
  buffer.SetSelText("text");
  const fs::path file = folder / "plain" / "Corvex Results.xls";
  EXPECT_FALSE(ExportFile::SaveBuffer(file));
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  const platform::AlertRequest& alert = fakes.alerts.shown[0];
  EXPECT_EQ(alert.icon, platform::AlertRequest::Icon::Stop);
  EXPECT_EQ(alert.message, "Error");
  EXPECT_EQ(alert.explanation, "The file \"Corvex Results.xls\" could not be saved.");
  EXPECT_EQ(alert.actionCaption, "OK");
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(buffer.Text(), "") << "the buffer is emptied after a failed save too";
}

TEST_F(ExportFileTest, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
  const fs::path file = folder / "old.txt";
  std::ofstream(file, std::ios::binary) << "old content\r";
  // 64 KiB against the limit of 4096 bytes set below makes the write start and then fail partway.
  buffer.SetSelText(std::string(64 * 1024, 'x'));
  // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
  // signal ignored, the write returns an error that the save can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Only the soft limit is lowered; the hard limit stays, so the process may raise it again
  // without privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = ExportFile::SaveBuffer(file);
  // The limit is put back before the first expectation, since it holds for the whole process and
  // could also cut off a test report written to a file.
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadAll(file), "old content\r");
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].explanation, "The file \"old.txt\" could not be saved.");
  size_t files = 0;
  // The old file is the one regular file expected here; a second would be a leftover of the failed
  // write.
  for (const auto& entry : fs::directory_iterator(folder)) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1u) << "no temporary file is left behind";
}

TEST_F(ExportFileTest, TheAlertIsInTheInterfaceLanguage) {
  texts::SetCurrentLanguage("de");
  // The alert is called directly, without a save. Its text shows the file name alone, not the
  // folder.
  ExportFile::ShowNotSaved(folder / "Zins.doc");
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].explanation, "Die Datei \"Zins.doc\" konnte nicht gesichert werden.");
}
