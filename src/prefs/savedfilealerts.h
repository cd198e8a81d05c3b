#pragma once
// The alerts about the files the user keeps between runs: a file that could not be read (kept
// aside, or left in place and listed as unreadable), and a save that failed. Each names the
// file and its folder, and the reason in words when there is one. At quit, a failed save asks
// whether to go back (to do what fits the reason: free space, make the disk writable, get
// permission, move away what is under the name ...) or to quit anyway.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

class plist;

namespace MSavedFileAlerts {

// The file could not be read, told without a reason; explanation tells what became of it and
// what is used instead.
void ShowNotRead(const std::filesystem::path& file, const std::string& explanation);
// An unreadable preferences or values file, after plist::SetAside: kept under the name it was
// set aside under, or, when the rename failed, left where it is under its own name with the
// system's reason (the saves then do not write over it).
// A name that leads to a folder, a pipe, a socket or a device (plist::ReadRefusal) is told as
// such, under its own name: its link set aside, or the name left as it is (the saves then fail).
void ShowPreferencesNotRead(const plist& file);
void ShowValuesNotRead(const plist& file);
// A preferences file of an earlier release whose name leads to such a thing, or that is larger
// than its reader takes (refusal, a plistfiles::FileRefusal): it is left as it is and not used.
void ShowOlderFileRefused(const std::filesystem::path& file, const std::error_code& refusal);
// The same for such a file whose bytes are not in its format.
void ShowOlderFileNotInFormat(const std::filesystem::path& file);
// A setting of such a file could not be read: it keeps its current value, and the file's other
// settings are taken.
void ShowOlderSettingNotRead(const std::filesystem::path& file);
// The system names no folder where such a file would be.
void ShowOlderFileNotLookedFor();

// The save of file failed with the system's error number (0: no number, reason is then shown
// as it stands).
void ShowNotSaved(const std::filesystem::path& file, int systemError, const std::string& reason);
void ShowNotSaved(const plist& file);
// The one list of the reasons that a line of advice fits: what the user can do about a file that
// cannot be written or locked for this reason (the system's, or a refusal of
// plistfiles::FileRefusal), in words of the interface language (or lang) that follow "to"
// (LocSavedState::ToFreeSpace ...): free some space, make the disk writable, get permission, move
// away what is in the way. Empty when none fits (a name too long, a lock the system cannot take, a
// file that would be larger than Corvex reads).
std::string WhatFitsTheReason(const std::error_code& reason, std::string_view lang = "");
// The same for a save, where a reason that no line fits is met by fixing the folder; empty for a
// file that would be larger than Corvex reads, which nothing the user does to the disk changes.
std::string WhatToDoAbout(const std::error_code& reason, std::string_view lang = "");
// At quit, one question for every file whose save failed, each named with its folder, in order:
// the reason after them when they all failed for one, else each file's own beside it, and one line
// of advice that fits the reasons. True when the user chose to quit anyway, false to go back.
bool AskQuitAnyway(const std::vector<const plist*>& files);

}  // namespace MSavedFileAlerts
