#include "prefs/settingslock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <system_error>
#include <utility>

#include "plist/safefile.h"
#include "prefs/savedfilealerts.h"
#include "texts/locmessage.h"
#include "texts/locsystemreasons.h"

namespace MPreferences {

namespace {
// The record ends with a NUL, which no path holds: a record without it is still being written, or
// no record.
constexpr char kEnd = '\0';
constexpr std::size_t kLongestRecord = 4096;
}  // namespace

SettingsLock::SettingsLock(std::filesystem::path file) : file_(std::move(file)) {}

SettingsLock::~SettingsLock() { Release(); }

void SettingsLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  readOnly_ = false;
  linked_ = false;
}

SettingsLock::Taken SettingsLock::Unusable(Why why, int error) {
  Release();
  why_ = why;
  error_ = error;
  return Taken::Unusable;
}

void SettingsLock::NotRecorded(Why why, int error) {
  notRecordedWhy_ = why;
  notRecordedError_ = error;
}

SettingsLock::Taken SettingsLock::Open() {
  const auto open = [this] {
    return ::open(file_.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0600);
  };
  fd_ = open();
  if (fd_ < 0 && errno == ENOENT && file_.has_parent_path()) {
    // The settings folder is missing: it is made, as start-up makes it, and the reason it cannot be
    // made (a read-only disk, no permission) is the lock's.
    if (const std::error_code made = plistfiles::MakeFolder(file_.parent_path()))
      return Unusable(Why::SystemError, made.value());
    fd_ = open();
  }
  if (fd_ < 0) {
    const int error = errno;
    struct stat st;
    if (error == ELOOP && ::lstat(file_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      // A link to a regular file serves as the lock where it leads. It is opened for reading only,
      // so that nothing is made, emptied or written there; a link that leads to no regular file
      // cannot serve.
      if (::stat(file_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Unusable(Why::SymbolicLink, 0);
      fd_ = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd_ < 0) return Unusable(Why::SymbolicLink, 0);
      readOnly_ = true;
      linked_ = true;
      NotRecorded(Why::SymbolicLink, 0);
    } else if (error == EACCES || error == EROFS) {
      // A lock file that this program may only read still serves as the lock: a file opened for
      // reading can be locked. Its holder cannot record where it listens.
      fd_ = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
      if (fd_ < 0) return Unusable(Why::SystemError, error);
      readOnly_ = true;
      NotRecorded(Why::SystemError, error);
    } else {
      return Unusable(Why::SystemError, error);
    }
  }
  struct stat st;
  if (::fstat(fd_, &st) != 0) return Unusable(Why::SystemError, errno);
  if (S_ISDIR(st.st_mode)) return Unusable(Why::SystemError, EISDIR);
  if (!S_ISREG(st.st_mode)) return Unusable(Why::NotARegularFile, 0);
  return Taken::Held;
}

SettingsLock::Taken SettingsLock::Take() {
  if (fd_ < 0)
    if (const Taken opened = Open(); opened != Taken::Held) return opened;
  int locked;
  do locked = ::flock(fd_, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    // What an earlier holder recorded goes at once: a later start waits for this one's record.
    if (!readOnly_ && ::ftruncate(fd_, 0) != 0) return Unusable(Why::SystemError, errno);
    return Taken::Held;
  }
  if (errno == EWOULDBLOCK) return Taken::HeldElsewhere;
  return Unusable(Why::SystemError, errno);
}

bool SettingsLock::Record(const std::string& address) {
  if (fd_ < 0) {
    NotRecorded(Why::SystemError, EBADF);
    return false;
  }
  // Why it is never written was said when it was opened.
  if (readOnly_) return false;
  if (address.size() >= kLongestRecord) {
    NotRecorded(Why::SystemError, ENAMETOOLONG);
    return false;
  }
  if (::ftruncate(fd_, 0) != 0) {
    NotRecorded(Why::SystemError, errno);
    return false;
  }
  const std::string record = address + kEnd;
  const ssize_t written = ::pwrite(fd_, record.data(), record.size(), 0);
  if (written == static_cast<ssize_t>(record.size())) return true;
  // A write cut short leaves no record a later start reads; the disk was full before it ended.
  NotRecorded(Why::SystemError, written < 0 ? errno : ENOSPC);
  return false;
}

SettingsLock::Reading SettingsLock::Recorded() const {
  if (fd_ < 0) return {};
  // What a link leads to is never written, so its bytes are no holder's record. A lock file this
  // program may only read is read: its holder may have recorded where it listens before the file
  // was made read-only.
  if (linked_) return {Reading::What::NoRecord, {}};
  // One byte more than the longest record: a file that holds it is no record.
  std::string record(kLongestRecord + 1, kEnd);
  const ssize_t n = ::pread(fd_, record.data(), record.size(), 0);
  if (n <= 0) return {};
  record.resize(static_cast<std::size_t>(n));
  if (!IsRecord(record)) return {Reading::What::NoRecord, {}};
  record.pop_back();
  return {Reading::What::Address, record};
}

bool IsRecord(std::string_view bytes) {
  if (bytes.size() < 2 || bytes.size() > kLongestRecord || bytes.front() != '/' || bytes.back() != kEnd) return false;
  bytes.remove_suffix(1);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // No control character: none of the first 32 bytes, nor DEL, nor one of the second 32 control
    // characters as UTF-8 writes them (0xC2 0x80 to 0xC2 0x9F). Other bytes, letters of any script
    // and bytes of a name that is not UTF-8, are a path's.
    if (byte < 0x20 || byte == 0x7F) return false;
    if (byte == 0xC2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(bytes[i + 1]) <= 0x9F)
      return false;
  }
  return true;
}

std::string GuardReasonInWords(SettingsLock::Why why, int error, std::string_view lang) {
  switch (why) {
    case SettingsLock::Why::SystemError: return LocSystemReasons::ReasonInWords(error, lang);
    case SettingsLock::Why::NotARegularFile:
      return LocSystemReasons::ReasonInWords(plistfiles::make_error_code(plistfiles::FileRefusal::NotARegularFile),
                                             lang);
    case SettingsLock::Why::SymbolicLink: return LocMessage::GuardSymbolicLink(lang);
    case SettingsLock::Why::NotASocket: return LocMessage::GuardNotASocket(lang);
    case SettingsLock::Why::AnotherProgram: return LocMessage::GuardAnotherProgram(lang);
  }
  return {};
}

std::string GuardWhatToDo(SettingsLock::Why why, int error, std::string_view lang) {
  switch (why) {
    case SettingsLock::Why::SystemError:
      return MSavedFileAlerts::WhatFitsTheReason({error, std::generic_category()}, lang);
    case SettingsLock::Why::NotARegularFile:
    case SettingsLock::Why::SymbolicLink:
    case SettingsLock::Why::NotASocket:
      return MSavedFileAlerts::WhatFitsTheReason(plistfiles::FileRefusal::NotARegularFile, lang);
    case SettingsLock::Why::AnotherProgram: return {};
  }
  return {};
}

}  // namespace MPreferences
