#include "prefs/mpreferences.h"

#include <array>
#include <fstream>
#include <string_view>
#include <system_error>

#include "base/startvalues.h"
#include "currencies/mcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "dates/datetexts.h"
#include "platform/services.h"
#include "plist/base64.h"
#include "plist/keyfold.h"
#include "prefs/plistgroup.h"
#include "prefs/prefsglobals.h"
#include "prefs/prefspanes.h"
#include "prefs/savedfilealerts.h"
#include "prefs/settingsfolder.h"
#include "prefs/valuechecks.h"
#include "widgets/exportfile.h"
#include "widgets/mprinting.h"

namespace fs = std::filesystem;
namespace G = MGlobalsAndConstants;
namespace C = MCurrencies;

namespace MPreferences {

std::unique_ptr<plist> prefsPlist;
bool ResourceforkPrefsRead = false;

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{prefsPlist, ResourceforkPrefsRead};
}  // namespace

namespace {

fs::path FolderInside(const fs::path& parent, const char* name) {
  fs::path folder = parent / name;
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder;
}

fs::path PreferencesFile() { return SettingsFile(kPreferencesFileName); }

// An integer read with the live value as fallback, kept only when it lies in its set.
void ReadChecked(plistDict& dict, std::string_view key, std::int32_t& live, bool (*allowed)(std::int32_t)) {
  const std::int32_t v = dict.GetInteger(key, live);
  if (allowed(v)) live = v;
}

void ReadCurrencies(plistDict& root) {
  if (!plistkeys::Same(root.GetType("Currencies"), "array")) return;
  plistDict& list = root.child("Currencies");
  const std::int32_t n = std::min(list.count(), C::UpperCurrencyIndex());
  for (std::int32_t i = 1; i <= n; ++i) {
    plistDict* entry = list.index(i - 1);
    // An element that is no dictionary leaves its currency as it is.
    if (entry == nullptr || entry->isArray) continue;
    const auto at = static_cast<size_t>(i);
    C::gCurrencyShow[at] = entry->GetBoolean("show", C::gCurrencyShow[at]);
    const std::int32_t rounding = entry->GetInteger("rounding", C::gCurrencyRounding[at]);
    if (MPrefsChecks::IsCurrencyRounding(rounding)) C::gCurrencyRounding[at] = rounding;
    C::gCurrencySymbol[at] = entry->GetString("symbol", C::gCurrencySymbol[at]);
    const double rate = entry->GetDouble("toEUR", C::gConversion[at]);
    if (MPrefsChecks::IsRate(rate)) C::gConversion[at] = rate;
    C::gCurrencyDate[at] = MDates::PlistDateToDaynumber(entry->GetString("date", ""));
  }
}

// The keys of the folders last used by the save dialogs of the three export kinds.
constexpr std::array<std::string_view, ExportFile::kKinds> kExportFolderKeys{"Text", "Spreadsheet", "WordProcessor"};

void WriteCurrencies(plistDict& root) {
  if (root.Exists("Currencies")) root.Remove("Currencies");
  if (root.Exists("Currencies") || !root.AddArray("Currencies")) return;
  plistDict& list = root.child("Currencies");
  // The upper index is read again before each pass, as the table may be resized meanwhile.
  for (std::int32_t i = 1; i <= C::UpperCurrencyIndex(); ++i) {
    list.AppendDict();
    plistDict* entry = list.index(i - 1);
    if (entry == nullptr) break;
    const auto at = static_cast<size_t>(i);
    entry->SetBoolean("show", C::gCurrencyShow[at]);
    entry->SetInteger("rounding", C::gCurrencyRounding[at]);
    entry->SetString("symbol", C::gCurrencySymbol[at]);
    entry->SetDouble("toEUR", C::gConversion[at]);
    entry->SetString("date", MDates::DaynumberToPlistDate(C::gCurrencyDate[at]));
  }
}

}  // namespace

bool FolderWriteable(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  const fs::path probe = folder / ".corvex-write-probe";
  {
    std::ofstream out(probe, std::ios::binary);
    if (!out) return false;
  }
  fs::remove(probe, ec);
  return true;
}

fs::path OrvantekFolder() { return FolderInside(platform::TheFolders().ApplicationData(), "Orvantek"); }

// Settings belong in the configuration folder (settingsfolder.h), not beside the rate tables.
fs::path DataFolder() {
  return FolderInside(FolderInside(platform::TheFolders().Preferences(), "Orvantek"), "Corvex");
}

void SetupDefaults() {
  MPrefsPaneGeneral::SetupDefaultsGeneral();
  MPrefsPaneCopy::SetupDefaultsCopy();
  MPrefsPaneRounding::SetupDefaultsRounding();
  MPrefsPanePrecision::SetupDefaultsPrecision();
  MPrefsPanes::SetDefaultsPopups();
}

void SetDefaultsDepreciation() {
  namespace R = MGlobalsFromResourcefork;
  R::gDepreciationTypeClassic = 0;
  R::gDepreciationTypeMACRS = 10;
  R::gDepreciationMACRSLife = 30;
  R::gDepreciationMACRSLife200 = 30;
  R::gDepreciationMACRSLife150 = 25;
  R::gDepreciationMACRSLifeADS = 25;
  R::gDepreciationMACRSLifeGDS = 275;
  R::gDepreciationMACRSConvention = 0;
  R::gDepreciationMACRSStartMonth = 1;
  R::gDepreciationMACRSStartQuarter = 1;
}

void SetDefaults() {
  MPrefsPanes::SetDefaultsOther();
  MPrefsPaneGeneral::SetDefaultsGeneral();
  MPrefsPaneGeneral::SetDefaultsGeneralExtra();
  MPrefsPaneCopy::SetDefaultsCopy();
  MPrefsPaneRounding::SetDefaultsRounding();
  MPrefsPanePrecision::SetDefaultsPrecision();
  C::SetDefaultsCurrency();
  // The currency table comes before this module, so its Save reaches the writer through a hook.
  C::gWritePreferences = WritePreferences;
  SetDefaultsDepreciation();
  C::gCurrency = C::kDefaultCurrency;
  MGlobalsFromResourcefork::gDetailShown = false;
}

void ReadPreferences() {
  CheckVersion32plist();
  const fs::path file = PreferencesFile();
  std::error_code ec;
  const bool exists = fs::exists(file, ec);
  prefsPlist = std::make_unique<plist>(file);
  // A file that could not be read is kept aside at the first save; the user hears of it now.
  if (prefsPlist->Unreadable()) MSavedFileAlerts::ShowPreferencesNotRead(*prefsPlist);
  if (!exists && fs::exists(platform::TheFolders().Preferences() / kResourceforkPrefsName, ec)) {
    ReadResourceforkPrefs();
    SavePrefsToPlist();
  }
  SavePlistToPrefs();
}

void SavePlistToPrefs() {
  if (!prefsPlist) return;
  plistDict& root = prefsPlist->root;
  G::gPrefsVersion = root.GetString("PrefsVersion", "3.3");

  plistDict& general = root.child("General");
  G::gSaveOnQuit = general.GetBoolean("SaveValuesOnQuit", true);
  G::gCopyOnSwitch = general.GetBoolean("CopyValuesOnSwitch", true);
  ReadChecked(general, "CopyFormat", G::gCopyFormat, MPrefsChecks::IsCopyFormat);
  ReadChecked(general, "PercentageRounding", G::gPercentageRounding, MPrefsChecks::IsPercentageRounding);
  ReadChecked(general, "CorvexTablesLocation", G::gCorvexTablesFolderLocation, MPrefsChecks::IsTablesFolderLocation);
  ReadChecked(general, "LastPrefsPane", G::gLastPrefsPane, MPrefsChecks::IsPane);
  ReadChecked(general, "LastCurrenciesPane", C::gLastCurrenciesPane, MPrefsChecks::IsPane);
  C::gECBDate = general.GetInteger("ECBdate", C::gECBDate);

  plistDict& tables = root.child("Tables");
  G::gInterestTablesWindowInterestTablename =
      tables.GetString("InterestTable", G::gInterestTablesWindowInterestTablename);
  MLifeTables::gLifeTablesWindowLifeTableName = tables.GetString("LifeTable", MLifeTables::gLifeTablesWindowLifeTableName);

  // A missing precision flag reads as on, whatever the pane's default.
  plistDict& precision = root.child("General").child("Precision");
  G::gPrecision[0] = precision.GetBoolean("UseSignificantDigits", true);
  const std::int32_t digits = precision.GetInteger("SignificantDigits", 3);
  G::gPrecisionDigits = MPrefsChecks::IsPrecisionDigits(digits) ? digits : 3;
  G::gPrecision[1] = precision.GetBoolean("UseInputOverride", true);
  G::gPrecision[2] = precision.GetBoolean("PrecisionSwitch", true);
  G::gPrecision[3] = precision.GetBoolean("PrecisionConvert", true);

  plistDict& exportFolders = root.child("ExportFolders");
  for (size_t k = 0; k < kExportFolderKeys.size(); ++k) {
    // Only a full path names a folder; anything else leaves the dialog in the documents folder.
    const std::string folder = exportFolders.GetString(kExportFolderKeys[k], ExportFile::gLastFolders[k]);
    if (fs::path(folder).is_absolute()) ExportFile::gLastFolders[k] = folder;
  }

  const std::string setup = root.child("Printing").GetString("PrinterSetupData", "");
  std::string bytes;
  // Text that is not Base64 leaves the page setup as it is.
  if (!setup.empty() && plistbase64::Decode(setup, bytes)) MPrinting::gPrinterSetup = MPrinting::NewPrinterSetup(bytes);

  ReadCurrencies(root);
}

void SavePrefsToPlist() {
  if (!prefsPlist) return;
  plistDict& root = prefsPlist->root;
  root.SetString("PrefsVersion", "3.3");

  plistDict& general = GroupForWriting(root, "General");
  general.SetBoolean("SaveValuesOnQuit", G::gSaveOnQuit);
  general.SetBoolean("CopyValuesOnSwitch", G::gCopyOnSwitch);
  general.SetInteger("CopyFormat", G::gCopyFormat);
  general.SetInteger("PercentageRounding", G::gPercentageRounding);
  general.SetInteger("CorvexTablesLocation", G::gCorvexTablesFolderLocation);
  general.SetInteger("LastPrefsPane", G::gLastPrefsPane);
  general.SetInteger("LastCurrenciesPane", C::gLastCurrenciesPane);
  general.SetInteger("ECBdate", C::gECBDate);

  plistDict& tables = GroupForWriting(root, "Tables");
  tables.SetString("InterestTable", G::gInterestTablesWindowInterestTablename);
  tables.SetString("LifeTable", MLifeTables::gLifeTablesWindowLifeTableName);

  plistDict& precision = GroupForWriting(GroupForWriting(root, "General"), "Precision");
  precision.SetBoolean("UseSignificantDigits", G::gPrecision[0]);
  precision.SetInteger("SignificantDigits", G::gPrecisionDigits);
  precision.SetBoolean("UseInputOverride", G::gPrecision[1]);
  precision.SetBoolean("PrecisionSwitch", G::gPrecision[2]);
  precision.SetBoolean("PrecisionConvert", G::gPrecision[3]);

  plistDict& exportFolders = GroupForWriting(root, "ExportFolders");
  for (size_t k = 0; k < kExportFolderKeys.size(); ++k)
    exportFolders.SetString(kExportFolderKeys[k], ExportFile::gLastFolders[k]);

  plistDict& printing = GroupForWriting(root, "Printing");
  if (MPrinting::gPrinterSetup) {
    printing.SetData("PrinterSetupData", plistbase64::Encode(MPrinting::gPrinterSetup->setupString));
  }

  WriteCurrencies(root);
}

bool SavePreferences() {
  if (!prefsPlist) prefsPlist = std::make_unique<plist>(PreferencesFile());
  SavePrefsToPlist();
  return prefsPlist->Save(false);
}

void WritePreferences() {
  if (!SavePreferences()) MSavedFileAlerts::ShowNotSaved(*prefsPlist);
}

void TablesFolderFallback() {
  auto& location = G::gCorvexTablesFolderLocation;
  if (location == 1 && !FolderWriteable(platform::TheFolders().ApplicationData())) location = 0;
  if (location == 2 && !FolderWriteable(platform::TheFolders().ApplicationFolder())) location = 0;
}

}  // namespace MPreferences
