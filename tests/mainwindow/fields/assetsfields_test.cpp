// The Assets group: the fields of 22, 28 (by depreciation method) and 33, and the salvage value
// kept within the asset cost while the user types in 22 and 28.
#include <string>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldstestsupport.h"
#include "mainwindow/form/mminmax.h"
#include "widgets/otcolors.h"

namespace {

// Types into the asset calculations' fields and checks the limits, validity, help tags and
// visibility that result. Cost and salvage value bound each other: the cost is the salvage value's
// maximum, and the salvage value is the cost's minimum. Typing runs the step that moves these
// limits, while a changed depreciation method takes effect through ChangeFieldProperties. Several
// tests go through their cases on one window, so limits carry over from case to case and the order
// of the cases matters.
struct Assets : ::testing::Test, FieldsFixture {};

constexpr int kCost = 1, kSalvage = 3;
const std::vector<std::int32_t> kWithSalvage = {Calc::CapitalizedCost, Calc::DepreciationClassic};

}  // namespace

TEST_F(Assets, TheSalvageValueMayEqualTheCostAndNotExceedIt) {
  WMain& w = OpenFields();
  for (std::int32_t id : kWithSalvage) {
    w.ChangeCalculation(id);
    EXPECT_TRUE(Accepts(w.FieldInput(kCost), "10,000")) << id;
    EXPECT_FALSE(Accepts(w.FieldInput(kSalvage), "12,000")) << id;
    EXPECT_EQ(w.FieldInput(kSalvage).HelpTag(), "Enter a value from 0 to 10,000") << id;
    EXPECT_TRUE(Accepts(w.FieldInput(kSalvage), "10000")) << id;
    EXPECT_TRUE(w.FieldInput(kCost).IsValid) << id;
    // The salvage value is now 10000 and has become the cost's minimum, so a cost one cent lower
    // is refused.
    EXPECT_FALSE(Accepts(w.FieldInput(kCost), "9999.99")) << id;
  }
}

TEST_F(Assets, ClearingOneFieldWidensTheOther) {
  WMain& w = OpenFields();
  for (std::int32_t id : kWithSalvage) {
    w.ChangeCalculation(id);
    Accepts(w.FieldInput(kCost), "10000");
    Accepts(w.FieldInput(kSalvage), "2000");
    w.FieldInput(kCost).SetText("");
    EXPECT_EQ(Limits(w.FieldInput(kSalvage)), Range(0, MMinMax::gMaxAmt)) << id;
    // The cost is typed again so that the next step clears the salvage value alone. The cost's
    // minimum then falls from 2000 to 0.01, not to 0.
    Accepts(w.FieldInput(kCost), "10000");
    w.FieldInput(kSalvage).SetText("");
    EXPECT_EQ(Limits(w.FieldInput(kCost)), Range(0.01, MMinMax::gMaxAmt)) << id;
  }
}

TEST_F(Assets, ACostBelowTheFieldsFirstMinimumIsValidOnceTheStepRan) {
  WMain& w = OpenFields();
  w.ChangeCalculation(Calc::CapitalizedCost);
  // These are the limits of the set-up, before any typing. Typing 500 runs the step, which
  // replaces the minimum of 1000 with one that follows the salvage value, so the field ends up
  // valid and white.
  EXPECT_EQ(Limits(w.FieldInput(kCost)), Range(1000, MMinMax::gMaxAmt));
  EXPECT_EQ(Limits(w.FieldInput(kSalvage)), Range(0, MMinMax::gMaxPmt));
  EXPECT_TRUE(Accepts(w.FieldInput(kCost), "500"));
  EXPECT_EQ(w.FieldInput(kCost).BackColor(), OTColors::kColorWhite);
}

TEST_F(Assets, OtherFieldsRevalidateCostAndSalvageIn22AndOnlyRewriteTheTagsIn28) {
  WMain& w = OpenFields();
  struct Case {
    std::int32_t id;
    int typed;
    bool revalidates;
  };
  const std::vector<Case> cases = {
      {Calc::CapitalizedCost, 0, true}, {Calc::CapitalizedCost, 2, true},      {Calc::CapitalizedCost, 4, true},
      {Calc::CapitalizedCost, 5, true}, {Calc::DepreciationClassic, 2, false}, {Calc::DepreciationClassic, 4, false},
  };
  // Method 1 keeps the rate field shown with a range of 0 to 100, so the "2" typed into field 4 is
  // an acceptable rate.
  w.values->DepreciationTypeClassic = 1;
  for (const Case& c : cases) {
    w.ChangeCalculation(c.id);
    Accepts(w.FieldInput(kCost), "10000");
    Accepts(w.FieldInput(kSalvage), "5000");
    // Limits narrowed behind the fields' backs: only a new check finds the values outside.
    w.FieldInput(kCost).MinMax(20000, 30000);
    // The typed 10000 and 5000 now both lie outside their ranges, yet the fields still count as
    // valid because setting limits does not check the text again.
    w.FieldInput(kSalvage).MinMax(0, 4000);
    // A marker text shows whether the tag gets rewritten, which has to happen in both
    // calculations.
    w.FieldInput(kCost).SetHelpTag("old");
    w.FieldInput(kSalvage).SetHelpTag("old");
    w.FieldInput(c.typed).SetText("2");
    EXPECT_EQ(w.FieldInput(kCost).IsValid, !c.revalidates) << c.id << " typing in " << c.typed;
    EXPECT_EQ(w.FieldInput(kSalvage).IsValid, !c.revalidates) << c.id << " typing in " << c.typed;
    // The narrowed limits must survive: typing in another field does not derive them again from
    // cost and salvage value, even where it checks both again.
    EXPECT_EQ(Limits(w.FieldInput(kCost)), Range(20000, 30000)) << c.id << " typing in " << c.typed;
    EXPECT_EQ(Limits(w.FieldInput(kSalvage)), Range(0, 4000)) << c.id << " typing in " << c.typed;
    EXPECT_EQ(w.FieldInput(kCost).HelpTag(), "Enter a value from 20,000 to 30,000") << c.id;
    EXPECT_EQ(w.FieldInput(kSalvage).HelpTag(), "Enter a value from 0 to 4,000") << c.id;
  }
}

TEST_F(Assets, TheClassicMethodDecidesTheRateField) {
  WMain& w = OpenFields();
  struct Case {
    std::int32_t method;
    bool shown;
    double minimum, maximum;
  };
  w.values->DepreciationTypeClassic = 4;
  w.ChangeCalculation(Calc::DepreciationClassic);
  // The order matters, because methods 0, 2 and 9 hide the rate field and leave its limits alone.
  // Method 0 comes after 5 and still shows 100 to 200; 2 and 9 come after 3 and still show 0 to
  // 100. Method 1 stands between 4 and 5 so that 5 has to set its own range again.
  for (const Case& c : std::vector<Case>{{4, true, 100, 200},
                                         {1, true, 0, 100},
                                         {5, true, 100, 200},
                                         {0, false, 100, 200},
                                         {3, true, 0, 100},
                                         {2, false, 0, 100},
                                         {9, false, 0, 100}}) {
    w.values->DepreciationTypeClassic = c.method;
    w.ChangeFieldProperties();
    EXPECT_EQ(w.FieldInput(4).Visible(), c.shown) << "method " << c.method;
    EXPECT_EQ(Limits(w.FieldInput(4)), Range(c.minimum, c.maximum)) << "method " << c.method;
    EXPECT_EQ(w.FieldInput(4).Type, kPercent);
  }
  EXPECT_FALSE(w.FieldInput(0).Visible());
  EXPECT_FALSE(w.FieldInput(5).Visible());
}

TEST_F(Assets, OnlyTheClassicLifeIsInWholeYears) {
  WMain& w = OpenFields();
  w.ChangeCalculation(Calc::DepreciationClassic);
  EXPECT_TRUE(w.FieldInput(2).IsInteger);
  EXPECT_FALSE(Accepts(w.FieldInput(2), "101"));
  EXPECT_TRUE(Accepts(w.FieldInput(2), "100"));
  w.FieldInput(2).SetText("2");
  w.FieldInput(2).TypeKey(".");
  EXPECT_EQ(w.FieldInput(2).Text(), "2") << "the decimal separator is refused";
  // The whole-number rule must not outlast the switch: the same field takes 2.5 here.
  w.ChangeCalculation(Calc::CapitalizedCost);
  EXPECT_TRUE(Accepts(w.FieldInput(2), "2.5"));
  EXPECT_EQ(w.FieldInput(2).Type, kCount);
}

TEST_F(Assets, MacrsShowsOnlyTheCost) {
  WMain& w = OpenFields();
  w.ChangeCalculation(Calc::DepreciationMACRS);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w.FieldInput(i).Visible(), i == kCost) << i;
  // The cost's minimum is 1 here, neither the 1000 that calculation 22 starts with nor the 0.01 of
  // an empty salvage value.
  EXPECT_EQ(Limits(w.FieldInput(kCost)), Range(1, MMinMax::gMaxAmt));
}
