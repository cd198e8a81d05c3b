// The focus memory and the focus restore on the program's own window: every folder's steps,
// the real layouts of the calculations, and the platform's focus (a hidden control takes no
// focus; the focus handlers run inside SetFocus).
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/calculationmenu.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/memory/focusrecord.h"

namespace {

namespace G = MGlobalsAndConstants;
using Rows = std::vector<int>;

struct FocusRestore : ::testing::Test, MainWindowFixture {
  FocusRestore() {
    Open([](WMainSteps& s) {
      BindMainWindowSteps(s);
      // The details list's own focus handlers, as the flags need them.
      s.DetailField_GotFocus.Bind([](WMain& w) {
        memory::ClearFocusData(w);
        w.DetailField.SetHasFocus(true);
      });
      s.DetailField_LostFocus.Bind([](WMain& w) { w.DetailField.SetHasFocus(false); });
    });
    w().Show();
  }

  // Lays out calculation `id` as a switch does, with no control focused. The life calculations
  // show their age fields only with a life table loaded, which this window has not: their
  // fields are shown as with one.
  void Layout(std::int32_t id) {
    if (w().LastCalc == id) w().LastCalc = 0;
    w().ChangeCalculation(id);
    using namespace Calc;
    int first = 0, last = -1;
    if (id == Probability || id == WholeLifeInsurancePremium)
      first = 2, last = 4;
    else if (id == TemporaryLifeAnnuityPremium || id == TemporaryLifeAnnuityPayment)
      first = 1, last = 5;
    else if (WMain::IsALifeCalc(id))
      first = 2, last = 5;
    for (int k = first; k <= last; ++k) w().FieldInput(k).SetVisible(true);
    w().ClearFocus();
  }
  void Remember(const Rows& rows) {
    w().SavedFocusField = {};
    for (int r : rows) w().SavedFocusField[static_cast<std::size_t>(r)] = true;
  }
  // Restores the focus from the rows remembered and names the control that has it.
  std::string Restore(const Rows& rows) {
    w().ClearFocus();
    Remember(rows);
    w().InputRestoreFocusField();
    return Focused();
  }
  // "N0".."N5", "D0", "D1", "L" or "" for the control with the window's focus.
  std::string Focused() {
    const platform::Control* f = w().Focus();
    for (int k = 0; k < 6; ++k)
      if (f == &w().FieldInput(k)) return "N" + std::to_string(k);
    for (int k = 0; k < 2; ++k)
      if (f == &w().FieldDate(k)) return "D" + std::to_string(k);
    if (f == &w().DetailField) return "L";
    return f ? f->Name() : "";
  }
  // The nine focus flags in the same names, those set.
  std::string Flags() {
    std::string set;
    for (int k = 0; k < 6; ++k)
      if (w().FieldInput(k).HasFocus) set += "N" + std::to_string(k);
    for (int k = 0; k < 2; ++k)
      if (w().FieldDate(k).HasFocus) set += "D" + std::to_string(k);
    if (w().DetailField.HasFocus()) set += "L";
    return set;
  }
  std::string Memory() {
    std::string set;
    for (int k = 0; k < 6; ++k)
      if (w().SavedFocusField[static_cast<std::size_t>(k)]) set += std::to_string(k);
    return set;
  }
  static std::string Show(const Rows& rows) {
    std::string s = "{";
    for (int r : rows) s += std::to_string(r);
    return s + "}";
  }
  void ShowDetails() {
    w().PopupArrowDetails.SetValue(true);
    ASSERT_TRUE(w().DetailField.Visible());
  }
};

struct Case {
  std::int32_t id;
  Rows remembered;
  const char* focused;
};

void ExpectCases(FocusRestore& t, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    t.Layout(c.id);
    EXPECT_EQ(t.Restore(c.remembered), c.focused)
        << "calculation " << c.id << ", remembered " << FocusRestore::Show(c.remembered);
  }
}

}  // namespace

// The first restores after the start, with nothing remembered: each rule's default, or the first
// visible input where the default is hidden or the rule makes no choice.
TEST_F(FocusRestore, WithNothingRememberedEachRuleGivesItsDefault) {
  using namespace Calc;
  std::vector<Case> cases;
  for (std::int32_t id : {EffectiveRates,
                          EquivalentRates,
                          PeriodicToAnnualRates,
                          Inflation,
                          SinglePayment,
                          PeriodicPayments,
                          CompoundInterestDates,
                          ActuarialInterestDates,
                          SimpleInterestDates,
                          Factors,
                          Annuity,
                          Perpetuity,
                          SavingsGoal,
                          SinkingFund,
                          Investments,
                          PeriodicWithdrawals,
                          FractionalWithdrawals,
                          BSOptionPricing,
                          BSImpliedVolatility,
                          CapitalizedCost})
    cases.push_back({id, {}, "N0"});
  cases.push_back({FindRate, {}, "N5"});
  for (std::int32_t id : {DepreciationClassic, DepreciationMACRS, DateSeries, BankHolidays})
    cases.push_back({id, {}, "N1"});
  for (std::int32_t id : {Time, TermDate, YearFraction, PeriodsDays}) cases.push_back({id, {}, "D0"});
  for (std::int32_t id : {Amortization, RuleOf78, Balloon, InterestOnlyLoan, FixedPrincipalLoan, SinkingFundLoan,
                          PrepaidInterestLoan, ExtraPrincipalPaymentsLoan, CreditCards, EquipmentLease, BondBookValue,
                          BondDuration, BondPrice, BondYield, ZeroBondPrice, ZeroBondYield})
    cases.push_back({id, {}, "N0"});
  for (std::int32_t id : {Probability, WholeLifeInsurancePremium, NYearTermInsurance, NYearTermEndowment})
    cases.push_back({id, {}, "N2"});
  for (std::int32_t id : {TemporaryLifeAnnuityPremium, TemporaryLifeAnnuityPayment}) cases.push_back({id, {}, "N1"});
  // The default FieldInput(1) is hidden here: the first shown input takes the focus.
  for (std::int32_t id : {PureEndowmentPremium, PureEndowmentPayment, WholeLifeAnnuityPremium, WholeLifeAnnuityPayment})
    cases.push_back({id, {}, "N2"});
  ASSERT_EQ(cases.size(), 55U);
  ExpectCases(*this, cases);
}

TEST_F(FocusRestore, OnlyRowFourRememberedFromAnotherCalculation) {
  using namespace Calc;
  ExpectCases(*this, {{Inflation, {4}, "N2"},
                      {FindRate, {4}, "N4"},
                      {Factors, {4}, "N0"},
                      {Time, {4}, "D1"},
                      {TermDate, {4}, "N1"},
                      {DateSeries, {4}, "N1"},
                      // 44 hides FieldInput(4): the fallback gives the first shown input.
                      {SinkingFundLoan, {4}, "N0"}});
}

TEST_F(FocusRestore, OnlyRowTwoRememberedAsACouponBondsSecondDateLeavesIt) {
  using namespace Calc;
  std::vector<Case> cases;
  for (std::int32_t id : {Amortization, RuleOf78, Balloon, InterestOnlyLoan, FixedPrincipalLoan, SinkingFundLoan,
                          PrepaidInterestLoan, ExtraPrincipalPaymentsLoan, CreditCards})
    cases.push_back({id, {2}, "N0"});
  for (std::int32_t id :
       {EquipmentLease, Probability, PureEndowmentPremium, PureEndowmentPayment, WholeLifeAnnuityPremium,
        WholeLifeAnnuityPayment, TemporaryLifeAnnuityPremium, TemporaryLifeAnnuityPayment, WholeLifeInsurancePremium,
        NYearTermInsurance, NYearTermEndowment})
    cases.push_back({id, {2}, "N2"});
  for (std::int32_t id : {BondBookValue, BondDuration, BondPrice, BondYield}) cases.push_back({id, {2}, "D1"});
  ExpectCases(*this, cases);
}

// The highest tested row wins; rows a rule does not test lead to its default.
TEST_F(FocusRestore, SeveralOrUntestedRowsRemembered) {
  using namespace Calc;
  ExpectCases(*this, {{BondBookValue, {1, 3}, "N3"},
                      {BondBookValue, {1}, "D0"},
                      {ExtraPrincipalPaymentsLoan, {5}, "N0"},
                      {Probability, {5}, "N2"},
                      {Inflation, {0, 4}, "N0"},
                      {FindRate, {1, 4}, "N3"},
                      {CapitalizedCost, {1, 2}, "N2"}});
}

// The rules left open: 46 follows 9 and 30, which show the same two dates on rows 0 and 1; 26
// and 27 follow 10, 11 and 12, which show the same fields on the same rows.
TEST_F(FocusRestore, PeriodsDaysAndTheZeroCouponBondsFollowTheirLayoutsTwins) {
  using namespace Calc;
  std::vector<Case> cases{
      {PeriodsDays, {1}, "D1"}, {PeriodsDays, {0}, "D0"}, {PeriodsDays, {4}, "D0"}, {PeriodsDays, {}, "D0"}};
  for (std::int32_t id : {ZeroBondPrice, ZeroBondYield, CompoundInterestDates}) {
    cases.push_back({id, {4, 2}, "N4"});
    cases.push_back({id, {2, 3}, "D0"});
    cases.push_back({id, {3}, "D1"});
    cases.push_back({id, {5}, "N0"});
  }
  ExpectCases(*this, cases);
}

// Rows that name an option's field count only while the option shows it.
TEST_F(FocusRestore, TheGradientAndTheMinimumPaymentCountOnlyWhileShown) {
  using namespace Calc;
  for (std::int32_t id : {PeriodicPayments, Perpetuity, PeriodicWithdrawals}) {
    w().values->GradientType = 0;
    ExpectCases(*this, {{id, {5, 4}, "N4"}, {id, {5, 3}, "N3"}, {id, {5}, "N0"}});
    w().values->GradientType = 1;
    ExpectCases(*this, {{id, {5, 4}, "N5"}});
  }
  w().values->GradientType = 0;
  w().values->CreditCardPaymentType = 0;
  ExpectCases(*this, {{CreditCards, {5, 4}, "N5"}});
  w().values->CreditCardPaymentType = 1;
  ExpectCases(*this, {{CreditCards, {5}, "N0"}, {CreditCards, {5, 4}, "N4"}, {CreditCards, {5, 3}, "N3"}});
}

// The depreciation types without a salvage percentage hide FieldInput(4).
TEST_F(FocusRestore, ClassicDepreciationTakesFieldOneWhileFieldFourIsHidden) {
  w().values->DepreciationTypeClassic = 1;
  ExpectCases(*this, {{Calc::DepreciationClassic, {4}, "N4"}});
  w().values->DepreciationTypeClassic = 0;
  Layout(Calc::DepreciationClassic);
  ASSERT_FALSE(w().FieldInput(4).Visible());
  EXPECT_EQ(Restore({4}), "N1");
  EXPECT_EQ(Restore({4, 3}), "N1") << "the row 4 test holds and ends the rule";
  EXPECT_EQ(Restore({3}), "N3");
}

// A number field leaves its row alone remembered, a date field adds its row; a switch that hides
// the focused date field keeps both rows, and the field the rule picks rewrites the record.
TEST_F(FocusRestore, ASwitchFollowsTheRowsTheUserLeft) {
  Layout(Calc::CompoundInterestDates);
  w().FieldInput(4).SetFocus();
  w().FieldDate(0).SetFocus();
  ASSERT_EQ(Memory(), "24");
  ASSERT_EQ(Flags(), "D0");
  w().ChangeCalculation(Calc::SinglePayment);
  EXPECT_EQ(Focused(), "N4");
  EXPECT_EQ(Flags(), "N4");
  EXPECT_EQ(Memory(), "4");
}

TEST_F(FocusRestore, TheFocusReturnsWithTheCaretAtTheEndOfTheText) {
  Layout(Calc::Amortization);
  w().DoingUpdate = true;
  for (int k : {0, 3, 4}) {
    w().FieldInput(k).SetText("1234");
    w().FieldInput(k).SetSelection(1, 2);
  }
  w().DoingUpdate = false;
  EXPECT_EQ(Restore({3}), "N3");
  for (int k : {0, 3, 4}) {
    EXPECT_EQ(w().FieldInput(k).SelStart(), 4) << k;
    EXPECT_EQ(w().FieldInput(k).SelLength(), 0) << k;
  }
}

// The details list keeps the focus it holds at a switch or an activation: no caret moves and no
// rule runs.
TEST_F(FocusRestore, TheDetailsListKeepsTheFocus) {
  Layout(Calc::Amortization);
  ShowDetails();
  Remember({4});
  w().DoingUpdate = true;
  w().FieldInput(0).SetText("6.5");
  w().FieldInput(0).SetSelection(0, 1);
  w().DoingUpdate = false;
  w().DetailField.SetFocus();
  ASSERT_EQ(Flags(), "L");
  w().Event_Activate();
  EXPECT_EQ(Focused(), "L");
  EXPECT_EQ(Flags(), "L");
  EXPECT_EQ(Memory(), "4");
  EXPECT_EQ(w().FieldInput(0).SelStart(), 0) << "no caret moves";
  w().ChangeCalculation(Calc::Balloon);
  ASSERT_TRUE(w().DetailField.Visible());
  EXPECT_EQ(Focused(), "L");
  EXPECT_EQ(Flags(), "L");
  EXPECT_EQ(Memory(), "4");
}

// Hiding the details from the disclosure triangle while the list holds the focus gives it to the
// field of the rule, whatever field the window handed it on to as the list hid.
TEST_F(FocusRestore, HidingTheDetailsGivesTheFocusByTheRule) {
  Layout(Calc::Amortization);
  ShowDetails();
  Remember({4});
  w().DetailField.SetFocus();
  w().PopupArrowDetails.SetValue(false);
  ASSERT_FALSE(w().DetailField.Visible());
  EXPECT_EQ(Focused(), "N4");
  EXPECT_EQ(Flags(), "N4");
  EXPECT_EQ(Memory(), "4");
}

// With the rule's control hidden and no control focused, the first shown input by row: a number
// field before a date field level with the row's caption, then the shown details list.
TEST_F(FocusRestore, TheFallbackTakesTheFirstShownInputByRow) {
  Layout(Calc::CompoundInterestDates);
  w().FieldInput(0).SetVisible(false);
  EXPECT_EQ(Restore({}), "D0") << "row 2";
  w().FieldDate(0).SetVisible(false);
  EXPECT_EQ(Restore({}), "D1") << "row 3";
  w().FieldDate(1).SetTop(w().LabelInput(4).Top());
  EXPECT_EQ(Restore({}), "N4") << "the number field of row 4 before the date beside it";
  w().FieldInput(4).SetVisible(false);
  EXPECT_EQ(Restore({}), "D1");
  w().FieldDate(1).SetTop(w().LabelInput(4).Top() + 1);
  w().DetailField.SetVisible(true);
  EXPECT_EQ(Restore({}), "L") << "a date level with no caption is passed over";
  w().DetailField.SetVisible(false);
  EXPECT_EQ(Restore({}), "");
  EXPECT_EQ(Flags(), "");
}

// After every restore at most one flag is set, and it names the control with the focus; a
// shown input always ends with the focus.
TEST_F(FocusRestore, AfterEveryRestoreTheFlagsNameTheFocusedControl) {
  const std::vector<Rows> memories{{}, {0}, {1}, {2}, {3}, {4}, {5}, {2, 4}, {1, 3}, {0, 1, 2, 3, 4, 5}};
  for (std::int32_t id : MCalculationMenu::CalculationOrder()) {
    Layout(id);
    for (const Rows& m : memories) {
      const std::string focused = Restore(m);
      EXPECT_EQ(Flags(), focused) << "calculation " << id << ", remembered " << Show(m);
      EXPECT_NE(focused, "") << "calculation " << id << ", remembered " << Show(m);
    }
  }
}

// A focus handed on by the window as the focused field hides records nothing; the user's own
// focus does.
TEST_F(FocusRestore, AFocusHandedOnFromAHiddenFieldIsNotRemembered) {
  Layout(Calc::Amortization);
  w().FieldInput(3).SetFocus();
  ASSERT_EQ(Memory(), "3");
  w().FieldInput(3).SetVisible(false);
  EXPECT_NE(Focused(), "");
  EXPECT_NE(Focused(), "N3");
  EXPECT_EQ(Memory(), "3");
  w().FieldInput(0).SetFocus();
  EXPECT_EQ(Memory(), "0");
}
