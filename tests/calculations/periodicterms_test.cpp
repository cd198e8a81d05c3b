// The rate per payment period and the number of payments of the shared rate-and-term terms,
// against the rate formulas worked by hand: r/p, (1 + r/m)^(m/p) - 1, e^(r/p) - 1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "calculations/periodicterms.h"

namespace {
using calculations::PeriodicTerms;
}  // namespace

TEST(PeriodicTerms, ThePeriodicRateFollowsTheCompoundingType) {
  struct Case {
    std::int32_t type;
    std::int32_t compoundings;
    std::int32_t payments;
    double expected;
  };
  for (const Case c :
       {Case{calculations::kSimpleCompounding, 12, 12, 0.005}, Case{calculations::kDiscreteCompounding, 12, 12, 0.005},
        Case{calculations::kDiscreteCompounding, 1, 12, 0.00486755056534305},
        Case{calculations::kDiscreteCompounding, 4, 2, 0.030225},
        // The compoundings a year are ignored under continuous compounding.
        Case{calculations::kContinuousCompounding, 4, 12, 0.00501252085940096}}) {
    PeriodicTerms t;
    t.rate = 0.06;
    t.compoundingType = c.type;
    t.compoundingsPerYear = c.compoundings;
    t.paymentsPerYear = c.payments;
    EXPECT_NEAR(calculations::PeriodicRate(t), c.expected, 1e-14)
        << "type " << c.type << ", " << c.compoundings << " compoundings, " << c.payments << " payments";
  }
}

TEST(PeriodicTerms, TheTermInYearsCountsThePaymentsOfEachYear) {
  PeriodicTerms t;
  t.paymentsPerYear = 12;
  t.term = 30;
  EXPECT_EQ(calculations::PaymentCount(t), 360.0);
  EXPECT_EQ(calculations::PeriodFactor(t), 12.0);
  t.termInPayments = true;
  EXPECT_EQ(calculations::PaymentCount(t), 30.0);
  EXPECT_EQ(calculations::PeriodFactor(t), 1.0);
}
