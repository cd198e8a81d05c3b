#pragma once
// Character positions in UTF-8 texts: the model counts characters (code points), as the
// framework's text fields do, while texts are stored as UTF-8 bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

// Number of code points; a stray continuation byte counts as one character.
inline int Length(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Byte offset of character position pos (clamped to the text).
inline size_t Offset(std::string_view s, int pos) {
  if (pos <= 0) return 0;
  int n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (n == pos) return i;
      ++n;
    }
  }
  return s.size();
}

// The characters [start, start + count).
inline std::string Mid(std::string_view s, int start, int count) {
  size_t a = Offset(s, start);
  size_t b = Offset(s, start + count);
  return std::string(s.substr(a, b - a));
}

}  // namespace platform::utf8
