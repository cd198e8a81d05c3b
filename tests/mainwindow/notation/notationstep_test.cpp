// The rate notation: which pairs of labels a calculation shows, the letters and fixed
// subscripts it writes, the places of the prefixes, and the subscripts of the periods pop-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/notation/notationstep.h"
#include "mainwindow/notation/notationsteps.h"

namespace {

// A mark is a prefix letter with a subscript, on an input row or on a result button.
// ChangeNotation decides which marks show and writes letters and fixed subscripts; UpdateNotation
// then fills in those that depend on the periods pop-ups. Switch runs both in that order, and
// Marks turns what is visible into lines to compare.
struct Notation : ::testing::Test, MainWindowFixture {
  WMain& OpenNotation() {
    return Open([](WMainSteps& s) { BindNotationSteps(s); });
  }
  // The change of calculation as far as the marks go: the notation, then the subscripts of the
  // periods pop-ups after the restore.
  void Switch(std::int32_t id) {
    // Both steps go by the calculation in force, so it has to be set before them.
    w().values->Calculation = id;
    w().ChangeNotation();
    w().UpdateNotation();
  }
  // The two codes are the sources of the variable subscripts. With 12 and 4, EquivalentRates shows
  // 12 in row 0 and 4 on result 0.
  void Periods(std::int32_t first, std::int32_t second) {
    w().PopupPeriods(0).ValueSet = first;
    w().PopupPeriods(1).ValueSet = second;
  }
  // The visible rows with their marks, "row 0: j 12", and the marks of results 0 and 1.
  std::vector<std::string> Marks() {
    std::vector<std::string> marks;
    for (int row : {0, 3, 4, 5}) {
      // The two halves of a mark are tested separately, so a row with just one visible half is
      // still reported. A missing subscript leaves a space at the end, as in "row 0: i ".
      const bool prefix = w().Prefix(row).Visible(), notation = w().Notation(row).Visible();
      if (prefix || notation)
        marks.push_back("row " + std::to_string(row) + ": " + (prefix ? w().Prefix(row).Text() : "") + " " +
                        (notation ? w().Notation(row).Text() : ""));
    }
    for (int b : {0, 1}) {
      const TBBevelButtonResult& button = w().BevelButtonResult(b);
      // A result button's mark counts as shown when one of its texts isn't empty, whereas the rows
      // go by visibility.
      if (!button.Prefix().empty() || !button.Notation().empty())
        marks.push_back("result " + std::to_string(b) + ": " + button.Prefix() + " " + button.Notation());
    }
    return marks;
  }
  using Marks_ = std::vector<std::string>;
};

TEST_F(Notation, WhatEachCalculationShowsAfterASwitch) {
  WMain& w = OpenNotation();
  // The codes 12 and 4 and the coupon frequency 2 all differ, so each subscript below shows where
  // it came from. For EffectiveRates, result 0 reads 1 although the second code is 4: that
  // subscript is fixed.
  Periods(12, 4);
  w.values->BondCouponFrequency = 2;
  struct Case {
    std::int32_t id;
    Marks_ marks;
  };
  const Case cases[] = {
      {Calc::EffectiveRates, {"row 0: j 12", "result 0: j 1", "result 1: i "}},
      {Calc::EquivalentRates, {"row 0: j 12", "result 0: j 4", "result 1: i "}},
      {Calc::PeriodicToAnnualRates, {"row 0: i ", "result 0: j 12", "result 1: j 1"}},
      {Calc::FindRate, {"result 0: j 12", "result 1: j 1"}},
      {Calc::Inflation, {"row 0: j 1"}},
      {Calc::CapitalizedCost, {"row 0: j 1"}},
      {Calc::EquipmentLease, {"row 0: j 12"}},
      {Calc::Factors, {"row 0: i ", "row 3: n "}},
      {Calc::BondBookValue, {"row 0: j 2", "row 3: j 2"}},
      {Calc::BondDuration, {"row 0: j 2", "row 3: j 2"}},
      {Calc::BondYield, {"row 3: j 2"}},
      {Calc::ZeroBondYield, {"result 1: j "}},
      {Calc::ZeroBondPrice, {"row 0: j 12"}},
      {Calc::Amortization, {"row 0: j 12"}},
      {Calc::TemporaryLifeAnnuityPremium, {"row 4: j 1"}},
      {Calc::WholeLifeInsurancePremium, {"row 4: j 1"}},
      {Calc::PureEndowmentPremium, {"row 5: j 1"}},
      {Calc::NYearTermEndowment, {"row 5: j 1"}},
      {Calc::BSOptionPricing, {}},
      {Calc::BSImpliedVolatility, {}},
      {Calc::Time, {}},
      {Calc::DateSeries, {}},
      {Calc::DepreciationMACRS, {}},
      {Calc::Probability, {}},
      {57, {"row 0: j 12"}},
      {54, {"row 0: j 12"}},
  };
  for (const Case& c : cases) {
    // The cases share one window, so each also checks that the marks of the one before are gone.
    // Inflation, for example, follows FindRate and must clear both result buttons.
    Switch(c.id);
    EXPECT_EQ(Marks(), c.marks) << "id " << c.id;
  }
  Switch(Calc::BSOptionPricing);
  // Marks leaves hidden labels out, so this text has to be read directly.
  EXPECT_EQ(w.Prefix(3).Text(), "j") << "written though hidden";
}

TEST_F(Notation, ThePeriodicPrefixStandsFivePixelsLowerUntilARowZeroJ) {
  WMain& w = OpenNotation();
  // The top of the row's own label serves as the reference: a "j" stands level with it, an "i"
  // five pixels lower.
  const int top = w.LabelInput(0).Top();
  for (std::int32_t id : {Calc::PeriodicToAnnualRates, Calc::Factors}) {
    Switch(id);
    EXPECT_EQ(w.Prefix(0).Top(), top + 5) << "id " << id;
    // Coming back to a "j" must undo the offset. The second round then expects top + 5 again, so
    // the offset may not add up over several switches.
    Switch(Calc::Amortization);
    EXPECT_EQ(w.Prefix(0).Top(), top);
  }
}

TEST_F(Notation, RowThreeTakesTheLeftEdgesOfRowZeroOnEveryRun) {
  WMain& w = OpenNotation();
  // The starting place is asserted first, because the move from 228 to 229 would otherwise prove
  // nothing.
  ASSERT_EQ(w.Prefix(3).Left(), 228);
  for (std::int32_t id : {Calc::Time, 54, Calc::BondYield}) {
    // Time shows no marks and still moves the hidden row 3. The later switches leave it at 229, so
    // the edge is set and not shifted by one on each run.
    Switch(id);
    EXPECT_EQ(w.Prefix(3).Left(), 229) << "id " << id;
    EXPECT_EQ(w.Notation(3).Left(), w.Notation(0).Left()) << "id " << id;
  }
}

TEST_F(Notation, TheVariableRateShowsThePlusAndTheFixedRateThePairWithItsLastSubscript) {
  WMain& w = OpenNotation();
  Periods(4, 4);
  w.values->FixedVariableInterest = 0;
  Switch(Calc::CompoundInterestDates);
  EXPECT_EQ(Marks(), (Marks_{"row 0: j 4"}));
  EXPECT_FALSE(w.PlusRate.Visible());
  // The rate pop-up's handler runs the notation without the periods' subscripts.
  w.values->FixedVariableInterest = 1;
  w.ChangeNotation();
  EXPECT_EQ(Marks(), Marks_{});
  EXPECT_TRUE(w.PlusRate.Visible());
  Periods(12, 12);
  w.values->FixedVariableInterest = 0;
  // The codes are now 12, but ChangeNotation alone doesn't read them: the pair returns with the 4
  // it had before it was hidden. UpdateNotation would be needed to show 12.
  w.ChangeNotation();
  EXPECT_EQ(Marks(), (Marks_{"row 0: j 4"}));
  EXPECT_FALSE(w.PlusRate.Visible());
}

TEST_F(Notation, TheBondPriceHidesRowZeroForTheMarketQuote) {
  WMain& w = OpenNotation();
  // No periods are set in this test. Both rows take their 4 from the coupon frequency.
  w.values->BondCouponFrequency = 4;
  w.values->BondYieldQuote = 1;
  Switch(Calc::BondPrice);
  EXPECT_EQ(Marks(), (Marks_{"row 3: j 4"}));
  w.values->BondYieldQuote = 0;
  Switch(Calc::BondPrice);
  EXPECT_EQ(Marks(), (Marks_{"row 0: j 4", "row 3: j 4"}));
  // Quote 0 alone shows row 0. The value 2 hides it just as 1 does, and row 3 stays in all three
  // cases.
  w.values->BondYieldQuote = 2;
  Switch(Calc::BondPrice);
  EXPECT_EQ(Marks(), (Marks_{"row 3: j 4"})) << "the pair stays hidden as the notation hid it";
}

TEST_F(Notation, SinkingFundDepreciationAloneMarksRowFourAndThePopupsChangeNothing) {
  WMain& w = OpenNotation();
  for (int type : {0, 1, 2, 3, 4, 5}) {
    w.values->DepreciationTypeClassic = type;
    Switch(Calc::DepreciationClassic);
    // Type 3 comes in the middle of the loop, so type 4 also checks that row 4 is hidden again
    // afterwards.
    EXPECT_EQ(Marks(), type == 3 ? Marks_{"row 4: j 1"} : Marks_{}) << "type " << type;
  }
  Periods(52, 52);
  // The loop has ended on type 5. New codes must not bring a mark back when the calculation shows
  // none.
  w.UpdateNotation();
  EXPECT_EQ(Marks(), Marks_{}) << "type 5";
}

TEST_F(Notation, FixedSubscriptsStayWhenAPeriodsPopupChanges) {
  WMain& w = OpenNotation();
  for (const auto& [id, marks] :
       {std::pair{Calc::Inflation, Marks_{"row 0: j 1"}}, std::pair{Calc::EquipmentLease, Marks_{"row 0: j 12"}}}) {
    // The codes are 2 before the switch, so neither the 1 nor the 12 can have come from a pop-up.
    Periods(2, 2);
    Switch(id);
    // In a row that follows the pop-up, 999 would appear as "∞"; here the fixed subscript must
    // remain.
    Periods(999, 4);
    w.UpdateNotation();
    EXPECT_EQ(Marks(), marks) << "id " << id;
  }
}

// The coupon frequency of rows 0 and 3 whatever the coupon pop-up raised during the switch.
TEST_F(Notation, TheCouponBondsShowTheirFrequencyAfterAnotherCalculationsSubscript) {
  WMain& w = OpenNotation();
  // The bond price shows row 0 only for this quote, and the comparison below expects that row.
  w.values->BondYieldQuote = 0;
  for (std::int32_t bond : {Calc::BondBookValue, Calc::BondDuration, Calc::BondPrice, Calc::BondYield}) {
    w.values->BondCouponFrequency = 2;
    Periods(2, 2);
    Switch(bond);
    Periods(12, 12);
    Switch(Calc::Amortization);
    // This makes sure that a foreign subscript really stands in row 0 before the bond returns.
    // Without it, a 2 left over from the first visit would pass.
    ASSERT_EQ(w.Notation(0).Text(), "12");
    Switch(bond);
    EXPECT_EQ(w.Notation(3).Text(), "2") << "id " << bond;
    // The bond yield has no pair in row 0, so only its row 3 is compared.
    if (bond != Calc::BondYield)
      EXPECT_EQ(Marks(), (Marks_{"row 0: j 2", "row 3: j 2"})) << "id " << bond;
    else
      EXPECT_EQ(Marks(), (Marks_{"row 3: j 2"}));
  }
}

TEST_F(Notation, TheLowerRowRoutines) {
  WMain& w = OpenNotation();
  // Each routine must hide what it doesn't show, so everything is marked anew before each call;
  // otherwise the routine before it would have done the hiding.
  const auto markAll = [&w] {
    for (int row : {0, 3, 4, 5}) {
      w.Prefix(row).SetVisible(true);
      w.Notation(row).SetVisible(true);
    }
    for (int b : {0, 1}) {
      w.BevelButtonResult(b).SetPrefix("j");
      w.BevelButtonResult(b).SetNotation("4");
    }
  };
  markAll();
  notation::NotationShowThird(w);
  // The third routine clears the rows and result 0 but leaves the mark on result 1. The fourth and
  // fifth clear both results and keep one row.
  EXPECT_EQ(Marks(), (Marks_{"result 1: j 4"}));
  markAll();
  notation::NotationShowFourth(w);
  EXPECT_EQ(Marks(), (Marks_{"row 4: j x"}));
  markAll();
  notation::NotationShowFifth(w);
  EXPECT_EQ(Marks(), (Marks_{"row 5: j x"}));

  Switch(Calc::TemporaryLifeAnnuityPremium);
  Switch(Calc::PureEndowmentPremium);
  EXPECT_FALSE(w.Prefix(4).Visible());
  // Hiding and clearing are separate: row 4 is out of sight but still holds the subscript of the
  // premium before it.
  EXPECT_EQ(w.Notation(4).Text(), "1") << "a hidden label keeps its text";
  EXPECT_EQ(Marks(), (Marks_{"row 5: j 1"}));
}

TEST_F(Notation, ThePeriodsFigures) {
  WMain& w = OpenNotation();
  struct Case {
    std::int32_t id;
    std::int32_t first, second;
    std::string row0, result0;
  };
  // Code 999 is written as "∞" and 0 as "0". An "x" means that row 0 wasn't written at all:
  // PeriodicToAnnualRates and FindRate put the first code on result 0. Code 365 gives way to the
  // year length for actuarial and simple interest, but stays 365 for compound interest.
  const Case cases[] = {
      {Calc::EffectiveRates, 999, 1, "∞", "1"},         {Calc::EquivalentRates, 999, 4, "∞", "4"},
      {Calc::Amortization, 999, 12, "∞", ""},           {Calc::Amortization, 0, 12, "0", ""},
      {Calc::PeriodicToAnnualRates, 999, 1, "x", "∞"},  {Calc::FindRate, 999, 1, "x", "∞"},
      {Calc::CompoundInterestDates, 365, 1, "365", ""}, {Calc::ActuarialInterestDates, 365, 1, "360", ""},
      {Calc::SimpleInterestDates, 365, 1, "360", ""},   {Calc::ZeroBondPrice, 4, 1, "4", ""},
  };
  // A year length other than 365 is needed to tell the two sources apart.
  w.values->YearLength = 360;
  for (const Case& c : cases) {
    // The "x" replaces the subscript of the case before, so an unwritten label can't pass for a
    // correct one.
    w.Notation(0).SetText("x");
    w.values->FixedVariableInterest = 0;
    Periods(c.first, c.second);
    Switch(c.id);
    EXPECT_EQ(w.Notation(0).Text(), c.row0) << "id " << c.id << " code " << c.first;
    EXPECT_EQ(w.BevelButtonResult(0).Notation(), c.result0) << "id " << c.id << " code " << c.first;
  }
  Periods(365, 1);
  Switch(Calc::ActuarialInterestDates);
  w.values->YearLength = 364;
  // The year length is read on each update, so a change from 360 to 364 shows without another
  // switch.
  w.UpdateNotation();
  EXPECT_EQ(w.Notation(0).Text(), "364");
}

TEST_F(Notation, TheBondsCapitalizedCostAndZeroBondYieldKeepTheirSubscripts) {
  WMain& w = OpenNotation();
  for (std::int32_t id : {Calc::BondBookValue, Calc::BondDuration, Calc::BondPrice, Calc::BondYield,
                          Calc::CapitalizedCost, Calc::ZeroBondYield}) {
    Periods(2, 2);
    Switch(id);
    // The texts right after the switch are the reference. This test checks only that they don't
    // change, whatever they are; the values themselves are checked in the tests above.
    const std::string row0 = w.Notation(0).Text(), result0 = w.BevelButtonResult(0).Notation();
    Periods(52, 52);
    w.UpdateNotation();
    // A subscript that followed the pop-ups would now read 52.
    EXPECT_EQ(w.Notation(0).Text(), row0) << "id " << id;
    EXPECT_EQ(w.BevelButtonResult(0).Notation(), result0) << "id " << id;
  }
}

}  // namespace
