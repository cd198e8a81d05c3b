// The perpetuity schedule: deferred rows of zeros, 50 payment rows, an ellipsis row and the
// limits each column tends to.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calculations/miscellaneous.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {

// Checks a schedule without an end: rows of zeros for the deferred periods, fifty payment rows, an
// ellipsis and a closing row of limits. Series fills a monthly perpetuity, tests then override
// single inputs, and Write produces the rows. Such overrides must follow Series, which sets the
// rate, the present value and the sum anew. The last test takes its present value from the
// calculation and compares it with the fiftieth payment row.
const std::string kInf = "\u221E";

struct Perpetuity : ::testing::Test, ScheduleBench {
  // Monthly payments of `payment` from the start, deferred `deferred` periods, at 1 % a month.
  void Series(double payment, std::int32_t deferred, std::int32_t gradientType = 0, double gradient = 0) {
    values.GradientType = gradientType;
    Term(0.01, 12, 0, /*inPeriods=*/true);
    cv.InputPayment = payment;
    cv.InputDefermentPeriods = deferred;
    cv.InputGradient = gradient;
    // The level payments here are worth 10,100 at the start, so this unrelated figure in a closing
    // row shows that the cell comes from the result and not from adding up rows.
    cv.PresentValue = 12345.67;
    cv.Sum = 2000;
  }
};

}  // namespace

TEST_F(Perpetuity, TheDriverRunsThisBodyForPerpetuities) {
  EXPECT_EQ(details::ScheduleBodyOf(Calc::Perpetuity), &schedules::Perpetuity);
}

TEST_F(Perpetuity, WithoutDefermentFiftyPaymentRowsStartAtTheStartDate) {
  Series(100, 0);
  Write(schedules::Perpetuity);
  // Fifty payments for periods 0 to 49, then the ellipsis and the closing row.
  ASSERT_EQ(field.ListCount(), 52);
  EXPECT_EQ(RowText(1), "0 | 100.00 | 100.00 | 100.00 | 100.00");
  EXPECT_EQ(Date(1), DateText(15, 3, 2009));
  // 100 now and 100 in a month: worth 201 then, 100 + 100 / 1.01 now.
  EXPECT_EQ(RowText(2), "1 | 100.00 | 200.00 | 201.00 | 199.01");
  // The last two cells are compared with themselves, so the check here covers the period, the
  // payment and the total paid.
  EXPECT_EQ(RowText(50), "49 | 100.00 | 5,000.00 | " + Cell(50, 4) + " | " + Cell(50, 5));
  EXPECT_EQ(RowText(51), "... | ... | ... | ... | ...");
  EXPECT_EQ(RowText(52), kInf + " | 100.00 | " + kInf + " | " + kInf + " | 12,345.67");
  EXPECT_EQ(seam.shows, 1);
}

TEST_F(Perpetuity, DeferredPeriodsShowZerosBeforeTheFirstPayment) {
  Series(100, 3);
  Write(schedules::Perpetuity);
  // The three deferred rows come on top of the fifty payment rows: 3 + 50 + 2.
  ASSERT_EQ(field.ListCount(), 55);
  for (std::int32_t row = 1; row <= 3; ++row)
    EXPECT_EQ(RowText(row), std::to_string(row - 1) + " | 0.00 | 0.00 | 0.00 | 0.00");
  EXPECT_EQ(Period(4), "3");
  EXPECT_EQ(Date(4), DateText(15, 6, 2009)) << "three payment periods after the start";
  EXPECT_EQ(Cell(4, 2), "100.00");
  // Discounted over the three deferred periods.
  EXPECT_EQ(Cell(4, 5), "97.06");
}

TEST_F(Perpetuity, TheClosingRowFollowsTheGrowth) {
  struct Case {
    const char* what;
    std::int32_t type;
    double gradient;
    std::string firstResult;
    std::string closing;
  };
  // Falling by 5 % a time, payments of 100 tend to zero and their total to 100 / 0.05 = 2,000, the
  // sum set in Series. Growth of 0.5 % stays below the 1 % rate, so the present value is finite
  // though the payments are not bounded. At 1 % each payment is worth the same at the start, and
  // the total has no limit.
  const Case cases[] = {
      {"by an amount", 2, 5, "12,345.67", kInf + " | " + kInf + " | " + kInf + " | " + kInf + " | 12,345.67"},
      {"shrinking by a percentage", 1, -5, "12,345.67", kInf + " | 0.00 | 2,000.00 | " + kInf + " | 12,345.67"},
      {"growing below the rate", 1, 0.5, "12,345.67", kInf + " | " + kInf + " | " + kInf + " | " + kInf + " | 12,345.67"},
      {"growing at the rate", 1, 1, kInf, kInf + " | " + kInf + " | " + kInf + " | " + kInf + " | " + kInf},
  };
  for (const Case& c : cases) {
    Series(100, 0, c.type, c.gradient);
    // cv.PresentValue is 12,345.67 in all four cases, so the infinity sign expected in the last
    // cell of the fourth cannot be that figure.
    window.results[0] = c.firstResult;
    Write(schedules::Perpetuity);
    EXPECT_EQ(RowText(52), c.closing) << c.what;
  }
}

TEST_F(Perpetuity, ChangingPaymentsGrowRowByRow) {
  Series(100, 0, 2, 10);
  Write(schedules::Perpetuity);
  EXPECT_EQ(Cell(3, 2), "120.00") << "the third payment, 100 + 2 x 10";
  // The total is 100 + 110 + 120. With 10 % growth the third payment is 121, which makes it 331.
  EXPECT_EQ(Cell(3, 3), "330.00");
  Series(100, 0, 1, 10);
  Write(schedules::Perpetuity);
  EXPECT_EQ(Cell(3, 2), "121.00");
  EXPECT_EQ(Cell(3, 3), "331.00");
}

TEST_F(Perpetuity, ATermInYearsGathersAYearOfPaymentsPerRowWhileTheDateMovesAMonth) {
  Series(100, 0);
  // Twelve payments now go into each row, so the first shows 1,200.00, while the dates keep
  // stepping by the monthly frequency.
  cv.PeriodFactor = 12;
  Write(schedules::Perpetuity);
  EXPECT_EQ(Cell(1, 2), "1,200.00");
  EXPECT_EQ(Cell(2, 3), "2,400.00");
  EXPECT_EQ(Date(2), DateText(15, 4, 2009));
}

// At 40 % a period fifty payments are worth all of them to the cent, so the present-value column
// of the last payment row reaches the calculation's result: the result is what the payments
// shown are worth.
TEST_F(Perpetuity, TheLastPaymentRowReachesTheCalculatedPresentValue) {
  struct Case {
    std::int32_t type;
    calculations::PaymentChange change;
    double gradient;
    std::int32_t deferred;
  };
  const Case cases[] = {
      {0, calculations::PaymentChange::kNone, 0, 0},        {0, calculations::PaymentChange::kNone, 0, 1},
      {2, calculations::PaymentChange::kAmount, 10, 0},     {2, calculations::PaymentChange::kAmount, 10, 1},
      {1, calculations::PaymentChange::kPercentage, 2, 0},  {1, calculations::PaymentChange::kPercentage, 2, 1},
      {1, calculations::PaymentChange::kPercentage, -5, 1},
  };
  for (const Case& c : cases) {
    calculations::PerpetuityTerms t;
    t.periodic.rate = 0.4;
    t.change = c.change;
    t.payment = 100;
    t.gradient = c.gradient;
    t.deferment = c.deferred;
    const calculations::PerpetuityResults r = calculations::Perpetuity(t);
    // An infinite present value has no figure for the last payment row to approach.
    ASSERT_TRUE(r.presentValueFinite);
    Series(100, c.deferred, c.type, c.gradient);
    // Series has put 1 % and a fixed present value in cv. Both must be replaced with the
    // calculation's figures, or the rows would be discounted at another rate.
    cv.PeriodicRate = r.periodicRate;
    cv.PresentValue = r.presentValue;
    Write(schedules::Perpetuity);
    // Period 0 is row 1, so no start row is added: the fiftieth payment is in row 50, or 51 with
    // one deferred period.
    const std::int32_t last = c.deferred + 50;
    std::string shown = Cell(last, 5);
    std::erase(shown, ',');
    // Half a cent is for rounding in the cell, and the rest covers the payments after the
    // fiftieth, worth well under a tenth of a cent at this rate. Level payments from the start are
    // worth 100 x 1.4 / 0.4 = 350.
    EXPECT_NEAR(std::stod(shown), r.presentValue, 0.006)
        << "type " << c.type << " by " << c.gradient << ", " << c.deferred << " periods before: row " << last
        << " shows " << Cell(last, 5) << ", the result is " << r.presentValue;
  }
}
