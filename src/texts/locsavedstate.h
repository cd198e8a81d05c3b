#pragma once
// The alerts about the files the user keeps between runs (preferences, document values, rate
// tables): a file that could not be read (set aside, or left where it was), and a save that
// failed. "%1" and "%2" stand for a file's name and its folder (or a reason); the functions
// below put them in place.
#include <string>
#include <string_view>
#include <vector>

#include "texts/textmodule.h"

namespace LocSavedState {

// "“NAME” in the folder “FOLDER” could not be read."
std::string NotRead(std::string_view name, std::string_view folder, std::string_view lang = "");
// The same with the reason in words: "... could not be read: REASON."
std::string NotReadBecause(std::string_view name, std::string_view folder, std::string_view reason,
                           std::string_view lang = "");
// What became of an unreadable preferences or values file: kept under the name given, and what
// the program uses instead.
std::string PreferencesSetAside(std::string_view asideName, std::string_view lang = "");
std::string ValuesSetAside(std::string_view asideName, std::string_view lang = "");
// The same when the file could not be renamed: it stays under its own name, for the reason
// given (in words), and no save writes over it.
std::string PreferencesLeftInPlace(std::string_view reason, std::string_view lang = "");
std::string ValuesLeftInPlace(std::string_view reason, std::string_view lang = "");
// "“NAME” in the folder “FOLDER” is a folder, not a file" and "... is not a regular file": a name
// that leads to something no reader takes.
std::string NotReadFolder(std::string_view name, std::string_view folder, std::string_view lang = "");
std::string NotReadNotAFile(std::string_view name, std::string_view folder, std::string_view lang = "");
// What became of such a preferences or values name: a symbolic link kept under the name given,
// what it leads to untouched, and a new file saved in its place.
std::string PreferencesLinkSetAside(std::string_view asideName, std::string_view lang = "");
std::string ValuesLinkSetAside(std::string_view asideName, std::string_view lang = "");
// The same when the name itself is such a thing: it stays, and no save takes its place.
std::string PreferencesNameLeftAlone(std::string_view lang = "");
std::string ValuesNameLeftAlone(std::string_view lang = "");
// The same for a preferences file of an earlier release, which is only read.
std::string OlderFileLeftAlone(std::string_view lang = "");
// Why such a file could not be read: its bytes are not the preferences of an earlier release.
std::string OlderFileNotInFormat(std::string_view lang = "");
// "A setting of “NAME” in the folder “FOLDER” could not be read: it keeps its current value.",
// and what became of the file, whose other settings are taken.
std::string OlderSettingNotRead(std::string_view name, std::string_view folder, std::string_view lang = "");
std::string OlderFileReadInPart(std::string_view lang = "");
// The system names no folder where such a file would be.
std::string OlderFileNotLookedFor(std::string_view lang = "");
// A rate table cut short stays where it is, unused.
std::string TableNotRead(std::string_view lang = "");
// The same for an item that carries the name of a table the program remembers but is no table
// (other bytes, a folder).
std::string TableNotATable(std::string_view lang = "");
// A table of the right size whose values no reader accepts: a rate that is no number, or a rate
// or a day outside the period dialog's limits.
std::string TableDamaged(std::string_view lang = "");
// A table of the right size whose days do not rise from one period to the next (every day and
// rate within the dialog's limits).
std::string TableOutOfOrder(std::string_view lang = "");

// "“NAME” could not be saved in the folder “FOLDER”."
std::string NotSaved(std::string_view name, std::string_view folder, std::string_view lang = "");
// "Reason: REASON." with what is lost when the file stays unsaved.
std::string NotSavedReason(std::string_view reason, std::string_view lang = "");
// Files that failed for different reasons, each with its own: "... could not be saved in the
// folder “FOLDER”: REASON.", and then once what is lost.
std::string NotSavedBecause(std::string_view name, std::string_view folder, std::string_view reason,
                            std::string_view lang = "");
std::string NotSavedNotKept(std::string_view lang = "");
// At quit: what the user can do, one line, and the two buttons. "Go back to WHAT, then quit
// again; ..." with what fits the reasons (the To... texts below, listed with Listed); only to quit
// anyway for a file that would be larger than its reader takes, which going back cannot change.
std::string NotSavedAtQuitGoBackTo(std::string_view whatToDo, std::string_view lang = "");
std::string NotSavedAtQuitTooLarge(std::string_view lang = "");
// What fits a reason, in words that follow "to": free some space (a full disk, a used-up quota),
// make the disk writable (a read-only disk), get permission to write (a folder that refuses the
// user), move away what is under the file's name (a folder, a pipe ...) or under a folder's name
// (a file where a folder of the path should be), else fix the folder.
std::string ToFreeSpace(std::string_view lang = "");
std::string ToMakeWritable(std::string_view lang = "");
std::string ToGetPermission(std::string_view lang = "");
std::string ToMoveAway(std::string_view lang = "");
std::string ToMoveAwayFromFolder(std::string_view lang = "");
std::string ToFixFolder(std::string_view lang = "");
// The parts as one list of the language: "A", "A and B", "A, B and C".
std::string Listed(const std::vector<std::string>& parts, std::string_view lang = "");
std::string GoBack(std::string_view lang = "");
std::string QuitAnyway(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();

}  // namespace LocSavedState
