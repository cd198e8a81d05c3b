// The samples in the preferences window: when the try-out grid, the copy-format samples and the
// percentage sample are drawn, and the grid's grey columns.
#include <gtest/gtest.h>

#include "app/prefswindowfixture.h"
#include "app/wprefs.h"
#include "currencies/mcurrencies.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "widgets/otcolors.h"

namespace {

namespace G = MGlobalsAndConstants;
using prefswindowtest::PrefsWindowTest;

// Copies the texts out of the labels, so a column can be compared as a whole and a copy taken
// earlier keeps its values when the labels are redrawn.
std::array<std::string, 5> Column(const std::array<platform::Label*, 5>& labels) {
  std::array<std::string, 5> texts;
  for (size_t r = 0; r < 5; ++r) texts[r] = labels[r]->Text();
  return texts;
}

TEST_F(PrefsWindowTest, OpeningFillsEverySample) {
  // Set before EditPrefs, because the samples are checked as opening leaves them. Format 4 writes
  // the result's name, the value and its unit.
  env.prefs.copyFormat = 4;
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  EXPECT_EQ(w.pTryoutPrecisionResult, (std::array<double, 5>{0.0012345, 0.012345, 0.12345, 1.2345, 12.345}));
  EXPECT_EQ(Column(w.AdjustPrecisionResultValue),
            (std::array<std::string, 5>{"0.0012345", "0.012345", "0.12345", "1.2345", "12.345"}));
  // Four decimals, except in the first row: 0.0012 would keep two significant digits of 0.0012345,
  // so a fifth decimal gives 0.00123.
  EXPECT_EQ(Column(w.AdjustPrecisionResultOverride),
            (std::array<std::string, 5>{"0.00123", "0.0123", "0.1235", "1.2345", "12.3450"}));
  EXPECT_EQ(w.ExampleFormat[0]->Text(), "Present value: 1,234.56 €");
  EXPECT_EQ(w.ExampleFormat[1]->Text(), "Effective annual rate: 12.3456 %");
  EXPECT_EQ(w.ExamplePercentage.Text(), "1.2346 %");
  ASSERT_EQ(w.PopupTryoutDecimals.ListCount(), 5);
  EXPECT_EQ(w.PopupTryoutDecimals.List(4), "0.0001");
  ASSERT_EQ(w.PopupCopyResults.ListCount(), 6);
  EXPECT_EQ(w.PopupCopyResults.List(1), "<result> <iso/sym/pct>");
}

TEST_F(PrefsWindowTest, ColumnsOutOfForceAreGrey) {
  struct Case {
    bool digits, override;
  };
  for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
    // Both boxes are set in every round, so no case depends on the state the window opens with.
    // The colours are read straight afterwards, so changing a box must itself redraw the grid.
    w.CheckPrecision[0]->SetValue(c.digits);
    w.CheckPrecision[1]->SetValue(c.override);
    const platform::Color digits = c.digits ? OTColors::kColorBlack : OTColors::kColorDarkGrey;
    const platform::Color override = c.override ? OTColors::kColorBlack : OTColors::kColorDarkGrey;
    EXPECT_EQ(w.AdjustPrecisionTryoutLabel[4]->TextColor(), digits) << c.digits << c.override;
    EXPECT_EQ(w.AdjustPrecisionTryoutLabel[5]->TextColor(), override) << c.digits << c.override;
    for (size_t r = 0; r < 5; ++r) {
      EXPECT_EQ(w.AdjustPrecisionResultDigits[r]->TextColor(), digits);
      EXPECT_EQ(w.AdjustPrecisionResultOverride[r]->TextColor(), override);
      EXPECT_EQ(w.AdjustPrecisionResultRounded[r]->TextColor(), OTColors::kColorBlack);
    }
    // With the override off its column repeats the digits column's texts, even where one is grey
    // and the other black.
    if (!c.override) {
      EXPECT_EQ(Column(w.AdjustPrecisionResultOverride), Column(w.AdjustPrecisionResultDigits));
    }
    w.Cancel[0]->Push();
  }
}

TEST_F(PrefsWindowTest, SampleInputWaitsForTheOverride) {
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  w.PrefsPane.SetValue(3);
  w.CheckPrecision[1]->SetValue(false);
  const auto before = Column(w.AdjustPrecisionResultOverride);
  // Chosen while the override is off: the choice must be kept but not drawn until the box is
  // ticked again.
  w.PopupTryoutInput.SetListIndex(6);
  EXPECT_EQ(Column(w.AdjustPrecisionResultOverride), before) << "no text changes without the override";
  w.CheckPrecision[1]->SetValue(true);
  // Counts the characters after the point: 12.345000 has 9, its point is at index 2, and 9 - 2 - 1
  // = 6.
  for (const std::string& text : Column(w.AdjustPrecisionResultOverride))
    EXPECT_EQ(text.size() - text.find('.') - 1, 6u) << text << ": the input chosen meanwhile";
}

TEST_F(PrefsWindowTest, SampleRoundingIsTheCurrencysDecimals) {
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  w.PrefsPane.SetValue(3);
  // Entry 0 means no decimals, and it reaches the global precision with no button pushed. Rows 3
  // and 4 hold 1.2345 and 12.345, hence 1 and 12.
  w.PopupTryoutDecimals.SetListIndex(0);
  EXPECT_EQ(MNumberFormatting::PrecisionCur(), 0) << "what the main window uses";
  EXPECT_EQ(w.AdjustPrecisionResultRounded[3]->Text(), "1");
  EXPECT_EQ(w.AdjustPrecisionResultRounded[4]->Text(), "12");
}

TEST_F(PrefsWindowTest, CopySamplesAreDrawnOnlyWhenTheFormatIsSet) {
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  w.PrefsPane.SetValue(1);
  w.PopupCopyResults.SetListIndex(1);
  EXPECT_EQ(w.ExampleFormat[1]->Text(), "12.3456 %");
  w.PrefsPane.SetValue(2);
  // One decimal now applies to percentages, but only the percentage sample is redrawn; the copy
  // sample keeps its four decimals.
  w.PopupPDecimals.SetListIndex(1);
  EXPECT_EQ(w.ExamplePercentage.Text(), "1.2 %");
  EXPECT_EQ(w.ExampleFormat[1]->Text(), "12.3456 %") << "left as it was";
  w.PrefsPane.SetValue(1);
  // Reverting this pane sets the copy format again, which redraws its samples. The percentage
  // decimals belong to another pane and stay at one, so 12.3456 becomes 12.3.
  w.Revert[1]->Push();
  EXPECT_EQ(w.ExampleFormat[1]->Text(), "12.3") << "format 0 with the new percentage decimals";
}

TEST_F(PrefsWindowTest, NoCurrencyCarriesUSD) {
  // Must precede EditPrefs, since the sample is read as drawn on opening. Format 2 puts the
  // currency code before the amount, which makes the USD visible.
  MCurrencies::gCurrency = 1;
  env.prefs.copyFormat = 2;
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  EXPECT_EQ(w.ExampleFormat[0]->Text(), "USD 1,234.56");
}

}  // namespace
