#pragma once
// The input lines of the current calculation as the saved files write them: each line its
// caption, TAB, value and suffix, ended by LF (character 10); a line without a value is its
// caption and LF. Empty for an id without input lines.
//
// A value that is one number field is written as the window writes numbers (grouped, with the
// decimals typed) and kept as that number for the workbook; a year is written as typed and kept
// as that whole number; one date field is kept as its date; any other value is text.
#include <string>
#include <vector>

#include "widgets/exporttext.h"

class WMain;

namespace inputlines {

// The lines, each its caption cell and, for a line with a value, its value cell.
std::vector<std::vector<ExportText::TypedCell>> TypedInputLines(WMain& w);

// The same lines as text.
std::string ExportInputLines(WMain& w);

}  // namespace inputlines
