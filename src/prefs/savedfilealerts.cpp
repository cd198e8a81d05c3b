#include "prefs/savedfilealerts.h"

#include "controls/services.h"
#include "plist/plist.h"
#include "texts/locsavedstate.h"
#include "texts/locsystemreasons.h"

namespace fs = std::filesystem;

namespace MSavedFileAlerts {

namespace {

std::string FolderText(const fs::path& file) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(file, ec);
  return (ec ? file : absolute).parent_path().string();
}

platform::AlertRequest NotSavedRequest(const fs::path& file, int systemError, const std::string& reason) {
  platform::AlertRequest alert;
  alert.icon = platform::AlertRequest::Icon::Stop;
  alert.message = LocSavedState::NotSaved(file.filename().string(), FolderText(file));
  alert.explanation =
      LocSavedState::NotSavedReason(systemError != 0 ? LocSystemReasons::ReasonInWords(systemError) : reason);
  return alert;
}

// The reason a plist gives when its save failed without an error number of the system.
std::string PlainReason(const plist& file) { return file.errorMessage; }

}  // namespace

void ShowNotRead(const fs::path& file, const std::string& explanation) {
  platform::AlertRequest alert;
  alert.icon = platform::AlertRequest::Icon::Caution;
  alert.message = LocSavedState::NotRead(file.filename().string(), FolderText(file));
  alert.explanation = explanation;
  platform::Alerts().Show(alert);
}

void ShowPreferencesNotRead(const plist& file) {
  ShowNotRead(file.TargetFile(), LocSavedState::PreferencesSetAside(file.AsideName().filename().string()));
}

void ShowValuesNotRead(const plist& file) {
  ShowNotRead(file.TargetFile(), LocSavedState::ValuesSetAside(file.AsideName().filename().string()));
}

void ShowNotSaved(const fs::path& file, int systemError, const std::string& reason) {
  platform::Alerts().Show(NotSavedRequest(file, systemError, reason));
}

void ShowNotSaved(const plist& file) { ShowNotSaved(file.TargetFile(), file.systemError, PlainReason(file)); }

bool AskQuitAnyway(const fs::path& file, int systemError, const std::string& reason) {
  platform::AlertRequest alert = NotSavedRequest(file, systemError, reason);
  alert.explanation += "\n\n" + LocSavedState::NotSavedAtQuit();
  alert.actionCaption = LocSavedState::GoBack();
  alert.alternateCaption = LocSavedState::QuitAnyway();
  return platform::Alerts().Show(alert) == 3;
}

bool AskQuitAnyway(const plist& file) { return AskQuitAnyway(file.TargetFile(), file.systemError, PlainReason(file)); }

}  // namespace MSavedFileAlerts
