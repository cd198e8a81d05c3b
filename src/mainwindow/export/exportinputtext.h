#pragma once
// The input lines of the current calculation as the saved text writes them: each line its
// caption, TAB, value and suffix, ended by LF (character 10); a line without a value is its
// caption and LF. Empty for an id without input lines.
#include <string>

class WMain;

namespace inputlines {

std::string ExportInputLines(WMain& w);

}  // namespace inputlines
