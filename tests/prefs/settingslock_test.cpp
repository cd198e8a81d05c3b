// The lock of the settings folder that one running program holds for its life: a later taker finds
// it held and reads where to ask the holder once the holder has recorded it whole; the lock goes
// with its holder, and so does the holder's record when the next one takes the lock; a lock file
// that cannot be used says why and is neither followed nor replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/fakes.h"
#include "prefs/mpreferences.h"
#include "prefs/settingslock.h"

namespace {

namespace fs = std::filesystem;
using MPreferences::SettingsLock;
using Taken = SettingsLock::Taken;

fs::path LockFileIn(platform::FakeFolders& folders) {
  return MPreferences::DataFolderOf(folders) / MPreferences::kLockFileName;
}

TEST(SettingsLock, ALaterTakerFindsItHeldAndReadsWhereToAskTheHolder) {
  platform::FakeFolders folders;
  const fs::path file = LockFileIn(folders);
  EXPECT_EQ(file.parent_path(), folders.Preferences() / "Orvantek" / "Corvex");
  SettingsLock holder(file);
  SettingsLock later(file);
  ASSERT_EQ(holder.Take(), Taken::Held);
  ASSERT_EQ(later.Take(), Taken::HeldElsewhere);
  EXPECT_EQ(later.Recorded(), std::nullopt) << "nothing recorded yet: the holder is on its way";
  // Any path, a line end and a byte that is no UTF-8 in it too, reads back whole.
  for (const std::string address : {"/run/user/1000/corvex-0123456789abcdef.socket", "/tmp/a\nb\xE9/c.socket"}) {
    ASSERT_TRUE(holder.Record(address));
    EXPECT_EQ(later.Recorded(), address);
  }
  EXPECT_EQ(later.Take(), Taken::HeldElsewhere) << "the lock stays with its holder";

  holder.Release();
  ASSERT_EQ(later.Take(), Taken::Held) << "the lock goes with its holder";
  SettingsLock third(file);
  ASSERT_EQ(third.Take(), Taken::HeldElsewhere);
  EXPECT_EQ(third.Recorded(), std::nullopt) << "the earlier holder's record went as the lock was taken";
}

TEST(SettingsLock, ARecordCutShortIsNotRead) {
  platform::FakeFolders folders;
  const fs::path file = LockFileIn(folders);
  SettingsLock holder(file);
  ASSERT_EQ(holder.Take(), Taken::Held);
  std::ofstream(file, std::ios::binary) << "/run/user/1000/corvex-";
  SettingsLock later(file);
  ASSERT_EQ(later.Take(), Taken::HeldElsewhere);
  EXPECT_EQ(later.Recorded(), std::nullopt);
}

// Something in place of the lock file, or no folder for it: the lock cannot be used, the reason is
// kept, a link is not followed (nothing is made where it leads) and what is there stays.
TEST(SettingsLock, ALockFileThatCannotBeUsedSaysWhy) {
  struct Case {
    const char* what;
    SettingsLock::Why why;
    int error;
  };
  const Case cases[] = {
      {"a folder", SettingsLock::Why::SystemError, EISDIR},
      {"a symbolic link to a file", SettingsLock::Why::SymbolicLink, 0},
      {"a symbolic link that leads nowhere", SettingsLock::Why::SymbolicLink, 0},
      {"no settings folder", SettingsLock::Why::SystemError, ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::FakeFolders folders;
    const fs::path settings = MPreferences::DataFolderOf(folders);
    const fs::path target = folders.root / "target";
    fs::path file = settings / MPreferences::kLockFileName;
    const std::string what = c.what;
    if (what == "a folder") fs::create_directory(file);
    if (what == "a symbolic link to a file") std::ofstream(target) << "kept";
    if (what.find("link") != std::string::npos) fs::create_symlink(target, file);
    if (what == "no settings folder") file = folders.root / "missing" / MPreferences::kLockFileName;

    SettingsLock lock(file);
    EXPECT_EQ(lock.Take(), Taken::Unusable);
    EXPECT_EQ(lock.WhyUnusable(), c.why);
    EXPECT_EQ(lock.Error(), c.error);
    EXPECT_EQ(lock.File(), file);
    EXPECT_FALSE(lock.Record("/run/user/1000/corvex.socket"));
    std::error_code error;
    EXPECT_EQ(fs::is_symlink(file, error), what.find("link") != std::string::npos);
    EXPECT_EQ(fs::is_directory(file, error), what == "a folder");
    EXPECT_EQ(fs::exists(target, error), what == "a symbolic link to a file") << "nothing is made where a link leads";
  }
}

}  // namespace
