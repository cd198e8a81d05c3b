#pragma once
// The values of the four panes of the preferences window (General, Copy, Rounding, Precision).
// Each value the window edits exists three times: the live value, which the rest of the program
// reads (in the preferences, or in the number formatting for the rounding and the precision);
// its default; and the working copy the preferences window keeps, the live value as it was when
// the window last opened, which Revert restores. The window compares the live values with both
// to enable each pane's Revert and Defaults buttons.
#include <array>
#include <cstdint>

#include "prefs/preferences.h"

namespace MPrefsPanes {

inline constexpr std::int32_t kPaneCount = 4;

// The copy-format codes: 0 "<result>", 1 "<result> <iso/sym/pct>", 2 "<iso/sym/pct> <result>",
// 3 "<label> <result>", 4 "<label> <result> <iso/sym/pct>", 5 "<label> <iso/sym/pct> <result>".
inline constexpr std::int32_t kCopyFormatCount = 6;
// Percentages show 0 to 9 decimals, the rows of the decimals pop-up.
inline constexpr std::int32_t kMaxPercentageRounding = 9;
inline constexpr std::int32_t kMinPrecisionDigits = 1;
inline constexpr std::int32_t kMaxPrecisionDigits = 5;

// What the four panes set.
struct PaneValues {
  // General.
  bool saveValuesOnQuit = false;
  bool copyValuesOnSwitch = false;
  std::int32_t tablesLocation = 0;
  // Copy.
  std::int32_t copyFormat = 0;
  // Rounding.
  std::int32_t percentageRounding = 0;
  // Precision. Flags by index: 0 minimum significant digits, 1 input precision overrides
  // rounding, 2 keep precision when switching, 3 keep precision when converting.
  std::array<bool, 4> precision{};
  std::int32_t precisionDigits = 0;

  bool operator==(const PaneValues&) const = default;
};

// The defaults of the four panes.
PaneValues Defaults();
// The live values of the panes: the preferences' and the number formatting's.
PaneValues Live(const Preferences& prefs);
// Sets the live values of the four panes from v.
void SetLive(Preferences& prefs, const PaneValues& v);
// Whether the values of pane p differ between a and b; false for a pane outside 0-3.
bool PaneDiffers(std::int32_t p, const PaneValues& a, const PaneValues& b);

// The annuity type and the duration type of the document values' fallbacks to 0.
void SetDefaultsPopups(DocumentDefaults& defaults);
// The preferences version, the table editor's rectangle (beside the main window's) and open
// flag, and the fallbacks of the main window's options that belong to no pane.
void SetDefaultsOther(Preferences& prefs);

}  // namespace MPrefsPanes
