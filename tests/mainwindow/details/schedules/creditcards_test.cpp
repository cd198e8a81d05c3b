// The credit-card schedule: payments by percentage with an absolute minimum or by a fixed
// amount, and the closing row of a debt that outlasts the maximum term.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mainwindow/calculate/loans.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {

constexpr std::int32_t kPayment = 2;
constexpr std::int32_t kInterest = 3;
constexpr std::int32_t kPrincipal = 4;
constexpr std::int32_t kBalance = 5;

// Percentage and Fixed choose the payment type and their own inputs, and both leave the common
// terms to Card. The number of periods is passed in, so each test must give the count that fits
// its debt.
struct CreditCards : ::testing::Test, ScheduleBench {
  // A monthly card debt with payments by percentage (a fraction of the balance) and an
  // absolute minimum, over `periods` periods as the dispatcher counted them.
  void Percentage(double rate, double debt, double share, double minimum, std::int32_t periods) {
    values.CreditCardPaymentType = 0;
    Card(rate, debt, periods);
    cv.InputLoanPmtMinPct = share;
    cv.InputLoanAbsMinPmt = minimum;
  }
  void Fixed(double rate, double debt, double payment, std::int32_t periods) {
    values.CreditCardPaymentType = 1;
    Card(rate, debt, periods);
    cv.InputLoanPmtMinPmt = payment;
  }
  // MaxTerm is 1,200 periods. A count of 1,202 stands for a debt that outlasts it: 1,200
  // calculated rows and two closing rows.
  void Card(double rate, double debt, std::int32_t periods) {
    cv.PeriodicRate = rate;
    cv.InputLoanAmount = debt;
    cv.InputPaymentPeriods = 12;
    cv.PeriodFactor = 1;
    cv.MaxTerm = 1200;
    cv.DetailPeriods = periods;
  }
};

}  // namespace

TEST_F(CreditCards, TheDriverRunsThisBodyForCreditCards) {
  EXPECT_EQ(details::ScheduleBodyOf(Calc::CreditCards), &schedules::CreditCards);
}

TEST_F(CreditCards, ANoDebtGivesTheStartRowAloneWithAZeroBalance) {
  // With no periods the start row stands alone and its payment cells stay empty.
  Percentage(0.01, 0, 0.02, 20, 0);
  Write(schedules::CreditCards);
  ASSERT_EQ(field.ListCount(), 1);
  EXPECT_EQ(RowText(1), "0 |  |  |  | 0.00");
}

TEST_F(CreditCards, PercentagePaymentsAtTheMinimumAndAtTheBalance) {
  struct Case {
    const char* what;
    double debt, share, minimum;
    std::string row2;
  };
  // The payment is the larger of share and minimum, but no more than the balance with its
  // interest. The share is taken before interest: 2,000 x 0.02 = 40, of which 20 is interest and
  // 20 principal.
  const Case cases[] = {
      {"a balance equal to the absolute minimum is paid with its interest", 20, 0.02, 20,
       "1 | 20.20 | 0.20 | 20.00 | 0.00"},
      {"a share equal to the absolute minimum pays the minimum", 1000, 0.02, 20, "1 | 20.00 | 10.00 | 10.00 | 990.00"},
      {"a share above the minimum pays the share", 2000, 0.02, 20, "1 | 40.00 | 20.00 | 20.00 | 1,980.00"},
  };
  for (const Case& c : cases) {
    Percentage(0.01, c.debt, c.share, c.minimum, 1);
    Write(schedules::CreditCards);
    EXPECT_EQ(RowText(2), c.row2) << c.what;
  }
}

TEST_F(CreditCards, FixedPaymentsEndWithTheBalanceAndItsInterest) {
  // 1000 at 1 %: 710, 417.10, 121.271, then 1.01 x 121.271 = 122.48371.
  Fixed(0.01, 1000, 300, 4);
  Write(schedules::CreditCards);
  ASSERT_EQ(field.ListCount(), 5);
  EXPECT_EQ(RowText(2), "1 | 300.00 | 10.00 | 290.00 | 710.00");
  EXPECT_EQ(RowText(4), "3 | 300.00 | 4.17 | 295.83 | 121.27");
  // The last payment is 121.271 plus 1 % interest, less than the fixed 300.
  EXPECT_EQ(RowText(5), "4 | 122.48 | 1.21 | 121.27 | 0.00");
  EXPECT_EQ(seam.shows, 1);
}

TEST_F(CreditCards, AZeroRateChargesNoInterest) {
  // The share falls below 50 after period 7, when 478.30 is left. Nine payments of 50 leave 28.30,
  // which period 17 pays, so periods 18 to 20 begin with nothing owed.
  Percentage(0, 1000, 0.1, 50, 20);
  Write(schedules::CreditCards);
  for (std::int32_t row = 2; row <= 21; ++row) {
    EXPECT_EQ(Cell(row, kInterest), "0.00") << "row " << row;
    EXPECT_EQ(Cell(row, kPrincipal), Cell(row, kPayment)) << "row " << row;
  }
  EXPECT_EQ(Cell(21, kBalance), "0.00");
  EXPECT_EQ(RowText(19), "18 | 0.00 | 0.00 | 0.00 | 0.00") << "a period that begins repaid";
}

TEST_F(CreditCards, AGrowingDebtPastTheMaximumTermClosesUnbounded) {
  // 2 % a month against a payment of 1 %: the debt grows.
  Percentage(0.02, 1000, 0.01, 10, 1202);
  Write(schedules::CreditCards);
  // The start row, 1,200 calculated periods, a row of dots and the closing row.
  ASSERT_EQ(field.ListCount(), 1203);
  EXPECT_EQ(Period(2), "1");
  EXPECT_EQ(Period(1201), "1,200");
  EXPECT_EQ(RowText(1202), "... | ... | ... | ... | ...");
  EXPECT_EQ(Date(1202), "...");
  EXPECT_EQ(RowText(1203), "\u221E | \u221E | \u221E | - \u221E | \u221E");
  EXPECT_EQ(Date(1203), "\u221E");
  // Reads the balance the schedule left behind, so it must come after Write.
  EXPECT_TRUE(calculate::DebtUnbounded(cv.DetailBalance, cv.InputLoanAmount)) << "the results decide alike";
}

TEST_F(CreditCards, AShrinkingDebtPastTheMaximumTermClosesUndetermined) {
  Fixed(0, 100000, 50, 1202);
  Write(schedules::CreditCards);
  ASSERT_EQ(field.ListCount(), 1203);
  // 1,200 payments of 50 repay 60,000 of the 100,000. The debt is still shrinking, so the closing
  // row can give a balance of 0.00 while the amounts on the way there stay unknown.
  EXPECT_EQ(RowText(1201), "1,200 | 50.00 | 0.00 | 50.00 | 40,000.00");
  EXPECT_EQ(RowText(1203), "? | ? | ? | ? | 0.00");
  EXPECT_FALSE(calculate::DebtUnbounded(cv.DetailBalance, cv.InputLoanAmount));

  // Interest of 20 exceeds the payment of 10, so the debt grows. The payment does not grow with
  // it, unlike a percentage of the balance.
  Fixed(0.02, 1000, 10, 1202);
  Write(schedules::CreditCards);
  EXPECT_EQ(RowText(1203), "\u221E | ? | \u221E | - \u221E | \u221E") << "fixed payments leave the payment open";
}

TEST_F(CreditCards, InTheCappedSchedulePaymentsNeverFallBelowTheAbsoluteMinimum) {
  // The share starts at 2,000 x 0.005 = 10 and drops below the minimum of 5 once less than 1,000
  // is owed.
  Percentage(0.001, 2000, 0.005, 5, 1202);
  Write(schedules::CreditCards);
  int atMinimum = 0;
  // Stops at row 1201, the last calculated period, because the two closing rows hold signs instead
  // of amounts.
  for (std::int32_t row = 2; row <= 1201; ++row) {
    EXPECT_GE(Value(row, kPayment), 5) << "row " << row;
    if (Cell(row, kPayment) == "5.00") ++atMinimum;
  }
  EXPECT_GT(atMinimum, 0) << "the share fell below the minimum somewhere";
}
