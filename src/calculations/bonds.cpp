/*
 * Answers the bond questions by loading the terms into a fresh OTBond, running its calculation and
 * copying its fields into a result. With a required yield the price is calculated directly; with a
 * quote the yield is searched for, and the search's answer becomes the status. Zero bonds bypass
 * OTBond and use single-payment functions over a day count from MDates.
 */
#include "calculations/bonds.h"

#include "dates/daynumbers.h"
#include "finance/bond.h"
#include "finance/calcsfinancial.h"

namespace calculations {

namespace {
// What the engine's yield search answers when no yield in its range gives the quote.
constexpr std::int32_t kBondSearchFailed = 9;
// The search takes a number of digits it does not use.
constexpr std::int32_t kBondSearchDigits = 0;

// The bond at the annual `yield`; the yield searches start from the coupon rate in its place.
OTBond BondAt(const CouponBondTerms& t, double yield) {
  OTBond bond;
  bond.Properties(PerYear(t.couponsPerYear), yield, t.couponRate, t.settlementDay, t.redemptionDay, t.faceValue,
                  t.redemptionValue);
  return bond;
}

// The price is calculated before the bond is handed out: callers read its fields at once or, for
// the duration, run a further calculation on it.
OTBond PricedAtRequiredYield(const CouponBondTerms& t) {
  OTBond bond = BondAt(t, t.requiredYield);
  bond.CalculatePrice();
  return bond;
}

BondStatus SearchStatus(std::int32_t answer) {
  return answer == kBondSearchFailed ? BondStatus::noYieldInRange : BondStatus::computed;
}
}  // namespace

BondPriceResults BondPrice(const CouponBondTerms& t) {
  BondPriceResults r;
  if (t.given == BondGiven::requiredYield) {
    const OTBond bond = PricedAtRequiredYield(t);
    r.cleanPrice = bond.quotation;
    // In percent of the face value: 980 on a face of 1000 gives 98.
    r.cleanPricePercent = bond.quotation * 100 / bond.facevalue;
    r.accruedInterest = bond.accruedinterest;
    r.purchasePrice = bond.purchaseprice;
    return r;
  }
  OTBond bond = BondAt(t, t.couponRate);
  r.status = SearchStatus(bond.CalculateYieldBiSection(t.quote, kBondSearchDigits));
  // The fields are copied whatever the status, so callers must look at the status first.
  r.cleanPrice = bond.quotedprice;
  r.accruedInterest = bond.accruedinterest;
  r.purchasePrice = bond.quotedprice + bond.accruedinterest;
  // The engine's yield is per coupon period: 0.03 with two coupons a year gives 0.06.
  r.yieldToMaturity = bond.i * PerYear(t.couponsPerYear);
  return r;
}

BondYieldResults BondYield(const CouponBondTerms& t) {
  OTBond bond = BondAt(t, t.couponRate);
  BondYieldResults r;
  r.status = SearchStatus(bond.CalculateYieldBiSection(t.quote, kBondSearchDigits));
  r.quotedPrice = bond.quotedprice;
  r.currentYield = bond.currentyield;
  r.averageYield = bond.averageYield;
  r.yieldToMaturity = bond.i * PerYear(t.couponsPerYear);
  return r;
}

BondBookValueResults BondBookValue(const CouponBondTerms& t) {
  const OTBond bond = PricedAtRequiredYield(t);
  BondBookValueResults r;
  r.bookValue = bond.previousperiodvalue;
  // Measured against the redemption value, while the percentage below takes the face value;
  // negative when the book value is under redemption.
  r.premium = r.bookValue - t.redemptionValue;
  r.bookValuePercent = r.bookValue * 100 / bond.facevalue;
  r.couponsLeft = bond.bondperiods;
  r.coupon = bond.coupon;
  r.previousCouponDay = bond.previouscouponday;
  return r;
}

BondDurationResults BondDuration(const CouponBondTerms& t) {
  OTBond bond = PricedAtRequiredYield(t);
  bond.CalculateDuration();
  BondDurationResults r;
  r.macaulay = bond.duration;
  r.modified = bond.modifiedduration;
  r.couponsLeft = bond.bondperiods;
  r.coupon = bond.coupon;
  r.price = bond.durationprice;
  return r;
}

ZeroBondResults ZeroBondPrice(const ZeroBondTerms& t) {
  constexpr std::int32_t kZeroBondDaysPerYear = 360;
  const std::int32_t type = Code(t.compoundingType);
  const double rate =
      MCalcsFinancial::iper(t.requiredYield, PerYear(t.compoundingsPerYear), kZeroBondDaysPerYear, type);
  const std::int32_t days = MDates::ApproximateTimeDays(t.settlementDay, t.redemptionDay);
  ZeroBondResults r;
  r.price = t.redemptionValue * MCalcsFinancial::factorSinglePaymentPresentValue(rate, days, type);
  r.pricePercent = r.price / t.redemptionValue * 100;
  return r;
}

ZeroBondResults ZeroBondYield(const ZeroBondTerms& t) {
  constexpr double kZeroBondDaysPerYear = 360;
  ZeroBondResults r;
  // The quote is a fraction of the redemption value: 0.95 on 1000 gives 950.
  r.price = t.redemptionValue * t.quote;
  const std::int32_t days = MDates::ApproximateTimeDays(t.settlementDay, t.redemptionDay);
  // Checked before the rate is solved, which needs a positive term; the price is already set and
  // is returned with the status.
  if (days <= 0) {
    r.status = BondStatus::noTimeToRedemption;
    return r;
  }
  // The double divisor keeps part years: 90 days make 0.25, where integer division would give 0.
  r.nominalYield = MCalcsFinancial::rateSinglePayment(r.price, t.redemptionValue, PerYear(t.compoundingsPerYear),
                                                      days / kZeroBondDaysPerYear);
  return r;
}

}  // namespace calculations
