// The periodic rate, period count and factor, the maximum terms and the too-big check. Expected
// rates are computed from the rate formulas: type 1 r/p, type 2 (1 + r/m)^(m/p) - 1, type 3
// e^(r/p) - 1.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calculations/periodicterms.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/rules/calculationhelpers.h"
#include "mainwindow/rules/rulessteps.h"
#include "texts/localizedstring.h"

namespace {

struct CalculationHelpers : ::testing::Test, MainWindowFixture {
  WMain& OpenRules() {
    return Open([](WMainSteps& s) { BindRulesSteps(s); });
  }
};

}  // namespace

TEST_F(CalculationHelpers, TheParameterStepCountsTheTermItIsGivenAndTheUnitSetsThePeriodFactor) {
  WMain& w = OpenRules();
  struct Case {
    std::int32_t durationType;
    std::int32_t term;
    std::int32_t paymentsPerYear;
    double factor;
  };
  for (const Case c : {Case{0, 30, 12, 12.0}, Case{1, 360, 12, 1.0}, Case{0, 5, 4, 4.0}, Case{1, 7, 52, 1.0}}) {
    w.values->DurationType = c.durationType;
    // An earlier calculation's term, which the step must not take for the one it is given.
    w.carried.InputYearsPeriods = 99;
    w.carried.CompoundingType = 2;
    calculations::PeriodicTerms t;
    t.rate = 0.06;
    t.compoundingsPerYear = calculations::PeriodsPerYear::kMonthly;
    t.paymentsPerYear = calculations::PeriodsPerYear{c.paymentsPerYear};
    t.term = c.term;
    const calculations::PeriodicTerms taken = rules::ParameterTerms(w, t);
    const std::string input = "term " + std::to_string(c.term) + (c.durationType == 0 ? " years, " : " periods, ") +
                              std::to_string(c.paymentsPerYear) + " a year";
    EXPECT_EQ(w.CalculateParameters(taken), c.term) << input;
    EXPECT_EQ(taken.term, c.term) << input;
    EXPECT_EQ(calculations::PeriodFactor(taken), c.factor) << input;
    EXPECT_EQ(calculations::PaymentCount(taken), c.term * c.factor) << input;
  }
}

TEST_F(CalculationHelpers, ThePeriodicRateFollowsTheCompoundingType) {
  WMain& w = OpenRules();
  struct Case {
    std::int32_t type;
    std::int32_t compoundings;
    double rate;
  };
  // r = 0.12, p = 12.
  const Case cases[] = {
      {3, 12, 0.010050167084168},  // e^0.01 - 1, whatever the compounding periods
      {3, 4, 0.010050167084168},
      {3, 999, 0.010050167084168},
      {2, 4, 0.009901634049961},  // 1.03^(1/3) - 1
      {2, 12, 0.01},
      {1, 0, 0.01},  // 0.12 / 12
  };
  for (const Case& c : cases) {
    calculations::PeriodicTerms t;
    t.rate = 0.12;
    t.paymentsPerYear = calculations::PeriodsPerYear::kMonthly;
    t.compoundingsPerYear = calculations::PeriodsPerYear{c.compoundings};
    // The compounding type is the one the window carries.
    w.carried.CompoundingType = c.type;
    EXPECT_NEAR(calculations::PeriodicRate(rules::ParameterTerms(w, t)), c.rate, 1e-12)
        << "type " << c.type << ", " << c.compoundings << " compoundings";
  }
}

TEST_F(CalculationHelpers, MaximumTermsByPaymentsPerYear) {
  WMain& w = OpenRules();
  struct Case {
    std::int32_t paymentsPerYear;
    std::int32_t maxTerm;
  };
  const Case cases[] = {{1, 100},
                        {2, 200},
                        {4, 400},
                        {6, 600},
                        {12, 1200},
                        {24, 2400},
                        {26, 2600},
                        {52, 2600},
                        {360, 3600},
                        {365, 3650},
                        // Codes outside the table keep what the previous calculation left.
                        {0, 3650},
                        {999, 3650},
                        {3, 3650}};
  for (const Case& c : cases) {
    w.cv->InputPaymentPeriods = c.paymentsPerYear;
    rules::CalculateMaxTerm(w);
    EXPECT_EQ(w.carried.MaxTerm, c.maxTerm) << c.paymentsPerYear << " payments a year";
  }
  EXPECT_EQ(rules::MaxTermFor(0, 1200), 1200);
}

TEST_F(CalculationHelpers, TooBigShowsAloneAndOtherResultsStay) {
  WMain& w = OpenRules();
  struct Case {
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      {"Too big! $", "Too big!"},
      {"Too big! % ", "Too big!"},
      {"> Too big! €", "Too big!"},
      {"1,234.50 $", "1,234.50 $"},
  };
  for (int k = 0; k < 4; ++k) w.BevelButtonResult(k).SetResult(cases[k].before);
  w.CheckTooBig();
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(w.BevelButtonResult(k).Result(), cases[k].after)
        << "button " << k << " held \"" << cases[k].before << "\"";
}

TEST_F(CalculationHelpers, TooBigIsLookedUpInTheCurrentLanguage) {
  WMain& w = OpenRules();
  texts::SetTranslations("de", {{"LocMessage.TooBig", "Zu gross!"}});
  texts::SetCurrentLanguage("de");
  w.BevelButtonResult(0).SetResult("Zu gross! $");
  w.BevelButtonResult(1).SetResult("Too big! $");
  w.CheckTooBig();
  EXPECT_EQ(w.BevelButtonResult(0).Result(), "Zu gross!");
  EXPECT_EQ(w.BevelButtonResult(1).Result(), "Too big! $");
  texts::SetCurrentLanguage("en");
  texts::ClearTranslations();
}
