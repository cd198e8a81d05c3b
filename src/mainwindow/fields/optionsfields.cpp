// The fields of the Options group: the risk-free rate, the time to expiry in years, the stock
// price, the dividend rate, the strike price, and in row 5 the volatility (48) or the option's
// value (56). The rate and the dividend may be 0; the time to expiry is a percent field so that
// it keeps the percentage decimals.
#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldbranch.h"

namespace fields {

namespace {

Branch OptionBranch(std::int32_t id, Effect rowFive) {
  return {
      id,
      {Show(0, kReal, 0, 100, kPercent), Show(1, kReal, 0.001, 10, kPercent), Show(2, kReal, 0.01, gMaxAmt, kAmount),
       Show(3, kReal, 0, 100, kPercent), Show(4, kReal, 0.01, gMaxAmt, kAmount), rowFive}};
}

}  // namespace

const std::vector<Branch>& OptionsBranches() {
  static const std::vector<Branch> branches = {
      OptionBranch(Calc::BSOptionPricing, Show(5, kReal, 0.01, 100, kPercent)),
      OptionBranch(Calc::BSImpliedVolatility, Show(5, kReal, 0.01, gMaxAmt, kAmount)),
  };
  return branches;
}

}  // namespace fields
