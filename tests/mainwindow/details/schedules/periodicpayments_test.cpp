// The periodic-payments schedule: payments with no change, a change by an amount or by a
// percentage, their total and their future and present values row by row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "dates/datestepping.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {

// Checks the periodic-payments schedule against sums and closed forms worked out in the tests.
// Term sets the rate, frequency and length, Series sets the first payment and how it changes, and
// Write fills the rows. Row 1 is the start, and later rows hold one payment each for a term in
// payments or a year of them for a term in years. The constants name the columns after the period
// or date in column 1, and the values of GradientType.
constexpr std::int32_t kPayments = 2;
constexpr std::int32_t kTotalPaid = 3;
constexpr std::int32_t kFutureValue = 4;
constexpr std::int32_t kPresentValue = 5;
constexpr std::int32_t kNoChange = 0;
constexpr std::int32_t kByPercentage = 1;
constexpr std::int32_t kByAmount = 2;

struct PeriodicPayments : ::testing::Test, ScheduleBench {
  void Series(double first, std::int32_t gradientType, double change) {
    cv.InputPayment = first;
    values.GradientType = gradientType;
    // A series without change gets a gradient of zero whatever the caller passes, so no figure
    // from an earlier case lingers in it.
    cv.InputGradient = gradientType == kNoChange ? 0 : change;
  }
};

}  // namespace

TEST_F(PeriodicPayments, NoChangeOverTwoYearsOfMonthlyPaymentsGivesTwoYearRows) {
  Term(0.01, 12, 2);
  Series(100, kNoChange, 0);
  Write(schedules::PeriodicPayments);
  ASSERT_EQ(field.ListCount(), 3);
  for (std::int32_t column = 2; column <= 5; ++column) EXPECT_EQ(Cell(1, column), "") << "column " << column;
  EXPECT_EQ(Cell(1, 1), DateText(15, 3, 2009));
  // The twelfth payment has earned nothing and the first has earned eleven months: 1,268.25 in
  // all. Discounted over twelve months that is 1,125.51.
  const double fv = 100 * (std::pow(1.01, 12) - 1) / 0.01;
  EXPECT_EQ(Cell(2, kPayments), "1,200.00");
  EXPECT_EQ(Cell(2, kTotalPaid), "1,200.00");
  EXPECT_NEAR(Value(2, kFutureValue), fv, 0.005);
  EXPECT_NEAR(Value(2, kPresentValue), fv * std::pow(1.01, -12), 0.005);
  EXPECT_EQ(Cell(3, kPayments), "1,200.00");
  EXPECT_EQ(Cell(3, kTotalPaid), "2,400.00");
  EXPECT_EQ(Date(3), DateText(15, 3, 2011));
}

TEST_F(PeriodicPayments, AnAmountChangeWithATermInPaymentsRaisesEachPaymentAndSparesTheFirstRow) {
  Term(0.01, 12, 5, /*inPeriods=*/true);
  Series(100, kByAmount, 10);
  Write(schedules::PeriodicPayments);
  ASSERT_EQ(field.ListCount(), 6);
  // Payment k stands in row k + 1 and has been raised k - 1 times, so the first is still 100 and
  // the fifth is 140.
  for (std::int32_t k = 1; k <= 5; ++k)
    EXPECT_NEAR(Value(k + 1, kPayments), 100 + 10 * (k - 1), 1e-9) << "payment " << k;
  // The first payment is valued on its own date, before any interest.
  EXPECT_EQ(Cell(2, kFutureValue), "100.00");
  // Five payments 100, 110, ... 140 at 1 % valued at the last one.
  double fv = 0;
  // Payment k earns interest for the 5 - k periods left after it. The sum is about 611.11, and
  // five periods' discount makes it about 581.45.
  for (std::int32_t k = 1; k <= 5; ++k) fv += (100 + 10 * (k - 1)) * std::pow(1.01, 5 - k);
  EXPECT_NEAR(Value(6, kFutureValue), fv, 0.005);
  EXPECT_NEAR(Value(6, kPresentValue), fv / std::pow(1.01, 5), 0.005);
}

TEST_F(PeriodicPayments, AnAmountChangeWithATermInYearsCountsFromTheFirstRow) {
  Term(0.005, 12, 2);
  Series(100, kByAmount, -2);
  Write(schedules::PeriodicPayments);
  double fv = 0;
  double paid = 0;
  // The first year's payments fall from 100 to 78 and add up to 1,068, all gathered in row 2.
  for (std::int32_t k = 1; k <= 12; ++k) {
    fv += (100 - 2 * (k - 1)) * std::pow(1.005, 12 - k);
    paid += 100 - 2 * (k - 1);
  }
  EXPECT_NEAR(Value(2, kFutureValue), fv, 0.005);
  EXPECT_NEAR(Value(2, kPayments), paid, 1e-9);
  // The reductions carry on into the second year instead of starting again: 0 + 1 + ... + 23 = 276
  // steps of 2, so 2,400 - 552 = 1,848 is paid.
  EXPECT_NEAR(Value(3, kTotalPaid), 24 * 100 - 2 * (23 * 24 / 2), 1e-9);
}

TEST_F(PeriodicPayments, APercentageChangeGrowsThePaymentsGeometrically) {
  Term(0.01, 4, 6, /*inPeriods=*/true);
  Series(1000, kByPercentage, 5);
  // Four decimals in the cells are what allow the tolerances of 0.00005, half a unit of the last
  // place.
  cv.Precision = 4;
  Write(schedules::PeriodicPayments);
  double fv = 0;
  for (std::int32_t k = 1; k <= 6; ++k) {
    EXPECT_NEAR(Value(k + 1, kPayments), 1000 * std::pow(1.05, k - 1), 0.00005) << "payment " << k;
    // What has gathered so far earns one period, then the new payment is added at its own date.
    // After two payments that is 1,000 x 1.01 + 1,050 = 2,060.
    fv = fv * 1.01 + 1000 * std::pow(1.05, k - 1);
    EXPECT_NEAR(Value(k + 1, kFutureValue), fv, 0.00005 + 1e-12 * fv) << "payment " << k;
    EXPECT_NEAR(Value(k + 1, kPresentValue), fv / std::pow(1.01, k), 0.00005) << "payment " << k;
  }
}

// The closed form for a growing series divides by the rate less the growth, which is zero here.
// Growth and discount cancel except for one period, so each payment is worth 100 / 1.01 = 99.01 at
// the start and four are worth 396.04.
TEST_F(PeriodicPayments, APercentageChangeEqualToTheRateValuesEachPaymentAtOnePeriodsDiscount) {
  Term(0.01, 12, 4, /*inPeriods=*/true);
  Series(100, kByPercentage, 1);
  Write(schedules::PeriodicPayments);
  for (std::int32_t k = 1; k <= 4; ++k)
    EXPECT_NEAR(Value(k + 1, kPresentValue), 100 * k / 1.01, 0.005) << "payment " << k;
}

TEST_F(PeriodicPayments, DatesStepByTheirFrequencyFromTheStart) {
  struct Case {
    std::int32_t perYear;
    std::int32_t days;
  };
  for (const Case c : {Case{52, 7}, Case{26, 14}, Case{365, 1}}) {
    Term(0.001, c.perYear, 3, /*inPeriods=*/true);
    Series(10, kNoChange, 0);
    Write(schedules::PeriodicPayments);
    // Counting from k = 0 takes in the start row, which must show the start date itself.
    for (std::int32_t k = 0; k <= 3; ++k)
      EXPECT_EQ(Date(k + 1), MDates::DaynumberToDateString(startDay + k * c.days)) << c.perYear << " a year, row " << k + 1;
  }
  Term(0.001, 24, 3, /*inPeriods=*/true);
  Write(schedules::PeriodicPayments);
  EXPECT_EQ(Date(3), DateText(15, 4, 2009)) << "two half months";
  // An odd number of half months has no whole-month date to compare with, so the expected date
  // comes from MDates::AdjustDate with three steps.
  EXPECT_EQ(Date(4), MDates::DaynumberToDateString(MDates::AdjustDate(startDay, 24, 3, 0)));
}

TEST_F(PeriodicPayments, TheLastRowRepeatsTheSpreadsheetsFutureAndPresentValues) {
  int compared = 0;
  for (const std::string& line : ReferenceLines("payments_spreadsheet_reference.txt", "FV")) {
    std::istringstream in(line);
    double rate = 0, amount = 0, balance = 0, fv = 0;
    std::int32_t n = 0, type = 0;
    in >> rate >> n >> type >> amount >> balance >> fv;
    // The schedule starts from nothing and pays at the end of each period, so reference lines with
    // another payment type or an opening balance do not apply.
    if (type != 0 || balance != 0) continue;
    // n payments as one year of n payments when n is a frequency, else n payments counted.
    const bool year = n == 1 || n == 12 || n == 365;
    // A count that is itself a frequency runs as one year, which tests the single row that gathers
    // n payments. Other counts give one row per payment.
    Term(rate, year ? n : 12, year ? 1 : n, !year);
    Series(amount, kNoChange, 0);
    Write(schedules::PeriodicPayments);
    const std::int32_t last = field.ListCount();
    // The relative part of the tolerance matters for very large values, where double precision no
    // longer resolves half a cent.
    EXPECT_NEAR(Value(last, kFutureValue), fv, 0.005 + 1e-12 * fv) << line;
    EXPECT_NEAR(Value(last, kPresentValue), fv / std::pow(1 + rate, n), 0.005) << line;
    EXPECT_NEAR(Value(last, kTotalPaid), amount * n, 1e-9) << line;
    ++compared;
  }
  // Without this floor, a reference list with few or no usable lines would let the loop pass
  // without comparing anything.
  EXPECT_GT(compared, 30);
}

// The closed forms divide by the rate, so zero needs its own path. The same change of 2 serves as
// a percentage and as an amount, and Series drops it for the level payments.
TEST_F(PeriodicPayments, ARateOfZeroWritesEveryRow) {
  for (const std::int32_t type : {kNoChange, kByPercentage, kByAmount}) {
    Term(0, 12, 3);
    Series(100, type, 2);
    Write(schedules::PeriodicPayments);
    ASSERT_EQ(field.ListCount(), 4);
    EXPECT_EQ(Period(4), "3");
    EXPECT_NE(Cell(4, kTotalPaid), "") << "gradient type " << type;
    EXPECT_NE(Cell(4, kPresentValue), "") << "gradient type " << type;
  }
  EXPECT_EQ(fakes.sound.beeps, 0);
}
