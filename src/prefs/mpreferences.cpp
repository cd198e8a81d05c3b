#include "prefs/mpreferences.h"

#include <array>
#include <fstream>
#include <string_view>
#include <system_error>

#include "currencies/mcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "dates/datetexts.h"
#include "formatting/globalsandconstants.h"
#include "platform/services.h"
#include "plist/base64.h"
#include "plist/keyfold.h"
#include "plist/safefile.h"
#include "prefs/plistgroup.h"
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

namespace {

// The folder, made when missing; a save in it tells why it could not be made.
fs::path FolderInside(const fs::path& parent, const char* name) {
  fs::path folder = parent / name;
  plistfiles::MakeFolder(folder);
  return folder;
}

fs::path PreferencesFile() { return SettingsFile(kPreferencesFileName); }

// An integer read with the live value as fallback, kept only when it lies in its set.
void ReadChecked(plistDict& dict, std::string_view key, std::int32_t& live, bool (*allowed)(std::int32_t)) {
  const std::int32_t v = dict.GetInteger(key, live);
  if (allowed(v)) live = v;
}

void ReadCurrencies(plistDict& root, C::CurrencyTable& table) {
  if (!plistkeys::Same(root.GetType("Currencies"), "array")) return;
  plistDict& list = root.child("Currencies");
  const std::int32_t n = std::min(list.count(), C::UpperCurrencyIndex(table));
  for (std::int32_t i = 1; i <= n; ++i) {
    plistDict* entry = list.index(i - 1);
    // An element that is no dictionary leaves its currency as it is.
    if (entry == nullptr || entry->isArray) continue;
    const auto at = static_cast<size_t>(i);
    table.show[at] = entry->GetBoolean("show", table.show[at]);
    const std::int32_t rounding = entry->GetInteger("rounding", C::gCurrencyRounding[at]);
    if (MPrefsChecks::IsCurrencyRounding(rounding)) C::gCurrencyRounding[at] = rounding;
    table.symbol[at] = entry->GetString("symbol", table.symbol[at]);
    const double rate = entry->GetDouble("toEUR", table.conversion[at]);
    if (MPrefsChecks::IsRate(rate)) table.conversion[at] = rate;
    table.date[at] = MDates::PlistDateToDaynumber(entry->GetString("date", ""));
  }
}

// The keys of the folders last used by the save dialogs of the three export kinds.
constexpr std::array<std::string_view, ExportFile::kKinds> kExportFolderKeys{"Text", "Spreadsheet", "WordProcessor"};

void WriteCurrencies(plistDict& root, const C::CurrencyTable& table) {
  if (root.Exists("Currencies")) root.Remove("Currencies");
  if (root.Exists("Currencies") || !root.AddArray("Currencies")) return;
  plistDict& list = root.child("Currencies");
  // The upper index is read again before each pass, as the table may be resized meanwhile.
  for (std::int32_t i = 1; i <= C::UpperCurrencyIndex(table); ++i) {
    list.AppendDict();
    plistDict* entry = list.index(i - 1);
    if (entry == nullptr) break;
    const auto at = static_cast<size_t>(i);
    entry->SetBoolean("show", table.show[at]);
    entry->SetInteger("rounding", C::gCurrencyRounding[at]);
    entry->SetString("symbol", table.symbol[at]);
    entry->SetDouble("toEUR", table.conversion[at]);
    entry->SetString("date", MDates::DaynumberToPlistDate(table.date[at]));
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
fs::path DataFolder() { return DataFolderOf(platform::TheFolders()); }
fs::path DataFolderOf(platform::Folders& folders) {
  return FolderInside(FolderInside(folders.Preferences(), "Orvantek"), "Corvex");
}

void SetDefaultsDepreciation(DocumentDefaults& d) {
  d.depreciationTypeClassic = 0;
  d.depreciationTypeMACRS = 10;
  d.depreciationMACRSLife = 30;
  d.depreciationMACRSLife200 = 30;
  d.depreciationMACRSLife150 = 25;
  d.depreciationMACRSLifeADS = 25;
  d.depreciationMACRSLifeGDS = 275;
  d.depreciationMACRSConvention = 0;
  d.depreciationMACRSStartMonth = 1;
  d.depreciationMACRSStartQuarter = 1;
}

void SetDefaults(Preferences& prefs, C::CurrencyTable& currencies) {
  MPrefsPanes::SetDefaultsOther(prefs);
  MPrefsPanes::SetLive(prefs, MPrefsPanes::Defaults());
  C::SetDefaultsCurrency(currencies);
  SetDefaultsDepreciation(prefs.documentDefaults);
  C::gCurrency = C::kDefaultCurrency;
  prefs.documentDefaults.detailShown = false;
}

void PreferencesStore::SetDefaults() { MPreferences::SetDefaults(values, currencies); }

void PreferencesStore::ReadPreferences() {
  CheckVersion32plist();
  const fs::path path = PreferencesFile();
  std::error_code ec;
  const bool exists = fs::exists(path, ec);
  file = std::make_unique<plist>(path);
  // A file that could not be read is set aside now, so that the user hears what became of it.
  if (file->Unreadable()) {
    file->SetAside();
    MSavedFileAlerts::ShowPreferencesNotRead(*file);
  }
  // Only an import that took place puts the live values into the tree: the pane defaults they
  // start from differ from what an empty file reads as (the precision flags), so a refused import
  // would otherwise leave other settings than a first start.
  if (!exists && fs::exists(platform::TheFolders().Preferences() / kResourceforkPrefsName, ec) &&
      ReadResourceforkPrefs())
    SavePrefsToPlist();
  SavePlistToPrefs();
}

void PreferencesStore::SavePlistToPrefs() {
  if (!file) return;
  plistDict& root = file->root;
  values.prefsVersion = root.GetString("PrefsVersion", "3.3");

  plistDict& general = root.child("General");
  values.saveValuesOnQuit = general.GetBoolean("SaveValuesOnQuit", true);
  values.copyValuesOnSwitch = general.GetBoolean("CopyValuesOnSwitch", true);
  ReadChecked(general, "CopyFormat", values.copyFormat, MPrefsChecks::IsCopyFormat);
  ReadChecked(general, "PercentageRounding", G::gPercentageRounding, MPrefsChecks::IsPercentageRounding);
  ReadChecked(general, "CorvexTablesLocation", values.tablesLocation, MPrefsChecks::IsTablesFolderLocation);
  ReadChecked(general, "LastPrefsPane", values.lastPrefsPane, MPrefsChecks::IsPane);
  ReadChecked(general, "LastCurrenciesPane", currencies.lastPane, MPrefsChecks::IsPane);
  currencies.ecbDate = general.GetInteger("ECBdate", currencies.ecbDate);

  plistDict& tables = root.child("Tables");
  values.interestTable = tables.GetString("InterestTable", values.interestTable);
  values.lifeTable = tables.GetString("LifeTable", values.lifeTable);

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
    const std::string folder = exportFolders.GetString(kExportFolderKeys[k], output.lastFolders[k]);
    if (fs::path(folder).is_absolute()) output.lastFolders[k] = folder;
  }

  const std::string setup = root.child("Printing").GetString("PrinterSetupData", "");
  std::string bytes;
  // Text that is not Base64 leaves the page setup as it is.
  if (!setup.empty() && plistbase64::Decode(setup, bytes)) output.pageSetup = MPrinting::NewPrinterSetup(bytes);

  ReadCurrencies(root, currencies);
}

void PreferencesStore::SavePrefsToPlist() {
  if (!file) return;
  plistDict& root = file->root;
  root.SetString("PrefsVersion", "3.3");

  plistDict& general = GroupForWriting(root, "General");
  general.SetBoolean("SaveValuesOnQuit", values.saveValuesOnQuit);
  general.SetBoolean("CopyValuesOnSwitch", values.copyValuesOnSwitch);
  general.SetInteger("CopyFormat", values.copyFormat);
  general.SetInteger("PercentageRounding", G::gPercentageRounding);
  general.SetInteger("CorvexTablesLocation", values.tablesLocation);
  general.SetInteger("LastPrefsPane", values.lastPrefsPane);
  general.SetInteger("LastCurrenciesPane", currencies.lastPane);
  general.SetInteger("ECBdate", currencies.ecbDate);

  plistDict& tables = GroupForWriting(root, "Tables");
  tables.SetString("InterestTable", values.interestTable);
  tables.SetString("LifeTable", values.lifeTable);

  plistDict& precision = GroupForWriting(GroupForWriting(root, "General"), "Precision");
  precision.SetBoolean("UseSignificantDigits", G::gPrecision[0]);
  precision.SetInteger("SignificantDigits", G::gPrecisionDigits);
  precision.SetBoolean("UseInputOverride", G::gPrecision[1]);
  precision.SetBoolean("PrecisionSwitch", G::gPrecision[2]);
  precision.SetBoolean("PrecisionConvert", G::gPrecision[3]);

  plistDict& exportFolders = GroupForWriting(root, "ExportFolders");
  for (size_t k = 0; k < kExportFolderKeys.size(); ++k)
    exportFolders.SetString(kExportFolderKeys[k], output.lastFolders[k]);

  plistDict& printing = GroupForWriting(root, "Printing");
  if (output.pageSetup) {
    printing.SetData("PrinterSetupData", plistbase64::Encode(output.pageSetup->setupString));
  }

  WriteCurrencies(root, currencies);
}

bool PreferencesStore::SavePreferences() {
  if (!file) file = std::make_unique<plist>(PreferencesFile());
  SavePrefsToPlist();
  return file->Save(false);
}

void PreferencesStore::WritePreferences() {
  if (!SavePreferences()) MSavedFileAlerts::ShowNotSaved(*file);
}

void PreferencesStore::TablesFolderFallback() {
  auto& location = values.tablesLocation;
  if (location == 1 && !FolderWriteable(platform::TheFolders().ApplicationData())) location = 0;
  if (location == 2 && !FolderWriteable(platform::TheFolders().ApplicationFolder())) location = 0;
}

}  // namespace MPreferences
