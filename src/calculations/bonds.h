#pragma once
// The coupon bond's price, yield, book value and duration between a settlement and a redemption
// day, and the zero-coupon bond's price and yield on 30-day months. Each coupon bond function
// prices a bond of its own, made for the call and gone when it returns.
//
// Rates and quotes are fractions: 5 % is 0.05, a quote of 101.5 (per 100 of face value) is 1.015.
// Days are day numbers; amounts are in the currency of the inputs.
#include <cstdint>

#include "calculations/conventions.h"

namespace calculations {

// What the user gave for the coupon bond's price: the yield it must earn or its market quote.
enum class BondGiven { requiredYield, marketQuote };

// How a bond calculation ended.
enum class BondStatus {
  computed,
  // No yield from 0 to 100 % a year gives the quote: the yields have no value.
  noYieldInRange,
  // Settlement and redemption lie no day apart on 30-day months: the zero-coupon bond's yield has
  // no value.
  noTimeToRedemption,
};

struct CouponBondTerms {
  std::int32_t settlementDay = 0;
  std::int32_t redemptionDay = 0;
  // Annually, semiannually or quarterly.
  PeriodsPerYear couponsPerYear = PeriodsPerYear::kSemiannually;
  // Annual coupon rate.
  double couponRate = 0;
  double faceValue = 0;
  double redemptionValue = 0;
  // The annual yield the price, the book value and the duration are computed at.
  double requiredYield = 0;
  // The clean price as a fraction of the face value, for the yields.
  double quote = 0;
  // Which of the two the price starts from.
  BondGiven given = BondGiven::requiredYield;
};

struct BondPriceResults {
  // The clean price: at the required yield, or the quote times the face value.
  double cleanPrice = 0;
  // The clean price in percent of the face value (at the required yield only).
  double cleanPricePercent = 0;
  double accruedInterest = 0;
  // What the buyer pays at settlement: the clean price plus the accrued interest.
  double purchasePrice = 0;
  // The annual yield to maturity of a market quote.
  double yieldToMaturity = 0;
  BondStatus status = BondStatus::computed;
};

struct BondYieldResults {
  // The quote times the face value.
  double quotedPrice = 0;
  // The annual coupons over the quoted price.
  double currentYield = 0;
  // Average income a year over the average amount invested.
  double averageYield = 0;
  double yieldToMaturity = 0;
  BondStatus status = BondStatus::computed;
};

struct BondBookValueResults {
  // The value on the coupon day on or before settlement, at the required yield.
  double bookValue = 0;
  // The book value less the redemption value: a premium when not below 0, else a discount.
  double premium = 0;
  // The book value in percent of the face value.
  double bookValuePercent = 0;
  // Coupons from that coupon day to redemption.
  std::int32_t couponsLeft = 0;
  // The coupon paid each period and the coupon day on or before settlement.
  double coupon = 0;
  std::int32_t previousCouponDay = 0;
};

struct BondDurationResults {
  // Macaulay and modified duration in years.
  double macaulay = 0;
  double modified = 0;
  std::int32_t couponsLeft = 0;
  double coupon = 0;
  // The remaining payments discounted at the yield made effective a year: the duration's price.
  double price = 0;
};

struct ZeroBondTerms {
  std::int32_t settlementDay = 0;
  std::int32_t redemptionDay = 0;
  double redemptionValue = 0;
  // Compoundings a year and the compounding type it goes with.
  PeriodsPerYear compoundingsPerYear = PeriodsPerYear::kAnnually;
  CompoundingType compoundingType = CompoundingType::kDiscrete;
  // The annual yield the price is computed at, compounded compoundingsPerYear times a year.
  double requiredYield = 0;
  // The price as a fraction of the redemption value, for the yield.
  double quote = 0;
};

struct ZeroBondResults {
  double price = 0;
  // The price in percent of the redemption value (price only).
  double pricePercent = 0;
  // The nominal yield, compounded compoundingsPerYear times a year, that grows the price to the
  // redemption value (yield only).
  double nominalYield = 0;
  BondStatus status = BondStatus::computed;
};

// The coupon bond's price at the required yield, or from the market quote with the yield to
// maturity that gives it (by bisection from 0 to 100 % a year).
BondPriceResults BondPrice(const CouponBondTerms& t);
// The current, average and maturity yields of the market quote.
BondYieldResults BondYield(const CouponBondTerms& t);
// The book value at the required yield and its premium or discount.
BondBookValueResults BondBookValue(const CouponBondTerms& t);
// The Macaulay and modified durations at the required yield.
BondDurationResults BondDuration(const CouponBondTerms& t);
// The zero-coupon bond's price at the required yield over the 30-day-month days to redemption.
ZeroBondResults ZeroBondPrice(const ZeroBondTerms& t);
// The zero-coupon bond's price from its quote and the nominal yield that grows it to the
// redemption value in years of 360 days.
ZeroBondResults ZeroBondYield(const ZeroBondTerms& t);

}  // namespace calculations
