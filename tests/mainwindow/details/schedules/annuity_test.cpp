// The annuity schedule: one row per payment period, with the first payment at the start, at the
// end of the first period or after a deferment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {

// Columns after the date or period in column 1. The last three are running values up to the row's
// date, not amounts of the single period.
constexpr std::int32_t kAnnuityPayments = 2;
constexpr std::int32_t kTotalPaid = 3;
constexpr std::int32_t kFutureValue = 4;
constexpr std::int32_t kPresentValue = 5;

// Term sets the rate and the number of payments, Payments the amount and deferment, and Write then
// builds the list. With n payments and a deferment of d periods the first payment stands in row d
// + 1 and the list has n + d rows.
struct Annuity : ::testing::Test, ScheduleBench {
  // A deferment of 0 pays at the start, 1 at the end of the first period, and larger values that
  // many periods after the start.
  void Payments(double payment, std::int32_t deferment) {
    cv.Payment = payment;
    cv.InputDefermentPeriods = deferment;
  }
  // Expects the zeros with two decimals, so it suits only tests that keep that precision.
  void ExpectZeros(std::int32_t row) {
    for (std::int32_t column = 2; column <= 5; ++column) EXPECT_EQ(Cell(row, column), "0.00") << "row " << row;
  }
};

}  // namespace

TEST_F(Annuity, PaymentsAtTheStartFillTheStartRowWithTheFirstPayment) {
  Term(0.01, 12, 3, /*inPeriods=*/true);
  Payments(100, 0);
  cv.Precision = 4;
  Write(schedules::Annuity);
  ASSERT_EQ(field.ListCount(), 3);
  EXPECT_EQ(Period(1), "0");
  EXPECT_EQ(Period(3), "2");
  for (std::int32_t column = 2; column <= 5; ++column) EXPECT_EQ(Cell(1, column), "100.0000");
  EXPECT_EQ(Cell(2, kAnnuityPayments), "100.0000");
  EXPECT_EQ(Cell(2, kTotalPaid), "200.0000");
  // The first payment has earned one period's interest and the second none: 100 x 1.01 + 100 =
  // 201.
  EXPECT_EQ(Cell(2, kFutureValue), "201.0000");
  EXPECT_NEAR(Value(2, kPresentValue), 100 * (1 + 1 / 1.01), 0.00005);
}

TEST_F(Annuity, PaymentsAtTheEndLeaveTheStartRowAtZero) {
  Term(0.01, 12, 3, /*inPeriods=*/true);
  Payments(100, 1);
  Write(schedules::Annuity);
  ASSERT_EQ(field.ListCount(), 4);
  ExpectZeros(1);
  EXPECT_EQ(Period(2), "1");
  EXPECT_NEAR(Value(2, kPresentValue), 100 / 1.01, 0.005);
  EXPECT_EQ(Cell(4, kTotalPaid), "300.00");
}

TEST_F(Annuity, ADefermentOfThreeShowsZerosUntilTheFirstPaymentInRowFour) {
  Term(0.01, 12, 3, /*inPeriods=*/true);
  Payments(100, 3);
  Write(schedules::Annuity);
  // Three payments after three periods of waiting: the start row, two more zero rows and three
  // payment rows.
  ASSERT_EQ(field.ListCount(), 6);
  for (std::int32_t row = 1; row <= 3; ++row) {
    ExpectZeros(row);
    EXPECT_EQ(Period(row), std::to_string(row - 1));
  }
  EXPECT_EQ(Cell(4, kAnnuityPayments), "100.00");
  // The payment is discounted over all three periods, 100 / 1.030301 = 97.06, although it is the
  // first one.
  EXPECT_NEAR(Value(4, kPresentValue), 100 * std::pow(1.01, -3), 0.005);
  EXPECT_EQ(Date(4), DateText(15, 6, 2009));
}

TEST_F(Annuity, ATermInYearsStillGivesOneRowPerPaymentPeriod) {
  for (const std::int32_t deferment : {0, 1, 4}) {
    Term(0.005, 12, 2);
    Payments(50, deferment);
    Write(schedules::Annuity);
    // The 2 x 12 payments each get a row, and the deferment adds its rows in front instead of
    // shortening the payments.
    EXPECT_EQ(field.ListCount(), 24 + deferment) << "deferment " << deferment;
    // Row 13 is period 12, one year on, whether or not payments have begun by then.
    EXPECT_EQ(Date(13), DateText(15, 3, 2010)) << "deferment " << deferment;
  }
}

TEST_F(Annuity, TheLastRowRepeatsTheSpreadsheetsValuesAtTheStartAndAtTheEndOfThePeriods) {
  int compared = 0;
  for (const std::string kind : {"FV", "PV"}) {
    for (const std::string& line : ReferenceLines("payments_spreadsheet_reference.txt", kind)) {
      std::istringstream in(line);
      // Balance starts at 0 because the PV lines carry no such field. They thus pass the test
      // below that skips lines with an opening balance, which this schedule has no input for.
      double rate = 0, amount = 0, balance = 0, value = 0;
      std::int32_t n = 0, type = 0;
      in >> rate >> n >> type >> amount;
      if (kind == "FV") in >> balance;
      in >> value;
      if (balance != 0) continue;
      // At the start of each period is d = 0, at the end d = 1; the future value is taken at
      // the last payment, so the spreadsheet's future value at the start of the periods is one
      // period further on.
      Term(rate, 12, n, /*inPeriods=*/true);
      Payments(amount, type == 1 ? 0 : 1);
      Write(schedules::Annuity);
      const std::int32_t last = field.ListCount();
      ASSERT_EQ(last, n + (type == 1 ? 0 : 1)) << line;
      if (kind == "FV") {
        // For three payments of 100 at 1 % made at the start of the periods, the spreadsheet gives
        // 306.04 and the last row 306.0401 / 1.01 = 303.01.
        const double expected = type == 1 ? value / (1 + rate) : value;
        EXPECT_NEAR(Value(last, kFutureValue), expected, 0.005 + 1e-12 * value) << line;
      } else {
        EXPECT_NEAR(Value(last, kPresentValue), value, 0.005) << line;
      }
      ++compared;
    }
  }
  // Guards against reference lines that are missing or all skipped.
  EXPECT_GT(compared, 80);
}

TEST_F(Annuity, ARateOfZeroWritesEveryRow) {
  Term(0, 12, 2);
  Payments(10, 2);
  Write(schedules::Annuity);
  // Two years of monthly payments and a deferment of two periods: 24 + 2 rows.
  ASSERT_EQ(field.ListCount(), 26);
  EXPECT_EQ(Cell(26, kTotalPaid), "240.00");
  EXPECT_NE(Cell(26, kFutureValue), "");
  EXPECT_EQ(fakes.sound.beeps, 0);
}
