// Saves, exports and printouts into a name the user chose: a name that leads, through links, to
// a named pipe, a device, a folder or a socket replaces nothing and the alert says what is there;
// a name as long as the folder takes (240 and 255 bytes) saves and prints.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/fakes.h"
#include "plist/safefile.h"
#include "support/oddnames.h"
#include "widgets/exportfile.h"
#include "widgets/exporttext.h"
#include "widgets/printfile.h"
#include "widgets/smallpdf.h"

namespace fs = std::filesystem;

namespace {

using oddnames::Odd;

// One command of the user's that writes a file the user named, with the extension of its kind;
// whether it wrote the file.
struct Writer {
  const char* what;
  const char* extension;
  std::function<bool(const fs::path&)> write;
};

std::vector<Writer> Writers() {
  auto save = [](int kind) {
    return [kind](const fs::path& file) {
      ExportText buffer;
      buffer.SetSelText("Corvex Results\nPayment\t599.55\n");
      return ExportFile::SaveBuffer(buffer, file, kind);
    };
  };
  return {
      {"Save Results", ".txt", save(ExportFile::Text)},
      {"Save as Excel Document", ".xlsx", save(ExportFile::Spreadsheet)},
      {"Save as Word Document", ".rtf", save(ExportFile::WordProcessor)},
      {"a printout into a PDF file", ".pdf",
       [](const fs::path& file) {
         auto out = MPrinting::OpenPrintFile(file);
         if (!out->IsOpen()) return false;
         out->Write(kSmallPdf.data(), kSmallPdf.size());
         return out->Finish(true);
       }},
  };
}

struct OddTargets : ::testing::Test {
  platform::FakeServices fakes;
  fs::path folder = fakes.folders.root / "saved";
  fs::path home = fakes.folders.root / "home";
};

TEST_F(OddTargets, ANameThatLeadsToNoRegularFileIsReplacedByNoSaveExportOrPrintoutAndTheAlertSaysWhy) {
  for (const Writer& writer : Writers()) {
    for (Odd odd : {Odd::LinkToNamedPipe, Odd::LinkToDevNull, Odd::NamedPipe, Odd::LinkToFolder, Odd::Socket}) {
      SCOPED_TRACE(std::string(writer.what) + " into " + oddnames::Describe(odd));
      fakes.alerts.shown.clear();
      fs::remove_all(folder);
      fs::remove_all(home);
      const fs::path name = folder / (std::string("r") + writer.extension);
      if (!oddnames::Make(odd, name, home)) continue;  // no device node may be made here
      const std::string before = oddnames::Picture(fakes.folders.root);
      oddnames::PipeWatchdog watchdog({plistfiles::LinkTarget(name)});

      EXPECT_FALSE(writer.write(name));

      EXPECT_EQ(oddnames::Picture(fakes.folders.root), before) << "nothing replaced, no temporary file";
      EXPECT_TRUE(odd != Odd::LinkToDevNull || fs::is_character_file(name)) << "the device is still a device";
      EXPECT_EQ(watchdog.freed, 0);
      ASSERT_EQ(fakes.alerts.shown.size(), 1u);
      EXPECT_EQ(fakes.alerts.shown[0].explanation,
                "The file \"" + name.filename().string() + "\" could not be saved in the folder \"" + folder.string() +
                    "\".\rReason: " +
                    (oddnames::IsFolder(odd) ? "it is a folder, not a file"
                                             : "it is not a regular file but a device, a named pipe or a socket") +
                    ".");
    }
  }
}

// The temporary file beside the target adds 19 bytes to its name: a name of 240 or 255 bytes
// still saves and prints, and leaves the file alone in its folder.
TEST_F(OddTargets, ANameAsLongAsTheFolderTakesIsSavedExportedAndPrinted) {
  for (const Writer& writer : Writers()) {
    for (size_t length : {240u, 255u}) {
      SCOPED_TRACE(std::string(writer.what) + " under a name of " + std::to_string(length) + " bytes");
      fs::remove_all(folder);
      fs::create_directories(folder);
      const std::string extension = writer.extension;
      const fs::path name = folder / (std::string(length - extension.size(), 'a') + extension);
      ASSERT_EQ(name.filename().string().size(), length);

      EXPECT_TRUE(writer.write(name));

      EXPECT_TRUE(fakes.alerts.shown.empty()) << fakes.alerts.shown[0].explanation;
      EXPECT_GT(fs::file_size(name), 0u);
      std::vector<fs::path> files;
      for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
      EXPECT_EQ(files, std::vector<fs::path>{name}) << "no temporary file is left";
    }
  }
}

}  // namespace
