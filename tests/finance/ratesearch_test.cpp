#include "finance/ratesearch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "platform/fakes.h"

namespace {

using namespace MCalcsFinancial;

double FutureValue(double pmt, double r, double m, double p, int n) {
  return pmt * factorUniformSeriesFutureValue(iper(r, platform::CInt32(m), platform::CInt32(p), 2), n, 2);
}
double PresentValue(double pmt, double r, double m, double p, int n) {
  return pmt * factorUniformSeriesPresentValue(iper(r, platform::CInt32(m), platform::CInt32(p), 2), n, 2);
}

// The searches written as the plain step-by-step scans that they stand for: every step of every
// pass is tried in order. The searches under test must land on the same grid rate.
double ScanFV(double pmt, double fv, double m, double p, int n) {
  if (fv == pmt * n) return 0;
  if (fv < pmt * n) return -1;
  double base = 0;
  bool found = false;
  for (int k = 0; k <= 1000 && !found; ++k)
    if (double r = k * 0.01; fv < FutureValue(pmt, r, m, p, n)) base = r - 0.01, found = true;
  if (!found) return -1;
  for (double step : {0.00001, 0.00000001})
    for (int k = 0; k <= 1000; ++k)
      if (double r = base + k * step; fv < FutureValue(pmt, r, m, p, n)) {
        base = r - step;
        break;
      }
  for (int k = 0; k <= 1000; ++k)
    if (double r = base + k * 1e-11; !(FutureValue(pmt, r, m, p, n) < fv)) return r;
  return base;
}

double ScanPV(double pmt, double pv, double m, double p, int n) {
  if (pv == pmt * n) return 0;
  if (pv > pmt * n) return -1;
  double base = 0;
  bool found = false;
  for (int k = 0; k <= 1000 && !found; ++k)
    if (double r = k / 100.0; PresentValue(pmt, r, m, p, n) < pv) base = r - 0.01, found = true;
  if (!found) return -1;
  for (double step : {0.00001, 0.00000001})
    for (int k = 0; k <= 1000; ++k)
      if (double r = base + k * step; PresentValue(pmt, r, m, p, n) < pv) {
        base = r - step;
        break;
      }
  for (int k = 0; k <= 10000; ++k)
    if (double r = base + k * 1e-11; PresentValue(pmt, r, m, p, n) < pv) return r - 1e-11;
  return base;
}

TEST(RateSearch, TargetEqualToThePaymentsOrOutOfReach) {
  EXPECT_EQ(findRateMultipleFV(100, 1000, 12, 12, 10), 0);
  EXPECT_EQ(findRateMultipleFV(100, 999, 12, 12, 10), -1);
  EXPECT_EQ(findRateMultiplePV(100, 1000, 12, 12, 10), 0);
  EXPECT_EQ(findRateMultiplePV(100, 1001, 12, 12, 10), -1);
  // Needs a nominal rate above 1,000 %.
  EXPECT_EQ(findRateMultipleFV(100, 1e9, 1, 1, 3), -1);
  EXPECT_EQ(findRateMultiplePV(100, 1, 1, 1, 3), -1);
  // No payment cannot reach a positive target.
  EXPECT_EQ(findRateMultipleFV(0, 100, 12, 12, 12), -1);
  EXPECT_EQ(findRateMultiplePV(0, 100, 12, 12, 12), -1);
}

TEST(RateSearch, FutureValueRoundsTheRootUpToTheGrid) {
  const double r = findRateMultipleFV(100, 1300, 12, 12, 12);
  EXPECT_NEAR(r, 0.1732076040, 1e-10);
  EXPECT_GE(FutureValue(100, r, 12, 12, 12), 1300) << "r = " << r;
  EXPECT_LT(FutureValue(100, r - 1e-11, 12, 12, 12), 1300) << "r = " << r;
}

TEST(RateSearch, PresentValueRoundsTheRootDownToTheGrid) {
  const double r = findRateMultiplePV(100, 1100, 12, 12, 12);
  EXPECT_NEAR(r, 0.1637643681, 1e-10);
  EXPECT_GE(PresentValue(100, r, 12, 12, 12), 1100) << "r = " << r;
  EXPECT_LT(PresentValue(100, r + 1e-11, 12, 12, 12), 1100) << "r = " << r;
}

// At rate 0 the factor is not a number, which the last pass of the future-value search counts as
// reached: a root below the third pass's grid gives 0.
TEST(RateSearch, RootBelowTheThirdGridGivesZeroForTheFutureValue) {
  // 30 years of monthly payments of 1 that make 1e-6 more than their sum: about 2e-10 a year.
  EXPECT_EQ(ScanFV(1, 360.000001, 12, 12, 360), 0);
  EXPECT_EQ(findRateMultipleFV(1, 360.000001, 12, 12, 360), 0);
  // Just above the grid: the first step of the third pass.
  EXPECT_NEAR(findRateMultipleFV(1, 360 + 360 * 179.5 * 1.5e-8 / 12, 12, 12, 360), 1.5e-8, 1e-9);
}

// The searches bisect each pass where the value is monotone in the rate; they must land where the
// step-by-step scan lands.
TEST(RateSearch, AgreesWithTheStepByStepScan) {
  struct Frequency {
    double m, p;
  };
  int compared = 0;
  for (Frequency f : {Frequency{12, 12}, Frequency{1, 1}, Frequency{4, 12}, Frequency{365, 12}, Frequency{2, 52}})
    for (int n : {1, 2, 12, 60, 360})
      for (double rate : {0.0003, 0.037, 0.165, 0.8, 4.2}) {
        const double pmt = 250;
        for (double shade : {1.0, 1.0 + 1e-9}) {
          const double fv = FutureValue(pmt, rate, f.m, f.p, n) * shade;
          const double pv = PresentValue(pmt, rate, f.m, f.p, n) * shade;
          EXPECT_EQ(findRateMultipleFV(pmt, fv, f.m, f.p, n), ScanFV(pmt, fv, f.m, f.p, n))
              << "FV: pmt " << pmt << ", fv " << fv << ", m " << f.m << ", p " << f.p << ", n " << n;
          EXPECT_EQ(findRateMultiplePV(pmt, pv, f.m, f.p, n), ScanPV(pmt, pv, f.m, f.p, n))
              << "PV: pmt " << pmt << ", pv " << pv << ", m " << f.m << ", p " << f.p << ", n " << n;
          compared += 2;
        }
      }
  // Arguments where the value is not monotone in the rate are scanned step by step.
  for (double pmt : {-100.0, 100.0})
    for (int n : {-5, 0, 1})
      for (double target : {-450.0, -50.0, 50.0, 150.0}) {
        EXPECT_EQ(findRateMultipleFV(pmt, target, 12, 12, n), ScanFV(pmt, target, 12, 12, n))
            << "FV: pmt " << pmt << ", fv " << target << ", n " << n;
        EXPECT_EQ(findRateMultiplePV(pmt, target, 12, 12, n), ScanPV(pmt, target, 12, 12, n))
            << "PV: pmt " << pmt << ", pv " << target << ", n " << n;
      }
  EXPECT_EQ(compared, 500);
}

TEST(RateSearch, ShowsNoAlert) {
  platform::FakeServices fakes;
  findRateMultipleFV(100, 1300, 12, 12, 12);
  findRateMultiplePV(100, 1100, 0, 0, 12);
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

}  // namespace
