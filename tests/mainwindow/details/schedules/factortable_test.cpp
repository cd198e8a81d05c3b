// The compound-interest factor table: the factors of one group for 1 to n periods.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "calculations/interestschedules.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/details/schedulebench.h"

namespace {

// Checks the tables of compound-interest factors against hand-worked values, closed forms and
// spreadsheet results. Factors runs the schedule for one group of factors and one way of
// compounding, writing a row for each number of periods from 1 to n. Tests read a row either as
// shown text, with six decimals, or through Factor as the number the table holds, which allows
// much tighter tolerances. Each call replaces the table, so a figure needed later must be read out
// first.
constexpr std::int32_t kSinglePayment = 0;
constexpr std::int32_t kUniformSeries = 1;
constexpr std::int32_t kArithmeticGradient = 2;
constexpr std::int32_t kDiscrete = 2;
constexpr std::int32_t kContinuous = 1;

struct FactorTable : ::testing::Test, ScheduleBench {
  // Runs before each test, as the framework builds a new fixture for each one, and puts the global
  // formatting settings into a known state.
  FactorTable() {
    MGlobalsAndConstants::gPrecision = {true, true, false, false};
    MGlobalsAndConstants::gPrecisionDigits = 3;
  }
  // The table of `group` for 1 to n periods at `rate`, the factors with 6 decimals.
  void Factors(double rate, std::int32_t n, std::int32_t group, std::int32_t type) {
    const calculations::FactorTerms t{rate, n, group, calculations::FactorCompounding{type}};
    WriteJob([t](const calculations::ScheduleStart&, calculations::ScheduleRun& run) {
      return calculations::FactorTableSchedule(t, 6, run);
    });
  }
  // The factor of row `row` and column `column` (both from 1) as the table holds it.
  double Factor(std::int32_t row, std::int32_t column) const { return table.TypedCell(row - 1, column - 1).value; }
};

}  // namespace

TEST_F(FactorTable, SinglePaymentAtTenPercent) {
  Factors(0.1, 2, kSinglePayment, kDiscrete);
  ASSERT_EQ(field.ListCount(), 2);
  EXPECT_EQ(Cell(1, 1), "1");
  // Present worth of 1 due after one period, 1 / 1.1; the next column is its future worth, 1.1.
  // After two periods they are 1 / 1.21 and 1.21.
  EXPECT_EQ(Cell(1, 2), "0.909091");
  EXPECT_EQ(Cell(1, 3), "1.100000");
  EXPECT_EQ(Cell(2, 1), "2");
  EXPECT_EQ(Cell(2, 2), "0.826446");
  EXPECT_EQ(Cell(2, 3), "1.210000");
  // The single-payment group has two factors, so the columns after them stay blank.
  EXPECT_EQ(Cell(2, 4), "");
  EXPECT_DOUBLE_EQ(Factor(2, 3), 1.21);
}

TEST_F(FactorTable, LargeFactorsShowTheTooBigTextFromTheirSixteenthDigit) {
  Factors(0.25, 400, kSinglePayment, kDiscrete);
  ASSERT_EQ(field.ListCount(), 400);
  // Taken from the formatter for a number far over the limit, so the test does not depend on the
  // wording.
  const std::string tooBig = MNumberFormatting::FormatDoubleWP(1e20, 2);
  // 1.25^154 is about 8.4e14, with 15 digits before the point; 1.25^155 is about 1.05e15 and has
  // 16.
  EXPECT_NE(Cell(154, 3), tooBig);
  EXPECT_NEAR(Value(154, 3), std::pow(1.25, 154), 1);
  EXPECT_EQ(Cell(155, 3), tooBig);
  EXPECT_EQ(Cell(400, 3), tooBig);
  Factors(0.25, 400, kUniformSeries, kDiscrete);
  // Column 5 is the future worth of a series, (1.25^n - 1) / 0.25, four times as large, so it
  // reaches 16 digits earlier, at 149 periods.
  EXPECT_NE(Cell(148, 5), tooBig);
  EXPECT_EQ(Cell(149, 5), tooBig);
  // The progress maximum equals the number of periods, and the bar is hidden again once the table
  // is done.
  EXPECT_EQ(progress.Maximum(), 400);
  EXPECT_FALSE(progress.Visible());
}

// The gradient factors by the textbook's closed forms, evaluated in Python 3 apart from the
// program: discretely at i per period, A/G = 1 / i - n / ((1 + i)^n - 1) and
// P/G = ((1 + i)^n - 1 - i n) / (i^2 (1 + i)^n); continuously at r, with e^r - 1 for i,
// A/G = 1 / (e^r - 1) - n / (e^rn - 1) and P/G = (e^rn - 1 - n (e^r - 1)) / ((e^r - 1)^2 e^rn).
TEST_F(FactorTable, TheGradientFactorsAreTheTextbooksClosedForms) {
  struct Case {
    double rate;
    std::int32_t n;
    std::int32_t type;
    double ag;
    double pg;
  };
  const Case cases[] = {{0.1, 10, kDiscrete, 3.7254605117488486, 22.891342114093714},
                        {0.05, 30, kContinuous, 10.887658989399812, 164.97197238420844}};
  for (const Case& c : cases) {
    Factors(c.rate, c.n, kArithmeticGradient, c.type);
    const std::string what =
        "rate " + std::to_string(c.rate) + ", n " + std::to_string(c.n) + ", type " + std::to_string(c.type);
    EXPECT_NEAR(Factor(c.n, 2), c.ag, 1e-9) << "A/G, " << what;
    EXPECT_NEAR(Factor(c.n, 3), c.pg, 1e-9) << "P/G, " << what;
  }
  Factors(0.1, 10, kArithmeticGradient, kDiscrete);
  EXPECT_EQ(Cell(10, 2), "3.725461");
  EXPECT_EQ(Cell(10, 3), "22.891342");
  // For n = 1 the formula gives 1 / 0.1 - 1 / 0.1 = 0.
  EXPECT_EQ(Cell(1, 2), "0.000000") << "one period has no gradient";
}

TEST_F(FactorTable, ContinuousGradientPresentWorthIsTheGradientTimesThePresentWorthOfTheSeries) {
  Factors(0.05, 30, kArithmeticGradient, kContinuous);
  // Both gradient factors are saved here because the next call overwrites the table.
  const double ag = Factor(30, 2);
  const double pg = Factor(30, 3);
  Factors(0.05, 30, kUniformSeries, kContinuous);
  EXPECT_NEAR(pg, ag * Factor(30, 3), 1e-9);
  // e^0.05 - 1 is the rate per period that equals 5 % compounded continuously, and takes the place
  // of i in the series formula.
  const double e = std::exp(0.05);
  EXPECT_NEAR(Value(30, 5), (std::exp(0.05 * 30) - 1) / (e - 1), 5e-7);
}

TEST_F(FactorTable, TheFactorsMatchTheSpreadsheetsPresentAndFutureValues) {
  int compared = 0;
  for (const std::string kind : {"PV1", "FV1"}) {
    for (const std::string& line : ReferenceLines("payments_spreadsheet_reference.txt", kind)) {
      std::istringstream in(line);
      double rate = 0, amount = 0, value = 0;
      std::int32_t n = 0;
      in >> rate >> n >> amount >> value;
      // Leaves out long terms and very large factors.
      if (n > 400 || value / amount > 1e8) continue;
      Factors(rate, n, kSinglePayment, kDiscrete);
      // The last row, n, is the one that matches the reference. The tolerance grows with the
      // factor, as the rounding error of a double does.
      EXPECT_NEAR(Factor(n, kind == "PV1" ? 2 : 3), value / amount, 1e-12 * (1 + value / amount))
          << kind << " " << line;
      ++compared;
    }
  }
  for (const std::string& line : ReferenceLines("payments_spreadsheet_reference.txt", "PV")) {
    std::istringstream in(line);
    double rate = 0, amount = 0, value = 0;
    std::int32_t n = 0, type = 0;
    in >> rate >> n >> type >> amount >> value;
    // Type 0 means payments at the end of each period, which is what the series factors assume.
    if (type != 0 || n > 400) continue;
    Factors(rate, n, kUniformSeries, kDiscrete);
    EXPECT_NEAR(Factor(n, 3), value / amount, 1e-9) << "P/A " << line;
    EXPECT_NEAR(Factor(n, 2), amount / value, 1e-9) << "A/P " << line;
    // The shown text has six decimals, so it may be off by half a unit of the last.
    EXPECT_NEAR(Value(n, 3), value / amount, 5e-7) << line;
    ++compared;
  }
  // Fails if the reference lines are missing or nearly all skipped, when the loops would pass
  // without checking much.
  EXPECT_GT(compared, 70);
}
