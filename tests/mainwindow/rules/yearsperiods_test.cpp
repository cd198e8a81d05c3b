// The term converted when the periods per year or the term unit change: the written text, the
// caret, the limits it meets, and when nothing is converted.
#include <string>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldstestsupport.h"
#include "mainwindow/rules/termlimits.h"

namespace {

namespace G = MGlobalsAndConstants;

// Checks how a term is rewritten when the periods per year or the unit change, by way of two steps
// of the window. PeriodsChanged and UnitChanged each set up the calculation, the unit and the
// periods, write a text into the field, run one step and return the text it leaves. The periods
// step also needs the previous number of periods, which it replaces with the new one even when it
// converts nothing. The limits are set wide before the text is written, so the bounds seen
// afterwards are those of the step.
struct YearsPeriods : ::testing::Test, FieldsFixture {
  // The term's text after the periods per year changed from `from` to `to` in the unit given.
  std::string PeriodsChanged(std::int32_t id, std::int32_t unit, std::int32_t from, std::int32_t to,
                             const std::string& text) {
    WMain& w = window ? *window : OpenFields();
    w.values->Calculation = id;
    w.values->DurationType = unit;
    w.carried.LastPaymentPeriodsPerYear = from;
    w.cv->InputPaymentPeriods = to;
    // Term picks the field by the calculation, so the calculation has to be stored first.
    OTEditNumberField& term = Term(w);
    term.Properties(true, true, -100000, 100000, kCount);
    term.SetText(text);
    w.YearsPeriodsChangeFromPaymentPeriods();
    return term.Text();
  }
  // The term's text after the unit changed to `unit` at the periods per year given.
  std::string UnitChanged(std::int32_t id, std::int32_t unit, std::int32_t periodsPerYear, const std::string& text) {
    WMain& w = window ? *window : OpenFields();
    w.values->Calculation = id;
    w.values->DurationType = unit;
    w.cv->InputPaymentPeriods = periodsPerYear;
    // This helper stays with field 3 for every calculation, DateSeries included, where the term is
    // in field 1.
    w.FieldInput(3).Properties(true, true, 1, 100000, kCount);
    w.FieldInput(3).SetText(text);
    w.YearsPeriodsChangeFromYearsPeriodsInputLabel();
    return w.FieldInput(3).Text();
  }
  static OTEditNumberField& Term(WMain& w) { return w.FieldInput(w.values->Calculation == Calc::DateSeries ? 1 : 3); }
};

}  // namespace

TEST_F(YearsPeriods, ANewNumberOfPeriodsPerYearScalesATermInPeriods) {
  struct Case {
    std::int32_t id, unit, from, to;
    const char* typed;
    const char* converted;
  };
  // A term in periods is multiplied by to / from: 120 x 4 / 12 = 40. The result is then cut to the
  // new maximum: "1,200" gives 36500 at 365 a year and ends at 3650. The product
  // 116.99999999999999 must become 117, so plain truncation would lose a period. DateSeries keeps
  // a negative term, but 0 becomes 1 there too, and 500 x 12 / 4 = 1500 stops at 1200.
  const std::vector<Case> cases = {
      {Calc::Amortization, 1, 12, 4, "120", "40"},
      {Calc::Amortization, 1, 12, 52, "120", "520"},
      {Calc::Amortization, 1, 12, 365, "120", "3650"},
      {Calc::Amortization, 1, 12, 365, "1,200", "3650"},  // far above the new maximum
      {Calc::Amortization, 1, 6, 26, "27", "117"},        // 27 x (26 / 6) is 116.99999999999999
      {Calc::Amortization, 1, 0, 12, "10", "120"},        // no previous run: 1 a year
      {Calc::Amortization, 1, 12, 1, "6", "1"},           // below 1 becomes 1
      {Calc::Amortization, 0, 12, 4, "10", "10"},         // years stay
      {Calc::Amortization, 0, 12, 4, "150", "100"},       // but within the limits
      {Calc::Amortization, 2, 12, 4, "75", "1"},          // an unknown unit
      {Calc::Perpetuity, 1, 12, 4, "0", "1"},
      {Calc::DateSeries, 1, 12, 4, "-24", "-8"},
      {Calc::DateSeries, 1, 12, 4, "0", "1"},
      {Calc::DateSeries, 1, 4, 12, "-200", "-600"},  // not bounded below
      {Calc::DateSeries, 1, 4, 12, "200", "600"},
      {Calc::DateSeries, 1, 4, 12, "500", "1200"},
      {Calc::SavingsGoal, 1, 12, 4, "5000", "5000"},  // a current balance, never touched
      {Calc::PeriodicWithdrawals, 1, 12, 4, "5000", "5000"},
      {Calc::Inflation, 1, 12, 4, "120", "120"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PeriodsChanged(c.id, c.unit, c.from, c.to, c.typed), c.converted)
        << c.id << ": \"" << c.typed << "\" unit " << c.unit << " from " << c.from << " to " << c.to;
}

TEST_F(YearsPeriods, TheConvertedTermMeetsItsNewLimitsAndTheCaretFollowsIt) {
  // 1234 x 4 / 12 is about 411, above the new maximum of 100 x 4, so 400 is written. The caret
  // ends up behind the last character: 3 for "400", 2 for "-8".
  EXPECT_EQ(PeriodsChanged(Calc::Amortization, 1, 12, 4, "1234"), "400");
  OTEditNumberField& term = w().FieldInput(3);
  EXPECT_EQ(Limits(term), Range(1, 400));
  EXPECT_TRUE(term.IsValid);
  EXPECT_EQ(term.SelStart(), 3);
  EXPECT_EQ(w().carried.LastPaymentPeriodsPerYear, 4);
  EXPECT_EQ(PeriodsChanged(Calc::DateSeries, 1, 12, 4, "-24"), "-8");
  EXPECT_EQ(w().FieldInput(1).SelStart(), 2);
}

TEST_F(YearsPeriods, NothingIsConvertedWhileACurrencyChangeRunsOrTheTermIsEmpty) {
  application.Flags().currencyChangePending = true;
  EXPECT_EQ(PeriodsChanged(Calc::Amortization, 1, 12, 4, "120"), "120");
  // The previous number of periods has to move on although the text stays, or the next change
  // would scale from an outdated number. The limits are renewed for the same reason: they belong
  // to the new periods, not to the text.
  EXPECT_EQ(w().carried.LastPaymentPeriodsPerYear, 4) << "follows all the same";
  EXPECT_EQ(Limits(w().FieldInput(3)), Range(1, 400));
  EXPECT_EQ(UnitChanged(Calc::Amortization, 1, 12, "10"), "10");
  application.Flags().currencyChangePending = false;
  // An empty term stays empty and isn't raised to 1.
  EXPECT_EQ(PeriodsChanged(Calc::Amortization, 1, 12, 52, ""), "");
  EXPECT_EQ(w().carried.LastPaymentPeriodsPerYear, 52);
  EXPECT_EQ(Limits(w().FieldInput(3)), Range(1, 2600));
  EXPECT_EQ(UnitChanged(Calc::Amortization, 0, 12, ""), "");
  EXPECT_EQ(Limits(w().FieldInput(3)), Range(1, 100));
}

TEST_F(YearsPeriods, ABalanceKeepsItsTextCaretAndLimits) {
  for (std::int32_t id : {Calc::SavingsGoal, Calc::PeriodicWithdrawals}) {
    WMain& w = window ? *window : OpenFields();
    w.values->Calculation = id;
    w.values->DurationType = 1;
    w.carried.LastPaymentPeriodsPerYear = 12;
    w.cv->InputPaymentPeriods = 4;
    w.FieldInput(3).SetText("5000");
    w.FieldInput(3).Properties(true, false, 0, 5e5, kAmount);
    // The caret is put inside the text after the text is written, so a rewrite, even with the same
    // digits, would show by moving it to the end.
    w.FieldInput(3).SetSelStart(1);
    w.YearsPeriodsChangeFromPaymentPeriods();
    w.YearsPeriodsChangeFromYearsPeriodsInputLabel();
    EXPECT_EQ(w.FieldInput(3).Text(), "5000") << id;
    EXPECT_EQ(w.FieldInput(3).SelStart(), 1) << id;
    EXPECT_EQ(Limits(w.FieldInput(3)), Range(0, 5e5)) << id;
  }
}

TEST_F(YearsPeriods, ANewUnitTurnsYearsIntoPeriodsAndBack) {
  struct Case {
    std::int32_t unit, periodsPerYear;
    const char* typed;
    const char* converted;
  };
  // To periods multiplies, 10 x 12 = 120, and to years divides, 120 / 12 = 10. A half year is
  // dropped, 126 / 12 = 10.5 giving 10, but 6 / 12 is raised to 1. The limits come last: 150 years
  // are 1800 periods, cut to 1200. With 0 periods a year, the change to years divides by 1 and 120
  // is cut to 100, while the change to periods meets a maximum of 0, so 5 becomes 0.
  const std::vector<Case> cases = {
      {1, 12, "10", "120"},   {0, 12, "120", "10"}, {0, 12, "6", "1"}, {0, 12, "126", "10"},
      {1, 12, "150", "1200"}, {0, 0, "120", "100"}, {1, 0, "5", "0"},  {3, 12, "75", "1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UnitChanged(Calc::Amortization, c.unit, c.periodsPerYear, c.typed), c.converted)
        << "\"" << c.typed << "\" to unit " << c.unit << " at " << c.periodsPerYear;
  // The change to years also writes the 1 it used back as the periods per year.
  UnitChanged(Calc::Amortization, 0, 0, "120");
  EXPECT_EQ(w().cv->InputPaymentPeriods, 1) << "no periods per year known: 1";
  EXPECT_EQ(UnitChanged(Calc::DateSeries, 1, 12, "10"), "10") << "29 converts in the periods step only";
  EXPECT_EQ(UnitChanged(Calc::Perpetuity, 1, 4, "2"), "8");
}

TEST_F(YearsPeriods, ThePeriodsStepAlwaysEndsWithDoingUpdateClearAndDoesNotRecalculate) {
  WMain& w = OpenFields();
  bool updatingWhileConverting = false;
  // The flag is read in the middle of the step, at the moment it sets the limits, because after
  // the step it is false again.
  log.watch = [&](WMain& w, const std::string& call) {
    if (call == "YearsPeriodsChangeProperties()") updatingWhileConverting = w.DoingUpdate;
  };
  w.values->Calculation = Calc::Amortization;
  w.values->DurationType = 1;
  // Both starting values end as false: the step clears the flag and doesn't restore what its
  // caller had. The inputs are set anew in each round, since the step has already changed the text
  // and the previous number of periods.
  for (bool before : {false, true}) {
    w.carried.LastPaymentPeriodsPerYear = 12;
    w.cv->InputPaymentPeriods = 4;
    w.FieldInput(3).Properties(true, true, 1, 1200, kCount);
    w.FieldInput(3).SetText("120");
    w.DoingUpdate = before;
    // Writing the text above may log calls of its own, so the log is emptied to count the step's
    // calls alone.
    log.Clear();
    w.YearsPeriodsChangeFromPaymentPeriods();
    EXPECT_EQ(w.FieldInput(3).Text(), "40");
    EXPECT_TRUE(updatingWhileConverting) << before;
    EXPECT_FALSE(w.DoingUpdate) << before;
    EXPECT_EQ(log.Count("InputFilled"), 0) << before << ": the rewrite neither resets nor calculates";
  }
}

TEST_F(YearsPeriods, TheUnitStepLeavesDoingUpdateAndItsRewriteRecalculates) {
  WMain& w = OpenFields();
  w.values->Calculation = Calc::Amortization;
  w.cv->InputPaymentPeriods = 12;
  struct Case {
    bool doingUpdate;
    std::int32_t unit;
    const char* typed;
    const char* converted;
    int reports;
  };
  // The flag decides whether the rewrite is reported: with false, 10 becomes 120 and InputFilled
  // runs once; with true, 120 becomes 10 and it doesn't run. A caller that wants no recalculation
  // has to set the flag itself, as this step neither sets nor clears it.
  for (const Case& c : std::vector<Case>{{false, 1, "10", "120", 1}, {true, 0, "120", "10", 0}}) {
    w.values->DurationType = c.unit;
    w.FieldInput(3).Properties(true, true, 1, 1200, kCount);
    w.FieldInput(3).SetText(c.typed);
    w.DoingUpdate = c.doingUpdate;
    log.Clear();
    w.YearsPeriodsChangeFromYearsPeriodsInputLabel();
    EXPECT_EQ(w.FieldInput(3).Text(), c.converted);
    EXPECT_EQ(w.DoingUpdate, c.doingUpdate);
    EXPECT_EQ(log.Count("InputFilled"), c.reports) << "a valid rewrite reports the change unless updating";
  }
}
