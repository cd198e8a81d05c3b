// The single-payment schedule: an amount compounded or discounted row by row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {

// Runs the single-payment schedule through the bench and compares its cells with closed formulas
// and with a spreadsheet's reference values. A test sets the rate per period, the periods a year
// and the term with Term, puts the amount and compounding type into cv, calls Write, and reads the
// rows back through Cell, Value and Date. The inputs have to be in place before Write. Row 1 is
// the start, so the state after k steps stands in row k + 1.
constexpr std::int32_t kAmount = 2;
constexpr std::int32_t kInterest = 3;
constexpr std::int32_t kFutureValue = 4;
constexpr std::int32_t kPresentValue = 5;

struct SinglePayment : ::testing::Test, ScheduleBench {};

}  // namespace

TEST_F(SinglePayment, TheStartRowShowsOnlyItsDateAndTheAmount) {
  Term(0.02, 4, 3);
  cv.InputPayment = 5000;
  Write(schedules::SinglePayment);
  ASSERT_EQ(field.ListCount(), 4);
  EXPECT_EQ(Cell(1, kAmount), "5,000.00");
  for (std::int32_t column = 3; column <= 5; ++column) EXPECT_EQ(Cell(1, column), "");
  for (std::int32_t row = 2; row <= 4; ++row) EXPECT_EQ(Cell(row, kAmount), "") << "row " << row;
  // Three years of four periods: 4, 8 and 12 periods, 12, 24 and 36 months on.
  EXPECT_EQ(Date(2), DateText(15, 3, 2010));
  EXPECT_EQ(Date(4), DateText(15, 3, 2012));
  // The cells hold amounts rounded to cents, so half a cent is the largest gap that rounding can
  // explain.
  EXPECT_NEAR(Value(4, kFutureValue), 5000 * std::pow(1.02, 12), 0.005);
  EXPECT_NEAR(Value(3, kPresentValue), 5000 * std::pow(1.02, -8), 0.005);
}

TEST_F(SinglePayment, SimpleInterestGrowsByTheSameAmountEveryRow) {
  Term(0.01, 12, 5);
  cv.CompoundingType = 1;
  cv.InputPayment = 1000;
  Write(schedules::SinglePayment);
  for (std::int32_t k = 1; k <= 5; ++k) {
    // Simple interest is 1000 * 0.01 * 12 = 120 a year, 360 after year 3. These are whole amounts
    // that lose nothing to rounding, hence the tiny tolerance; the present values, such as 1000 /
    // 1.12 = 892.857, need the half cent.
    EXPECT_NEAR(Value(k + 1, kInterest), 1000 * 0.01 * 12 * k, 1e-9) << "year " << k;
    EXPECT_NEAR(Value(k + 1, kPresentValue), 1000 / (1 + 0.01 * 12 * k), 0.005) << "year " << k;
  }
}

TEST_F(SinglePayment, ContinuousCompoundingGrowsByTheExponential) {
  const double r = 0.06;
  // The monthly rate equivalent to 6 % compounded continuously: twelve such months multiply to
  // exp(0.06), so year 1 ends at about 1,061.84.
  Term(std::exp(r / 12) - 1, 12, 4);
  cv.CompoundingType = 3;
  cv.InputPayment = 1000;
  Write(schedules::SinglePayment);
  for (std::int32_t k = 1; k <= 4; ++k)
    EXPECT_NEAR(Value(k + 1, kFutureValue), 1000 * std::exp(r * 12 * k / 12), 0.005) << "year " << k;
}

TEST_F(SinglePayment, ATermInPeriodsGivesOneRowPerPeriod) {
  Term(0.001, 52, 10, /*inPeriods=*/true);
  cv.InputPayment = 100;
  Write(schedules::SinglePayment);
  ASSERT_EQ(field.ListCount(), 11);
  // At 52 periods a year a period is 7 days, so ten of them end 70 days after the start.
  EXPECT_EQ(Date(11), MDates::DaynumberToDateString(startDay + 70));
  EXPECT_NEAR(Value(11, kFutureValue), 100 * std::pow(1.001, 10), 0.005);
}

TEST_F(SinglePayment, TheLastRowRepeatsTheSpreadsheetsValues) {
  // Counts the lines compared, because the loops would pass without checking anything if the
  // reference file yielded no lines.
  int compared = 0;
  for (const std::string kind : {"FV1", "PV1"}) {
    for (const std::string& line : ReferenceLines("payments_spreadsheet_reference.txt", kind)) {
      std::istringstream in(line);
      double rate = 0, amount = 0, value = 0;
      std::int32_t n = 0;
      in >> rate >> n >> amount >> value;
      Term(rate, 12, n, /*inPeriods=*/true);
      cv.InputPayment = amount;
      Write(schedules::SinglePayment);
      const std::int32_t column = kind == "FV1" ? kFutureValue : kPresentValue;
      // The relative part matters for large values: at 10,000,000,000 it adds a cent to the half
      // cent, room for the limits of double arithmetic.
      EXPECT_NEAR(Value(n + 1, column), value, 0.005 + 1e-12 * value) << kind << " " << line;
      if (kind == "FV1") {
        EXPECT_NEAR(Value(n + 1, kInterest), value - amount, 0.005 + 1e-12 * value) << line;
      }
      ++compared;
    }
  }
  EXPECT_GT(compared, 60);
}
