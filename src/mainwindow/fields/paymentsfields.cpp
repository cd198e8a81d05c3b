// The fields of the Payments group: a rate, a term and a payment; 4 adds the periodic change of
// its payments as the gradient pop-up chooses it (none, a percentage, an amount).
#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldbranch.h"

namespace fields {

const std::vector<Branch>& PaymentsBranches() {
  using O = Option;
  static const std::vector<Branch> branches = {
      {Calc::SinglePayment,
       {Show(0, kReal, 0.01, 100, kPercent), Hide(1), Hide(2), Show(3, kInteger, 1, 100, kCount), TermLimits(),
        Show(4, kReal, 0.01, gMaxPmt, kAmount), Hide(5)}},
      // Payments that grow by an amount may start at 0, and the amount may be negative.
      {Calc::PeriodicPayments,
       {Show(0, kReal, 0.01, 100, kPercent), Hide(1), Hide(2), Show(3, kInteger, 1, 100, kCount), TermLimits(),
        Show(4, kReal, 0.01, gMaxPmt, kAmount).If(O::GradientType, {0}),
        Show(4, kReal, 0.01, gMaxPmt, kAmount).If(O::GradientType, {1}),
        Show(4, kReal, 0, gMaxPmt, kAmount).If(O::GradientType, {2}), Hide(5).If(O::GradientType, {0}),
        Show(5, kReal, -25, 25, kPercent).If(O::GradientType, {1}),
        Show(5, kReal, -gMaxGradient, gMaxGradient, kAmount).If(O::GradientType, {2})}},
  };
  return branches;
}

}  // namespace fields
