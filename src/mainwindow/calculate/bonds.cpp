#include "mainwindow/calculate/bonds.h"

#include <algorithm>
#include <cmath>

#include "dates/daynumbers.h"
#include "engine/bond.h"
#include "engine/bondquote.h"
#include "engine/calcsfinancial.h"
#include "engine/globalsandconstants.h"
#include "engine/numberformatting.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculate/resultformats.h"
#include "texts/locwindowmain.h"

namespace calculate {

namespace {
namespace F = MCalcsFinancial;
namespace N = MNumberFormatting;
// Yield, quote, coupon rate, face value and redemption value; the zero-coupon bond's redemption
// value stands in field 4.
constexpr std::int32_t kYieldOrQuote = 0;
constexpr std::int32_t kCouponRate = 3;
constexpr std::int32_t kFaceValue = 4;
constexpr std::int32_t kRedemptionValue = 5;
constexpr std::int32_t kPercentKind = 1;
constexpr std::int32_t kSearchFailed = 9;

void ReadDates(WMain& w) {
  w.cv->InputBondSettlementDay = w.FieldDate(0).DayNumber;
  w.cv->InputBondRedemptionDay = w.FieldDate(1).DayNumber;
}

// The dates, coupon rate, face value and redemption value of a coupon bond, and the amount
// decimals: the most typed in the two amounts, at least the currency's.
void ReadCouponBond(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadDates(w);
  cv.InputBondRate = PercentInput(w, kCouponRate);
  cv.InputBondFaceValue = NumberInput(w, kFaceValue);
  cv.InputBondRedemptionValue = NumberInput(w, kRedemptionValue);
  cv.PrecisionAmt = std::max(MostTypedDecimals(w, {kFaceValue, kRedemptionValue}), N::PrecisionCur());
}

// The bond at the annual `yield`; the yield searches start from the coupon rate in its place.
void SetUp(WMain& w, OTBond& bond, double yield) {
  const CXCalcValues& cv = *w.cv;
  bond.Properties(w.values->BondCouponFrequency, yield, cv.InputBondRate, cv.InputBondSettlementDay,
                  cv.InputBondRedemptionDay, cv.InputBondFaceValue, cv.InputBondRedemptionValue);
}

// The bond of the book value and the duration, priced at the required yield of field 0.
void PriceAtRequiredYield(WMain& w, OTBond& bond) {
  w.cv->InputBondYield = PercentInput(w, kYieldOrQuote);
  ReadCouponBond(w);
  SetUp(w, bond, w.cv->InputBondYield);
  bond.CalculatePrice();
}

std::string Amount(const WMain& w, double v) { return AmountResult(w, v, w.cv->PrecisionAmt); }

// The zero-coupon bond's redemption value, compoundings per year and amount decimals.
void ReadZeroBond(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadDates(w);
  cv.InputBondRedemptionValue = NumberInput(w, kFaceValue);
  cv.InputCompoundingPeriods = PeriodsInput(w, 0);
  cv.PrecisionAmt = std::max(TypedDecimals(w, kFaceValue), N::PrecisionCur());
}
}  // namespace

std::string YieldResult(CXCalcValues& cv, double v, bool boundBelowZero) {
  const std::int32_t n = cv.PrecisionPct;
  if (v < 0) return boundBelowZero ? BelowResult(0, n, cv.PctString) : N::FormatDoubleWP(0, n) + cv.PctString;
  if (v > 1) return AboveResult(100, n, cv.PctString);
  cv.PrecisionPct = N::PrecisionFinal(100.0 * v, n, kPercentKind);
  return N::FormatDoubleWP(100.0 * v, cv.PrecisionPct) + cv.PctString;
}

void BondPrice(WMain& w) {
  CXCalcValues& cv = *w.cv;
  const bool yieldGiven = w.values->BondYieldQuote == 0;
  if (yieldGiven) cv.InputBondYield = PercentInput(w, kYieldOrQuote);
  else cv.InputBondQuote = PercentInput(w, kYieldOrQuote);
  ReadCouponBond(w);
  cv.PrecisionPct = TypedDecimals(w, kCouponRate);
  OTBond bond;
  if (yieldGiven) {
    SetUp(w, bond, cv.InputBondYield);
    bond.CalculatePrice();
    w.BevelButtonResult(0).SetResult(Amount(w, bond.quotation));
    w.BevelButtonResult(1).SetResult(Amount(w, bond.accruedinterest));
    w.BevelButtonResult(2).SetResult(F::bondQuote(bond.quotation * 100 / bond.facevalue));
    w.BevelButtonResult(3).SetResult(Amount(w, bond.purchaseprice));
    return;
  }
  SetUp(w, bond, cv.InputBondRate);
  const std::int32_t status = bond.CalculateYieldBiSection(cv.InputBondQuote, cv.PrecisionPct);
  w.BevelButtonResult(0).SetResult(Amount(w, bond.quotedprice));
  w.BevelButtonResult(1).SetResult(Amount(w, bond.accruedinterest));
  w.BevelButtonResult(3).SetResult(Amount(w, bond.quotedprice + bond.accruedinterest));
  const double f = w.values->BondCouponFrequency;
  w.BevelButtonResult(2).SetResult(status == kSearchFailed ? UndefinedResult(cv.PctString)
                                                          : YieldResult(cv, bond.i * f, false));
}

void BondYield(WMain& w) {
  CXCalcValues& cv = *w.cv;
  cv.InputBondQuote = PercentInput(w, kYieldOrQuote);
  ReadCouponBond(w);
  OTBond bond;
  SetUp(w, bond, cv.InputBondRate);
  cv.PrecisionPct = std::max(TypedDecimals(w, kCouponRate), MGlobalsAndConstants::gPercentageRounding);
  const std::int32_t status = bond.CalculateYieldBiSection(cv.InputBondQuote, cv.PrecisionPct);
  w.BevelButtonResult(0).SetResult(Amount(w, bond.quotedprice));
  w.BevelButtonResult(1).SetResult(PercentResult(w, bond.currentyield, cv.PrecisionPct));
  if (status == kSearchFailed) {
    w.BevelButtonResult(2).SetResult(UndefinedResult(cv.PctString));
    w.BevelButtonResult(3).SetResult(UndefinedResult(cv.PctString));
    return;
  }
  w.BevelButtonResult(2).SetResult(YieldResult(cv, bond.averageYield, true));
  cv.EffMaturityYield = bond.i * w.values->BondCouponFrequency;
  // Its decimals start from those the average yield chose.
  w.BevelButtonResult(3).SetResult(YieldResult(cv, cv.EffMaturityYield, false));
}

void BondBookValue(WMain& w) {
  CXCalcValues& cv = *w.cv;
  OTBond bond;
  PriceAtRequiredYield(w, bond);
  cv.DetailPeriods = bond.bondperiods;
  cv.BondCoupon = bond.coupon;
  cv.BondPreviousCouponDay = bond.previouscouponday;
  cv.BondPreviousPeriodValue = bond.previousperiodvalue;
  cv.BondPremium = cv.BondPreviousPeriodValue - cv.InputBondRedemptionValue;
  // The caption stays until the result captions are set again.
  w.BevelButtonResult(1).SetCaption(cv.BondPremium >= 0 ? LocWindowMain::Premium() : LocWindowMain::Discount());
  w.BevelButtonResult(0).SetResult(Amount(w, cv.BondPreviousPeriodValue));
  w.BevelButtonResult(1).SetResult(Amount(w, std::fabs(cv.BondPremium)));
  w.BevelButtonResult(2).SetResult(F::bondQuote(cv.BondPreviousPeriodValue * 100 / bond.facevalue));
  w.BevelButtonResult(3).SetResult(CountResult(cv.DetailPeriods));
}

void BondDuration(WMain& w) {
  CXCalcValues& cv = *w.cv;
  OTBond bond;
  PriceAtRequiredYield(w, bond);
  bond.CalculateDuration();
  cv.DetailPeriods = bond.bondperiods;
  cv.BondCoupon = bond.coupon;
  cv.BondPreviousPeriodValue = bond.previousperiodvalue;
  cv.Sum = bond.durationprice;
  w.BevelButtonResult(0).SetResult(FactorResult(bond.duration, cv.PrecisionAmt + 1));
  w.BevelButtonResult(1).SetResult(FactorResult(bond.modifiedduration, cv.PrecisionAmt + 1));
}

void ZeroBondPrice(WMain& w) {
  constexpr std::int32_t kDaysPerYear = 360;
  CXCalcValues& cv = *w.cv;
  cv.InputBondYield = PercentInput(w, kYieldOrQuote);
  ReadZeroBond(w);
  cv.PeriodicRate = F::iper(cv.InputBondYield, cv.InputCompoundingPeriods, kDaysPerYear, cv.CompoundingType);
  const std::int32_t days = MDates::ApproximateTimeDays(cv.InputBondSettlementDay, cv.InputBondRedemptionDay);
  cv.PresentValue =
      cv.InputBondRedemptionValue * F::factorSinglePaymentPresentValue(cv.PeriodicRate, days, cv.CompoundingType);
  w.BevelButtonResult(0).SetResult(Amount(w, cv.PresentValue));
  w.BevelButtonResult(1).SetResult(F::bondQuote(cv.PresentValue / cv.InputBondRedemptionValue * 100));
}

void ZeroBondYield(WMain& w) {
  constexpr double kDaysPerYear = 360;
  CXCalcValues& cv = *w.cv;
  cv.InputBondQuote = PercentInput(w, kYieldOrQuote);
  ReadZeroBond(w);
  cv.PresentValue = cv.InputBondRedemptionValue * cv.InputBondQuote;
  const std::int32_t days = MDates::ApproximateTimeDays(cv.InputBondSettlementDay, cv.InputBondRedemptionDay);
  w.BevelButtonResult(0).SetResult(Amount(w, cv.PresentValue));
  if (days <= 0) {
    w.BevelButtonResult(1).SetResult(UndefinedResult(cv.PctString));
    return;
  }
  cv.NAR = F::rateSinglePayment(cv.PresentValue, cv.InputBondRedemptionValue, cv.InputCompoundingPeriods,
                                days / kDaysPerYear);
  cv.PrecisionPct = std::max(TypedDecimals(w, kYieldOrQuote), MGlobalsAndConstants::gPercentageRounding);
  w.BevelButtonResult(1).SetResult(PercentResult(w, cv.NAR, cv.PrecisionPct));
}

}  // namespace calculate
