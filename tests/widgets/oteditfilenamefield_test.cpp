// The table-name field: a name is usable when it is not empty, does not begin with a period
// and holds no ":", "/" or NUL, however the text arrived.
#include <gtest/gtest.h>

#include <string>

#include "platform/fakes.h"
#include "platform/keyboard.h"
#include "widgets/otcolors.h"
#include "widgets/oteditfilenamefield.h"

namespace {
constexpr platform::Color kFileNameFieldNotOK = 0xFFC864;
}

TEST(FilenameField, ValidityAndColourOfEveryText) {
  platform::FakeServices fakes;
  struct Case {
    // A std::string rather than a C string, because the case with a NUL inside needs its explicit
    // length of 3; a C string would end after the "a".
    std::string text;
    bool valid;
    bool notOK;
  } cases[] = {
      {"", false, false},          {".hidden", false, true},
      {"rates.2020", true, false}, {"   ", true, false},
      {"a:b", false, true},        {"../etc", false, true},
      {"a/b", false, true},        {std::string("a\0b", 3), false, true},
      {"Zinssätze", true, false},
  };
  for (const auto& c : cases) {
    OTEditFilenameField f("FilenameField");
    int raised = 0;
    f.TextChange.Handle([&] { ++raised; });
    f.SetText(c.text);
    // Validity and colour are separate: the empty name is invalid yet keeps its normal colour,
    // whereas a forbidden name turns not-OK.
    EXPECT_EQ(f.IsValid, c.valid) << "text \"" << c.text << "\"";
    EXPECT_EQ(f.BackColor() == kFileNameFieldNotOK, c.notOK) << "text \"" << c.text << "\"";
    EXPECT_EQ(f.Text(), c.text) << "never stripped";
    EXPECT_EQ(raised, 1);
  }
}

TEST(FilenameField, TypedSeparatorsBeepAndPastedOnesAreRefused) {
  platform::FakeServices fakes;
  OTEditFilenameField f("FilenameField");
  // The ":" and the "/" are swallowed with a beep each, while the period passes because it is not
  // in front.
  for (const char* k : {"a", ":", "b", "/", "."}) f.TypeKey(k);
  platform::Keyboard().command = true;
  // Holding Command does not let a separator through; this is the third beep.
  f.TypeKey(":");
  platform::Keyboard().command = false;
  EXPECT_EQ(f.Text(), "ab.");
  EXPECT_EQ(fakes.sound.beeps, 3);
  EXPECT_TRUE(f.IsValid);
  EXPECT_FALSE(f.Paste("x:y"));
  EXPECT_FALSE(f.Paste("../x"));
  // Refused pastes leave the text alone and are silent, so the count of beeps is still 3 at the
  // end.
  EXPECT_FALSE(f.Paste(std::string("x\0y", 3)));
  EXPECT_EQ(f.Text(), "ab.");
  EXPECT_TRUE(f.Paste("c"));
  EXPECT_EQ(f.Text(), "ab.c");
  EXPECT_EQ(fakes.sound.beeps, 3);
}
