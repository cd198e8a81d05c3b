#pragma once
// The export document of the current calculation, composed into the export buffer as the main
// window shows it: the title block (bold, 13 points), the input lines, an empty line, the result
// lines and, when the details are shown and hold rows, the schedule. Lines end with CR alone and
// cells are separated by TAB; no line ends with the TAB after its last cell.
class WMain;

namespace exportlines {
class InputLinesCases;

// Empties the buffer and writes the whole document, taking the input lines from cases.
void ComposeExport(WMain& w, const InputLinesCases& cases);

// The window's step: the document with the program's input lines.
void SaveDetailsSetup(WMain& w);

}  // namespace exportlines
