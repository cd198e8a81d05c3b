// The fields of the Loans and Leases group. The loans take a rate, a term and an amount; the
// term's limits follow the term unit and the periods per year. 44 shows its term in row 4,
// below the payment frequency; 13 takes a debt and a payment as the payment-type pop-up gives
// it; 21 takes the lease's cost, points, residual value and numbers of payments.
#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldbranch.h"

namespace fields {

namespace {

// Rate, pop-ups in rows 1 and 2, term, loan amount, and row 5 as given.
Branch Loan(std::int32_t id, Effect rowFive) {
  return {id,
          {Show(0, kReal, 0.01, 100, kPercent), Hide(1), Hide(2), Show(3, kInteger, 1, 100, kCount), TermLimits(),
           Show(4, kReal, 0.01, gMaxAmt, kAmount), rowFive}};
}

}  // namespace

const std::vector<Branch>& LoansBranches() {
  using O = Option;
  static const std::vector<Branch> branches = {
      Loan(Calc::Amortization, Hide(5)),
      Loan(Calc::RuleOf78, Hide(5)),
      Loan(Calc::InterestOnlyLoan, Hide(5)),
      Loan(Calc::FixedPrincipalLoan, Hide(5)),
      Loan(Calc::PrepaidInterestLoan, Hide(5)),
      // The balloon and the extra principal payment may be 0.
      Loan(Calc::Balloon, Show(5, kReal, 0, gMaxAmt, kAmount)),
      Loan(Calc::ExtraPrincipalPaymentsLoan, Show(5, kReal, 0, gMaxAmt, kAmount)),
      // The loan's rate and the sinking fund's, which may be 0; the term moves to row 4 before
      // its limits are set, and the loan amount stands in row 5.
      {Calc::SinkingFundLoan,
       {Show(0, kReal, 0.01, 100, kPercent), Show(1, kReal, 0, 100, kPercent), Hide(2),
        Show(3, kInteger, 1, 100, kCount), FieldOnRow(3, 4), TermLimits(), Hide(4),
        Show(5, kReal, 0.01, gMaxAmt, kAmount)}},
      // A payment in percent of the debt with an absolute minimum payment, or a fixed payment;
      // every code but 0 counts as a fixed payment.
      {Calc::CreditCards,
       {Show(0, kReal, 0.01, 100, kPercent), Hide(1), Hide(2), Show(3, kReal, 1, gMaxAmt, kAmount),
        Show(4, kReal, 0.01, 100, kPercent).If(O::CreditCardPaymentType, {0}),
        Show(4, kReal, 0.01, gMaxPmt, kAmount).IfNot(O::CreditCardPaymentType, {0}),
        Show(5, kReal, 0.01, gMaxPmt, kAmount).If(O::CreditCardPaymentType, {0}),
        Hide(5).IfNot(O::CreditCardPaymentType, {0})}},
      // Rate, equipment cost, points, residual value, monthly and advance payments. The lease's
      // own limits narrow the cost, the residual value and both counts while the user types.
      {Calc::EquipmentLease,
       {Show(0, kReal, 0.01, 100, kPercent), Show(1, kReal, 1, gMaxAmt, kAmount), Show(2, kReal, 0, 10, kPercent),
        Show(3, kReal, 0, gMaxAmt, kAmount), Show(4, kInteger, 1, 120, kCount), Show(5, kInteger, 0, 24, kCount)}},
  };
  return branches;
}

}  // namespace fields
