// The bond calculations without a window. Expected figures: the coupon-day bonds QuantLib priced
// (tests/data/finance/bond_quantlib_reference.txt), and values worked out in Python from the bond
// formulas: the value on the previous coupon day at the yield compounded with the coupons,
// carried to settlement with simple interest over the actual days of the coupon period; the
// average yield as average income over average amount invested; the Macaulay duration on 30/360
// years at the yield made effective a year; the zero-coupon price R (1 + y / m)^(-m t) with
// t = 30-day-month days / 360, and its inverse for the yield.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "calculations/bonds.h"
#include "dates/daynumbers.h"
#include "finance/quantlibbonds.h"

namespace {

using calculations::BondGiven;
using calculations::BondStatus;
using calculations::CouponBondTerms;
using calculations::PeriodsPerYear;
using calculations::ZeroBondTerms;

std::int32_t Day(int year, int month, int day) { return MDates::DaynumberFromDayMonthYear(day, month, year); }

// A 6 % semiannual bond of 100 redeemed at 100 on 15 March 2011.
CouponBondTerms SixPercentBond(std::int32_t settlement, double requiredYield) {
  CouponBondTerms t;
  t.settlementDay = settlement;
  t.redemptionDay = Day(2011, 3, 15);
  t.couponsPerYear = PeriodsPerYear::kSemiannually;
  t.couponRate = 0.06;
  t.faceValue = 100;
  t.redemptionValue = 100;
  t.requiredYield = requiredYield;
  return t;
}

CouponBondTerms Quoted(CouponBondTerms t, double quote) {
  t.given = BondGiven::marketQuote;
  t.quote = quote;
  return t;
}

// A zero-coupon bond redeemed at 1,000.
ZeroBondTerms ZeroBond(std::int32_t settlement, std::int32_t redemption, std::int32_t compoundings) {
  ZeroBondTerms t;
  t.settlementDay = settlement;
  t.redemptionDay = redemption;
  t.redemptionValue = 1000;
  t.compoundingsPerYear = PeriodsPerYear{compoundings};
  return t;
}

std::string Settled(std::int32_t day) { return "settled on day " + std::to_string(day); }

}  // namespace

TEST(BondCalculations, ThePriceAtARequiredYield) {
  struct Case {
    std::int32_t settlement;
    double clean, accrued, purchase;
  };
  for (const Case& c : {
           Case{Day(2009, 3, 15), 101.88098710400494, 0, 101.88098710400494},
           // 61 of the coupon period's 184 days have run.
           Case{Day(2009, 5, 15), 101.73081593733977, 0.9945652173913042, 102.72538115473107},
           Case{Day(2009, 9, 15), 101.42801178160506, 0, 101.42801178160506},
       }) {
    const calculations::BondPriceResults r = calculations::BondPrice(SixPercentBond(c.settlement, 0.05));
    EXPECT_NEAR(r.cleanPrice, c.clean, 1e-9) << Settled(c.settlement);
    EXPECT_NEAR(r.cleanPricePercent, c.clean, 1e-9) << Settled(c.settlement);
    EXPECT_NEAR(r.accruedInterest, c.accrued, 1e-12) << Settled(c.settlement);
    EXPECT_NEAR(r.purchasePrice, c.purchase, 1e-9) << Settled(c.settlement);
    EXPECT_EQ(r.status, BondStatus::computed) << Settled(c.settlement);
  }
  // The percent is of the face value: a bond of 1,000 at the same yield.
  CouponBondTerms t = SixPercentBond(Day(2009, 3, 15), 0.05);
  t.faceValue = 1000;
  t.redemptionValue = 1000;
  const calculations::BondPriceResults r = calculations::BondPrice(t);
  EXPECT_NEAR(r.cleanPrice, 1018.8098710400494, 1e-8);
  EXPECT_NEAR(r.cleanPricePercent, 101.88098710400494, 1e-9);
}

TEST(BondCalculations, TheYieldToMaturityOfAMarketQuote) {
  struct Case {
    const char* what;
    double quote;
    BondStatus status;
    double yield;
  };
  for (const Case& c : {Case{"the price at 5 %", 1.0173081593733977, BondStatus::computed, 0.05},
                        // Above the 112 of coupons and redemption left.
                        Case{"above the payments left", 1.2, BondStatus::noYieldInRange, 0}}) {
    const calculations::BondPriceResults r =
        calculations::BondPrice(Quoted(SixPercentBond(Day(2009, 5, 15), 0), c.quote));
    EXPECT_EQ(r.status, c.status) << c.what;
    if (c.status == BondStatus::computed) {
      EXPECT_NEAR(r.yieldToMaturity, c.yield, 1e-9) << c.what;
    }
    // The clean price is the quote's, whether a yield gives it or not.
    EXPECT_NEAR(r.cleanPrice, 100 * c.quote, 1e-9) << c.what;
    EXPECT_NEAR(r.accruedInterest, 0.9945652173913042, 1e-12) << c.what;
    EXPECT_NEAR(r.purchasePrice, 100 * c.quote + 0.9945652173913042, 1e-9) << c.what;
  }
}

TEST(BondCalculations, TheCurrentAverageAndMaturityYields) {
  struct Case {
    const char* what;
    double couponRate, quote;
    BondStatus status;
    double current, average, maturity;
  };
  for (const Case& c : {
           Case{"the price at 5 %", 0.06, 1.01880987, BondStatus::computed, 0.05889224453626465, 0.050123655280127966,
                0.05},
           // Above the coupons and redemption left, and below the price at 100 % a year.
           Case{"above the payments left", 0.06, 1.2, BondStatus::noYieldInRange, 0.05, 0, 0},
           Case{"below the price at 100 %", 0.6, 0.5, BondStatus::noYieldInRange, 1.2, 0, 0},
       }) {
    CouponBondTerms t = SixPercentBond(Day(2009, 3, 15), 0);
    t.couponRate = c.couponRate;
    t.quote = c.quote;
    const calculations::BondYieldResults r = calculations::BondYield(t);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_NEAR(r.quotedPrice, 100 * c.quote, 1e-9) << c.what;
    EXPECT_NEAR(r.currentYield, c.current, 1e-12) << c.what;
    if (c.status != BondStatus::computed) continue;
    EXPECT_NEAR(r.averageYield, c.average, 1e-12) << c.what;
    // The quote is rounded to six decimals.
    EXPECT_NEAR(r.yieldToMaturity, c.maturity, 1e-7) << c.what;
  }
}

TEST(BondCalculations, TheBookValueWithItsPremiumOrDiscount) {
  struct Case {
    double yield;
    std::int32_t settlement;
    double bookValue;
    std::int32_t couponsLeft;
    std::int32_t previousCouponDay;
  };
  for (const Case& c : {
           Case{0.06, Day(2009, 3, 15), 100, 4, Day(2009, 3, 15)},
           Case{0.07, Day(2009, 3, 15), 98.16346039569392, 4, Day(2009, 3, 15)},
           // Just after a coupon day and just before the next: the same coupon day and four coupons.
           Case{0.07, Day(2009, 3, 16), 98.16346039569392, 4, Day(2009, 3, 15)},
           Case{0.07, Day(2009, 9, 14), 98.16346039569392, 4, Day(2009, 3, 15)},
           Case{0.05, Day(2009, 9, 15), 101.42801178160506, 3, Day(2009, 9, 15)},
       }) {
    const calculations::BondBookValueResults r = calculations::BondBookValue(SixPercentBond(c.settlement, c.yield));
    EXPECT_NEAR(r.bookValue, c.bookValue, 1e-9) << Settled(c.settlement) << " at " << c.yield;
    EXPECT_NEAR(r.premium, c.bookValue - 100, 1e-9) << Settled(c.settlement) << " at " << c.yield;
    EXPECT_NEAR(r.bookValuePercent, c.bookValue, 1e-9) << Settled(c.settlement) << " at " << c.yield;
    EXPECT_EQ(r.couponsLeft, c.couponsLeft) << Settled(c.settlement) << " at " << c.yield;
    EXPECT_EQ(r.previousCouponDay, c.previousCouponDay) << Settled(c.settlement) << " at " << c.yield;
    EXPECT_DOUBLE_EQ(r.coupon, 3) << Settled(c.settlement) << " at " << c.yield;
  }
  // Redeemed at 105: the premium or discount is against the redemption value, the percent of the
  // face value.
  CouponBondTerms t = SixPercentBond(Day(2009, 3, 15), 0.07);
  t.redemptionValue = 105;
  const calculations::BondBookValueResults r = calculations::BondBookValue(t);
  EXPECT_NEAR(r.bookValue, 102.52067153418675, 1e-9);
  EXPECT_NEAR(r.premium, -2.4793284658132535, 1e-9);
  EXPECT_NEAR(r.bookValuePercent, 102.52067153418675, 1e-9);
}

TEST(BondCalculations, TheMacaulayAndModifiedDurations) {
  struct Case {
    std::int32_t settlement;
    double macaulay, modified, price;
    std::int32_t couponsLeft;
  };
  for (const Case& c : {
           Case{Day(2009, 3, 15), 1.915209044857622, 1.8684966291293874, 101.88098710400494, 4},
           // One coupon period left, 120 days on 30-day months: a third of a year, and that over 1.025.
           Case{Day(2010, 11, 15), 1.0 / 3, 1.0 / 3 / 1.025, 103 / std::pow(1.025, 2.0 / 3), 1},
       }) {
    const calculations::BondDurationResults r = calculations::BondDuration(SixPercentBond(c.settlement, 0.05));
    EXPECT_NEAR(r.macaulay, c.macaulay, 1e-9) << Settled(c.settlement);
    EXPECT_NEAR(r.modified, c.modified, 1e-9) << Settled(c.settlement);
    EXPECT_NEAR(r.price, c.price, 1e-9) << Settled(c.settlement);
    EXPECT_EQ(r.couponsLeft, c.couponsLeft) << Settled(c.settlement);
    EXPECT_DOUBLE_EQ(r.coupon, 3) << Settled(c.settlement);
  }
}

TEST(BondCalculations, CouponBondsAgreeWithQuantLib) {
  int compared = 0;
  for (const quantlib::ReferenceBond& b : quantlib::ReferenceBonds()) {
    CouponBondTerms t;
    t.settlementDay = Day(b.settlementYear, b.settlementMonth, b.settlementDay);
    t.redemptionDay = Day(b.maturityYear, b.maturityMonth, b.maturityDay);
    t.couponsPerYear = PeriodsPerYear{b.frequency};
    t.couponRate = b.coupon;
    t.faceValue = 100;
    t.redemptionValue = b.redemption;
    t.requiredYield = b.yield;
    const calculations::BondPriceResults price = calculations::BondPrice(t);
    // Both accrue the coupon over the actual days of its period, on any day.
    EXPECT_NEAR(price.accruedInterest, b.accrued, 1e-9) << b.line;
    // Between coupon days the price carries the coupon day's value with simple interest, where
    // QuantLib compounds: they price alike on coupon days only.
    if (!b.onCouponDay) continue;
    ++compared;
    EXPECT_NEAR(price.cleanPrice, b.clean, 1e-6) << b.line;
    // The month-end coupon days count their durations differently.
    if (b.maturityDay < 28) {
      const calculations::BondDurationResults duration = calculations::BondDuration(t);
      EXPECT_NEAR(duration.macaulay, b.macaulay, 1e-6) << b.line;
      EXPECT_NEAR(duration.modified, b.modified, 1e-6) << b.line;
    }
    // QuantLib's clean price as the quote gives its yield back.
    t.quote = b.clean / 100;
    const calculations::BondYieldResults yield = calculations::BondYield(t);
    EXPECT_EQ(yield.status, BondStatus::computed) << b.line;
    EXPECT_NEAR(yield.yieldToMaturity, b.yield, 1e-8) << b.line;
  }
  EXPECT_EQ(compared, 102);
}

TEST(BondCalculations, TheZeroCouponBondsPriceAndYield) {
  struct Case {
    const char* what;
    std::int32_t settlement, redemption, compoundings;
    double yield, price;
    BondStatus yieldStatus;
  };
  for (const Case& c : {
           Case{"two years yearly", Day(2009, 3, 15), Day(2011, 3, 15), 1, 0.05, 907.0294784580499,
                BondStatus::computed},
           Case{"two years daily", Day(2009, 3, 15), Day(2011, 3, 15), 365, 0.05, 904.8436150078429,
                BondStatus::computed},
           Case{"the same day", Day(2009, 3, 15), Day(2009, 3, 15), 1, 0.05, 1000, BondStatus::noTimeToRedemption},
           // 31 March to 1 April: no day apart on 30-day months.
           Case{"month end to month start", Day(2009, 3, 31), Day(2009, 4, 1), 1, 0.05, 1000,
                BondStatus::noTimeToRedemption},
       }) {
    ZeroBondTerms t = ZeroBond(c.settlement, c.redemption, c.compoundings);
    t.requiredYield = c.yield;
    const calculations::ZeroBondResults price = calculations::ZeroBondPrice(t);
    EXPECT_NEAR(price.price, c.price, 1e-9) << c.what;
    EXPECT_NEAR(price.pricePercent, c.price / 10, 1e-10) << c.what;

    t.quote = c.price / 1000;
    const calculations::ZeroBondResults yield = calculations::ZeroBondYield(t);
    EXPECT_EQ(yield.status, c.yieldStatus) << c.what;
    EXPECT_NEAR(yield.price, c.price, 1e-9) << c.what;
    if (c.yieldStatus == BondStatus::computed) {
      EXPECT_NEAR(yield.nominalYield, c.yield, 1e-12) << c.what;
    }
  }
  // 90 for 100 over two years: 5.409 % yearly, 5.303 % quarterly; at 100 nothing is earned.
  struct YieldCase {
    double quote;
    std::int32_t compoundings;
    double yield;
  };
  for (const YieldCase& c :
       {YieldCase{0.9, 1, 0.05409255338945984}, YieldCase{0.9, 4, 0.05302868695565177}, YieldCase{1, 1, 0}}) {
    ZeroBondTerms t = ZeroBond(Day(2009, 3, 15), Day(2011, 3, 15), c.compoundings);
    t.quote = c.quote;
    EXPECT_NEAR(calculations::ZeroBondYield(t).nominalYield, c.yield, 1e-12)
        << c.quote << " with " << c.compoundings << " compoundings";
  }
}
