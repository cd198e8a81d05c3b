#pragma once
// The named interface colours that windows and controls share.
#include "platform/control.h"

namespace OTColors {

// Label text of the precision try-out in the preferences window.
inline constexpr platform::Color kColorBlack = 0x000000;
inline constexpr platform::Color kColorDarkGrey = 0x7D7D7D;
// Background of a valid or neutral number, date or file-name field.
inline constexpr platform::Color kColorWhite = 0xFFFFFF;
// Background of a field whose text is invalid.
inline constexpr platform::Color kColorNotOK = 0xFFC864;
// The line along the bottom of each list row.
inline constexpr platform::Color kColorLightGrey = 0xEBEBEB;

}  // namespace OTColors
