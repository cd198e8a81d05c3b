#pragma once
// The named interface colours that windows and controls share. They hold the values of
// SetupColors from the start, so a field validated before start-up finished is already drawn
// in its proper colour.
#include "base/startvalues.h"
#include "platform/control.h"

namespace OTColors {

// Label text of the precision try-out in the preferences window.
inline platform::Color gColorBlack = 0x000000;
inline platform::Color gColorDarkGrey = 0x7D7D7D;
// Background of a valid or neutral number, date or file-name field.
inline platform::Color gColorWhite = 0xFFFFFF;
// Background of a field whose text is invalid.
inline platform::Color gColorNotOK = 0xFFC864;
// The line along the bottom of each list row.
inline platform::Color gColorLightGrey = 0xEBEBEB;

// Put back before every test (base/startvalues.h).
inline const platform::StartValues kColorsStart{gColorBlack, gColorDarkGrey, gColorWhite, gColorNotOK, gColorLightGrey};

// Sets the five colours; called once at start-up, after the preferences were read.
void SetupColors();

}  // namespace OTColors
