#pragma once
// Names that lead to something other than a regular file, as a user or another program may put
// them where the program reads or writes: a folder of the user's behind a symbolic link, a named
// pipe (itself or behind a link), a device behind a link (the zero device, which never ends; the
// null device), a folder and a socket. The device is a node of the test's own where the test may
// make one, so that a program gone wrong replaces or renames that node, never the system's. With a picture of a folder
// to compare before and after, and a watchdog that frees a reader stuck in the open of a pipe, so that a reader that
// waits fails its test instead of hanging it.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace oddnames {

namespace fs = std::filesystem;

enum class Odd { LinkToFolder, NamedPipe, LinkToNamedPipe, LinkToDevZero, LinkToDevNull, Folder, Socket };

inline const char* Describe(Odd odd) {
  switch (odd) {
    case Odd::LinkToFolder: return "a link to a folder";
    case Odd::NamedPipe: return "a named pipe";
    case Odd::LinkToNamedPipe: return "a link to a named pipe";
    case Odd::LinkToDevZero: return "a link to the zero device";
    case Odd::LinkToDevNull: return "a link to the null device";
    case Odd::Folder: return "a folder";
    case Odd::Socket: return "a socket";
  }
  return "?";
}

// What the reason of a refusal names: a folder, or no regular file.
inline bool IsFolder(Odd odd) { return odd == Odd::LinkToFolder || odd == Odd::Folder; }
inline bool IsLink(Odd odd) {
  return odd == Odd::LinkToFolder || odd == Odd::LinkToNamedPipe || odd == Odd::LinkToDevZero ||
         odd == Odd::LinkToDevNull;
}

// A link at name to the memory device of that minor number ("zero" 5, "null" 3): to a node of it
// made in `outside`; without the right to make one, to the system's own only for a user who
// cannot replace it (not root). False when neither is safe: the case is then left out.
inline bool LinkToDevice(const fs::path& name, const fs::path& outside, const char* device, unsigned minor) {
  const fs::path own = outside / device;
  if (::mknod(own.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0) {
    fs::create_symlink(own, name);
    return true;
  }
  if (::geteuid() == 0) {
    std::fprintf(stderr,
                 "left out: a link to the %s device, as no device node may be made here (%s) and the system's "
                 "is not for a test run as root\n",
                 device, std::strerror(errno));
    return false;
  }
  fs::create_symlink(fs::path("/dev") / device, name);
  return true;
}

// A socket file at name, however long the path of its folder (a socket's address holds at most
// 107 bytes): bound through the folder opened, as /proc/self/fd/N/NAME.
[[nodiscard]] inline bool MakeSocket(const fs::path& name) {
  const int folder = ::open(name.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const std::string through = "/proc/self/fd/" + std::to_string(folder) + "/" + name.filename().string();
  const std::string& path = name.native().size() < sizeof(sockaddr_un::sun_path) ? name.native() : through;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  bool bound = folder >= 0 && fd >= 0 && path.size() < sizeof address.sun_path;
  if (bound) {
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  if (!bound) std::fprintf(stderr, "cannot make a socket at %s: %s\n", name.c_str(), std::strerror(errno));
  if (fd >= 0) ::close(fd);
  if (folder >= 0) ::close(folder);
  return bound;
}

// Puts the odd thing at name; false when it cannot be made safely here (LinkToDevice). What a link
// leads to lies in `outside`, a folder of the user's: the folder "MyFolder" with a file of the
// user's in it, the pipe "pipe", the device node.
[[nodiscard]] inline bool Make(Odd odd, const fs::path& name, const fs::path& outside) {
  fs::create_directories(name.parent_path());
  fs::create_directories(outside);
  switch (odd) {
    case Odd::LinkToFolder:
      fs::create_directories(outside / "MyFolder");
      std::ofstream(outside / "MyFolder" / "mine.txt") << "the user's own file\n";
      fs::create_directory_symlink(outside / "MyFolder", name);
      break;
    case Odd::NamedPipe: ::mkfifo(name.c_str(), 0600); break;
    case Odd::LinkToNamedPipe:
      ::mkfifo((outside / "pipe").c_str(), 0600);
      fs::create_symlink(outside / "pipe", name);
      break;
    case Odd::LinkToDevZero: return LinkToDevice(name, outside, "zero", 5);
    case Odd::LinkToDevNull: return LinkToDevice(name, outside, "null", 3);
    case Odd::Folder:
      fs::create_directories(name);
      std::ofstream(name / "mine.txt") << "the user's own file\n";
      break;
    case Odd::Socket: return MakeSocket(name);
  }
  return true;
}

// Every item under folder, one line each in name order: its path below folder, its kind, where
// a link leads and a regular file's bytes; pipes, sockets and devices are never opened.
inline std::string Picture(const fs::path& folder) {
  std::vector<std::string> lines;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    std::string line = fs::relative(path, folder).string() + ": ";
    const fs::file_status status = fs::symlink_status(path);
    if (fs::is_symlink(status))
      line += "link to " + fs::read_symlink(path).string();
    else if (fs::is_directory(status))
      line += "folder";
    else if (fs::is_fifo(status))
      line += "named pipe";
    else if (fs::is_socket(status))
      line += "socket";
    else if (fs::is_character_file(status))
      line += "character device";
    else if (fs::is_regular_file(status)) {
      std::ifstream in(path, std::ios::binary);
      line += "file \"" + std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) + "\"";
    } else
      line += "other";
    lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  std::string picture;
  for (const std::string& line : lines) picture += line + "\n";
  return picture;
}

// The process's peak resident memory so far, in kilobytes.
inline long PeakMemoryKb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// While it lives, frees every reader that still waits in the open of one of the named pipes
// given (other names are passed over) after `after`: it opens each for writing and closes it
// again, which ends such a wait (the reader then reads nothing). A reader that does not wait is
// never touched.
class PipeWatchdog {
public:
  explicit PipeWatchdog(std::vector<fs::path> names, std::chrono::seconds after = std::chrono::seconds(20))
      : thread_([this, pipes = PipesOf(names), after] {
          const auto until = std::chrono::steady_clock::now() + after;
          while (!stop_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          while (!stop_) {
            for (const fs::path& pipe : pipes) {
              const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (fd >= 0) {
                ++freed;
                ::close(fd);
              }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  ~PipeWatchdog() {
    stop_ = true;
    thread_.join();
  }
  PipeWatchdog(const PipeWatchdog&) = delete;
  PipeWatchdog& operator=(const PipeWatchdog&) = delete;

  // The number of times a reader was found waiting and freed.
  std::atomic<int> freed{0};

private:
  static std::vector<fs::path> PipesOf(const std::vector<fs::path>& names) {
    std::vector<fs::path> pipes;
    std::error_code ec;
    for (const fs::path& name : names)
      if (fs::is_fifo(name, ec)) pipes.push_back(name);
    return pipes;
  }
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace oddnames
