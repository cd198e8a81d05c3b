#pragma once
// Names that come from the file system (a rate table's or a life table's file name, a file or a
// folder an alert names) as the interface shows them. Such a name may hold the characters that
// steer the direction of text: an override, an embedding, an isolate or a mark. Shown as they
// are, they reorder what follows them, so that a name stored as U+202E "gnp.exe" reads
// "exe.png". The shown form replaces each of them by a visible mark of its code point, "[U+202E]",
// so that the name reads in the order in which its characters are stored. Only the shown text
// changes: the name itself, which finds the file, stays as it is.
#include <string>
#include <string_view>

namespace platform {

// Whether the code point is one of the direction controls: the embeddings, overrides and their
// end (U+202A to U+202E), the isolates (U+2066 to U+2069), and the marks (U+200E, U+200F and the
// Arabic letter mark U+061C).
bool IsDirectionControl(char32_t c);

// The name as the interface shows it: every direction control replaced by "[U+XXXX]"; every other
// character, and every byte that is no well-formed UTF-8, as it stands.
std::string ShownName(std::string_view name);

}  // namespace platform
