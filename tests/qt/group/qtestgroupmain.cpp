// The main of a grouped QtTest program. `program tst_buttons [QtTest options]` runs that class;
// without a class name every class runs in turn, each in a child process of its own (as CTest
// runs them), and the program fails when one of them fails. `program --classes` lists them.
#include "qtestgroup.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace corvex::qtestgroup {
namespace {

std::map<std::string, Runner>& Classes() {
  static std::map<std::string, Runner> classes;
  return classes;
}

// Runs this program again for one class, with the remaining arguments; returns its exit status.
int RunInChild(const std::string& name, int argc, char* argv[]) {
  std::vector<char*> args{argv[0], const_cast<char*>(name.c_str())};
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, args.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s for %s\n", argv[0], name.c_str());
    return 1;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

bool Register(const char* file, Runner runner) {
  std::string name = file;
  if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (const auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
  Classes()[name] = runner;
  return true;
}

}  // namespace corvex::qtestgroup

int main(int argc, char* argv[]) {
  using corvex::qtestgroup::Classes;
  if (argc > 1 && std::strcmp(argv[1], "--classes") == 0) {
    for (const auto& entry : Classes()) std::printf("%s\n", entry.first.c_str());
    return 0;
  }
  if (argc > 1 && argv[1][0] != '-') {
    const auto found = Classes().find(argv[1]);
    if (found == Classes().end()) {
      std::fprintf(stderr, "%s: no test class %s here (--classes lists them)\n", argv[0], argv[1]);
      return 2;
    }
    // QtTest reads the remaining arguments as its own.
    argv[1] = argv[0];
    return found->second(argc - 1, argv + 1);
  }
  int failed = 0;
  for (const auto& entry : Classes()) {
    std::printf("*** %s\n", entry.first.c_str());
    std::fflush(stdout);
    if (corvex::qtestgroup::RunInChild(entry.first, argc, argv) != 0) {
      std::fprintf(stderr, "*** %s failed\n", entry.first.c_str());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
