#pragma once
// The annuity, the perpetuity, the savings goal, the sinking fund, investments, and periodic and
// fractional withdrawals: terms in, results out. Amounts are in the currency, rates fractions;
// every periodic figure is per payment period at the rate calculations::PeriodicRate gives.
#include <cstdint>

#include "calculations/payments.h"
#include "calculations/periodicterms.h"

namespace calculations {

// Which of the annuity's three amounts is typed (the order of the annuity pop-up).
enum class AnnuityGiven : std::int32_t { Payment = 0, FutureValue = 1, PresentValue = 2 };

// How each payment of a series differs from the one before: calculations::PaymentChange, in the
// order of the gradient pop-up.

struct AnnuityTerms {
  PeriodicTerms periodic;
  AnnuityGiven given = AnnuityGiven::Payment;
  // The typed amount: the periodic payment, the future value or the present value.
  double amount = 0;
  // Timing code: 0 payments at the start of each period, 1 at the end, d > 1 the first payment at
  // the end of period d.
  std::int32_t deferment = 1;
};

struct AnnuityResults {
  double periodicRate = 0;
  double payment = 0;
  // At the last payment, whatever the timing.
  double futureValue = 0;
  double presentValue = 0;
  double totalPaid = 0;
  // Future value less the total paid.
  double interest = 0;
};

AnnuityResults Annuity(const AnnuityTerms& t);

struct PerpetuityTerms {
  // The term is not used: a perpetuity has none.
  PeriodicTerms periodic;
  PaymentChange change = PaymentChange::kNone;
  double payment = 0;
  // The change per payment: a percentage (2 is 2 %) or an amount; ignored with PaymentChange::kNone.
  double gradient = 0;
  // Timing code, as the annuity's.
  std::int32_t deferment = 1;
};

struct PerpetuityResults {
  double periodicRate = 0;
  // False when the payments grow as fast as money does, or faster: worth more than any amount.
  bool presentValueFinite = false;
  double presentValue = 0;
  // Only payments that shrink by a percentage add up to a finite total.
  bool totalPaidFinite = false;
  double totalPaid = 0;
};

PerpetuityResults Perpetuity(const PerpetuityTerms& t);

struct SavingsGoalTerms {
  // The term is not used: it is what the calculation finds.
  PeriodicTerms periodic;
  double balance = 0;
  double deposit = 0;
  double goal = 0;
  // The most periods stepped before giving up.
  std::int32_t maxTerm = 0;
};

struct SavingsGoalResults {
  double periodicRate = 0;
  // The periods after the first deposit until the balance reaches the goal; maxTerm + 1 when it
  // does not within maxTerm.
  std::int32_t periods = 0;
  bool beyondMaxTerm = false;
  // All the deposits, the first (made at once) and the last (cut down to land on the goal)
  // included.
  double deposited = 0;
  double interest = 0;
  // The balance after the last period stepped.
  double balance = 0;
};

// The first deposit is made at once; every period then earns its interest and ends with a
// deposit, the last cut down so that the balance lands on the goal (0 when the interest alone
// passes it).
SavingsGoalResults SavingsGoal(const SavingsGoalTerms& t);

struct SinkingFundTerms {
  PeriodicTerms periodic;
  double futureValue = 0;
};

struct SinkingFundResults {
  double periodicRate = 0;
  // Paid at the end of every period.
  double payment = 0;
  double presentValue = 0;
  double totalPaid = 0;
  // Future value less the total paid.
  double interest = 0;
};

SinkingFundResults SinkingFund(const SinkingFundTerms& t);

struct InvestmentsTerms {
  PeriodicTerms periodic;
  double payment = 0;
  // The balance invested at the start.
  double balance = 0;
  // The investments at the start of each period, else at its end.
  bool atStart = true;
};

struct InvestmentsResults {
  double periodicRate = 0;
  double presentValue = 0;
  // At the end of the term.
  double futureValue = 0;
  // The investments and the balance.
  double totalInvested = 0;
  double interest = 0;
};

InvestmentsResults Investments(const InvestmentsTerms& t);

struct WithdrawalsTerms {
  // The term is not used: it is what the calculation finds.
  PeriodicTerms periodic;
  double balance = 0;
  // The first withdrawal.
  double withdrawal = 0;
  PaymentChange change = PaymentChange::kNone;
  // The change per withdrawal: a percentage (3 is 3 %) or an amount.
  double gradient = 0;
  // The most periods stepped before giving up.
  std::int32_t maxTerm = 0;
};

struct WithdrawalsResults {
  double periodicRate = 0;
  // The withdrawals until the balance is used up; maxTerm + 1 when it is not within maxTerm.
  std::int32_t periods = 0;
  bool beyondMaxTerm = false;
  // Beyond maxTerm with the balance not below the start: it never runs out.
  bool endless = false;
  double withdrawn = 0;
  double interest = 0;
  // The balance after the last period stepped: 0 when used up.
  double balance = 0;
};

// Each period earns its interest, then pays its withdrawal; the last takes what is left.
WithdrawalsResults PeriodicWithdrawals(const WithdrawalsTerms& t);

struct FractionalWithdrawalsTerms {
  PeriodicTerms periodic;
  double balance = 0;
};

struct FractionalWithdrawalsResults {
  double periodicRate = 0;
  double withdrawn = 0;
  // The total withdrawn less the balance.
  double interest = 0;
};

// Each withdrawal takes the balance divided by the withdrawals still to come, this one included,
// the first at once; what stays earns one period's interest, always compounded discretely.
FractionalWithdrawalsResults FractionalWithdrawals(const FractionalWithdrawalsTerms& t);

}  // namespace calculations
