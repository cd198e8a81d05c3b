#include "finance/bond.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dates/daynumbers.h"
#include "finance/quantlibbonds.h"

namespace {

int Day(int d, int m, int y) { return MDates::DaynumberFromDayMonthYear(d, m, y); }

// Opens the protected fields to the tests.
class Probe : public OTBond {
public:
  using OTBond::fractionpart;
};

Probe Bond(int frequency, double yield, double coupon, int settlement, int redemption, double face = 100,
           double redemptionValue = 100) {
  Probe b;
  b.Properties(frequency, yield, coupon, settlement, redemption, face, redemptionValue);
  return b;
}

// Two years, semiannual, 6 % coupon at 5 %, face and redemption 100.
TEST(Bond, WorkedFigures) {
  auto b = Bond(2, 0.05, 0.06, Day(15, 3, 2009), Day(15, 3, 2011));
  EXPECT_EQ(b.bondperiods, 4);
  EXPECT_EQ(b.previouscouponday, Day(15, 3, 2009));
  EXPECT_EQ(b.nextcouponday, Day(15, 9, 2009));
  EXPECT_EQ(b.fractionpart, 0);
  b.CalculatePrice();
  EXPECT_DOUBLE_EQ(b.coupon, 3);
  EXPECT_DOUBLE_EQ(b.i, 0.025);
  EXPECT_NEAR(b.previousperiodvalue, 101.880987, 5e-7);
  EXPECT_EQ(b.purchaseprice, b.previousperiodvalue);
  EXPECT_EQ(b.quotation, b.purchaseprice);
  EXPECT_EQ(b.accruedinterest, 0);
  EXPECT_NEAR(b.quote, 1.018810, 5e-7);
  b.CalculateDuration();
  EXPECT_NEAR(b.durationprice, 101.880987, 5e-7);
  EXPECT_NEAR(b.duration, 1.915209, 5e-7);
  EXPECT_NEAR(b.modifiedduration, 1.868497, 5e-7);

  auto may = Bond(2, 0.05, 0.06, Day(15, 5, 2009), Day(15, 3, 2011));
  may.CalculatePrice();
  EXPECT_DOUBLE_EQ(may.fractionpart, 61.0 / 184);
  EXPECT_NEAR(may.accruedinterest, 0.994565, 5e-7);
  EXPECT_NEAR(may.purchaseprice, 102.725381, 5e-7);
  EXPECT_NEAR(may.quotation, 101.730816, 5e-7);
}

TEST(Bond, CouponPeriodHoldingTheSettlement) {
  // One day after a coupon day.
  auto next = Bond(2, 0.05, 0.06, Day(16, 3, 2009), Day(15, 3, 2011));
  EXPECT_EQ(next.previouscouponday, Day(15, 3, 2009));
  EXPECT_DOUBLE_EQ(next.fractionpart, 1.0 / 184);
  // The 30-day count gives one period too few: 178 days from 30 August to 28 February.
  auto few = Bond(2, 0.05, 0.06, Day(30, 8, 2009), Day(28, 2, 2010));
  EXPECT_EQ(few.bondperiods, 2);
  EXPECT_EQ(few.previouscouponday, Day(28, 2, 2009));
  EXPECT_EQ(few.nextcouponday, Day(31, 8, 2009));
}

// 28 February 2009 to 31 August 2009 counts 183 days of 30-day months, two periods, while 28
// February is itself the coupon day. The coupon paid that day goes to the seller: the bond is
// bought at the start of its last period, with nothing accrued. (Counted as the end of the
// earlier period, a whole coupon was charged as accrued interest.)
TEST(Bond, SettlementOnACouponDayAccruesNothing) {
  auto b = Bond(2, 0.05, 0.06, Day(28, 2, 2009), Day(31, 8, 2009));
  b.CalculatePrice();
  EXPECT_EQ(b.bondperiods, 1);
  EXPECT_EQ(b.previouscouponday, Day(28, 2, 2009));
  EXPECT_EQ(b.nextcouponday, Day(31, 8, 2009));
  EXPECT_EQ(b.fractionpart, 0);
  EXPECT_EQ(b.accruedinterest, 0);
  EXPECT_EQ(b.purchaseprice, b.quotation);
  EXPECT_NEAR(b.quotation, 103 / 1.025, 1e-12);
  b.CalculateDuration();
  EXPECT_NEAR(b.duration, 183.0 / 360, 1e-12);  // 30/360 from 28 February to 31 August
}

TEST(Bond, PriceAtTheCouponRateIsTheFaceValue) {
  auto b = Bond(4, 0.07, 0.07, Day(1, 6, 2010), Day(1, 6, 2020));
  b.CalculatePrice();
  EXPECT_NEAR(b.quote, 1, 1e-14);
  auto last = Bond(1, 0.04, 0.06, Day(1, 2, 2010), Day(1, 6, 2010));
  last.CalculatePrice();
  last.CalculateDuration();
  EXPECT_EQ(last.bondperiods, 1);
  EXPECT_NEAR(last.duration, 120.0 / 360, 1e-12);
}

TEST(Bond, YieldBisectionInvertsThePrice) {
  int cases = 0;
  for (int frequency : {1, 2, 4})
    for (double yield : {0.001, 0.03, 0.05, 0.2, 0.9})
      for (int settlement : {Day(15, 3, 2009), Day(2, 7, 2009), Day(31, 12, 2015)}) {
        const int redemption = Day(15, 3, 2021);
        auto priced = Bond(frequency, yield, 0.06, settlement, redemption, 1000, 1000);
        priced.CalculatePrice();
        auto searched = Bond(frequency, 0.06, 0.06, settlement, redemption, 1000, 1000);
        const auto at = ::testing::Message()
                        << "frequency " << frequency << ", yield " << yield << ", settlement " << settlement;
        EXPECT_EQ(searched.CalculateYieldBiSection(priced.quote, 4), 0) << at;
        EXPECT_NEAR(searched.i * frequency, yield, 1e-10) << at;
        ++cases;
      }
  EXPECT_EQ(cases, 45);

  auto b = Bond(2, 0.06, 0.06, Day(15, 3, 2009), Day(15, 3, 2011));
  EXPECT_EQ(b.CalculateYieldBiSection(1.018809871, 4), 0);
  EXPECT_NEAR(b.i, 0.025, 1e-10);
  EXPECT_EQ(b.CalculateYieldBiSection(1, 4), 0);
  EXPECT_NEAR(b.i, 0.03, 1e-12);
  EXPECT_NEAR(b.currentyield, 0.06, 1e-15);
  EXPECT_NEAR(b.averageYield, 0.06, 1e-15);
}

// A quote that no yield from 0 to 100 % a year gives is reported as not found (9), not as a
// yield at the end of the bracket.
TEST(Bond, YieldBisectionReportsQuotesOutOfReach) {
  auto b = Bond(2, 0.06, 0.06, Day(15, 3, 2009), Day(15, 3, 2011));
  // Needs more than 100 % a year (the price at 100 % is 24.57).
  EXPECT_EQ(b.CalculateYieldBiSection(0.2, 4), 9);
  EXPECT_GT(b.i, 0.5 - 1e-9);
  // Above the undiscounted payments (4 coupons of 3 and the 100 repaid).
  EXPECT_EQ(b.CalculateYieldBiSection(1.13, 4), 9);
  // Just inside both ends.
  EXPECT_EQ(b.CalculateYieldBiSection(1.119, 4), 0);
  auto steep = Bond(2, 0.95, 0.06, Day(15, 3, 2009), Day(15, 3, 2011));
  steep.CalculatePrice();
  auto search = Bond(2, 0.06, 0.06, Day(15, 3, 2009), Day(15, 3, 2011));
  EXPECT_EQ(search.CalculateYieldBiSection(steep.quote, 4), 0);
  EXPECT_NEAR(search.i, 0.475, 1e-10);
}

// The stepping searches end on the 1e-6 grid point next to the yield, on the side where they
// started.
TEST(Bond, SteppingSearches) {
  const int settlement = Day(15, 3, 2009);
  const int redemption = Day(15, 3, 2014);
  for (double yield : {0.0123456, 0.0561234, 0.1433333}) {
    auto priced = Bond(2, yield, 0.06, settlement, redemption);
    priced.CalculatePrice();
    auto stepped = Bond(2, 0.06, 0.06, settlement, redemption);
    EXPECT_TRUE(stepped.CalculateYield(priced.quote)) << yield;
    EXPECT_NEAR(stepped.i, yield / 2, 1.01e-6) << yield;
    auto zero = Bond(2, 0.06, 0.06, settlement, redemption);
    EXPECT_TRUE(zero.CalculateZeroYield(priced.quote)) << yield;
    EXPECT_NEAR(zero.i, yield / 2, 1.01e-6) << yield;
    // Started above the yield (10 % a year): it ends at or above it.
    if (yield < 0.1)
      EXPECT_GE(zero.i, yield / 2 - 1e-15) << yield;
    else
      EXPECT_LE(zero.i, yield / 2 + 1e-15) << yield;
  }
  auto b = Bond(2, 0.06, 0.06, settlement, redemption);
  EXPECT_FALSE(b.CalculateZeroYield(1.5));  // above the undiscounted payments
  b.PropertiesYield(0.08);
  EXPECT_DOUBLE_EQ(b.i, 0.04);
}

// Prices and durations of QuantLib's fixed-rate bond (the table names its set-up). On coupon
// days the two agree. Between coupon days this model carries the previous coupon day's value
// forward with simple interest, (1 + f i), where QuantLib compounds, (1 + i)^f; the dirty prices
// differ by exactly that ratio. The durations discount at the same rate over 30/360 times and
// agree on schedules off the month ends. On month-end schedules QuantLib adds up the 30/360
// fractions period by period (31 August to 28 February, then to 31 August, makes 361 days),
// where this model counts each time from settlement in one go (360 days); those are not compared.
TEST(Bond, AgreesWithQuantLib) {
  int onCoupon = 0;
  int between = 0;
  for (const quantlib::ReferenceBond& r : quantlib::ReferenceBonds()) {
    const std::string& line = r.line;
    auto b = Bond(r.frequency, r.yield, r.coupon, Day(r.settlementDay, r.settlementMonth, r.settlementYear),
                  Day(r.maturityDay, r.maturityMonth, r.maturityYear), 100, r.redemption);
    b.CalculatePrice();
    b.CalculateDuration();
    EXPECT_NEAR(b.accruedinterest, r.accrued, 1e-9) << line;
    if (r.maturityDay < 28) {
      EXPECT_NEAR(b.duration, r.macaulay, 1e-9) << line;
      EXPECT_NEAR(b.modifiedduration, r.modified, 1e-9) << line;
    }
    if (r.onCouponDay) {
      ++onCoupon;
      EXPECT_EQ(b.fractionpart, 0) << line;
      EXPECT_NEAR(b.quotation, r.clean, 1e-6) << line;
      EXPECT_NEAR(b.purchaseprice, r.dirty, 1e-6) << line;
    } else {
      ++between;
      const double carry = (1 + b.fractionpart * b.i) / std::pow(1 + b.i, b.fractionpart);
      EXPECT_NEAR(b.purchaseprice / r.dirty, carry, 1e-10) << line;
      EXPECT_GT(b.purchaseprice, r.dirty) << line;
    }
  }
  EXPECT_GT(onCoupon, 80);
  EXPECT_GT(between, 50);
}

}  // namespace
