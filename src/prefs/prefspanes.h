#pragma once
// The values of the four panes of the preferences window. Each value the window edits exists
// three times: the live value (g, in MGlobalsAndConstants), which the rest of the program reads;
// its default (d), filled once at start-up; and its working copy (t), the live value as it was
// when the preferences window last opened, which Revert restores. The window compares live
// values with both to enable each pane's Revert and Defaults buttons.
#include <array>
#include <cstdint>

namespace MPrefsPaneGeneral {
extern bool dSaveOnQuit, tSaveOnQuit;
extern bool dCopyOnSwitch, tCopyOnSwitch;
extern std::int32_t dCorvexTablesFolderLocation, tCorvexTablesFolderLocation;

void SetupDefaultsGeneral();
// The two Booleans to their defaults.
void SetDefaultsGeneral();
// The tables-folder location to its default.
void SetDefaultsGeneralExtra();
void GeneralPreviousValues();
bool GeneralDifferentValues();
bool GeneralDifferentDefaults();
}  // namespace MPrefsPaneGeneral

namespace MPrefsPaneCopy {
extern std::int32_t dCopyFormat, tCopyFormat;

// The copy-format codes: 0 "<result>", 1 "<result> <iso/sym/pct>", 2 "<iso/sym/pct> <result>",
// 3 "<label> <result>", 4 "<label> <result> <iso/sym/pct>", 5 "<label> <iso/sym/pct> <result>".
inline constexpr std::int32_t kCopyFormatCount = 6;

void SetupDefaultsCopy();
void SetDefaultsCopy();
void CopyPreviousValues();
bool CopyDifferentValues();
bool CopyDifferentDefaults();
}  // namespace MPrefsPaneCopy

namespace MPrefsPaneRounding {
extern std::int32_t dPercentageRounding, tPercentageRounding;

// Percentages show 0 to 9 decimals, the rows of the decimals pop-up.
inline constexpr std::int32_t kMaxPercentageRounding = 9;

void SetupDefaultsRounding();
void SetDefaultsRounding();
void RoundingPreviousValues();
bool RoundingDifferentValues();
bool RoundingDifferentDefaults();
}  // namespace MPrefsPaneRounding

namespace MPrefsPanePrecision {
// Flags by index: 0 minimum significant digits, 1 input precision overrides rounding, 2 keep
// precision when switching, 3 keep precision when converting.
extern std::array<bool, 4> dPrecision, tPrecision;
extern std::int32_t dPrecisionDigits, tPrecisionDigits;

inline constexpr std::int32_t kMinPrecisionDigits = 1;
inline constexpr std::int32_t kMaxPrecisionDigits = 5;

void SetupDefaultsPrecision();
void SetDefaultsPrecision();
void PrecisionPreviousValues();
bool PrecisionDifferentValues();
bool PrecisionDifferentDefaults();
}  // namespace MPrefsPanePrecision

namespace MPrefsPanes {
// The pane the open preferences window shows.
extern std::int32_t tPrefsPane;
inline constexpr std::int32_t kPaneCount = 4;

// The annuity type and the duration type of the document values' fallbacks to 0.
void SetDefaultsPopups();
// The preferences version, the table editor's rectangle (beside the main window's) and open
// flag, and the fallbacks of the main window's options that belong to no pane.
void SetDefaultsOther();
}  // namespace MPrefsPanes
