#include "texts/locmessage.h"

namespace LocMessage {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocMessage.InvalidLabelsAndFields", "Unknown calculation! Number: "},
    {"LocMessage.InvalidCompoundingType", "Invalid compounding type! Value: "},
    {"LocMessage.PaymentLessThanZero",
     "Payment will become less than zero before the last payment period!\r\r"
     "Please enter a smaller periodic change amount or adjust the number of payments or the first payment "
     "amount."},
    {"LocMessage.TooBig", "Too big!"},
    {"LocMessage.SureToDeleteTable", "Are you sure you want to delete the table \"#\"?"},
    {"LocMessage.SureToDeletePeriod", "Are you sure you want to delete this period?"},
    {"LocMessage.SureToDeleteLockedTable", "The table \"#\" is locked.\rAre you sure you want to delete this table?"},
    {"LocMessage.TableInUse", "The table \"#\" is used by a calculation, which will use another table."},
    {"LocMessage.SameSeparators",
     "The decimal point and the thousands separator set in the Numbers Control Panel are incompatible "
     "with Corvex, because they are identical.\r\r"
     "Corvex won't be able to continue until this is fixed."},
    {"LocMessage.FileExists", "A file named \"#\" already exists in the Tables folder.\rPlease choose another name."},
    {"LocMessage.FileExistsInvisible",
     "An invisible file named \"#\" already exists in the Tables folder.\r"
     "Please choose another name."},
    {"LocMessage.FolderNotCreated", "The folder \"#\" could not be created."},
    {"LocMessage.ErrorReadingPrefs", "Error reading preferences. Type :"},
    {"LocMessage.ErrorReadingPrefsID", " ID: "},
    {"LocMessage.HelpNotOpened", "The Corvex Help could not be opened."},
    {"LocMessage.Caution", "Caution"},
    {"LocMessage.Error", "Error"},
    {"LocMessage.AlertAnswered", "answered \"%1\""},
    {"LocMessage.InvalidRate", "Invalid rate"},
    {"LocMessage.InvalidRateEntered", "You have entered an invalid rate or left the field blank."},
    {"LocMessage.InvalidRateAskDefault", "Do you want to use a default value?"},
    {"LocMessage.InvalidRateUseDefault", "Use Default"},
    {"LocMessage.InValidRateReview", "Review"},
    {"LocMessage.CurrenciesUnsaved", "You have made unsaved changes"},
    {"LocMessage.CurrenciesUnsavedAskSave", "Do you want to save them before closing the Currencies window?"},
    {"LocMessage.CurrenciesUnsavedSave", "Save Changes"},
    {"LocMessage.CurrenciesUnsavedReview", "Review Changes"},
    {"LocMessage.CurrenciesUnsavedDiscard", "Discard Changes"},
    {"LocMessage.ConnectionFailed", "A connection error occurred"},
    {"LocMessage.ConnectionErrorNumber", "Error Number: "},
    {"LocMessage.HelpNotRegistered", "Help was not successfully registered."},
    {"LocMessage.HelpOSError", "(OS error "},
    {"LocMessage.ErrorDeleteEditTable", "The table could not be deleted."},
    {"LocMessage.ErrorIsLocked", "The lock of the table could not be read."},
    {"LocMessage.ErrorLockEditTable", "The table could not be locked or unlocked."},
    {"LocMessage.ErrorReadEditUnrecognised", "The file is not a table that Corvex can read."},
    {"LocMessage.ErrorReadEditTable", "The table could not be read."},
    {"LocMessage.ErrorReadMainTable", "The table could not be read for the calculation."},
    {"LocMessage.ErrorTableModification", "The date of the table's last change could not be read."},
    {"LocMessage.ErrorValidTable", "The table could not be checked."},
    {"LocMessage.ErrorWriteEditTable", "The table could not be saved."},
    {"LocMessage.ErrorFNDeleteNotFound", "The table to delete could not be found: '"},
    {"LocMessage.ErrorFNDeleteInvalid", "This is no valid table name, so the table could not be deleted: '"},
    {"LocMessage.ErrorFNIsLockedInvalid", "This is no valid table name, so the table's lock could not be read: '"},
    {"LocMessage.ErrorFNReadEditNotFound", "The table could not be found in the tables folder: '"},
    {"LocMessage.ErrorFNReadEditInvalid", "This is no valid table name, so the table could not be opened: '"},
    {"LocMessage.ErrorFNReadMainInvalid",
     "This is no valid table name, so the table could not be used for the calculation: '"},
    {"LocMessage.ErrorFNReadMainNotFound", "The table for the calculation could not be found in the tables folder: '"},
    {"LocMessage.ErrorFNTableModification",
     "This is no valid table name, so the date of the table's last change could not be read: '"},
    {"LocMessage.ErrorFNValidInvalid", "This is no valid table name, so the table could not be checked: '"},
    {"LocMessage.ErrorFNWriteInvalid", "This is no valid table name: '"},
    {"LocMessage.ErrorFNWriteNotSaved", "'. The table was not saved!"},
    {"LocMessage.ErrorFNNameEnd", "'."},
    {"LocMessage.XMLErrorReport",
     "If the program crashes after this, it doesn't handle the exception properly. Please report to the "
     "author."},
    {"LocMessage.IdenticalSeparators", "Identical separators!"},
    {"LocMessage.Quit", "Quit"},
    {"LocMessage.PrintAnyway", "The text will not fit on the page!\rDo you want to print anyway?"},
    {"LocMessage.DefaultFilename", "Corvex Results"},
    {"LocMessage.ErrorNetworkNotOpened", "The Network preferences could not be opened."},
    {"LocMessage.ErrorNewDefaultTable",
     "Corvex could not find a valid table. A new default Variable Interest Table has been created."},
    {"LocMessage.ErrorNoLifeTablesFound",
     "Corvex could not locate any valid life table files.\r"
     "All calculations that are based on life tables are disabled."},
    {"LocMessage.ErrorActiveLifeTableHasChanged",
     "The previously active life table is no longer available. \r"
     "Please select an alternative life table."},
    {"LocMessage.ErrorNoLifeTablesFoundWindow",
     "Corvex could not locate any valid life table files.\r"
     "The Life Tables window will now close."},
    {"LocMessage.ErrorFNReadMainLifeNotFound", "The life table could not be found: '"},
    {"LocMessage.ErrorFileNotSaved", "The file \"#\" could not be saved."},
    {"LocMessage.SettingsNotMoved", "The preferences could not be moved to the folder \"#\"."},
    {"LocMessage.ProgramNotAnswering", "Corvex is already running with these settings, but it does not answer."},
    {"LocMessage.ProgramNotAnsweringWhat",
     "It may be stopped or busy. This start ends without opening a window, so that the two do not overwrite each "
     "other's settings. Let the running Corvex go on or quit it, then start Corvex again."},
    {"LocMessage.NoHomeFolder", "Corvex cannot find your home folder."},
    {"LocMessage.NoHomeFolderWhat",
     "The environment variable HOME is empty or not set, and the user account names no home folder, so there is no "
     "place to keep the settings. Set HOME to your home folder, then start Corvex again."},
    {"LocMessage.HomeFolderMissing", "Corvex cannot find your home folder \"%1\".\rReason: %2."},
    {"LocMessage.HomeFolderMissingWhat",
     "Without it there is no place for the settings, so Corvex ends. Set HOME to a folder of yours that exists, "
     "then start Corvex again."},
    {"LocMessage.ProgramOutOfReach", "Corvex is already running with these settings, and this start cannot reach it."},
    {"LocMessage.ProgramOutOfReachWhat",
     "This start ends without opening a window, so that the two do not overwrite each other's settings. Switch to "
     "the window of the running Corvex, or quit it first, then start Corvex again."},
    {"LocMessage.ProgramUnreachable",
     "Corvex is already running with these settings, but it cannot be asked to come to the front."},
    {"LocMessage.ProgramUnreachableWhat",
     "The file through which a start asks it, \"%1\", cannot be used: %2. This start ends without opening a window, "
     "so that the two do not overwrite each other's settings. Use the running Corvex, or quit it, then start Corvex "
     "again."},
    {"LocMessage.GuardUnusable",
     "%1 cannot be used (%2), so nothing keeps a second Corvex from running on the same settings; this one starts "
     "anyway."},
    {"LocMessage.GuardNotAnswering",
     "another Corvex holds these settings (%1) but did not answer within %2 s; this start ends without opening a "
     "window."},
    {"LocMessage.GuardSocketUnusable",
     "%1 cannot be used (%2), so a later start cannot bring this Corvex to the front and ends without a window; "
     "this one starts."},
    {"LocMessage.GuardUnreachable",
     "another Corvex holds these settings but cannot be asked to come to the front, as %1 cannot be used (%2); this "
     "start ends without opening a window."},
    {"LocMessage.GuardNotASocket", "something other than a socket has its name"},
    {"LocMessage.GuardSymbolicLink", "it is a symbolic link"},
    {"LocMessage.GuardKeepOne", "To keep one Corvex on these settings, %1."},
    {"LocMessage.GuardNotRecorded",
     "%1 cannot record where this Corvex listens (%2), so only a later start that sees the runtime folder %3 can "
     "bring it to the front; this one starts."},
    {"LocMessage.GuardOutOfReach",
     "another Corvex holds these settings (%1) but its lock does not say where it listens, and it does not listen "
     "in this start's runtime folder %2; this start cannot reach it and ends without opening a window."},
    {"LocMessage.GuardAnotherProgram", "a program other than Corvex answers there"},
    {"LocMessage.SettingsLeftInPlace",
     "They stay in the folder \"#\" and are used there; the move is tried again at the next start."},
    {"LocMessage.SettingsFileNotMoved", "%1: %2"},
    {"LocMessage.DownloadFailed", "The euro reference rates could not be downloaded from %1.\rReason: %2."},
    {"LocMessage.TableNotSaved", "The table \"%1\" could not be saved in the folder \"%2\".\rReason: %3."},
    {"LocMessage.FileNotSavedIn", "The file \"%1\" could not be saved in the folder \"%2\".\rReason: %3."},
    {"LocMessage.TablesFolderNotReady", "The tables folder could not be read or created."},
    {"LocMessage.TablesFolderNotReadyIn", "The tables folder \"%1\" could not be read or created.\rReason: %2."},
    {"LocMessage.HomeFolderUnusable", "Corvex cannot use your home folder \"%1\".\rReason: %2."},
    {"LocMessage.HomeFolderUnusableWhat",
     "Corvex cannot keep its settings there, so it ends. Set HOME to a folder of yours that you may open and write "
     "in, then start Corvex again."},
    {"LocMessage.GuardNotAnsweringWhat",
     "It may be stopped or busy: let it go on or quit it, then start Corvex again."},
    {"LocMessage.GuardUnreachableWhat", "Use the running Corvex, or quit it, then start Corvex again."},
    {"LocMessage.GuardOutOfReachWhat",
     "Switch to the window of the running Corvex, or quit it first, then start Corvex again."},
    {"LocMessage.TemporaryFileLeft",
     "The printout stays in the hidden file \"%1\" in that folder, which Corvex could not remove."},
};
constexpr texts::TextModule kModule{"LocMessage", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string InvalidLabelsAndFields(std::string_view lang) {
  return kModule.Text(kModule.Row("InvalidLabelsAndFields"), lang);
}
std::string InvalidCompoundingType(std::string_view lang) {
  return kModule.Text(kModule.Row("InvalidCompoundingType"), lang);
}
std::string PaymentLessThanZero(std::string_view lang) {
  return kModule.Text(kModule.Row("PaymentLessThanZero"), lang);
}
std::string TooBig(std::string_view lang) { return kModule.Text(kModule.Row("TooBig"), lang); }
std::string SureToDeleteTable(std::string_view lang) { return kModule.Text(kModule.Row("SureToDeleteTable"), lang); }
std::string SureToDeletePeriod(std::string_view lang) { return kModule.Text(kModule.Row("SureToDeletePeriod"), lang); }
std::string SureToDeleteLockedTable(std::string_view lang) {
  return kModule.Text(kModule.Row("SureToDeleteLockedTable"), lang);
}
std::string TableInUse(std::string_view lang) { return kModule.Text(kModule.Row("TableInUse"), lang); }
std::string SameSeparators(std::string_view lang) { return kModule.Text(kModule.Row("SameSeparators"), lang); }
std::string FileExists(std::string_view lang) { return kModule.Text(kModule.Row("FileExists"), lang); }
std::string FileExistsInvisible(std::string_view lang) {
  return kModule.Text(kModule.Row("FileExistsInvisible"), lang);
}
std::string FolderNotCreated(std::string_view lang) { return kModule.Text(kModule.Row("FolderNotCreated"), lang); }
std::string SettingsNotMoved(std::string_view lang) { return kModule.Text(kModule.Row("SettingsNotMoved"), lang); }
std::string ProgramNotAnswering(std::string_view lang) {
  return kModule.Text(kModule.Row("ProgramNotAnswering"), lang);
}
std::string ProgramNotAnsweringWhat(std::string_view lang) {
  return kModule.Text(kModule.Row("ProgramNotAnsweringWhat"), lang);
}
std::string GuardUnusable(std::string_view lang) { return kModule.Text(kModule.Row("GuardUnusable"), lang); }
std::string GuardNotAnswering(std::string_view lang) { return kModule.Text(kModule.Row("GuardNotAnswering"), lang); }
std::string NoHomeFolder(std::string_view lang) { return kModule.Text(kModule.Row("NoHomeFolder"), lang); }
std::string NoHomeFolderWhat(std::string_view lang) { return kModule.Text(kModule.Row("NoHomeFolderWhat"), lang); }
std::string ProgramUnreachable(std::string_view lang) { return kModule.Text(kModule.Row("ProgramUnreachable"), lang); }
std::string ProgramUnreachableWhat(std::string_view lang) {
  return kModule.Text(kModule.Row("ProgramUnreachableWhat"), lang);
}
std::string GuardSocketUnusable(std::string_view lang) {
  return kModule.Text(kModule.Row("GuardSocketUnusable"), lang);
}
std::string GuardUnreachable(std::string_view lang) { return kModule.Text(kModule.Row("GuardUnreachable"), lang); }
std::string GuardNotASocket(std::string_view lang) { return kModule.Text(kModule.Row("GuardNotASocket"), lang); }
std::string GuardSymbolicLink(std::string_view lang) { return kModule.Text(kModule.Row("GuardSymbolicLink"), lang); }
std::string GuardKeepOne(std::string_view lang) { return kModule.Text(kModule.Row("GuardKeepOne"), lang); }
std::string GuardNotRecorded(std::string_view lang) { return kModule.Text(kModule.Row("GuardNotRecorded"), lang); }
std::string GuardOutOfReach(std::string_view lang) { return kModule.Text(kModule.Row("GuardOutOfReach"), lang); }
std::string GuardNotAnsweringWhat(std::string_view lang) {
  return kModule.Text(kModule.Row("GuardNotAnsweringWhat"), lang);
}
std::string GuardUnreachableWhat(std::string_view lang) {
  return kModule.Text(kModule.Row("GuardUnreachableWhat"), lang);
}
std::string GuardOutOfReachWhat(std::string_view lang) {
  return kModule.Text(kModule.Row("GuardOutOfReachWhat"), lang);
}
std::string HomeFolderUnusable(std::string_view lang) { return kModule.Text(kModule.Row("HomeFolderUnusable"), lang); }
std::string HomeFolderUnusableWhat(std::string_view lang) {
  return kModule.Text(kModule.Row("HomeFolderUnusableWhat"), lang);
}
std::string TemporaryFileLeft(std::string_view lang) { return kModule.Text(kModule.Row("TemporaryFileLeft"), lang); }
std::string HomeFolderMissing(std::string_view lang) { return kModule.Text(kModule.Row("HomeFolderMissing"), lang); }
std::string HomeFolderMissingWhat(std::string_view lang) {
  return kModule.Text(kModule.Row("HomeFolderMissingWhat"), lang);
}
std::string ProgramOutOfReach(std::string_view lang) { return kModule.Text(kModule.Row("ProgramOutOfReach"), lang); }
std::string ProgramOutOfReachWhat(std::string_view lang) {
  return kModule.Text(kModule.Row("ProgramOutOfReachWhat"), lang);
}
std::string GuardAnotherProgram(std::string_view lang) {
  return kModule.Text(kModule.Row("GuardAnotherProgram"), lang);
}
std::string SettingsLeftInPlace(std::string_view lang) {
  return kModule.Text(kModule.Row("SettingsLeftInPlace"), lang);
}
std::string SettingsFileNotMoved(std::string_view lang) {
  return kModule.Text(kModule.Row("SettingsFileNotMoved"), lang);
}
std::string ErrorReadingPrefs(std::string_view lang) { return kModule.Text(kModule.Row("ErrorReadingPrefs"), lang); }
std::string ErrorReadingPrefsID(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorReadingPrefsID"), lang);
}
std::string HelpNotOpened(std::string_view lang) { return kModule.Text(kModule.Row("HelpNotOpened"), lang); }
std::string Caution(std::string_view lang) { return kModule.Text(kModule.Row("Caution"), lang); }
std::string Error(std::string_view lang) { return kModule.Text(kModule.Row("Error"), lang); }
std::string AlertAnswered(std::string_view lang) { return kModule.Text(kModule.Row("AlertAnswered"), lang); }
std::string InvalidRate(std::string_view lang) { return kModule.Text(kModule.Row("InvalidRate"), lang); }
std::string InvalidRateEntered(std::string_view lang) { return kModule.Text(kModule.Row("InvalidRateEntered"), lang); }
std::string InvalidRateAskDefault(std::string_view lang) {
  return kModule.Text(kModule.Row("InvalidRateAskDefault"), lang);
}
std::string InvalidRateUseDefault(std::string_view lang) {
  return kModule.Text(kModule.Row("InvalidRateUseDefault"), lang);
}
std::string InValidRateReview(std::string_view lang) { return kModule.Text(kModule.Row("InValidRateReview"), lang); }
std::string CurrenciesUnsaved(std::string_view lang) { return kModule.Text(kModule.Row("CurrenciesUnsaved"), lang); }
std::string CurrenciesUnsavedAskSave(std::string_view lang) {
  return kModule.Text(kModule.Row("CurrenciesUnsavedAskSave"), lang);
}
std::string CurrenciesUnsavedSave(std::string_view lang) {
  return kModule.Text(kModule.Row("CurrenciesUnsavedSave"), lang);
}
std::string CurrenciesUnsavedReview(std::string_view lang) {
  return kModule.Text(kModule.Row("CurrenciesUnsavedReview"), lang);
}
std::string CurrenciesUnsavedDiscard(std::string_view lang) {
  return kModule.Text(kModule.Row("CurrenciesUnsavedDiscard"), lang);
}
std::string ConnectionFailed(std::string_view lang) { return kModule.Text(kModule.Row("ConnectionFailed"), lang); }
std::string ConnectionErrorNumber(std::string_view lang) {
  return kModule.Text(kModule.Row("ConnectionErrorNumber"), lang);
}
std::string HelpNotRegistered(std::string_view lang) { return kModule.Text(kModule.Row("HelpNotRegistered"), lang); }
std::string HelpOSError(std::string_view lang) { return kModule.Text(kModule.Row("HelpOSError"), lang); }
std::string ErrorDeleteEditTable(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorDeleteEditTable"), lang);
}
std::string ErrorIsLocked(std::string_view lang) { return kModule.Text(kModule.Row("ErrorIsLocked"), lang); }
std::string ErrorLockEditTable(std::string_view lang) { return kModule.Text(kModule.Row("ErrorLockEditTable"), lang); }
std::string ErrorReadEditUnrecognised(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorReadEditUnrecognised"), lang);
}
std::string ErrorReadEditTable(std::string_view lang) { return kModule.Text(kModule.Row("ErrorReadEditTable"), lang); }
std::string ErrorReadMainTable(std::string_view lang) { return kModule.Text(kModule.Row("ErrorReadMainTable"), lang); }
std::string ErrorTableModification(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorTableModification"), lang);
}
std::string ErrorValidTable(std::string_view lang) { return kModule.Text(kModule.Row("ErrorValidTable"), lang); }
std::string ErrorWriteEditTable(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorWriteEditTable"), lang);
}
std::string ErrorFNDeleteNotFound(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorFNDeleteNotFound"), lang);
}
std::string ErrorFNDeleteInvalid(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorFNDeleteInvalid"), lang);
}
std::string ErrorFNIsLockedInvalid(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorFNIsLockedInvalid"), lang);
}
std::string ErrorFNReadEditNotFound(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorFNReadEditNotFound"), lang);
}
std::string ErrorFNReadEditInvalid(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorFNReadEditInvalid"), lang);
}
std::string ErrorFNReadMainInvalid(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorFNReadMainInvalid"), lang);
}
std::string ErrorFNReadMainNotFound(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorFNReadMainNotFound"), lang);
}
std::string ErrorFNTableModification(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorFNTableModification"), lang);
}
std::string ErrorFNValidInvalid(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorFNValidInvalid"), lang);
}
std::string ErrorFNWriteInvalid(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorFNWriteInvalid"), lang);
}
std::string ErrorFNWriteNotSaved(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorFNWriteNotSaved"), lang);
}
std::string ErrorFNNameEnd(std::string_view lang) { return kModule.Text(kModule.Row("ErrorFNNameEnd"), lang); }
std::string XMLErrorReport(std::string_view lang) { return kModule.Text(kModule.Row("XMLErrorReport"), lang); }
std::string IdenticalSeparators(std::string_view lang) {
  return kModule.Text(kModule.Row("IdenticalSeparators"), lang);
}
std::string Quit(std::string_view lang) { return kModule.Text(kModule.Row("Quit"), lang); }
std::string PrintAnyway(std::string_view lang) { return kModule.Text(kModule.Row("PrintAnyway"), lang); }
std::string DefaultFilename(std::string_view lang) { return kModule.Text(kModule.Row("DefaultFilename"), lang); }
std::string ErrorNetworkNotOpened(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorNetworkNotOpened"), lang);
}
std::string ErrorNewDefaultTable(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorNewDefaultTable"), lang);
}
std::string ErrorNoLifeTablesFound(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorNoLifeTablesFound"), lang);
}
std::string ErrorActiveLifeTableHasChanged(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorActiveLifeTableHasChanged"), lang);
}
std::string ErrorNoLifeTablesFoundWindow(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorNoLifeTablesFoundWindow"), lang);
}
std::string ErrorFNReadMainLifeNotFound(std::string_view lang) {
  return kModule.Text(kModule.Row("ErrorFNReadMainLifeNotFound"), lang);
}

std::string ErrorFileNotSaved(std::string_view lang) { return kModule.Text(kModule.Row("ErrorFileNotSaved"), lang); }

std::string DownloadFailed(std::string_view lang) { return kModule.Text(kModule.Row("DownloadFailed"), lang); }
std::string TableNotSaved(std::string_view lang) { return kModule.Text(kModule.Row("TableNotSaved"), lang); }
std::string FileNotSavedIn(std::string_view lang) { return kModule.Text(kModule.Row("FileNotSavedIn"), lang); }
std::string TablesFolderNotReady(std::string_view lang) {
  return kModule.Text(kModule.Row("TablesFolderNotReady"), lang);
}
std::string TablesFolderNotReadyIn(std::string_view lang) {
  return kModule.Text(kModule.Row("TablesFolderNotReadyIn"), lang);
}

}  // namespace LocMessage
