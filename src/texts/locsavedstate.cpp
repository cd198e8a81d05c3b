#include "texts/locsavedstate.h"

namespace LocSavedState {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocSavedState.NotRead", "\"%1\" in the folder \"%2\" could not be read."},
    {"LocSavedState.NotReadBecause", "\"%1\" in the folder \"%2\" could not be read: %3."},
    {"LocSavedState.PreferencesSetAside",
     "The file is kept unchanged as \"%1\" in the same folder. Corvex uses its default preferences instead."},
    {"LocSavedState.ValuesSetAside",
     "The file is kept unchanged as \"%1\" in the same folder. Corvex starts with its default calculation and no "
     "saved inputs instead."},
    {"LocSavedState.PreferencesLeftInPlace",
     "The file could not be renamed to set it aside, so it stays unchanged under its own name in the same folder "
     "(reason: %1). Corvex uses its default preferences instead and does not save preferences over the file."},
    {"LocSavedState.ValuesLeftInPlace",
     "The file could not be renamed to set it aside, so it stays unchanged under its own name in the same folder "
     "(reason: %1). Corvex starts with its default calculation and no saved inputs instead, and does not save values "
     "over the file."},
    {"LocSavedState.NotReadFolder", "\"%1\" in the folder \"%2\" is a folder, not a file: Corvex cannot read it."},
    {"LocSavedState.NotReadNotAFile",
     "\"%1\" in the folder \"%2\" is not a regular file but a device, a named pipe or a socket: Corvex cannot read "
     "it."},
    {"LocSavedState.PreferencesLinkSetAside",
     "It is a symbolic link: the link is kept unchanged as \"%1\" in the same folder, and what it leads to is left as "
     "it is. Corvex uses its default preferences instead and saves them in a new file."},
    {"LocSavedState.ValuesLinkSetAside",
     "It is a symbolic link: the link is kept unchanged as \"%1\" in the same folder, and what it leads to is left as "
     "it is. Corvex starts with its default calculation and no saved inputs instead and saves the values in a new "
     "file."},
    {"LocSavedState.PreferencesNameLeftAlone",
     "It stays as it is. Corvex uses its default preferences instead and cannot save them until it is moved away."},
    {"LocSavedState.ValuesNameLeftAlone",
     "It stays as it is. Corvex starts with its default calculation and no saved inputs instead and cannot save the "
     "values until it is moved away."},
    {"LocSavedState.OlderFileLeftAlone", "It stays as it is, and Corvex does not use it."},
    {"LocSavedState.OlderFileNotInFormat", "it is not in the format of the preferences of an earlier version"},
    {"LocSavedState.OlderSettingNotRead",
     "A setting of \"%1\" in the folder \"%2\" could not be read: it keeps its current value."},
    {"LocSavedState.OlderFileReadInPart", "It stays as it is, and Corvex takes the other settings from it."},
    {"LocSavedState.OlderFileNotLookedFor",
     "The preferences of an earlier version could not be looked for: the system names no preferences folder."},
    {"LocSavedState.TableNotRead",
     "The table is cut short. The file stays unchanged in the folder, but it cannot be opened or used for "
     "calculations."},
    {"LocSavedState.TableDamaged",
     "The table holds a value that is no number, or a rate or a date outside what the table editor accepts "
     "(rates from 0.01 % to 100 %, dates from 1905 to 2200). The file stays unchanged in the folder, but it "
     "cannot be opened or used for calculations."},
    {"LocSavedState.TableOutOfOrder",
     "The table's periods are out of order: each date must come after the one before it. The file stays unchanged "
     "in the folder, but it cannot be opened or used for calculations."},
    {"LocSavedState.TableNotATable",
     "This is no longer a rate table that Corvex can read. The item stays unchanged in the folder, but it cannot be "
     "opened or used for calculations."},
    {"LocSavedState.NotSaved", "\"%1\" could not be saved in the folder \"%2\"."},
    {"LocSavedState.NotSavedReason", "Reason: %1. The changes since the last save are not kept on the disk."},
    {"LocSavedState.NotSavedBecause", "\"%1\" could not be saved in the folder \"%2\": %3."},
    {"LocSavedState.NotSavedNotKept", "The changes since the last save are not kept on the disk."},
    {"LocSavedState.NotSavedAtQuitGoBackTo", "Go back to %1, then quit again; or quit anyway and lose these changes."},
    {"LocSavedState.ToFreeSpace", "free some space on the disk"},
    {"LocSavedState.ToMakeWritable", "make the disk writable"},
    {"LocSavedState.ToGetPermission", "get permission to write in the folder"},
    {"LocSavedState.ToMoveAway", "move away what is under the file's name"},
    {"LocSavedState.ToMoveAwayFromFolder", "move away the file that has the name of one of its folders"},
    {"LocSavedState.ToFixFolder", "fix the folder"},
    {"LocSavedState.And", "and"},
    {"LocSavedState.NotSavedAtQuitTooLarge",
     "Corvex cannot make the file smaller: quit anyway and lose these changes (the file stays as it was), or go "
     "back."},
    {"LocSavedState.GoBack", "Go Back"},
    {"LocSavedState.QuitAnyway", "Quit Anyway"},
};
constexpr texts::TextModule kModule{"LocSavedState", kTexts};

std::string Filled(std::size_t row, std::string_view lang, std::string_view first, std::string_view second = {}) {
  std::string text = kModule.Text(row, lang);
  if (auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, first);
  if (auto at = text.find("%2"); at != std::string::npos) text.replace(at, 2, second);
  return text;
}
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string NotRead(std::string_view name, std::string_view folder, std::string_view lang) {
  return Filled(kModule.Row("NotRead"), lang, name, folder);
}
std::string PreferencesSetAside(std::string_view asideName, std::string_view lang) {
  return Filled(kModule.Row("PreferencesSetAside"), lang, asideName);
}
std::string ValuesSetAside(std::string_view asideName, std::string_view lang) {
  return Filled(kModule.Row("ValuesSetAside"), lang, asideName);
}
std::string PreferencesLeftInPlace(std::string_view reason, std::string_view lang) {
  return Filled(kModule.Row("PreferencesLeftInPlace"), lang, reason);
}
std::string ValuesLeftInPlace(std::string_view reason, std::string_view lang) {
  return Filled(kModule.Row("ValuesLeftInPlace"), lang, reason);
}
std::string NotReadBecause(std::string_view name, std::string_view folder, std::string_view reason,
                           std::string_view lang) {
  return texts::Filled(kModule.Text(kModule.Row("NotReadBecause"), lang), {name, folder, reason});
}
std::string NotReadFolder(std::string_view name, std::string_view folder, std::string_view lang) {
  return Filled(kModule.Row("NotReadFolder"), lang, name, folder);
}
std::string NotReadNotAFile(std::string_view name, std::string_view folder, std::string_view lang) {
  return Filled(kModule.Row("NotReadNotAFile"), lang, name, folder);
}
std::string PreferencesLinkSetAside(std::string_view asideName, std::string_view lang) {
  return Filled(kModule.Row("PreferencesLinkSetAside"), lang, asideName);
}
std::string ValuesLinkSetAside(std::string_view asideName, std::string_view lang) {
  return Filled(kModule.Row("ValuesLinkSetAside"), lang, asideName);
}
std::string PreferencesNameLeftAlone(std::string_view lang) {
  return kModule.Text(kModule.Row("PreferencesNameLeftAlone"), lang);
}
std::string ValuesNameLeftAlone(std::string_view lang) {
  return kModule.Text(kModule.Row("ValuesNameLeftAlone"), lang);
}
std::string OlderFileLeftAlone(std::string_view lang) { return kModule.Text(kModule.Row("OlderFileLeftAlone"), lang); }
std::string OlderFileNotInFormat(std::string_view lang) {
  return kModule.Text(kModule.Row("OlderFileNotInFormat"), lang);
}
std::string OlderSettingNotRead(std::string_view name, std::string_view folder, std::string_view lang) {
  return Filled(kModule.Row("OlderSettingNotRead"), lang, name, folder);
}
std::string OlderFileReadInPart(std::string_view lang) {
  return kModule.Text(kModule.Row("OlderFileReadInPart"), lang);
}
std::string OlderFileNotLookedFor(std::string_view lang) {
  return kModule.Text(kModule.Row("OlderFileNotLookedFor"), lang);
}
std::string TableNotRead(std::string_view lang) { return kModule.Text(kModule.Row("TableNotRead"), lang); }
std::string TableNotATable(std::string_view lang) { return kModule.Text(kModule.Row("TableNotATable"), lang); }
std::string TableDamaged(std::string_view lang) { return kModule.Text(kModule.Row("TableDamaged"), lang); }
std::string TableOutOfOrder(std::string_view lang) { return kModule.Text(kModule.Row("TableOutOfOrder"), lang); }
std::string NotSaved(std::string_view name, std::string_view folder, std::string_view lang) {
  return Filled(kModule.Row("NotSaved"), lang, name, folder);
}
std::string NotSavedReason(std::string_view reason, std::string_view lang) {
  return Filled(kModule.Row("NotSavedReason"), lang, reason);
}
std::string NotSavedBecause(std::string_view name, std::string_view folder, std::string_view reason,
                            std::string_view lang) {
  return texts::Filled(kModule.Text(kModule.Row("NotSavedBecause"), lang), {name, folder, reason});
}
std::string NotSavedNotKept(std::string_view lang) { return kModule.Text(kModule.Row("NotSavedNotKept"), lang); }
std::string NotSavedAtQuitGoBackTo(std::string_view whatToDo, std::string_view lang) {
  return Filled(kModule.Row("NotSavedAtQuitGoBackTo"), lang, whatToDo);
}
std::string ToFreeSpace(std::string_view lang) { return kModule.Text(kModule.Row("ToFreeSpace"), lang); }
std::string ToMakeWritable(std::string_view lang) { return kModule.Text(kModule.Row("ToMakeWritable"), lang); }
std::string ToGetPermission(std::string_view lang) { return kModule.Text(kModule.Row("ToGetPermission"), lang); }
std::string ToMoveAway(std::string_view lang) { return kModule.Text(kModule.Row("ToMoveAway"), lang); }
std::string ToMoveAwayFromFolder(std::string_view lang) {
  return kModule.Text(kModule.Row("ToMoveAwayFromFolder"), lang);
}
std::string ToFixFolder(std::string_view lang) { return kModule.Text(kModule.Row("ToFixFolder"), lang); }
std::string Listed(const std::vector<std::string>& parts, std::string_view lang) {
  std::string list;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) list += k + 1 == parts.size() ? " " + kModule.Text(kModule.Row("And"), lang) + " " : ", ";
    list += parts[k];
  }
  return list;
}
std::string NotSavedAtQuitTooLarge(std::string_view lang) {
  return kModule.Text(kModule.Row("NotSavedAtQuitTooLarge"), lang);
}
std::string GoBack(std::string_view lang) { return kModule.Text(kModule.Row("GoBack"), lang); }
std::string QuitAnyway(std::string_view lang) { return kModule.Text(kModule.Row("QuitAnyway"), lang); }

}  // namespace LocSavedState
