// The fields of the Rates group: 1, 2, 15, 19 take rates only; 14 finds a rate from a term and
// two amounts, which start at 1 rather than 0.01.
#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldbranch.h"

namespace fields {

const std::vector<Branch>& RatesBranches() {
  using O = Option;
  static const std::vector<Branch> branches = {
      {Calc::EffectiveRates, {Show(0, kReal, 0.01, 100, kPercent), Hide(1), Hide(2), Hide(3), Hide(4), Hide(5)}},
      {Calc::EquivalentRates, {Show(0, kReal, 0.01, 100, kPercent), Hide(1), Hide(2), Hide(3), Hide(4), Hide(5)}},
      // An effective periodic rate may be far below a nominal annual one.
      {Calc::PeriodicToAnnualRates,
       {Show(0, kReal, 0.0001, 100, kPercent), Hide(1), Hide(2), Hide(3), Hide(4), Hide(5)}},
      // The annual rate, the marginal tax rate and the inflation rate.
      {Calc::Inflation,
       {Show(0, kReal, 0.01, 100, kPercent), Show(1, kReal, 0, 55, kPercent), Show(2, kReal, 0, 100, kPercent), Hide(3),
        Hide(4), Hide(5)}},
      // Rows 0 to 2 hold pop-ups. With a single payment the two amounts are the present and the
      // future value; with periodic payments the second is the payment.
      {Calc::FindRate,
       {Hide(0), Hide(1), Hide(2), Show(3, kInteger, 1, 100, kCount), TermLimits(),
        Show(4, kReal, 1, gMaxAmt, kAmount).If(O::FindRatePaymentType, {0}),
        Show(4, kReal, 1, gMaxAmt, kAmount).If(O::FindRatePaymentType, {1}),
        Show(5, kReal, 1, gMaxAmt, kAmount).If(O::FindRatePaymentType, {0}),
        Show(5, kReal, 1, gMaxPmt, kAmount).If(O::FindRatePaymentType, {1})}},
  };
  return branches;
}

}  // namespace fields
