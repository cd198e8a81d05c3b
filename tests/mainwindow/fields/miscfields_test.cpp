// The Miscellaneous group: the fields of each calculation, the periodic change by gradient, and
// the savings goal and current balance that bound each other while the user types (17).
#include <string>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldstestsupport.h"
#include "mainwindow/form/mminmax.h"

namespace {

// Same pattern as the loans: OpenIn opens and switches once, and tests that need values set
// beforehand or several calculations use OpenFields directly.
struct Miscellaneous : ::testing::Test, FieldsFixture {
  WMain& OpenIn(std::int32_t id) {
    WMain& w = OpenFields();
    w.ChangeCalculation(id);
    return w;
  }
};

// Indexes into FieldInput for the savings goal only; the other calculations put other inputs at
// these positions, so their tests use plain numbers.
constexpr int kBalance = 3, kDeposit = 4, kGoal = 5;

}  // namespace

TEST_F(Miscellaneous, TheGoalStartsAtAValidBalanceAndItsTagSaysSo) {
  WMain& w = OpenIn(Calc::SavingsGoal);
  ASSERT_TRUE(Accepts(w.FieldInput(kBalance), "5000"));
  EXPECT_TRUE(Accepts(w.FieldInput(kGoal), "5000"));
  EXPECT_FALSE(Accepts(w.FieldInput(kGoal), "4999.99"));
  EXPECT_EQ(w.FieldInput(kGoal).HelpTag(), "Enter a value from 5,000 to 1,000,000,000,000");
  // Emptying the balance removes the goal's minimum, so the second half can test the opposite
  // direction: a goal of 5000 becomes the balance's maximum, again inclusive.
  w.FieldInput(kBalance).SetText("");
  ASSERT_TRUE(Accepts(w.FieldInput(kGoal), "5000"));
  EXPECT_TRUE(Accepts(w.FieldInput(kBalance), "5000"));
  EXPECT_FALSE(Accepts(w.FieldInput(kBalance), "5000.01"));
}

TEST_F(Miscellaneous, AnEmptyFieldLeavesTheOtherTheWholeRange) {
  WMain& w = OpenIn(Calc::SavingsGoal);
  Accepts(w.FieldInput(kBalance), "5000");
  Accepts(w.FieldInput(kGoal), "9000");
  w.FieldInput(kBalance).SetText("");
  EXPECT_EQ(Limits(w.FieldInput(kGoal)), Range(0.01, MMinMax::gMaxAmt));
  Accepts(w.FieldInput(kBalance), "5000");
  w.FieldInput(kGoal).SetText("");
  // The goal falls back to a minimum of 0.01 and the balance to 0, since a balance may be zero and
  // a goal may not.
  EXPECT_EQ(Limits(w.FieldInput(kBalance)), Range(0, MMinMax::gMaxAmt));
}

TEST_F(Miscellaneous, RaisingTheGoalAboveATooLargeBalanceMakesTheBalanceValid) {
  WMain& w = OpenIn(Calc::SavingsGoal);
  Accepts(w.FieldInput(kGoal), "1000");
  // The goal of 1000 is the balance's maximum. The rejected 5000 does not become the goal's
  // minimum, otherwise the goal would be tied to an invalid amount.
  ASSERT_FALSE(Accepts(w.FieldInput(kBalance), "5000"));
  EXPECT_TRUE(Accepts(w.FieldInput(kGoal), "6000"));
  EXPECT_TRUE(w.FieldInput(kBalance).IsValid);
  EXPECT_EQ(w.FieldInput(kGoal).Minimum, 0.01) << "until the next change of either field";
  EXPECT_EQ(w.FieldInput(kBalance).Maximum, 6000);
}

TEST_F(Miscellaneous, TypingTheRateOrDepositRewritesTheTagsAndMovesNoLimit) {
  WMain& w = OpenIn(Calc::SavingsGoal);
  Accepts(w.FieldInput(kBalance), "2000");
  Accepts(w.FieldInput(kGoal), "9000");
  for (int typed : {0, kDeposit}) {
    // Overwritten first, so that the expected tags can only come from the step that the typing
    // starts.
    w.FieldInput(kBalance).SetHelpTag("old");
    w.FieldInput(kGoal).SetHelpTag("old");
    w.FieldInput(typed).SetText("7");
    EXPECT_EQ(Limits(w.FieldInput(kBalance)), Range(0, 9000)) << typed;
    EXPECT_EQ(Limits(w.FieldInput(kGoal)), Range(2000, MMinMax::gMaxAmt)) << typed;
    EXPECT_EQ(w.FieldInput(kBalance).HelpTag(), "Enter a value from 0 to 9,000") << typed;
    EXPECT_EQ(w.FieldInput(kGoal).HelpTag(), "Enter a value from 2,000 to 1,000,000,000,000") << typed;
  }
}

TEST_F(Miscellaneous, ThePerpetuitysChangeFollowsTheGradient) {
  WMain& w = OpenFields();
  // Set before the switch, because the calculation reads the gradient when it lays out its fields.
  w.values->GradientType = 1;
  w.ChangeCalculation(Calc::Perpetuity);
  struct Case {
    std::int32_t gradient;
    bool shown;
    double minimum, maximum;
    bool firstPaymentZero;
  };
  // Gradient 1 takes a change between -25 and 25, gradient 2 an amount from 0.01. With 0 the field
  // is hidden but has the limits of 2. Gradient 1 is repeated last to show that a visit to the
  // others leaves nothing behind.
  for (const Case& c : std::vector<Case>{{1, true, -25, 25, false},
                                         {2, true, 0.01, MMinMax::gMaxGradient, true},
                                         {0, false, 0.01, MMinMax::gMaxGradient, false},
                                         {1, true, -25, 25, false}}) {
    w.values->GradientType = c.gradient;
    w.ChangeFieldProperties();
    EXPECT_EQ(w.FieldInput(5).Visible(), c.shown) << c.gradient;
    EXPECT_EQ(Limits(w.FieldInput(5)), Range(c.minimum, c.maximum)) << c.gradient;
    EXPECT_EQ(Accepts(w.FieldInput(4), "0"), c.firstPaymentZero) << c.gradient;
  }
}

// All three calculations use FieldInput(5) for the change, yet with the same gradient each has its
// own minimum, so a switch must set the limits anew.
TEST_F(Miscellaneous, OnlyTheWithdrawalsTakeAChangeOfZero) {
  WMain& w = OpenFields();
  w.values->GradientType = 2;
  w.ChangeCalculation(Calc::PeriodicWithdrawals);
  EXPECT_TRUE(Accepts(w.FieldInput(5), "0"));
  EXPECT_FALSE(Accepts(w.FieldInput(5), "-1"));
  EXPECT_FALSE(Accepts(w.FieldInput(4), "0")) << "the withdrawal starts at 0.01 whatever the gradient";
  w.ChangeCalculation(Calc::Perpetuity);
  EXPECT_FALSE(Accepts(w.FieldInput(5), "0"));
  w.ChangeCalculation(Calc::PeriodicPayments);
  EXPECT_TRUE(Accepts(w.FieldInput(5), "-1")) << "a change of the payments may be negative";
}

TEST_F(Miscellaneous, TheAnnuitysDefermentKeepsItsOwnLimitsAfterTheTermLimits) {
  WMain& w = OpenFields();
  w.values->DurationType = 1;
  w.cv->InputPaymentPeriods = 12;
  w.ChangeCalculation(Calc::Annuity);
  // The order matters: run on its own, the term limits step gives this same field 0 to 600, so the
  // annuity has to write its 3650 after that step. The term of 1200 is 100 years of 12 periods.
  EXPECT_EQ(Limits(w.FieldInput(5)), Range(0, 3650));
  EXPECT_EQ(Limits(w.FieldInput(3)), Range(1, 1200));
  w.YearsPeriodsChangeProperties();
  EXPECT_EQ(Limits(w.FieldInput(5)), Range(0, 600)) << "when the term limits run on their own";
  w.ChangeCalculation(Calc::Perpetuity);
  EXPECT_EQ(Limits(w.FieldInput(3)), Range(1, 100)) << "no term limits in the branch of 6";
}

TEST_F(Miscellaneous, BalancesMayBeZeroPeriodicAmountsNot) {
  WMain& w = OpenFields();
  struct Case {
    std::int32_t id;
    int balance, periodic;
  };
  // The balance stands at index 5 in one calculation and at 3 in the other, while the periodic
  // amount is at 4 in both.
  for (const Case& c : std::vector<Case>{{Calc::Investments, 5, 4}, {Calc::SavingsGoal, 3, 4}}) {
    w.ChangeCalculation(c.id);
    EXPECT_TRUE(Accepts(w.FieldInput(c.balance), "0")) << c.id;
    EXPECT_FALSE(Accepts(w.FieldInput(c.periodic), "0")) << c.id;
    EXPECT_TRUE(Accepts(w.FieldInput(c.periodic), "0.01")) << c.id;
  }
}

TEST_F(Miscellaneous, EachCalculationsFields) {
  WMain& w = OpenFields();
  // Without a gradient the perpetuity hides its change field, which is why 5 is absent from its
  // expected list.
  w.values->GradientType = 0;
  struct Case {
    std::int32_t id;
    const char* shown;  // the indexes of the shown number fields
    int termLimitCalls;
  };
  for (const Case& c : std::vector<Case>{{Calc::Annuity, "0345", 1},
                                         {Calc::Perpetuity, "034", 0},
                                         {Calc::SinkingFund, "034", 1},
                                         {Calc::SavingsGoal, "0345", 0},
                                         {Calc::Investments, "0345", 1},
                                         {Calc::PeriodicWithdrawals, "034", 0},
                                         {Calc::FractionalWithdrawals, "034", 1}}) {
    w.values->Calculation = c.id;
    // Drops the calls of earlier cases and of opening, so that the count covers this one set-up.
    log.Clear();
    w.ChangeFieldProperties();
    std::string shown;
    for (int i = 0; i < 6; ++i)
      if (w.FieldInput(i).Visible()) shown += std::to_string(i);
    EXPECT_EQ(shown, c.shown) << c.id;
    EXPECT_EQ(log.Count("YearsPeriodsChangeProperties"), c.termLimitCalls) << c.id;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.FieldInput(i).TabIndex(), i) << c.id;
  }
}
