// The application's start-up and its activation and deactivation.
//
// Start-up brings every module into a usable state in a fixed order and ends by showing the main
// window. The menus are built from the bundle's data before the preferences are read (which
// currencies the Currency menu shows is applied by the enabling step); the preferences are read
// before the system's separators are known.
//
// While the user is in another program the system's date format and number separators may
// change. The date format is compared at every activation; the separators, recorded at the
// deactivation, only at the first activation after one, which also rescans the life tables.
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/appfiles.h"
#include "app/application.h"
#include "app/currencymenu.h"
#include "app/helpmenu.h"
#include "app/menubar.h"
#include "base/lineends.h"
#include "base/shownname.h"
#include "currencies/currencystrings.h"
#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "dates/daynumbers.h"
#include "formatting/currencyrounding.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "lifetables/lifetablesdictionary.h"
#include "platform/services.h"
#include "platform/window.h"
#include "plist/safefile.h"
#include "prefs/mpreferences.h"
#include "prefs/settingsfolder.h"
#include "tables/tablesfolder.h"
#include "tables/wvariableinterestedittable.h"
#include "texts/loadstrings.h"
#include "texts/locmessage.h"
#include "texts/locsystemreasons.h"
#include "texts/mlocalizedstrings.h"
#include "texts/textmodule.h"
#include "widgets/loadpictures.h"
#include "widgets/malerts.h"
#include "widgets/msounds.h"
#include "widgets/mwindowstuff.h"
#include "widgets/platformrequests.h"
#include "widgets/systemdates.h"
#include "widgets/systemseparators.h"

namespace G = MGlobalsAndConstants;

namespace App {

namespace {

// The text with the folder's name in place of its "#".
std::string WithFolder(std::string text, const std::filesystem::path& folder) {
  if (const auto at = text.find('#'); at != std::string::npos)
    text.replace(at, 1, platform::ShownName(folder.string()));
  return text;
}

// An alert of the start, with its one button.
void ShowStartAlert(platform::AlertRequest::Icon icon, std::string message, std::string explanation) {
  platform::AlertRequest alert;
  alert.icon = icon;
  alert.message = std::move(message);
  alert.explanation = std::move(explanation);
  platform::Alerts().Show(alert);
}

// The maker's folder could not be made: the program cannot keep its files and stops.
void ShowFolderNotCreated(const std::filesystem::path& folder, const std::string& reason) {
  ShowStartAlert(platform::AlertRequest::Icon::Stop, WithFolder(LocMessage::FolderNotCreated(), folder), reason);
}

// Settings of an earlier release that could not move to the configuration folder: the program
// goes on with them where they are and says which stayed and why.
void ShowSettingsNotMoved(const std::vector<MPreferences::FileNotMoved>& notMoved) {
  if (notMoved.empty()) return;
  platform::AlertRequest alert;
  alert.icon = platform::AlertRequest::Icon::Caution;
  alert.message = WithFolder(LocMessage::SettingsNotMoved(), MPreferences::DataFolder());
  alert.explanation = WithFolder(LocMessage::SettingsLeftInPlace(), MPreferences::OldDataFolder());
  for (const MPreferences::FileNotMoved& file : notMoved)
    alert.explanation += "\n" + texts::Filled(LocMessage::SettingsFileNotMoved(),
                                              {platform::ShownName(file.file.filename().string()), file.reason});
  platform::Alerts().Show(alert);
}
}  // namespace

void Application::SetupArrays() {
  DocumentDefaults& d = Prefs().documentDefaults;
  d.savedInput.assign(DocumentDefaults::kSavedInputCount, 0.0);
  d.savedInputValid.assign(DocumentDefaults::kSavedInputCount, false);
  d.savedInputPrecision.assign(DocumentDefaults::kSavedInputCount, 0);
  Prefs().windowPosition = {};
  Prefs().windowPlaces.windowSize = {};
  MCurrencies::gCurrencyRounding.assign(MCurrencies::kCurrencyCount, 0);
  Prefs().headerWidth = {};
}

bool Application::Event_Open() {
  flags_ = {};
  MToday::ConnectDatesToSystem();
  MDates::SetupToday();
  SetupArrays();
  LoadPictures::SetupPictures();
  MSounds::SetupSounds();
  MLocalizedStrings::ReadLocalizedStrings();
  LoadStrings::SetupResourceStrings();
  SetupHelpMenu(router_.Bar());
  MCurrencies::SetupCurrencyStrings(currencies_);
  SetupCurrencyMenu(menuBar_, currencies_);
  preferences_.SetDefaults();
  try {
    MTables::CheckApplicationSupportFolder();
  } catch (const std::exception& failure) {
    const auto* fileError = dynamic_cast<const std::filesystem::filesystem_error*>(&failure);
    ShowFolderNotCreated(platform::TheFolders().ApplicationData() / MTables::kMakerFolderName,
                         fileError ? LocSystemReasons::ReasonInWords(fileError->code()) : failure.what());
    return false;
  }
  if (FoldersMade) FoldersMade();
  ShowSettingsNotMoved(MPreferences::MoveSettingsFromOldFolder());
  // A save killed halfway left its temporary file behind; only one instance runs, so none of
  // them is being written now.
  plistfiles::RemoveLeftoverTemporaries(MPreferences::DataFolder());
  plistfiles::RemoveLeftoverTemporaries(MPreferences::OldDataFolder());
  preferences_.ReadPreferences();
  MNumberFormatting::SetupNumberFormattingFromSystem();
  MAlerts::ShowFinCalcsAlertsOnInvalidTypes();
  SetupSystemDateFormat();
  preferences_.TablesFolderFallback();
  flags_.startingUp = true;
  Prefs().lastPrefsPane = 0;
  SetupTextConverters();
  MCarbonDeclares::AppleHelpRegisterHelpBook();
  if (const auto tables = MTables::GetTablesFolderLocation(rateTables_)) plistfiles::RemoveLeftoverTemporaries(*tables);
  rateTables_.CheckTablesFolder();
  lifeTables_.Rebuild();
  // The window opens hidden, restoring the last calculation, and clears the start-up flag.
  mainWindow_ = createMainWindow_(*this);
  mainWindow_->Window().Hide();
  ContinueStartup();
  return true;
}

void Application::ContinueStartup() {
  platform::Window& main = mainWindow_->Window();
  main.Show();
  MCarbonDeclares::CDSelectWindow(main);
}

// The probe also refreshes today's day number and the order in which dates are read and written.
void Application::SetupSystemDateFormat() {
  G::gSystemFormat = MDates::SystemDateFormat();
  G::gLastSystemFormat = G::gSystemFormat;
  G::gLastSystemDateFields = G::gSystemDateFields;
}

// During a quit nothing is recorded, so the next activation compares no separators.
void Application::Event_Deactivate() {
  if (TryingToQuit()) return;
  lastDecSep_ = G::gDecSep;
  lastThouSep_ = G::gThouSep;
  flags_.active = false;
  flags_.deactivated = true;
}

void Application::Event_Activate() {
  flags_.active = true;
  if (MDates::SystemDateFormat() != G::gLastSystemFormat) {
    SetupSystemDateFormat();
    if (mainWindow_) mainWindow_->DateConvert();
    if (Prefs().windowPlaces.interestTablesShown)
      if (WVariableInterestEditTable* editor = tableEditor_->OpenEditor()) editor->CreateEditTableMenu();
  }
  if (flags_.deactivated) {
    MNumberFormatting::ReadSystemSeparators();
    MNumberFormatting::SetDecSep();
    if (G::gSameDecThouSep) {
      // The program cannot tell numbers apart with these separators: it quits.
      platform::AlertRequest alert;
      alert.icon = platform::AlertRequest::Icon::Stop;
      alert.message = LocMessage::IdenticalSeparators();
      alert.explanation = LocMessage::SameSeparators();
      alert.actionCaption = LocMessage::Quit();
      platform::Alerts().Show(alert);
      flags_.deactivated = false;
      QuitPlatform();
      return;
    }
    if (G::gDecSep != lastDecSep_ || G::gThouSep != lastThouSep_) SeparatorsChanged();
    lifeTables_.Rebuild();
  }
  flags_.deactivated = false;
}

void Application::ShowOtherProgramNotAnswering() {
  ShowStartAlert(platform::AlertRequest::Icon::Caution, LocMessage::ProgramNotAnswering(),
                 LocMessage::ProgramNotAnsweringWhat());
}

void Application::ShowOtherProgramUnreachable(std::string_view file, std::string_view reason) {
  ShowStartAlert(platform::AlertRequest::Icon::Caution, LocMessage::ProgramUnreachable(),
                 texts::Filled(LocMessage::ProgramUnreachableWhat(), {file, reason}));
}

void Application::ShowOtherProgramOutOfReach() {
  ShowStartAlert(platform::AlertRequest::Icon::Caution, LocMessage::ProgramOutOfReach(),
                 LocMessage::ProgramOutOfReachWhat());
}

std::string Application::HomeFolderMissingMessage(const std::filesystem::path& home, const std::error_code& reason) {
  return texts::Filled(LocMessage::HomeFolderMissing(),
                       {platform::ShownName(home.string()), LocSystemReasons::ReasonInWords(reason)});
}

void Application::ShowHomeFolderMissing(const std::filesystem::path& home, const std::error_code& reason) {
  ShowStartAlert(platform::AlertRequest::Icon::Stop, HomeFolderMissingMessage(home, reason),
                 LocMessage::HomeFolderMissingWhat());
}

namespace {
// What the start says of a fault in the home folder: the message, which names the home and gives
// the reason (a file in its place told as such, not as a part of the path that is no folder), and
// the explanation.
struct HomeFaultTexts {
  std::string message;
  std::string explanation;
};
HomeFaultTexts TextsOf(const std::filesystem::path& home, const platform::HomeFolderFault& fault) {
  const std::error_code reason = fault.kind == platform::HomeFolderFault::Kind::NotAFolder
                                     ? make_error_code(plistfiles::FileRefusal::NotAFolder)
                                     : std::error_code(fault.error, std::generic_category());
  if (fault.kind != platform::HomeFolderFault::Kind::Unusable)
    return {Application::HomeFolderMissingMessage(home, reason), LocMessage::HomeFolderMissingWhat()};
  return {texts::Filled(LocMessage::HomeFolderUnusable(),
                        {platform::ShownName(home.string()), LocSystemReasons::ReasonInWords(reason)}),
          LocMessage::HomeFolderUnusableWhat()};
}
}  // namespace

void Application::ShowHomeFolderFault(const std::filesystem::path& home, const platform::HomeFolderFault& fault) {
  const HomeFaultTexts texts = TextsOf(home, fault);
  ShowStartAlert(platform::AlertRequest::Icon::Stop, texts.message, texts.explanation);
}

std::string Application::HomeFolderFaultText(const std::filesystem::path& home,
                                             const platform::HomeFolderFault& fault) {
  const HomeFaultTexts texts = TextsOf(home, fault);
  return platform::WithLineFeeds(texts.message) + "\n" + texts.explanation;
}

void Application::ShowNoHomeFolder() {
  ShowStartAlert(platform::AlertRequest::Icon::Stop, LocMessage::NoHomeFolder(), LocMessage::NoHomeFolderWhat());
}

// The saved inputs are written back in the new separators and the results follow.
void Application::SeparatorsChanged() {
  if (mainWindow_) {
    flags_.activating = true;
    mainWindow_->InputRestoreSaved(0);
    flags_.activating = false;
    mainWindow_->InputChanged();
  }
  if (Prefs().windowPlaces.interestTablesShown)
    if (WVariableInterestEditTable* editor = tableEditor_->OpenEditor()) editor->CreateEditTableMenu();
}

}  // namespace App
