#pragma once
// Two fixed texts used wherever results are composed.
#include <string>

namespace StandardStrings {

// The carriage return: the line break inside texts shown in alerts, labels and help tags
// (text that leaves the program ends its lines with LF).
inline std::string sCR() { return "\r"; }
// The infinity sign, shown in place of an unbounded result (U+221E).
inline std::string sINF() { return "\u221E"; }

}  // namespace StandardStrings
