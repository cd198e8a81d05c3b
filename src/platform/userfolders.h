#pragma once
// The user's own folders as the environment and the account name them, as the bytes of their
// names: the home, which a program started without HOME (by su, a service, a scheduled job) takes
// from the password database as desktop programs do, and the runtime folder, where a program keeps
// what only this user may reach while it runs (a socket).
#include <filesystem>
#include <vector>

namespace platform {

// HOME when it is set and not empty, otherwise the home that the password database gives this
// process's user; empty when neither names one.
std::filesystem::path HomeFolder();

// What keeps the home folder from holding the settings: it cannot be found (it does not exist, or a
// part of its path is not a folder, or it cannot be reached: `error` says which), it is no folder
// but a file (a device such as /dev/null among them), or it is a folder that this user cannot
// enter, or cannot write in where a folder the program keeps its files in (`folders`: the
// configuration and data folders, which may lie elsewhere) would have to be made directly in it
// (`error`: no permission, a read-only disk). Nothing is made: the home is the account's to make
// or to open, not the program's.
struct HomeFolderFault {
  enum class Kind { None, Missing, NotAFolder, Unusable };
  Kind kind = Kind::None;
  int error = 0;
  bool operator==(const HomeFolderFault&) const = default;
};
HomeFolderFault HomeFolderFaultOf(const std::filesystem::path& home,
                                  const std::vector<std::filesystem::path>& folders = {});

// The folder for this user's sockets: XDG_RUNTIME_DIR when it names a folder of this user (or a
// link to one) that nobody else may enter; otherwise "runtime-USER" in the temporary folder
// ($TMPDIR, else /tmp), made for this user alone when it is missing; otherwise, when neither can
// be had, the temporary folder itself.
std::filesystem::path RuntimeFolder();

}  // namespace platform
