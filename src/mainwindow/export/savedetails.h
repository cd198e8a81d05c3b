#pragma once
// The File menu's three save commands: the export document of the current calculation written to
// a file the user chooses, proposed as "Corvex Results" with ".txt" (kind 0, plain text), ".xlsx"
// (kind 1, a spreadsheet workbook) or ".rtf" (kind 2, a word-processor document).
#include <cstdint>

class WMain;

namespace exportdocument {

// Composes the document first, whatever the user then chooses. A cancelled dialog writes nothing
// and leaves the document in the window's ExportBuffer; otherwise the file is written safely (a failure shows
// an alert naming the file and leaves an existing file whole) and ExportBuffer is emptied. Any
// other kind composes and asks nothing.
void SaveDetails(WMain& w, std::int32_t kind);

}  // namespace exportdocument
