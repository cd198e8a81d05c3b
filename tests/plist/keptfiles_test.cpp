// What a load followed by a save does to a file the user keeps: a file that is not a whole
// property list (cut short anywhere, random bytes, empty, too large) is never read in part and
// never lost: it starts an empty tree and is set aside at the first save; a folder in its place
// is left alone. A file kept
// as a symbolic link is saved through the link. Saves use temporary names of their own, which
// a later start can tell apart and remove.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <map>
#include <optional>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "plist/bplist.h"
#include "plist/safefile.h"
#include "plisttest.h"

using namespace plisttest;

namespace {

const std::string kWhole =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<plist version=\"1.0\">\n<dict>\n"
    "\t<key>General</key>\n\t<dict>\n\t\t<key>Currency</key>\n\t\t<integer>3</integer>\n\t</dict>\n"
    "\t<key>Currencies</key>\n\t<array>\n\t\t<dict>\n\t\t\t<key>symbol</key>\n\t\t\t<string>QQ</string>\n"
    "\t\t\t<key>toEUR</key>\n\t\t\t<real>1.2345</real>\n\t\t</dict>\n\t</array>\n"
    "\t<key>Note</key>\n\t<string>one\n\ttwo</string>\n"
    "</dict>\n</plist>\n";

std::string Random(size_t n) {
  std::mt19937 gen(7);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(gen() & 0xff);
  return bytes;
}

// Every file of the folder, by name, with its bytes (a folder as "<folder>").
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder))
    files[e.path().filename().string()] = e.is_directory() ? "<folder>" : ReadAll(e.path());
  return files;
}

TEST(KeptFilesTest, AWholeFileIsReadWhole) {
  TempFolder folder;
  WriteAll(folder / "a.plist", kWhole);
  plist p(folder / "a.plist");
  EXPECT_FALSE(p.error) << p.errorMessage;
  EXPECT_FALSE(p.Unreadable());
  EXPECT_EQ(p.root.child("Currencies").index(0)->GetString("symbol"), "QQ");
}

// The original bytes survive a load and a save whatever the damage: untouched, or set aside.
TEST(KeptFilesTest, LoadThenSaveKeepsTheBytesOfEveryFileThatCannotBeRead) {
  struct Case {
    std::string what;
    std::string bytes;
  };
  std::vector<Case> cases;
  // Cut inside the root at every line end and in the middle of lines: before the closing
  // tags, inside nested dicts and arrays, inside a value over two lines.
  for (size_t at = kWhole.find("<dict>") + 7; at < kWhole.size() - 9; at += 13)
    cases.push_back({"cut after " + std::to_string(at) + " bytes", kWhole.substr(0, at)});
  cases.push_back({"cut before </plist>", kWhole.substr(0, kWhole.rfind("</plist>"))});
  std::string binary, reason;
  ASSERT_TRUE(bplist::FromXml(kWhole, binary, reason)) << reason;
  for (size_t at : {binary.size() - 1, binary.size() - 20, binary.size() / 2})
    cases.push_back({"binary cut after " + std::to_string(at) + " bytes", binary.substr(0, at)});
  cases.push_back({"random bytes", Random(5000)});
  cases.push_back({"empty", ""});
  cases.push_back({"too large", kWhole + std::string(plist::kMaxFileBytes, ' ')});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const fs::path file = folder / "CorvexValues.plist";
    WriteAll(file, c.bytes);
    plist p(file);
    EXPECT_TRUE(p.Unreadable());
    EXPECT_TRUE(p.error);
    EXPECT_EQ(p.root.count(), 0) << "nothing is read in part";
    EXPECT_EQ(p.AsideName(), folder / "CorvexValues.plist.unreadable");
    p.root.SetInteger("fresh", 1);
    ASSERT_TRUE(p.Save()) << p.errorMessage;
    const auto files = Contents(folder.path);
    ASSERT_EQ(files.count("CorvexValues.plist.unreadable"), 1u);
    EXPECT_TRUE(files.at("CorvexValues.plist.unreadable") == c.bytes) << "the original bytes are kept aside";
    plist again(file);
    EXPECT_FALSE(again.Unreadable()) << again.errorMessage;
    EXPECT_EQ(again.root.GetInteger("fresh"), 1);
  }
}

// A folder is no file the program made: it keeps its name and its content, and no save takes
// its place (oddfiles_test.cpp has the other things a name may lead to).
TEST(KeptFilesTest, AFolderInThePlaceOfTheFileIsLeftAloneWithItsContent) {
  TempFolder folder;
  const fs::path file = folder / "CorvexPreferences.plist";
  fs::create_directory(file);
  WriteAll(file / "inside", "kept");
  plist p(file);
  EXPECT_TRUE(p.Unreadable());
  EXPECT_FALSE(p.Save());
  EXPECT_EQ(ReadAll(file / "inside"), "kept");
  EXPECT_EQ(Contents(folder.path).size(), 1u) << "nothing set aside, no temporary file";
}

TEST(KeptFilesTest, ASaveThroughASymbolicLinkWritesItsTargetAndKeepsTheLink) {
  TempFolder folder;
  fs::create_directory(folder / "dotfiles");
  const fs::path target = folder / "dotfiles" / "prefs.plist";
  const fs::path link = folder / "CorvexPreferences.plist";
  WriteAll(target, kWhole);
  fs::create_symlink(fs::path("dotfiles") / "prefs.plist", link);
  {
    plist p(link);
    EXPECT_FALSE(p.error) << p.errorMessage;
    p.root.SetInteger("saved", 2);
    ASSERT_TRUE(p.Save()) << p.errorMessage;
  }
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), fs::path("dotfiles") / "prefs.plist");
  plist reread(target);
  EXPECT_EQ(reread.root.GetInteger("saved"), 2);
  EXPECT_EQ(Contents(folder / "dotfiles").size(), 1u) << "no temporary file is left beside the target";
}

TEST(KeptFilesTest, AnUnreadableTargetOfALinkIsSetAsideBesideIt) {
  TempFolder folder;
  fs::create_directory(folder / "dotfiles");
  const fs::path target = folder / "dotfiles" / "prefs.plist";
  const fs::path link = folder / "CorvexPreferences.plist";
  WriteAll(target, kWhole.substr(0, 100));
  fs::create_symlink(target, link);
  plist p(link);
  EXPECT_TRUE(p.Unreadable());
  EXPECT_EQ(p.AsideName(), folder / "dotfiles" / "prefs.plist.unreadable");
  ASSERT_TRUE(p.Save()) << p.errorMessage;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadAll(folder / "dotfiles" / "prefs.plist.unreadable"), kWhole.substr(0, 100));
  EXPECT_FALSE(plist(link).Unreadable());
}

TEST(KeptFilesTest, AFailedSaveTellsTheSystemsError) {
  struct Case {
    plistfiles::SaveFault::Step step;
    int error;
  };
  for (const Case c :
       {Case{plistfiles::SaveFault::Step::Create, EACCES}, Case{plistfiles::SaveFault::Step::Write, ENOSPC}}) {
    TempFolder folder;
    const fs::path file = folder / "a.plist";
    WriteAll(file, kWhole);
    plist p(file);
    p.root.SetInteger("lost", 1);
    plistfiles::SaveFault fault(c.step, c.error);
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(p.error);
    EXPECT_EQ(p.SystemError(), c.error);
    EXPECT_EQ(ReadAll(file), kWhole);
    EXPECT_EQ(Contents(folder.path).size(), 1u) << "no temporary file is left";
  }
}

// A file written a chunk at a time replaces the old one only when every chunk reached the temporary
// file: a disk that fills after some of them leaves the old file byte for byte, and no
// temporary file.
TEST(KeptFilesTest, AFileWrittenInChunksReplacesTheOldOneOnlyWhole) {
  const std::string chunk(40 * 1024, 'p');
  const struct {
    const char* what;
    std::uintmax_t fullAfter;  // 0: the disk never fills
  } cases[] = {
      {"the disk never fills", 0},
      {"full after a few bytes", 100},
      {"full in the middle of the second chunk", 60 * 1024},
      {"full one byte before the end", 3 * 40 * 1024 - 1},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const fs::path file = folder / "print.pdf";
    WriteAll(file, kWhole);
    std::optional<plistfiles::SaveFault> fault;
    if (c.fullAfter != 0) fault.emplace(plistfiles::SaveFault::Step::Write, ENOSPC, "print.pdf", c.fullAfter);
    plistfiles::SafeFileWriter out(file);
    ASSERT_TRUE(out.IsOpen()) << c.what;
    for (int i = 0; i < 3; ++i) out.Write(chunk);
    const bool placed = out.PutInPlace();
    EXPECT_EQ(placed, c.fullAfter == 0) << c.what;
    if (c.fullAfter == 0) {
      EXPECT_EQ(ReadAll(file), chunk + chunk + chunk) << c.what;
    } else {
      EXPECT_EQ(ReadAll(file), kWhole) << c.what;
      EXPECT_EQ(out.SystemError(), ENOSPC) << c.what;
      EXPECT_EQ(out.Reason().rfind("write: ", 0), 0u) << c.what << ": " << out.Reason();
    }
    EXPECT_EQ(Contents(folder.path).size(), 1u) << c.what << ": no temporary file is left";
  }
}

TEST(KeptFilesTest, TemporaryFilesOfSavesHaveANameOfTheirOwn) {
  EXPECT_TRUE(plistfiles::IsSaveTemporary(".CorvexValues.plist.corvexsave-a1B2c3"));
  EXPECT_FALSE(plistfiles::IsSaveTemporary(".CorvexValues.plist.a1B2c3")) << "mkstemp's plain pattern";
  EXPECT_FALSE(plistfiles::IsSaveTemporary("CorvexValues.plist.corvexsave-a1B2c3")) << "not hidden";
  EXPECT_FALSE(plistfiles::IsSaveTemporary(".x.corvexsave-a1B2c")) << "too short";
  EXPECT_FALSE(plistfiles::IsSaveTemporary(".corvexsave-a1B2c3"));
}

TEST(KeptFilesTest, LeftoversOfInterruptedSavesAreRemovedAndNothingElse) {
  TempFolder folder;
  WriteAll(folder / ".CorvexValues.plist.corvexsave-Ab12Cd", std::string(1000, 'x'));
  WriteAll(folder / ".Default Table.corvexsave-zzzzzz", "x");
  WriteAll(folder / ".CorvexValues.plist.Ab12Cd", "someone else's");
  WriteAll(folder / "CorvexValues.plist", kWhole);
  fs::create_directory(folder / ".dir.corvexsave-Ab12Cd");
  EXPECT_EQ(plistfiles::RemoveLeftoverTemporaries(folder.path), 2);
  const auto files = Contents(folder.path);
  EXPECT_EQ(files.size(), 3u);
  EXPECT_EQ(files.count(".CorvexValues.plist.Ab12Cd"), 1u);
  EXPECT_EQ(files.count(".dir.corvexsave-Ab12Cd"), 1u);
  EXPECT_EQ(plistfiles::RemoveLeftoverTemporaries(folder / "missing"), 0);
}

// A save of a file takes away what earlier saves of that same file left behind when they were
// killed, and nothing else: the leftovers of other files, names that only look alike, and the
// temporary file of a save of the file that is still being written all stay. The start's
// clean-up of a whole folder leaves a save that is being written alone as well.
TEST(KeptFilesTest, ASaveRemovesTheLeftoversOfEarlierSavesOfThatFileOnly) {
  TempFolder folder;
  const fs::path file = folder / "print.pdf";
  WriteAll(file, "%PDF-1.4 the earlier printout\n");
  const std::map<std::string, std::string> others = {
      {".other.pdf.corvexsave-Ab12Cd", "another file's leftover"},
      {".print.pdf.corvexsave-Ab12C", "one character short"},
      {"print.pdf.corvexsave-Ab12Cd", "not hidden"},
      {".print.pdf.Ab12Cd", "mkstemp's plain pattern"},
      {"..print.pdf.corvexsave-Ab12Cd", "another name"},
  };
  for (const auto& [name, bytes] : others) WriteAll(folder / name, bytes);
  WriteAll(folder / ".print.pdf.corvexsave-Ab12Cd", "%PDF-1.4 a printout cut short");
  WriteAll(folder / ".print.pdf.corvexsave-zZ9yY8", "");

  plistfiles::SafeFileWriter stillWriting(file);
  ASSERT_TRUE(stillWriting.IsOpen());
  ASSERT_TRUE(stillWriting.Write("the printout under way"));
  const std::string live = stillWriting.Temporary().filename().string();
  auto expected = others;
  expected["print.pdf"] = "%PDF-1.4 the earlier printout\n";
  expected[live] = "";
  EXPECT_EQ(Contents(folder.path), expected) << "the first writer removed both leftovers";

  std::string reason;
  ASSERT_EQ(plistfiles::WriteFileSafely(file, "the new printout", reason), plistfiles::WriteResult::Written) << reason;
  expected["print.pdf"] = "the new printout";
  EXPECT_EQ(Contents(folder.path), expected) << "a second save of the file";

  // Of the right pattern: another file's leftover and "..print.pdf…"; not the save under way.
  EXPECT_EQ(plistfiles::RemoveLeftoverTemporaries(folder.path), 2);
  expected.erase(".other.pdf.corvexsave-Ab12Cd");
  expected.erase("..print.pdf.corvexsave-Ab12Cd");
  EXPECT_EQ(Contents(folder.path), expected) << "the start's clean-up of the folder";

  ASSERT_TRUE(stillWriting.PutInPlace());
  expected.erase(live);
  expected["print.pdf"] = "the printout under way";
  EXPECT_EQ(Contents(folder.path), expected);
}

// A program killed while it writes a file (kill -9 here; a power cut alike) leaves its temporary
// file; the next save of the file leaves the folder holding that file only.
TEST(KeptFilesTest, TheNextSaveOfAFileWhoseWriterWasKilledHalfwayLeavesTheFileOnly) {
  TempFolder folder;
  const fs::path file = folder / "schedule.txt";
  WriteAll(file, "the earlier schedule");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    plistfiles::SafeFileWriter out(file);
    // Past the writer's buffer, so that bytes are on the disk.
    const bool written = out.IsOpen() && out.Write(std::string(200000, 'r'));
    const char sign = written ? 'w' : 'f';
    (void)!::write(ready[1], &sign, 1);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char sign = 0;
  ASSERT_EQ(::read(ready[0], &sign, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(sign, 'w');
  ASSERT_EQ(::kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  auto left = Contents(folder.path);
  ASSERT_EQ(left.size(), 2u) << "the killed writer left its temporary file";
  for (const auto& [name, bytes] : left) {
    if (name == "schedule.txt") continue;
    EXPECT_EQ(bytes.size(), 200000u) << name;
  }

  std::string reason;
  ASSERT_EQ(plistfiles::WriteFileSafely(file, "the new schedule", reason), plistfiles::WriteResult::Written) << reason;
  EXPECT_EQ(Contents(folder.path), (std::map<std::string, std::string>{{"schedule.txt", "the new schedule"}}));
}

}  // namespace
