#include "plist/safefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace plistfiles {

namespace {
constexpr std::string_view kTemporaryMark = ".corvexsave-";
constexpr size_t kTemporaryRandom = 6;  // the XXXXXX of mkstemp
SaveFault*& ActiveFault() {
  static SaveFault* active = nullptr;
  return active;
}

// Whether the fault in place fails this step of the save of file; errno then holds its error.
bool Faulted(SaveFault::Step step, const fs::path& file) {
  const SaveFault* fault = ActiveFault();
  if (fault == nullptr || fault->step != step) return false;
  if (!fault->onlyFileName.empty() && file.filename() != fault->onlyFileName) return false;
  errno = fault->systemError;
  return true;
}
}  // namespace

SaveFault::SaveFault(Step failing, int error, std::string onlyFile)
    : step(failing), systemError(error), onlyFileName(std::move(onlyFile)), outer_(ActiveFault()) {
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

int RemoveLeftoverTemporaries(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    std::error_code typeError;
    if (!IsSaveTemporary(path.filename().string()) || !it->is_regular_file(typeError) || it->is_symlink(typeError))
      continue;
    std::error_code removeError;
    if (fs::remove(path, removeError)) ++removed;
  }
  return removed;
}

bool ReadFile(const fs::path& file, std::string& bytes, std::string& reason) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    reason = std::strerror(errno);
    return false;
  }
  bytes.clear();
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (!ec && size < (std::uintmax_t{1} << 32)) bytes.reserve(static_cast<size_t>(size));
  char chunk[65536];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, static_cast<size_t>(in.gcount()));
  if (in.bad()) {
    reason = "read error";
    return false;
  }
  return true;
}

WriteResult WriteFileSafely(const fs::path& file, std::string_view bytes, std::string& reason, std::error_code& error) {
  int systemError = 0;
  const WriteResult result = WriteFileSafely(file, bytes, reason, &systemError);
  error = systemError != 0 ? std::error_code(systemError, std::generic_category()) : std::error_code();
  return result;
}

WriteResult WriteFileSafely(const fs::path& asked, std::string_view bytes, std::string& reason, int* systemError,
                            Sync sync) {
  int ignoredError = 0;
  int& lastError = systemError ? *systemError : ignoredError;
  lastError = 0;
  const fs::path file = LinkTarget(asked);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::string pattern =
      (folder / ("." + file.filename().string() + std::string(kTemporaryMark) + std::string(kTemporaryRandom, 'X')))
          .string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = Faulted(SaveFault::Step::Create, file) ? -1 : ::mkstemp(name.data());
  if (fd < 0) {
    lastError = errno;
    reason = std::strerror(errno);
    return WriteResult::CannotCreate;
  }
  const fs::path temp(name.data());
  auto fail = [&](const char* what) {
    lastError = errno;
    reason = std::string(what) + ": " + std::strerror(errno);
    ::close(fd);
    std::error_code ignored;
    fs::remove(temp, ignored);
    return WriteResult::WriteFailed;
  };
  struct stat old;
  const mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  if (::fchmod(fd, mode) != 0) return fail("chmod");
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        Faulted(SaveFault::Step::Write, file) ? -1 : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("write");
    }
    done += static_cast<size_t>(n);
  }
  if (sync == Sync::BeforeRename && ::fsync(fd) != 0) return fail("fsync");
  if (::close(fd) != 0) {
    lastError = errno;
    reason = std::string("close: ") + std::strerror(errno);
    std::error_code ignored;
    fs::remove(temp, ignored);
    return WriteResult::WriteFailed;
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) {
    lastError = ec.value();
    reason = "rename: " + ec.message();
    fs::remove(temp, ec);
    return WriteResult::WriteFailed;
  }
  return WriteResult::Written;
}

std::error_code SetAside(const fs::path& file, const fs::path& aside) {
  if (Faulted(SaveFault::Step::SetAside, file)) return std::error_code(errno, std::generic_category());
  std::error_code ec;
  fs::rename(file, aside, ec);
  return ec;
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
