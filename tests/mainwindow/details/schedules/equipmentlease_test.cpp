// The equipment lease: months with a payment, months covered by the advance payments, and the
// residual.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {
using schedules::kLoanBalance;
using schedules::kLoanInterest;
using schedules::kLoanPayments;
using schedules::kLoanPrincipal;

// Checks the lease table from signing to residual. Row 1 holds the advance payments, the next n
// rows are the months, and a closing row pays off the residual, so n months give n + 2 rows. The
// advance payments stand for the last months of the term, whose rows carry just a balance that
// grows with interest. Lease fills `cv` with terms and a matching payment and has to run before
// Write; a test may then override single values.
struct EquipmentLease : ::testing::Test, ScheduleBench {
  // A lease of `amount` over n months at 6 % a year, `advance` payments made at signing, that
  // leaves `residual`: the payment that the months with a payment and the advance payments
  // need, as a level-payment lease.
  void Lease(double amount, std::int32_t n, std::int32_t advance, double residual) {
    const double r = 0.06 / 12;
    cv.PeriodicRate = r;
    cv.PaymentPeriods = 12;
    cv.InputPaymentPeriods = 1;  // the payment pop-up's choice plays no part
    cv.DetailPeriods = n;
    cv.InitialAmount = amount;
    cv.InputAdvancePayments = advance;
    cv.InputResidual = residual;
    // The residual, due at month n, and n payments of which `advance` at signing.
    const double pv = amount - residual * std::pow(1 + r, -n);
    // Advance payments count at full value because they are made at signing; the other n -
    // `advance` are discounted month by month. With 24 months and 2 in advance, the payment is pv
    // / (2 + the annuity of 22 months).
    const double annuity = (1 - std::pow(1 + r, -(n - advance))) / r;
    cv.Payment = pv / (advance + annuity);
  }
  // A month covered by an advance payment leaves payment, interest and principal blank, not zero,
  // and still shows its balance.
  void ExpectOnlyBalance(std::int32_t row) {
    for (std::int32_t column = 2; column <= 4; ++column) EXPECT_EQ(Cell(row, column), "") << "row " << row;
    EXPECT_NE(Cell(row, kLoanBalance), "") << "row " << row;
  }
};
}  // namespace

TEST_F(EquipmentLease, NoAdvanceAndNoResidualEndsAtZeroWithAnEmptyResidualRow) {
  Lease(12000, 12, 0, 0);
  Write(schedules::EquipmentLease);
  ASSERT_EQ(field.ListCount(), 14);
  EXPECT_EQ(Cell(1, kLoanPayments), "0.00");
  EXPECT_EQ(Cell(1, kLoanBalance), "12,000.00");
  for (std::int32_t month = 1; month <= 11; ++month)
    EXPECT_NEAR(Value(month + 1, kLoanPayments), cv.Payment, 0.005) << "month " << month;
  // The twelfth payment may differ by a cent, since it has to bring the balance to exactly 0.00.
  EXPECT_NEAR(Value(13, kLoanPayments), cv.Payment, 0.01);
  EXPECT_EQ(Cell(13, kLoanBalance), "0.00");
  // Without a residual the closing row is still written, with zeros instead of blanks.
  for (std::int32_t column = 2; column <= 5; ++column) EXPECT_EQ(Cell(14, column), "0.00") << "column " << column;
  EXPECT_EQ(Period(14), "Residual");
  EXPECT_EQ(Date(14), DateText(15, 3, 2010));
  // The residual falls due with the last month, so both rows carry the same date.
  EXPECT_EQ(Date(13), Date(14));
}

TEST_F(EquipmentLease, TwoAdvancePaymentsAndAResidualLetTheLastMonthsGrowToTheResidual) {
  Lease(20000, 24, 2, 5000);
  Write(schedules::EquipmentLease);
  ASSERT_EQ(field.ListCount(), 26);
  EXPECT_NEAR(Value(1, kLoanPayments), 2 * cv.Payment, 0.005);
  EXPECT_NEAR(Value(1, kLoanBalance), 20000 - 2 * cv.Payment, 0.005);
  // 24 months less 2 paid in advance leave 22 payments, in rows 2 to 23.
  for (std::int32_t month = 1; month <= 22; ++month)
    EXPECT_NEAR(Value(month + 1, kLoanPayments), cv.Payment, 0.005) << "month " << month;
  ExpectOnlyBalance(24);
  ExpectOnlyBalance(25);
  EXPECT_NEAR(Value(24, kLoanBalance), Value(23, kLoanBalance) * 1.005, 0.0100001);
  // Two months without payment add interest at 0.5 %: about 4,950.37 after month 22 grows to 5,000
  // after month 24.
  EXPECT_NEAR(Value(25, kLoanBalance), 5000, 0.01);
  EXPECT_EQ(Cell(26, kLoanPayments), Cell(25, kLoanBalance));
  EXPECT_EQ(Cell(26, kLoanPrincipal), Cell(25, kLoanBalance));
  EXPECT_EQ(Cell(26, kLoanInterest), "0.00");
  EXPECT_EQ(Cell(26, kLoanBalance), "0.00");
  // Switches the first column to period labels, where the residual row shows its word instead of a
  // number.
  cv.ShowPeriodsDates = 1;
  Write(schedules::EquipmentLease);
  EXPECT_EQ(Cell(26, 1), "Residual");
  EXPECT_EQ(Cell(25, 1), "24");
}

TEST_F(EquipmentLease, AdvancePaymentsWithoutResidualEndThePaymentsAtZero) {
  Lease(10000, 12, 3, 0);
  Write(schedules::EquipmentLease);
  // Nine of the twelve months have a payment, so row 10 is the last of them and the three rows
  // after it stay at zero.
  EXPECT_EQ(Cell(10, kLoanBalance), "0.00");
  EXPECT_GT(Value(10, kLoanPayments), Value(9, kLoanPayments) - 0.01);
  for (std::int32_t row = 11; row <= 13; ++row) {
    ExpectOnlyBalance(row);
    EXPECT_EQ(Cell(row, kLoanBalance), "0.00");
  }
}

TEST_F(EquipmentLease, AdvancePaymentsCoveringTheWholeTermWriteOnlyAdvanceMonths) {
  for (const std::int32_t advance : {6, 9}) {
    for (const double residual : {0.0, 500.0}) {
      Lease(3000, 6, 5, residual);
      // Replaces the count of 5 given to Lease, and the next line replaces its computed payment,
      // so the table gets as many advance payments as months, or more.
      cv.InputAdvancePayments = advance;
      cv.Payment = 400;
      Write(schedules::EquipmentLease);
      const std::string what = std::to_string(advance) + " advance payments, residual " + std::to_string(residual);
      ASSERT_EQ(field.ListCount(), 8) << what;
      EXPECT_NEAR(Value(1, kLoanPayments), 400 * advance, 0.005) << what;
      // Six payments leave 3000 - 2400 = 600, but nine leave -600: the balance may go below zero.
      EXPECT_NEAR(Value(1, kLoanBalance), 3000 - 400 * advance, 0.005) << what;
      for (std::int32_t row = 2; row <= 7; ++row) {
        ExpectOnlyBalance(row);
        EXPECT_EQ(Period(row), std::to_string(row - 1)) << what;
      }
      EXPECT_EQ(Period(8), "Residual") << what;
      // The closing row takes whatever balance is left, whether the residual entered is 0 or 500.
      EXPECT_EQ(Cell(8, kLoanPayments), Cell(7, kLoanBalance)) << what;
      EXPECT_EQ(fakes.sound.beeps, 0) << what;
    }
  }
}
