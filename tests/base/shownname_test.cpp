// A name from the file system is shown so that its characters read in the order they are stored:
// the direction controls become visible marks, everything else stays.
#include "base/shownname.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/utf8.h"

namespace {

struct ShownCase {
  const char* what;
  std::string name;
  std::string shown;
};

// Bytes written out, so that a control character in a failure message is seen.
std::string Escaped(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

TEST(ShownName, DirectionControlsBecomeMarksAndEverythingElseStays) {
  const ShownCase cases[] = {
      {"a plain name", "Mortgage 2024", "Mortgage 2024"},
      {"the empty name", "", ""},
      {"a right-to-left override before a reversed extension", "\u202Egnp.exe", "[U+202E]gnp.exe"},
      {"an override in the middle, ended by its pop", "rates\u202Dfcod\u202C.txt", "rates[U+202D]fcod[U+202C].txt"},
      {"the embeddings", "a\u202Ab\u202Bc", "a[U+202A]b[U+202B]c"},
      {"the isolates", "\u2066x\u2067y\u2068z\u2069", "[U+2066]x[U+2067]y[U+2068]z[U+2069]"},
      {"the marks", "\u200Eone\u200Ftwo\u061C", "[U+200E]one[U+200F]two[U+061C]"},
      {"two controls in a row", "\u202E\u202Eab", "[U+202E][U+202E]ab"},
      // Letters of right-to-left scripts are names as their writers wrote them, not controls.
      {"Hebrew and Arabic letters", "\u05D8\u05D1\u05DC\u05D4 \u062C\u062F\u0648\u0644",
       "\u05D8\u05D1\u05DC\u05D4 \u062C\u062F\u0648\u0644"},
      {"the neighbours of the controls", "\u061B\u200D\u2029\u202F\u2065\u206A",
       "\u061B\u200D\u2029\u202F\u2065\u206A"},
      {"accents and a character beyond the first plane", "Zins\u00E4nderung \U0001F4C8",
       "Zins\u00E4nderung \U0001F4C8"},
      // Bytes that are no UTF-8 pass unchanged: the renderer shows them as it shows them elsewhere.
      {"ill-formed bytes around a control", std::string("a\xFF") + "\u202E" + "b\xE2\x80",
       std::string("a\xFF") + "[U+202E]" + "b\xE2\x80"},
  };
  for (const ShownCase& c : cases)
    EXPECT_EQ(platform::ShownName(c.name), c.shown)
        << c.what << ": name \"" << Escaped(c.name) << "\" shows as \"" << Escaped(platform::ShownName(c.name))
        << "\", expected \"" << Escaped(c.shown) << "\"";
}

// The set is Unicode's Bidi_Control property (PropList.txt, Unicode 14.0):
//   061C; 200E..200F; 202A..202E; 2066..2069.
TEST(ShownName, TheControlsAreUnicodesBidiControlProperty) {
  auto bidiControl = [](char32_t c) {
    return c == 0x061C || (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
  };
  int controls = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    ASSERT_EQ(platform::IsDirectionControl(c), bidiControl(c)) << "U+" << std::hex << static_cast<unsigned>(c);
    if (!bidiControl(c)) continue;
    ++controls;
    std::string one;
    platform::utf8::Append(one, c);
    char mark[16];
    std::snprintf(mark, sizeof mark, "[U+%04X]", static_cast<unsigned>(c));
    EXPECT_EQ(platform::ShownName(one), mark);
  }
  EXPECT_EQ(controls, 12);
}

}  // namespace
