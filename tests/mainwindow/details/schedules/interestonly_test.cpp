// The interest-only loan: interest payments, the loan repaid in a closing row.
#include <gtest/gtest.h>

#include <cstdint>

#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {
using schedules::kLoanBalance;
using schedules::kLoanInterest;
using schedules::kLoanPayments;
using schedules::kLoanPrincipal;
// Checks a three-year monthly loan whose yearly rows pay interest alone and leave the balance
// untouched, until an extra closing row repays it in full.
struct InterestOnly : ::testing::Test, ScheduleBench {};
}  // namespace

TEST_F(InterestOnly, PaymentsAreInterestAndTheRepaymentRowRepeatsTheLastDateAndNumber) {
  Loan(0.005, 20000, 12, 3);
  cv.Payment = 20000 * 0.005;
  Write(schedules::InterestOnlyLoan);
  // The start row, three years and the repayment.
  ASSERT_EQ(field.ListCount(), 5);
  for (std::int32_t row = 2; row <= 4; ++row) {
    // Twelve payments of 20,000 * 0.005 = 100 add up to one yearly row.
    EXPECT_EQ(Cell(row, kLoanPayments), "1,200.00") << "row " << row;
    EXPECT_EQ(Cell(row, kLoanInterest), "1,200.00") << "row " << row;
    EXPECT_EQ(Cell(row, kLoanPrincipal), "0.00") << "row " << row;
    EXPECT_EQ(Cell(row, kLoanBalance), "20,000.00") << "row " << row;
  }
  EXPECT_EQ(Date(5), Date(4));
  // The repayment belongs to the third year, so it does not count as a period 4.
  EXPECT_EQ(Period(5), "3");
  EXPECT_EQ(Cell(5, kLoanPayments), "20,000.00");
  EXPECT_EQ(Cell(5, kLoanInterest), "0.00");
  EXPECT_EQ(Cell(5, kLoanPrincipal), "20,000.00");
  EXPECT_EQ(Cell(5, kLoanBalance), "0.00");
}
