#pragma once
// Alert messages and the few texts that stand in results. A "#" stands for a table or
// file name, which the caller puts in place of the first "#".
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace LocMessage {
std::string InvalidLabelsAndFields(std::string_view lang = "");
std::string InvalidCompoundingType(std::string_view lang = "");
std::string PaymentLessThanZero(std::string_view lang = "");
std::string TooBig(std::string_view lang = "");
std::string SureToDeleteTable(std::string_view lang = "");
std::string SureToDeletePeriod(std::string_view lang = "");
std::string SureToDeleteLockedTable(std::string_view lang = "");
std::string TableInUse(std::string_view lang = "");
std::string SameSeparators(std::string_view lang = "");
std::string FileExists(std::string_view lang = "");
std::string FileExistsInvisible(std::string_view lang = "");
// A folder that the program needs could not be created; "#" is its path.
std::string FolderNotCreated(std::string_view lang = "");
// The preferences of an earlier release could not move to the configuration folder "#"; they
// stay in the folder "#" of the explanation.
std::string SettingsNotMoved(std::string_view lang = "");
std::string SettingsLeftInPlace(std::string_view lang = "");
// A line of that explanation for a file that stayed: "%1" its name, "%2" the reason.
std::string SettingsFileNotMoved(std::string_view lang = "");
// Another Corvex holds the same settings and did not answer a later start, which then ends.
std::string ProgramNotAnswering(std::string_view lang = "");
std::string ProgramNotAnsweringWhat(std::string_view lang = "");
// Neither HOME nor the user's account names a home folder: the program has no place for its
// settings and ends.
std::string NoHomeFolder(std::string_view lang = "");
std::string NoHomeFolderWhat(std::string_view lang = "");
// Another Corvex holds the same settings and cannot be asked to come to the front, as the file
// "%1" through which a start asks it cannot be used for the reason "%2".
std::string ProgramUnreachable(std::string_view lang = "");
std::string ProgramUnreachableWhat(std::string_view lang = "");
// Another Corvex holds the same settings and names no place where a start can ask it, nor listens
// where this start looks: it runs out of this start's reach.
std::string ProgramOutOfReach(std::string_view lang = "");
std::string ProgramOutOfReachWhat(std::string_view lang = "");
// The home folder that HOME or the user's account names cannot be found: "%1" is the folder, "%2"
// the system's reason in words. The program has no place for its settings and ends.
std::string HomeFolderMissing(std::string_view lang = "");
std::string HomeFolderMissingWhat(std::string_view lang = "");
// The home folder exists but this user cannot enter it, or cannot write in it where the program's
// folders would be made: "%1" is the folder, "%2" the system's reason in words. The program ends.
std::string HomeFolderUnusable(std::string_view lang = "");
std::string HomeFolderUnusableWhat(std::string_view lang = "");
// A printout whose file could not be put in place left its hidden temporary file, "%1", which could
// not be removed either (its folder was made read-only while it printed).
std::string TemporaryFileLeft(std::string_view lang = "");
// The lines a start writes to standard error about the guard of one program per configuration:
// its lock file cannot be used, so the guard is off; its socket cannot be used, so a later start
// ends ("%1" the file, "%2" the reason in words); the program holding the settings did not answer
// ("%1" its lock file, "%2" the seconds waited), cannot be asked ("%1" its socket, "%2" the
// reason) or cannot be reached, its lock naming no socket ("%1" its lock file, "%2" this start's
// runtime folder); its lock file cannot record where it listens ("%1" the file, "%2" the reason,
// "%3" the runtime folder where a later start still finds it). What the user can do so that the
// guard keeps one program ("%1" what fits the reason, LocSavedState::ToFreeSpace ...), and after a
// start that ends, what the user can do, as its alert says it. And the reasons for a name that holds
// something other than the guard's socket, for a lock file that is a symbolic link, and for a socket
// where another program answers.
std::string GuardUnusable(std::string_view lang = "");
std::string GuardSocketUnusable(std::string_view lang = "");
std::string GuardNotAnswering(std::string_view lang = "");
std::string GuardUnreachable(std::string_view lang = "");
std::string GuardNotRecorded(std::string_view lang = "");
std::string GuardKeepOne(std::string_view lang = "");
std::string GuardNotASocket(std::string_view lang = "");
std::string GuardSymbolicLink(std::string_view lang = "");
std::string GuardOutOfReach(std::string_view lang = "");
std::string GuardNotAnsweringWhat(std::string_view lang = "");
std::string GuardUnreachableWhat(std::string_view lang = "");
std::string GuardOutOfReachWhat(std::string_view lang = "");
std::string GuardAnotherProgram(std::string_view lang = "");
std::string ErrorReadingPrefs(std::string_view lang = "");
std::string ErrorReadingPrefsID(std::string_view lang = "");
std::string HelpNotOpened(std::string_view lang = "");
std::string Caution(std::string_view lang = "");
std::string Error(std::string_view lang = "");
// The answer given to an alert that nobody at the screen could answer, as the log of a session
// that ends writes it: "%1" is the caption of the button.
std::string AlertAnswered(std::string_view lang = "");
std::string InvalidRate(std::string_view lang = "");
std::string InvalidRateEntered(std::string_view lang = "");
std::string InvalidRateAskDefault(std::string_view lang = "");
std::string InvalidRateUseDefault(std::string_view lang = "");
std::string InValidRateReview(std::string_view lang = "");
std::string CurrenciesUnsaved(std::string_view lang = "");
std::string CurrenciesUnsavedAskSave(std::string_view lang = "");
std::string CurrenciesUnsavedSave(std::string_view lang = "");
std::string CurrenciesUnsavedReview(std::string_view lang = "");
std::string CurrenciesUnsavedDiscard(std::string_view lang = "");
std::string ConnectionFailed(std::string_view lang = "");
std::string ConnectionErrorNumber(std::string_view lang = "");
std::string HelpNotRegistered(std::string_view lang = "");
std::string HelpOSError(std::string_view lang = "");
std::string ErrorDeleteEditTable(std::string_view lang = "");
std::string ErrorIsLocked(std::string_view lang = "");
std::string ErrorLockEditTable(std::string_view lang = "");
std::string ErrorReadEditUnrecognised(std::string_view lang = "");
std::string ErrorReadEditTable(std::string_view lang = "");
std::string ErrorReadMainTable(std::string_view lang = "");
std::string ErrorTableModification(std::string_view lang = "");
std::string ErrorValidTable(std::string_view lang = "");
std::string ErrorWriteEditTable(std::string_view lang = "");
std::string ErrorFNDeleteNotFound(std::string_view lang = "");
std::string ErrorFNDeleteInvalid(std::string_view lang = "");
std::string ErrorFNIsLockedInvalid(std::string_view lang = "");
std::string ErrorFNReadEditNotFound(std::string_view lang = "");
std::string ErrorFNReadEditInvalid(std::string_view lang = "");
std::string ErrorFNReadMainInvalid(std::string_view lang = "");
std::string ErrorFNReadMainNotFound(std::string_view lang = "");
std::string ErrorFNTableModification(std::string_view lang = "");
std::string ErrorFNValidInvalid(std::string_view lang = "");
std::string ErrorFNWriteInvalid(std::string_view lang = "");
std::string ErrorFNWriteNotSaved(std::string_view lang = "");
// What closes the name that the texts ErrorFN... open, in the language's quotation marks.
std::string ErrorFNNameEnd(std::string_view lang = "");
std::string XMLErrorReport(std::string_view lang = "");
std::string IdenticalSeparators(std::string_view lang = "");
std::string Quit(std::string_view lang = "");
std::string PrintAnyway(std::string_view lang = "");
std::string DefaultFilename(std::string_view lang = "");
std::string ErrorNetworkNotOpened(std::string_view lang = "");
std::string ErrorNewDefaultTable(std::string_view lang = "");
std::string ErrorNoLifeTablesFound(std::string_view lang = "");
std::string ErrorActiveLifeTableHasChanged(std::string_view lang = "");
std::string ErrorNoLifeTablesFoundWindow(std::string_view lang = "");
std::string ErrorFNReadMainLifeNotFound(std::string_view lang = "");
// A file could not be written; the caller puts the file's name in place of the first "#".
std::string ErrorFileNotSaved(std::string_view lang = "");
// A download failed: "%1" is the address, "%2" the reason in words.
std::string DownloadFailed(std::string_view lang = "");
// A rate table could not be written: "%1" is the table's name, "%2" its folder, "%3" the reason.
std::string TableNotSaved(std::string_view lang = "");
// An export could not be written: "%1" is the file's name, "%2" its folder, "%3" the reason.
std::string FileNotSavedIn(std::string_view lang = "");
// The tables folder could not be read or created: without its place and reason, and
// "... \"%1\" ...\rReason: %2." with the folder and the system's reason in words.
std::string TablesFolderNotReady(std::string_view lang = "");
std::string TablesFolderNotReadyIn(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocMessage
