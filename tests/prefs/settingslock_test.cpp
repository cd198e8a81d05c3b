// The lock of the settings folder that one running program holds for its life: a later taker finds
// it held and reads where to ask the holder once the holder has recorded it whole, and tells
// nothing recorded from bytes that are no record; the lock goes with its holder, and so does the
// holder's record when the next one takes the lock. A lock file that can only be read, or a
// symbolic link to a regular file, still serves as the lock and is never written; a missing
// settings folder is made, and where it cannot be, the reason is the first cause (a read-only
// disk, a file under a folder's name), told in words with what the user can do; a lock file that
// cannot be used says why and is neither followed nor replaced.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "platform/fakes.h"
#include "plist/safefile.h"
#include "prefs/mpreferences.h"
#include "prefs/settingslock.h"
#include "testpaths.h"
#include "texts/localizedstring.h"

namespace MPreferences {
// How a failed comparison shows a reading.
void PrintTo(const SettingsLock::Reading& reading, std::ostream* out) {
  const char* what[] = {"nothing", "a record", "no record"};
  *out << what[static_cast<int>(reading.what)];
  if (!reading.address.empty()) *out << " \"" << reading.address << "\"";
}
}  // namespace MPreferences

namespace {

namespace fs = std::filesystem;
using MPreferences::SettingsLock;
using Taken = SettingsLock::Taken;
using Reading = SettingsLock::Reading;
using Why = SettingsLock::Why;

fs::path LockFileIn(platform::FakeFolders& folders) {
  return MPreferences::DataFolderOf(folders) / MPreferences::kLockFileName;
}

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SettingsLock, ALaterTakerFindsItHeldAndReadsWhereToAskTheHolder) {
  platform::FakeFolders folders;
  const fs::path file = LockFileIn(folders);
  EXPECT_EQ(file.parent_path(), folders.Preferences() / "Orvantek" / "Corvex");
  SettingsLock holder(file);
  SettingsLock later(file);
  ASSERT_EQ(holder.Take(), Taken::Held);
  ASSERT_EQ(later.Take(), Taken::HeldElsewhere);
  EXPECT_EQ(later.Recorded(), Reading{}) << "nothing recorded yet: the holder is on its way";
  // Any absolute path of printable text, a blank, letters of any script and a byte that is no UTF-8
  // in it too, reads back whole.
  for (const std::string address :
       {"/run/user/1000/corvex-0123456789abcdef.socket", "/tmp/a b\xE9/c.socket", "/tmp/\xC3\xA9t\xC3\xA9/c.socket"}) {
    ASSERT_TRUE(holder.Record(address));
    EXPECT_EQ(later.Recorded(), (Reading{Reading::What::Address, address}));
  }
  EXPECT_EQ(later.Take(), Taken::HeldElsewhere) << "the lock stays with its holder";

  holder.Release();
  ASSERT_EQ(later.Take(), Taken::Held) << "the lock goes with its holder";
  SettingsLock third(file);
  ASSERT_EQ(third.Take(), Taken::HeldElsewhere);
  EXPECT_EQ(third.Recorded(), Reading{}) << "the earlier holder's record went as the lock was taken";
}

// Only an absolute path of printable text followed by one NUL, which ends the file, is a record:
// bytes that are anything else (one cut short, or put into the file by something else) name no
// socket, and are told apart from nothing recorded.
TEST(SettingsLock, BytesThatAreNoRecordAreToldApartFromNothingRecorded) {
  using namespace std::string_literals;
  const struct {
    const char* what;
    std::string bytes;
    Reading reading;
  } cases[] = {
      {"a record", "/run/user/1000/corvex.socket\0"s, {Reading::What::Address, "/run/user/1000/corvex.socket"}},
      {"nothing", "", {}},
      {"no NUL (a record cut short)", "/run/user/1000/corvex-", {Reading::What::NoRecord, {}}},
      {"no NUL (something else)", "garbage\n", {Reading::What::NoRecord, {}}},
      {"a NUL at the start", "\0/run/user/1000/corvex.socket"s, {Reading::What::NoRecord, {}}},
      {"a NUL alone", "\0"s, {Reading::What::NoRecord, {}}},
      {"a NUL inside", "Hz3u\1\2+\0\377 more"s, {Reading::What::NoRecord, {}}},
      {"a NUL inside an absolute path that ends with one",
       "/run/user/1000/cor\0vex.socket\0"s,
       {Reading::What::NoRecord, {}}},
      {"bytes after the record's NUL", "/run/user/1000/corvex.socket\0more"s, {Reading::What::NoRecord, {}}},
      {"a relative path", "corvex.socket\0"s, {Reading::What::NoRecord, {}}},
      {"control bytes in an absolute path", "/tmp/a\1\2\33[2J.socket\0"s, {Reading::What::NoRecord, {}}},
      {"a line end in an absolute path", "/tmp/a\nb.socket\0"s, {Reading::What::NoRecord, {}}},
      {"DEL in an absolute path", "/tmp/a\177.socket\0"s, {Reading::What::NoRecord, {}}},
      {"a control character of UTF-8 in an absolute path",
       "/tmp/a\xC2\x9B"
       "2J.socket\0"s,
       {Reading::What::NoRecord, {}}},
      {"longer than any record", "/" + std::string(5000, 'a') + '\0', {Reading::What::NoRecord, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::FakeFolders folders;
    const fs::path file = LockFileIn(folders);
    SettingsLock holder(file);
    ASSERT_EQ(holder.Take(), Taken::Held);
    std::ofstream(file, std::ios::binary) << c.bytes;
    SettingsLock later(file);
    ASSERT_EQ(later.Take(), Taken::HeldElsewhere);
    EXPECT_EQ(later.Recorded(), c.reading);
    EXPECT_EQ(MPreferences::IsRecord(c.bytes), c.reading.what == Reading::What::Address);
  }
}

// A lock file the program may only read, and a symbolic link to a regular file, serve as the lock:
// a later taker finds it held, and it goes with its holder. Neither is written: the holder records
// nothing (and says why), and what a link leads to keeps its bytes.
TEST(SettingsLock, ALinkToARegularFileServesAsTheLockAndIsNeverWritten) {
  platform::FakeFolders folders;
  const fs::path file = LockFileIn(folders);
  const fs::path target = folders.root / "dotfile";
  // What it leads to holds bytes that would be a record in a lock file of the holder's own.
  const std::string kept = std::string("/run/user/1000/corvex.socket") + '\0';
  std::ofstream(target, std::ios::binary) << kept;
  fs::create_symlink(target, file);
  SettingsLock holder(file);
  ASSERT_EQ(holder.Take(), Taken::Held);
  EXPECT_FALSE(holder.Record("/run/user/1000/corvex.socket"));
  EXPECT_EQ(holder.NotRecordedWhy(), Why::SymbolicLink);
  SettingsLock later(file);
  EXPECT_EQ(later.Take(), Taken::HeldElsewhere);
  EXPECT_EQ(later.Recorded(), (Reading{Reading::What::NoRecord, {}})) << "a lock never written holds no record";
  holder.Release();
  EXPECT_EQ(later.Take(), Taken::Held);
  later.Release();
  EXPECT_EQ(Contents(target), kept);
  EXPECT_TRUE(fs::is_symlink(file));
}

// A lock file that this program may only read still serves as the lock, and its holder cannot
// record where it listens; a later taker still reads it, as a lock made read-only while its holder
// runs holds that holder's whole record (which the later taker cannot tell from one an earlier
// holder left).
TEST(SettingsLock, ALockFileThatCanOnlyBeReadServesAsTheLock) {
  // Permissions do not hold root back: the file is writable to root whatever its mode.
  if (::geteuid() == 0) GTEST_SKIP() << "run as root, which may write any file: mode 444 reads as writable";
  const auto readOnly = [](const fs::path& file) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  };
  {
    platform::FakeFolders folders;
    const fs::path file = LockFileIn(folders);
    std::ofstream(file, std::ios::binary) << "/old/corvex.socket" << '\0';
    readOnly(file);
    SettingsLock holder(file);
    ASSERT_EQ(holder.Take(), Taken::Held);
    EXPECT_FALSE(holder.Record("/run/user/1000/corvex.socket"));
    EXPECT_EQ(holder.NotRecordedWhy(), Why::SystemError);
    EXPECT_EQ(holder.NotRecordedError(), EACCES);
    SettingsLock later(file);
    EXPECT_EQ(later.Take(), Taken::HeldElsewhere);
    EXPECT_EQ(later.Recorded(), (Reading{Reading::What::Address, "/old/corvex.socket"}));
    holder.Release();
    EXPECT_EQ(later.Take(), Taken::Held);
  }
  platform::FakeFolders folders;
  const fs::path file = LockFileIn(folders);
  SettingsLock holder(file);
  ASSERT_EQ(holder.Take(), Taken::Held);
  ASSERT_TRUE(holder.Record("/run/user/1000/corvex.socket"));
  readOnly(file);
  SettingsLock later(file);
  EXPECT_EQ(later.Take(), Taken::HeldElsewhere);
  EXPECT_EQ(later.Recorded(), (Reading{Reading::What::Address, "/run/user/1000/corvex.socket"}))
      << "a lock made read-only while its holder runs holds its record";
}

// The settings folder not made yet is made with the lock file, also where a folder on its way is a
// symbolic link to a folder not made yet (~/.config kept with a set of dotfiles elsewhere: made
// where the link leads, the link kept); where it cannot be made, the lock tells why, not that the
// folder does not exist.
TEST(SettingsLock, AMissingSettingsFolderIsMadeOrItsFirstCauseIsTold) {
  struct Case {
    const char* what;
    std::optional<int> error;
  };
  const Case cases[] = {
      {"a folder not made yet", std::nullopt},
      {"a link to a folder not made yet on its way", std::nullopt},
      {"a relative link to a link to a folder not made yet on its way", std::nullopt},
      {"a read-only disk", EROFS},
      {"a full disk", ENOSPC},
      {"a file under the name of a folder of the path", ENOTDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::FakeFolders folders;
    const fs::path file = folders.root / "home" / ".config" / "Orvantek" / "Corvex" / MPreferences::kLockFileName;
    std::optional<plistfiles::SaveFault> fault;
    const std::string what = c.what;
    if (what.find("link") != std::string::npos) {
      fs::create_directories(folders.root / "home");
      if (what.find("relative") != std::string::npos) {
        fs::create_symlink("dotfiles/config", folders.root / "home" / "config link");
        fs::create_symlink("config link", folders.root / "home" / ".config");
      } else {
        fs::create_symlink(folders.root / "home" / "dotfiles" / "config", folders.root / "home" / ".config");
      }
    }
    if (c.error == ENOTDIR) {
      fs::create_directories(folders.root / "home");
      std::ofstream(folders.root / "home" / ".config") << "a file";
    } else if (c.error) {
      fault.emplace(plistfiles::SaveFault::Step::MakeFolder, *c.error);
    }
    SettingsLock lock(file);
    if (!c.error) {
      EXPECT_EQ(lock.Take(), Taken::Held) << std::strerror(lock.Error());
      EXPECT_TRUE(fs::is_regular_file(file));
      if (what.find("link") != std::string::npos) {
        EXPECT_TRUE(fs::is_symlink(folders.root / "home" / ".config"));
        EXPECT_TRUE(fs::is_regular_file(folders.root / "home" / "dotfiles" / "config" / "Orvantek" / "Corvex" /
                                        MPreferences::kLockFileName));
      }
      continue;
    }
    EXPECT_EQ(lock.Take(), Taken::Unusable);
    EXPECT_EQ(lock.WhyUnusable(), Why::SystemError);
    EXPECT_EQ(lock.Error(), *c.error);
    EXPECT_FALSE(fs::exists(file.parent_path()));
  }
}

// Something in place of the lock file: the lock cannot be used, the reason is kept, a link that
// leads to no regular file is not followed (nothing is made where it leads) and what is there stays.
TEST(SettingsLock, ALockFileThatCannotBeUsedSaysWhy) {
  struct Case {
    const char* what;
    Why why;
    int error;
  };
  const Case cases[] = {
      {"a folder", Why::SystemError, EISDIR},
      {"a named pipe", Why::NotARegularFile, 0},
      {"a symbolic link that leads nowhere", Why::SymbolicLink, 0},
      {"a symbolic link to a folder", Why::SymbolicLink, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::FakeFolders folders;
    const fs::path settings = MPreferences::DataFolderOf(folders);
    const fs::path target = folders.root / "target";
    const fs::path file = settings / MPreferences::kLockFileName;
    const std::string what = c.what;
    if (what == "a folder") fs::create_directory(file);
    if (what == "a named pipe") {
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    }
    if (what == "a symbolic link to a folder") fs::create_directory(target);
    if (what.find("link") != std::string::npos) fs::create_symlink(target, file);

    SettingsLock lock(file);
    EXPECT_EQ(lock.Take(), Taken::Unusable);
    EXPECT_EQ(lock.WhyUnusable(), c.why);
    EXPECT_EQ(lock.Error(), c.error);
    EXPECT_EQ(lock.File(), file);
    EXPECT_FALSE(lock.Record("/run/user/1000/corvex.socket"));
    std::error_code error;
    EXPECT_EQ(fs::is_symlink(file, error), what.find("link") != std::string::npos);
    EXPECT_EQ(fs::is_directory(fs::symlink_status(file, error)), what == "a folder");
    EXPECT_EQ(fs::exists(target, error), what == "a symbolic link to a folder") << "nothing is made where a link leads";
  }
}

// The guard's reasons in words, with what the user can do, in two languages: a read-only disk is
// told as read-only.
TEST(SettingsLock, TheGuardsReasonsAreToldInWordsWithWhatToDo) {
  platform::FakeServices fakes;
  fakes.folders.resources = CORVEX_RESOURCES_DIR;
  struct Case {
    Why why;
    int error;
    const char* lang;
    const char* reason;
    const char* whatToDo;
  };
  const Case cases[] = {
      {Why::SystemError, EROFS, "en", "the disk is read-only", "make the disk writable"},
      {Why::SystemError, EROFS, "de", "der Datenträger ist schreibgeschützt", "den Datenträger beschreibbar zu machen"},
      {Why::SystemError, EACCES, "en", "permission denied", "get permission to write in the folder"},
      {Why::SystemError, ENOSPC, "en", "no space left on the disk", "free some space on the disk"},
      {Why::SystemError, EISDIR, "en", "it is a folder, not a file", "move away what is under the file's name"},
      {Why::SystemError, ENOTDIR, "en", "a part of the path is not a folder",
       "move away the file that has the name of one of its folders"},
      {Why::SystemError, EDQUOT, "en", "the disk quota is used up", "free some space on the disk"},
      {Why::SystemError, EPERM, "en", "permission denied", "get permission to write in the folder"},
      {Why::SystemError, ENAMETOOLONG, "en", "the name is too long", ""},
      {Why::SystemError, EIO, "en", "the disk reported a read or write error", ""},
      {Why::NotARegularFile, 0, "en", "it is not a regular file but a device, a named pipe or a socket",
       "move away what is under the file's name"},
      {Why::SymbolicLink, 0, "en", "it is a symbolic link", "move away what is under the file's name"},
      {Why::NotASocket, 0, "en", "something other than a socket has its name",
       "move away what is under the file's name"},
      {Why::NotASocket, 0, "de", "etwas anderes als ein Socket trägt diesen Namen",
       "das, was unter dem Namen der Datei liegt, an einen anderen Ort zu verschieben"},
      {Why::AnotherProgram, 0, "en", "a program other than Corvex answers there", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reason) + " in " + c.lang);
    EXPECT_EQ(MPreferences::GuardReasonInWords(c.why, c.error, c.lang), c.reason);
    EXPECT_EQ(MPreferences::GuardWhatToDo(c.why, c.error, c.lang), c.whatToDo);
  }
  texts::ClearTranslations();
}

}  // namespace
