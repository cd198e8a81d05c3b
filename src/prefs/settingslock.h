#pragma once
// The lock that keeps one running program on a settings folder. The folder that holds the
// preferences and the values holds the lock file too, so that every start that would write those
// files meets the lock, whatever runtime, temporary or data folder it sees and however it spells
// the folder (a link, a trailing slash: the lock is on the file itself). The program that takes the
// lock holds it for its whole life and records in the file where it can be asked to come to the
// front (its socket); a later start that finds the lock held reads that address. The system lets go
// of the lock when its program ends, however it ends, so a lock file that a crash left behind is
// taken by the next start. Nothing waits for the disk: the lock alone tells whether a program holds
// the folder.
#include <filesystem>
#include <optional>
#include <string>

namespace MPreferences {

// The lock file's name in the settings folder.
inline constexpr const char* kLockFileName = ".CorvexLock";

class SettingsLock {
public:
  explicit SettingsLock(std::filesystem::path file);
  ~SettingsLock();
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;

  enum class Taken { Held, HeldElsewhere, Unusable };
  // Tries once to take the lock, without waiting. Held: this object holds it until it goes or
  // Release(). HeldElsewhere: another program holds it (Recorded() tells where to ask it).
  // Unusable: the file cannot be used (WhyUnusable() and Error() say why); nothing was made or locked where
  // a symbolic link under its name leads, as such a link is not followed.
  Taken Take();
  // The holder's record of where it can be asked: replaces what an earlier holder recorded.
  // False when it could not be written.
  bool Record(const std::string& address);
  // What the holder recorded, once it has recorded it whole; nothing before (a holder on its way).
  std::optional<std::string> Recorded() const;
  void Release();

  // Why the file cannot be used: an error of the system (Error()), something other than a regular
  // file in its place, or a symbolic link.
  enum class Why { SystemError, NotARegularFile, SymbolicLink };
  Why WhyUnusable() const { return why_; }
  int Error() const { return error_; }
  const std::filesystem::path& File() const { return file_; }

private:
  Taken Unusable(Why why, int error);

  std::filesystem::path file_;
  int fd_ = -1;
  Why why_ = Why::SystemError;
  int error_ = 0;
};

}  // namespace MPreferences
