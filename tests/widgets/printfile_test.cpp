// The PDF file a printout is printed into: put in place only whole, an earlier file kept byte for
// byte otherwise, no temporary file left, and the alert of a failed export when a printout that
// was complete could not be saved.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/fakes.h"
#include "plist/plisttest.h"
#include "plist/safefile.h"
#include "widgets/printfile.h"
#include "widgets/smallpdf.h"

namespace fs = std::filesystem;

namespace {

const std::string kEarlier = "%PDF-1.4 the earlier printout\n";

using plisttest::ReadAll;
using plisttest::WriteAll;

std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

struct PrintFileTest : ::testing::Test {
  platform::FakeServices fakes;
  fs::path folder = fakes.folders.root / "prints";
  fs::path file = folder / "print.pdf";
  void SetUp() override {
    fs::create_directories(folder);
    WriteAll(file, kEarlier);
  }
  // Prints bytes into the file in chunks of `chunk` bytes, as a PDF engine writes, and ends the
  // printout as complete or not.
  bool Print(const std::string& bytes, bool complete, size_t chunk = 7) {
    auto out = MPrinting::OpenPrintFile(file);
    if (!out->IsOpen()) return false;
    for (size_t at = 0; at < bytes.size(); at += chunk)
      out->Write(bytes.data() + at, std::min(chunk, bytes.size() - at));
    return out->Finish(complete);
  }
  std::string NotSaved(const char* reason) const {
    return "The file \"print.pdf\" could not be saved in the folder \"" + folder.string() + "\".\rReason: " + reason +
           ".";
  }
};

TEST(WholePdfTest, APdfCutShortAnywhereIsNotWhole) {
  const plisttest::TempFolder folder;
  const fs::path file = folder / "whole.pdf";
  const struct {
    std::string what;
    std::string bytes;
    bool whole;
  } cases[] = {
      {"the whole file", kSmallPdf, true},
      {"without the last line end", kSmallPdf.substr(0, kSmallPdf.size() - 1), true},
      {"with line ends and blanks after the mark", kSmallPdf + "\r\n \n", true},
      {"empty", "", false},
      {"the header alone", kSmallPdf.substr(0, 9), false},
      {"cut in the middle of the objects", kSmallPdf.substr(0, 100), false},
      {"cut before the cross-reference table", kSmallPdf.substr(0, 186), false},
      {"cut inside the cross-reference table", kSmallPdf.substr(0, 250), false},
      {"cut before startxref", kSmallPdf.substr(0, kSmallPdf.find("startxref")), false},
      {"cut inside the end-of-file mark", kSmallPdf.substr(0, kSmallPdf.size() - 3), false},
      // startxref and its offset still lead to the table: only the mark tells these apart from
      // a whole file.
      {"cut before the mark's last letter", kSmallPdf.substr(0, kSmallPdf.size() - 2), false},
      {"another comment in place of the mark", kSmallPdf.substr(0, kSmallPdf.size() - 6) + "%%END\n", false},
      {"no PDF header", "%!PS-Adobe" + kSmallPdf.substr(5), false},
      {"an offset past the end", kSmallPdf.substr(0, kSmallPdf.find("186")) + "999\n%%EOF\n", false},
      {"an offset that is not the table's", kSmallPdf.substr(0, kSmallPdf.find("186")) + "185\n%%EOF\n", false},
      {"no offset", kSmallPdf.substr(0, kSmallPdf.find("186")) + "%%EOF\n", false},
  };
  for (const auto& c : cases) {
    WriteAll(file, c.bytes);
    EXPECT_EQ(MPrinting::IsWholePdf(file), c.whole) << c.what << " (" << c.bytes.size() << " bytes)";
  }
  fs::remove(file);
  EXPECT_FALSE(MPrinting::IsWholePdf(file)) << "a missing file";
}

TEST_F(PrintFileTest, AWholePrintoutReplacesTheEarlierFile) {
  EXPECT_TRUE(Print(kSmallPdf, true));
  EXPECT_EQ(ReadAll(file), kSmallPdf);
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"print.pdf"});
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

TEST_F(PrintFileTest, ACancelledPrintoutKeepsTheEarlierFileWithoutAWord) {
  EXPECT_FALSE(Print(kSmallPdf, false));
  EXPECT_EQ(ReadAll(file), kEarlier);
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"print.pdf"});
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

// Every way a complete printout can fail to be saved keeps the earlier file byte for byte,
// leaves no temporary file and shows one alert that names the file, its folder and the reason.
TEST_F(PrintFileTest, APrintoutThatCannotBeSavedKeepsTheEarlierFileAndSaysWhy) {
  using Step = plistfiles::SaveFault::Step;
  const std::string longPdf = kSmallPdf.substr(0, 9) + "%" + std::string(200 * 1024, 'x') + "\n" + kSmallPdf.substr(9);
  const struct {
    const char* what;
    Step step;
    int error;
    std::uintmax_t fullAfter;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"the disk fills after 60 KiB", Step::Write, ENOSPC, 60 * 1024, longPdf, "no space left on the disk"},
      {"the disk fills before the end-of-file mark", Step::Write, ENOSPC, longPdf.size() - 2, longPdf,
       "no space left on the disk"},
      {"the file grows past the size allowed", Step::Write, EFBIG, 36 * 1024, longPdf, "the file is too large"},
      {"the folder takes no new file", Step::Create, EACCES, 0, kSmallPdf, "permission denied"},
      {"every write succeeds, but the engine's PDF is cut short", Step::Write, 0, 0, kSmallPdf.substr(0, 250),
       "the disk reported a read or write error"},
  };
  for (const auto& c : cases) {
    fakes.alerts.shown.clear();
    std::optional<plistfiles::SaveFault> fault;
    if (c.error != 0) fault.emplace(c.step, c.error, "print.pdf", c.fullAfter);
    EXPECT_FALSE(Print(c.bytes, true)) << c.what;
    EXPECT_EQ(ReadAll(file), kEarlier) << c.what;
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"print.pdf"}) << c.what << ": a temporary file is left";
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << c.what;
    EXPECT_EQ(fakes.alerts.shown[0].icon, platform::AlertRequest::Icon::Stop) << c.what;
    EXPECT_EQ(fakes.alerts.shown[0].explanation, NotSaved(c.reason)) << c.what;
  }
}

// The folder of a printout removed while it prints: no disk reported an error, the folder is gone,
// and the alert says so; nothing is made in its place. Finished later, as the program finishes it,
// too.
TEST_F(PrintFileTest, APrintoutWhoseFolderIsRemovedWhileItPrintsSaysSo) {
  for (const bool later : {false, true}) {
    SCOPED_TRACE(later ? "finished later" : "finished at once");
    fs::create_directories(folder);
    fakes.alerts.shown.clear();
    auto out = MPrinting::OpenPrintFile(file);
    ASSERT_TRUE(out->IsOpen());
    out->Write(kSmallPdf.data(), 100);
    fs::remove_all(folder);
    out->Write(kSmallPdf.data() + 100, kSmallPdf.size() - 100);
    if (later)
      out->FinishLater(true, [](bool) {});
    else
      EXPECT_FALSE(out->Finish(true));
    EXPECT_FALSE(fs::exists(folder));
    ASSERT_EQ(fakes.alerts.shown.size(), 1u);
    EXPECT_EQ(fakes.alerts.shown[0].explanation, NotSaved("the file or folder does not exist"));
  }
}

// The folder of a printout made read-only while it prints: the earlier file stays byte for byte,
// the printout can be neither put in place nor removed, and the alert names the hidden temporary
// file it left. Through the saves' own fault, whatever user runs the test, and through a real
// folder of mode 555 where the user's rights let it refuse.
TEST_F(PrintFileTest, APrintoutWhoseFolderTurnsReadOnlyNamesTheFileItLeaves) {
  for (const bool real : {false, true}) {
    SCOPED_TRACE(real ? "a folder of mode 555" : "the saves' fault");
    if (real && ::geteuid() == 0) {
      std::printf("left out: a real folder of mode 555: as root, which may write in any folder\n");
      continue;
    }
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path() != file) fs::remove(entry.path());
    fakes.alerts.shown.clear();
    auto out = MPrinting::OpenPrintFile(file);
    ASSERT_TRUE(out->IsOpen());
    out->Write(kSmallPdf.data(), kSmallPdf.size());
    std::optional<plistfiles::SaveFault> fault;
    if (real)
      fs::permissions(folder, fs::perms(0555));
    else
      fault.emplace(plistfiles::SaveFault::Step::Replace, EACCES, "print.pdf");
    EXPECT_FALSE(out->Finish(true));
    fs::permissions(folder, fs::perms(0755));
    EXPECT_EQ(ReadAll(file), kEarlier);
    const std::vector<std::string> files = FilesIn(folder);
    ASSERT_EQ(files.size(), 2u);
    const std::string left = files[0] == "print.pdf" ? files[1] : files[0];
    EXPECT_TRUE(left.starts_with(".print.pdf.corvexsave-")) << left;
    EXPECT_EQ(ReadAll(folder / left), kSmallPdf) << "the whole printout";
    ASSERT_EQ(fakes.alerts.shown.size(), 1u);
    EXPECT_EQ(fakes.alerts.shown[0].explanation, NotSaved("permission denied") +
                                                     "\nThe printout stays in the hidden file \"" + left +
                                                     "\" in that folder, which Corvex could not remove.");
  }
}

// A printout finished later waits for the disk on the worker, away from the window's thread: the
// earlier file stays until the run is back on the event loop, which puts the printout in place or
// shows the alert then; a run cancelled as the program ends keeps the earlier file and leaves no
// temporary file; a cancelled printout ends at once. The print file itself may go at once.
TEST_F(PrintFileTest, APrintoutFinishedLaterGoesInPlaceWhenTheWorkerIsBack) {
  const struct {
    const char* what;
    std::string bytes;
    bool complete;
    bool runCancelled;
    std::optional<bool> inPlace;
    std::string after;
    size_t alerts;
  } cases[] = {
      {"a whole printout", kSmallPdf, true, false, true, kSmallPdf, 0},
      {"a printout cut short", kSmallPdf.substr(0, 250), true, false, false, kEarlier, 1},
      {"a run cancelled as the program ends", kSmallPdf, true, true, std::nullopt, kEarlier, 0},
  };
  fakes.worker.hold = true;
  for (const auto& c : cases) {
    WriteAll(file, kEarlier);
    fakes.alerts.shown.clear();
    std::optional<bool> inPlace;
    {
      auto out = MPrinting::OpenPrintFile(file);
      out->Write(c.bytes.data(), c.bytes.size());
      out->FinishLater(c.complete, [&inPlace](bool placed) { inPlace = placed; });
    }
    ASSERT_EQ(fakes.worker.Held(), 1u) << c.what;
    ASSERT_TRUE(fakes.worker.RunWork()) << c.what;
    EXPECT_FALSE(inPlace.has_value()) << c.what;
    EXPECT_EQ(ReadAll(file), kEarlier) << c.what << ": in place before the run is back";
    EXPECT_TRUE(fakes.alerts.shown.empty()) << c.what << ": an alert from the worker";
    if (c.runCancelled) fakes.worker.Cancel(fakes.worker.LastRun());
    ASSERT_TRUE(fakes.worker.Deliver()) << c.what;
    EXPECT_EQ(inPlace, c.inPlace) << c.what;
    EXPECT_EQ(ReadAll(file), c.after) << c.what;
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"print.pdf"}) << c.what << ": a temporary file is left";
    EXPECT_EQ(fakes.alerts.shown.size(), c.alerts) << c.what;
  }

  std::optional<bool> inPlace;
  auto out = MPrinting::OpenPrintFile(file);
  out->Write(kSmallPdf.data(), kSmallPdf.size());
  out->FinishLater(false, [&inPlace](bool placed) { inPlace = placed; });
  EXPECT_EQ(inPlace, false) << "a cancelled printout";
  EXPECT_EQ(fakes.worker.Held(), 0u) << "a cancelled printout";
  EXPECT_EQ(ReadAll(file), kEarlier) << "a cancelled printout";
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"print.pdf"}) << "a cancelled printout";
}

}  // namespace
