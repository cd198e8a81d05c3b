// The loans and leases from typed terms, with no window. The reference figures were worked out
// independently in Python from the textbook formulas (payment L i / (1 - (1 + i)^-N), fund
// deposit L i / ((1 + i)^N - 1), the card and extra-principal balances stepped period by period,
// the lease payment as the least cent above (P - R v^N) / (a + F)); the rounded figures are those
// the window shows for the same inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "calculations/loans.h"

namespace {

namespace LoanCalc = calculations;

// `rate` a year compounded `compoundings` times, monthly payments, `term` years (or payments).
LoanCalc::PeriodicTerms LoanMonthlyTerms(double rate, std::int32_t compoundings, std::int32_t term,
                                         bool inPayments = false) {
  LoanCalc::PeriodicTerms t;
  t.rate = rate;
  t.compoundingsPerYear = LoanCalc::PeriodsPerYear{compoundings};
  t.paymentsPerYear = LoanCalc::PeriodsPerYear::kMonthly;
  t.term = term;
  t.termInPayments = inPayments;
  return t;
}

// Relative agreement to about twelve digits: the references were computed in another order.
void ExpectLoanFigure(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::abs(expected))) << what;
}

}  // namespace

TEST(LoanCalculations, TheInstallmentLoansLevelPaymentAndTotals) {
  struct Case {
    LoanCalc::PeriodicTerms periodic;
    double loan;
    double payment;
    double futureValue;
    double paid;
  };
  for (const Case& c : {
           // PMT(0.5 %, 360, -100000); in years or in payments alike.
           Case{LoanMonthlyTerms(0.06, 12, 30), 100000, 599.5505251527569, 602257.5212262986, 215838.1890549925},
           Case{LoanMonthlyTerms(0.06, 12, 360, true), 100000, 599.5505251527569, 602257.5212262986, 215838.1890549925},
           // Compounded annually: i = 1.06^(1/12) - 1.
           Case{LoanMonthlyTerms(0.06, 1, 30), 100000, 589.3704169915603, NAN, NAN},
       }) {
    for (const auto& f : {LoanCalc::Amortization, LoanCalc::RuleOf78}) {
      const LoanCalc::AmortizationResults r = f({c.periodic, c.loan});
      ExpectLoanFigure(r.payment, c.payment, "payment");
      EXPECT_EQ(r.payments, 360.0);
      if (std::isnan(c.paid)) continue;
      ExpectLoanFigure(r.futureValue, c.futureValue, "value at the end");
      ExpectLoanFigure(r.paid, c.paid, "paid");
      ExpectLoanFigure(r.interest, c.paid - c.loan, "interest");
    }
  }
  EXPECT_NEAR(LoanCalc::Amortization({LoanMonthlyTerms(0.06, 1, 30), 100000}).periodicRate, 0.004867550565343048,
              1e-17);
}

TEST(LoanCalculations, TheBalloonIsOwedAtTheEndAndOnlyTheRestIsAmortized) {
  struct Case {
    double balloon;
    LoanCalc::LoanStatus status;
    double payment;
    double paid;
  };
  for (const Case& c : {
           // (L - B) i / (1 - (1 + i)^-60) + B i.
           Case{50000, LoanCalc::LoanStatus::kComputed, 1216.6400764714137, 122998.40458828483},
           // No balloon: the installment loan; a balloon as large as the loan: its interest.
           Case{0, LoanCalc::LoanStatus::kComputed,
                LoanCalc::Amortization({LoanMonthlyTerms(0.06, 12, 5), 100000}).payment, NAN},
           Case{100000, LoanCalc::LoanStatus::kComputed, 500, 130000},
           Case{100000.01, LoanCalc::LoanStatus::kNegativePayment, 0, 0},
       }) {
    const LoanCalc::BalloonResults r = LoanCalc::Balloon({LoanMonthlyTerms(0.06, 12, 5), 100000, c.balloon});
    EXPECT_EQ(r.status, c.status) << c.balloon;
    ExpectLoanFigure(r.payment, c.payment, "payment");
    if (c.status != LoanCalc::LoanStatus::kComputed) continue;
    ExpectLoanFigure(r.amortized, 100000 - c.balloon, "amortized");
    if (std::isnan(c.paid)) continue;
    ExpectLoanFigure(r.paid, c.paid, "paid");
    ExpectLoanFigure(r.interest, c.paid - 100000, "interest");
  }
}

TEST(LoanCalculations, TheLoansThatRepayOtherwise) {
  // Interest only: L i every period, the loan at the end.
  const LoanCalc::InterestOnlyResults interestOnly =
      LoanCalc::InterestOnlyLoan({LoanMonthlyTerms(0.06, 1, 30), 100000});
  ExpectLoanFigure(interestOnly.payment, 486.75505653430486, "interest-only payment");
  ExpectLoanFigure(interestOnly.paid, 275231.8203523498, "interest-only paid");
  ExpectLoanFigure(interestOnly.interest, 175231.8203523498, "interest-only interest");

  // Fixed principal: L / N and the interest on the balances L, ..., L / N.
  for (const auto& [term, lastPart] : {std::pair{30, 333.3333333333333}, std::pair{10, 1000.0}}) {
    const LoanCalc::FixedPrincipalResults r = LoanCalc::FixedPrincipalLoan({LoanMonthlyTerms(0.06, 12, term), 120000});
    const double n = 12.0 * term;
    ExpectLoanFigure(r.principalPayment, 120000 / n, "part");
    ExpectLoanFigure(r.lastPrincipalPayment, lastPart, "last part");
    ExpectLoanFigure(r.firstPayment, 120000 / n + 600, "first payment");
    ExpectLoanFigure(r.interest, 600 * (n + 1) / 2, "interest");
    ExpectLoanFigure(r.paid, 120000 + 600 * (n + 1) / 2, "paid");
  }
  // One payment: the whole loan with one period's interest.
  const LoanCalc::FixedPrincipalResults one = LoanCalc::FixedPrincipalLoan({LoanMonthlyTerms(0.12, 12, 1, true), 5000});
  EXPECT_EQ(one.principalPayment, 5000);
  ExpectLoanFigure(one.firstPayment, 5050, "one payment");
  ExpectLoanFigure(one.interest, 50, "one period's interest");

  // Prepaid interest: L i / (1 + i) at the start, then PMT / (1 + i) (PMT in advance).
  const LoanCalc::PrepaidInterestResults prepaid =
      LoanCalc::PrepaidInterestLoan({LoanMonthlyTerms(0.06, 12, 30), 100000});
  ExpectLoanFigure(prepaid.levelPayment, 599.5505251527569, "level payment");
  ExpectLoanFigure(prepaid.firstPayment, 497.5124378109453, "first payment");
  ExpectLoanFigure(prepaid.laterPayment, 596.5676867191612, "later payments");
  ExpectLoanFigure(prepaid.paid, 497.5124378109453 + 360 * 596.5676867191612, "paid");
  EXPECT_NEAR(prepaid.paid, 215261.88, 0.005);
}

TEST(LoanCalculations, TheSinkingFundLoanPaysTheLoansInterestAndALevelDeposit) {
  struct Case {
    double fundRate;
    std::int32_t compoundings;
    std::int32_t payments;
    std::int32_t term;
    double deposit;
    double interestPart;
  };
  for (const Case& c : {
           // 100000 x 0.04 / (1.04^10 - 1).
           Case{0.04, 1, 1, 10, 8329.094433013643, 8000},
           // A fund that earns nothing: a tenth of the loan.
           Case{0, 1, 1, 10, 10000, 8000},
           // Monthly deposits into a fund compounded annually; the loan's interest is 8 % / 12.
           Case{0.04, 1, 12, 30, 145.92776213603995, 8000.0 / 12},
       }) {
    LoanCalc::SinkingFundLoanTerms t;
    t.fund = LoanMonthlyTerms(c.fundRate, c.compoundings, c.term);
    t.fund.paymentsPerYear = LoanCalc::PeriodsPerYear{c.payments};
    t.loanRate = 0.08;
    t.loan = 100000;
    const LoanCalc::SinkingFundLoanResults r = LoanCalc::SinkingFundLoan(t);
    const double n = static_cast<double>(c.term) * c.payments;
    EXPECT_NEAR(r.deposit, c.deposit, 1e-9) << c.fundRate;
    ExpectLoanFigure(r.interestPart, c.interestPart, "loan interest");
    ExpectLoanFigure(r.payment, r.deposit + r.interestPart, "payment");
    EXPECT_NEAR(r.paid, n * (c.deposit + c.interestPart), 1e-7) << c.fundRate;
    ExpectLoanFigure(r.interest, r.paid - 100000, "interest");
  }
}

TEST(LoanCalculations, ExtraPrincipalPaymentsShortenTheLoan) {
  struct Case {
    double extra;
    std::int32_t extrasPerYear;
    std::int32_t paymentsPerExtra;
    double paymentsNeeded;
    double paid;
    double interest;
  };
  for (const Case& c : {
           // No extra, or no extras a year: the term's payments.
           Case{0, 12, 1, 360, 215838.1890549925, 115838.18905499249},
           Case{100, 0, 0, 360, NAN, NAN},
           Case{100, 12, 1, 252, 175937.93582280958, 75937.93582280955},
           // After payments 12, 24, ...
           Case{1000, 1, 12, 267, 181634.9136408683, 81634.91364086831},
       }) {
    const LoanCalc::ExtraPrincipalResults r = LoanCalc::ExtraPrincipalPaymentsLoan(
        {{LoanMonthlyTerms(0.06, 12, 30), 100000}, c.extra, LoanCalc::PeriodsPerYear{c.extrasPerYear}});
    ExpectLoanFigure(r.payment, 599.5505251527569, "payment");
    EXPECT_EQ(r.paymentsPerExtra, c.paymentsPerExtra) << c.extra;
    EXPECT_EQ(r.paymentsNeeded, c.paymentsNeeded) << c.extra;
    if (std::isnan(c.paid)) continue;
    EXPECT_NEAR(r.paid, c.paid, 1e-7) << c.extra;
    EXPECT_NEAR(r.interest, c.interest, 1e-7) << c.extra;
  }
  // An extra as large as the loan ends it at the first payment an extra follows.
  for (const auto& [payments, extrasPerYear, after] :
       {std::tuple{6, 4, 1}, std::tuple{24, 12, 2}, std::tuple{12, 1, 12}}) {
    LoanCalc::PeriodicTerms t = LoanMonthlyTerms(0.06, 12, 30);
    t.paymentsPerYear = LoanCalc::PeriodsPerYear{payments};
    const LoanCalc::ExtraPrincipalResults r =
        LoanCalc::ExtraPrincipalPaymentsLoan({{t, 10000}, 10000, LoanCalc::PeriodsPerYear{extrasPerYear}});
    EXPECT_EQ(r.paymentsNeeded, after) << payments;
    EXPECT_NEAR(r.paid - r.interest, 10000, 1e-9) << payments;
  }
}

TEST(LoanCalculations, CreditCardDebtsRepaidByMinimumPayments) {
  struct Case {
    double rate;
    std::int32_t periods;
    LoanCalc::CardPayment kind;
    double minimum;
    std::int32_t maxTerm;
    LoanCalc::LoanStatus status;
    std::int32_t payments;
    double lastBalance;
    double interest;
    bool unbounded;
  };
  constexpr auto kShare = LoanCalc::CardPayment::kPercentage;
  constexpr auto kFixed = LoanCalc::CardPayment::kFixedAmount;
  constexpr auto kDone = LoanCalc::LoanStatus::kComputed;
  constexpr auto kOpen = LoanCalc::LoanStatus::kAboveMaxTerm;
  for (const Case& c : {
           // 2 % of the balance, at least 20.00.
           Case{0.18, 12, kShare, 0.02, 1200, kDone, 94, 0, 862.2357514479708, false},
           // The last payment is the whole 50.00: the balance ends below 0.
           Case{0.18, 12, kFixed, 50, 1200, kDone, 24, -2.173227834391838, 197.82677216560813, false},
           // The debt grows: unbounded.
           Case{0.18, 12, kFixed, 10, 1200, kOpen, 1201, 19435490319.35138, 19435501329.35138, true},
           // The debt shrinks too slowly: undetermined.
           Case{0.05, 1, kFixed, 50.30, 100, kOpen, 101, 177.54207556831145, 4257.84207556831, false},
           Case{0.05, 1, kFixed, 50.39, 100, kDone, 100, -17.90981120114583, 4021.0901887988543, false},
       }) {
    LoanCalc::CreditCardTerms t;
    t.periodic = LoanMonthlyTerms(c.rate, c.periods, 0);
    t.periodic.paymentsPerYear = LoanCalc::PeriodsPerYear{c.periods};
    t.debt = 1000;
    t.paymentKind = c.kind;
    t.minimumShare = c.minimum;
    t.absoluteMinimum = 20;
    t.fixedPayment = c.minimum;
    t.maxTerm = c.maxTerm;
    const LoanCalc::CreditCardResults r = LoanCalc::CreditCards(t);
    EXPECT_EQ(r.status, c.status) << c.minimum;
    EXPECT_EQ(r.payments, c.payments) << c.minimum;
    EXPECT_NEAR(r.lastBalance, c.lastBalance, 1e-9 * std::max(1.0, std::abs(c.lastBalance))) << c.minimum;
    EXPECT_NEAR(r.interest, c.interest, 1e-9 * c.interest) << c.minimum;
    EXPECT_NEAR(r.paid, c.interest + 1000, 1e-9 * c.interest) << c.minimum;
    EXPECT_EQ(r.unbounded, c.unbounded) << c.minimum;
    EXPECT_NEAR(r.periodicRate, c.rate / c.periods, 1e-15) << c.minimum;
  }
}

TEST(LoanCalculations, AnOpenDebtIsUnboundedWhenItNeverFallsBelowTheInitialDebt) {
  for (const auto& [lastBalance, unbounded] : {std::pair{1500.0, true}, std::pair{1000.0, true},
                                               std::pair{999.99, false}, std::pair{0.0, false}, std::pair{-3.0, false}})
    EXPECT_EQ(LoanCalc::DebtUnbounded(lastBalance, 1000), unbounded) << lastBalance;
}

namespace {

// 8 % a year, 10,000.00 plus 2 points, 2,000.00 residual, 36 months, two decimals.
LoanCalc::LeaseTerms LoansTestLease(std::int32_t advance, double residual = 2000) {
  LoanCalc::LeaseTerms t;
  t.rate = 0.08;
  t.cost = 10000;
  t.points = 2;
  t.residual = residual;
  t.months = 36;
  t.advancePayments = advance;
  t.decimals = 2;
  return t;
}

}  // namespace

TEST(LoanCalculations, TheLeasePaymentIsTheLeastCentAboveTheCostPlusPoints) {
  EXPECT_NEAR(LoanCalc::LeasePaymentInArrears(LoansTestLease(0)), 270.2915301170686, 1e-9);
  struct Case {
    std::int32_t advance;
    double payment;
  };
  for (const Case& c : {
           // In arrears and one in advance: the exact payment plus one cent.
           Case{0, 270.2915301170686 + 0.01},
           Case{1, 268.50151998384297 + 0.01},
           // Three at once: the exact payment 265.12022502 sought on the cent grid.
           Case{3, 265.13},
       }) {
    const LoanCalc::LeaseResults r = LoanCalc::EquipmentLease(LoansTestLease(c.advance));
    EXPECT_EQ(r.status, LoanCalc::LoanStatus::kComputed);
    EXPECT_NEAR(r.payment, c.payment, 1e-9) << c.advance;
    ExpectLoanFigure(r.costPlusPoints, 10200, "cost plus points");
    ExpectLoanFigure(r.amortized, 8200, "amortized");
    ExpectLoanFigure(r.paid, 2000 + 36 * r.payment, "paid");
    ExpectLoanFigure(r.interest, r.paid - 10200, "interest");
    EXPECT_DOUBLE_EQ(r.periodicRate, 0.08 / 12);
  }
  // The cost plus points exactly is no error; a cent more is.
  EXPECT_EQ(LoanCalc::EquipmentLease(LoansTestLease(0, 10200)).status, LoanCalc::LoanStatus::kComputed);
  EXPECT_EQ(LoanCalc::EquipmentLease(LoansTestLease(0, 10200.01)).status, LoanCalc::LoanStatus::kNegativePayment);
}

TEST(LoanCalculations, TwelveDecimalsFindTheLeasePaymentWithoutStepping) {
  LoanCalc::LeaseTerms t = LoansTestLease(3);
  t.decimals = 12;
  // The payment sought: (P - R v^N) / (a + F), with F the value of the 33 payments in arrears.
  const double exact = 265.1202250245414;
  const double payment = LoanCalc::EquipmentLease(t).payment;
  EXPECT_GT(payment, exact);
  EXPECT_LT(payment, exact + 2.5e-12);
}
