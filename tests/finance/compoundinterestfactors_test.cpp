/*
 * Checks eight compound-interest factor functions, each called with a rate, a number of periods
 * and a compounding type. A table pairs each function with its label, so one loop can compare them
 * all with known values for both compoundings. Further tests check identities between the factors,
 * which need no reference values, and the results at zero periods and zero interest.
 */
#include "finance/compoundinterestfactors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace MCompoundInterestFactors;

using Factor = double (*)(double, std::int32_t, std::int32_t);

struct Named {
  const char* name;
  Factor f;
};
// The order must match the discrete and continuous arrays below, which are read with the same
// index.
constexpr Named kFactors[] = {{"F/P", CITSingleFP},    {"P/F", CITSinglePF},   {"F/A", CITUniformFA},
                              {"A/F", CITUniformAF},   {"P/A", CITUniformPA},  {"A/P", CITUniformAP},
                              {"A/G", CITAGradientAG}, {"P/G", CITAGradientPG}};

// Compound-interest table at 10 % for 5 periods (standard engineering-economics tables, discrete;
// the continuous row uses the effective rate e^0.1 - 1).
TEST(CompoundInterestFactors, TenPercentFivePeriods) {
  const double discrete[] = {1.61051,     0.620921323, 6.1051,      0.163797481,
                             3.790786769, 0.263797481, 1.810125960, 6.861801541};
  const double continuous[] = {1.648721271, 0.606530660, 6.168257181, 0.162120348,
                               3.741237098, 0.267291266, 1.800861532, 6.737449971};
  for (int k = 0; k < 8; ++k) {
    // Only type 1 selects continuous compounding; 2, 3 and -1 must give the same results as 0.
    for (int type : {0, 2, 3, -1})
      EXPECT_NEAR(kFactors[k].f(0.1, 5, type), discrete[k], 5e-9) << kFactors[k].name << "(0.1, 5, " << type << ")";
    EXPECT_NEAR(kFactors[k].f(0.1, 5, 1), continuous[k], 5e-9) << kFactors[k].name << "(0.1, 5, 1)";
  }
}

// Reciprocal pairs and the relations between the rows hold for either compounding.
TEST(CompoundInterestFactors, RelationsBetweenTheFactors) {
  for (int type : {0, 1})
    for (double i : {0.001, 0.05, 0.3})
      for (int n : {2, 7, 40, 300}) {
        const auto at = ::testing::Message() << "i " << i << ", n " << n << ", type " << type;
        EXPECT_NEAR(CITSingleFP(i, n, type) * CITSinglePF(i, n, type), 1, 1e-13) << at;
        EXPECT_NEAR(CITUniformFA(i, n, type) * CITUniformAF(i, n, type), 1, 1e-12) << at;
        EXPECT_NEAR(CITUniformPA(i, n, type) * CITUniformAP(i, n, type), 1, 1e-12) << at;
        EXPECT_NEAR(CITUniformPA(i, n, type) * CITSingleFP(i, n, type) / CITUniformFA(i, n, type), 1, 1e-12) << at;
        const double pg = CITAGradientPG(i, n, type);
        // Checked as a ratio, so the tolerance stays relative however large P/G grows. At 10 % and
        // 5 periods, 1.810126 x 3.790787 = 6.861802.
        EXPECT_NEAR(pg / (CITAGradientAG(i, n, type) * CITUniformPA(i, n, type)), 1, 1e-9) << at;
      }
}

TEST(CompoundInterestFactors, NoPeriodsAndNoInterest) {
  for (int type : {0, 1}) {
    EXPECT_EQ(CITSingleFP(0.1, 0, type), 1);
    EXPECT_EQ(CITSinglePF(0.1, 0, type), 1);
    EXPECT_EQ(CITUniformFA(0.1, 0, type), 0);
    EXPECT_EQ(CITUniformPA(0.1, 0, type), 0);
    // F/A and P/A are 0 without periods, so their reciprocals are expected to be infinite.
    EXPECT_TRUE(std::isinf(CITUniformAF(0.1, 0, type)));
    EXPECT_TRUE(std::isinf(CITUniformAP(0.1, 0, type)));
    EXPECT_EQ(CITSingleFP(0, 12, type), 1);
    // At zero interest the expected result is NaN, not the limits 12 for F/A and 1/12 for A/P.
    EXPECT_TRUE(std::isnan(CITUniformFA(0, 12, type)));
    EXPECT_TRUE(std::isnan(CITUniformAP(0, 12, type)));
  }
}

}  // namespace
