// The fields of the Interest group. 10, 11 and 12 take a rate, a start and an end date on rows
// 2 and 3, and a start value; 10's rate is a fixed rate or, over a variable-rate table, the
// margin added to the table's rates. 32 takes a rate and a number of periods for its factors.
#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldbranch.h"

namespace fields {

namespace {

Branch BetweenDates(std::int32_t id, std::vector<Effect> rate) {
  std::vector<Effect> effects = std::move(rate);
  for (const Effect& e :
       {Hide(1), Hide(2), DateOnRow(0, 2), Hide(3), DateOnRow(1, 3), Show(4, kReal, 0.01, gMaxAmt, kAmount), Hide(5)})
    effects.push_back(e);
  return {id, effects, TabOrder::Own, {NumberTab(0, 0), DateTab(0, 1), DateTab(1, 2), NumberTab(4, 3)}};
}

}  // namespace

const std::vector<Branch>& InterestBranches() {
  using O = Option;
  static const std::vector<Branch> branches = {
      BetweenDates(Calc::SimpleInterestDates, {Show(0, kReal, 0.01, 100, kPercent)}),
      BetweenDates(Calc::ActuarialInterestDates, {Show(0, kReal, 0.01, 100, kPercent)}),
      // Every code but 0 counts as the variable-rate table.
      BetweenDates(Calc::CompoundInterestDates, {Show(0, kReal, 0.01, 100, kPercent).If(O::FixedVariableInterest, {0}),
                                                 Show(0, kReal, 0, 10, kPercent).IfNot(O::FixedVariableInterest, {0})}),
      // An effective periodic rate may be far below a nominal annual one.
      {Calc::Factors,
       {Show(0, kReal, 0.0001, 25, kPercent), Hide(1), Hide(2), Show(3, kInteger, 1, 400, kCount), Hide(4), Hide(5)}},
  };
  return branches;
}

}  // namespace fields
