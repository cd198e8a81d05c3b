// The first result of the life-annuity payments: the chosen frequency and the payments text,
// in the order of the interface language.
#include <gtest/gtest.h>

#include <string>

#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/notation/notationsteps.h"
#include "texts/localizedstring.h"
#include "texts/locpopups.h"
#include "texts/locwindowmain.h"

namespace {

struct LifeAnnuityCaption : ::testing::Test, MainWindowFixture {};

TEST_F(LifeAnnuityCaption, TheFrequencyAndThePaymentsInTheLanguagesOrder) {
  struct Case {
    const char* language;
    bool frequencyFirst;
  };
  // English, Dutch and German put the frequency before the payments text; Italian and French put
  // it after.
  const Case cases[] = {{"en", true}, {"nl", true}, {"de", true}, {"it", false}, {"fr", false}};
  for (const Case& c : cases) {
    // The language has to be set before the pop-up is filled, since its rows become part of the
    // caption.
    texts::SetCurrentLanguage(c.language);
    WMain& w = Open([](WMainSteps& s) { BindNotationSteps(s); });
    w.PopupLifeAnnuityPPY.SetupPeriodsLifeAnnuityPPY();
    for (int row = 0; row < w.PopupLifeAnnuityPPY.ListCount(); ++row) {
      // The caption follows the row chosen in the pop-up, so the row is set first and the label is
      // rewritten afterwards.
      w.PopupLifeAnnuityPPY.SetListIndex(row);
      w.ChangeLifeAnnuityResultLabel();
      // The expected text is joined from the same two parts that the window uses. This checks the
      // order and the single space between them in every row, but not the wording.
      const std::string frequency = w.PopupLifeAnnuityPPY.List(row), payments = LocWindowMain::LifePayments();
      EXPECT_EQ(w.BevelButtonResult(0).Caption(),
                c.frequencyFirst ? frequency + " " + payments : payments + " " + frequency)
          << c.language << " row " << row;
    }
  }
}

TEST_F(LifeAnnuityCaption, EnglishNamesTheMonthlyAndAnnualPayments) {
  WMain& w = Open([](WMainSteps& s) { BindNotationSteps(s); });
  w.PopupLifeAnnuityPPY.SetupPeriodsLifeAnnuityPPY();
  for (const auto& [code, caption] : {std::pair{12, "Monthly payments:"}, std::pair{1, "Annual payments:"}}) {
    // Here the choice is made by the code, 12 or 1 payments a year, and not by the row. The
    // literal captions check the wording that the test above leaves open.
    w.PopupLifeAnnuityPPY.SetValue(code);
    w.ChangeLifeAnnuityResultLabel();
    EXPECT_EQ(w.BevelButtonResult(0).Caption(), caption);
  }
}

}  // namespace
