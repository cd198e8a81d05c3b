#pragma once
// The per-language layout of the main window's option pop-ups, applied once while the window
// initialises: every pop-up aligned with its input row, its left edge and width for the
// interface language, the window's minimum width for that language, and the variable-interest
// table pop-up stretched between its neighbours. The later steps that show, fill and move the
// pop-ups start from this layout.
#include <string_view>

class WMain;

namespace popups {

// The layout for the interface language (LocLanguage::Language).
void LanguageSpecific(WMain& w);
// The layout for a language word: "English", "Italian", "French", "German" or "Dutch"; any other
// word gets only the placement common to all languages.
void LanguageLayout(WMain& w, std::string_view language);

}  // namespace popups
