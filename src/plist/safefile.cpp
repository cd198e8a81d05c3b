#include "plist/safefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace plistfiles {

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

WriteResult WriteFileSafely(const fs::path& file, std::string_view bytes, std::string& reason) {
  std::error_code error;
  return WriteFileSafely(file, bytes, reason, error);
}

WriteResult WriteFileSafely(const fs::path& file, std::string_view bytes, std::string& reason, std::error_code& error) {
  error.clear();
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    error.assign(errno, std::generic_category());
    reason = std::strerror(errno);
    return WriteResult::CannotCreate;
  }
  const fs::path temp(name.data());
  auto fail = [&](const char* what) {
    error.assign(errno, std::generic_category());
    reason = std::string(what) + ": " + std::strerror(error.value());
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
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("write");
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) return fail("fsync");
  if (::close(fd) != 0) {
    error.assign(errno, std::generic_category());
    reason = std::string("close: ") + std::strerror(error.value());
    std::error_code ignored;
    fs::remove(temp, ignored);
    return WriteResult::WriteFailed;
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) {
    error = ec;
    reason = "rename: " + ec.message();
    fs::remove(temp, ec);
    return WriteResult::WriteFailed;
  }
  return WriteResult::Written;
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
