#pragma once
// Texts the windows prepare before they show them, and the localized lists that start-up reads
// from the bundle.
#include <string>

namespace LoadStrings {

// The hook that help tags pass through just before a window assigns them; it returns the tag
// unchanged.
std::string SetHelpTag(std::string tag);

// Fills the month, quarter and life-table country lists (popuplists.h) for the current language
// from MLocalizedStrings::LocalizedStrings(), in that order. A list whose language the file lacks
// is filled in English; with nothing read every list keeps only its empty element 0.
void SetupResourceStrings();
void ReadPopupMonthStrings();
void ReadPopupQuarterStrings();
// The ID list first, then the name list; each takes its size from its own array.
void ReadPopupLifeTableCountryStrings();

}  // namespace LoadStrings
