// The per-language layout of the main window's option pop-ups, on the window model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/popups/languagelayout.h"
#include "mainwindow/popups/popupssteps.h"

namespace {

struct LanguageLayout : ::testing::Test, MainWindowFixture {
  // A window of the form's size laid out for a language code.
  WMain& LaidOut(const std::string& lang, int width = 440) {
    texts::SetCurrentLanguage(lang);
    WMain& w = Open([](WMainSteps& s) { BindPopupsSteps(s); });
    w.SetBounds(w.Left(), w.Top(), width, w.Height());
    w.LanguageSpecific();
    return w;
  }
};

}  // namespace

TEST_F(LanguageLayout, TheTablePopupFollowsTheFixedOrVariableChoice) {
  struct Case {
    const char* lang;
    int left;
  };
  for (Case c : {Case{"en", 129}, Case{"it", 145}, Case{"nl", 145}, Case{"fr", 135}, Case{"de", 159}}) {
    WMain& w = LaidOut(c.lang);
    EXPECT_EQ(w.PopupMainTable.Left(), c.left) << c.lang;
    EXPECT_EQ(w.PlusRate.Left() - (w.PopupMainTable.Left() + w.PopupMainTable.Width()), 6) << c.lang;
    EXPECT_EQ(w.PopupMainTable.Top(), w.FieldInput(0).Top()) << c.lang;
  }
}

TEST_F(LanguageLayout, TheMinimumWidthWidensANarrowerWindowOnly) {
  struct Case {
    const char* lang;
    int width, minimum, after;
  };
  for (Case c : {Case{"nl", 480, 510, 510}, Case{"nl", 600, 510, 600}, Case{"en", 440, 500, 500},
                 Case{"it", 440, 510, 510}, Case{"fr", 520, 510, 520}, Case{"de", 440, 500, 500}}) {
    WMain& w = LaidOut(c.lang, c.width);
    EXPECT_EQ(w.MinWidth(), c.minimum) << c.lang << " " << c.width;
    EXPECT_EQ(w.Width(), c.after) << c.lang << " " << c.width;
  }
}

// German keeps the form's place of the pop-ups whose rows fit it, after the common placement, and
// those locked to the right edge move as the window widens; pop-ups with longer German rows are
// widened.
TEST_F(LanguageLayout, GermanKeepsTheFormsPlacesAndMovesTheRightLockedOnes) {
  WMain& w = LaidOut("de");
  ASSERT_EQ(w.Width(), 500);
  EXPECT_EQ(w.PopupDepreciationType.Left(), 258 + 60);
  EXPECT_EQ(w.PopupDepreciationType.Width(), 146) << "wide enough for \"linear (Immobilien)\"";
  EXPECT_EQ(w.PopupMACRSStart.Width(), 146);
  // The country pop-up ends six pixels before the year pop-up, both wide enough for the names.
  EXPECT_EQ(w.PopupLifeTableYear.Left(), 258 + 60);
  EXPECT_EQ(w.PopupLifeTableCountry.Width(), 146);
  EXPECT_EQ(w.PopupLifeTableCountry.Left(), 258 + 60 - 146 - 6);
  EXPECT_EQ(w.FieldInput(0).Left() - w.PopupDepreciationType.Left(), 262 - 258);
  // The start-or-end-of-period choice of the investments stays inside the window, before the
  // number fields.
  EXPECT_EQ(w.PopupInvestmentOccurs.Width(), 80);
  EXPECT_EQ(w.PopupInvestmentOccurs.Left(), 166);
  EXPECT_LE(w.PopupInvestmentOccurs.Left() + w.PopupInvestmentOccurs.Width(), w.FieldInput(4).Left());
  // The change-per-period choice starts after its caption "Periodische Änderung:".
  EXPECT_EQ(w.PopupGradient.Left(), 150);
  EXPECT_EQ(w.PopupCreditCardPayment.Left(), 120);
  EXPECT_EQ(w.PopupCreditCardPayment.Width(), 160);
  EXPECT_EQ(w.PopupFixedVariableInterest.Width(), 134);
  // The widened pop-ups of the right-hand column end where the frequency pop-ups end.
  for (const platform::Control* c : {static_cast<const platform::Control*>(&w.PopupFactorPaymentType),
                                     static_cast<const platform::Control*>(&w.PopupDateAdjustmentDateSeries),
                                     static_cast<const platform::Control*>(&w.PopupHolidayCountry)})
    EXPECT_EQ(c->Left() + c->Width(), w.PopupPeriods(0).Left() + w.PopupPeriods(0).Width()) << c->Name();
}

TEST_F(LanguageLayout, EachLanguagePlacesItsColumn) {
  struct Case {
    const char* lang;
    const char* control;
    int left, width;
  };
  const Case cases[] = {
      {"en", "PopupInvestmentOccurs", 146, 120},   {"it", "PopupDepreciationType", 222, 186},
      {"it", "PopupBondCouponFrequency", 104, 98}, {"fr", "PopupDateAdjustmentDateSeries", 262, 166},
      {"fr", "PopupOptionCallPut", 13, 183},       {"nl", "PopupLoanExtraPmtPPY", 13, 136},
      {"en", "PopupBondCouponFrequency", 13, 98},  {"it", "PopupFactorPaymentType", 238, 170},
      {"en", "PopupYearLength", 318, 146},         {"nl", "PopupCreditCardPayment", 128, 178},
  };
  for (const Case& c : cases) {
    WMain& w = LaidOut(c.lang);
    const platform::Control& control = *w.Find(c.control);
    EXPECT_EQ(control.Left(), c.left) << c.lang << " " << c.control;
    EXPECT_EQ(control.Width(), c.width) << c.lang << " " << c.control;
  }
}

TEST_F(LanguageLayout, PopupsStandOnTheirRows) {
  WMain& w = LaidOut("en");
  EXPECT_EQ(w.PopupPeriods(0).Top(), w.LabelInput(1).Top());
  EXPECT_EQ(w.PopupPeriods(1).Top(), w.LabelInput(2).Top());
  EXPECT_EQ(w.PopupDuration.Top(), w.LabelInput(3).Top());
  EXPECT_EQ(w.PopupInvestmentOccurs.Top(), w.FieldInput(4).Top());
  EXPECT_EQ(w.PopupDayCount.Top(), w.FieldInput(5).Top());
  EXPECT_EQ(w.LabelFixed(3).Top(), w.LabelInput(3).Top());
  EXPECT_EQ(w.LabelFixed(3).Left(), 266 + 60);
  // The country pop-up ends six pixels before the year pop-up.
  EXPECT_EQ(w.PopupLifeTableYear.Left() - (w.PopupLifeTableCountry.Left() + w.PopupLifeTableCountry.Width()), 6);
  EXPECT_EQ(w.PopupLifeTableCountry.Width(), 146);
}

TEST_F(LanguageLayout, AnotherLanguageWordGetsOnlyTheCommonPlacement) {
  WMain& w = Open();
  popups::LanguageLayout(w, "Spanish");
  EXPECT_EQ(w.MinWidth(), 440);
  EXPECT_EQ(w.Width(), 440);
  EXPECT_EQ(w.PopupPeriods(0).Left(), 258);
  EXPECT_EQ(w.PopupAnnuity.Width(), 136) << "the form's width";
  EXPECT_EQ(w.PopupMainTable.Left(), 13 + 140 + 12);
}

TEST_F(LanguageLayout, TheTablePopupStretchesWithTheWindow) {
  WMain& w = LaidOut("en");
  const int left = w.PopupMainTable.Left();
  const int width = w.PopupMainTable.Width();
  w.SetBounds(w.Left(), w.Top(), w.Width() + 100, w.Height());
  EXPECT_EQ(w.PopupMainTable.Left(), left);
  EXPECT_EQ(w.PopupMainTable.Width(), width + 100);
  EXPECT_EQ(w.PlusRate.Left() - (w.PopupMainTable.Left() + w.PopupMainTable.Width()), 6);
}
