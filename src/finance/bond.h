#pragma once
// One fixed-coupon bond between a settlement day and a redemption day: the coupon period that
// holds the settlement day, the full (dirty) purchase price, the accrued interest, the clean price
// (quotation) and the quote as a fraction of the face value; the yield to maturity of a market
// quote by bisection; the Macaulay and modified duration.
//
// The price is the premium/discount formula of the bond's value on the previous coupon day,
// carried forward to settlement with simple interest at the periodic yield. Coupon days step
// back from redemption in whole months with the end-of-month rule; the accrued interest is the
// coupon times the elapsed share of the coupon period in actual days.
//
// Rates are fractions, days are day numbers, amounts are in the currency of the inputs.
// `Properties` comes first; every other method works on what it set.
#include <cstdint>

class OTBond {
public:
  // Stores the inputs (rate and couponRate annual, periodsperyear 1, 2 or 4) and finds the coupon
  // period that holds the settlement day.
  void Properties(std::int32_t periodsperyear, double rate, double couponRate, std::int32_t settlementday,
                  std::int32_t redemptionday, double facevalue, double redemptvalue);
  // Prices the bond at the current periodic yield `i`.
  void CalculatePrice();
  // The yield of the quote (clean price as a fraction of the face value) by stepping from the
  // average yield; false when it leaves 0 to 100 % a year.
  bool CalculateYield(double quote);
  // Sets the periodic yield from an annual one.
  void PropertiesYield(double yield);
  // The yield of the quote by stepping from 10 % a year; false when it leaves 0 to 100 % a year.
  bool CalculateZeroYield(double quote);
  // The yield of the quote by bisection between 0 and 100 % a year: 0 when found, 9 when no yield
  // in that range gives the quote. `digits` is accepted and not used.
  std::int32_t CalculateYieldBiSection(double quote, std::int32_t digits);
  // Macaulay and modified duration in years at the annual yield given to `Properties`.
  void CalculateDuration();

  // The periodic yield: the annual yield divided by periodsperyear.
  double i = 0;
  // Coupon periods from the previous coupon day to redemption.
  std::int32_t bondperiods = 0;
  // Full price paid at settlement, accrued interest included.
  double purchaseprice = 0;
  // Value on the previous coupon day (the book value).
  double previousperiodvalue = 0;
  std::int32_t nextcouponday = 0;
  std::int32_t previouscouponday = 0;
  double facevalue = 0;
  double accruedinterest = 0;
  // Clean price: purchaseprice - accruedinterest.
  double quotation = 0;
  // Coupon amount per period: facevalue x r.
  double coupon = 0;
  // Clean price as a fraction of the face value.
  double quote = 0;
  // Annual coupon over the quoted price.
  double currentyield = 0;
  // Target clean price of a yield search: quote x facevalue.
  double quotedprice = 0;
  // Approximate annual yield: average income over average amount invested.
  double averageYield = 0;
  // Macaulay duration and modified duration in years.
  double duration = 0;
  double modifiedduration = 0;
  // Present value of all remaining payments at the duration's discount rate.
  double durationprice = 0;

protected:
  void CalculateOtherValues();

  std::int32_t settlementday = 0;
  // Coupon rate per period.
  double r = 0;
  std::int32_t periodsperyear = 0;
  std::int32_t redemptionday = 0;
  // Days from settlement to redemption in 30-day months and 360-day years.
  std::int32_t approxtime = 0;
  double nextperiodvalue = 0;
  // Elapsed share of the current coupon period at settlement, 0 to 1.
  double fractionpart = 0;
  // Actual days from settlement to redemption.
  std::int32_t exacttime = 0;
  double redemptvalue = 0;
  double averageIncome = 0;
  double averageInvested = 0;
  // The annual yield given to `Properties`.
  double rate = 0;

private:
  void PrepareYieldSearch(double quote);
  bool StepYield();
};
