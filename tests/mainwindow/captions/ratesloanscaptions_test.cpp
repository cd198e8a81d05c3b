// The captions of the rate, payment, miscellaneous, loan and lease calculations: the option
// choices and languages their rows follow, the settings that go with them, and the agreement of
// every row with the result layout it chooses.
#include <utility>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/captions/captionstestsupport.h"
#include "texts/localizedstring.h"

namespace {

// Checks the rate, payment, loan and lease rows through the same cycle: set an option or disturb a
// field, call Show, read the window. Marked texts reveal what a row leaves unwritten, and odd
// field limits reveal whether it sets up an input field. The last test joins the rows with their
// layouts, running each calculation after several others so that leftover captions come to light.
struct CaptionTables : ::testing::Test, CaptionsFixture {};

using Texts6 = std::array<std::string, 6>;
using Texts4 = std::array<std::string, 4>;

TEST_F(CaptionTables, FindRateFollowsThePaymentTypeAndAnUnlistedTypeKeepsRowsTwoFourFive) {
  WMain& w = OpenCaptions();
  w.values->FindRatePaymentType = 0;
  Show(Calc::FindRate);
  EXPECT_EQ(Labels(), (Texts6{"Payment type:", "Interest is compounded:", "Periods are:", "Number of",
                              "Present value:", "Future value:"}));
  w.values->FindRatePaymentType = 1;
  Show(Calc::FindRate);
  EXPECT_EQ(Label(2), "Payments are made:");
  EXPECT_EQ(Label(4), "");
  EXPECT_EQ(Label(5), "Periodic payment:");

  // With all texts marked, the unlisted type 2 shows which rows depend on the payment type: 2, 4
  // and 5 keep their marks, while 0, 1 and 3 are written regardless.
  MarkAll();
  w.values->FindRatePaymentType = 2;
  Show(Calc::FindRate);
  EXPECT_EQ(Labels(), (Texts6{"Payment type:", "Interest is compounded:", "old 2", "Number of", "old 4", "old 5"}));
  // The result captions do not depend on the payment type, so even an unlisted one gets all four,
  // the last two empty.
  EXPECT_EQ(Captions(), (Texts4{"Nominal annual rate:", "Effective annual rate:", "", ""}));
  EXPECT_FALSE(Details());
}

TEST_F(CaptionTables, AnnuityNamesTheFirstTwoResultsByItsTypeAndKeepsThemForAnUnlistedType) {
  WMain& w = OpenCaptions();
  // Type 3 is unlisted: the first two captions keep their marks, but the totals are written for
  // every type.
  const std::pair<int, Texts4> cases[] = {
      {0, {"Present value:", "Future value:", "Total paid:", "Total interest:"}},
      {1, {"Periodic payment:", "Present value:", "Total paid:", "Total interest:"}},
      {2, {"Periodic payment:", "Future value:", "Total paid:", "Total interest:"}},
      {3, {"old 0", "old 1", "Total paid:", "Total interest:"}},
  };
  for (const auto& [type, expected] : cases) {
    // Needed in each round, or type 3 would show the captions of type 2 instead of the marks.
    MarkAll();
    w.values->AnnuityType = type;
    Show(Calc::Annuity);
    EXPECT_EQ(Captions(), expected) << "annuity type " << type;
    EXPECT_EQ(Label(4), "") << "the annuity pop-up stands in row 4";
    EXPECT_EQ(Label(5), "Number of periods before first payment:");
  }
}

TEST_F(CaptionTables, InflationHidesTheSecondResultWithAnEmptyCaption) {
  WMain& w = OpenCaptions();
  Show(Calc::Inflation);
  EXPECT_FALSE(w.BevelButtonResult(1).Visible());
  EXPECT_EQ(Caption(1), "");
  EXPECT_EQ(Caption(0), "Real annual after-tax rate of return:");
  EXPECT_EQ(Caption(3), "Real annual rate of return after inflation and taxes:");
}

TEST_F(CaptionTables, APerpetuityCountsItsTermInPeriodsAndNothingSetsItBack) {
  WMain& w = OpenCaptions();
  // Starting from 0 makes sure that the 1 below comes from the perpetuity.
  w.values->DurationType = 0;
  Show(Calc::Perpetuity);
  EXPECT_EQ(w.values->DurationType, 1);
  // The value stays in the document values, so later calculations find the term counted in periods
  // until something else changes it.
  for (std::int32_t id : {Calc::Amortization, Calc::SinglePayment, Calc::EffectiveRates}) {
    Show(id);
    EXPECT_EQ(w.values->DurationType, 1) << "id " << id;
  }
}

TEST_F(CaptionTables, TheRatesGroupLeavesTheDatesColumnFalseThoughTheDetailsFlagIsSet) {
  WMain& w = OpenCaptions();
  // The annuity turns the dates column on, so the false below is the work of the switch and not a
  // starting value.
  Show(Calc::Annuity);
  Show(Calc::EffectiveRates);
  EXPECT_TRUE(Details());
  EXPECT_FALSE(w.cv->CanShowPeriodsDates);
}

TEST_F(CaptionTables, EquivalentRatesHideTheFourthField) {
  WMain& w = OpenCaptions();
  // The arguments are visible, integer, minimum, maximum and type. The field starts visible, so
  // hiding it is a change, and its other settings can be checked for being left alone.
  w.FieldInput(3).Properties(true, true, 1, 5, 2);
  Show(Calc::EquivalentRates);
  EXPECT_FALSE(w.FieldInput(3).Visible());
  EXPECT_TRUE(w.FieldInput(3).IsInteger) << "only its visibility changes";
  EXPECT_EQ(w.FieldInput(3).Maximum, 5);
}

constexpr std::int32_t kLoans[] = {Calc::Amortization,
                                   Calc::RuleOf78,
                                   Calc::Balloon,
                                   Calc::InterestOnlyLoan,
                                   Calc::FixedPrincipalLoan,
                                   Calc::SinkingFundLoan,
                                   Calc::PrepaidInterestLoan,
                                   Calc::ExtraPrincipalPaymentsLoan,
                                   Calc::CreditCards,
                                   Calc::EquipmentLease};

TEST_F(CaptionTables, EveryLoanHasDatedDetailsFourResultsAndWritesEveryText) {
  WMain& w = OpenCaptions();
  for (std::int32_t id : kLoans) {
    // A calculation outside the loans comes first, so each loan has to bring its own layout and
    // flags and cannot borrow them from the loan before it. The marks follow because Inflation
    // writes texts too.
    Show(Calc::Inflation);
    MarkAll();
    Show(id);
    EXPECT_TRUE(Details()) << "id " << id;
    EXPECT_TRUE(w.cv->CanShowPeriodsDates) << "id " << id;
    EXPECT_EQ(w.cv->ResultsShown, 22) << "id " << id;
    for (int i = 0; i < 6; ++i) EXPECT_NE(Label(i).substr(0, 3), "old") << "id " << id << " label " << i;
    for (int i = 0; i < 4; ++i) EXPECT_NE(Caption(i).substr(0, 3), "old") << "id " << id << " caption " << i;
  }
}

TEST_F(CaptionTables, TheRuleOf78LoanCaptionsAsTheInstallmentLoan) {
  WMain& w = OpenCaptions();
  Show(Calc::Amortization);
  const auto labels = Labels();
  const auto captions = Captions();
  const double maximum = w.FieldInput(0).Maximum;
  Show(Calc::Inflation);
  // Gives the rate field a maximum of 2, so that the loan's maximum can only return if the Rule of
  // 78 row sets it itself.
  w.FieldInput(0).Properties(false, true, 1, 2, 2);
  Show(Calc::RuleOf78);
  EXPECT_EQ(Labels(), labels);
  EXPECT_EQ(Captions(), captions);
  EXPECT_EQ(w.FieldInput(0).Maximum, maximum);
  EXPECT_EQ(Label(4), "Loan amount:");
  EXPECT_EQ(Caption(0), "Periodic payment:");
}

TEST_F(CaptionTables, CreditCardsAskForTheMinimumPaymentOnlyForAPercentageOfTheDebt) {
  WMain& w = OpenCaptions();
  w.values->CreditCardPaymentType = 0;
  Show(Calc::CreditCards);
  EXPECT_EQ(Label(5), "Absolute minimum payment:");
  w.values->CreditCardPaymentType = 1;
  Show(Calc::CreditCards);
  EXPECT_EQ(Label(5), "");
  // Going back to type 0 shows that the caption is written again after it was emptied, not just
  // kept from the first round.
  w.values->CreditCardPaymentType = 0;
  Show(Calc::CreditCards);
  EXPECT_EQ(Label(5), "Absolute minimum payment:");
}

TEST_F(CaptionTables, TheRateFieldIsSetUpByFiveLoansAndLeftAloneByTheOthers) {
  WMain& w = OpenCaptions();
  for (std::int32_t id : kLoans) {
    // Hidden, integer, limits 3 to 7 and type 2 differ in every property from the setup of 0.01 to
    // 100, so a single property written or missed is noticed. Repeating it for each loan keeps one
    // loan's setup from reaching the next.
    w.FieldInput(0).Properties(false, true, 3, 7, 2);
    Show(id);
    const OTEditNumberField& f = w.FieldInput(0);
    // These five write the whole setup of the rate field; the other loans must leave all five
    // properties, the hidden state included, as they were.
    const bool sets = id == Calc::Amortization || id == Calc::RuleOf78 || id == Calc::InterestOnlyLoan ||
                      id == Calc::FixedPrincipalLoan || id == Calc::ExtraPrincipalPaymentsLoan;
    if (sets) {
      EXPECT_TRUE(f.Visible()) << "id " << id;
      EXPECT_FALSE(f.IsInteger) << "id " << id;
      EXPECT_EQ(f.Minimum, 0.01) << "id " << id;
      EXPECT_EQ(f.Maximum, 100) << "id " << id;
      EXPECT_EQ(f.Type, 0) << "id " << id;
    } else {
      EXPECT_FALSE(f.Visible()) << "id " << id;
      EXPECT_TRUE(f.IsInteger) << "id " << id;
      EXPECT_EQ(f.Minimum, 3) << "id " << id;
      EXPECT_EQ(f.Maximum, 7) << "id " << id;
      EXPECT_EQ(f.Type, 2) << "id " << id;
    }
  }
}

TEST_F(CaptionTables, TheBalloonLoanShowsTheFourthFieldWithoutTouchingItsLimits) {
  WMain& w = OpenCaptions();
  // The limits 2 and 9 are arbitrary marks; only the visibility may differ after Show.
  w.FieldInput(3).Properties(false, true, 2, 9, 2);
  Show(Calc::Balloon);
  EXPECT_TRUE(w.FieldInput(3).Visible());
  EXPECT_TRUE(w.FieldInput(3).IsInteger);
  EXPECT_EQ(w.FieldInput(3).Minimum, 2);
  EXPECT_EQ(w.FieldInput(3).Maximum, 9);
}

// The extra-payment label follows its frequency pop-up where the frequency comes first.
TEST_F(CaptionTables, TheExtraPaymentLabelStandsAfterItsPopupInEnglishDutchAndGerman) {
  struct Case {
    const char* language;
    int popupWidth;
    int expectedLeft;  // 0: the left edge of label 0
  };
  // The placed label starts 6 past the popup: 13 + 114 + 6 = 133, 13 + 136 + 6 = 155 and 13 + 106
  // + 6 = 125. The Italian and French widths have no effect on it.
  const Case cases[] = {{"en", 114, 133}, {"nl", 136, 155}, {"de", 106, 125}, {"it", 100, 0}, {"fr", 120, 0}};
  for (const Case& c : cases) {
    texts::SetCurrentLanguage(c.language);
    WMain& w = OpenCaptions();
    // Comes before Show, because the label's position is worked out from the popup's bounds during
    // the caption step.
    w.PopupLoanExtraPmtPPY.SetBounds(13, w.LabelInput(5).Top(), c.popupWidth, 18);
    Show(Calc::ExtraPrincipalPaymentsLoan);
    const int expected = c.expectedLeft ? c.expectedLeft : w.LabelInput(0).Left();
    EXPECT_EQ(w.LabelInput(5).Left(), expected) << c.language;
    // Only the left edge moves; the label stays on its row in every language.
    EXPECT_EQ(w.LabelInput(5).Top(), 194) << c.language;
  }
}

// Every row against its layout: a hidden result button has an empty caption, a shown one a
// text, for every calculation of these groups and every option code that a row lists.
TEST_F(CaptionTables, AHiddenResultButtonHasAnEmptyCaptionAndAShownOneAText) {
  struct Case {
    std::int32_t id;
    std::int32_t CXDocValues::*choice;
    std::vector<std::int32_t> codes;
  };
  // A null choice with the single code 0 gives one round in which no option is set. Codes that a
  // row does not list are left out, since an annuity of type 3, for example, would keep its first
  // two captions from the calculation before.
  const Case cases[] = {
      {Calc::SinglePayment, nullptr, {0}},
      {Calc::PeriodicPayments, nullptr, {0}},
      {Calc::EffectiveRates, nullptr, {0}},
      {Calc::EquivalentRates, nullptr, {0}},
      {Calc::PeriodicToAnnualRates, nullptr, {0}},
      {Calc::Inflation, nullptr, {0}},
      {Calc::FindRate, &CXDocValues::FindRatePaymentType, {0, 1}},
      {Calc::Annuity, &CXDocValues::AnnuityType, {0, 1, 2}},
      {Calc::Perpetuity, nullptr, {0}},
      {Calc::SinkingFund, nullptr, {0}},
      {Calc::SavingsGoal, nullptr, {0}},
      {Calc::Investments, nullptr, {0}},
      {Calc::PeriodicWithdrawals, nullptr, {0}},
      {Calc::FractionalWithdrawals, nullptr, {0}},
      {Calc::CreditCards, &CXDocValues::CreditCardPaymentType, {0, 1}},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // Credit cards already stand in the table with both payment types; the other nine loans need one
  // round each, which makes 24 entries.
  for (std::int32_t id : kLoans)
    if (id != Calc::CreditCards) all.push_back({id, nullptr, {0}});
  WMain& w = OpenCaptions();
  for (const Case& c : all)
    for (std::int32_t code : c.codes) {
      // The three predecessors leave different buttons visible: all four, all but button 1, and
      // only the first two. A caption that a row forgets to write or to empty therefore disagrees
      // with its button after at least one of them.
      for (std::int32_t before : {Calc::Amortization, Calc::Inflation, Calc::EffectiveRates}) {
        Show(before);
        // Set after the predecessor has run, so that nothing it stores can replace the code before
        // the calculation under test reads it.
        if (c.choice) w.values.get()->*c.choice = code;
        Show(c.id);
        for (int i = 0; i < 4; ++i) {
          const TBBevelButtonResult& b = w.BevelButtonResult(i);
          EXPECT_EQ(b.Visible(), !b.Caption().empty()) << "id " << c.id << " code " << code << " after " << before
                                                       << ": button " << i << " caption \"" << b.Caption() << "\"";
        }
      }
    }
}

}  // namespace
