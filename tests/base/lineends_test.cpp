#include "base/lineends.h"

#include <gtest/gtest.h>

namespace {

struct LineEndCase {
  const char* text;
  const char* expected;
};

// CR is the catalogue's line end, CR LF the pasted text's; either is one line end.
constexpr LineEndCase kCases[] = {
    {"", ""},
    {"one line", "one line"},
    {"Check succeeded.\rA new version is available.", "Check succeeded.\nA new version is available."},
    {"pasted\r\ntext\r\n", "pasted\ntext\n"},
    {"already\nLF", "already\nLF"},
    {"blank line\r\rafter", "blank line\n\nafter"},
    {"\r\n\r", "\n\n"},
};

TEST(LineEnds, EachCrLfAndLoneCrBecomesOneLf) {
  for (const LineEndCase& c : kCases)
    EXPECT_EQ(platform::WithLineFeeds(c.text), c.expected) << "text: \"" << c.text << "\"";
}

}  // namespace
