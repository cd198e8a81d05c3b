// The bond schedules: book value by the effective-interest method and the duration table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calculations/bondschedules.h"
#include "finance/bond.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/details/schedulebench.h"

namespace {
namespace C = calculations;

struct Bonds : ::testing::Test, ScheduleBench {
  // A bond at the required yield, with its book value and duration as the calculations give them.
  OTBond bond;
  C::CouponBondTerms terms;
  C::BondBookValueResults bookValue;
  C::BondDurationResults duration;
  void Bond(std::int32_t f, double yield, double coupon, std::int32_t settlement, std::int32_t redemption,
            double face, double redemptionValue) {
    bond.Properties(f, yield, coupon, settlement, redemption, face, redemptionValue);
    bond.CalculatePrice();
    bond.CalculateDuration();
    terms = {settlement, redemption, f, coupon, face, redemptionValue, yield, 0, C::BondGiven::requiredYield};
    bookValue = C::BondBookValue(terms);
    duration = C::BondDuration(terms);
  }
  // The two schedules with the bond's amount decimals (the duration shows one more).
  void WriteBookValue(std::int32_t decimals) {
    WriteJob([t = terms, r = bookValue, decimals](const C::ScheduleStart&, C::ScheduleRun& run) {
      return C::BondBookValueSchedule(t, r, decimals, run);
    });
  }
  void WriteDuration(std::int32_t decimals) {
    WriteJob([t = terms, r = duration, decimals](const C::ScheduleStart&, C::ScheduleRun& run) {
      return C::BondDurationSchedule(t, r, decimals + 1, MGlobalsAndConstants::gPercentageRounding, run);
    });
  }
  static std::int32_t Day(std::int32_t day, std::int32_t month, std::int32_t year) {
    return MDates::DaynumberFromDayMonthYear(day, month, year);
  }
};
}  // namespace

TEST_F(Bonds, TheWorkedExampleBookValues) {
  Bond(2, 0.05, 0.06, Day(15, 3, 2009), Day(15, 3, 2011), 100, 100);
  WriteBookValue(6);
  ASSERT_EQ(field.ListCount(), 5);
  EXPECT_EQ(Cell(1, 1), DateText(15, 3, 2009));
  EXPECT_EQ(Cell(1, 2), "0.000000");
  EXPECT_EQ(Cell(1, 5), "101.880987");
  EXPECT_EQ(Cell(2, 5), "101.428012");
  EXPECT_EQ(Cell(3, 5), "100.963712");
  EXPECT_EQ(Cell(4, 5), "100.487805");
  EXPECT_EQ(Cell(5, 5), "100.000000");
  EXPECT_EQ(Cell(5, 1), DateText(15, 3, 2011));
  EXPECT_EQ(Cell(2, 2), "3.000000");
}

TEST_F(Bonds, TheWorkedExampleDurationTable) {
  Bond(2, 0.05, 0.06, Day(15, 3, 2009), Day(15, 3, 2011), 100, 100);
  MGlobalsAndConstants::gPercentageRounding = 2;
  WriteDuration(5);
  ASSERT_EQ(field.ListCount(), 6);
  EXPECT_EQ(Cell(1, 1), "0.00");
  for (std::int32_t column = 2; column <= 5; ++column) EXPECT_EQ(Cell(1, column), "");
  EXPECT_EQ(Cell(2, 1), "0.50");
  EXPECT_EQ(Cell(3, 1), "1.00");
  EXPECT_EQ(Cell(4, 1), "1.50");
  EXPECT_EQ(Cell(5, 1), "2.00");
  EXPECT_EQ(Cell(5, 2), "103.000000");
  EXPECT_EQ(Cell(6, 1), "Totals");
  EXPECT_EQ(Cell(6, 3), "101.880987");
  EXPECT_EQ(Cell(6, 4), "1.000000");
  EXPECT_EQ(Cell(6, 5), "1.915209");
  EXPECT_NEAR(Value(6, 5), bond.duration, 5e-7);
  // A second run of the same job shows the same.
  WriteDuration(5);
  EXPECT_EQ(Cell(6, 5), "1.915209");
}

TEST_F(Bonds, OneCouponPeriodLeftGivesTwoAndThreeRows) {
  Bond(2, 0.05, 0.06, Day(15, 12, 2010), Day(15, 3, 2011), 100, 100);
  ASSERT_EQ(bookValue.couponsLeft, 1);
  WriteBookValue(2);
  EXPECT_EQ(field.ListCount(), 2);
  EXPECT_EQ(Cell(2, 1), DateText(15, 3, 2011));
  WriteDuration(2);
  ASSERT_EQ(field.ListCount(), 3);
  EXPECT_EQ(Cell(2, 2), "103.000");
  EXPECT_EQ(Cell(3, 1), "Totals");
}

TEST_F(Bonds, AYieldEqualToTheCouponKeepsTheBookValueAtFaceValue) {
  Bond(4, 0.06, 0.06, Day(31, 3, 2009), Day(30, 6, 2012), 1000, 1000);
  WriteBookValue(2);
  for (std::int32_t row = 2; row <= field.ListCount(); ++row) {
    EXPECT_EQ(Cell(row, 4), "0.00") << "row " << row;
    EXPECT_EQ(Cell(row, 5), "1,000.00") << "row " << row;
    EXPECT_EQ(Cell(row, 3), Cell(row, 2)) << "row " << row;
  }
  // A redemption on the last day of a month keeps every coupon day on the last day of its month.
  EXPECT_EQ(Cell(field.ListCount() - 1, 1), DateText(31, 3, 2012));
  EXPECT_EQ(Cell(field.ListCount() - 2, 1), DateText(31, 12, 2011));
}
