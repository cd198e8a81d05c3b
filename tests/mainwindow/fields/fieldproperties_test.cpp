// The field-property step: its frame (title, date fields hidden, row 3 realigned, tab order,
// the alert for an unknown id) and the branches of the Rates and Payments groups, checked as
// the user meets them: which fields show and which values they accept.
#include <string>
#include <vector>

#include "mainwindow/behaviour/helptag.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldbranch.h"
#include "mainwindow/fields/fieldstestsupport.h"
#include "mainwindow/form/mminmax.h"
#include "platform/fakes.h"

namespace {

// Runs the field-property step for one calculation after another and looks at its effect on the
// shared number fields, date fields and titles. The step reads the calculation and the option
// codes from the window's values, so a test stores them first and then either changes the
// calculation or reruns the step directly. The tests rest on what carries over between runs: a
// field that a branch merely hides keeps its limits, type and text, whereas the date fields, the
// term's row and the tab order are put right again on each run. Whole states are compared as text
// or as structs, so that an unexpected change in any recorded property shows.
struct FieldProperties : ::testing::Test, FieldsFixture {
  // Switches to the calculation with the option codes already stored, as the pop-up handlers
  // store them before the step runs.
  void SwitchTo(WMain& w, std::int32_t id) { w.ChangeCalculation(id); }
  // Reruns the step for a changed option, as the option pop-ups' handlers do.
  void Option(WMain& w, std::int32_t& code, std::int32_t value) {
    // The reference leads into the window's own values, so the step below already reads the new
    // code.
    code = value;
    w.ChangeFieldProperties();
  }
};

}  // namespace

// Fields 3 to 5 must be hidden here, which other tests use as a starting point: after Inflation, a
// visible field 4 or 5 was shown by the step under test.
TEST_F(FieldProperties, InflationShowsItsThreeRatesWithTheTaxRateUpTo55) {
  WMain& w = OpenFields();
  SwitchTo(w, Calc::Inflation);
  for (int i : {0, 1, 2}) EXPECT_TRUE(w.FieldInput(i).Visible()) << i;
  for (int i : {3, 4, 5}) EXPECT_FALSE(w.FieldInput(i).Visible()) << i;
  EXPECT_FALSE(w.FieldDate(0).Visible());
  EXPECT_FALSE(w.FieldDate(1).Visible());
  EXPECT_TRUE(Accepts(w.FieldInput(1), "55"));
  EXPECT_FALSE(Accepts(w.FieldInput(1), "55.01"));
  EXPECT_TRUE(Accepts(w.FieldInput(1), "0"));
  EXPECT_TRUE(Accepts(w.FieldInput(2), "100"));
  EXPECT_FALSE(Accepts(w.FieldInput(0), "0"));
  EXPECT_EQ(w.CalculationTitle.Text(), "Inflation and Taxes");
  EXPECT_EQ(w.CalculationTitleShadow.Text(), w.CalculationTitle.Text());
}

TEST_F(FieldProperties, AHiddenFieldKeepsTheLimitsOfTheLastBranchThatShowedIt) {
  WMain& w = OpenFields();
  // Code 1 gives field 5 percent limits of -25 to 25. The effective rates hide the field without
  // touching them, so they can be read back along with the text "3".
  w.values->GradientType = 1;
  SwitchTo(w, Calc::PeriodicPayments);
  w.FieldInput(5).SetText("3");
  SwitchTo(w, Calc::EffectiveRates);
  EXPECT_FALSE(w.FieldInput(5).Visible());
  EXPECT_EQ(w.FieldInput(5).Minimum, -25);
  EXPECT_EQ(w.FieldInput(5).Maximum, 25);
  EXPECT_EQ(w.FieldInput(5).Type, kPercent);
  EXPECT_EQ(w.FieldInput(5).Text(), "3");
  // No rerun is needed after this store, since the switch that follows runs the step and reads the
  // code.
  w.values->GradientType = 2;
  SwitchTo(w, Calc::PeriodicPayments);
  EXPECT_TRUE(w.FieldInput(5).Visible());
  EXPECT_EQ(w.FieldInput(5).Minimum, -MMinMax::gMaxGradient) << "set again from the current gradient";
  EXPECT_EQ(w.FieldInput(5).Type, kAmount);
}

TEST_F(FieldProperties, PeriodicPaymentsFollowTheGradient) {
  WMain& w = OpenFields();
  SwitchTo(w, Calc::PeriodicPayments);
  EXPECT_FALSE(w.FieldInput(5).Visible()) << "no gradient";
  struct Case {
    std::int32_t gradient;
    bool firstPaymentOfHalfACent;
    std::string lowestChange, highestChange, beyondHighest;
  };
  // The codes run 2, 1, 0, 2, so the last row proves that the amount limits return after a percent
  // gradient and after none. The two rows for code 2 also write the same limit with and without
  // thousands separators.
  const std::vector<Case> cases = {
      {2, true, "-100,000,000,000", "100,000,000,000", "100,000,000,000.01"},
      {1, false, "-25", "25", "25.01"},
      {0, false, "", "", ""},
      {2, true, "-100000000000", "100000000000", "100000000001"},
  };
  for (const Case& c : cases) {
    Option(w, w.values->GradientType, c.gradient);
    // 0.005 lies below the usual lowest payment of 0.01, and just code 2 lets it through.
    EXPECT_EQ(Accepts(w.FieldInput(4), "0.005"), c.firstPaymentOfHalfACent) << "gradient " << c.gradient;
    EXPECT_TRUE(Accepts(w.FieldInput(4), "0.01")) << "gradient " << c.gradient;
    EXPECT_EQ(w.FieldInput(5).Visible(), c.gradient != 0) << "gradient " << c.gradient;
    // Without a gradient the field is hidden and the case has no limits to try.
    if (c.gradient == 0) continue;
    EXPECT_TRUE(Accepts(w.FieldInput(5), c.lowestChange)) << "gradient " << c.gradient;
    EXPECT_TRUE(Accepts(w.FieldInput(5), c.highestChange)) << "gradient " << c.gradient;
    EXPECT_FALSE(Accepts(w.FieldInput(5), c.beyondHighest)) << "gradient " << c.gradient;
  }
}

// Code 1 changes the maximum of field 5 and nothing else checked here: field 4 keeps its range
// from 1, and 0.5 is refused in both fields.
TEST_F(FieldProperties, FindRateLowersThePaymentsMaximumForPeriodicPayments) {
  WMain& w = OpenFields();
  SwitchTo(w, Calc::FindRate);
  EXPECT_EQ(w.FieldInput(5).Maximum, MMinMax::gMaxAmt);
  Option(w, w.values->FindRatePaymentType, 1);
  EXPECT_EQ(w.FieldInput(5).Maximum, MMinMax::gMaxPmt);
  EXPECT_EQ(w.FieldInput(4).Minimum, 1);
  EXPECT_EQ(w.FieldInput(4).Maximum, MMinMax::gMaxAmt);
  for (int i : {4, 5}) {
    EXPECT_FALSE(Accepts(w.FieldInput(i), "0.5")) << i;
    EXPECT_TRUE(Accepts(w.FieldInput(i), "1")) << i;
  }
  for (int i : {0, 1, 2}) EXPECT_FALSE(w.FieldInput(i).Visible()) << "row " << i << " holds a pop-up";
}

// The same text in the same field passes and is then refused, so the second calculation must
// replace the limits of the first rather than inherit them.
TEST_F(FieldProperties, OnlyThePeriodicRateTakesFourDecimals) {
  WMain& w = OpenFields();
  SwitchTo(w, Calc::PeriodicToAnnualRates);
  EXPECT_TRUE(Accepts(w.FieldInput(0), "0.0001"));
  SwitchTo(w, Calc::EffectiveRates);
  EXPECT_FALSE(Accepts(w.FieldInput(0), "0.0001"));
  EXPECT_TRUE(Accepts(w.FieldInput(0), "0.01"));
}

TEST_F(FieldProperties, TheTermLimitsRunRightAfterTheTermFieldIsSet) {
  WMain& w = OpenFields();
  std::vector<std::string> seen;
  // Called while the step is still running, at the moment the term's limits are logged, which
  // makes the order of the settings visible: field 3 must be complete and field 4 not yet shown.
  log.watch = [&](WMain& w, const std::string& call) {
    if (call != "YearsPeriodsChangeProperties()") return;
    seen.push_back(Describe(StateOf(w.FieldInput(3))) + " / FieldInput(4) " +
                   (w.FieldInput(4).Visible() ? "set" : "not set"));
  };
  for (std::int32_t id : {Calc::SinglePayment, Calc::PeriodicPayments, Calc::FindRate}) {
    // Inflation hides fields 3 and 4, so a visible field 4 in the record could come from nothing
    // but the run that follows. What this preparing run recorded is then dropped.
    w.values->Calculation = Calc::Inflation;
    w.ChangeFieldProperties();
    seen.clear();
    w.values->Calculation = id;
    w.ChangeFieldProperties();
    const std::string expected =
        "shown integer 1.000000 to 100.000000 kind 2 tab 3 top 138 text \"\" / FieldInput(4) not set";
    // One entry is expected, so a second call during the same step would fail as well.
    EXPECT_EQ(seen, std::vector<std::string>{expected}) << id;
  }
}

TEST_F(FieldProperties, AnOptionCodeOutsideThePopupLeavesItsFieldsAsTheyWere) {
  WMain& w = OpenFields();
  SwitchTo(w, Calc::Inflation);
  // Taken right after Inflation, with both fields hidden; equality afterwards means that code 7
  // neither showed them nor changed their limits.
  NumberFieldState four = StateOf(w.FieldInput(4)), five = StateOf(w.FieldInput(5));
  w.values->GradientType = 7;
  SwitchTo(w, Calc::PeriodicPayments);
  EXPECT_EQ(StateOf(w.FieldInput(4)), four) << Describe(StateOf(w.FieldInput(4)));
  EXPECT_EQ(StateOf(w.FieldInput(5)), five) << Describe(StateOf(w.FieldInput(5)));
  EXPECT_TRUE(w.FieldInput(3).Visible()) << "the term is set before the code is read";
  EXPECT_EQ(w.FieldInput(3).Maximum, 100);

  // Back to the same starting point, so that the second unknown code is judged on its own.
  SwitchTo(w, Calc::Inflation);
  four = StateOf(w.FieldInput(4));
  five = StateOf(w.FieldInput(5));
  w.values->FindRatePaymentType = 5;
  SwitchTo(w, Calc::FindRate);
  EXPECT_EQ(StateOf(w.FieldInput(4)), four) << Describe(StateOf(w.FieldInput(4)));
  EXPECT_EQ(StateOf(w.FieldInput(5)), five) << Describe(StateOf(w.FieldInput(5)));
}

TEST_F(FieldProperties, TabWalksTheShownFieldsInRowOrder) {
  WMain& w = OpenFields();
  // Starts from the reverse order, 20 down to 15, so that a step which left the indexes alone
  // could not pass.
  for (int i = 0; i < 6; ++i) w.FieldInput(i).SetTabIndex(20 - i);
  w.DetailField.SetVisible(false);
  w.values->GradientType = 1;
  struct Case {
    std::int32_t id;
    std::vector<int> order;
  };
  for (const Case& c : std::vector<Case>{{Calc::PeriodicPayments, {0, 3, 4, 5}}, {Calc::Inflation, {0, 1, 2}}}) {
    SwitchTo(w, c.id);
    // Hidden after the switch, so that what the switch itself shows is covered too. The cast in
    // the walk relies on this, because the focus has to land on a number field.
    HideAllButInputs(w);
    w.FieldInput(c.order.front()).SetFocus();
    std::vector<int> walked = {c.order.front()};
    for (size_t step = 1; step < c.order.size(); ++step) {
      w.FocusNext();
      walked.push_back(static_cast<OTEditNumberField*>(w.Focus())->Index());
    }
    EXPECT_EQ(walked, c.order) << c.id;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.FieldInput(i).TabIndex(), i) << c.id << " hidden fields included";
  }
}

TEST_F(FieldProperties, ASecondRunLeavesEveryFieldAsTheFirst) {
  WMain& w = OpenFields();
  w.values->DurationType = 1;
  w.cv->InputPaymentPeriods = 12;
  struct Case {
    std::int32_t id;
    // Null for a calculation without an option code; its single 0 then just gives the loop one
    // pass.
    std::int32_t* option;
    std::vector<std::int32_t> codes;
  };
  const std::vector<Case> cases = {
      {Calc::EffectiveRates, nullptr, {0}},
      {Calc::EquivalentRates, nullptr, {0}},
      {Calc::PeriodicToAnnualRates, nullptr, {0}},
      {Calc::Inflation, nullptr, {0}},
      {Calc::FindRate, &w.values->FindRatePaymentType, {0, 1}},
      {Calc::SinglePayment, nullptr, {0}},
      {Calc::PeriodicPayments, &w.values->GradientType, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    for (std::int32_t code : c.codes) {
      if (c.option) *c.option = code;
      w.values->Calculation = c.id;
      w.ChangeFieldProperties();
      // The step must depend on the stored values and not on the fields' present state: the second
      // run starts from what the first one left and has to end the same.
      const std::string first = Snapshot(w);
      w.ChangeFieldProperties();
      EXPECT_EQ(Snapshot(w), first) << c.id << " code " << code;
    }
  }
}

TEST_F(FieldProperties, EveryRunHidesTheDatesAndPutsTheTermBackOnItsRow) {
  WMain& w = OpenFields();
  // The dates are shown and the term is moved to row 4 by hand, as a previous calculation might
  // have left them.
  w.FieldDate(0).SetVisible(true);
  w.FieldDate(1).SetVisible(true);
  w.FieldInput(3).SetTop(w.LabelInput(4).Top());
  SwitchTo(w, Calc::SinglePayment);
  EXPECT_FALSE(w.FieldDate(0).Visible());
  EXPECT_FALSE(w.FieldDate(1).Visible());
  EXPECT_EQ(w.FieldInput(3).Top(), w.LabelInput(3).Top());
}

TEST_F(FieldProperties, AnUnknownIdAlertsEmptiesTheTitleAndLeavesTheFields) {
  WMain& w = OpenFields();
  w.values->GradientType = 2;
  SwitchTo(w, Calc::PeriodicPayments);
  const std::string before = Snapshot(w);
  // Shown after the snapshot was taken with the date hidden, so equality at the end also proves
  // that the step hid it before it gave up on the id.
  w.FieldDate(0).SetVisible(true);
  w.values->Calculation = 54;
  w.ChangeFieldProperties();
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].message, "Error");
  EXPECT_EQ(fakes.alerts.shown[0].explanation, "Unknown calculation! Number: 54");
  EXPECT_EQ(w.CalculationTitle.Text(), "");
  EXPECT_EQ(w.CalculationTitleShadow.Text(), "");
  EXPECT_EQ(Snapshot(w), before) << "the date fields are hidden as for every id";
}

TEST_F(FieldProperties, TheHelpTagNamesTheLimitsInTheSystemsFormat) {
  WMain& w = OpenFields();
  struct Case {
    double minimum, maximum;
    const char* tag;
  };
  // The tag is built from the field's current limits, hence MinMax comes first. 10000 becomes
  // "10,000", and decimals appear where the limit has them, as in 0.01.
  for (const Case& c : std::vector<Case>{{0, 10000, "Enter a value from 0 to 10,000"},
                                         {0.01, 100, "Enter a value from 0.01 to 100"},
                                         {-25, 25, "Enter a value from -25 to 25"},
                                         {1, MMinMax::gMaxAmt, "Enter a value from 1 to 1,000,000,000,000"}}) {
    w.FieldInput(0).MinMax(c.minimum, c.maximum);
    helptags::SetLimitsHelpTag(w.FieldInput(0));
    EXPECT_EQ(w.FieldInput(0).HelpTag(), c.tag) << c.minimum << " to " << c.maximum;
  }
}

// The range reaches beyond the ids in use at both ends and includes 54, unknown in the test above.
// A calculation added to one of the two lookups but not to the other fails here.
TEST_F(FieldProperties, EveryCalculationHasABranchAndNoOtherIdHasOne) {
  for (std::int32_t id = -1; id <= 60; ++id)
    EXPECT_EQ(fields::FindBranch(id) != nullptr, !WMain::UnknownCalculation(id)) << id;
}
