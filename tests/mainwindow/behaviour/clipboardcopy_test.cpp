// A click on a result button copies its result in the chosen copy format and plays the pop sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatting/globalsandconstants.h"
#include "mainwindow/mainwindowfixture.h"
#include "widgets/msounds.h"

namespace {

namespace G = MGlobalsAndConstants;

// The sounds are set up for each test and reset after it. The copy format is a preference the
// tests overwrite, so the destructor puts back the value that savedFormat took when the fixture
// was built.
struct ClipboardCopy : ::testing::Test, MainWindowFixture {
  ClipboardCopy() { MSounds::SetupSounds(); }
  ~ClipboardCopy() override {
    application.prefs.copyFormat = savedFormat;
    MSounds::ResetForTesting();
  }
  // Result button 1 shows the caption and the result; the units are " % " and `currency`.
  WMain& OpenWith(const std::string& caption, const std::string& result, const std::string& currency) {
    WMain& w = Open();
    // The units are given with their spaces because they are looked for in the result as they
    // stand: " % " is found in "5.25 % ", and taking it out leaves "5.25".
    w.cv->PctString = " % ";
    w.cv->CurString = currency;
    w.BevelButtonResult(1).SetCaption(caption);
    w.BevelButtonResult(1).SetResult(result);
    // Button 0 gets another caption and result, so a copy taken from the wrong button would show
    // in the text.
    w.BevelButtonResult(0).SetCaption("Other:");
    w.BevelButtonResult(0).SetResult("99.00 CHF");
    return w;
  }
  // The text a click on button 1 copies in the format; "(unchanged)" when the clipboard kept its text.
  std::string Copied(WMain& w, std::int32_t format) {
    application.prefs.copyFormat = format;
    // The marker is written before the click, so a click that copies nothing can be told from one
    // that copies an empty text.
    fakes.clipboard.text = "(unchanged)";
    w.BevelButtonResult(1).Action();
    return fakes.clipboard.text;
  }
  std::int32_t savedFormat = application.prefs.copyFormat;
};

}  // namespace

// Format 0 is the bare number, 1 puts the unit after it and 2 before it; 3 to 5 are the same three
// with the caption in front.
TEST_F(ClipboardCopy, EachFormatPlacesTheUnitAndCaptionAsItSays) {
  struct Case {
    const char* result;
    const char* currency;
    std::vector<std::string> byFormat;  // formats 0 to 5
  };
  for (const Case& c : {
           // With " CHF" as currency, "1,234.00 CHF" splits into "1,234.00" and "CHF", which
           // format 2 joins as "CHF 1,234.00". A result without a unit, such as 360, gets none
           // added, so formats 0 to 2 give the same text, and so do 3 to 5.
           Case{"5.25 % ", " CHF", {"5.25", "5.25 %", "% 5.25", "C 5.25", "C 5.25 %", "C % 5.25"}},
           Case{"1,234.00 CHF",
                " CHF",
                {"1,234.00", "1,234.00 CHF", "CHF 1,234.00", "C 1,234.00", "C 1,234.00 CHF", "C CHF 1,234.00"}},
           Case{"1,234.00 €",
                " €",
                {"1,234.00", "1,234.00 €", "€ 1,234.00", "C 1,234.00", "C 1,234.00 €", "C € 1,234.00"}},
           Case{"1,234.00", "", {"1,234.00", "1,234.00", "1,234.00", "C 1,234.00", "C 1,234.00", "C 1,234.00"}},
           Case{"360", " CHF", {"360", "360", "360", "C 360", "C 360", "C 360"}},
           // The percent string is looked for first; only its first occurrence goes.
           Case{"5 % of 10 CHF",
                " CHF",
                {"5of 10 CHF", "5of 10 CHF %", "% 5of 10 CHF", "C 5of 10 CHF", "C 5of 10 CHF %", "C % 5of 10 CHF"}},
       }) {
    WMain& w = OpenWith("C", c.result, c.currency);
    for (std::int32_t format = 0; format <= 5; ++format) {
      // The list of played sounds is emptied before each click, so a size of one means exactly one
      // sound for that format.
      fakes.sound.played.clear();
      EXPECT_EQ(Copied(w, format), c.byFormat[static_cast<size_t>(format)])
          << "result \"" << c.result << "\", currency \"" << c.currency << "\", format " << format;
      EXPECT_EQ(fakes.sound.played.size(), 1u) << "format " << format;
    }
    window.reset();
  }
}

TEST_F(ClipboardCopy, SeeDetailsAndAnEmptyResultCopyNothingAndStaySilent) {
  for (const char* result : {"see details", ""}) {
    WMain& w = OpenWith("C", result, " CHF");
    // Formats 3 and 5 are tried as well because they put the caption in front: the caption alone
    // must not reach the clipboard either.
    for (std::int32_t format : {0, 3, 5}) {
      fakes.sound.played.clear();
      EXPECT_EQ(Copied(w, format), "(unchanged)") << "result \"" << result << "\", format " << format;
      EXPECT_TRUE(fakes.sound.played.empty()) << "result \"" << result << "\", format " << format;
    }
    window.reset();
  }
}

TEST_F(ClipboardCopy, AFormatOutsideTheSixLeavesTheClipboardButPlaysTheSound) {
  WMain& w = OpenWith("C", "5.25 % ", " CHF");
  // These are the nearest values on either side of the range 0 to 5. The sound does not depend on
  // the format being known, only on there being a result to copy.
  for (std::int32_t format : {6, -1}) {
    fakes.sound.played.clear();
    EXPECT_EQ(Copied(w, format), "(unchanged)") << format;
    // This has to be an assertion that stops the test, because the next line reads the first
    // element.
    ASSERT_EQ(fakes.sound.played.size(), 1u) << format;
    EXPECT_EQ(fakes.sound.played[0].filename(), "Pop.wav");
  }
}

TEST_F(ClipboardCopy, AClickCopiesOnlyItsOwnButtonsResultWithoutNewlineOrTab) {
  WMain& w = OpenWith("Payment:", "1,234.00 CHF", " CHF");
  // The prefix and the notation stand beside the result in the window; giving them texts shows
  // that neither gets into the copy.
  w.Prefix(0).SetText("P");
  w.Notation(0).SetText("per month");
  // Format 4 is caption, number and unit, which gives "Payment: 1,234.00 CHF" for button 1.
  application.prefs.copyFormat = 4;
  w.BevelButtonResult(0).Action();
  EXPECT_EQ(fakes.clipboard.text, "Other: 99.00 CHF");
  w.BevelButtonResult(1).Action();
  EXPECT_EQ(fakes.clipboard.text, "Payment: 1,234.00 CHF");
  EXPECT_EQ(fakes.clipboard.text.find_first_of("\r\n\t"), std::string::npos);
  fakes.clipboard.text = "(unchanged)";
  // Called directly with false, the method leaves the clipboard alone, although button 1 has a
  // result and the format is a known one.
  w.ClipboardCopy(false, 1);
  EXPECT_EQ(fakes.clipboard.text, "(unchanged)");
}
