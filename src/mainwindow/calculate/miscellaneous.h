#pragma once
// The calculations of the Miscellaneous group: the annuity, the perpetuity, the savings goal, the
// sinking fund, investments, and periodic and fractional withdrawals.
#include <cstdint>

class CalculationWindow;

namespace calculate {

// The number fields each calculation reads (rows 1 and 2 are the frequency pop-ups).
struct AnnuityFields {
  static constexpr std::int32_t rate = 0, term = 3, amount = 4, timing = 5;
};
struct PerpetuityFields {
  static constexpr std::int32_t rate = 0, timing = 3, payment = 4, change = 5;
};
struct SavingsGoalFields {
  static constexpr std::int32_t rate = 0, balance = 3, deposit = 4, goal = 5;
};
struct SinkingFundFields {
  static constexpr std::int32_t rate = 0, term = 3, futureValue = 4;
};
struct InvestmentsFields {
  static constexpr std::int32_t rate = 0, term = 3, payment = 4, balance = 5;
};
struct PeriodicWithdrawalsFields {
  static constexpr std::int32_t rate = 0, balance = 3, withdrawal = 4, change = 5;
};
struct FractionalWithdrawalsFields {
  static constexpr std::int32_t rate = 0, term = 3, balance = 4;
};

// Rate, compounding and payments per year, term, one amount (the periodic payment, the future
// value or the present value, as Choice::Annuity says) and the periods before the first
// payment: the other two amounts, the total paid and the total interest. The future value is
// the value at the last payment, whatever the timing; the timing moves only the present value.
void Annuity(CalculationWindow& w);
// Rate, compounding and payments per year, the periods before the first payment, the first
// payment and its periodic change (none, a percentage or an amount, as Choice::Gradient
// says): the present value and the total paid, the infinity sign where the series has no sum.
void Perpetuity(CalculationWindow& w);
// Rate, compounding and deposits per year, current balance, deposit and goal: the number of
// periods to the goal, the periodic rate, the total deposited and the total interest. Stepped
// period by period with the last deposit cut down to land on the goal; a goal not reached within
// the maximum term (MaxTermCarriedOver) shows "> MaxTerm" and no amounts.
void SavingsGoal(CalculationWindow& w);
// Rate, compounding and payments per year, term and the future value to reach: the payment at
// the end of every period, its present value, the total paid and the total interest.
void SinkingFund(CalculationWindow& w);
// Rate, compounding and investments per year, term, periodic investment, initial balance and the
// timing of the investments (start or end of each period): the present and future values of the
// investments and the balance, the total invested (balance included) and the total interest.
void Investments(CalculationWindow& w);
// Rate, compounding and withdrawals per year, balance, first withdrawal and its periodic change
// (none, a percentage or an amount, as Choice::Gradient says): the number of withdrawals the
// balance lasts, the periodic rate, the total withdrawn and the total interest. Stepped period by
// period, each withdrawal at the end of its period and the last cut down to what is left. A
// balance that outlasts the maximum term (MaxTermCarriedOver) shows "∞" when it has not fallen
// below the start, else "> MaxTerm" and no totals.
void PeriodicWithdrawals(CalculationWindow& w);
// Rate, compounding and withdrawals per year, term and balance: each withdrawal takes the balance
// divided by the withdrawals still to come, the first at once; the total withdrawn and the total
// interest. The running balance stays here: the schedule works it out again.
void FractionalWithdrawals(CalculationWindow& w);

}  // namespace calculate
