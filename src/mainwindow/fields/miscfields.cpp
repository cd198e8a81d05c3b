// The fields of the Miscellaneous group: annuities, perpetuities, sinking funds, savings goals,
// investments and withdrawals. Rows 1 and 2 hold the frequency pop-ups. The gradient pop-up of
// 6 and 18 decides the periodic change in row 5: none, a percentage or an amount.
#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldbranch.h"

namespace fields {

const std::vector<Branch>& MiscellaneousBranches() {
  using O = Option;
  const Effect rate = Show(0, kReal, 0.01, 100, kPercent);
  const Effect term = Show(3, kInteger, 1, 100, kCount);
  static const std::vector<Branch> branches = {
      // The deferment is set after the term limits, so it holds 0 to 3650 until they next run
      // on their own; the given amount (payment, future or present value) is the same field
      // whatever the annuity type.
      {Calc::Annuity,
       {rate, Hide(1), Hide(2), term, TermLimits(), Show(4, kReal, 0.01, gMaxAmt, kAmount),
        Show(5, kInteger, 0, 3650, kCount)}},
      // Row 3 holds the periods before the first payment, without the term limits. Payments
      // that grow by an amount may start at 0; the amount itself is positive.
      {Calc::Perpetuity,
       {rate, Hide(1), Hide(2), term, Show(4, kReal, 0.01, gMaxPmt, kAmount).If(O::GradientType, {0, 1}),
        Show(4, kReal, 0, gMaxPmt, kAmount).If(O::GradientType, {2}), Hide(5).If(O::GradientType, {0}),
        Show(5, kReal, -25, 25, kPercent).If(O::GradientType, {1}),
        Show(5, kReal, 0.01, gMaxGradient, kAmount).If(O::GradientType, {2})}},
      {Calc::SinkingFund,
       {rate, Hide(1), Hide(2), term, TermLimits(), Show(4, kReal, 0.01, gMaxAmt, kAmount), Hide(5)}},
      // Current balance (which may be 0), deposit and goal; the balance and the goal bound each
      // other while the user types.
      {Calc::SavingsGoal,
       {rate, Hide(1), Hide(2), Show(3, kReal, 0, gMaxAmt, kAmount), Show(4, kReal, 0.01, gMaxAmt, kAmount),
        Show(5, kReal, 0.01, gMaxAmt, kAmount)}},
      // The initial balance may be 0, the periodic investment not.
      {Calc::Investments,
       {rate, Hide(1), Hide(2), term, TermLimits(), Show(4, kReal, 0.01, gMaxAmt, kAmount),
        Show(5, kReal, 0, gMaxAmt, kAmount)}},
      // Current balance and withdrawal; a change by an amount may be 0.
      {Calc::PeriodicWithdrawals,
       {rate, Hide(1), Hide(2), Show(3, kReal, 0.01, gMaxAmt, kAmount), Show(4, kReal, 0.01, gMaxPmt, kAmount),
        Hide(5).If(O::GradientType, {0}), Show(5, kReal, -25, 25, kPercent).If(O::GradientType, {1}),
        Show(5, kReal, 0, gMaxGradient, kAmount).If(O::GradientType, {2})}},
      {Calc::FractionalWithdrawals,
       {rate, Hide(1), Hide(2), term, TermLimits(), Show(4, kReal, 0.01, gMaxAmt, kAmount), Hide(5)}},
  };
  return branches;
}

}  // namespace fields
