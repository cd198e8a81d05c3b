#pragma once
// The level-payment loans of the Loans and Leases group: the installment loan, the rule-of-78
// loan (the same results; its schedule spreads the interest otherwise) and the balloon loan.
class WMain;

namespace calculate {

// Rate, compounding and payments per year, term and loan amount: the level payment, the value
// of all payments at the end of the term, the total paid and the total interest.
void Amortization(WMain& w);
void RuleOf78(WMain& w);
// The same inputs and a balloon paid at the end: the part above the balloon is amortized and
// the balloon earns interest every period. A balloon above the loan sets the negative-payment
// error and writes no result.
void Balloon(WMain& w);

}  // namespace calculate
