#pragma once
// The texts of the catalogue and of pasted text keep the old platform's line ends (CR, and CR LF);
// what this platform shows or writes ends its lines with LF.
#include <string>
#include <string_view>

namespace platform {

// The text with each CR LF and each lone CR as one LF.
inline std::string WithLineFeeds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    out += '\n';
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

}  // namespace platform
