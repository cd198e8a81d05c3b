#pragma once
// The File menu's three save commands: the export document of the current calculation written as
// plain text to a file the user chooses, proposed as "Corvex Results" with ".txt" (kind 0),
// ".xls" (kind 1) or ".doc" (kind 2). The content is the same for all three.
#include <cstdint>

class WMain;

namespace exportdocument {

// Composes the document first, whatever the user then chooses. A cancelled dialog writes nothing
// and leaves the document in the buffer; otherwise the file is written safely (a failure shows
// an alert naming the file and leaves an existing file whole) and the buffer is emptied. Any
// other kind composes and asks nothing.
void SaveDetails(WMain& w, std::int32_t kind);

}  // namespace exportdocument
