#include "plist/safefile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace plistfiles {

namespace {
constexpr std::string_view kTemporaryMark = ".corvexsave-";
constexpr size_t kTemporaryRandom = 6;  // the XXXXXX of mkstemp
// The longest name of a folder whose system names no limit: what Linux's file systems take.
constexpr size_t kDefaultNameMax = 255;
SaveFault*& ActiveFault() {
  static SaveFault* active = nullptr;
  return active;
}

// The fault in place for this step of the save of file, if any.
const SaveFault* FaultAt(SaveFault::Step step, const fs::path& file) {
  const SaveFault* fault = ActiveFault();
  if (fault == nullptr || fault->step != step) return nullptr;
  if (!fault->onlyFileName.empty() && file.filename() != fault->onlyFileName) return nullptr;
  return fault;
}

// Whether the fault in place fails this step of the save of file; errno then holds its error.
bool Faulted(SaveFault::Step step, const fs::path& file) {
  const SaveFault* fault = FaultAt(step, file);
  if (fault == nullptr) return false;
  errno = fault->systemError;
  return true;
}

// The bytes of a write of `size` bytes that the fault in place lets through after `written`
// bytes of file: all of them without a fault; none, with errno set, once the file is as full as
// the fault lets it be.
size_t BytesLetThrough(const fs::path& file, std::uintmax_t written, size_t size) {
  const SaveFault* fault = FaultAt(SaveFault::Step::Write, file);
  if (fault == nullptr) return size;
  if (written >= fault->bytesBefore) {
    errno = fault->systemError;
    return 0;
  }
  return static_cast<size_t>(std::min<std::uintmax_t>(size, fault->bytesBefore - written));
}

// The temporary files of a writer keep their bytes until this many are waiting.
constexpr size_t kWriteChunk = 64 * 1024;
}  // namespace

SaveFault::SaveFault(Step failing, int error, std::string onlyFile, std::uintmax_t before)
    : step(failing), systemError(error), onlyFileName(std::move(onlyFile)), bytesBefore(before), outer_(ActiveFault()) {
  ActiveFault() = this;
}

SaveFault::~SaveFault() { ActiveFault() = outer_; }

fs::path LinkTarget(const fs::path& file) {
  fs::path at = file;
  std::error_code ec;
  // A cycle of links ends the walk after as many steps as the system itself follows.
  for (int hops = 0; hops < 40 && fs::is_symlink(at, ec); ++hops) {
    const fs::path next = fs::read_symlink(at, ec);
    if (ec) break;
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return at.lexically_normal();
}

bool IsSaveTemporary(std::string_view name) {
  if (name.size() < 1 + kTemporaryMark.size() + kTemporaryRandom || name.front() != '.') return false;
  const size_t mark = name.size() - kTemporaryRandom - kTemporaryMark.size();
  return name.substr(mark, kTemporaryMark.size()) == kTemporaryMark;
}

namespace {

// Removes the temporary file at path when no save is writing it any more: a writer holds a lock
// on its temporary file for as long as it lives, and the system drops the lock of a program that
// was killed. Whether it was removed.
bool RemoveUnlessWritten(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bool removed = false;
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
    removed = ::unlink(path.c_str()) == 0;
  ::close(fd);
  return removed;
}

// The temporary files in folder that `kept` accepts by name and that no save is writing.
int RemoveLeftovers(const fs::path& folder, const std::function<bool(std::string_view name)>& kept) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    std::error_code typeError;
    if (!kept(path.filename().string()) || !it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
    if (RemoveUnlessWritten(path)) ++removed;
  }
  return removed;
}

}  // namespace

int RemoveLeftoverTemporaries(const fs::path& folder) { return RemoveLeftovers(folder, IsSaveTemporary); }

std::string TemporaryStem(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const long folderLimit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  const size_t limit = folderLimit > 0 ? static_cast<size_t>(folderLimit) : kDefaultNameMax;
  const size_t added = 1 + kTemporaryMark.size() + kTemporaryRandom;
  std::string name = file.filename().string();
  if (limit <= added || name.size() + added <= limit) return name;
  size_t cut = limit - added;
  // A byte 10xxxxxx continues a character: the cut goes before the character it belongs to.
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  name.resize(cut);
  return name;
}

int RemoveLeftoverTemporariesOf(const fs::path& file) {
  const std::string prefix = "." + TemporaryStem(file) + std::string(kTemporaryMark);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  return RemoveLeftovers(folder, [&prefix](std::string_view name) {
    return name.size() == prefix.size() + kTemporaryRandom && name.starts_with(prefix);
  });
}

namespace {

class FileRefusalCategoryImpl : public std::error_category {
public:
  const char* name() const noexcept override { return "corvex file refusal"; }
  std::string message(int value) const override {
    switch (static_cast<FileRefusal>(value)) {
      case FileRefusal::IsAFolder: return "is a folder";
      case FileRefusal::NotARegularFile: return "is not a regular file";
      case FileRefusal::TooLarge: return "is larger than its reader accepts";
      case FileRefusal::NotAFolder: return "is a file, not a folder";
    }
    return "refused";
  }
};

// The refusal of what a file's mode says it is, when it is no regular file.
std::error_code RefusalOfMode(mode_t mode) {
  if (S_ISREG(mode)) return {};
  return S_ISDIR(mode) ? FileRefusal::IsAFolder : FileRefusal::NotARegularFile;
}

std::error_code LastSystemError() { return {errno, std::generic_category()}; }

constexpr size_t kReadChunk = 65536;

}  // namespace

const std::error_category& FileRefusalCategory() {
  static const FileRefusalCategoryImpl category;
  return category;
}

std::error_code make_error_code(FileRefusal refusal) { return {static_cast<int>(refusal), FileRefusalCategory()}; }

bool IsNoRegularFile(const std::error_code& error) {
  return error == FileRefusal::IsAFolder || error == FileRefusal::NotARegularFile;
}

int SystemErrorNumber(const std::error_code& error) {
  const bool system = error.category() == std::generic_category() || error.category() == std::system_category();
  return system ? error.value() : 0;
}

FileForReading::FileForReading(const fs::path& file) {
  // Without O_NONBLOCK, the open of a named pipe waits for a writer, for ever if none comes.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error_ = LastSystemError();
    // A socket cannot be opened at all: it is told for what it is too.
    struct stat st;
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) error_ = RefusalOfMode(st.st_mode);
    return;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    error_ = LastSystemError();
  } else if (const std::error_code refused = RefusalOfMode(st.st_mode)) {
    error_ = refused;
  } else {
    fd_ = fd;
    size_ = static_cast<std::uintmax_t>(st.st_size);
    return;
  }
  ::close(fd);
}

FileForReading::~FileForReading() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileForReading::Read(std::size_t count, std::string& bytes) {
  if (!IsOpen()) return false;
  char chunk[kReadChunk];
  while (count > 0) {
    const ssize_t n = ::read(fd_, chunk, std::min(count, sizeof chunk));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error_ = LastSystemError();
      return false;
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<size_t>(n));
    count -= static_cast<size_t>(n);
  }
  return true;
}

bool FileForReading::ReadAll(std::uintmax_t limit, std::string& bytes) {
  bytes.clear();
  if (!IsOpen()) return false;
  if (size_ > limit) {
    error_ = FileRefusal::TooLarge;
    return false;
  }
  bytes.reserve(static_cast<size_t>(size_));
  // One byte past the limit tells a file that holds more than the system reported.
  for (;;) {
    const size_t before = bytes.size();
    const std::uintmax_t room = limit - std::min<std::uintmax_t>(limit, before);
    if (!Read(static_cast<size_t>(std::min<std::uintmax_t>(kReadChunk, room) + 1), bytes)) return false;
    if (bytes.size() > limit) {
      std::string().swap(bytes);
      error_ = FileRefusal::TooLarge;
      return false;
    }
    if (bytes.size() == before) return true;
  }
}

bool ReadFile(const fs::path& file, std::uintmax_t limit, std::string& bytes, std::error_code& error) {
  bytes.clear();
  FileForReading in(file);
  const bool read = in.ReadAll(limit, bytes);
  error = read ? std::error_code() : in.Error();
  return read;
}

std::error_code RefusedForReplacing(const fs::path& file) {
  struct stat st;
  if (::stat(file.c_str(), &st) != 0) return {};
  return RefusalOfMode(st.st_mode);
}

SafeFileWriter::SafeFileWriter(const fs::path& asked) : file_(LinkTarget(asked)) {
  if (const std::error_code refused = RefusedForReplacing(file_)) {
    error_ = refused;
    reason_ = refused.message();
    return;
  }
  const fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
  // What an earlier save of the file left when its program was killed goes now.
  RemoveLeftoverTemporariesOf(file_);
  std::string pattern =
      (folder / ("." + TemporaryStem(file_) + std::string(kTemporaryMark) + std::string(kTemporaryRandom, 'X')))
          .string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = Faulted(SaveFault::Step::Create, file_) ? -1 : ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    error_ = LastSystemError();
    reason_ = std::strerror(errno);
    return;
  }
  fd_ = fd;
  temporary_ = name.data();
  // Held until the file is closed: the temporary file is in use, not a leftover.
  ::flock(fd_, LOCK_EX | LOCK_NB);
  struct stat old;
  const mode_t mode = ::stat(file_.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  if (::fchmod(fd_, mode) != 0) Fail("chmod");
}

SafeFileWriter::~SafeFileWriter() { Discard(); }

bool SafeFileWriter::Fail(const char* step) {
  if (!error_ && reason_.empty()) {
    error_ = LastSystemError();
    reason_ = std::string(step) + ": " + std::strerror(errno);
  }
  pending_.clear();
  return false;
}

bool SafeFileWriter::Write(std::string_view bytes) {
  if (!IsOpen() || !reason_.empty()) return false;
  if (pending_.size() + bytes.size() < kWriteChunk) {
    pending_.append(bytes);
    return true;
  }
  return Flush() && WriteOut(bytes);
}

bool SafeFileWriter::Flush() {
  if (!IsOpen() || !reason_.empty()) return false;
  const bool written = WriteOut(pending_);
  pending_.clear();
  return written;
}

bool SafeFileWriter::SyncData() {
  if (!Flush()) return false;
  if (::fsync(fd_) != 0) return Fail("fsync");
  return true;
}

bool SafeFileWriter::WriteOut(std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const size_t size = BytesLetThrough(file_, written_, bytes.size() - done);
    const ssize_t n = size == 0 ? -1 : ::write(fd_, bytes.data() + done, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail("write");
    }
    done += static_cast<size_t>(n);
    written_ += static_cast<std::uintmax_t>(n);
  }
  return true;
}

bool SafeFileWriter::PutInPlace(Sync sync) {
  if (!Flush()) {
    Discard();
    return false;
  }
  if (sync == Sync::BeforeRename && ::fsync(fd_) != 0) {
    Fail("fsync");
    Discard();
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  // The lock stays on the temporary file until it has its name, so that no other save takes it
  // for a leftover in between.
  const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  const auto unlock = [lock] {
    if (lock >= 0) ::close(lock);
  };
  if (::close(fd) != 0) {
    Fail("close");
    RemoveTemporary();
    unlock();
    return false;
  }
  std::error_code ec;
  if (Faulted(SaveFault::Step::Replace, file_))
    ec = LastSystemError();
  else
    fs::rename(temporary_, file_, ec);
  unlock();
  if (ec) {
    error_ = ec;
    reason_ = "rename: " + ec.message();
    RemoveTemporary();
    return false;
  }
  temporary_.clear();
  return true;
}

void SafeFileWriter::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pending_.clear();
  RemoveTemporary();
}

void SafeFileWriter::RemoveTemporary() {
  if (temporary_.empty()) return;
  // A folder made read-only while the file was written keeps it, and its name is told.
  const bool refused = FaultAt(SaveFault::Step::Replace, file_) != nullptr;
  if (refused || (::unlink(temporary_.c_str()) != 0 && errno != ENOENT)) leftBehind_ = temporary_;
  temporary_.clear();
}

WriteResult WriteFileSafely(const fs::path& asked, std::string_view bytes, std::string& reason, std::error_code& error,
                            Sync sync) {
  SafeFileWriter out(asked);
  const bool created = out.IsOpen();
  if (created && out.Write(bytes) && out.PutInPlace(sync)) {
    error.clear();
    return WriteResult::Written;
  }
  error = out.Error();
  reason = out.Reason();
  return created ? WriteResult::WriteFailed : WriteResult::CannotCreate;
}

WriteResult WriteFileSafely(const fs::path& file, std::string_view bytes, std::string& reason, int* systemError,
                            Sync sync) {
  std::error_code error;
  const WriteResult result = WriteFileSafely(file, bytes, reason, error, sync);
  if (systemError) *systemError = SystemErrorNumber(error);
  return result;
}

std::error_code SetAside(const fs::path& file, const fs::path& aside) {
  if (Faulted(SaveFault::Step::SetAside, file)) return std::error_code(errno, std::generic_category());
  std::error_code ec;
  fs::rename(file, aside, ec);
  return ec;
}

namespace {

// The first folder on the way to folder that is a symbolic link of this user's (or root's) leading
// to nothing yet; empty when there is none.
fs::path DanglingLinkOnTheWay(const fs::path& folder) {
  fs::path at;
  for (const fs::path& part : folder) {
    at /= part;
    struct stat st;
    if (::lstat(at.c_str(), &st) != 0) return {};
    if (!S_ISLNK(st.st_mode)) continue;
    const bool owned = st.st_uid == ::geteuid() || st.st_uid == 0;
    if (::stat(at.c_str(), &st) != 0 && errno == ENOENT) return owned ? at : fs::path();
  }
  return {};
}

// MakeFolder, with the links on the way that lead to nothing yet followed at most `links` deep (as
// many as the system itself follows: a cycle of links ends there).
std::error_code MakeFolderThroughLinks(const fs::path& folder, int links) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return {};
  // A folder on the way that is a symbolic link to a folder not made yet (a set of dotfiles kept
  // elsewhere, ~/.config leading into it) is made where the link leads, as a missing folder is made.
  fs::path made;
  for (fs::path link; links > 0 && !(link = DanglingLinkOnTheWay(folder)).empty() && link != made; --links) {
    made = link;
    const fs::path next = fs::read_symlink(link, ec);
    if (ec) return ec;
    if (const std::error_code failed =
            MakeFolderThroughLinks(next.is_absolute() ? next : link.parent_path() / next, links - 1))
      return failed;
  }
  fs::create_directories(folder, ec);
  if (ec) return ec;
  return fs::is_directory(folder, ec) ? std::error_code() : std::make_error_code(std::errc::not_a_directory);
}

}  // namespace

std::error_code MakeFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return {};
  if (Faulted(SaveFault::Step::MakeFolder, folder)) return LastSystemError();
  return MakeFolderThroughLinks(folder, 40);
}

fs::path FreeNameBeside(const fs::path& file, std::string_view suffix) {
  const std::string base = file.filename().string() + std::string(suffix);
  fs::path candidate = file.parent_path() / base;
  std::error_code ec;
  for (int n = 2; fs::exists(candidate, ec) || fs::is_symlink(candidate, ec); ++n)
    candidate = file.parent_path() / (base + " " + std::to_string(n));
  return candidate;
}

}  // namespace plistfiles
