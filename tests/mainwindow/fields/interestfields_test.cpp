// The Interest and Options groups: the rates and amounts each calculation accepts, the two
// dates of 10, 11 and 12 on rows 2 and 3 with their tab order, and the factors' periods.
#include <string>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldstestsupport.h"
#include "mainwindow/form/mminmax.h"

namespace {

// Feeds texts to the number fields of the Interest and Options groups and compares the verdict of
// each field with a table, then checks where the dates and the periods stand. Most tables hold
// values on either side of a limit, so a limit moved by the smallest step shows. The calculations
// share fields, and the interest source changes the rate's limits in just one of them, so the
// tests also switch back and forth to see that nothing is carried over.
struct InterestFields : ::testing::Test, FieldsFixture {};

struct Accepting {
  std::int32_t id;
  int field;
  const char* text;
  bool valid;
};

// Changes the calculation when the case names another one and otherwise leaves the window alone,
// so that limits set by a rerun of the step are the ones being tried.
void ExpectAccepting(WMain& w, const std::vector<Accepting>& cases, const std::string& context = "") {
  for (const Accepting& c : cases) {
    if (w.values->Calculation != c.id) w.ChangeCalculation(c.id);
    EXPECT_EQ(FieldsFixture::Accepts(w.FieldInput(c.field), c.text), c.valid)
        << context << c.id << " FieldInput(" << c.field << "): " << c.text;
  }
}

}  // namespace

TEST_F(InterestFields, TheRateOf10FollowsTheInterestSource) {
  WMain& w = OpenFields();
  // 0.005 and 0 tell the two sources apart: a fixed rate starts at 0.01, while with a variable one
  // the field starts at 0 and ends at 10.
  const std::vector<Accepting> fixed = {{Calc::CompoundInterestDates, 0, "0.005", false},
                                        {Calc::CompoundInterestDates, 0, "0.01", true},
                                        {Calc::CompoundInterestDates, 0, "100", true}};
  const std::vector<Accepting> variable = {{Calc::CompoundInterestDates, 0, "0.005", true},
                                           {Calc::CompoundInterestDates, 0, "0", true},
                                           {Calc::CompoundInterestDates, 0, "10", true},
                                           {Calc::CompoundInterestDates, 0, "10.01", false}};
  w.ChangeCalculation(Calc::CompoundInterestDates);
  ExpectAccepting(w, fixed, "fixed: ");
  // Codes 1 and 2 share the same limits; 0 comes last to show that the fixed limits return.
  for (std::int32_t code : {1, 2, 0}) {
    w.values->FixedVariableInterest = code;
    w.ChangeFieldProperties();
    ExpectAccepting(w, code == 0 ? fixed : variable, "code " + std::to_string(code) + ": ");
  }
}

TEST_F(InterestFields, TheOtherRatesIgnoreTheInterestSource) {
  WMain& w = OpenFields();
  for (std::int32_t code : {0, 1}) {
    // Storing the code does not run the step. The two ids below take turns, so in the second pass
    // each one is entered anew and its limits are set with code 1 in place.
    w.values->FixedVariableInterest = code;
    for (std::int32_t id : {Calc::SimpleInterestDates, Calc::ActuarialInterestDates})
      ExpectAccepting(w,
                      {{id, 0, "0.005", false},
                       {id, 0, "0.01", true},
                       {id, 0, "100", true},
                       {id, 0, "100.01", false},
                       {id, 4, "0", false},
                       {id, 4, "0.01", true}},
                      "code " + std::to_string(code) + ": ");
  }
}

TEST_F(InterestFields, DatesOnRowsTwoAndThreeBetweenTheRateAndTheStartValue) {
  WMain& w = OpenFields();
  for (std::int32_t id : {Calc::CompoundInterestDates, Calc::ActuarialInterestDates, Calc::SimpleInterestDates}) {
    // Passing through another calculation makes each id place the dates itself instead of finding
    // them where the previous one put them.
    w.ChangeCalculation(Calc::Amortization);
    w.ChangeCalculation(id);
    EXPECT_EQ(w.FieldDate(0).Top(), w.LabelInput(2).Top()) << id;
    EXPECT_EQ(w.FieldDate(1).Top(), w.LabelInput(3).Top()) << id;
    for (int i : {1, 2, 3, 5}) EXPECT_FALSE(w.FieldInput(i).Visible()) << id << " FieldInput(" << i << ")";
    // Four steps go through the rate, both dates and the start value and return to the rate, so no
    // hidden field takes a turn.
    EXPECT_EQ(TabWalk(w, w.FieldInput(0), 4), (std::vector<std::string>{"FieldInput(0)", "FieldDate(0)", "FieldDate(1)",
                                                                        "FieldInput(4)", "FieldInput(0)"}))
        << id;
  }
}

TEST_F(InterestFields, TheFactorsTakeAWholeNumberOfPeriodsOnRowThree) {
  WMain& w = OpenFields();
  // Puts the second date on row 3 first; the factors need that row for their periods, so the date
  // has to go and field 3 has to appear there.
  w.ChangeCalculation(Calc::CompoundInterestDates);
  w.ChangeCalculation(Calc::Factors);
  EXPECT_FALSE(w.FieldDate(0).Visible());
  EXPECT_FALSE(w.FieldDate(1).Visible());
  EXPECT_TRUE(w.FieldInput(3).Visible());
  EXPECT_EQ(w.FieldInput(3).Top(), w.LabelInput(3).Top());
  EXPECT_TRUE(w.FieldInput(3).IsInteger);
  ExpectAccepting(w, {{Calc::Factors, 3, "0", false},
                      {Calc::Factors, 3, "1", true},
                      {Calc::Factors, 3, "400", true},
                      {Calc::Factors, 3, "401", false},
                      {Calc::Factors, 0, "0.0001", true},
                      {Calc::Factors, 0, "25", true},
                      {Calc::Factors, 0, "25.01", false}});
}

TEST_F(InterestFields, TheOptionsShowAllSixFields) {
  WMain& w = OpenFields();
  // The cases keep a bare pointer to this text, so the string has to live until they have been
  // run.
  const std::string maxAmt = "1000000000000";
  for (std::int32_t id : {Calc::BSOptionPricing, Calc::BSImpliedVolatility}) {
    w.ChangeCalculation(id);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(w.FieldInput(i).Visible()) << id << " FieldInput(" << i << ")";
    ExpectAccepting(w, {{id, 0, "0", true},
                        {id, 1, "0.0005", false},
                        {id, 1, "0.001", true},
                        {id, 1, "10", true},
                        {id, 1, "10.01", false},
                        {id, 3, "0", true},
                        {id, 2, "0", false},
                        {id, 5, "0", false},
                        {id, 5, "0.01", true}});
  }
  // Field 5 has the same lowest value in both calculations but another maximum: 100 for the
  // pricing and the largest amount for the implied volatility. The loop ended on the latter, so
  // these cases switch back and forth once more and each maximum must replace the other.
  ExpectAccepting(w, {{Calc::BSOptionPricing, 5, "100", true},
                      {Calc::BSOptionPricing, 5, "100.01", false},
                      {Calc::BSImpliedVolatility, 5, maxAmt.c_str(), true},
                      {Calc::BSImpliedVolatility, 5, "1000000000000.01", false}});
}
