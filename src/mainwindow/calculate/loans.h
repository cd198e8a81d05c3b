#pragma once
// The loans and leases of the Loans and Leases group: the level-payment loans (installment,
// rule of 78, balloon), the loans that repay otherwise (interest only, fixed principal, sinking
// fund, prepaid interest), the loan with extra principal payments, the credit card and the
// equipment lease.
//
// Each reads its named fields into the typed terms of calculations/loans.h, works the figures
// out there, formats them into the four result buttons and binds its schedule of
// calculations/loanschedules.h to those terms and results in the window's schedule job.
class CalculationWindow;

namespace calculate {

// Rate, compounding and payments per year, term and loan amount: the level payment, the value
// of all payments at the end of the term, the total paid and the total interest.
void Amortization(CalculationWindow& w);
void RuleOf78(CalculationWindow& w);
// The same inputs and a balloon paid at the end: the part above the balloon is amortized and
// the balloon earns interest every period. A balloon above the loan sets the negative-payment
// error and writes no result.
void Balloon(CalculationWindow& w);

// The next four read the installment loan's inputs; the sinking-fund loan has a loan rate and a
// fund rate and its loan in field 5. Button 2 is the total paid, button 3 the total interest.
// The interest every period and the loan at the end: the payment, the periodic rate, the totals.
void InterestOnlyLoan(CalculationWindow& w);
// An equal part of the loan every period plus the interest on the balance: that part, the first
// (largest) payment, the totals.
void FixedPrincipalLoan(CalculationWindow& w);
// The interest at the loan's rate plus a level deposit into a fund that grows at the fund's rate
// to the loan: the payment, the interest and deposit parts, the totals. A fund rate of 0 takes the
// deposit L / N, the limit of the fund's factor.
void SinkingFundLoan(CalculationWindow& w);
// The level payment with each period's interest paid one period early: the first payment (the
// first period's interest), each of the N further payments, the totals.
void PrepaidInterestLoan(CalculationWindow& w);
// The installment loan plus an extra amount of principal after every k-th payment: the level
// payment, the payments needed, the totals. Stepped period by period; no extra takes the closed
// form.
void ExtraPrincipalPaymentsLoan(CalculationWindow& w);
// A card debt repaid by minimum payments (a percentage of the balance with an absolute minimum,
// or a fixed amount): the payments needed, the periodic rate, the totals. A debt not cleared
// within the maximum term (MaxTermCarriedOver) shows "> MaxTerm" and open totals (DebtUnbounded
// decides which).
void CreditCards(CalculationWindow& w);
// Cost, points, residual, monthly payments and the number paid in advance: the monthly payment,
// the amount paid off over time, the totals. A residual above the cost plus points sets the
// negative-payment error and writes no result.
void EquipmentLease(CalculationWindow& w);

// Whether a credit-card debt that outlasts the maximum term is unbounded (the payments never
// bring it below the initial debt, shown "∞") rather than undetermined (it shrinks too slowly,
// shown "?"), from the balance after the last period worked out. The results and the schedule's
// closing row both decide with it.
bool DebtUnbounded(double lastBalance, double initialDebt);

}  // namespace calculate
