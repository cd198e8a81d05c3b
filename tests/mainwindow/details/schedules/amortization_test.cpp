// The installment-loan schedule: a start row with the loan, then one row per year (or per
// payment) with the payments, their interest and principal parts and the balance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"
#include "testpaths.h"

namespace {

// Column numbers count from 1, and column 1 holds the row's date or period, so the amounts start
// at column 2.
constexpr std::int32_t kPayments = 2;
constexpr std::int32_t kInterest = 3;
constexpr std::int32_t kPrincipal = 4;
constexpr std::int32_t kBalance = 5;

// Each test sets the terms with Loan, overrides single cv fields after it where needed, runs the
// schedule with Write and then reads the list back through Cell, Value, Date and Period. An
// override placed before Loan could be lost, because Loan fills in the terms, the payment among
// them.
struct Amortization : ::testing::Test, ScheduleBench {
  // Searches forward from startDay and returns the first day whose text equals the row's date. A
  // date before the start, or more than 40,000 days after it, gives -1.
  std::int32_t DayOf(std::int32_t row) {
    // Dates are written month/day/year; read them back through the date texts of the days
    // around the start to find the row's day.
    for (std::int32_t day = startDay; day <= startDay + 40000; ++day)
      if (MDates::DaynumberToDateString(day) == Date(row)) return day;
    return -1;
  }
};

}  // namespace

TEST_F(Amortization, TwoYearsOfMonthlyPaymentsGiveAStartRowAndTwoYearRowsDatedOnTheAnniversaries) {
  // The rate is per payment, not per year: 0.005 a month over 12 x 2 = 24 payments. These are
  // gathered into two year rows, which with the start row make three.
  Loan(0.005, 10000, 12, 2);
  Write(schedules::Amortization);
  ASSERT_EQ(field.ListCount(), 3);
  ASSERT_EQ(periodsDates.ListCount(), 3);
  EXPECT_EQ(Date(1), DateText(15, 3, 2009));
  EXPECT_EQ(Date(2), DateText(15, 3, 2010));
  EXPECT_EQ(Date(3), DateText(15, 3, 2011));
  EXPECT_EQ(Period(1), "0");
  EXPECT_EQ(Period(2), "1");
  EXPECT_EQ(Period(3), "2");
  EXPECT_EQ(Cell(1, 1), Date(1));
  EXPECT_EQ(Cell(1, kBalance), "10,000.00");
  // 12 x 443.206 = 5,318.47; the year's interest by the spreadsheet's CUMIPMT is 506.42.
  EXPECT_EQ(Cell(2, kPayments), "5,318.47");
  EXPECT_EQ(Cell(3, kBalance), "0.00");
  EXPECT_EQ(seam.shows, 1);
  EXPECT_FALSE(progress.Visible());
  EXPECT_EQ(fakes.sound.beeps, 0);
}

TEST_F(Amortization, TheStartRowHoldsOnlyItsDateOrPeriodAndTheLoan) {
  // With 0 the first column shows the date and with 1 the period number. The other start-row cells
  // must be the same either way.
  for (const std::int32_t show : {0, 1}) {
    cv.ShowPeriodsDates = show;
    Loan(0.01, 2500, 4, 3);
    Write(schedules::Amortization);
    EXPECT_EQ(Cell(1, 1), show == 0 ? Date(1) : "0") << "showing " << show;
    // The cells must be empty text rather than "0.00", since no payment belongs to the start row.
    for (std::int32_t column = 2; column <= 4; ++column) EXPECT_EQ(Cell(1, column), "") << "column " << column;
    EXPECT_EQ(Cell(1, kBalance), "2,500.00");
  }
}

TEST_F(Amortization, ATermInPeriodsGivesOneRowPerPaymentDatedThatManyPeriodsOn) {
  // With termInPeriods the 14 counts payments instead of years, so the list has 14 rows after the
  // start row.
  Loan(0.01, 1200, 12, 14, /*termInPeriods=*/true);
  Write(schedules::Amortization);
  ASSERT_EQ(field.ListCount(), 15);
  for (std::int32_t row = 2; row <= 15; ++row) {
    const std::int32_t months = row - 1;
    // The start month, March, is 2 when counted from 0. Row 11 lies 10 months on: 12 % 12 + 1
    // gives January and 2009 + 12 / 12 gives 2010.
    EXPECT_EQ(Date(row), DateText(15, (2 + months) % 12 + 1, 2009 + (2 + months) / 12)) << "row " << row;
    EXPECT_EQ(Period(row), std::to_string(row - 1));
    // This includes row 15, so whatever the closing payment absorbs has to stay too small to
    // change the decimals shown.
    EXPECT_EQ(Cell(row, kPayments), Cell(2, kPayments)) << "every row holds one payment";
  }
}

TEST_F(Amortization, YearRowsOfWeeklyAndTwoWeeklyPaymentsLie364DaysApartAndDailyOnes365) {
  struct Case {
    std::int32_t paymentsPerYear;
    std::int32_t daysPerYearRow;
  };
  // A year row is stepped by whole payment intervals: 52 x 7 and 26 x 14 both give 364 days, 365 x
  // 1 gives 365. The third weekly row therefore lies 1,092 days after the start, short of the
  // third anniversary.
  for (const Case c : {Case{52, 364}, Case{26, 364}, Case{365, 365}}) {
    Loan(0.0002, 50000, c.paymentsPerYear, 3);
    Write(schedules::Amortization);
    ASSERT_EQ(field.ListCount(), 4);
    const std::int32_t first = DayOf(1);
    // Pins the reference day before the differences are taken, so that a date DayOf could not find
    // does not serve as the origin.
    EXPECT_EQ(first, startDay);
    for (std::int32_t row = 2; row <= 4; ++row)
      EXPECT_EQ(DayOf(row) - first, (row - 1) * c.daysPerYearRow) << c.paymentsPerYear << " payments a year, row " << row;
  }
}

// The last payment absorbs what the level payment leaves over, above or below: the balance
// closes at 0 without a sign, and the payment column shows the payment that closed it.
TEST_F(Amortization, TheLastPaymentAbsorbsTheRemainderAndTheBalanceClosesAtZero) {
  // The level payment put into the schedule, the decimals shown, and the texts expected in the
  // payment and balance columns of the only payment row.
  struct Case {
    double payment;
    std::int32_t decimals;
    const char* lastPayment;
    const char* lastBalance;
  };
  // One payment at rate 0 repays 100 whatever the level payment.
  const Case cases[] = {
      {100.0000000001, 2, "100.00", "0.00"},
      {100.0000000001, 4, "100.0000", "0.0000"},
      {100.0, 2, "100.00", "0.00"},
      {99.995, 3, "100.000", "0.000"},
      {99.9999998, 7, "100.0000000", "0.0000000"},
  };
  for (const Case& c : cases) {
    Loan(0, 100, 1, 1);
    // Replaces the payment set by Loan with one that does not fit exactly. 99.995 would leave
    // 0.005 owed, visible at 3 decimals, and 100.0000000001 would leave a tiny negative balance
    // that could print with a minus sign.
    cv.Payment = c.payment;
    cv.Precision = c.decimals;
    Write(schedules::Amortization);
    EXPECT_EQ(Cell(2, kPayments), c.lastPayment) << "payment " << c.payment;
    EXPECT_EQ(Cell(2, kBalance), c.lastBalance) << "payment " << c.payment << " balance " << cv.DetailPrincipal;
  }
  // Two payments: the first is the level one, the second absorbs.
  Loan(0, 100, 1, 2, /*termInPeriods=*/true);
  // At rate 0 the first payment leaves 100 - 49.995 = 50.005. The second must pay all of that, as
  // another 49.995 would leave 0.010.
  cv.Payment = 49.995;
  cv.Precision = 3;
  Write(schedules::Amortization);
  EXPECT_EQ(Cell(2, kPayments), "49.995");
  EXPECT_EQ(Cell(2, kBalance), "50.005");
  EXPECT_EQ(Cell(3, kPayments), "50.005");
  EXPECT_EQ(Cell(3, kBalance), "0.000");
}

TEST_F(Amortization, TermZeroGivesTheStartRowAlone) {
  Loan(0.01, 800, 12, 0);
  // A term without payments has no level payment, so the field is given a plain 0.
  cv.Payment = 0;
  Write(schedules::Amortization);
  ASSERT_EQ(field.ListCount(), 1);
  EXPECT_EQ(Cell(1, kBalance), "800.00");
  EXPECT_EQ(Period(1), "0");
  // The other terms stay as they were because Loan is not called again. A loan below half a cent
  // still gets its start row, with the balance rounded to 0.00.
  cv.InputLoanAmount = 0.00000001;
  Write(schedules::Amortization);
  EXPECT_EQ(Cell(1, kBalance), "0.00");
  EXPECT_EQ(fakes.sound.beeps, 0);
}

TEST_F(Amortization, AThousandRowsOrMoreShowGroupedPeriodNumbers) {
  // Row numbers run one ahead of periods because of the start row, so period 1,000, the first with
  // a separator, stands in row 1001.
  Loan(0.0001, 100000, 365, 1200, /*termInPeriods=*/true);
  Write(schedules::Amortization);
  ASSERT_EQ(field.ListCount(), 1201);
  EXPECT_EQ(Period(1000), "999");
  EXPECT_EQ(Period(1001), "1,000");
  EXPECT_EQ(Period(1201), "1,200");
  // Days are stepped from the start, never from the row before.
  EXPECT_EQ(Date(1201), MDates::DaynumberToDateString(startDay + 1200));
}

TEST_F(Amortization, EveryBalanceMatchesTheClosedFormAndTheInterestAddsUpToThePaymentsLessTheLoan) {
  struct Case {
    double rate;
    std::int32_t perYear;
    std::int32_t years;
    bool inPeriods;
  };
  // Rates are per payment, and where inPeriods is true the years field counts single payments. No
  // rate may be 0, as the closed form below divides by it.
  const Case cases[] = {
      {0.005, 12, 30, false},   {0.06 / 52, 52, 10, false}, {0.08, 1, 25, false}, {0.03 / 26, 26, 4, false},
      {0.0001, 365, 3, false},  {0.02, 4, 40, true},        {0.045 / 24, 24, 15, false}, {0.15 / 6, 6, 8, false},
      {0.000001, 12, 5, false}, {0.3, 2, 6, false},
  };
  const double loan = 123456.78;
  for (const Case& c : cases) {
    Loan(c.rate, loan, c.perYear, c.years, c.inPeriods);
    Write(schedules::Amortization);
    const double f = cv.PeriodFactor;
    const double p = cv.Payment;
    const double growth = 1 + c.rate;
    double interest = 0;
    for (std::int32_t row = 2; row <= c.years + 1; ++row) {
      // The number of payments made by the end of this row: f payments per row, so row 3 of the
      // weekly loan stands at 2 x 52 = 104.
      const double k = (row - 1) * f;
      // The loan grown at the periodic rate less the accumulated value of the payments made so
      // far. It needs no earlier row, so it checks the running balance independently.
      const double closed = loan * std::pow(growth, k) - p * (std::pow(growth, k) - 1) / c.rate;
      // After the last payment the formula leaves rounding noise, whereas the schedule closes at
      // exactly 0.
      const double expected = std::abs(closed) < 1e-7 ? 0 : closed;
      EXPECT_NEAR(Value(row, kBalance), expected, 0.005 + 1e-9 * loan)
          << "rate " << c.rate << " x" << c.perYear << " " << c.years << " rows, row " << row;
      // Three figures each rounded to cents can disagree by one cent. The small excess over 0.01
      // allows for binary fractions.
      EXPECT_NEAR(Value(row, kPrincipal), Value(row, kPayments) - Value(row, kInterest), 0.0100001) << "row " << row;
      interest += Value(row, kInterest);
    }
    const double totalPayments = p * f * c.years;
    // Each row's interest may be off by half a cent, so the allowance grows with the rows: 30 rows
    // give 0.15, plus a small share of the loan for arithmetic error.
    EXPECT_NEAR(interest, totalPayments - loan, 0.005 * c.years + 1e-9 * loan)
        << "rate " << c.rate << " x" << c.perYear << " " << c.years << " rows";
    EXPECT_EQ(Cell(c.years + 1, kBalance), "0.00");
  }
}

TEST_F(Amortization, YearRowsMatchTheSpreadsheetsCumulativeInterestAndPrincipal) {
  std::ifstream in(CORVEX_TEST_DATA_DIR "/mainwindow/details/amortization_spreadsheet_reference.txt");
  ASSERT_TRUE(in) << "reference table missing";
  std::string line;
  int compared = 0;
  // No rate or loan is negative, so -1 makes the first data line write a schedule.
  double lastRate = -1;
  double lastLoan = -1;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    double rate = 0, loan = 0, payments = 0, interest = 0, principal = 0, balance = 0;
    std::int32_t perRow = 0, rows = 0, k = 0;
    ASSERT_TRUE(fields >> rate >> loan >> perRow >> rows >> k >> payments >> interest >> principal >> balance) << line;
    // Successive lines with the same rate and loan are read as rows of one schedule, which is
    // written once. Two different schedules sharing both values must therefore not follow each
    // other in the table.
    if (rate != lastRate || loan != lastLoan) {
      // One payment per row stands for a monthly loan with its term in periods. Otherwise perRow
      // is the payments per year and rows the number of years.
      Loan(rate, loan, perRow == 1 ? 12 : perRow, rows, perRow == 1);
      Write(schedules::Amortization);
      lastRate = rate;
      lastLoan = loan;
    }
    // The table numbers payment rows from 1, and the start row shifts them by one in the list.
    const std::int32_t row = k + 1;
    const double half = 0.005 + 1e-10 * loan;
    EXPECT_NEAR(Value(row, kPayments), payments, half) << line;
    EXPECT_NEAR(Value(row, kInterest), interest, half) << line;
    EXPECT_NEAR(Value(row, kPrincipal), principal, half) << line;
    EXPECT_NEAR(Value(row, kBalance), std::abs(balance) < 1e-7 ? 0 : balance, half) << line;
    ++compared;
  }
  // Keeps the test from passing on a table that is empty or cut short.
  EXPECT_GT(compared, 60);
}

TEST_F(Amortization, TheProgressBarRunsOverTheRowsAndCloses) {
  Loan(0.0001, 100000, 365, 100);
  Write(schedules::Amortization);
  EXPECT_EQ(progress.Maximum(), 100);
  EXPECT_EQ(progress.Value(), 100);
  EXPECT_FALSE(progress.Visible());
  EXPECT_EQ(field.ListCount(), 101);
  // The running values hold the last row's, whose last payment absorbed the remainder.
  EXPECT_NEAR(cv.DetailPayment, cv.Payment, 1e-6);
  // The paid total is that of the last row, 365 daily payments, not of all 100 years.
  EXPECT_NEAR(cv.DetailPaid, 365 * cv.Payment, 1e-6);
  // Compared exactly, since the closing payment must leave 0 and not merely a small remainder.
  EXPECT_EQ(cv.DetailPrincipal, 0);
}
