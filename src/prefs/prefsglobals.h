#pragma once
// The live preference values and the other module-level values that the preferences file, the
// document values and the import of older preference files fill. Most belong to windows and
// subsystems built on top of the preferences; they are defined here because the preferences
// must set them before any of those subsystems runs. The number formatting's own preferences
// (gPercentageRounding, gPrecision, gPrecisionDigits) live in formatting/globalsandconstants.h.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formatting/globalsandconstants.h"

namespace MGlobalsAndConstants {

// "Save values when quitting": at start-up the main window brings back the inputs kept from the
// previous run.
extern bool gSaveOnQuit;
// "Copy values when switching between calculations".
extern bool gCopyOnSwitch;
// Where the "Corvex Tables" folder lies: 0 Documents, 1 the maker's folder in the application
// data, 2 beside the application.
extern std::int32_t gCorvexTablesFolderLocation;
// Layout of a result copied to the clipboard, 0 to 5 (MPrefsPaneCopy).
extern std::int32_t gCopyFormat;
// Version of the preferences format, "3.3" unless a file says otherwise.
extern std::string gPrefsVersion;
// The pane the preferences window opens on (0 General, 1 Copy, 2 Rounding, 3 Precision).
extern std::int32_t gLastPrefsPane;
// Per window index (0 main window, 1 table editor, 2 life-table viewer): the window opens at its
// stored rectangle.
extern std::array<bool, 3> gPosition;
// The ten application state flags; element 6: a currency change is pending.
extern std::array<bool, 10> gState;
// Columns of the details table.
extern std::int32_t gHeaderCount;
// Pixel width of each details column's header.
extern std::array<std::int32_t, 6> gHeaderWidth;
// The screen width at the last check of the window positions.
extern std::int32_t gLastScreenWidth;
// Country key of the bank-holiday calendar in use.
extern std::string gHolidayCountryKey;
// The date-options sheet's "today" check box; the fallback of the document values' "UseToday".
extern bool gUseToday;
// The table open in the variable-interest table editor.
extern std::string gInterestTablesWindowInterestTablename;

}  // namespace MGlobalsAndConstants

// The fallbacks of the main window's document values, used when the values file lacks a key.
// The start-up defaults set them; an import of the older preferences file may fill them.
namespace MGlobalsFromResourcefork {

extern std::int32_t gCalculation;
extern bool gDetailShown;
extern std::int32_t gRoundInterestType;
extern std::int32_t gAnnuityType;
extern std::int32_t gDateAdjustmentDetails;
extern std::int32_t gDayCountMethod;
extern std::int32_t gDurationType;
extern std::int32_t gGradientType;
extern std::int32_t gFactorCompoundingType;
extern std::int32_t gFactorPaymentTypeValue;
extern std::int32_t gFindRatePaymentType;
extern std::int32_t gFindValueType;
extern std::int32_t gFixedVariableInterest;
extern std::int32_t gLifeAnnuityPPY;
extern std::int32_t gLoanExtraPmtPPY;
extern std::int32_t gOptionCallPut;
extern std::string gMainWindowInterestTablename;
extern std::int32_t gDepreciationTypeClassic;
extern std::int32_t gDepreciationTypeMACRS;
extern std::int32_t gDepreciationMACRSLife;
extern std::int32_t gDepreciationMACRSConvention;
extern std::int32_t gDepreciationMACRSStartMonth;
extern std::int32_t gDepreciationMACRSStartQuarter;
extern std::int32_t gDepreciationMACRSLife150;
extern std::int32_t gDepreciationMACRSLife200;
extern std::int32_t gDepreciationMACRSLifeADS;
extern std::int32_t gDepreciationMACRSLifeGDS;

// Saved-input slots.
inline constexpr std::int32_t kSavedInputCount = 61;
// The saved inputs of the older preferences file, by slot (0-60); only its import fills them.
extern std::vector<double> gSavedInput;
// Whether each of those slots holds a value, and its entered decimals.
extern std::vector<bool> gSavedInputValid;
extern std::vector<std::int32_t> gSavedInputPrecision;

}  // namespace MGlobalsFromResourcefork

namespace MLifeTables {
// The life table of the main window; the fallback of the document values' "LifeTable".
extern std::string gMainWindowLifeTableName;
// The life table shown in the life-table viewer; kept in the preferences.
extern std::string gLifeTablesWindowLifeTableName;
}  // namespace MLifeTables
