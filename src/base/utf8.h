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

// U+FFFD, the character that stands for what cannot be read.
inline constexpr char32_t kReplacement = 0xFFFD;
// What Next gives for an ill-formed sequence: no Unicode scalar value.
inline constexpr char32_t kIllFormed = 0x110000;

// Decodes the sequence at s[at] (at < s.size()) into cp and returns the bytes it takes. An
// ill-formed sequence (a stray continuation byte, a truncated or overlong form, a surrogate, a
// value beyond U+10FFFF) gives kIllFormed and the length of its longest well-formed start, at
// least one byte, so that each maximal ill-formed part counts as one character.
inline size_t Next(std::string_view s, size_t at, char32_t& cp) {
  const auto c = static_cast<unsigned char>(s[at]);
  cp = kIllFormed;
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 1;
  }
  char32_t value = c & (0xFF >> (length + 1));
  for (size_t k = 1; k < length; ++k) {
    if (at + k >= s.size()) return k;
    const auto b = static_cast<unsigned char>(s[at + k]);
    if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return k;
    value = (value << 6) | (b & 0x3F);
  }
  cp = value;
  return length;
}

// Whether the text is well-formed UTF-8.
inline bool IsValid(std::string_view s) {
  char32_t cp;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    i += Next(s, i, cp);
    if (cp == kIllFormed) return false;
  }
  return true;
}

// Appends the UTF-8 form of a Unicode scalar value.
inline void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The text with each maximal ill-formed part replaced by U+FFFD; well-formed text unchanged.
inline std::string Repaired(std::string_view s) {
  if (IsValid(s)) return std::string(s);
  std::string out;
  out.reserve(s.size() + 16);
  char32_t cp;
  for (size_t i = 0; i < s.size();) {
    const size_t n = Next(s, i, cp);
    if (cp == kIllFormed)
      Append(out, kReplacement);
    else
      out.append(s.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace platform::utf8
