#pragma once
// The export document of the current calculation, composed into the window's export text
// (ExportBuffer) as the main window shows it: the title block (bold, 13 points), the input
// lines, an empty line, the result lines and, when the details are shown and hold rows, the
// schedule, its rows read through the details lists' rows. Lines end with LF, the line end of
// this platform's text files, and cells are separated by TAB; no line ends with the TAB after
// its last cell.
#include <string>

class WMain;

namespace exportdocument {

// Empties the window's export text and writes the whole document with inputLines (whole
// lines, each ended by LF) as its input lines.
void ComposeExport(WMain& w, const std::string& inputLines);

// The window's step: the document with the current calculation's input lines.
void SaveDetailsSetup(WMain& w);

}  // namespace exportdocument
