// The term field's limits from the term unit and the periods per year, each case checked after
// the step has run.
#include <string>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldstestsupport.h"
#include "mainwindow/rules/termlimits.h"

namespace {

// Checks which limits the step leaves on a calculation's term field, and the table of maxima those
// limits come from. Run sets the calculation, the unit and the periods per year before it calls
// the step, because the step works from these three values. A test that needs limits, a type or a
// text in place beforehand opens the window itself, and Run then goes on with that window. Limits
// turns a field's range into a short text to compare.
struct TermLimits : ::testing::Test, FieldsFixture {
  // The term unit (0 years, 1 periods) and the periods per year, then the step for the id.
  WMain& Run(std::int32_t id, std::int32_t unit, std::int32_t periodsPerYear) {
    // A window already open is used again, so field settings made before Run, and those left by an
    // earlier case, are still there when the step starts.
    WMain& w = window ? *window : OpenFields();
    w.values->Calculation = id;
    w.values->DurationType = unit;
    w.cv->InputPaymentPeriods = periodsPerYear;
    w.YearsPeriodsChangeProperties();
    return w;
  }
  static std::string Limits(const OTEditNumberField& f) {
    // The cast drops decimals: a minimum of 0.01 reads as "0".
    return std::to_string(static_cast<long long>(f.Minimum)) + " to " +
           std::to_string(static_cast<long long>(f.Maximum));
  }
};

}  // namespace

TEST_F(TermLimits, TheTableOfMaxima) {
  struct Case {
    std::int32_t unit, periodsPerYear, term, deferment;
  };
  // In unit 0 the periods per year don't matter. In periods the term spans 100 years up to 26 a
  // year, 50 years at 52 and 10 years at 360 or 365. The deferment spans 50 years up to 12 a year,
  // 10 years from 24 to 52 and one year at 360 or 365. A number of periods not in the table, such
  // as 3 or 999, gives 0 for both. Units other than 0, here 2 and -1, count as periods.
  const std::vector<Case> cases = {
      {0, 12, 100, 10},   {0, 0, 100, 10},     {0, 999, 100, 10},   {1, 1, 100, 50},    {1, 2, 200, 100},
      {1, 4, 400, 200},   {1, 6, 600, 300},    {1, 12, 1200, 600},  {1, 24, 2400, 240}, {1, 26, 2600, 260},
      {1, 52, 2600, 520}, {1, 360, 3600, 360}, {1, 365, 3650, 365}, {1, 0, 0, 0},       {1, 999, 0, 0},
      {1, 3, 0, 0},       {2, 12, 1200, 600},  {-1, 4, 400, 200},
  };
  for (const Case& c : cases) {
    const rules::TermMaxima m = rules::TermMaximaFor(c.unit, c.periodsPerYear);
    EXPECT_EQ(m.term, c.term) << "unit " << c.unit << ", " << c.periodsPerYear << " a year";
    EXPECT_EQ(m.deferment, c.deferment) << "unit " << c.unit << ", " << c.periodsPerYear << " a year";
  }
}

TEST_F(TermLimits, AmortizationsTermInYearsTakes1To100) {
  WMain& w = OpenFields();
  w.FieldInput(3).Properties(true, true, 1, 100, kCount);
  Run(Calc::Amortization, 0, 12);
  EXPECT_TRUE(Accepts(w.FieldInput(3), "1"));
  EXPECT_TRUE(Accepts(w.FieldInput(3), "100"));
  EXPECT_FALSE(Accepts(w.FieldInput(3), "101"));
  EXPECT_FALSE(Accepts(w.FieldInput(3), "0"));
}

TEST_F(TermLimits, InPeriodsTheTermFollowsThePeriodsPerYear) {
  struct Case {
    std::int32_t periodsPerYear;
    const char* limits;
  };
  for (const Case& c : std::vector<Case>{
           {12, "1 to 1200"}, {52, "1 to 2600"}, {365, "1 to 3650"}, {360, "1 to 3600"}, {24, "1 to 2400"}}) {
    WMain& w = Run(Calc::Amortization, 1, c.periodsPerYear);
    EXPECT_EQ(Limits(w.FieldInput(3)), c.limits) << c.periodsPerYear << " a year";
  }
}

TEST_F(TermLimits, TheDeferredPeriodsOfAnnuityAndPerpetuity) {
  struct Case {
    std::int32_t id, unit, periodsPerYear;
    int field;
    const char* limits;
  };
  // Annuity has its term in field 3, from 1, and its deferment in field 5, from 0. Perpetuity has
  // the deferment in field 3, so the same field starts at 0 there: 26 a year gives 260.
  const std::vector<Case> cases = {
      {Calc::Annuity, 1, 12, 3, "1 to 1200"},  {Calc::Annuity, 1, 12, 5, "0 to 600"},
      {Calc::Annuity, 0, 12, 3, "1 to 100"},   {Calc::Annuity, 0, 12, 5, "0 to 10"},
      {Calc::Perpetuity, 0, 12, 3, "0 to 10"}, {Calc::Perpetuity, 1, 26, 3, "0 to 260"},
  };
  for (const Case& c : cases) {
    WMain& w = Run(c.id, c.unit, c.periodsPerYear);
    EXPECT_EQ(Limits(w.FieldInput(c.field)), c.limits)
        << c.id << " unit " << c.unit << " at " << c.periodsPerYear << ", field " << c.field;
  }
}

TEST_F(TermLimits, TheDateSeriesCountsPeriodsBothWays) {
  // The range is the term maximum on both sides of zero: 100 x 4 = 400 in periods, 100 in years,
  // and 0 to 0 when the periods per year are 0.
  WMain& w = Run(Calc::DateSeries, 1, 4);
  EXPECT_EQ(Limits(w.FieldInput(1)), "-400 to 400");
  Run(Calc::DateSeries, 0, 4);
  EXPECT_EQ(Limits(w.FieldInput(1)), "-100 to 100");
  Run(Calc::DateSeries, 1, 0);
  EXPECT_EQ(Limits(w.FieldInput(1)), "0 to 0");
}

TEST_F(TermLimits, SwitchingToPeriodicPaymentsKeepsPeriodsAsTheUnit) {
  WMain& w = OpenFields();
  w.values->DurationType = 1;
  w.cv->InputPaymentPeriods = 12;
  // The step isn't called here directly: changing the calculation has to set the limits, and it
  // must not put the unit back to years.
  w.ChangeCalculation(Calc::SinglePayment);
  w.ChangeCalculation(Calc::PeriodicPayments);
  EXPECT_EQ(w.values->DurationType, 1);
  EXPECT_EQ(Limits(w.FieldInput(3)), "1 to 1200");
}

TEST_F(TermLimits, CalculationsWithoutATermKeepTheirFieldsLimits) {
  WMain& w = OpenFields();
  for (std::int32_t id : {Calc::Time, Calc::CompoundInterestDates, Calc::ActuarialInterestDates,
                          Calc::SimpleInterestDates, Calc::CreditCards, Calc::SavingsGoal, Calc::PeriodicWithdrawals,
                          Calc::Inflation, Calc::EquipmentLease, Calc::TermDate}) {
    // Limits that a term would not get, set anew for each id, so that a write to one of the six
    // fields shows.
    for (int i = 0; i < 6; ++i) w.FieldInput(i).MinMax(0.01, 5000);
    Run(id, 1, 52);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Limits(w.FieldInput(i)), "0 to 5000") << id << " field " << i;
    // Compared exactly, since Limits would show a minimum of 0 as the same text.
    EXPECT_EQ(w.FieldInput(3).Minimum, 0.01) << id;
  }
}

TEST_F(TermLimits, WithoutKnownPeriodsPerYearNoTermIsValid) {
  WMain& w = OpenFields();
  w.FieldInput(3).Properties(true, true, 1, 100, kCount);
  Run(Calc::Amortization, 1, 0);
  // The step still writes the minimum of 1 above a maximum of 0. The range is then empty, so no
  // number passes.
  EXPECT_EQ(Limits(w.FieldInput(3)), "1 to 0");
  for (const char* text : {"0", "1", "100"}) EXPECT_FALSE(Accepts(w.FieldInput(3), text)) << text;
}

TEST_F(TermLimits, TheStepChangesNoTextAndValidatesNothing) {
  WMain& w = OpenFields();
  w.FieldInput(3).Properties(true, true, 1, 100, kCount);
  w.FieldInput(3).SetText("150");
  // The test needs an invalid field to begin with: 150 lies above 100 but within the new 1 to
  // 1200, so a check made by the step would turn IsValid to true.
  ASSERT_FALSE(w.FieldInput(3).IsValid);
  log.Clear();
  Run(Calc::Amortization, 1, 12);
  EXPECT_EQ(w.FieldInput(3).Text(), "150");
  EXPECT_FALSE(w.FieldInput(3).IsValid) << "validated at its next text check only";
  EXPECT_TRUE(w.FieldInput(3).IsInteger);
  EXPECT_EQ(w.FieldInput(3).Type, kCount);
}
