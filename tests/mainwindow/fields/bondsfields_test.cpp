// The Bonds group: the yield or quote of each bond, the dates on rows 1 and 2 (coupon bonds) or
// 2 and 3 (zero-coupon bonds), the tab order, and amounts limited each on its own.
#include <string>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldstestsupport.h"
#include "mainwindow/form/mminmax.h"

namespace {

// Switches one window through the bond calculations and checks the input fields' ranges, the rows
// of the two date fields, the tab order and the effect of the coupon frequency. An option code is
// written into the window's values first and takes effect when ChangeCalculation or
// ChangeFieldProperties runs. Unlike cost and salvage value in the Assets group, a bond's two
// amounts do not limit each other.
struct BondsFields : ::testing::Test, FieldsFixture {};

}  // namespace

TEST_F(BondsFields, TheFirstFieldHoldsAYieldOrAQuote) {
  WMain& w = OpenFields();
  struct Case {
    std::int32_t id;
    std::int32_t yieldQuote;
    double minimum, maximum;
  };
  // Only the bond price follows the code: 0 gives 0.01 to 100, 1 gives 25 to 300, and the third
  // case checks the way back. The bond yield keeps 25 to 300 under both codes.
  const std::vector<Case> cases = {
      {Calc::BondPrice, 0, 0.01, 100},    {Calc::BondPrice, 1, 25, 300},       {Calc::BondPrice, 0, 0.01, 100},
      {Calc::BondYield, 0, 25, 300},      {Calc::BondYield, 1, 25, 300},       {Calc::BondBookValue, 1, 0.01, 100},
      {Calc::BondDuration, 1, 0.01, 100}, {Calc::ZeroBondPrice, 1, 0.01, 100}, {Calc::ZeroBondYield, 0, 10, 100},
  };
  for (const Case& c : cases) {
    w.values->BondYieldQuote = c.yieldQuote;
    // Cases two and three stay on the bond price, so the new code has to work without a switch of
    // calculation.
    if (w.values->Calculation == c.id)
      w.ChangeFieldProperties();  // as the yield/quote pop-up does
    else
      w.ChangeCalculation(c.id);
    EXPECT_EQ(Limits(w.FieldInput(0)), Range(c.minimum, c.maximum)) << c.id << " code " << c.yieldQuote;
    EXPECT_EQ(w.FieldInput(0).Type, kPercent) << c.id;
  }
}

TEST_F(BondsFields, DatesRowsFieldsAndTabOrder) {
  WMain& w = OpenFields();
  struct Case {
    std::int32_t id;
    int date0Row, date1Row;
    std::vector<int> shown;
    const char* afterDates;
  };
  // The dates take the rows of the input fields left out of the list: fields 1 and 2 for coupon
  // bonds, 2 and 3 for zero-coupon bonds, where 1 and 5 are hidden too.
  const std::vector<Case> cases = {
      {Calc::BondPrice, 1, 2, {0, 3, 4, 5}, "FieldInput(3)"},
      {Calc::BondYield, 1, 2, {0, 3, 4, 5}, "FieldInput(3)"},
      {Calc::BondBookValue, 1, 2, {0, 3, 4, 5}, "FieldInput(3)"},
      {Calc::BondDuration, 1, 2, {0, 3, 4, 5}, "FieldInput(3)"},
      {Calc::ZeroBondPrice, 2, 3, {0, 4}, "FieldInput(4)"},
      {Calc::ZeroBondYield, 2, 3, {0, 4}, "FieldInput(4)"},
  };
  for (const Case& c : cases) {
    // A detour through another kind of calculation makes each bond place its dates anew instead of
    // inheriting the rows of the bond before.
    w.ChangeCalculation(Calc::Inflation);
    w.ChangeCalculation(c.id);
    EXPECT_EQ(w.FieldDate(0).Top(), w.LabelInput(c.date0Row).Top()) << c.id;
    EXPECT_EQ(w.FieldDate(1).Top(), w.LabelInput(c.date1Row).Top()) << c.id;
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i)
      if (w.FieldInput(i).Visible()) shown.push_back(i);
    EXPECT_EQ(shown, c.shown) << c.id;
    // Three steps give four names, the starting field included.
    EXPECT_EQ(TabWalk(w, w.FieldInput(0), 3),
              (std::vector<std::string>{"FieldInput(0)", "FieldDate(0)", "FieldDate(1)", c.afterDates}))
        << c.id;
  }
  w.ChangeCalculation(Calc::EffectiveRates);
  EXPECT_FALSE(w.FieldDate(0).Visible());
  EXPECT_FALSE(w.FieldDate(1).Visible());
}

TEST_F(BondsFields, FaceAndRedemptionValuesAreLimitedEachOnItsOwn) {
  WMain& w = OpenFields();
  w.ChangeCalculation(Calc::BondPrice);
  for (const auto& [face, redemption] :
       std::vector<std::pair<const char*, const char*>>{{"0.01", "1000000000000"}, {"1000000000000", "0.01"}}) {
    EXPECT_TRUE(Accepts(w.FieldInput(4), face)) << face << " / " << redemption;
    EXPECT_TRUE(Accepts(w.FieldInput(5), redemption)) << face << " / " << redemption;
    // Checked again after the redemption value was typed, since a link between the two would show
    // up here.
    EXPECT_TRUE(w.FieldInput(4).IsValid) << face << " / " << redemption;
  }
  EXPECT_FALSE(Accepts(w.FieldInput(4), "0"));
  EXPECT_FALSE(Accepts(w.FieldInput(3), "100.01")) << "coupon rate";
}

TEST_F(BondsFields, NoFrequencyChangesAField) {
  WMain& w = OpenFields();
  for (std::int32_t id : {Calc::BondPrice, Calc::ZeroBondYield}) {
    w.ChangeCalculation(id);
    // Taken after the switch, so a difference can come only from the new frequency code.
    const std::string before = Snapshot(w);
    w.values->BondCouponFrequency = 2;
    w.ChangeFieldProperties();
    EXPECT_EQ(Snapshot(w), before) << id;
  }
}
