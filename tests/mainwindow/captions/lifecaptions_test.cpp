// The captions of the life calculations: the frequency caption beside its pop-up by language,
// and the first result of the payment annuities left to the life-annuity result label.
#include "mainwindow/calculationids.h"
#include "mainwindow/captions/captionstestsupport.h"
#include "texts/localizedstring.h"

namespace {

// Checks the life calculations: their labels and layout, the place of the frequency caption, and
// the result caption that the payment annuities do not write. Texts persist between Show calls, so
// the tests either mark them beforehand or read a preceding calculation's text as proof that
// nothing was written. The frequency popup is placed by hand before Show, since the caption's
// position derives from it.
struct LifeCaptions : ::testing::Test, CaptionsFixture {};

constexpr std::int32_t kLife[] = {Calc::Probability,
                                  Calc::PureEndowmentPremium,
                                  Calc::PureEndowmentPayment,
                                  Calc::WholeLifeAnnuityPremium,
                                  Calc::WholeLifeAnnuityPayment,
                                  Calc::TemporaryLifeAnnuityPremium,
                                  Calc::TemporaryLifeAnnuityPayment,
                                  Calc::WholeLifeInsurancePremium,
                                  Calc::NYearTermInsurance,
                                  Calc::NYearTermEndowment};

TEST_F(LifeCaptions, EveryLifeCalculationHasNoDetailsAndWritesEveryLabel) {
  WMain& w = OpenCaptions();
  for (std::int32_t id : kLife) {
    // The loan leaves the details flag set, and the marks come after it because its own row would
    // overwrite them.
    Show(Calc::Amortization);
    MarkAll();
    Show(id);
    EXPECT_FALSE(Details()) << "id " << id;
    // An empty label counts as written: substr(0, 3) of an empty string is empty and differs from
    // "old".
    for (int i = 0; i < 6; ++i) EXPECT_NE(Label(i).substr(0, 3), "old") << "id " << id << " label " << i;
    if (id == Calc::Probability) {
      EXPECT_EQ(w.cv->ResultsShown, 22);
    } else {
      EXPECT_EQ(w.cv->ResultsShown, 11) << "id " << id;
      EXPECT_EQ(Caption(2), "") << "id " << id;
      EXPECT_EQ(Caption(3), "") << "id " << id;
    }
  }
}

TEST_F(LifeCaptions, TheFrequencyCaptionStandsAfterItsPopupWhereTheFrequencyComesFirst) {
  struct Case {
    const char* language;
    bool placed;
  };
  const Case cases[] = {{"en", true}, {"nl", true}, {"de", true}, {"it", false}, {"fr", false}};
  // The number is the row of the frequency caption, which differs for each of the four annuities.
  const std::pair<std::int32_t, int> rows[] = {{Calc::WholeLifeAnnuityPremium, 4},
                                               {Calc::WholeLifeAnnuityPayment, 3},
                                               {Calc::TemporaryLifeAnnuityPremium, 3},
                                               {Calc::TemporaryLifeAnnuityPayment, 2}};
  for (const Case& c : cases) {
    texts::SetCurrentLanguage(c.language);
    WMain& w = OpenCaptions();
    // With the popup at 13 and 96 wide, the placed caption starts at 13 + 96 + 6 = 115.
    w.PopupLifeAnnuityPPY.SetBounds(13, 166, 96, 18);
    for (const auto& [id, row] : rows) {
      Show(id);
      for (int i = 2; i <= 5; ++i) {
        // All other rows must stand at label 0's edge. As the placed row moves from 4 to 3 between
        // the first two annuities, this also fails if the earlier row is not put back.
        const int expected = i == row && c.placed ? 115 : w.LabelInput(0).Left();
        EXPECT_EQ(w.LabelInput(i).Left(), expected) << c.language << " id " << id << " label " << i;
      }
    }
  }
}

TEST_F(LifeCaptions, ThePaymentAnnuitiesLeaveTheirFirstResultToTheResultLabel) {
  OpenCaptions();
  Show(Calc::WholeLifeAnnuityPremium);
  ASSERT_EQ(Caption(0), "Net single premium:");
  Show(Calc::WholeLifeAnnuityPayment);
  // The text is still the one the premium calculation wrote, which shows that the payment row
  // leaves caption 0 alone.
  EXPECT_EQ(Caption(0), "Net single premium:");
  Show(Calc::TemporaryLifeAnnuityPayment);
  EXPECT_EQ(Caption(0), "Net single premium:");
  EXPECT_EQ(Caption(1), "Temporary life annuity factor:");
}

TEST_F(LifeCaptions, TheJointRowsStandOneRowHigher) {
  OpenCaptions();
  Show(Calc::WholeLifeAnnuityPremium);
  const auto separate = Labels();
  Show(Calc::TemporaryLifeAnnuityPremium);
  EXPECT_EQ(Label(0), "Country - life table:");
  // Labels 1 to 4 equal labels 2 to 5 of the whole life annuity, so the frequency caption on row 4
  // there is on row 3 here.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Label(i), separate[i + 1]) << "label " << i;
}

}  // namespace
