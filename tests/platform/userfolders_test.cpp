// The user's runtime folder, where the program keeps its socket: XDG_RUNTIME_DIR when it is a
// folder of this user that nobody else may enter (through a link too), otherwise "runtime-USER"
// in the temporary folder, made or closed for this user alone, otherwise the temporary folder; and
// the home, HOME when it names one, and why it is missing when it is no folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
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

// A home that is no folder is missing for the system's reason, and nothing is made for it.
TEST(HomeFolder, ThatIsNoFolderIsMissingForTheSystemsReason) {
  platform::FakeFolders folders;
  fs::create_directory(folders.root / "home");
  fs::create_directory_symlink(folders.root / "home", folders.root / "linked home");
  std::ofstream(folders.root / "a file") << "a file";
  const struct {
    const char* home;
    std::error_code why;
  } cases[] = {
      {"home", {}},
      {"linked home", {}},
      {"nonexistent", std::make_error_code(std::errc::no_such_file_or_directory)},
      {"a file/home", std::make_error_code(std::errc::not_a_directory)},
      {"a file", std::make_error_code(std::errc::not_a_directory)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.home);
    EXPECT_EQ(platform::WhyHomeFolderIsMissing(folders.root / c.home), c.why);
  }
  EXPECT_FALSE(fs::exists(folders.root / "nonexistent"));
}

}  // namespace
