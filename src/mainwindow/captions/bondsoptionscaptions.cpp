// The captions of the Bonds and Options groups.
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/captions/captiontable.h"
#include "texts/locwindowmain.h"

namespace captions {

namespace {

using namespace LocWindowMain;

// The coupon rate completes the frequency pop-up in front of it ("Semiannual coupon rate:") in
// the languages whose word order puts the frequency first.
constexpr std::string_view kFrequencyFirst[] = {"English", "German", "Dutch"};
constexpr PopupOf kCouponPopup = [](WMain& w) -> PopupChoices& { return w.PopupBondCouponFrequency; };

// Settlement and redemption dates on rows 1 and 2, each field level with its caption.
constexpr Effect kCouponBond[] = {
    ShowDateField(AfterLabel(1), 0, 1),
    ShowDateField(AfterLabel(2), 1, 2),
    PlaceAfterPopup(AfterLabel(3), 3, kCouponPopup, kFrequencyFirst),
};
// Bond price: the yield-or-quote pop-up stands on row 0; the third result is the other one.
constexpr SubRow kYieldQuote[] = {
    {0, kNoLabels, {kUnset, kUnset, T(MarketQuote), kUnset}},
    {1, kNoLabels, {kUnset, kUnset, T(YieldMaturity), kUnset}},
};
constexpr Effect kBondPrice[] = {
    Option(AfterLabel(0), &CXDocValues::BondYieldQuote, kYieldQuote),
    ShowDateField(AfterLabel(1), 0, 1),
    ShowDateField(AfterLabel(2), 1, 2),
    PlaceAfterPopup(AfterLabel(3), 3, kCouponPopup, kFrequencyFirst),
};
// Zero-coupon bonds: the compounding pop-up takes row 1, the dates rows 2 and 3.
constexpr Effect kZeroBond[] = {
    ShowDateField(AfterLabel(2), 0, 2),
    ShowDateField(AfterLabel(3), 1, 3),
};
// Implied volatility has one result: the call-or-put pop-up names what is given on row 5.
constexpr Effect kImpliedVolatility[] = {HideButton(AfterLabel(5), 0)};

constexpr Labels kCouponLabels{T(RequiredYield), kDate, kDate, T(CouponRate), T(FaceValue), T(RedemptionValue)};

constexpr CaptionRow kBondsoptionsRows[] = {
    // Bonds.
    {Calc::BondBookValue,
     true,
     {},
     true,
     22,
     kCouponLabels,
     {T(InitialBookValue), T(PremiumDiscount), T(InitialMarketQuote), T(NumberCouponPayments)},
     kCouponBond},
    {Calc::BondDuration,
     true,
     {},
     true,
     11,
     kCouponLabels,
     {T(BondMacaulayDuration), T(BondModifiedDuration), kEmpty, kEmpty},
     kCouponBond},
    {Calc::BondPrice,
     false,
     {},
     true,
     22,
     {kEmpty, kDate, kDate, T(CouponRate), T(FaceValue), T(RedemptionValue)},
     {T(MarketPrice), T(AccruedInterest), kUnset, T(PurchasePrice)},
     kBondPrice},
    {Calc::BondYield,
     false,
     {},
     true,
     22,
     {T(MarketQuote), kDate, kDate, T(CouponRate), T(FaceValue), T(RedemptionValue)},
     {T(MarketPrice), T(CurrentYield), T(AverageYield), T(YieldMaturity)},
     kCouponBond},
    {Calc::ZeroBondPrice,
     false,
     {},
     true,
     11,
     {T(RequiredYield), T(CompoundingPeriodsPerYear), kDate, kDate, T(RedemptionValue), kEmpty},
     {T(PurchasePrice), T(MarketQuote), kEmpty, kEmpty},
     kZeroBond},
    {Calc::ZeroBondYield,
     false,
     {},
     true,
     11,
     {T(MarketQuote), T(CompoundingPeriodsPerYear), kDate, kDate, T(RedemptionValue), kEmpty},
     {T(PurchasePrice), T(YieldMaturity), kEmpty, kEmpty},
     kZeroBond},
    // Options.
    {Calc::BSOptionPricing,
     true,
     {},
     true,
     11,
     {T(OptionRiskFreeRate), T(DurationYears), T(OptionUnderlyingStockPrice), T(OptionAnnualDividend),
      T(OptionStrikePrice), T(OptionVolatility)},
     {T(CallOptionValue), T(PutOptionValue), kEmpty, kEmpty}},
    {Calc::BSImpliedVolatility,
     false,
     {},
     true,
     11,
     {T(OptionRiskFreeRate), T(DurationYears), T(OptionUnderlyingStockPrice), T(OptionAnnualDividend),
      T(OptionStrikePrice), kEmpty},
     {kEmpty, T(OptionImpliedVolatility), kEmpty, kEmpty},
     kImpliedVolatility},
};

}  // namespace

std::span<const CaptionRow> BondsOptionsCaptions() { return kBondsoptionsRows; }

}  // namespace captions
