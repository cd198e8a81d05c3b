#pragma once
// The preferences as one value: what the preferences file, the start-up defaults and the import
// of older preference files fill, with one field per setting. The application owns the live
// value (MPreferences::PreferencesStore, mpreferences.h) and hands it to the windows that read or
// write it. The number formatting's own settings (gPercentageRounding, gPrecision,
// gPrecisionDigits in formatting/globalsandconstants.h) stay with the formatting, which reads them
// for every number; the preferences write them there.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "widgets/mwindowstuff.h"

// The fallbacks of the main window's document values, taken when the values file lacks a key.
// The start-up defaults set them; an import of the older preferences file may fill them.
struct DocumentDefaults {
  // Saved-input slots.
  static constexpr std::int32_t kSavedInputCount = 61;

  std::int32_t calculation = 0;
  bool detailShown = false;
  std::int32_t roundInterestType = 0;
  std::int32_t annuityType = 0;
  std::int32_t dateAdjustmentDetails = 0;
  std::int32_t dayCountMethod = 0;
  std::int32_t durationType = 0;
  std::int32_t gradientType = 0;
  std::int32_t factorCompoundingType = 0;
  std::int32_t factorPaymentTypeValue = 0;
  std::int32_t findRatePaymentType = 0;
  std::int32_t findValueType = 0;
  std::int32_t fixedVariableInterest = 0;
  std::int32_t lifeAnnuityPPY = 0;
  std::int32_t loanExtraPmtPPY = 0;
  std::int32_t optionCallPut = 0;
  // The date-options sheet's "today" check box ("UseToday").
  bool useToday = false;
  // The rate table and the life table of the main window ("InterestTable", "LifeTable").
  std::string interestTable;
  std::string lifeTable;
  std::int32_t depreciationTypeClassic = 0;
  std::int32_t depreciationTypeMACRS = 0;
  std::int32_t depreciationMACRSLife = 0;
  std::int32_t depreciationMACRSConvention = 0;
  std::int32_t depreciationMACRSStartMonth = 0;
  std::int32_t depreciationMACRSStartQuarter = 0;
  std::int32_t depreciationMACRSLife150 = 0;
  std::int32_t depreciationMACRSLife200 = 0;
  std::int32_t depreciationMACRSLifeADS = 0;
  std::int32_t depreciationMACRSLifeGDS = 0;
  // The saved inputs of the older preferences file, by slot (0-60); only its import fills them.
  std::vector<double> savedInput = std::vector<double>(kSavedInputCount, 0.0);
  // Whether each of those slots holds a value, and its entered decimals.
  std::vector<bool> savedInputValid = std::vector<bool>(kSavedInputCount, false);
  std::vector<std::int32_t> savedInputPrecision = std::vector<std::int32_t>(kSavedInputCount, 0);
};

struct Preferences {
  // "SaveValuesOnQuit": at start-up the main window brings back the inputs kept from the
  // previous run.
  bool saveValuesOnQuit = false;
  // "CopyValuesOnSwitch": inputs go along when switching between calculations.
  bool copyValuesOnSwitch = false;
  // "CorvexTablesLocation", where the "Corvex Tables" folder lies: 0 Documents, 1 the maker's
  // folder in the application data, 2 beside the application.
  std::int32_t tablesLocation = 0;
  // "CopyFormat": layout of a result copied to the clipboard, 0 to 5 (prefspanes.h).
  std::int32_t copyFormat = 0;
  // "PrefsVersion": version of the preferences format, "3.3" unless a file says otherwise.
  std::string prefsVersion;
  // "LastPrefsPane": the pane the preferences window opens on (0 General, 1 Copy, 2 Rounding,
  // 3 Precision).
  std::int32_t lastPrefsPane = 0;
  // Per window index (0 main window, 1 table editor, 2 life-table viewer): the window opens at
  // its stored rectangle.
  std::array<bool, 3> windowPosition{};
  // The secondary windows' rectangles and whether they are open; the older preferences file
  // brings the rectangles in, the current one does not keep them.
  WindowPlaces windowPlaces;
  // Columns of the details table.
  std::int32_t headerCount = 0;
  // Pixel width of each details column's header.
  std::array<std::int32_t, 6> headerWidth{};
  // The screen width at the last check of the window positions.
  std::int32_t lastScreenWidth = 0;
  // Country key of the bank-holiday calendar in use.
  std::string holidayCountryKey = "US";
  // "Tables"/"InterestTable": the table open in the variable-interest table editor.
  std::string interestTable;
  // "Tables"/"LifeTable": the life table shown in the life-table viewer.
  std::string lifeTable;

  DocumentDefaults documentDefaults;
};
