#pragma once
// The user's own folders as the environment and the account name them, as the bytes of their
// names: the home, which a program started without HOME (by su, a service, a scheduled job) takes
// from the password database as desktop programs do, and the runtime folder, where a program keeps
// what only this user may reach while it runs (a socket).
#include <filesystem>
#include <system_error>

namespace platform {

// HOME when it is set and not empty, otherwise the home that the password database gives this
// process's user; empty when neither names one.
std::filesystem::path HomeFolder();

// Why the home folder cannot be the place of the settings: the system's reason it cannot be
// reached (it does not exist, a part of its path is not a folder, no permission), or ENOTDIR for
// something other than a folder; no error for a folder. Nothing is made: a home that does not
// exist is the account's to make, not the program's.
std::error_code WhyHomeFolderIsMissing(const std::filesystem::path& home);

// The folder for this user's sockets: XDG_RUNTIME_DIR when it names a folder of this user (or a
// link to one) that nobody else may enter; otherwise "runtime-USER" in the temporary folder
// ($TMPDIR, else /tmp), made for this user alone when it is missing; otherwise, when neither can
// be had, the temporary folder itself.
std::filesystem::path RuntimeFolder();

}  // namespace platform
