// The fields of the Bonds group. Every bond takes a settlement and a redemption date: the
// coupon bonds on rows 1 and 2, above the coupon rate, the face value and the redemption value;
// the zero-coupon bonds one row lower, below the compounding pop-up, with the redemption value
// only. No bond field follows another while the user types.
#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldbranch.h"

namespace fields {

namespace {

Branch CouponBond(std::int32_t id, std::vector<Effect> first) {
  std::vector<Effect> effects = std::move(first);
  for (const Effect& e : {Hide(1), DateOnRow(0, 1), Hide(2), DateOnRow(1, 2), Show(3, kReal, 0.01, 100, kPercent),
                          Show(4, kReal, 0.01, gMaxAmt, kAmount), Show(5, kReal, 0.01, gMaxAmt, kAmount)})
    effects.push_back(e);
  return {id,
          effects,
          TabOrder::Own,
          {NumberTab(0, 0), DateTab(0, 1), DateTab(1, 2), NumberTab(3, 3), NumberTab(4, 4), NumberTab(5, 5)}};
}

Branch ZeroBond(std::int32_t id, Effect first) {
  return {id,
          {first, Hide(1), Hide(2), DateOnRow(0, 2), Hide(3), DateOnRow(1, 3), Show(4, kReal, 0.01, gMaxAmt, kAmount),
           Hide(5)},
          TabOrder::Own,
          {NumberTab(0, 0), DateTab(0, 1), DateTab(1, 2), NumberTab(4, 3)}};
}

}  // namespace

const std::vector<Branch>& BondsBranches() {
  using O = Option;
  const Effect yield = Show(0, kReal, 0.01, 100, kPercent);
  const Effect quote = Show(0, kReal, 25, 300, kPercent);
  static const std::vector<Branch> branches = {
      CouponBond(Calc::BondBookValue, {yield}),
      CouponBond(Calc::BondDuration, {yield}),
      // The required yield or the market quote, as the yield/quote pop-up says.
      CouponBond(Calc::BondPrice, {yield.If(O::BondYieldQuote, {0}), quote.If(O::BondYieldQuote, {1})}),
      CouponBond(Calc::BondYield, {quote}),
      ZeroBond(Calc::ZeroBondPrice, yield),
      ZeroBond(Calc::ZeroBondYield, Show(0, kReal, 10, 100, kPercent)),
  };
  return branches;
}

}  // namespace fields
