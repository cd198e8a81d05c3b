// The fixed-principal loan: the same principal in every payment, interest on the balance.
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
// Checks a quarterly loan over five years, shown as a start row and one row a year, where
// principal stays level while interest and total payment fall.
struct FixedPrincipal : ::testing::Test, ScheduleBench {};
}  // namespace

TEST_F(FixedPrincipal, EveryRowRepaysTheSamePrincipalWithFallingInterest) {
  Loan(0.01, 10000, 4, 5);
  cv.PrincipalPmt = 10000.0 / 20;
  // The last payment takes what the nineteen before it leave, here again 500.
  cv.PrincipalLastPmt = 10000 - cv.PrincipalPmt * 19;
  Write(schedules::FixedPrincipalLoan);
  ASSERT_EQ(field.ListCount(), 6);
  double interestBefore = 1e300;
  double balance = 10000;
  for (std::int32_t row = 2; row <= 6; ++row) {
    EXPECT_EQ(Cell(row, kLoanPrincipal), "2,000.00") << "row " << row;
    // Four payments on balances B, B - 500, B - 1000, B - 1500.
    const double interest = 0.01 * (4 * balance - 500 * 6);
    EXPECT_NEAR(Value(row, kLoanInterest), interest, 0.005) << "row " << row;
    EXPECT_NEAR(Value(row, kLoanPayments), interest + 2000, 0.005) << "row " << row;
    EXPECT_LT(Value(row, kLoanInterest), interestBefore);
    interestBefore = Value(row, kLoanInterest);
    balance -= 2000;
  }
  EXPECT_EQ(Cell(6, kLoanBalance), "0.00");
  EXPECT_EQ(cv.PrincipalPmt, cv.PrincipalLastPmt);
}
