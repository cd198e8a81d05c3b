// The schedules of the single payment and the periodic payments, typed terms to typed rows with
// no window. The expected figures were computed independently in Python (double precision): the
// spreadsheet functions FV(rate, nper, pmt, pv, type) = -(pv (1 + r)^n + pmt (1 + r type)
// ((1 + r)^n - 1) / r) and PV(rate, nper, pmt, fv, type) = -(fv + pmt (1 + r type) ((1 + r)^n -
// 1) / r) / (1 + r)^n as documented for spreadsheets; simple interest P (1 + i n); continuous
// compounding P e^(r t); the growing annuity P / (i - g) (1 - ((1 + g) / (1 + i))^n); and, for an
// arithmetic gradient, the sum payment by payment of each payment grown to the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculations/paymentschedules.h"
#include "dates/daynumbers.h"
#include "schedulecheck.h"

namespace paymentschedulestest {

namespace {
using calculations::PaymentChange;
using calculations::PaymentTerms;
using calculations::QuietRun;
using calculations::Schedule;
using schedulecheck::AmountIs;
using schedulecheck::At;
using schedulecheck::Period;
namespace C = calculations;

PaymentTerms Terms(double rate, std::int32_t perYear, std::int32_t term, bool inPayments, double payment,
                   C::CompoundingType type = C::CompoundingType::kDiscrete) {
  PaymentTerms t;
  t.periodic.rate = rate;
  t.periodic.compoundingsPerYear = C::PeriodsPerYear{perYear};
  t.periodic.paymentsPerYear = C::PeriodsPerYear{perYear};
  t.periodic.compoundingType = type;
  t.periodic.term = term;
  t.periodic.termInPayments = inPayments;
  t.payment = payment;
  return t;
}

Schedule Single(const PaymentTerms& t, std::int32_t decimals = 2) {
  QuietRun run;
  return C::SinglePaymentSchedule(t, C::SinglePayment(t), decimals, schedulecheck::Start(), run);
}

Schedule Series(const PaymentTerms& t, std::int32_t decimals = 2) {
  QuietRun run;
  return C::PeriodicPaymentsSchedule(t, C::PeriodicPayments(t), decimals, schedulecheck::Start(), run);
}

std::int32_t DayOf(std::int32_t day, std::int32_t month, std::int32_t year) {
  return MDates::DaynumberFromDayMonthYear(day, month, year);
}

}  // namespace

// 8 % a year compounded and paid quarterly (2 % a quarter), 5,000 over three years: year k is
// 4k quarters on. FV(0.02, 4k, 0, -5000) and PV(0.02, 4k, 0, -5000).
TEST(SinglePaymentSchedule, YearRowsMatchTheSpreadsheetsFutureAndPresentValues) {
  const Schedule s = Single(Terms(0.08, 4, 3, false, 5000));
  ASSERT_EQ(s.RowCount(), 4);
  EXPECT_TRUE(AmountIs(s, 1, C::kSinglePaymentAmount, 5000));
  for (std::int32_t column = 3; column <= 5; ++column) EXPECT_FALSE(At(s, 1, column).written) << column;
  struct Row {
    double futureValue, presentValue;
  };
  const Row rows[] = {
      {5412.1608, 4619.227130132571}, {5858.296905011329, 4267.451855950557}, {6341.208972812728, 3942.465877908281}};
  for (std::int32_t k = 1; k <= 3; ++k) {
    const Row& e = rows[k - 1];
    EXPECT_FALSE(At(s, k + 1, C::kSinglePaymentAmount).written) << "year " << k;
    EXPECT_TRUE(AmountIs(s, k + 1, C::kSinglePaymentFutureValue, e.futureValue));
    EXPECT_TRUE(AmountIs(s, k + 1, C::kSinglePaymentPresentValue, e.presentValue));
    EXPECT_TRUE(AmountIs(s, k + 1, C::kSinglePaymentInterest, e.futureValue - 5000));
    EXPECT_EQ(Period(s, k + 1), k);
    EXPECT_EQ(schedulecheck::Day(s, k + 1), DayOf(15, 3, 2009 + k)) << "year " << k;
  }
  EXPECT_EQ(Period(s, 1), 0);
  EXPECT_EQ(schedulecheck::Day(s, 1), DayOf(15, 3, 2009));
}

// Simple interest (12 % a year paid monthly): 1,000 (1 + 0.12 k) and 1,000 / (1 + 0.12 k).
// Continuous compounding at 6 %: 1,000 e^(0.06 k) and 1,000 e^(-0.06 k).
TEST(SinglePaymentSchedule, SimpleAndContinuousCompoundingFollowTheirFormulas) {
  const Schedule simple = Single(Terms(0.12, 12, 4, false, 1000, C::CompoundingType::kSimple), 4);
  const Schedule continuous = Single(Terms(0.06, 12, 4, false, 1000, C::CompoundingType::kContinuous), 4);
  const double growth[] = {1061.8365465453596, 1127.4968515793757, 1197.2173631218102, 1271.2491503214048};
  const double discount[] = {941.7645335842487, 886.9204367171575, 835.270211411272, 786.6278610665535};
  for (std::int32_t k = 1; k <= 4; ++k) {
    EXPECT_TRUE(AmountIs(simple, k + 1, C::kSinglePaymentFutureValue, 1000 * (1 + 0.12 * k), 4));
    EXPECT_TRUE(AmountIs(simple, k + 1, C::kSinglePaymentPresentValue, 1000 / (1 + 0.12 * k), 4));
    EXPECT_TRUE(AmountIs(continuous, k + 1, C::kSinglePaymentFutureValue, growth[k - 1], 4));
    EXPECT_TRUE(AmountIs(continuous, k + 1, C::kSinglePaymentPresentValue, discount[k - 1], 4));
  }
}

// Ten weekly periods counted in payments: one row a week, dated seven days apart.
TEST(SinglePaymentSchedule, ATermInPaymentsGivesOneRowPerPayment) {
  const Schedule s = Single(Terms(0.052, 52, 10, true, 100));
  ASSERT_EQ(s.RowCount(), 11);
  EXPECT_EQ(Period(s, 11), 10);
  EXPECT_EQ(schedulecheck::Day(s, 11), schedulecheck::StartDay() + 70);
  EXPECT_EQ(s.FirstColumnChoice(), std::optional<std::int32_t>{0});
}

// 12 % a year paid monthly (1 % a month), 100 a month over two years: FV(0.01, 12, -100) and
// PV(0.01, 12, -100) after the first year, the same for 24 payments after the second.
TEST(PeriodicPaymentsSchedule, LevelPaymentsMatchTheSpreadsheetsFvAndPv) {
  const Schedule s = Series(Terms(0.12, 12, 2, false, 100));
  ASSERT_EQ(s.RowCount(), 3);
  for (std::int32_t column = 2; column <= 5; ++column) EXPECT_FALSE(At(s, 1, column).written) << column;
  EXPECT_TRUE(AmountIs(s, 2, C::kSeriesPayments, 1200));
  EXPECT_TRUE(AmountIs(s, 2, C::kSeriesTotalPaid, 1200));
  EXPECT_TRUE(AmountIs(s, 2, C::kSeriesFutureValue, 1268.2503013196979));
  EXPECT_TRUE(AmountIs(s, 2, C::kSeriesPresentValue, 1125.5077473484637));
  EXPECT_TRUE(AmountIs(s, 3, C::kSeriesPayments, 1200));
  EXPECT_TRUE(AmountIs(s, 3, C::kSeriesTotalPaid, 2400));
  EXPECT_TRUE(AmountIs(s, 3, C::kSeriesFutureValue, 2697.3464853191476));
  EXPECT_TRUE(AmountIs(s, 3, C::kSeriesPresentValue, 2124.338725762787));
  EXPECT_EQ(schedulecheck::Day(s, 3), DayOf(15, 3, 2011));
}

TEST(PeriodicPaymentsSchedule, ChangingPaymentsMatchTheirSeries) {
  struct Case {
    const char* what;
    PaymentChange change;
    double changeBy;
    // 1 % a month; payments counted one a row, or a year of twelve a row.
    bool inPayments;
    std::int32_t term;
    double first;
    std::int32_t row;
    double payments, paid, futureValue, presentValue;
  };
  const Case cases[] = {
      // 100, 110, ... 140: each grown to the fifth payment.
      {"amount +10, first", PaymentChange::kAmount, 10, true, 5, 100, 2, 100, 100, 100.0, 99.00990099009901},
      {"amount +10, fifth", PaymentChange::kAmount, 10, true, 5, 100, 6, 140, 600, 611.105511, 581.4459252238885},
      // Twelve payments a row falling by 2 each at 0.5 % a month (6 % a year).
      {"amount -2, a year", PaymentChange::kAmount, -2, false, 2, 100, 2, 1068, 1068, 1099.3312881300253,
       1035.4660103514839},
      {"amount -2, two years", PaymentChange::kAmount, -2, false, 2, 100, 3, 780, 1848, 1970.4134276764923,
       1748.1225548253128},
      // 1,000 growing by 5 % a payment at 1 % a quarter: the growing annuity.
      {"5 %, first", PaymentChange::kPercentage, 5, true, 6, 1000, 2, 1000, 1000, 1000.0000000000009, 990.099009900991},
      {"5 %, sixth", PaymentChange::kPercentage, 5, true, 6, 1000, 7, 1276.2815625000003, 6801.912812500001,
       6964.387250600009, 6560.767825892883},
  };
  for (const Case& c : cases) {
    const bool percent = c.change == PaymentChange::kPercentage;
    const bool years = !c.inPayments;
    PaymentTerms t = Terms(percent ? 0.04 : years ? 0.06 : 0.12, percent ? 4 : 12, c.term, c.inPayments, c.first);
    t.change = c.change;
    t.changeBy = c.changeBy;
    const Schedule s = Series(t, 4);
    ASSERT_EQ(s.RowCount(), c.term + 1) << c.what;
    EXPECT_TRUE(AmountIs(s, c.row, C::kSeriesPayments, c.payments, 4)) << c.what;
    EXPECT_TRUE(AmountIs(s, c.row, C::kSeriesTotalPaid, c.paid, 4)) << c.what;
    EXPECT_TRUE(AmountIs(s, c.row, C::kSeriesFutureValue, c.futureValue, 4)) << c.what;
    EXPECT_TRUE(AmountIs(s, c.row, C::kSeriesPresentValue, c.presentValue, 4)) << c.what;
  }
}

// A stopped run is marked and ends at once; it never reports done.
TEST(PeriodicPaymentsSchedule, AStoppedRunEndsAtTheRowItWasStoppedOn) {
  schedulecheck::StopAfter run(3);
  const PaymentTerms t = Terms(0.12, 12, 100, true, 100);
  const Schedule s = C::PeriodicPaymentsSchedule(t, C::PeriodicPayments(t), 2, schedulecheck::Start(), run);
  EXPECT_TRUE(s.Stopped());
  EXPECT_EQ(run.Asked(), 4);
  EXPECT_FALSE(run.done);
  EXPECT_TRUE(At(s, 4, C::kSeriesPayments).written);
  EXPECT_FALSE(At(s, 5, C::kSeriesPayments).written);
}

// The last rows against the values of a published spreadsheet-function library (the reference
// table's FV1, PV1 and FV lines): a single amount grown and discounted over n periods, and n
// level payments at the end of each period, one payment a row.
TEST(PaymentSchedulesReference, TheLastRowsMatchThePublishedFvAndPv) {
  int compared = 0;
  for (const std::string kind : {"FV1", "PV1"}) {
    for (const std::vector<double>& line : schedulecheck::SpreadsheetReference(kind)) {
      const double rate = line[0], amount = line[2], value = line[3];
      const auto n = static_cast<std::int32_t>(line[1]);
      const Schedule s = Single(Terms(rate, 1, n, true, amount));
      const std::int32_t column = kind == "FV1" ? C::kSinglePaymentFutureValue : C::kSinglePaymentPresentValue;
      EXPECT_TRUE(schedulecheck::Near(At(s, n + 1, column).value, value))
          << kind << " " << rate << " " << n << " " << amount << ": " << At(s, n + 1, column).value << ", not "
          << value;
      ++compared;
    }
  }
  for (const std::vector<double>& line : schedulecheck::SpreadsheetReference("FV")) {
    const double rate = line[0], type = line[2], amount = line[3], balance = line[4], value = line[5];
    if (type != 0 || balance != 0) continue;
    const auto n = static_cast<std::int32_t>(line[1]);
    const Schedule s = Series(Terms(rate, 1, n, true, amount));
    EXPECT_TRUE(schedulecheck::Near(At(s, n + 1, C::kSeriesFutureValue).value, value))
        << "FV " << rate << " " << n << " " << amount << ": " << At(s, n + 1, C::kSeriesFutureValue).value;
    EXPECT_TRUE(schedulecheck::Near(At(s, n + 1, C::kSeriesTotalPaid).value, amount * n));
    ++compared;
  }
  EXPECT_GT(compared, 90);
}

}  // namespace paymentschedulestest
