// The captions of the bond and option calculations: date captions with their fields, the coupon
// label beside its pop-up by language, the bond price's third result and the single result of
// the implied volatility.
#include "mainwindow/calculationids.h"
#include "mainwindow/captions/captionstestsupport.h"
#include "texts/localizedstring.h"

namespace {

// Runs the caption step for bond and option calculations and reads back the texts, positions and
// flags it leaves. Show stores the id in the window's values and calls ChangeLabels, so popups,
// fields and option choices must be prepared before it. State carries over between calls on one
// window, which is why several tests first show another calculation or mark the texts.
struct BondCaptions : ::testing::Test, CaptionsFixture {};

constexpr std::int32_t kCouponBonds[] = {Calc::BondBookValue, Calc::BondDuration, Calc::BondPrice, Calc::BondYield};

TEST_F(BondCaptions, TheDateCaptionsAndTheirFieldsStandOnTheBondsRows) {
  fakes.dateFormat.order = "MDY";
  fakes.dateFormat.separator = "/";
  WMain& w = OpenCaptions();
  // The number is the row of the settlement date; the redemption date takes the next one. Coupon
  // bonds use rows 1 and 2, zero bonds rows 2 and 3.
  const std::pair<std::int32_t, int> cases[] = {{Calc::BondBookValue, 1}, {Calc::BondDuration, 1},
                                                {Calc::BondPrice, 1},     {Calc::BondYield, 1},
                                                {Calc::ZeroBondPrice, 2}, {Calc::ZeroBondYield, 2}};
  for (const auto& [id, row] : cases) {
    Show(Calc::Amortization);
    // Top 400 and the hiding below put both fields where no row is, so Show itself has to align
    // and reveal them.
    for (int k = 0; k < 2; ++k) w.FieldDate(k).SetBounds(w.FieldDate(k).Left(), 400, w.FieldDate(k).Width(), 18);
    for (int k = 0; k < 2; ++k) w.FieldDate(k).SetVisible(false);
    Show(id);
    EXPECT_EQ(Label(row), "Settlement date [mm/dd/yyyy]:") << "id " << id;
    EXPECT_EQ(Label(row + 1), "Redemption date [mm/dd/yyyy]:") << "id " << id;
    for (int k = 0; k < 2; ++k) {
      EXPECT_TRUE(w.FieldDate(k).Visible()) << "id " << id << " date " << k;
      EXPECT_EQ(w.FieldDate(k).Top(), w.LabelInput(row + k).Top()) << "id " << id << " date " << k;
    }
  }
}

TEST_F(BondCaptions, TheCouponLabelFollowsItsPopupInEnglishGermanAndDutch) {
  struct Case {
    const char* language;
    int popupLeft, popupWidth;
    int expectedLeft;  // 0: the left edge of label 0
  };
  // Where the label is placed, it starts 6 past the popup's right edge: 13 + 98 + 6 = 117, and for
  // Dutch 13 + 108 + 6 = 127.
  const Case cases[] = {
      {"en", 13, 98, 117}, {"de", 13, 98, 117}, {"nl", 13, 108, 127}, {"it", 96, 98, 0}, {"fr", 123, 106, 0}};
  for (const Case& c : cases) {
    texts::SetCurrentLanguage(c.language);
    WMain& w = OpenCaptions();
    w.PopupBondCouponFrequency.SetBounds(c.popupLeft, w.LabelInput(3).Top(), c.popupWidth, 18);
    for (std::int32_t id : kCouponBonds) {
      Show(id);
      EXPECT_EQ(w.LabelInput(3).Left(), c.expectedLeft ? c.expectedLeft : w.LabelInput(0).Left())
          << c.language << " id " << id;
    }
    // The popup keeps its bounds, but row 3 now holds a date caption, which must return to the
    // common left edge.
    Show(Calc::ZeroBondPrice);
    EXPECT_EQ(w.LabelInput(3).Left(), w.LabelInput(0).Left()) << c.language << ": the redemption date on row 3";
  }
}

TEST_F(BondCaptions, TheBondPricesThirdResultIsWhatTheUserDoesNotEnter) {
  WMain& w = OpenCaptions();
  // Choice 2 is not listed by the row, so the mark "old 2" has to survive.
  const std::pair<int, const char*> cases[] = {{0, "Market quote:"}, {1, "Yield to maturity:"}, {2, "old 2"}};
  for (const auto& [choice, caption] : cases) {
    // Marking again in each round keeps the caption of the previous choice from passing as a fresh
    // one.
    MarkAll();
    w.values->BondYieldQuote = choice;
    Show(Calc::BondPrice);
    EXPECT_EQ(Caption(2), caption) << "choice " << choice;
    EXPECT_EQ(Caption(0), "Market price:");
    EXPECT_EQ(Caption(3), "Purchase price:");
    EXPECT_EQ(Label(0), "") << "the yield-or-quote pop-up stands on row 0";
  }
}

TEST_F(BondCaptions, ImpliedVolatilityShowsItsOneResultUntilTheNextLayout) {
  WMain& w = OpenCaptions();
  Show(Calc::BSImpliedVolatility);
  EXPECT_FALSE(w.BevelButtonResult(0).Visible());
  EXPECT_TRUE(w.BevelButtonResult(1).Visible());
  EXPECT_EQ(Caption(1), "Implied volatility:");
  EXPECT_EQ(Caption(0), "");
  EXPECT_EQ(redraws[0], 0) << "a hidden button is not redrawn";
  Show(Calc::BSOptionPricing);
  EXPECT_TRUE(w.BevelButtonResult(0).Visible());
  EXPECT_EQ(Caption(0), "Call option price:");
}

TEST_F(BondCaptions, TheDetailsFlagOfEachBondAndOption) {
  OpenCaptions();
  for (std::int32_t id : {Calc::BondBookValue, Calc::BondDuration, Calc::BSOptionPricing}) {
    Show(Calc::Inflation);
    Show(id);
    EXPECT_TRUE(Details()) << "id " << id;
  }
  for (std::int32_t id :
       {Calc::BondPrice, Calc::BondYield, Calc::ZeroBondPrice, Calc::ZeroBondYield, Calc::BSImpliedVolatility}) {
    // The installment loan sets the details flag, so a row that failed to clear it would still
    // read true here.
    Show(Calc::Amortization);
    Show(id);
    EXPECT_FALSE(Details()) << "id " << id;
  }
}

}  // namespace
