#pragma once
// The loans and leases: the level-payment loans (installment, rule of 78, balloon), the loans that
// repay otherwise (interest only, fixed principal, sinking fund, prepaid interest), the loan with
// extra principal payments, the credit card and the equipment lease. Amounts are in the currency
// as typed; rates are fractions (6 % is 0.06).
#include <cstdint>

#include "calculations/periodicterms.h"

namespace calculations {

// Whether a loan's results were worked out, and what stopped them.
enum class LoanStatus : std::uint8_t {
  kComputed,
  // The balloon (residual) exceeds the amount lent: the payment would be negative, nothing else
  // is worked out.
  kNegativePayment,
  // The card debt is not cleared within the maximum term.
  kAboveMaxTerm,
};

// The installment loan and the loans that share its inputs: the rate and term and the amount lent.
struct LoanTerms {
  PeriodicTerms periodic;
  double loan = 0;
};

// The level payment L i / (1 - (1 + i)^-N) of the installment (and rule-of-78) loan.
struct AmortizationResults {
  // The rate per payment period and the number of payments.
  double periodicRate = 0;
  double payments = 0;
  double payment = 0;
  // What all payments are worth at the end of the term.
  double futureValue = 0;
  double paid = 0;
  double interest = 0;
};
AmortizationResults Amortization(const LoanTerms& t);
// The rule-of-78 loan's payment and totals are the installment loan's; only its schedule differs.
AmortizationResults RuleOf78(const LoanTerms& t);

struct BalloonTerms {
  PeriodicTerms periodic;
  double loan = 0;
  // Owed after the last payment.
  double balloon = 0;
};
// The part above the balloon is amortized and the balloon earns interest every period.
struct BalloonResults {
  LoanStatus status = LoanStatus::kComputed;
  double periodicRate = 0;
  double payments = 0;
  double payment = 0;
  // The loan less the balloon.
  double amortized = 0;
  // The balloon and every payment.
  double paid = 0;
  double interest = 0;
};
BalloonResults Balloon(const BalloonTerms& t);

// The interest every period and the loan at the end.
struct InterestOnlyResults {
  double periodicRate = 0;
  double payments = 0;
  double payment = 0;
  double paid = 0;
  double interest = 0;
};
InterestOnlyResults InterestOnlyLoan(const LoanTerms& t);

// An equal part of the loan every period plus the interest on the balance.
struct FixedPrincipalResults {
  double periodicRate = 0;
  double payments = 0;
  // L / N, and the last part, which takes what the others leave.
  double principalPayment = 0;
  double lastPrincipalPayment = 0;
  // The first (largest) payment: the part plus the interest on the whole loan.
  double firstPayment = 0;
  double paid = 0;
  double interest = 0;
};
FixedPrincipalResults FixedPrincipalLoan(const LoanTerms& t);

// The fund's rate is the periodic terms' rate; the loan's own rate is apart.
struct SinkingFundLoanTerms {
  PeriodicTerms fund;
  double loanRate = 0;
  double loan = 0;
};
// The loan's interest plus a level deposit into a fund that grows to the loan.
struct SinkingFundLoanResults {
  // The fund's rate per payment period and the number of payments.
  double fundPeriodicRate = 0;
  double payments = 0;
  double payment = 0;
  // The two parts of the payment.
  double interestPart = 0;
  double deposit = 0;
  double paid = 0;
  double interest = 0;
};
SinkingFundLoanResults SinkingFundLoan(const SinkingFundLoanTerms& t);

// The level payment with each period's interest paid one period early.
struct PrepaidInterestResults {
  double periodicRate = 0;
  double payments = 0;
  // The installment loan's payment, from which the two below follow.
  double levelPayment = 0;
  // The first period's interest, paid at the start, and each of the N later payments.
  double firstPayment = 0;
  double laterPayment = 0;
  double paid = 0;
  double interest = 0;
};
PrepaidInterestResults PrepaidInterestLoan(const LoanTerms& t);

struct ExtraPrincipalTerms {
  LoanTerms loan;
  // Paid after every k-th payment, k the payments a year over the extras a year (none when 0).
  double extra = 0;
  PeriodsPerYear extrasPerYear = PeriodsPerYear::kNever;
};
struct ExtraPrincipalResults {
  double periodicRate = 0;
  // The installment loan's level payment.
  double payment = 0;
  // The payments between two extras, 0 for none.
  std::int32_t paymentsPerExtra = 0;
  // The payments that clear the loan: the term's with no extra.
  double paymentsNeeded = 0;
  double paid = 0;
  double interest = 0;
};
ExtraPrincipalResults ExtraPrincipalPaymentsLoan(const ExtraPrincipalTerms& t);

enum class CardPayment : std::uint8_t {
  // A share of the balance, at least an absolute minimum.
  kPercentage,
  kFixedAmount,
};
// The term of the periodic terms is not used.
struct CreditCardTerms {
  PeriodicTerms periodic;
  double debt = 0;
  CardPayment paymentKind = CardPayment::kPercentage;
  double minimumShare = 0;
  double absoluteMinimum = 0;
  double fixedPayment = 0;
  // The most payment periods worked out.
  std::int32_t maxTerm = 0;
};
struct CreditCardResults {
  // kAboveMaxTerm when the debt outlasts the maximum term.
  LoanStatus status = LoanStatus::kComputed;
  double periodicRate = 0;
  // The payments worked out: those needed, or one above the maximum term.
  std::int32_t payments = 0;
  // The balance after the last payment worked out.
  double lastBalance = 0;
  double paid = 0;
  double interest = 0;
  // Open debts: whether it never falls below the initial debt (see DebtUnbounded).
  bool unbounded = false;
};
CreditCardResults CreditCards(const CreditCardTerms& t);

// Whether a credit-card debt that outlasts the maximum term is unbounded (the payments never
// bring it below the initial debt) rather than undetermined (it shrinks too slowly), from the
// balance after the last period worked out.
bool DebtUnbounded(double lastBalance, double initialDebt);

// Monthly payments of an equipment lease.
struct LeaseTerms {
  // The nominal annual rate, compounded monthly.
  double rate = 0;
  double cost = 0;
  // Points: a percentage of the cost added to it.
  double points = 0;
  double residual = 0;
  double months = 0;
  std::int32_t advancePayments = 0;
  // The decimals of the payment: its search steps by one unit of the last of them.
  std::int32_t decimals = 0;
};
struct LeaseResults {
  LoanStatus status = LoanStatus::kComputed;
  double periodicRate = 0;
  // The cost plus points.
  double costPlusPoints = 0;
  double payment = 0;
  // The cost plus points less the residual.
  double amortized = 0;
  // The residual and every payment.
  double paid = 0;
  double interest = 0;
};
// The level payment in arrears, from which the window takes the decimals of the lease.
double LeasePaymentInArrears(const LeaseTerms& t);
// The least payment on the grid of t.decimals whose present value exceeds the cost plus points.
LeaseResults EquipmentLease(const LeaseTerms& t);

}  // namespace calculations
