// The user's runtime folder, where the program keeps its socket: XDG_RUNTIME_DIR when it is a
// folder of this user that nobody else may enter (through a link too), otherwise "runtime-USER"
// in the temporary folder, made or closed for this user alone, otherwise the temporary folder; and
// the home, HOME when it names one, and what keeps it from holding the settings: missing, no folder,
// or one this user may not enter or write in where the program's folders would be made.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "platform/fakes.h"
#include "platform/userfolders.h"

namespace {

namespace fs = std::filesystem;

// An environment variable set to value (unset when nothing) while it lives.
class UserFoldersVariable {
public:
  UserFoldersVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~UserFoldersVariable() {
    if (was_)
      ::setenv(name_, was_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

private:
  const char* name_;
  std::optional<std::string> was_;
};

mode_t FolderMode(const fs::path& folder) {
  struct stat st {};
  ::lstat(folder.c_str(), &st);
  return st.st_mode & 0777;
}

TEST(RuntimeFolder, IsTheEnvironmentsWhenItIsThisUsersAlone) {
  struct Case {
    const char* what;
    mode_t mode;  // of the folder XDG_RUNTIME_DIR names; 0 for a file
    bool linked;  // named through a symbolic link
    bool taken;
  };
  const Case cases[] = {
      {"a folder nobody else may enter", 0700, false, true},
      {"a link to such a folder", 0700, true, true},
      {"a folder others may enter", 0755, false, false},
      {"a file", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::FakeFolders folders;
    const fs::path runtime = folders.root / "runtime";
    if (c.mode != 0) {
      fs::create_directory(runtime);
      ::chmod(runtime.c_str(), c.mode);
    } else {
      std::ofstream(runtime) << "";
    }
    const fs::path named = c.linked ? folders.root / "linked runtime" : runtime;
    if (c.linked) fs::create_directory_symlink(runtime, named);
    const fs::path temporary = folders.root / "temporary";
    fs::create_directory(temporary);
    const UserFoldersVariable xdg("XDG_RUNTIME_DIR", named.string());
    const UserFoldersVariable tmp("TMPDIR", temporary.string());

    const fs::path found = platform::RuntimeFolder();
    if (c.taken) {
      EXPECT_EQ(found, named);
    } else {
      EXPECT_EQ(found.parent_path(), temporary);
      EXPECT_EQ(found.filename().string().rfind("runtime-", 0), 0u) << found;
    }
  }
}

TEST(RuntimeFolder, OtherwiseIsTheUsersOwnInTheTemporaryFolder) {
  platform::FakeFolders folders;
  const fs::path temporary = folders.root / "temporary";
  fs::create_directory(temporary);
  const UserFoldersVariable xdg("XDG_RUNTIME_DIR", std::nullopt);
  const UserFoldersVariable tmp("TMPDIR", temporary.string());

  const fs::path own = platform::RuntimeFolder();
  EXPECT_EQ(own.parent_path(), temporary);
  EXPECT_EQ(own.filename().string().rfind("runtime-", 0), 0u) << own;
  EXPECT_TRUE(fs::is_directory(own));
  EXPECT_EQ(FolderMode(own), 0700u) << "made for this user alone";

  ::chmod(own.c_str(), 0755);
  EXPECT_EQ(platform::RuntimeFolder(), own);
  EXPECT_EQ(FolderMode(own), 0700u) << "closed to others";

  // A link under its name (another user's trap) is not used: the temporary folder is.
  fs::remove(own);
  fs::create_directory(folders.root / "elsewhere");
  fs::create_directory_symlink(folders.root / "elsewhere", own);
  EXPECT_EQ(platform::RuntimeFolder(), temporary);
}

TEST(HomeFolder, IsHomeWhenItNamesOne) {
  const UserFoldersVariable home("HOME", "/home/caf\xE9");
  EXPECT_EQ(platform::HomeFolder(), fs::path("/home/caf\xE9"));
}

// A home that is no folder is missing for the system's reason, or is a file in the home's place; a
// folder this user may not enter cannot hold the settings, nor one it may not write in where a
// folder of the program's (here "config/Orvantek/Corvex" and "data/Orvantek") would be made in it,
// while one whose folders are there already can. Nothing is made for it.
TEST(HomeFolder, ThatCannotHoldTheSettingsSaysWhy) {
  using Kind = platform::HomeFolderFault::Kind;
  platform::FakeFolders folders;
  const fs::path& root = folders.root;
  fs::create_directory(root / "home");
  fs::create_directory_symlink(root / "home", root / "linked home");
  std::ofstream(root / "a file") << "a file";
  for (const char* home : {"closed", "read-only", "read-only, folders made"}) fs::create_directory(root / home);
  fs::create_directories(root / "read-only, folders made" / "config" / "Orvantek" / "Corvex");
  fs::create_directories(root / "read-only, folders made" / "data" / "Orvantek");
  ::chmod((root / "closed").c_str(), 0600);
  ::chmod((root / "read-only").c_str(), 0555);
  ::chmod((root / "read-only, folders made").c_str(), 0555);
  const bool rightsHold = ::geteuid() != 0;
  const struct {
    const char* home;
    platform::HomeFolderFault fault;
    bool needsRights;
  } cases[] = {
      {"home", {}, false},
      {"linked home", {}, false},
      {"nonexistent", {Kind::Missing, ENOENT}, false},
      {"a file/home", {Kind::Missing, ENOTDIR}, false},
      {"a file", {Kind::NotAFolder, ENOTDIR}, false},
      {"/dev/null", {Kind::NotAFolder, ENOTDIR}, false},
      {"closed", {Kind::Unusable, EACCES}, true},
      {"read-only", {Kind::Unusable, EACCES}, true},
      {"read-only, folders made", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.home);
    if (c.needsRights && !rightsHold) {
      std::printf("left out: a home of mode 0600 or 0555 (%s): as root, which may enter and write in any folder\n",
                  c.home);
      continue;
    }
    const fs::path home = fs::path(c.home).is_absolute() ? fs::path(c.home) : root / c.home;
    const platform::HomeFolderFault fault =
        platform::HomeFolderFaultOf(home, {home / "config" / "Orvantek" / "Corvex", home / "data" / "Orvantek"});
    EXPECT_EQ(static_cast<int>(fault.kind), static_cast<int>(c.fault.kind));
    EXPECT_EQ(fault.error, c.fault.error) << std::strerror(fault.error);
  }
  EXPECT_FALSE(fs::exists(root / "nonexistent"));
  EXPECT_FALSE(fs::exists(root / "read-only" / "config"));
  for (const char* home : {"closed", "read-only", "read-only, folders made"}) ::chmod((root / home).c_str(), 0755);
}

}  // namespace
