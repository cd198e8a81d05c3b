#include "prefs/settingslock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <utility>

namespace MPreferences {

namespace {
// The record ends with a NUL, which no path holds: a record without it is still being written.
constexpr char kEnd = '\0';
constexpr std::size_t kLongestRecord = 4096;
}  // namespace

SettingsLock::SettingsLock(std::filesystem::path file) : file_(std::move(file)) {}

SettingsLock::~SettingsLock() { Release(); }

void SettingsLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

SettingsLock::Taken SettingsLock::Unusable(Why why, int error) {
  Release();
  why_ = why;
  error_ = error;
  return Taken::Unusable;
}

SettingsLock::Taken SettingsLock::Take() {
  if (fd_ < 0) {
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
      const int error = errno;
      struct stat st;
      if (error == ELOOP && ::lstat(file_.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        return Unusable(Why::SymbolicLink, 0);
      return Unusable(Why::SystemError, error);
    }
    struct stat st;
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return Unusable(Why::NotARegularFile, 0);
  }
  int locked;
  do locked = ::flock(fd_, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    // What an earlier holder recorded goes at once: a later start waits for this one's record.
    if (::ftruncate(fd_, 0) != 0) return Unusable(Why::SystemError, errno);
    return Taken::Held;
  }
  if (errno == EWOULDBLOCK) return Taken::HeldElsewhere;
  return Unusable(Why::SystemError, errno);
}

bool SettingsLock::Record(const std::string& address) {
  if (fd_ < 0 || address.size() >= kLongestRecord || ::ftruncate(fd_, 0) != 0) return false;
  const std::string record = address + kEnd;
  return ::pwrite(fd_, record.data(), record.size(), 0) == static_cast<ssize_t>(record.size());
}

std::optional<std::string> SettingsLock::Recorded() const {
  if (fd_ < 0) return std::nullopt;
  std::string record(kLongestRecord, kEnd);
  const ssize_t n = ::pread(fd_, record.data(), record.size(), 0);
  if (n <= 0) return std::nullopt;
  record.resize(static_cast<std::size_t>(n));
  const std::size_t end = record.find(kEnd);
  if (end == std::string::npos) return std::nullopt;
  record.resize(end);
  return record;
}

}  // namespace MPreferences
