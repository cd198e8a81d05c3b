/*
 * Turns plain text into XML element text and back. Encode makes one pass over the bytes and copies
 * whatever needs no change; Decode copies the runs between ampersands and lets Reference judge
 * each ampersand. Both directions write code points through the UTF-8 helpers, and no state is
 * kept between calls.
 */
#include "plist/xmlentities.h"

#include <cstddef>

#include "base/utf8.h"

namespace plistxml {

// Each input character is looked at once and the output is never scanned again, so the "&" of an
// entity just written cannot be encoded a second time.
std::string Encode(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  char32_t cp;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\t':
      case '\n': out += c; break;
      // A line break is written as LF, the line end of the files the program writes; the
      // reader joins a value's lines with CR again, whichever line end it finds.
      case '\r':
        out += '\n';
        // The LF of a CR LF pair is skipped here, so "a\r\nb" gives one line break, not two.
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          platform::utf8::Append(out, platform::utf8::kReplacement);
        } else if (static_cast<unsigned char>(c) >= 0x80) {
          const size_t n = platform::utf8::Next(text, i, cp);
          if (cp == platform::utf8::kIllFormed)
            platform::utf8::Append(out, platform::utf8::kReplacement);
          else
            out.append(text.substr(i, n));
          // The index has already passed the whole sequence, so the shared step at the end of the
          // loop must be skipped; otherwise the byte after it would be lost.
          i += n;
          continue;
        } else {
          out += c;
        }
    }
    ++i;
  }
  return out;
}

void AppendUtf8(std::string& out, unsigned long cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = platform::utf8::kReplacement;
  platform::utf8::Append(out, static_cast<char32_t>(cp));
}

namespace {

// Length of the reference that starts at text[0] ('&') and its character; 0 when the text
// there is no reference this reader knows.
size_t Reference(std::string_view text, std::string& out) {
  // The names include the semicolon, so "&amp" without one is not a reference.
  static constexpr struct {
    std::string_view name;
    char c;
  } named[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (const auto& n : named)
    if (text.substr(0, n.name.size()) == n.name) {
      out += n.c;
      return n.name.size();
    }
  if (text.size() < 4 || text[1] != '#') return 0;
  const bool hex = text[2] == 'x' || text[2] == 'X';
  size_t i = hex ? 3 : 2;
  unsigned long cp = 0;
  const size_t firstDigit = i;
  // At most eight digits are taken, which keeps even FFFFFFFF within 32 bits. A ninth digit then
  // stands where the semicolon must be, and the reference is refused.
  for (; i < text.size() && i < firstDigit + 8; ++i) {
    const char c = text[i];
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      break;
    cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(d);
  }
  if (i == firstDigit || i >= text.size() || text[i] != ';') return 0;
  // Refused values return 0, so Decode leaves their text as written instead of putting U+FFFD in
  // its place.
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  AppendUtf8(out, cp);
  // The length includes the semicolon: in "&#65;" the digits start at 2, the semicolon is at 4,
  // and 5 is returned.
  return i + 1;
}

}  // namespace

std::string Decode(std::string_view text) {
  size_t amp = text.find('&');
  if (amp == std::string_view::npos) return std::string(text);
  std::string out(text.substr(0, amp));
  out.reserve(text.size());
  while (amp < text.size()) {
    // What Reference appends is not read again, so "&amp;lt;" becomes "&lt;" and not "<".
    const size_t used = Reference(text.substr(amp), out);
    if (used == 0) {
      out += '&';
      ++amp;
    } else {
      amp += used;
    }
    const size_t next = text.find('&', amp);
    const size_t stop = next == std::string_view::npos ? text.size() : next;
    out.append(text.substr(amp, stop - amp));
    amp = stop;
  }
  return out;
}

}  // namespace plistxml
