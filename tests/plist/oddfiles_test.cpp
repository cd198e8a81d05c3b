// Names that lead to no regular file (a folder, a named pipe, a socket, a device, itself or
// behind a link): a reader refuses them at once and never waits nor holds more than its limit; a
// property list whose name is a link to such a thing sets the link aside and writes a new file
// under the name, one whose name is such a thing leaves it alone and saves nothing over it; a
// save whose name leads there replaces nothing. Names as long as the folder takes save through a
// temporary name within the folder's limit. No property list is written larger than it is read.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "base/utf8.h"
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

// The user's folder behind the link keeps its name and its files; the link itself is kept aside
// under the program's naming, and a new file takes the name.
TEST(OddFilesTest, AListBehindALinkToNoRegularFileSetsTheLinkAsideAndSavesANewFile) {
  for (Odd odd : {Odd::LinkToFolder, Odd::LinkToNamedPipe, Odd::LinkToDevZero}) {
    SCOPED_TRACE(oddnames::Describe(odd));
    TempFolder folder;
    const fs::path own = folder / "Corvex";
    const fs::path name = own / "CorvexPreferences.plist";
    if (!oddnames::Make(odd, name, folder / "home")) continue;  // no device node may be made here
    const fs::path leadsTo = fs::read_symlink(name);
    const std::string home = oddnames::Picture(folder / "home");
    oddnames::PipeWatchdog watchdog({plistfiles::LinkTarget(name)});

    plist p(name);
    EXPECT_TRUE(p.Unreadable());
    EXPECT_EQ(p.ReadRefusal(), RefusalFor(odd));
    EXPECT_EQ(p.root.count(), 0);
    EXPECT_EQ(p.TargetFile(), name) << "the name, not what it leads to";
    EXPECT_EQ(p.AsideName(), own / "CorvexPreferences.plist.unreadable");
    p.root.SetInteger("fresh", 1);
    ASSERT_TRUE(p.Save()) << p.errorMessage;

    EXPECT_EQ(fs::read_symlink(own / "CorvexPreferences.plist.unreadable"), leadsTo) << "the link, kept aside";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name)));
    EXPECT_EQ(plist(name).root.GetInteger("fresh"), 1);
    EXPECT_EQ(oddnames::Picture(folder / "home"), home) << "what the link led to is untouched";
    EXPECT_EQ(watchdog.freed, 0);
  }
}

TEST(OddFilesTest, AListNamedByNoRegularFileLeavesItAloneAndSavesNothingOverIt) {
  for (Odd odd : {Odd::Folder, Odd::NamedPipe, Odd::Socket}) {
    SCOPED_TRACE(oddnames::Describe(odd));
    TempFolder folder;
    const fs::path name = folder / "CorvexValues.plist";
    if (!oddnames::Make(odd, name, folder / "home")) continue;  // no device node may be made here
    const std::string before = oddnames::Picture(folder.path);
    oddnames::PipeWatchdog watchdog({name});

    plist p(name);
    EXPECT_TRUE(p.Unreadable());
    EXPECT_EQ(p.ReadRefusal(), RefusalFor(odd));
    EXPECT_FALSE(p.SetAside());
    p.root.SetInteger("lost", 1);
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(p.error);
    EXPECT_EQ(p.SaveError(), RefusalFor(odd)) << p.errorMessage;
    EXPECT_EQ(p.SystemError(), 0);
    EXPECT_EQ(p.TargetFile(), name);
    EXPECT_EQ(oddnames::Picture(folder.path), before) << "nothing renamed, written or left";
    EXPECT_EQ(watchdog.freed, 0);
  }
}

TEST(OddFilesTest, ASaveWhoseNameLeadsToNoRegularFileReplacesNothing) {
  for (Odd odd :
       {Odd::LinkToNamedPipe, Odd::LinkToDevNull, Odd::NamedPipe, Odd::LinkToFolder, Odd::Folder, Odd::Socket}) {
    SCOPED_TRACE(oddnames::Describe(odd));
    TempFolder folder;
    const fs::path name = folder / "saved" / "r.txt";
    if (!oddnames::Make(odd, name, folder / "home")) continue;  // no device node may be made here
    const std::string before = oddnames::Picture(folder.path);

    std::string reason;
    std::error_code error;
    EXPECT_EQ(plistfiles::WriteFileSafely(name, "results", reason, error), plistfiles::WriteResult::CannotCreate);
    EXPECT_EQ(error, RefusalFor(odd)) << reason;
    plistfiles::SafeFileWriter writer(name);
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(writer.Error(), RefusalFor(odd));
    EXPECT_EQ(writer.SystemError(), 0);
    EXPECT_FALSE(writer.Write("more"));
    EXPECT_FALSE(writer.PutInPlace());

    EXPECT_EQ(oddnames::Picture(folder.path), before) << "nothing replaced, no temporary file";
    EXPECT_TRUE(odd != Odd::LinkToDevNull || fs::is_character_file(name)) << "the device is still a device";
  }
  // A link to a name no file has yet is a file to come: it is written where the link leads.
  TempFolder folder;
  fs::create_symlink(folder / "later.txt", folder / "r.txt");
  std::string reason;
  EXPECT_EQ(plistfiles::WriteFileSafely(folder / "r.txt", "results", reason), plistfiles::WriteResult::Written)
      << reason;
  EXPECT_EQ(ReadAll(folder / "later.txt"), "results");
  EXPECT_TRUE(fs::is_symlink(folder / "r.txt"));
}

// Every name of up to 255 bytes saves; the temporary name's part taken from a long name is cut
// before a whole character, and the next save of the same file removes what a killed save of it
// left under that shortened name.
TEST(OddFilesTest, ANameAsLongAsTheFolderTakesSavesThroughATemporaryNameWithinItsLimit) {
  TempFolder folder;
  const long limit = ::pathconf(folder.path.c_str(), _PC_NAME_MAX);
  ASSERT_EQ(limit, 255) << "a folder on a file system of 255-byte names";
  std::string euros;
  for (int k = 0; k < 83; ++k) euros += "\u20AC";
  std::string accents;
  for (int k = 0; k < 125; ++k) accents += "\u00E9";
  const std::string names[] = {std::string(236, 'a') + ".txt",
                               std::string(237, 'b') + ".txt",
                               std::string(251, 'c') + ".txt",
                               euros + ".txt",
                               accents + ".txt",
                               std::string(200, 'd') + ".txt"};
  for (const std::string& name : names) {
    SCOPED_TRACE(std::to_string(name.size()) + " bytes: " + name.substr(0, 12) + "...");
    const fs::path file = folder / name;
    const std::string stem = plistfiles::TemporaryStem(file);
    EXPECT_TRUE(platform::utf8::IsValid(stem));
    EXPECT_EQ(name.rfind(stem, 0), 0u) << "the start of the name";
    EXPECT_EQ(stem.size() == name.size(), name.size() + 19 <= 255);
    if (stem.size() < name.size()) {
      EXPECT_GE(stem.size(), 255u - 19 - 2) << "cut no more than a character needs";
    }
    const std::string leftover = "." + stem + ".corvexsave-Ab12Cd";
    WriteAll(folder / leftover, "a save killed halfway");

    plistfiles::SafeFileWriter out(file);
    ASSERT_TRUE(out.IsOpen()) << out.Reason();
    const std::string temporary = out.Temporary().filename().string();
    EXPECT_LE(temporary.size(), 255u);
    EXPECT_TRUE(plistfiles::IsSaveTemporary(temporary)) << temporary;
    EXPECT_FALSE(fs::exists(folder / leftover)) << "removed by the save of its file";
    ASSERT_TRUE(out.Write("saved under a long name"));
    ASSERT_TRUE(out.PutInPlace()) << out.Reason();
    EXPECT_EQ(ReadAll(file), "saved under a long name");
  }
  std::map<std::string, std::string> expected;
  for (const std::string& name : names) expected[name] = "saved under a long name";
  std::map<std::string, std::string> found;
  for (const auto& e : fs::directory_iterator(folder.path)) found[e.path().filename().string()] = ReadAll(e.path());
  EXPECT_EQ(found, expected) << "the files alone";
}

TEST(OddFilesTest, AListIsNeverWrittenLargerThanItIsRead) {
  TempFolder folder;
  const fs::path file = folder / "CorvexPreferences.plist";
  {
    plist p(file);
    p.root.SetString("Unknown", std::string(1000, 'k'));
    ASSERT_TRUE(p.Save()) << p.errorMessage;
  }
  const std::string saved = ReadAll(file);
  plist p(file);
  ASSERT_FALSE(p.Unreadable()) << p.errorMessage;
  // Read whole, it grows by its entity escapes: "&" is written "&amp;".
  p.root.SetString("Grown", std::string(plist::kMaxFileBytes / 5, '&'));
  EXPECT_FALSE(p.Save());
  EXPECT_EQ(p.SaveError(), plistfiles::FileRefusal::TooLarge) << p.errorMessage;
  EXPECT_EQ(p.SystemError(), 0);
  EXPECT_EQ(ReadAll(file), saved) << "the old file stays";
  EXPECT_EQ(fs::directory_iterator(folder.path)->path(), file) << "and no temporary file";

  p.root.SetString("Grown", std::string(plist::kMaxFileBytes / 6, '&'));
  ASSERT_TRUE(p.Save()) << p.errorMessage;
  EXPECT_LE(fs::file_size(file), plist::kMaxFileBytes);
  EXPECT_FALSE(plist(file).Unreadable()) << "what is written is read";
}

}  // namespace
