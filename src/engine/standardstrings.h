#pragma once
// Two fixed texts used wherever results are composed.
#include <string>

namespace StandardStrings {

// The carriage return, the line end of clipboard and export rows.
inline std::string sCR() { return "\r"; }
// The infinity sign, shown in place of an unbounded result (U+221E).
inline std::string sINF() { return "\u221E"; }

}  // namespace StandardStrings
