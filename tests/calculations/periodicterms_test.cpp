// The rate per payment period and the number of payments of the shared rate-and-term terms,
// against the rate formulas worked by hand: r/p, (1 + r/m)^(m/p) - 1, e^(r/p) - 1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "calculations/periodicterms.h"
#include "finance/calcsfinancial.h"

namespace {
using calculations::PeriodicTerms;

std::vector<std::int32_t>& ToldTypes() {
  static std::vector<std::int32_t> told;
  return told;
}
}  // namespace

TEST(PeriodicTerms, ThePeriodicRateFollowsTheCompoundingType) {
  struct Case {
    calculations::CompoundingType type;
    std::int32_t compoundings;
    std::int32_t payments;
    double expected;
  };
  for (const Case c : {Case{calculations::CompoundingType::kSimple, 12, 12, 0.005},
                       Case{calculations::CompoundingType::kDiscrete, 12, 12, 0.005},
                       Case{calculations::CompoundingType::kDiscrete, 1, 12, 0.00486755056534305},
                       Case{calculations::CompoundingType::kDiscrete, 4, 2, 0.030225},
                       // The compoundings a year are ignored under continuous compounding.
                       Case{calculations::CompoundingType::kContinuous, 4, 12, 0.00501252085940096}}) {
    PeriodicTerms t;
    t.rate = 0.06;
    t.compoundingType = c.type;
    t.compoundingsPerYear = calculations::PeriodsPerYear{c.compoundings};
    t.paymentsPerYear = calculations::PeriodsPerYear{c.payments};
    EXPECT_NEAR(calculations::PeriodicRate(t), c.expected, 1e-14)
        << "type " << calculations::Code(c.type) << ", " << c.compoundings << " compoundings, " << c.payments
        << " payments";
  }
}

TEST(PeriodicTerms, TheTermInYearsCountsThePaymentsOfEachYear) {
  PeriodicTerms t;
  t.paymentsPerYear = calculations::PeriodsPerYear::kMonthly;
  t.term = 30;
  EXPECT_EQ(calculations::PaymentCount(t), 360.0);
  EXPECT_EQ(calculations::PeriodFactor(t), 12.0);
  t.termInPayments = true;
  EXPECT_EQ(calculations::PaymentCount(t), 30.0);
  EXPECT_EQ(calculations::PeriodFactor(t), 1.0);
}

// A document's compounding code that no factor computes travels in the terms as it is: the factor
// reports it to the invalid-type handler (the window's alert) and the rate is -1.
TEST(PeriodicTerms, AStoredCompoundingCodeWithoutAFactorIsReportedAndGivesMinusOne) {
  for (const std::int32_t code : {0, 4, 7, -1}) {
    ToldTypes().clear();
    MCalcsFinancial::SetInvalidTypeHandler([](std::int32_t type) { ToldTypes().push_back(type); });
    PeriodicTerms t;
    t.rate = 0.06;
    t.compoundingsPerYear = calculations::PeriodsPerYear::kMonthly;
    t.paymentsPerYear = calculations::PeriodsPerYear::kMonthly;
    t.compoundingType = calculations::CompoundingType{code};
    const double rate = calculations::PeriodicRate(t);
    MCalcsFinancial::SetInvalidTypeHandler(nullptr);
    EXPECT_EQ(rate, -1) << "code " << code;
    EXPECT_EQ(ToldTypes(), std::vector<std::int32_t>{code}) << "code " << code;
  }
}
