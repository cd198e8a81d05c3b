/*
 * Walks the name one utf8::Next piece at a time, copying each piece or putting a bracketed
 * code-point mark in its place.
 */
#include "base/shownname.h"

#include <cstdio>

#include "base/utf8.h"

namespace platform {

bool IsDirectionControl(char32_t c) {
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C;
}

std::string ShownName(std::string_view name) {
  std::string shown;
  shown.reserve(name.size());
  for (size_t at = 0; at < name.size();) {
    char32_t c = 0;
    const size_t length = utf8::Next(name, at, c);
    if (IsDirectionControl(c)) {
      char mark[16];
      std::snprintf(mark, sizeof mark, "[U+%04X]", static_cast<unsigned>(c));
      shown += mark;
    } else {
      // The bytes are copied, not re-encoded, so a piece decoded as kIllFormed comes through
      // unchanged.
      shown.append(name.substr(at, length));
    }
    at += length;
  }
  return shown;
}

}  // namespace platform
