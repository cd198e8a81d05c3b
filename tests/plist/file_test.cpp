// The property-list file: loading with its header lines, missing and damaged files, fallback,
// binary lists through their copy, and saves that never lose the previous file. Departing on
// purpose from the older file object:
// - a save writes a temporary file and renames it over the old one, and reports a failed write;
// - a file without a root "<dict>" line is renamed aside at the first save (it used to be
//   rewritten with its garbage as header lines, never readable again); a root "<dict/>" is an
//   empty property list (it used to be "Not a plist file");
// - a binary list that cannot be converted is reported and never overwritten.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

#include "platform/fakes.h"
#include "plist/bplist.h"
#include "plist/safefile.h"
#include "plisttest.h"

using namespace plisttest;

namespace {

// The lines a new file starts with. They include the opening line of the root dictionary, so a
// test only adds entries, indented by one tab, and the two closing lines.
const std::string kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n<dict>\n";

// Sorted, because a directory iterator gives no fixed order and the tests compare whole lists of
// names.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileTest, MissingFileGivesAnEmptyRootAndTheFirstSaveCreatesIt) {
  TempFolder folder;
  const fs::path file = folder / "CorvexValues.plist";
  plist p(file);
  // A missing file sets the error flag, yet the object stays usable: it has an empty root and the
  // standard headers, ready for the first save.
  EXPECT_TRUE(p.error);
  EXPECT_EQ(p.errorMessage, fs::absolute(file).string() + " does not exist");
  EXPECT_EQ(p.root.name, "root");
  EXPECT_EQ(p.root.rootClass, &p);
  EXPECT_EQ(p.Headers(), plist::StandardHeaders());
  p.root.SetInteger("n", 3);
  p.Save();
  EXPECT_EQ(ReadAll(file), kHeader + "\t<key>n</key>\n\t<integer>3</integer>\n</dict>\n</plist>\n");
  EXPECT_EQ(FilesIn(folder.path), std::vector<std::string>{"CorvexValues.plist"}) << "no temporary file is left";
}

TEST(FileTest, HeaderLinesComeBackUnchanged) {
  TempFolder folder;
  const fs::path file = folder / "a.plist";
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"other\">\n<plist version=\"1.0\">\n<dict>\n"
      "\t<key>a</key>\n\t<string>x</string>\n</dict>\n</plist>\n";
  WriteAll(file, text);
  plist p(file);
  EXPECT_FALSE(p.error) << p.errorMessage;
  // The header runs up to and including the root's opening line: XML declaration, comment,
  // DOCTYPE, plist and dict make five.
  EXPECT_EQ(p.Headers().size(), 5u);
  p.Save();
  EXPECT_EQ(ReadAll(file), text);
}

TEST(FileTest, AFileBeginningWithTheRootLineHasThatLineAsItsOnlyHeader) {
  TempFolder folder;
  const fs::path file = folder / "a.plist";
  // The lines end in CR LF; the header must compare equal to a bare "<dict>", so the CR may not
  // remain in it.
  WriteAll(file, "<dict>\r\n\t<key>a</key>\r\n\t<integer>1</integer>\r\n</dict>\r\n</plist>\r\n");
  plist p(file);
  EXPECT_EQ(p.Headers(), std::vector<std::string>{"<dict>"});
  EXPECT_EQ(p.root.GetInteger("a"), 1);
}

TEST(FileTest, FallbackIsReadAndNeverWritten) {
  TempFolder folder;
  const fs::path file = folder / "mine.plist";
  const fs::path fallback = folder / "shipped.plist";
  const std::string shipped = kHeader + "\t<key>a</key>\n\t<integer>1</integer>\n</dict>\n</plist>\n";
  WriteAll(fallback, shipped);
  // The first path does not exist, so the entries come from the second, while saves still go to
  // the first.
  plist p(file, fallback);
  EXPECT_FALSE(p.error);
  EXPECT_EQ(p.root.GetInteger("a"), 1);
  p.root.SetInteger("b", 2);
  p.Save();
  EXPECT_EQ(ReadAll(fallback), shipped);
  plist again(file);
  EXPECT_EQ(again.root.GetInteger("b"), 2);

  fs::remove(fallback);
  fs::remove(file);
  // With both files gone the message names the fallback, the last one tried.
  plist none(file, fallback);
  EXPECT_EQ(none.errorMessage, fs::absolute(fallback).string() + " does not exist");
}

TEST(FileTest, EmptyRootWrittenOnOneLineIsAnEmptyList) {
  TempFolder folder;
  const fs::path file = folder / "a.plist";
  WriteAll(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict/>\n</plist>\n");
  plist p(file);
  EXPECT_FALSE(p.error) << p.errorMessage;
  EXPECT_EQ(p.root.count(), 0);
  // The root was read from a single self-closed line. Once it has an entry the save has to write
  // an opening and a closing line, or the entry would not be found when the file is read back.
  p.root.SetString("k", "v");
  p.Save();
  plist back(file);
  EXPECT_EQ(back.root.GetString("k"), "v");
  EXPECT_EQ(back.Headers().front(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

TEST(FileTest, AFileWithoutRootDictIsSetAsideAtSaveNeverAtLoad) {
  // Three ways to have no root dictionary: an empty file, bytes that are no XML, and a list whose
  // root is an array.
  for (const std::string& garbage :
       {std::string(), std::string("garbage\x01\x02\nmore"), std::string("<plist>\n<array>\n</array>\n</plist>\n")}) {
    TempFolder folder;
    const fs::path file = folder / "CorvexPreferences.plist";
    WriteAll(file, garbage);
    plist p(file);
    EXPECT_TRUE(p.error);
    EXPECT_EQ(p.errorMessage, "Not a plist file");
    EXPECT_EQ(ReadAll(file), garbage) << "loading leaves the file alone";
    EXPECT_EQ(FilesIn(folder.path).size(), 1u);
    p.root.SetInteger("n", 1);
    // The first save renames the old content to ".unreadable" and writes a new file with the
    // standard headers, keeping nothing of the garbage as header lines.
    p.Save();
    EXPECT_EQ(ReadAll(folder / "CorvexPreferences.plist.unreadable"), garbage);
    EXPECT_EQ(ReadAll(file), kHeader + "\t<key>n</key>\n\t<integer>1</integer>\n</dict>\n</plist>\n");
    p.Save();
    EXPECT_EQ(FilesIn(folder.path).size(), 2u) << "a second save sets nothing aside";
  }
}

// Its folder cannot be made: a file has the folder's name.
TEST(FileTest, ASaveThatCannotCreateItsFileChangesNothing) {
  TempFolder folder;
  std::ofstream(folder / "no folder") << "a file";
  // The parent of the file is itself a regular file, so the system answers ENOTDIR and no folder
  // can be made there.
  plist p(folder / "no folder" / "a.plist");
  p.root.SetInteger("n", 1);
  p.Save();
  EXPECT_TRUE(p.error);
  EXPECT_EQ(p.errorMessage, "Could not open file for saving");
  EXPECT_EQ(p.SystemError(), ENOTDIR);
  EXPECT_EQ(FilesIn(folder.path).size(), 1u);
  EXPECT_EQ(ReadAll(folder / "no folder"), "a file");
}

// A save whose folder is missing (not made yet, or removed since) makes it; one whose folder
// cannot be made fails with the reason it cannot be, not that the folder does not exist.
TEST(FileTest, ASaveMakesItsMissingFolderOrTellsWhyItCannot) {
  TempFolder folder;
  plist p(folder / "not made" / "yet" / "a.plist");
  p.root.SetInteger("n", 1);
  EXPECT_TRUE(p.Save());
  EXPECT_NE(ReadAll(folder / "not made" / "yet" / "a.plist").find("<integer>1</integer>"), std::string::npos);

  plist q(folder / "read-only" / "a.plist");
  q.root.SetInteger("n", 1);
  // While this object exists, the step that makes the folder fails with EROFS. The folder's name
  // plays no part in that.
  const plistfiles::SaveFault readOnly(plistfiles::SaveFault::Step::MakeFolder, EROFS);
  EXPECT_FALSE(q.Save());
  EXPECT_EQ(q.SystemError(), EROFS);
  EXPECT_FALSE(std::filesystem::exists(folder / "read-only"));
}

// A save of what the file holds already writes nothing: it needs no room on a full disk, and the
// file stays the very file it was.
TEST(FileTest, ASaveOfWhatTheFileHoldsAlreadyWritesNothing) {
  TempFolder folder;
  const std::filesystem::path file = folder / "a.plist";
  plist p(file);
  // One save puts n = 1 on disk; the saves below are measured against this state.
  p.root.SetInteger("n", 1);
  ASSERT_TRUE(p.Save());
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  {
    // Every write fails with ENOSPC until the end of this block, so a save that succeeds here
    // cannot have written anything.
    const plistfiles::SaveFault full(plistfiles::SaveFault::Step::Write, ENOSPC);
    EXPECT_TRUE(p.Save());
    p.root.SetInteger("n", 2);
    EXPECT_FALSE(p.Save()) << "a change needs room";
    EXPECT_EQ(p.SystemError(), ENOSPC);
  }
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  // A save that writes renames a new file over the old one, which would change the inode. The same
  // number shows that neither the skipped save nor the failed one replaced the file. It has to be
  // taken before the next save, which does replace it.
  EXPECT_EQ(after.st_ino, before.st_ino);
  // The failed save left the changed value in the tree, so saving again is enough once there is
  // room.
  EXPECT_TRUE(p.Save());
  EXPECT_NE(ReadAll(file).find("<integer>2</integer>"), std::string::npos);
}

// A write that fails half-way (here: the file-size limit of the process) leaves the previous
// file complete and readable.
TEST(FileTest, AFailedWriteLeavesThePreviousFile) {
  TempFolder folder;
  const fs::path file = folder / "a.plist";
  {
    plist p(file);
    p.root.SetString("old", "value");
    p.Save();
  }
  const std::string before = ReadAll(file);
  plist p(file);
  // 2000 values of 50 characters come to at least 100,000 bytes, far above the limit of 4096 set
  // below, so the write must break off part-way.
  for (int i = 0; i < 2000; ++i) p.root.SetString("k" + std::to_string(i), std::string(50, 'x'));
  // By default SIGXFSZ ends the process. When it is ignored, the write that crosses the limit
  // returns an error instead, which the save can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
  // again afterwards.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  p.Save();
  // The limit holds for the whole process, so it is put back before the checks, whose own output
  // might go to a file.
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_TRUE(p.error);
  // rfind with position 0 tests for a prefix; the rest of the message is left open.
  EXPECT_EQ(p.errorMessage.rfind("Could not write file for saving", 0), 0u) << p.errorMessage;
  EXPECT_EQ(ReadAll(file), before);
  EXPECT_EQ(FilesIn(folder.path), std::vector<std::string>{"a.plist"});
}

// A process killed at any moment of a save leaves either the old or the new file, complete.
TEST(FileTest, KillingASaveLeavesAReadableFile) {
  TempFolder folder;
  const fs::path file = folder / "a.plist";
  {
    plist p(file);
    p.root.SetInteger("generation", 0);
    p.Save();
  }
  // The delays spread the kill over different moments, from before the first save to somewhere
  // among later ones. Which moment is hit depends on the machine, so the checks accept any
  // complete state. Each round starts from the file the previous one left.
  for (int delayUs : {0, 300, 1000, 3000}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      plist p(file);
      for (int i = 0; i < 3000; ++i) p.root.SetString("k" + std::to_string(i), std::string(100, 'y'));
      // The child never leaves this loop, so it cannot return into the test framework and run the
      // remaining tests a second time. Only the signal ends it.
      for (int g = 1;; ++g) {
        p.root.SetInteger("generation", g);
        p.Save();
      }
    }
    usleep(static_cast<useconds_t>(delayUs));
    kill(child, SIGKILL);
    // Waits until the child is gone, so that nothing changes the file while it is read and no
    // zombie is left.
    waitpid(child, nullptr, 0);
    plist p(file);
    EXPECT_FALSE(p.error) << "killed after " << delayUs << " us: " << p.errorMessage;
    const int generation = p.root.GetInteger("generation", -1);
    EXPECT_GE(generation, 0);
    // Generation 0 is the small file from before the loop. Any later one was saved with the 3000
    // "k" entries as well, which with "generation" itself makes 3001; fewer would mean a partly
    // written file.
    if (generation > 0) {
      EXPECT_EQ(p.root.count(), 3001);
    }
  }
}

TEST(FileTest, BinaryListsAreReadAndWrittenThroughTheirCopy) {
  TempFolder folder;
  const fs::path file = folder / "CorvexValues.plist";
  const fs::path copy = folder / "CorvexValues.plist temp";
  std::string binary, reason;
  ASSERT_TRUE(bplist::FromXml(kHeader + "\t<key>a</key>\n\t<integer>1</integer>\n</dict>\n</plist>\n", binary, reason))
      << reason;
  WriteAll(file, binary);
  // Old content in the copy must be replaced by the load, not read as if it belonged to this file.
  WriteAll(copy, "stale");
  plist p(file);
  EXPECT_FALSE(p.error) << p.errorMessage;
  EXPECT_TRUE(p.isBinary);
  // For a binary list savePath is the XML copy beside it, and org keeps the path of the list
  // itself.
  EXPECT_EQ(p.savePath, copy);
  EXPECT_EQ(p.org, file);
  EXPECT_EQ(ReadAll(copy).rfind("<?xml", 0), 0u) << "the copy holds XML after the load";
  EXPECT_EQ(p.root.GetInteger("a"), 1);

  p.root.SetInteger("b", 2);
  p.Save();
  EXPECT_FALSE(p.error) << p.errorMessage;
  // The save ends with both files in binary form, so the copy holds readable XML only between a
  // load and the next save.
  EXPECT_TRUE(bplist::IsBinary(ReadAll(file)));
  EXPECT_TRUE(bplist::IsBinary(ReadAll(copy))) << "the copy stays, binary";
  plist back(file);
  EXPECT_EQ(back.root.GetInteger("b"), 2);

  // With true the save also removes the copy. Cleanup then finds no copy and must leave the list
  // itself alone.
  back.Save(true);
  EXPECT_FALSE(fs::exists(copy));
  back.Cleanup();
  EXPECT_TRUE(fs::exists(file));
}

TEST(FileTest, ABinaryListThatCannotBeConvertedIsNeverOverwritten) {
  TempFolder folder;
  const fs::path file = folder / "a.plist";
  // The first eight bytes mark it as a binary list, so conversion is tried and fails on the rest.
  // This gives another message than a text file without a root dictionary.
  const std::string damaged = "bplist00 this is no property list at all, only words";
  WriteAll(file, damaged);
  plist p(file);
  EXPECT_TRUE(p.error);
  EXPECT_NE(p.errorMessage.find("could not be converted"), std::string::npos) << p.errorMessage;
  EXPECT_EQ(ReadAll(file), damaged);
  p.root.SetInteger("n", 5);
  // The damaged bytes are moved aside, not replaced. The new file is binary, since the old one was
  // recognised as binary even though it could not be read.
  p.Save();
  EXPECT_EQ(ReadAll(folder / "a.plist.unreadable"), damaged);
  plist back(file);
  EXPECT_TRUE(back.isBinary);
  EXPECT_EQ(back.root.GetInteger("n"), 5);
}

TEST(FileTest, BinaryFallbackCreatesTheFileAskedForInBinary) {
  TempFolder folder;
  const fs::path file = folder / "mine.plist";
  const fs::path fallback = folder / "shipped.plist";
  std::string binary, reason;
  ASSERT_TRUE(bplist::FromXml(kHeader + "\t<key>a</key>\n\t<integer>1</integer>\n</dict>\n</plist>\n", binary, reason));
  WriteAll(fallback, binary);
  plist p(file, fallback);
  p.root.SetInteger("b", 2);
  // The new file takes over the format of the fallback as well as its entries: a = 1 comes from
  // there, b = 2 from this tree, together 3.
  p.Save();
  EXPECT_EQ(ReadAll(fallback), binary);
  EXPECT_TRUE(bplist::IsBinary(ReadAll(file)));
  plist back(file);
  EXPECT_EQ(back.root.GetInteger("a") + back.root.GetInteger("b"), 3);
}

TEST(FileTest, CleanupOfATextFileChangesNothing) {
  TempFolder folder;
  const fs::path file = folder / "a.plist";
  WriteAll(file, kHeader + "</dict>\n</plist>\n");
  plist p(file);
  // A text list has no copy, so there is nothing to remove, and the file itself must not be taken
  // for one.
  p.Cleanup();
  EXPECT_EQ(FilesIn(folder.path), std::vector<std::string>{"a.plist"});
}

TEST(FileTest, DumpPutsTheFileTextOnTheClipboard) {
  platform::FakeServices fakes;
  fakes.clipboard.text = "old";
  TempFolder folder;
  plist p(folder / "a.plist");
  p.root.SetInteger("n", 1);
  // Nothing has been saved, so the text comes from the tree in memory. It also differs from a
  // saved file: the entry carries a "<search/>" line, which a save of the same entry leaves out.
  p.Dump();
  EXPECT_EQ(fakes.clipboard.text,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            "<plist version=\"1.0\">\n<dict>\n"
            "\t<key>n</key>\n\t<search/>\n\t<integer>1</integer>\n</dict>\n</plist>\n");
}

}  // namespace

namespace {

TEST(FileTest, ASecondLoadOfAGoodFileDoesNotSetItAside) {
  TempFolder folder;
  const fs::path bad = folder / "bad.plist";
  const fs::path good = folder / "good.plist";
  WriteAll(bad, "garbage");
  WriteAll(good, kHeader + "</dict>\n</plist>\n");
  plist p(bad);
  // The first load marked its file as one to set aside at the next save. A second load has to
  // clear that mark, or the save would rename the good file. The bad one is no longer the target
  // and stays as it is.
  p.Load(good, std::nullopt);
  p.Save();
  EXPECT_FALSE(fs::exists(folder / "good.plist.unreadable"));
  EXPECT_EQ(ReadAll(bad), "garbage");
}

}  // namespace
