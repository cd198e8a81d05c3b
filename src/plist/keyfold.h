#pragma once
// Keys, child names and type tags of a property list compare without regard to ASCII letter
// case: "Version" and "version" name the same entry, and a tag written "Dict" is a dict. Other
// characters, UTF-8 bytes included, compare as they stand.
#include <cstddef>
#include <string>
#include <string_view>

namespace plistkeys {

constexpr char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool Same(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

constexpr bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && Same(text.substr(0, prefix.size()), prefix);
}

constexpr bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && Same(text.substr(text.size() - suffix.size()), suffix);
}

// Position of the first occurrence of needle in text, letter case ignored; npos when none.
inline size_t Find(std::string_view text, std::string_view needle, size_t from = 0) {
  if (needle.empty()) return from <= text.size() ? from : std::string_view::npos;
  for (size_t i = from; i + needle.size() <= text.size(); ++i)
    if (Fold(text[i]) == Fold(needle[0]) && Same(text.substr(i, needle.size()), needle)) return i;
  return std::string_view::npos;
}

struct FoldHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const {
    size_t h = 1469598103934665603ull;
    for (char c : s) {
      h ^= static_cast<unsigned char>(Fold(c));
      h *= 1099511628211ull;
    }
    return h;
  }
};

struct FoldEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return Same(a, b); }
};

}  // namespace plistkeys
