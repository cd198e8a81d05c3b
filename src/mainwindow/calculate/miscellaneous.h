#pragma once
// The calculations of the Miscellaneous group: the annuity, the perpetuity, the savings goal and
// the sinking fund.
class WMain;

namespace calculate {

// Rate, compounding and payments per year, term, one amount (the periodic payment, the future
// value or the present value, as values.AnnuityType says) and the periods before the first
// payment: the other two amounts, the total paid and the total interest. The future value is
// the value at the last payment, whatever the timing; the timing moves only the present value.
void Annuity(WMain& w);
// Rate, compounding and payments per year, the periods before the first payment, the first
// payment and its periodic change (none, a percentage or an amount, as values.GradientType
// says): the present value and the total paid, the infinity sign where the series has no sum.
void Perpetuity(WMain& w);
// Rate, compounding and deposits per year, current balance, deposit and goal: the number of
// periods to the goal, the periodic rate, the total deposited and the total interest. Stepped
// period by period with the last deposit cut down to land on the goal; a goal not reached within
// cv.MaxTerm periods shows "> MaxTerm" and no amounts.
void SavingsGoal(WMain& w);
// Rate, compounding and payments per year, term and the future value to reach: the payment at
// the end of every period, its present value, the total paid and the total interest.
void SinkingFund(WMain& w);

}  // namespace calculate
