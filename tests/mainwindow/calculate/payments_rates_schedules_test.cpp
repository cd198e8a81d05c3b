// The details of the payments and the effective rates as the window shows them after the inputs
// are typed: each schedule takes what its calculation handed on (the change, the decimals, the
// rate), so the payments' last row repeats the results.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mainwindow/calculationids.h"
#include "mainwindow/wholewindow.h"

namespace {

constexpr std::int32_t kGroupSchedulesTermInPeriods = 1;
constexpr std::int32_t kGroupSchedulesAmountChange = 2;
constexpr std::int32_t kGroupSchedulesPercentChange = 1;

struct GroupSchedules : ::testing::Test, WholeWindow {
  // 100.00 a month at 12 % compounded monthly for 12 payments, with a change.
  void Series(std::int32_t id, std::int32_t change, const std::string& by) {
    Choose(id);
    Type(0, "12");
    Pick(w().PopupPeriods(0), 12);
    Pick(w().PopupPeriods(1), 12);
    Pick(w().PopupDuration, kGroupSchedulesTermInPeriods);
    Type(3, "12");
    Type(4, "100.00");
    if (id == Calc::PeriodicPayments) {
      Pick(w().PopupGradient, change);
      Type(5, by);
    }
    ShowDetails();
  }
};

}  // namespace

TEST_F(GroupSchedules, ThePaymentSchedulesEndOnTheResults) {
  struct Case {
    std::int32_t id;
    std::int32_t change;
    const char* by;
    // The last row: payment, total paid or interest, future value, present value.
    const char* last[4];
  };
  const Case cases[] = {
      // The twelfth payment of 100.00 + 11 x 10.00 and of 100.00 x 1.02^11.
      {Calc::PeriodicPayments, kGroupSchedulesAmountChange, "10.00", {"210.00", "1,860.00", "1,950.75", "1,731.19"}},
      {Calc::PeriodicPayments, kGroupSchedulesPercentChange, "2", {"124.34", "1,341.21", "1,414.17", "1,255.00"}},
      {Calc::SinglePayment, 0, "", {"", "12.68", "112.68", "88.74"}},
  };
  for (const Case& c : cases) {
    Series(c.id, c.change, c.by);
    SCOPED_TRACE("calculation " + std::to_string(c.id) + ", change " + c.by);
    ASSERT_EQ(Rows(), 13);
    for (int column = 2; column <= 5; ++column) {
      if (*c.last[column - 2]) {
        EXPECT_EQ(Cell(13, column), c.last[column - 2]) << "column " << column;
      }
    }
    ShowDetails(false);
  }
}

TEST_F(GroupSchedules, TheEffectiveRatesScheduleListsTheRateGivenWithTheResultsDecimals) {
  Choose(Calc::EffectiveRates);
  Type(0, "12");
  Pick(w().PopupPeriods(0), 12);
  ShowDetails();
  EXPECT_EQ(Result(0), "12.6825 % ");
  ASSERT_EQ(Rows(), 11);
  EXPECT_EQ(Cell(1, 2), "12.0000");
  EXPECT_EQ(Cell(5, 1), "12");
  EXPECT_EQ(Cell(5, 2), "12.6825");
  EXPECT_EQ(Cell(11, 2), "12.7497");
}
