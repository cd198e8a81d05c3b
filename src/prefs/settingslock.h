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
//
// A lock file that the program may only read (mode 444, a read-only disk) still serves as the lock,
// as a file opened for reading can be locked, and so does a symbolic link to a regular file, locked
// where it leads; neither is written, so their holder records nothing (NotRecordedWhy says why),
// but a record written before the file was made read-only is still read by a later start. A
// missing settings folder is made as start-up makes it; when it cannot be, the reason it cannot is
// the lock's (a read-only disk, no permission, a file under a folder's name).
#include <filesystem>
#include <string>
#include <string_view>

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
  // Unusable: the file cannot be used (WhyUnusable() and Error() say why); nothing was made or
  // written where a symbolic link under its name leads.
  Taken Take();
  // The holder's record of where it can be asked: replaces what an earlier holder recorded.
  // False when it could not be written (NotRecordedWhy() and NotRecordedError() say why).
  bool Record(const std::string& address);
  // What a later taker reads of the holder's record: nothing (the holder is on its way, could not
  // write it, or the file was emptied since), where the holder listens once it has recorded it
  // whole, or bytes that are no record (IsRecord: cut short, or put there by something else) and a
  // symbolic link, which is never written, which name no socket to ask. A lock file this taker may
  // only read is read as any other: its holder may have written its record before the file was
  // made read-only.
  struct Reading {
    enum class What { Nothing, Address, NoRecord };
    What what = What::Nothing;
    std::string address;
    bool operator==(const Reading&) const = default;
  };
  Reading Recorded() const;
  void Release();

  // Why a file of the guard of one program per settings folder cannot be used: this lock file, or
  // the socket its holder records. An error of the system (Error()), something other than a regular
  // file in its place, a symbolic link that leads to none; something other than a socket under the
  // socket's name, a socket where a program other than the holder answers.
  enum class Why { SystemError, NotARegularFile, SymbolicLink, NotASocket, AnotherProgram };
  Why WhyUnusable() const { return why_; }
  int Error() const { return error_; }
  Why NotRecordedWhy() const { return notRecordedWhy_; }
  int NotRecordedError() const { return notRecordedError_; }
  const std::filesystem::path& File() const { return file_; }

private:
  Taken Unusable(Why why, int error);
  // Opens the lock file: Held when it is open, else Unusable.
  Taken Open();
  void NotRecorded(Why why, int error);

  std::filesystem::path file_;
  int fd_ = -1;
  // Open for reading only: never written.
  bool readOnly_ = false;
  // A symbolic link in place of the file: its bytes are never a record.
  bool linked_ = false;
  Why why_ = Why::SystemError;
  int error_ = 0;
  Why notRecordedWhy_ = Why::SystemError;
  int notRecordedError_ = 0;
};

// Whether the bytes of a lock file are a holder's record: an absolute path of printable text (no
// control character; a name that is not UTF-8 keeps its bytes), no longer than a holder records,
// followed by one NUL, which ends the file. Nothing else names a socket, so that no byte of a file
// the program did not write is ever asked, printed or shown as a path.
bool IsRecord(std::string_view bytes);

// A reason of the guard in words of the interface language (or lang), for its notes on standard
// error and its alerts: "the disk is read-only", "it is a symbolic link" ...
std::string GuardReasonInWords(SettingsLock::Why why, int error, std::string_view lang = "");
// What the user can do about it, in words that follow "to" (MSavedFileAlerts::WhatFitsTheReason:
// make the disk writable, move away what is under the file's name ...); empty when nothing fits.
std::string GuardWhatToDo(SettingsLock::Why why, int error, std::string_view lang = "");

}  // namespace MPreferences
