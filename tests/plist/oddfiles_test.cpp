// Names that lead to no regular file (a folder, a named pipe, a socket, a device, itself or
// behind a link): a reader refuses them at once and never waits nor holds more than its limit.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "plist/safefile.h"
#include "plisttest.h"
#include "support/oddnames.h"

using namespace plisttest;
using oddnames::Odd;

namespace {

std::error_code RefusalFor(Odd odd) {
  return oddnames::IsFolder(odd) ? plistfiles::FileRefusal::IsAFolder : plistfiles::FileRefusal::NotARegularFile;
}

const Odd kOddReadable[] = {Odd::Folder,        Odd::LinkToFolder,  Odd::NamedPipe, Odd::LinkToNamedPipe,
                            Odd::LinkToDevZero, Odd::LinkToDevNull, Odd::Socket};

TEST(OddFilesTest, AReaderRefusesANameThatLeadsToNoRegularFileAtOnce) {
  TempFolder folder;
  std::vector<fs::path> pipes;
  std::vector<Odd> made;
  for (Odd odd : kOddReadable) {
    const fs::path name = folder / ("item " + std::to_string(static_cast<int>(odd)));
    if (!oddnames::Make(odd, name, folder / ("outside " + std::to_string(static_cast<int>(odd))))) continue;
    made.push_back(odd);
    pipes.push_back(plistfiles::LinkTarget(name));
  }
  // A reader that waits in the open of a pipe is freed after a while, and its case then fails.
  oddnames::PipeWatchdog watchdog(pipes);
  for (Odd odd : made) {
    SCOPED_TRACE(oddnames::Describe(odd));
    const fs::path name = folder / ("item " + std::to_string(static_cast<int>(odd)));
    std::string bytes = "before";
    std::error_code error;
    EXPECT_FALSE(plistfiles::ReadFile(name, plist::kMaxFileBytes, bytes, error));
    EXPECT_EQ(error, RefusalFor(odd)) << error.message();
    EXPECT_EQ(error.message(), oddnames::IsFolder(odd) ? "is a folder" : "is not a regular file");
    EXPECT_TRUE(plistfiles::IsNoRegularFile(error));
    EXPECT_TRUE(bytes.empty());
  }
  EXPECT_EQ(watchdog.freed, 0) << "no reader waited in the open of a pipe";
}

// /proc's files are regular files that report no size and hold bytes, as a device behind a link
// reports none and never ends.
TEST(OddFilesTest, AReaderHoldsNoMoreThanItsLimitWhateverSizeTheSystemReports) {
  TempFolder folder;
  const fs::path file = folder / "full.plist";
  WriteAll(file, std::string(1000, 'x'));
  struct Case {
    fs::path file;
    std::uintmax_t limit;
    bool read;
  };
  const Case cases[] = {
      {file, 1000, true},
      {file, 999, false},
      {"/proc/self/maps", 16, false},
      {"/proc/self/maps", plist::kMaxFileBytes, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string() + " with a limit of " + std::to_string(c.limit));
    std::string bytes;
    std::error_code error;
    EXPECT_EQ(plistfiles::ReadFile(c.file, c.limit, bytes, error), c.read) << error.message();
    if (c.read) {
      EXPECT_FALSE(error);
      EXPECT_FALSE(bytes.empty());
      if (c.file == file) {
        EXPECT_EQ(bytes, std::string(1000, 'x')) << "the whole file";
      }
    } else {
      EXPECT_EQ(error, plistfiles::FileRefusal::TooLarge);
      EXPECT_TRUE(bytes.empty()) << "nothing is kept of a file refused";
    }
  }
  std::error_code error;
  std::string bytes;
  EXPECT_FALSE(plistfiles::ReadFile(folder / "missing", 10, bytes, error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory) << "the system's own error otherwise";
}

}  // namespace
