// The annuity, the perpetuity, the savings goal, the sinking fund, investments and the withdrawals
// from their terms, with no window. Unless a row says otherwise the expected values were worked
// out in python3 from the textbook formulas, to full precision:
//   annuity      PV = A (1 - (1 + i)^-n) / i × (1 + i)^(1 - d), FV = A ((1 + i)^n - 1) / i
//   perpetuity   A / i × (1 + i)^(1 - d); A / i + G / i² for payments growing by G; for payments
//                A (1 + g)^(k - 1), k = 1, 2 ..., A / (i - g) (the growing perpetuity, Brealey,
//                Myers and Allen, Principles of Corporate Finance, ch. 2), each deferred by
//                (1 + i)^(1 - d)
//   savings      a deposit now and one at the end of each period: D ((1 + i)^(k + 1) - 1) / i
//   sinking fund A = FV i / ((1 + i)^n - 1)
//   withdrawals  the balance after k withdrawals B (1 + i)^k - W ((1 + i)^k - 1) / i
//   fractional   the k-th withdrawal B / n × (1 + i)^(k - 1), a total of B / n × ((1 + i)^n - 1) / i
// The rows that carry the window's figures (the bench tests of the window) are marked so.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "calculations/miscellaneous.h"

namespace {

namespace C = calculations;

// Rate (a fraction), compoundings and payments a year, term in years.
C::PeriodicTerms MiscTestTerms(double rate, std::int32_t perYear, std::int32_t years, bool inPayments = false) {
  C::PeriodicTerms t;
  t.rate = rate;
  t.compoundingsPerYear = C::PeriodsPerYear{perYear};
  t.paymentsPerYear = C::PeriodsPerYear{perYear};
  t.term = years;
  t.termInPayments = inPayments;
  return t;
}

constexpr double kMiscTolerance = 1e-7;

}  // namespace

TEST(MiscellaneousResults, TheAnnuityFindsTheTwoAmountsNotGiven) {
  struct Case {
    C::AnnuityGiven given;
    double amount;
    std::int32_t deferment;
    double payment, presentValue, futureValue;
  };
  // 12 % compounded and paid monthly for a year: i = 1 %, n = 12.
  const Case cases[] = {
      {C::AnnuityGiven::Payment, 100, 1, 100, 1125.5077473485, 1268.2503013197},
      {C::AnnuityGiven::Payment, 100, 0, 100, 1136.7628248219, 1268.2503013197},
      {C::AnnuityGiven::Payment, 100, 3, 100, 1103.3307983026, 1268.2503013197},
      {C::AnnuityGiven::FutureValue, 10000, 1, 788.4878867834, 8874.4922526515, 10000},
      {C::AnnuityGiven::FutureValue, 10000, 0, 788.4878867834, 8963.2371751781, 10000},
      {C::AnnuityGiven::PresentValue, 10000, 1, 888.4878867834, 10000, 11268.2503013197},
      {C::AnnuityGiven::PresentValue, 10000, 0, 879.6909770133, 10000, 11156.6834666532},
  };
  for (const Case& c : cases) {
    C::AnnuityTerms t;
    t.periodic = MiscTestTerms(0.12, 12, 1);
    t.given = c.given;
    t.amount = c.amount;
    t.deferment = c.deferment;
    const C::AnnuityResults r = C::Annuity(t);
    const auto given = static_cast<int>(c.given);
    EXPECT_NEAR(r.periodicRate, 0.01, 1e-15);
    EXPECT_NEAR(r.payment, c.payment, kMiscTolerance) << "given " << given << ", timing " << c.deferment;
    EXPECT_NEAR(r.presentValue, c.presentValue, kMiscTolerance) << "given " << given << ", timing " << c.deferment;
    EXPECT_NEAR(r.futureValue, c.futureValue, kMiscTolerance) << "given " << given << ", timing " << c.deferment;
    EXPECT_NEAR(r.totalPaid, 12 * c.payment, kMiscTolerance) << "given " << given;
    EXPECT_NEAR(r.interest, c.futureValue - 12 * c.payment, kMiscTolerance) << "given " << given;
  }
}

TEST(MiscellaneousResults, ThePerpetuityIsFiniteOnlyWhenItsPaymentsGrowSlowerThanMoney) {
  struct Case {
    C::PaymentChange change;
    double gradient;
    std::int32_t deferment;
    bool presentValueFinite;
    double presentValue;
    bool totalPaidFinite;
    double totalPaid;
  };
  // 5 % a year, a first payment of 100.
  const Case cases[] = {
      {C::PaymentChange::kNone, 0, 1, true, 2000, false, 0},
      {C::PaymentChange::kNone, 0, 3, true, 1814.0589569161, false, 0},
      {C::PaymentChange::kAmount, 10, 1, true, 6000, false, 0},
      {C::PaymentChange::kAmount, 10, 2, true, 5714.2857142857, false, 0},
      {C::PaymentChange::kPercentage, 2, 1, true, 3333.3333333333, false, 0},
      {C::PaymentChange::kPercentage, 2, 2, true, 3174.6031746032, false, 0},
      // Shrinking payments: 100 / 5 % paid in all.
      {C::PaymentChange::kPercentage, -5, 1, true, 1000, true, 2000},
      {C::PaymentChange::kPercentage, -5, 2, true, 952.3809523810, true, 2000},
      // Growing as fast as money, or faster.
      {C::PaymentChange::kPercentage, 5, 1, false, 0, false, 0},
      {C::PaymentChange::kPercentage, 7.5, 1, false, 0, false, 0},
  };
  for (const Case& c : cases) {
    C::PerpetuityTerms t;
    t.periodic = MiscTestTerms(0.05, 1, 0);
    t.change = c.change;
    t.payment = 100;
    t.gradient = c.gradient;
    t.deferment = c.deferment;
    const C::PerpetuityResults r = C::Perpetuity(t);
    const auto change = static_cast<int>(c.change);
    ASSERT_EQ(r.presentValueFinite, c.presentValueFinite) << "change " << change << " by " << c.gradient;
    ASSERT_EQ(r.totalPaidFinite, c.totalPaidFinite) << "change " << change << " by " << c.gradient;
    // An amount without a bound stays 0.
    EXPECT_NEAR(r.presentValue, c.presentValue, kMiscTolerance) << "change " << change << " by " << c.gradient;
    EXPECT_NEAR(r.totalPaid, c.totalPaid, kMiscTolerance) << "change " << change << " by " << c.gradient;
  }
}

// The present value is what the schedule's payments are worth: its k-th payment, k = 1, 2 ...,
// is A, A + (k - 1) G or A (1 + g)^(k - 1), paid k - 1 + d periods from the start. The sum runs
// until a term no longer moves it. The textbook column: A / i, A / i + G / i² (Kellison, The
// Theory of Interest, the increasing perpetuity) and A / (i - g) (the growing perpetuity), each
// times (1 + i)^(1 - d), worked out in python3.
TEST(MiscellaneousResults, ThePerpetuityIsWorthTheDiscountedPaymentsOfItsSchedule) {
  struct Case {
    C::PaymentChange change;
    double gradient;
    std::int32_t deferment;
    double textbook;
  };
  // 5 % compounded and paid monthly (i = 0.05 / 12), a first payment of 1,000.
  const Case cases[] = {
      {C::PaymentChange::kNone, 0, 1, 240000},
      {C::PaymentChange::kNone, 0, 0, 241000},
      {C::PaymentChange::kAmount, 10, 1, 816000},
      {C::PaymentChange::kAmount, 10, 0, 819400},
      {C::PaymentChange::kPercentage, 0.1, 1, 315789.4736842105},
      {C::PaymentChange::kPercentage, 0.1, 0, 317105.2631578947},
      {C::PaymentChange::kPercentage, -0.5, 1, 109090.9090909091},
      {C::PaymentChange::kPercentage, -0.5, 0, 109545.4545454545},
  };
  for (const Case& c : cases) {
    C::PerpetuityTerms t;
    t.periodic = MiscTestTerms(0.05, 12, 0);
    t.change = c.change;
    t.payment = 1000;
    t.gradient = c.gradient;
    t.deferment = c.deferment;
    const C::PerpetuityResults r = C::Perpetuity(t);
    const auto change = static_cast<int>(c.change);
    ASSERT_TRUE(r.presentValueFinite) << "change " << change << " by " << c.gradient << ", timing " << c.deferment;

    const double i = 0.05 / 12;
    const double g = c.gradient / 100;
    double worth = 0;
    double term = 0;
    std::int32_t k = 1;
    do {
      double payment = 1000;
      if (c.change == C::PaymentChange::kAmount) payment += (k - 1) * c.gradient;
      if (c.change == C::PaymentChange::kPercentage) payment *= std::pow(1 + g, k - 1);
      term = payment * std::pow(1 + i, -(k - 1.0 + c.deferment));
      worth += term;
      ++k;
    } while (term > 1e-16 * worth && k < 1000000);

    // Some ten thousand terms add their rounding: a part in a billion.
    EXPECT_NEAR(r.presentValue, worth, 1e-9 * worth)
        << "change " << change << " by " << c.gradient << ", timing " << c.deferment << ": the schedule's " << k - 1
        << " payments are worth " << worth;
    EXPECT_NEAR(r.presentValue, c.textbook, 1e-6)
        << "change " << change << " by " << c.gradient << ", timing " << c.deferment << ": expected " << c.textbook;
  }
}

TEST(MiscellaneousResults, TheSavingsGoalCountsThePeriodsToTheGoalOrGivesUpPastTheMaximumTerm) {
  struct Case {
    double rate;
    std::int32_t perYear;
    double balance, deposit, goal;
    std::int32_t maxTerm;
    std::int32_t periods;
    bool beyond;
    double deposited, finalBalance;
  };
  const Case cases[] = {
      // After 8 periods 936.85 (the FV formula, k = 8); the ninth deposit is cut to 53.78.
      {0.12, 12, 0, 100, 1000, 1200, 9, false, 953.7787458880, 1000},
      // The first deposit already reaches the goal (the window's figures).
      {0.12, 12, 950, 100, 1000, 1200, 0, false, 100, 1050},
      // The interest alone passes the goal: that period's deposit is 0 (the window's figures).
      {0.12, 12, 995, 0.01, 1000, 1200, 1, false, 0.01, 1004.9601},
      // Yearly at 1 %: 17,048.14 after 99 periods, the 100th deposit cut down; the longest term
      // is 100 periods.
      {0.01, 1, 0, 100, 17300, 100, 100, false, 10081.3803228426, 17300},
      // 17,318.62 after 100 periods; the 101st period's interest alone passes the goal, one
      // period beyond the longest term.
      {0.01, 1, 0, 100, 17400, 100, 101, true, 10100, 17491.8058739290},
  };
  for (const Case& c : cases) {
    C::SavingsGoalTerms t;
    t.periodic = MiscTestTerms(c.rate, c.perYear, 0);
    t.balance = c.balance;
    t.deposit = c.deposit;
    t.goal = c.goal;
    t.maxTerm = c.maxTerm;
    const C::SavingsGoalResults r = C::SavingsGoal(t);
    EXPECT_EQ(r.periods, c.periods) << "goal " << c.goal;
    EXPECT_EQ(r.beyondMaxTerm, c.beyond) << "goal " << c.goal;
    EXPECT_NEAR(r.deposited, c.deposited, kMiscTolerance) << "goal " << c.goal;
    EXPECT_NEAR(r.balance, c.finalBalance, kMiscTolerance) << "goal " << c.goal;
    // Whatever is not deposited is interest.
    EXPECT_NEAR(r.interest, c.finalBalance - c.balance - c.deposited, kMiscTolerance) << "goal " << c.goal;
  }
}

TEST(MiscellaneousResults, TheSinkingFundsPaymentReachesTheFutureValue) {
  struct Case {
    std::int32_t perYear, term;
    bool inPayments;
    double payment, presentValue;
  };
  const Case cases[] = {
      {1, 10, false, 758.6795822038, 5583.9477691512},
      {12, 10, false, 61.0205019417, 5496.3273336416},
      {12, 120, true, 61.0205019417, 5496.3273336416},
  };
  for (const Case& c : cases) {
    C::SinkingFundTerms t;
    t.periodic = MiscTestTerms(0.06, c.perYear, c.term, c.inPayments);
    t.futureValue = 10000;
    const C::SinkingFundResults r = C::SinkingFund(t);
    const double n = c.inPayments ? c.term : c.term * c.perYear;
    EXPECT_NEAR(r.payment, c.payment, kMiscTolerance) << c.perYear << " a year, term " << c.term;
    EXPECT_NEAR(r.presentValue, c.presentValue, kMiscTolerance) << c.perYear << " a year, term " << c.term;
    EXPECT_NEAR(r.totalPaid, n * c.payment, 1e-6) << c.perYear << " a year, term " << c.term;
    EXPECT_NEAR(r.interest, 10000 - n * c.payment, 1e-6) << c.perYear << " a year, term " << c.term;
  }
}

TEST(MiscellaneousResults, InvestmentsAtTheStartOrTheEndOfEachPeriodOnTopOfABalance) {
  struct Case {
    std::int32_t term;
    bool inPayments;
    double balance;
    bool atStart;
    double presentValue, futureValue;
  };
  // 6 % compounded monthly, 100 a month for ten years.
  const Case cases[] = {
      {10, false, 0, true, 9052.3820593803, 16469.8743540490},
      {10, false, 0, false, 9007.3453327167, 16387.9346806458},
      {10, false, 1000, false, 10007.3453327167, 18207.3314146781},
      {120, true, 0, true, 9052.3820593803, 16469.8743540490},
      {120, true, 1000, false, 10007.3453327167, 18207.3314146781},
  };
  for (const Case& c : cases) {
    C::InvestmentsTerms t;
    t.periodic = MiscTestTerms(0.06, 12, c.term, c.inPayments);
    t.payment = 100;
    t.balance = c.balance;
    t.atStart = c.atStart;
    const C::InvestmentsResults r = C::Investments(t);
    EXPECT_NEAR(r.presentValue, c.presentValue, kMiscTolerance) << "term " << c.term << ", at start " << c.atStart;
    EXPECT_NEAR(r.futureValue, c.futureValue, kMiscTolerance) << "term " << c.term << ", at start " << c.atStart;
    EXPECT_NEAR(r.totalInvested, 12000 + c.balance, 1e-9) << "term " << c.term;
    EXPECT_NEAR(r.interest, c.futureValue - 12000 - c.balance, kMiscTolerance) << "term " << c.term;
  }
}

TEST(MiscellaneousResults, WithdrawalsLastUntilTheBalanceIsUsedUpOrOutlastTheMaximumTerm) {
  struct Case {
    double rate;
    std::int32_t perYear;
    double withdrawal;
    C::PaymentChange change;
    double gradient;
    std::int32_t maxTerm;
    std::int32_t periods;
    bool beyond, endless;
    double withdrawn;  // checked when the balance is used up
    double finalBalance;
    C::CompoundingType compoundingType = C::CompoundingType::kDiscrete;
  };
  // A balance of 100,000.
  const Case cases[] = {
      {0.08, 12, 1000, C::PaymentChange::kNone, 0, 1200, 166, false, false, 165341.2874852057, 0},
      {0.06, 1, 10000, C::PaymentChange::kNone, 0, 100, 16, false, false, 157309.8876876218, 0},
      // The window's figures: growing by 3 % and by 500 a withdrawal.
      {0.06, 1, 10000, C::PaymentChange::kPercentage, 3, 100, 13, false, false, 148005.88, 0},
      {0.06, 1, 10000, C::PaymentChange::kAmount, 500, 100, 12, false, false, 144937.39, 0},
      // The first withdrawal takes the balance and its one period's interest.
      {0.06, 1, 200000, C::PaymentChange::kNone, 0, 100, 1, false, false, 106000, 0},
      // Half the interest: the balance grows.
      {0.12, 12, 500, C::PaymentChange::kNone, 0, 1200, 1201, true, true, 0, -1},
      // Shrinking by a quarter a year, 40,000 in all.
      {0.06, 1, 10000, C::PaymentChange::kPercentage, -25, 100, 101, true, true, 0, -1},
      // Exactly the interest (simple compounding: i = 6 % to the last bit): the balance never
      // moves, and that is endless too.
      {0.06, 1, 6000, C::PaymentChange::kNone, 0, 100, 101, true, true, 0, -1, C::CompoundingType::kSimple},
      // 1 more than the interest: after 101 periods 100,000 - (1.06^101 - 1) / 0.06 is left.
      {0.06, 1, 6001, C::PaymentChange::kNone, 0, 100, 101, true, false, 0, 94022.3298579082},
  };
  for (const Case& c : cases) {
    C::WithdrawalsTerms t;
    t.periodic = MiscTestTerms(c.rate, c.perYear, 0);
    t.periodic.compoundingType = c.compoundingType;
    t.balance = 100000;
    t.withdrawal = c.withdrawal;
    t.change = c.change;
    t.gradient = c.gradient;
    t.maxTerm = c.maxTerm;
    const C::WithdrawalsResults r = C::PeriodicWithdrawals(t);
    EXPECT_EQ(r.periods, c.periods) << "withdrawal " << c.withdrawal << " change " << c.gradient;
    EXPECT_EQ(r.beyondMaxTerm, c.beyond) << "withdrawal " << c.withdrawal << " change " << c.gradient;
    EXPECT_EQ(r.endless, c.endless) << "withdrawal " << c.withdrawal << " change " << c.gradient;
    if (!c.beyond) {
      const double tolerance = c.change == C::PaymentChange::kNone ? kMiscTolerance : 0.005;
      EXPECT_NEAR(r.withdrawn, c.withdrawn, tolerance) << "withdrawal " << c.withdrawal;
      EXPECT_NEAR(r.interest, c.withdrawn - 100000, tolerance) << "withdrawal " << c.withdrawal;
      EXPECT_EQ(r.balance, 0) << "withdrawal " << c.withdrawal;
    } else if (!c.endless) {
      EXPECT_NEAR(r.balance, c.finalBalance, kMiscTolerance) << "withdrawal " << c.withdrawal;
    } else {
      EXPECT_GE(r.balance, 100000) << "withdrawal " << c.withdrawal << " change " << c.gradient;
    }
  }
}

TEST(MiscellaneousResults, FractionalWithdrawalsDrawTheBalanceDownToNothing) {
  struct Case {
    double rate;
    std::int32_t perYear, term;
    bool inPayments;
    C::CompoundingType compoundingType;
    double balance, withdrawn;
  };
  const Case cases[] = {
      {0.12, 12, 1, false, C::CompoundingType::kDiscrete, 1200, 1268.2503013197},
      {0.12, 12, 12, true, C::CompoundingType::kDiscrete, 1200, 1268.2503013197},
      {0.06, 1, 5, false, C::CompoundingType::kDiscrete, 10000, 11274.18592},
      {0.06, 1, 1, false, C::CompoundingType::kDiscrete, 10000, 10000},
      // Continuous compounding sets the rate, e^0.06 - 1; the withdrawals then compound it.
      {0.06, 1, 2, false, C::CompoundingType::kContinuous, 10000, 10309.1827327268},
  };
  for (const Case& c : cases) {
    C::FractionalWithdrawalsTerms t;
    t.periodic = MiscTestTerms(c.rate, c.perYear, c.term, c.inPayments);
    t.periodic.compoundingType = c.compoundingType;
    t.balance = c.balance;
    const C::FractionalWithdrawalsResults r = C::FractionalWithdrawals(t);
    EXPECT_NEAR(r.withdrawn, c.withdrawn, kMiscTolerance) << c.perYear << " a year, term " << c.term;
    EXPECT_NEAR(r.interest, c.withdrawn - c.balance, kMiscTolerance) << c.perYear << " a year, term " << c.term;
  }
}
