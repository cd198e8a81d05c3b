// The schedules of the annuity, the sinking fund, fractional withdrawals, investments, the
// perpetuity, the savings goal and periodic withdrawals, typed terms to typed rows with no window.
// The expected figures were computed independently in Python (double precision) from the
// spreadsheet functions as documented: FV(rate, nper, pmt, pv, type) = -(pv (1 + r)^n + pmt
// (1 + r type) ((1 + r)^n - 1) / r), PV(rate, nper, pmt, fv, type) = -(fv + pmt (1 + r type)
// ((1 + r)^n - 1) / r) / (1 + r)^n and PMT(rate, nper, pv, fv, type) = -(pv (1 + r)^n + fv) r /
// ((1 + r type) ((1 + r)^n - 1)); and from textbook formulas: the perpetuity P / i, deferred
// (P / i) (1 + i)^-(d - 1), with an arithmetic gradient P / i + G / i^2, the shrinking total
// P / -g, the growing annuity P / (i - g) (1 - ((1 + g) / (1 + i))^n), and fractional withdrawals,
// whose k-th withdrawal is B (1 + i)^(k - 1) / n, leaving B (n - k) / n (1 + i)^(k - 1).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculations/miscellaneousschedules.h"
#include "dates/daynumbers.h"
#include "schedulecheck.h"

namespace miscellaneousschedulestest {

namespace {
using calculations::CellMark;
using calculations::PaymentChange;
using calculations::PeriodicTerms;
using calculations::QuietRun;
using calculations::Schedule;
using schedulecheck::AmountIs;
using schedulecheck::At;
using schedulecheck::EllipsisRow;
using schedulecheck::FirstMarkIs;
using schedulecheck::MarkIs;
using schedulecheck::Period;
namespace C = calculations;

// Compounded as often as paid.
PeriodicTerms Periodic(double rate, std::int32_t perYear, std::int32_t term, bool inPayments) {
  PeriodicTerms t;
  t.rate = rate;
  t.compoundingsPerYear = calculations::PeriodsPerYear{perYear};
  t.paymentsPerYear = calculations::PeriodsPerYear{perYear};
  t.term = term;
  t.termInPayments = inPayments;
  return t;
}

// Each schedule with the results of its own calculation, from 15 March 2009.
template <typename Terms, typename Calculation, typename ScheduleOf>
Schedule Scheduled(const Terms& t, Calculation calculation, ScheduleOf schedule, std::int32_t decimals = 2) {
  QuietRun run;
  return schedule(t, calculation(t), decimals, schedulecheck::Start(), run);
}

Schedule Annuity(double payment, std::int32_t deferment, std::int32_t decimals = 2) {
  C::AnnuityTerms t;
  t.periodic = Periodic(0.12, 12, 3, true);
  t.amount = payment;
  t.deferment = deferment;
  return Scheduled(t, C::Annuity, C::AnnuitySchedule, decimals);
}

void ExpectZeros(const Schedule& s, std::int32_t row, std::int32_t decimals = 2) {
  for (std::int32_t column = 2; column <= 5; ++column)
    EXPECT_TRUE(AmountIs(s, row, column, 0, decimals)) << "row " << row;
}

C::PerpetuityTerms Perpetuity(PaymentChange change, double gradient, std::int32_t deferment) {
  C::PerpetuityTerms t;
  t.periodic = Periodic(0.05, 1, 0, false);
  t.change = change;
  t.payment = 100;
  t.gradient = gradient;
  t.deferment = deferment;
  return t;
}

C::WithdrawalsTerms Withdrawals(double rate, std::int32_t perYear, double balance, double withdrawal,
                                std::int32_t maxTerm) {
  C::WithdrawalsTerms t;
  t.periodic = Periodic(rate, perYear, 0, true);
  t.balance = balance;
  t.withdrawal = withdrawal;
  t.maxTerm = maxTerm;
  return t;
}

}  // namespace

// 1 % a month, three payments of 100: at the start of each period (an annuity due), at the end
// (ordinary), or the first at the end of period 3. Future values FV(0.01, k, -100); present
// values PV(0.01, k, -100, 0, 1), PV(0.01, k, -100) and PV(0.01, k, -100) / 1.01^2.
TEST(AnnuitySchedule, RowsFollowTheTimingOfTheFirstPayment) {
  struct Case {
    std::int32_t deferment;
    std::int32_t rows;
    double presentValues[3];
  };
  const Case cases[] = {
      {0, 3, {100.00000000000009, 199.00990099009908, 297.03950593079236}},
      {1, 4, {99.0099009900991, 197.03950593079117, 294.0985207235568}},
      {3, 6, {97.05901479276453, 193.15704924104614, 288.3036180017222}},
  };
  const double futureValues[] = {100.00000000000009, 201.00000000000006, 303.01000000000136};
  for (const Case& c : cases) {
    const Schedule s = Annuity(100, c.deferment, 4);
    ASSERT_EQ(s.RowCount(), c.rows) << "timing " << c.deferment;
    const std::int32_t firstPayment = c.deferment == 0 ? 1 : c.deferment + 1;
    for (std::int32_t row = 1; row < firstPayment; ++row) ExpectZeros(s, row, 4);
    for (std::int32_t k = 1; k <= 3; ++k) {
      const std::int32_t row = firstPayment + k - 1;
      EXPECT_EQ(Period(s, row), row - 1);
      EXPECT_TRUE(AmountIs(s, row, C::kAnnuityPayments, 100, 4)) << "timing " << c.deferment;
      EXPECT_TRUE(AmountIs(s, row, C::kAnnuityTotalPaid, 100.0 * k, 4)) << "timing " << c.deferment;
      EXPECT_TRUE(AmountIs(s, row, C::kAnnuityFutureValue, futureValues[k - 1], 4)) << "timing " << c.deferment;
      EXPECT_TRUE(AmountIs(s, row, C::kAnnuityPresentValue, c.presentValues[k - 1], 4)) << "timing " << c.deferment;
    }
  }
}

// 100 years of daily payments of 10 at 3.65 % a year (0.01 % a day): 36,501 rows, one a day, the
// last at FV(0.0001, 36500, -10) and PV(0.0001, 36500, -10).
TEST(AnnuitySchedule, OneHundredYearsOfDailyPaymentsGiveARowADay) {
  C::AnnuityTerms t;
  t.periodic = Periodic(0.0365, 365, 100, false);
  t.amount = 10;
  t.deferment = 1;
  const Schedule s = Scheduled(t, C::Annuity, C::AnnuitySchedule);
  ASSERT_EQ(s.RowCount(), 36501);
  EXPECT_EQ(schedulecheck::Day(s, 36501), schedulecheck::StartDay() + 36500);
  EXPECT_TRUE(AmountIs(s, 36501, C::kAnnuityTotalPaid, 365000));
  const auto near = [&](std::int32_t column, double expected) {
    return std::abs(At(s, 36501, column).value - expected) <= 1e-7 * expected;
  };
  EXPECT_TRUE(near(C::kAnnuityFutureValue, 3746764.5531135085)) << At(s, 36501, C::kAnnuityFutureValue).value;
  EXPECT_TRUE(near(C::kAnnuityPresentValue, 97400.41277236318)) << At(s, 36501, C::kAnnuityPresentValue).value;

  schedulecheck::StopAfter stop(1000);
  const Schedule stopped = C::AnnuitySchedule(t, C::Annuity(t), 2, schedulecheck::Start(), stop);
  EXPECT_TRUE(stopped.Stopped());
  EXPECT_EQ(stop.Asked(), 1001);
  EXPECT_FALSE(stop.done);
}

// 1 % a month toward 5,000 in ten deposits of PMT(0.01, 10, 0, -5000) = 477.91...; or 0.5 % a
// month toward 20,000 in three years of twelve deposits of PMT(0.005, 36, 0, -20000). The fund
// after k deposits is FV(rate, k, -deposit).
TEST(SinkingFundSchedule, TheFundGrowsToTheTarget) {
  struct Case {
    const char* what;
    PeriodicTerms periodic;
    double target;
    double deposit;
    std::int32_t row;
    double payments, paid, fund;
  };
  const double d10 = 477.91038275585674;
  const double d36 = 508.43874903111436;
  const Case cases[] = {
      {"first deposit", Periodic(0.12, 12, 10, true), 5000, d10, 2, d10, d10, 477.9103827558572},
      {"fifth deposit", Periodic(0.12, 12, 10, true), 5000, d10, 6, d10, 5 * d10, 2437.82325676865},
      {"last deposit", Periodic(0.12, 12, 10, true), 5000, d10, 11, d10, 10 * d10, 5000},
      {"first year", Periodic(0.06, 12, 3, false), 20000, d36, 2, 12 * d36, 12 * d36, 6271.877901472386},
      {"last year", Periodic(0.06, 12, 3, false), 20000, d36, 4, 12 * d36, 36 * d36, 20000},
  };
  for (const Case& c : cases) {
    C::SinkingFundTerms t;
    t.periodic = c.periodic;
    t.futureValue = c.target;
    const Schedule s = Scheduled(t, C::SinkingFund, C::SinkingFundSchedule);
    EXPECT_TRUE(AmountIs(s, c.row, C::kFundDeposits, c.payments)) << c.what;
    EXPECT_TRUE(AmountIs(s, c.row, C::kFundTotalPaid, c.paid)) << c.what;
    EXPECT_TRUE(AmountIs(s, c.row, C::kFundInterest, c.fund - c.paid)) << c.what;
    EXPECT_TRUE(AmountIs(s, c.row, C::kFundBalance, c.fund)) << c.what;
    EXPECT_EQ(Period(s, c.row), c.row - 1) << c.what;
  }
}

// 24,000 over two years of monthly withdrawals at 6 % a year compounded continuously: the closed
// form of the rule.
TEST(FractionalWithdrawalsSchedule, EachWithdrawalTakesItsShareOfTheBalance) {
  C::FractionalWithdrawalsTerms t;
  t.periodic = Periodic(0.06, 12, 2, false);
  t.periodic.compoundingType = C::CompoundingType::kContinuous;  // the interest is discrete whatever the type
  t.balance = 24000;
  // Under continuous compounding the rate per period is e^(0.06 / 12) - 1; the withdrawals still
  // compound it discretely, once a period.
  const double i = std::exp(0.06 / 12) - 1;
  const Schedule s = Scheduled(t, C::FractionalWithdrawals, C::FractionalWithdrawalsSchedule);
  ASSERT_EQ(s.RowCount(), 24);
  EXPECT_EQ(Period(s, 1), 0);
  EXPECT_EQ(Period(s, 24), 23);
  EXPECT_EQ(schedulecheck::Day(s, 24), MDates::DaynumberFromDayMonthYear(15, 2, 2011));
  for (const std::int32_t k : {1, 2, 12, 24}) {
    const double withdrawal = 24000 * std::pow(1 + i, k - 1) / 24;
    const double left = 24000.0 * (24 - k) / 24 * std::pow(1 + i, k - 1);
    EXPECT_NEAR(At(s, k, C::kFractionWithdrawal).value, -withdrawal, 1e-9 * withdrawal) << "withdrawal " << k;
    EXPECT_NEAR(At(s, k, C::kFractionBalance).value, left, 1e-9 * 24000) << "withdrawal " << k;
    EXPECT_NEAR(At(s, k, C::kFractionInterest).value, left * i, 1e-9 * 24000) << "withdrawal " << k;
    EXPECT_NEAR(At(s, k, C::kFractionEndBalance).value, left * (1 + i), 1e-9 * 24000) << "withdrawal " << k;
  }
}

TEST(FractionalWithdrawalsSchedule, OnePeriodWithdrawsEverything) {
  C::FractionalWithdrawalsTerms t;
  t.periodic = Periodic(0.12, 12, 1, true);
  t.balance = 5000;
  const Schedule s = Scheduled(t, C::FractionalWithdrawals, C::FractionalWithdrawalsSchedule);
  ASSERT_EQ(s.RowCount(), 1);
  EXPECT_TRUE(AmountIs(s, 1, C::kFractionWithdrawal, -5000));
  for (std::int32_t column = 3; column <= 5; ++column) EXPECT_TRUE(AmountIs(s, 1, column, 0));
}

// 100 a month at 0.5 % for ten years: at the end of each period on a balance of 1,000 (the value
// after k investments FV(0.005, k, -100, -1000)), or at the start of each period with no balance
// (FV(0.005, k - 1, -100, 0, 1) + 100 right after investment k, and FV(0.005, 120, -100, 0, 1)
// at the end of the last period).
TEST(InvestmentsSchedule, ValuesMatchTheSpreadsheetsFv) {
  struct Case {
    const char* what;
    bool atStart;
    double balance;
    std::int32_t row;
    double invested, total, value;
  };
  const Case cases[] = {
      {"end: the balance", false, 1000, 1, 1000, 1000, 1000},
      {"end: first", false, 1000, 2, 100, 1100, 1104.9999999999977},
      {"end: sixtieth", false, 1000, 61, 100, 7000, 8325.853203535458},
      {"end: last", false, 1000, 121, 100, 13000, 18207.33141467809},
      {"start: first", true, 0, 1, 100, 100, 100},
      {"start: second", true, 0, 2, 100, 200, 200.49999999999784},
      {"start: last", true, 0, 120, 100, 12000, 16387.9346806458},
      {"start: end of the term", true, 0, 121, 0, 12000, 16469.87435404903},
  };
  for (const Case& c : cases) {
    C::InvestmentsTerms t;
    t.periodic = Periodic(0.06, 12, 10, false);
    t.payment = 100;
    t.balance = c.balance;
    t.atStart = c.atStart;
    const Schedule s = Scheduled(t, C::Investments, C::InvestmentsSchedule);
    ASSERT_EQ(s.RowCount(), 121) << c.what;
    EXPECT_EQ(Period(s, c.row), c.row - 1) << c.what;
    EXPECT_TRUE(AmountIs(s, c.row, C::kInvested, c.invested)) << c.what;
    EXPECT_TRUE(AmountIs(s, c.row, C::kTotalInvested, c.total)) << c.what;
    EXPECT_TRUE(AmountIs(s, c.row, C::kInvestedInterest, c.value - c.total)) << c.what;
    EXPECT_TRUE(AmountIs(s, c.row, C::kInvestedValue, c.value)) << c.what;
  }
}

// 100 a year at 5 %: zeros until the first payment, 50 payment rows valued as annuities
// (FV(0.05, k, -100); PV(0.05, k, -100) discounted over the deferment), the ellipsis row and the
// limits: the perpetuity P / i = 2,000, deferred to the end of year 3 2,000 / 1.05^2.
TEST(PerpetuitySchedule, LevelPaymentsCloseOnThePerpetuity) {
  struct Case {
    std::int32_t deferment;
    double firstPresentValue, limit;
  };
  for (const Case& c : {Case{1, 95.23809523809531, 2000}, Case{3, 86.3837598531476, 1814.0589569160998}}) {
    const Schedule s =
        Scheduled(Perpetuity(PaymentChange::kNone, 0, c.deferment), C::Perpetuity, C::PerpetuitySchedule);
    const std::int32_t d = c.deferment;
    ASSERT_EQ(s.RowCount(), d + 52);
    for (std::int32_t row = 1; row <= d; ++row) ExpectZeros(s, row);
    EXPECT_EQ(Period(s, d + 1), d);
    EXPECT_TRUE(AmountIs(s, d + 1, C::kAnnuityPayments, 100));
    EXPECT_TRUE(AmountIs(s, d + 1, C::kAnnuityFutureValue, 100.00000000000009));
    EXPECT_TRUE(AmountIs(s, d + 1, C::kAnnuityPresentValue, c.firstPresentValue));
    EXPECT_TRUE(AmountIs(s, d + 50, C::kAnnuityTotalPaid, 5000));
    EXPECT_TRUE(AmountIs(s, d + 50, C::kAnnuityFutureValue, 20934.7995715074));
    EXPECT_TRUE(EllipsisRow(s, d + 51));
    EXPECT_TRUE(FirstMarkIs(s, d + 52, CellMark::Infinite));
    EXPECT_TRUE(AmountIs(s, d + 52, C::kAnnuityPayments, 100));
    EXPECT_TRUE(MarkIs(s, d + 52, C::kAnnuityTotalPaid, CellMark::Infinite));
    EXPECT_TRUE(MarkIs(s, d + 52, C::kAnnuityFutureValue, CellMark::Infinite));
    EXPECT_TRUE(AmountIs(s, d + 52, C::kAnnuityPresentValue, c.limit)) << "timing " << d;
  }
  const Schedule d1 = Scheduled(Perpetuity(PaymentChange::kNone, 0, 1), C::Perpetuity, C::PerpetuitySchedule);
  EXPECT_TRUE(AmountIs(d1, 51, C::kAnnuityPresentValue, 1825.592546055239));
}

// Changing payments: by 10 a year the present value is P / i + G / i^2 = 6,000; growing by 2 % the
// rows follow the growing annuity and the limit is the results' present value; shrinking by 25 %
// the payments tend to 0 and add up to P / 0.25 = 400; growing as fast as money does, the
// present value has no bound.
TEST(PerpetuitySchedule, ChangingPaymentsCloseOnTheirLimits) {
  const C::PerpetuityTerms byAmount = Perpetuity(PaymentChange::kAmount, 10, 1);
  const Schedule amount = Scheduled(byAmount, C::Perpetuity, C::PerpetuitySchedule);
  EXPECT_TRUE(AmountIs(amount, 51, C::kAnnuityPayments, 590));
  EXPECT_TRUE(MarkIs(amount, 53, C::kAnnuityPayments, CellMark::Infinite));
  EXPECT_TRUE(MarkIs(amount, 53, C::kAnnuityTotalPaid, CellMark::Infinite));
  EXPECT_TRUE(AmountIs(amount, 53, C::kAnnuityPresentValue, 6000));

  const C::PerpetuityTerms growing = Perpetuity(PaymentChange::kPercentage, 2, 1);
  const Schedule grows = Scheduled(growing, C::Perpetuity, C::PerpetuitySchedule);
  EXPECT_TRUE(AmountIs(grows, 2, C::kAnnuityPresentValue, 95.23809523809526));
  EXPECT_TRUE(AmountIs(grows, 51, C::kAnnuityPayments, 263.88117932094195));
  EXPECT_TRUE(AmountIs(grows, 51, C::kAnnuityPresentValue, 2550.9449746351243));
  EXPECT_TRUE(MarkIs(grows, 53, C::kAnnuityPayments, CellMark::Infinite));
  EXPECT_TRUE(MarkIs(grows, 53, C::kAnnuityTotalPaid, CellMark::Infinite));
  EXPECT_TRUE(AmountIs(grows, 53, C::kAnnuityPresentValue, C::Perpetuity(growing).presentValue));

  const C::PerpetuityTerms shrinking = Perpetuity(PaymentChange::kPercentage, -25, 1);
  const Schedule shrinks = Scheduled(shrinking, C::Perpetuity, C::PerpetuitySchedule);
  EXPECT_TRUE(AmountIs(shrinks, 53, C::kAnnuityPayments, 0));
  EXPECT_TRUE(AmountIs(shrinks, 53, C::kAnnuityTotalPaid, 400));
  EXPECT_TRUE(MarkIs(shrinks, 53, C::kAnnuityFutureValue, CellMark::Infinite));
  EXPECT_TRUE(AmountIs(shrinks, 53, C::kAnnuityPresentValue, C::Perpetuity(shrinking).presentValue));

  const Schedule unbounded =
      Scheduled(Perpetuity(PaymentChange::kPercentage, 5, 1), C::Perpetuity, C::PerpetuitySchedule);
  EXPECT_TRUE(MarkIs(unbounded, 53, C::kAnnuityPresentValue, CellMark::Infinite));
  EXPECT_TRUE(FirstMarkIs(unbounded, 53, CellMark::Infinite));
}

// 100 at once and 100 a month at 1 % toward 1,000: the balance after k periods is FV(0.01, k,
// -100, -100) until the ninth deposit, cut to 1,000 - 1.01 FV(0.01, 8, -100, -100).
TEST(SavingsGoalSchedule, TheLastDepositLandsOnTheGoal) {
  C::SavingsGoalTerms t;
  t.periodic = Periodic(0.12, 12, 0, true);
  t.deposit = 100;
  t.goal = 1000;
  t.maxTerm = 1200;
  const Schedule s = Scheduled(t, C::SavingsGoal, C::SavingsGoalSchedule);
  ASSERT_EQ(s.RowCount(), 10);
  EXPECT_TRUE(AmountIs(s, 1, C::kFlowAmount, 100));
  EXPECT_TRUE(AmountIs(s, 1, C::kFlowInterest, 0));
  EXPECT_TRUE(AmountIs(s, 1, C::kFlowBalance, 100));
  EXPECT_TRUE(AmountIs(s, 2, C::kFlowBalance, 201.00000000000009));
  EXPECT_TRUE(AmountIs(s, 2, C::kFlowTotal, 101));
  EXPECT_TRUE(AmountIs(s, 9, C::kFlowBalance, 936.8527268436102));
  EXPECT_TRUE(AmountIs(s, 10, C::kFlowAmount, 53.77874588795373));
  EXPECT_TRUE(AmountIs(s, 10, C::kFlowBalance, 1000));
  EXPECT_EQ(Period(s, 10), 9);
}

// A goal out of reach within a maximum term of 10: ten periods, the ellipsis row, and a row of
// "?" with the deposit and "> " before the goal.
TEST(SavingsGoalSchedule, AGoalOutOfReachClosesWithAtLeastTheGoal) {
  C::SavingsGoalTerms t;
  t.periodic = Periodic(0.12, 12, 0, true);
  t.deposit = 1;
  t.goal = 1e6;
  t.maxTerm = 10;
  const Schedule s = Scheduled(t, C::SavingsGoal, C::SavingsGoalSchedule);
  ASSERT_EQ(s.RowCount(), 13);
  EXPECT_TRUE(EllipsisRow(s, 12));
  EXPECT_TRUE(FirstMarkIs(s, 13, CellMark::Unknown));
  EXPECT_TRUE(AmountIs(s, 13, C::kFlowAmount, 1));
  EXPECT_TRUE(MarkIs(s, 13, C::kFlowInterest, CellMark::Unknown));
  EXPECT_TRUE(MarkIs(s, 13, C::kFlowTotal, CellMark::Unknown));
  const C::ScheduleCell& goal = At(s, 13, C::kFlowBalance);
  EXPECT_EQ(goal.kind, C::CellKind::Amount);
  EXPECT_EQ(goal.mark, CellMark::AtLeast);
  EXPECT_EQ(goal.value, 1e6);
}

// 100,000 at 6 % a year, 10,000 a year: the balance after k withdrawals is FV(0.06, k, 10000,
// -100000); the sixteenth takes what is left, 1.06 FV(0.06, 15, 10000, -100000).
TEST(PeriodicWithdrawalsSchedule, TheLastWithdrawalTakesWhatIsLeft) {
  const C::WithdrawalsTerms t = Withdrawals(0.06, 1, 100000, 10000, 100);
  const Schedule s = Scheduled(t, C::PeriodicWithdrawals, C::PeriodicWithdrawalsSchedule);
  ASSERT_EQ(s.RowCount(), 17);
  EXPECT_TRUE(AmountIs(s, 1, C::kFlowBalance, 100000));
  EXPECT_FALSE(At(s, 1, C::kFlowAmount).written);
  EXPECT_TRUE(AmountIs(s, 2, C::kFlowAmount, -10000));
  EXPECT_TRUE(AmountIs(s, 2, C::kFlowInterest, 6000));
  EXPECT_TRUE(AmountIs(s, 2, C::kFlowTotal, -4000));
  EXPECT_TRUE(AmountIs(s, 2, C::kFlowBalance, 95999.99999999999));
  EXPECT_TRUE(AmountIs(s, 16, C::kFlowBalance, 6896.120460020553));
  EXPECT_TRUE(AmountIs(s, 17, C::kFlowAmount, -7309.887687621786));
  EXPECT_TRUE(AmountIs(s, 17, C::kFlowBalance, 0));
  EXPECT_EQ(s.FirstColumnChoice(), std::nullopt);
}

// Past a maximum term of 10: a balance that grows (500 a month of 1,000 interest) closes on "∞";
// one that never changes (500 a year of 1,000 at 50 %) repeats its last period; one that shrinks
// too slowly (6,001 a year of 6,000 interest) closes on "?" and a balance of 0.
TEST(PeriodicWithdrawalsSchedule, ABalanceThatOutlastsTheMaximumTermClosesOnWhatLiesBeyond) {
  const Schedule grows =
      Scheduled(Withdrawals(0.12, 12, 100000, 500, 10), C::PeriodicWithdrawals, C::PeriodicWithdrawalsSchedule);
  ASSERT_EQ(grows.RowCount(), 13);
  EXPECT_TRUE(EllipsisRow(grows, 12));
  EXPECT_TRUE(FirstMarkIs(grows, 13, CellMark::Infinite));
  EXPECT_TRUE(AmountIs(grows, 13, C::kFlowAmount, -500));
  for (std::int32_t column = C::kFlowInterest; column <= C::kFlowBalance; ++column)
    EXPECT_TRUE(MarkIs(grows, 13, column, CellMark::Infinite));

  const Schedule level =
      Scheduled(Withdrawals(0.5, 1, 1000, 500, 10), C::PeriodicWithdrawals, C::PeriodicWithdrawalsSchedule);
  ASSERT_EQ(level.RowCount(), 13);
  EXPECT_TRUE(FirstMarkIs(level, 13, CellMark::Infinite));
  EXPECT_TRUE(AmountIs(level, 13, C::kFlowAmount, -500));
  EXPECT_TRUE(AmountIs(level, 13, C::kFlowInterest, 500));
  EXPECT_TRUE(AmountIs(level, 13, C::kFlowTotal, 0));
  EXPECT_TRUE(AmountIs(level, 13, C::kFlowBalance, 1000));

  const Schedule shrinks =
      Scheduled(Withdrawals(0.06, 1, 100000, 6001, 10), C::PeriodicWithdrawals, C::PeriodicWithdrawalsSchedule);
  ASSERT_EQ(shrinks.RowCount(), 13);
  EXPECT_TRUE(EllipsisRow(shrinks, 12));
  EXPECT_TRUE(FirstMarkIs(shrinks, 13, CellMark::Unknown));
  for (std::int32_t column = C::kFlowAmount; column <= C::kFlowTotal; ++column)
    EXPECT_TRUE(MarkIs(shrinks, 13, column, CellMark::Unknown));
  EXPECT_TRUE(AmountIs(shrinks, 13, C::kFlowBalance, 0));
}

// Withdrawals growing by 3 % a year or by 500 a year: nthPayment follows P (1 + g)^(k - 1) and
// P + (k - 1) G.
TEST(PeriodicWithdrawalsSchedule, ChangingWithdrawalsFollowTheirSeries) {
  C::WithdrawalsTerms t = Withdrawals(0.06, 1, 100000, 10000, 100);
  t.change = PaymentChange::kPercentage;
  t.gradient = 3;
  const Schedule percent = Scheduled(t, C::PeriodicWithdrawals, C::PeriodicWithdrawalsSchedule);
  EXPECT_TRUE(AmountIs(percent, 4, C::kFlowAmount, -10000 * 1.03 * 1.03));
  t.change = PaymentChange::kAmount;
  t.gradient = 500;
  const Schedule amount = Scheduled(t, C::PeriodicWithdrawals, C::PeriodicWithdrawalsSchedule);
  EXPECT_TRUE(AmountIs(amount, 4, C::kFlowAmount, -11000));
}

// The last rows against the values of a published spreadsheet-function library (the reference
// table's FV and PV lines), one payment a year at the year's rate. The annuity with payments at
// the end of each period (timing 1) or at the start (timing 0), its future value taken at the
// last payment, so that of payments at the start is the library's one period earlier;
// investments on a balance, valued at the end of the last period.
TEST(MiscellaneousSchedulesReference, TheLastRowsMatchThePublishedFvAndPv) {
  int compared = 0;
  for (const std::string kind : {"FV", "PV"}) {
    for (const std::vector<double>& line : schedulecheck::SpreadsheetReference(kind)) {
      const double rate = line[0], type = line[2], amount = line[3];
      const double balance = kind == "FV" ? line[4] : 0;
      const double value = line.back();
      const auto n = static_cast<std::int32_t>(line[1]);
      const std::string what = kind + " " + std::to_string(rate) + " " + std::to_string(n) + " type " +
                               std::to_string(type) + " balance " + std::to_string(balance);
      if (balance == 0) {
        C::AnnuityTerms t;
        t.periodic = Periodic(rate, 1, n, true);
        t.amount = amount;
        t.deferment = type == 1 ? 0 : 1;
        const Schedule s = Scheduled(t, C::Annuity, C::AnnuitySchedule);
        const std::int32_t last = s.RowCount();
        ASSERT_EQ(last, type == 1 ? n : n + 1) << what;
        if (kind == "FV")
          EXPECT_TRUE(
              schedulecheck::Near(At(s, last, C::kAnnuityFutureValue).value, type == 1 ? value / (1 + rate) : value))
              << what << ": " << At(s, last, C::kAnnuityFutureValue).value;
        else
          EXPECT_TRUE(schedulecheck::Near(At(s, last, C::kAnnuityPresentValue).value, value))
              << what << ": " << At(s, last, C::kAnnuityPresentValue).value;
        ++compared;
      }
      if (kind == "FV") {
        C::InvestmentsTerms t;
        t.periodic = Periodic(rate, 1, n, true);
        t.payment = amount;
        t.balance = balance;
        t.atStart = type == 1;
        const Schedule s = Scheduled(t, C::Investments, C::InvestmentsSchedule);
        ASSERT_EQ(s.RowCount(), n + 1) << what;
        EXPECT_TRUE(schedulecheck::Near(At(s, n + 1, C::kInvestedValue).value, value))
            << what << ": " << At(s, n + 1, C::kInvestedValue).value;
        EXPECT_TRUE(schedulecheck::Near(At(s, n + 1, C::kTotalInvested).value, amount * n + balance)) << what;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 200);
}

// At 40 % a period fifty payments are worth all of them to the cent, so the present-value column
// of the last payment row reaches the calculation's result: the result is what the payments
// shown are worth.
TEST(PerpetuitySchedule, TheLastPaymentRowReachesTheCalculatedPresentValue) {
  struct Case {
    PaymentChange change;
    double gradient;
    std::int32_t deferred;
  };
  const Case cases[] = {
      {PaymentChange::kNone, 0, 0},        {PaymentChange::kNone, 0, 1},       {PaymentChange::kAmount, 10, 0},
      {PaymentChange::kAmount, 10, 1},     {PaymentChange::kPercentage, 2, 0}, {PaymentChange::kPercentage, 2, 1},
      {PaymentChange::kPercentage, -5, 1},
  };
  for (const Case& c : cases) {
    C::PerpetuityTerms t = Perpetuity(c.change, c.gradient, c.deferred);
    t.periodic.rate = 0.4;
    const C::PerpetuityResults r = C::Perpetuity(t);
    ASSERT_TRUE(r.presentValueFinite);
    const Schedule s = Scheduled(t, C::Perpetuity, C::PerpetuitySchedule);
    const std::int32_t last = c.deferred + 50;
    EXPECT_NEAR(At(s, last, 5).value, r.presentValue, 0.006)
        << "change " << static_cast<int>(c.change) << " by " << c.gradient << ", " << c.deferred
        << " periods before: row " << last << " holds " << At(s, last, 5).value << ", the result is " << r.presentValue;
  }
}

}  // namespace miscellaneousschedulestest
