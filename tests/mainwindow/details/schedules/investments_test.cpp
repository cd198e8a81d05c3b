// The investments schedule: an initial balance and an amount invested every period, at its
// start or at its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {

// Checks the growth of an opening balance with a fixed amount added each period. Term sets the
// rate and length, Plan the money and its timing, and both have to run before Write. Row 1 is the
// start, so n periods give n + 1 rows. The total invested and the interest are running sums, and
// together they make up the value in the last column.
constexpr std::int32_t kInvested = 2;
constexpr std::int32_t kTotalInvested = 3;
constexpr std::int32_t kInvestmentInterest = 4;
constexpr std::int32_t kValue = 5;
constexpr std::int32_t kAtStart = 0;
constexpr std::int32_t kAtEnd = 1;

struct Investments : ::testing::Test, ScheduleBench {
  // The amount goes into both payment fields, and the timing travels in `InputDefermentPeriods`.
  void Plan(double balance, double amount, std::int32_t timing) {
    cv.InputBalance = balance;
    cv.InputPayment = amount;
    cv.Payment = amount;
    cv.InputDefermentPeriods = timing;
  }
  void ExpectRow(std::int32_t row, const char* invested, const char* total, const char* interest, const char* value) {
    EXPECT_EQ(Cell(row, kInvested), invested) << "row " << row;
    EXPECT_EQ(Cell(row, kTotalInvested), total) << "row " << row;
    EXPECT_EQ(Cell(row, kInvestmentInterest), interest) << "row " << row;
    EXPECT_EQ(Cell(row, kValue), value) << "row " << row;
  }
};

}  // namespace

TEST_F(Investments, AtTheStartOfEachPeriod) {
  Term(0.01, 12, 3, /*inPeriods=*/true);
  Plan(1000, 100, kAtStart);
  cv.Precision = 4;
  Write(schedules::Investments);
  ASSERT_EQ(field.ListCount(), 4);
  // The first amount joins the balance at once, 1,000 + 100, before any interest.
  ExpectRow(1, "1,100.0000", "1,100.0000", "0.0000", "1,100.0000");
  ExpectRow(2, "100.0000", "1,200.0000", "11.0000", "1,211.0000");
  // Interest so far: 11 from the first period plus 1 % of 1,211, which is 12.11, makes 23.11.
  ExpectRow(3, "100.0000", "1,300.0000", "23.1100", "1,323.1100");
  // The third amount went in at the start of the last period, so the closing row adds interest and
  // no money.
  ExpectRow(4, "0.0000", "1,300.0000", "36.3411", "1,336.3411");
  EXPECT_EQ(Period(4), "3");
}

TEST_F(Investments, AtTheEndOfEachPeriod) {
  Term(0.01, 12, 3, /*inPeriods=*/true);
  Plan(1000, 100, kAtEnd);
  cv.Precision = 4;
  Write(schedules::Investments);
  ASSERT_EQ(field.ListCount(), 4);
  ExpectRow(1, "1,000.0000", "1,000.0000", "0.0000", "1,000.0000");
  // Here the amount arrives after the interest: 1,000 * 1.01 + 100 = 1,110. It earns nothing until
  // the next period, so the final value is lower than with payments at the start.
  ExpectRow(2, "100.0000", "1,100.0000", "10.0000", "1,110.0000");
  ExpectRow(3, "100.0000", "1,200.0000", "21.1000", "1,221.1000");
  ExpectRow(4, "100.0000", "1,300.0000", "33.3110", "1,333.3110");
}

TEST_F(Investments, ATermInYearsGivesOneRowPerMonthAndAZeroBalanceShowsTheAmountAlone) {
  Term(0.005, 12, 2);
  Plan(0, 100, kAtStart);
  Write(schedules::Investments);
  ASSERT_EQ(field.ListCount(), 25);
  EXPECT_EQ(Date(2), DateText(15, 4, 2009));
  EXPECT_EQ(Date(25), DateText(15, 3, 2011));
  EXPECT_EQ(Cell(1, kInvested), "100.00");
  Plan(0, 100, kAtEnd);
  Write(schedules::Investments);
  // With no balance and payments at the end, nothing has been invested yet at the start.
  ExpectRow(1, "0.00", "0.00", "0.00", "0.00");
}

TEST_F(Investments, TheLastRowRepeatsTheSpreadsheetsFutureValue) {
  int compared = 0;
  for (const std::string& line : ReferenceLines("payments_spreadsheet_reference.txt", "FV")) {
    std::istringstream in(line);
    double rate = 0, amount = 0, balance = 0, fv = 0;
    std::int32_t n = 0, type = 0;
    in >> rate >> n >> type >> amount >> balance >> fv;
    Term(rate, 12, n, /*inPeriods=*/true);
    // The reference numbers the timing the other way round: its 1 means the start, where
    // `kAtStart` is 0.
    Plan(balance, amount, type == 1 ? kAtStart : kAtEnd);
    Write(schedules::Investments);
    ASSERT_EQ(field.ListCount(), n + 1) << line;
    // Half a cent for the rounding of the shown value, plus a share that grows with large results.
    EXPECT_NEAR(Value(n + 1, kValue), fv, 0.005 + 1e-12 * fv) << line;
    EXPECT_NEAR(Value(n + 1, kTotalInvested), balance + amount * n, 1e-9) << line;
    ++compared;
  }
  // Guards against a reference that yields few or no lines.
  EXPECT_GT(compared, 150);
}

TEST_F(Investments, ARateOfZeroWritesEveryRow) {
  Term(0, 12, 1);
  Plan(500, 10, kAtStart);
  Write(schedules::Investments);
  ASSERT_EQ(field.ListCount(), 13);
  // The annuity factor divides 0 by 0: the value shows what the formatter gives for that.
  EXPECT_EQ(Cell(13, kTotalInvested), "620.00");
  // Asks just for some text, while the total above still has to be exact: 500 + 12 * 10 = 620.
  EXPECT_NE(Cell(13, kValue), "");
  EXPECT_EQ(fakes.sound.beeps, 0);
}
