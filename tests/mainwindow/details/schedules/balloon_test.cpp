// The balloon-payment loan: level payments that leave the balloon owed, paid in a closing row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {
using schedules::kLoanBalance;
using schedules::kLoanInterest;
using schedules::kLoanPayments;
using schedules::kLoanPrincipal;

// BalloonLoan starts from Loan's terms and then replaces the amounts and the payment, so it must
// call Loan first.
struct Balloon : ::testing::Test, ScheduleBench {
  void BalloonLoan(double rate, double loan, double balloon, std::int32_t perYear, std::int32_t years) {
    Loan(rate, loan, perYear, years);
    const double n = years * perYear;
    cv.InputInitialAmount = loan;
    cv.InputLoanAmount = 0;
    cv.InputResidual = balloon;
    // The repaid part is amortized and the balloon only bears interest: 70,000 at 0.005 over 60
    // payments takes 1,353.30, plus 30,000 x 0.005 = 150. The rate must not be 0, which would give
    // 0 / 0.
    cv.Payment = (loan - balloon) * rate / (1 - std::pow(1 + rate, -n)) + balloon * rate;
  }
};
}  // namespace

TEST_F(Balloon, TheBalloonRowRepeatsTheLastDateAndPaysTheBalloon) {
  BalloonLoan(0.005, 100000, 30000, 12, 5);
  Write(schedules::Balloon);
  // The start row, five year rows and the balloon row.
  ASSERT_EQ(field.ListCount(), 7);
  EXPECT_EQ(Cell(1, kLoanBalance), "100,000.00");
  EXPECT_EQ(Cell(6, kLoanBalance), "30,000.00");
  EXPECT_EQ(Date(7), Date(6));
  EXPECT_EQ(Date(7), DateText(15, 3, 2014));
  EXPECT_EQ(Period(7), "Balloon");
  EXPECT_EQ(Cell(7, 1), Date(7));
  EXPECT_EQ(Cell(7, kLoanPayments), "30,000.00");
  EXPECT_EQ(Cell(7, kLoanInterest), "0.00");
  EXPECT_EQ(Cell(7, kLoanPrincipal), "30,000.00");
  EXPECT_EQ(Cell(7, kLoanBalance), "0.00");
  cv.ShowPeriodsDates = 1;
  Write(schedules::Balloon);
  EXPECT_EQ(Cell(7, 1), "Balloon");
  EXPECT_EQ(Cell(6, 1), "5");
}

TEST_F(Balloon, ABalloonOfZeroShowsZerosAndItsLastBalanceAsComputed) {
  BalloonLoan(0.01, 5000, 0, 12, 1);
  // Twelve decimals bring out a remainder that two would round away.
  cv.Precision = 12;
  Write(schedules::Balloon);
  for (std::int32_t column = 2; column <= 5; ++column) EXPECT_EQ(Value(3, column), 0) << "column " << column;
  // No zero test: the remainder of the arithmetic stays as computed.
  EXPECT_EQ(Cell(2, kLoanBalance), MNumberFormatting::FormatDoubleWP(cv.DetailPrincipal, 12));
}
