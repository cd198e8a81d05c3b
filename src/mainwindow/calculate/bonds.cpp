#include "mainwindow/calculate/bonds.h"

#include <algorithm>
#include <cmath>

#include "calculations/bonds.h"
#include "calculations/bondschedules.h"
#include "finance/bondquote.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/calculate/resultwriter.h"
#include "mainwindow/calculationids.h"
#include "texts/locwindowmain.h"

namespace calculate {

namespace {
namespace N = MNumberFormatting;

// The fields of the coupon bond's price, yield, book value and duration: the yield or the quote,
// the coupon rate, the face and the redemption value, and the two dates.
struct CouponBondFields {
  static constexpr std::int32_t yieldOrQuote = 0, couponRate = 3, faceValue = 4, redemptionValue = 5;
  static constexpr std::int32_t settlementDate = 0, redemptionDate = 1;
};
// The fields of the zero-coupon bond's price and yield: the redemption value stands in field 4,
// the compoundings a year in periods pop-up 0.
struct ZeroBondFields {
  static constexpr std::int32_t yieldOrQuote = 0, redemptionValue = 4;
  static constexpr std::int32_t settlementDate = 0, redemptionDate = 1;
  static constexpr std::int32_t compoundingsPopup = 0;
};
constexpr std::int32_t kBondYieldGiven = 0;

// The coupon bond's dates, coupons a year, coupon rate, face and redemption value; the yield or
// the quote is read by the calculation that uses it.
calculations::CouponBondTerms CouponBondTermsOf(CalculationWindow& w) {
  calculations::CouponBondTerms t;
  t.settlementDay = w.Day(CouponBondFields::settlementDate);
  t.redemptionDay = w.Day(CouponBondFields::redemptionDate);
  t.couponsPerYear = calculations::PeriodsPerYear{w.Code(Choice::BondCouponFrequency)};
  t.couponRate = PercentInput(w, CouponBondFields::couponRate);
  t.faceValue = NumberInput(w, CouponBondFields::faceValue);
  t.redemptionValue = NumberInput(w, CouponBondFields::redemptionValue);
  return t;
}

calculations::CouponBondTerms AtRequiredYield(CalculationWindow& w) {
  calculations::CouponBondTerms t = CouponBondTermsOf(w);
  t.requiredYield = PercentInput(w, CouponBondFields::yieldOrQuote);
  return t;
}

// The amount decimals: the most typed in the two amounts, at least the currency's.
std::int32_t CouponBondAmountDecimals(CalculationWindow& w) {
  return std::max(MostTypedDecimals(w, {CouponBondFields::faceValue, CouponBondFields::redemptionValue}),
                  N::PrecisionCur());
}

// The zero-coupon bond's dates, redemption value and compoundings a year; the yield or the quote
// is read by the calculation that uses it.
calculations::ZeroBondTerms ZeroBondTermsOf(CalculationWindow& w) {
  calculations::ZeroBondTerms t;
  t.settlementDay = w.Day(ZeroBondFields::settlementDate);
  t.redemptionDay = w.Day(ZeroBondFields::redemptionDate);
  t.redemptionValue = NumberInput(w, ZeroBondFields::redemptionValue);
  t.compoundingsPerYear = calculations::PeriodsPerYear{PeriodsInput(w, ZeroBondFields::compoundingsPopup)};
  // Not a field of its own: the compounding type the periods pop-up set when its choice last
  // changed (or was restored).
  t.compoundingType = calculations::CompoundingType{w.Carried().CompoundingType};
  return t;
}

std::int32_t ZeroBondAmountDecimals(CalculationWindow& w) {
  return std::max(TypedDecimals(w, ZeroBondFields::redemptionValue), N::PrecisionCur());
}
}  // namespace

ResultText YieldText(const std::string& percent, double v, bool boundBelowZero, std::int32_t& decimals) {
  const std::int32_t n = decimals;
  if (v < 0) return boundBelowZero ? BelowResult(0, n, percent) : NumberResult(0, n, "", percent);
  if (v > 1) return AboveResult(100, n, percent);
  decimals = N::PrecisionFinal(100.0 * v, n, MNumberFormatting::kPercentPrecision);
  return NumberResult(100.0 * v, decimals, "", percent);
}

void BondPrice(CalculationWindow& w) {
  calculations::CouponBondTerms t = CouponBondTermsOf(w);
  const double yieldOrQuote = PercentInput(w, CouponBondFields::yieldOrQuote);
  if (w.Code(Choice::BondYieldQuote) == kBondYieldGiven) {
    t.requiredYield = yieldOrQuote;
  } else {
    t.given = calculations::BondGiven::marketQuote;
    t.quote = yieldOrQuote;
  }
  const calculations::BondPriceResults r = calculations::BondPrice(t);
  const ResultFormat format = ResultFormatOf(w);
  const std::int32_t d = CouponBondAmountDecimals(w);
  if (t.given == calculations::BondGiven::requiredYield) {
    WriteResults(w, {format.Amount(r.cleanPrice, d), format.Amount(r.accruedInterest, d),
                     MCalcsFinancial::bondQuote(r.cleanPricePercent), format.Amount(r.purchasePrice, d)});
    return;
  }
  // The yield starts from the decimals typed in the coupon rate.
  std::int32_t yieldDecimals = TypedDecimals(w, CouponBondFields::couponRate);
  WriteResults(w, {format.Amount(r.cleanPrice, d), format.Amount(r.accruedInterest, d),
                   r.status == calculations::BondStatus::noYieldInRange
                       ? UndefinedResult(format.percent)
                       : YieldText(format.percent, r.yieldToMaturity, false, yieldDecimals),
                   format.Amount(r.purchasePrice, d)});
}

void BondYield(CalculationWindow& w) {
  calculations::CouponBondTerms t = CouponBondTermsOf(w);
  t.quote = PercentInput(w, CouponBondFields::yieldOrQuote);
  const calculations::BondYieldResults r = calculations::BondYield(t);
  const ResultFormat format = ResultFormatOf(w);
  std::int32_t decimals =
      std::max(TypedDecimals(w, CouponBondFields::couponRate), MGlobalsAndConstants::gPercentageRounding);
  const ResultText price = format.Amount(r.quotedPrice, CouponBondAmountDecimals(w));
  const ResultText current = format.Percent(r.currentYield, decimals);
  if (r.status == calculations::BondStatus::noYieldInRange) {
    WriteResults(w, {price, current, UndefinedResult(format.percent), UndefinedResult(format.percent)});
    return;
  }
  // The maturity yield's decimals start from those the average yield chose.
  const ResultText average = YieldText(format.percent, r.averageYield, true, decimals);
  WriteResults(w, {price, current, average, YieldText(format.percent, r.yieldToMaturity, false, decimals)});
}

void BondBookValue(CalculationWindow& w) {
  const calculations::CouponBondTerms t = AtRequiredYield(w);
  const calculations::BondBookValueResults r = calculations::BondBookValue(t);
  const std::int32_t d = CouponBondAmountDecimals(w);
  // The coupons left choose between showing the schedule at once and the wait.
  w.BindSchedule(
      Calc::BondBookValue,
      [t, r, d](const calculations::ScheduleStart&, calculations::ScheduleRun& run) {
        return calculations::BondBookValueSchedule(t, r, d, run);
      },
      r.couponsLeft);
  // The caption stays until the result captions are set again.
  w.SetResultCaption(1, r.premium >= 0 ? LocWindowMain::Premium() : LocWindowMain::Discount());
  const ResultFormat format = ResultFormatOf(w);
  WriteResults(w, {format.Amount(r.bookValue, d), format.Amount(std::fabs(r.premium), d),
                   MCalcsFinancial::bondQuote(r.bookValuePercent), CountResult(r.couponsLeft)});
}

void BondDuration(CalculationWindow& w) {
  const calculations::CouponBondTerms t = AtRequiredYield(w);
  const calculations::BondDurationResults r = calculations::BondDuration(t);
  const std::int32_t d = CouponBondAmountDecimals(w);
  // The times take the percentage decimals the settings give when the schedule runs; the coupons
  // left choose between showing the schedule at once and the wait.
  w.BindSchedule(
      Calc::BondDuration,
      [t, r, d](const calculations::ScheduleStart&, calculations::ScheduleRun& run) {
        return calculations::BondDurationSchedule(t, r, d + 1, MGlobalsAndConstants::gPercentageRounding, run);
      },
      r.couponsLeft);
  WriteResults(w, {FactorResult(r.macaulay, d + 1), FactorResult(r.modified, d + 1), std::nullopt, std::nullopt});
}

void ZeroBondPrice(CalculationWindow& w) {
  calculations::ZeroBondTerms t = ZeroBondTermsOf(w);
  t.requiredYield = PercentInput(w, ZeroBondFields::yieldOrQuote);
  const calculations::ZeroBondResults r = calculations::ZeroBondPrice(t);
  WriteResults(w, {ResultFormatOf(w).Amount(r.price, ZeroBondAmountDecimals(w)),
                   MCalcsFinancial::bondQuote(r.pricePercent), std::nullopt, std::nullopt});
}

void ZeroBondYield(CalculationWindow& w) {
  calculations::ZeroBondTerms t = ZeroBondTermsOf(w);
  t.quote = PercentInput(w, ZeroBondFields::yieldOrQuote);
  const calculations::ZeroBondResults r = calculations::ZeroBondYield(t);
  const ResultFormat format = ResultFormatOf(w);
  const ResultText price = format.Amount(r.price, ZeroBondAmountDecimals(w));
  if (r.status == calculations::BondStatus::noTimeToRedemption) {
    WriteResults(w, {price, UndefinedResult(format.percent), std::nullopt, std::nullopt});
    return;
  }
  const std::int32_t decimals =
      std::max(TypedDecimals(w, ZeroBondFields::yieldOrQuote), MGlobalsAndConstants::gPercentageRounding);
  WriteResults(w, {price, format.Percent(r.nominalYield, decimals), std::nullopt, std::nullopt});
}

}  // namespace calculate
