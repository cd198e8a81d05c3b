// The fields of the Assets group: 22 the capitalized cost of an asset, 28 the classic
// depreciation methods with the rate that a method needs, 33 the MACRS methods, whose other
// choices are pop-ups.
#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldbranch.h"

namespace fields {

const std::vector<Branch>& AssetsBranches() {
  using O = Option;
  static const std::vector<Branch> branches = {
      // Rate, cost, useful life (in years, fractions allowed), salvage value, maintenance cost,
      // units produced a year.
      {Calc::CapitalizedCost,
       {Show(0, kReal, 0.01, 100, kPercent), Show(1, kReal, 1000, gMaxAmt, kAmount), Show(2, kReal, 0, 100, kCount),
        Show(3, kReal, 0, gMaxPmt, kAmount), Show(4, kReal, 0, gMaxPmt, kAmount),
        Show(5, kInteger, 0, gMaxAmt, kCount)}},
      // Row 4: the fixed percentage (1), the sinking fund's rate (3) or the declining-balance
      // factor in percent (4, 5); straight line and sum of digits need none.
      {Calc::DepreciationClassic,
       {Hide(0), Show(1, kReal, 1, gMaxAmt, kAmount), Show(2, kInteger, 1, 100, kCount),
        Show(3, kReal, 0, gMaxAmt, kAmount), Show(4, kReal, 0, 100, kPercent).If(O::DepreciationTypeClassic, {1, 3}),
        Show(4, kReal, 100, 200, kPercent).If(O::DepreciationTypeClassic, {4, 5}),
        Hide(4).IfNot(O::DepreciationTypeClassic, {1, 3, 4, 5}), Hide(5)}},
      {Calc::DepreciationMACRS, {Hide(0), Show(1, kReal, 1, gMaxAmt, kAmount), Hide(2), Hide(3), Hide(4), Hide(5)}},
  };
  return branches;
}

}  // namespace fields
