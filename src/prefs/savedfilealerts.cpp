#include "prefs/savedfilealerts.h"

#include <algorithm>
#include <cerrno>

#include "base/shownname.h"
#include "platform/services.h"
#include "plist/plist.h"
#include "plist/safefile.h"
#include "texts/locsavedstate.h"
#include "texts/locsystemreasons.h"

namespace fs = std::filesystem;

namespace MSavedFileAlerts {

namespace {

// The file's name and its folder as the alerts show them (base/shownname.h).
std::string NameText(const fs::path& file) { return platform::ShownName(file.filename().string()); }

std::string FolderText(const fs::path& file) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(file, ec);
  return platform::ShownName((ec ? file : absolute).parent_path().string());
}

struct FailedSave {
  fs::path file;
  std::error_code error;
  std::string reason;
};

// The reason of a failed file operation in words: the system's or the refusal's, or else the
// text given.
std::string ReasonOf(const FailedSave& save) {
  return save.error ? LocSystemReasons::ReasonInWords(save.error) : save.reason;
}

// Adds the text unless the list holds it already: several files that failed for one reason tell
// it once.
void AddOnce(std::vector<std::string>& texts, std::string text) {
  if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(std::move(text));
}

std::error_code SystemError(int systemError) {
  return systemError != 0 ? std::error_code(systemError, std::generic_category()) : std::error_code();
}

// Each file named with its folder, one a line. A reason that every file shares is told once
// under them; files that failed for different reasons each carry their own, so that the user
// knows which file wants what.
platform::AlertRequest NotSavedRequest(const std::vector<FailedSave>& saves) {
  platform::AlertRequest alert;
  alert.icon = platform::AlertRequest::Icon::Stop;
  std::vector<std::string> reasons;
  for (const FailedSave& save : saves) AddOnce(reasons, ReasonOf(save));
  const bool oneReason = reasons.size() == 1;
  for (const FailedSave& save : saves) {
    if (!alert.message.empty()) alert.message += "\n";
    alert.message += oneReason
                         ? LocSavedState::NotSaved(NameText(save.file), FolderText(save.file))
                         : LocSavedState::NotSavedBecause(NameText(save.file), FolderText(save.file), ReasonOf(save));
  }
  alert.explanation = oneReason ? LocSavedState::NotSavedReason(reasons.front()) : LocSavedState::NotSavedNotKept();
  return alert;
}

// The reason a plist gives when its save failed without an error number of the system.
std::string PlainReason(const plist& file) { return file.errorMessage; }

FailedSave FailedSaveOf(const plist& file) { return {file.TargetFile(), file.SaveError(), PlainReason(file)}; }

// The name the unreadable file was set aside under (the name a save would give it, when it was
// gone before it could be renamed).
std::string AsideNameOf(const plist& file) {
  return (file.SetAsideAs().empty() ? file.AsideName() : file.SetAsideAs()).filename().string();
}

// "... could not be read", with the reason when the file's bytes could not be read (the
// system's, or a file larger than its reader takes); a file read that holds no property list
// has none.
std::string NotReadText(const fs::path& file, const std::error_code& readError) {
  if (!readError) return LocSavedState::NotRead(NameText(file), FolderText(file));
  return LocSavedState::NotReadBecause(NameText(file), FolderText(file),
                                       LocSystemReasons::ReadReasonInWords(readError));
}

void ShowCaution(std::string message, std::string explanation) {
  platform::AlertRequest alert;
  alert.icon = platform::AlertRequest::Icon::Caution;
  alert.message = std::move(message);
  alert.explanation = std::move(explanation);
  platform::Alerts().Show(alert);
}

// A name that leads to a folder or to no regular file, told under its own name as what it is;
// another refusal (a file too large) with its reason.
void ShowRefused(const fs::path& file, const std::error_code& refusal, const std::string& explanation) {
  ShowCaution(refusal == plistfiles::FileRefusal::IsAFolder
                  ? LocSavedState::NotReadFolder(NameText(file), FolderText(file))
              : plistfiles::IsNoRegularFile(refusal) ? LocSavedState::NotReadNotAFile(NameText(file), FolderText(file))
                                                     : NotReadText(file, refusal),
              explanation);
}

// What became of an unreadable settings file, in the words of the preferences or of the values.
struct NotReadTexts {
  std::string (*setAside)(std::string_view asideName, std::string_view lang);
  std::string (*leftInPlace)(std::string_view reason, std::string_view lang);
  std::string (*linkSetAside)(std::string_view asideName, std::string_view lang);
  std::string (*nameLeftAlone)(std::string_view lang);
};
constexpr NotReadTexts kPreferencesTexts{LocSavedState::PreferencesSetAside, LocSavedState::PreferencesLeftInPlace,
                                         LocSavedState::PreferencesLinkSetAside,
                                         LocSavedState::PreferencesNameLeftAlone};
constexpr NotReadTexts kValuesTexts{LocSavedState::ValuesSetAside, LocSavedState::ValuesLeftInPlace,
                                    LocSavedState::ValuesLinkSetAside, LocSavedState::ValuesNameLeftAlone};

// After plist::SetAside: the file (or the link of a name refused) kept aside, or left in place
// when the rename failed; a name that is itself no regular file left alone.
void ShowSettingsNotRead(const plist& file, const NotReadTexts& texts) {
  const std::string leftInPlace = file.Unreadable() ? texts.leftInPlace(ReasonOf(FailedSaveOf(file)), "") : "";
  const std::error_code& refusal = file.ReadRefusal();
  if (!refusal) {
    ShowCaution(NotReadText(file.TargetFile(), file.ReadError()),
                file.Unreadable() ? leftInPlace : texts.setAside(AsideNameOf(file), ""));
    return;
  }
  ShowRefused(file.TargetFile(), refusal,
              !file.Unreadable()            ? texts.linkSetAside(AsideNameOf(file), "")
              : file.SaveError() == refusal ? texts.nameLeftAlone("")
                                            : leftInPlace);
}

// One line of what the user can do at quit: go back to do what fits each reason, listed once, or
// quit anyway; only quit anyway when going back cannot help (a file that would be larger than
// Corvex reads).
std::string AdviceAtQuit(const std::vector<FailedSave>& saves) {
  std::vector<std::string> whatToDo;
  for (const FailedSave& save : saves)
    if (std::string what = WhatToDoAbout(save.error); !what.empty()) AddOnce(whatToDo, std::move(what));
  if (whatToDo.empty()) return LocSavedState::NotSavedAtQuitTooLarge();
  return LocSavedState::NotSavedAtQuitGoBackTo(LocSavedState::Listed(whatToDo));
}

bool AskQuitAnywayFor(const std::vector<FailedSave>& saves) {
  platform::AlertRequest alert = NotSavedRequest(saves);
  alert.explanation += "\n\n" + AdviceAtQuit(saves);
  alert.actionCaption = LocSavedState::GoBack();
  alert.alternateCaption = LocSavedState::QuitAnyway();
  // The save was tried and its failure is told; a session that ends cannot wait for a folder to
  // be fixed.
  alert.unattended = platform::AlertRequest::Button::Alternate;
  return platform::Alerts().Show(alert) == 3;
}

}  // namespace

std::string WhatFitsTheReason(const std::error_code& reason, std::string_view lang) {
  if (reason == plistfiles::FileRefusal::TooLarge) return {};
  if (plistfiles::IsNoRegularFile(reason)) return LocSavedState::ToMoveAway(lang);
  switch (plistfiles::SystemErrorNumber(reason)) {
    case ENOSPC:
    case EDQUOT: return LocSavedState::ToFreeSpace(lang);
    case EROFS: return LocSavedState::ToMakeWritable(lang);
    case EACCES:
    case EPERM: return LocSavedState::ToGetPermission(lang);
    case EISDIR: return LocSavedState::ToMoveAway(lang);
    case ENOTDIR: return LocSavedState::ToMoveAwayFromFolder(lang);
    default: return {};
  }
}

std::string WhatToDoAbout(const std::error_code& reason, std::string_view lang) {
  if (reason == plistfiles::FileRefusal::TooLarge) return {};
  std::string fits = WhatFitsTheReason(reason, lang);
  return fits.empty() ? LocSavedState::ToFixFolder(lang) : fits;
}

void ShowNotRead(const fs::path& file, const std::string& explanation) {
  ShowCaution(LocSavedState::NotRead(NameText(file), FolderText(file)), explanation);
}

void ShowPreferencesNotRead(const plist& file) { ShowSettingsNotRead(file, kPreferencesTexts); }

void ShowValuesNotRead(const plist& file) { ShowSettingsNotRead(file, kValuesTexts); }

void ShowOlderFileRefused(const fs::path& file, const std::error_code& refusal) {
  ShowRefused(file, refusal, LocSavedState::OlderFileLeftAlone());
}

void ShowOlderFileNotInFormat(const fs::path& file) {
  ShowCaution(LocSavedState::NotReadBecause(NameText(file), FolderText(file), LocSavedState::OlderFileNotInFormat()),
              LocSavedState::OlderFileLeftAlone());
}

void ShowOlderSettingNotRead(const fs::path& file) {
  ShowCaution(LocSavedState::OlderSettingNotRead(NameText(file), FolderText(file)),
              LocSavedState::OlderFileReadInPart());
}

void ShowOlderFileNotLookedFor() { ShowCaution(LocSavedState::OlderFileNotLookedFor(), ""); }

void ShowNotSaved(const fs::path& file, int systemError, const std::string& reason) {
  platform::Alerts().Show(NotSavedRequest({{file, SystemError(systemError), reason}}));
}

void ShowNotSaved(const plist& file) { platform::Alerts().Show(NotSavedRequest({FailedSaveOf(file)})); }

bool AskQuitAnyway(const std::vector<const plist*>& files) {
  std::vector<FailedSave> saves;
  for (const plist* file : files) saves.push_back(FailedSaveOf(*file));
  return AskQuitAnywayFor(saves);
}

}  // namespace MSavedFileAlerts
