#include "platform/userfolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {

namespace {

// This process's user as the password database has it; empty texts when it has no entry.
struct Account {
  std::string home;
  std::string name;
};

Account ThisAccount() {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  int error;
  while ((error = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
         buffer.size() < (std::size_t{1} << 20))
    buffer.resize(buffer.size() * 2);
  if (error != 0 || found == nullptr) return {};
  return {found->pw_dir ? found->pw_dir : "", found->pw_name ? found->pw_name : ""};
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Whether the folder (through a link when `follow`) belongs to this user and nobody else may enter.
bool Private(const std::filesystem::path& folder, bool follow) {
  struct stat st;
  if ((follow ? ::stat(folder.c_str(), &st) : ::lstat(folder.c_str(), &st)) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

}  // namespace

std::filesystem::path HomeFolder() {
  if (std::string home = Variable("HOME"); !home.empty()) return home;
  return ThisAccount().home;
}

HomeFolderFault HomeFolderFaultOf(const std::filesystem::path& home,
                                  const std::vector<std::filesystem::path>& folders) {
  using Kind = HomeFolderFault::Kind;
  struct stat st;
  if (::stat(home.c_str(), &st) != 0) return {Kind::Missing, errno};
  if (!S_ISDIR(st.st_mode)) return {Kind::NotAFolder, ENOTDIR};
  if (::access(home.c_str(), X_OK) != 0) return {Kind::Unusable, errno};
  const dev_t device = st.st_dev;
  const ino_t inode = st.st_ino;
  for (const std::filesystem::path& folder : folders) {
    // The first of its folders that exists, where the program would make the rest.
    std::filesystem::path made = folder;
    while (::stat(made.c_str(), &st) != 0 && errno == ENOENT && made.has_relative_path() && made.has_parent_path())
      made = made.parent_path();
    const bool inHome = ::stat(made.c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode;
    if (inHome && made != folder && ::access(home.c_str(), W_OK) != 0) return {Kind::Unusable, errno};
  }
  return {};
}

std::filesystem::path RuntimeFolder() {
  const std::filesystem::path runtime = Variable("XDG_RUNTIME_DIR");
  if (!runtime.empty() && Private(runtime, true)) return runtime;
  std::filesystem::path temporary = Variable("TMPDIR");
  if (temporary.empty()) temporary = "/tmp";
  const std::string user = ThisAccount().name;
  const std::filesystem::path own = temporary / ("runtime-" + (user.empty() ? std::to_string(::geteuid()) : user));
  // Made for this user alone; one of this user's that others may enter is closed to them. A name
  // that another user holds, or a link, is not used.
  ::mkdir(own.c_str(), 0700);
  struct stat st;
  if (::lstat(own.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
    ::chmod(own.c_str(), 0700);
  return Private(own, false) ? own : temporary;
}

}  // namespace platform
