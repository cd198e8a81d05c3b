#pragma once
// The localized lists of the current language that the pop-ups offer, filled at start-up from
// the bundle's localized strings (LoadStrings::SetupResourceStrings). Each list is used from
// index 1; element 0 stays empty. The two country lists run in parallel: element k of the ID
// list names the country whose name is element k of the name list.
#include <string>
#include <vector>

#include "base/startvalues.h"

namespace MGlobalsAndConstants {

inline std::vector<std::string> gPopupMonth{""};
inline std::vector<std::string> gPopupQuarter{""};
inline std::vector<std::string> gPopupLifeTableCountryID{""};
inline std::vector<std::string> gPopupLifeTableCountryName{""};

// Put back before every test (base/startvalues.h).
inline const platform::StartValues kPopupListsStart{gPopupMonth, gPopupQuarter, gPopupLifeTableCountryID,
                                                    gPopupLifeTableCountryName};

// Element k of a list, or the empty text where the list has no element k; readers that expect
// twelve months or four quarters go through it rather than index the list themselves.
std::string PopupListElement(const std::vector<std::string>& list, int k);

}  // namespace MGlobalsAndConstants
