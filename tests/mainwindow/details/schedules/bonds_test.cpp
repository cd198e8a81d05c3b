// The bond schedules: book value by the effective-interest method and the duration table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "finance/bond.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {
struct Bonds : ::testing::Test, ScheduleBench {
  // A bond priced as the dispatcher prices it, its values left in the record.
  OTBond bond;
  void Bond(std::int32_t f, double yield, double coupon, std::int32_t settlement, std::int32_t redemption,
            double face, double redemptionValue) {
    bond.Properties(f, yield, coupon, settlement, redemption, face, redemptionValue);
    bond.CalculatePrice();
    bond.CalculateDuration();
    values.BondCouponFrequency = f;
    cv.InputBondYield = yield;
    cv.InputBondSettlementDay = settlement;
    cv.InputBondRedemptionDay = redemption;
    cv.InputBondRedemptionValue = redemptionValue;
    cv.DetailPeriods = bond.bondperiods;
    cv.BondCoupon = bond.coupon;
    cv.BondPreviousCouponDay = bond.previouscouponday;
    cv.BondPreviousPeriodValue = bond.previousperiodvalue;
    cv.Sum = bond.durationprice;
  }
  static std::int32_t Day(std::int32_t day, std::int32_t month, std::int32_t year) {
    return MDates::DaynumberFromDayMonthYear(day, month, year);
  }
};
}  // namespace

TEST_F(Bonds, TheWorkedExampleBookValues) {
  Bond(2, 0.05, 0.06, Day(15, 3, 2009), Day(15, 3, 2011), 100, 100);
  cv.PrecisionAmt = 6;
  Write(schedules::BondBookValue);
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
  cv.PrecisionAmt = 5;
  MGlobalsAndConstants::gPercentageRounding = 2;
  Write(schedules::BondDuration);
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
  EXPECT_NEAR(cv.Duration, bond.duration, 1e-9);
  // The record's decimals stay as the calculation set them: a second run shows the same.
  EXPECT_EQ(cv.PrecisionAmt, 5);
  Write(schedules::BondDuration);
  EXPECT_EQ(Cell(6, 5), "1.915209");
}

TEST_F(Bonds, OneCouponPeriodLeftGivesTwoAndThreeRows) {
  Bond(2, 0.05, 0.06, Day(15, 12, 2010), Day(15, 3, 2011), 100, 100);
  ASSERT_EQ(cv.DetailPeriods, 1);
  cv.PrecisionAmt = 2;
  Write(schedules::BondBookValue);
  EXPECT_EQ(field.ListCount(), 2);
  EXPECT_EQ(Cell(2, 1), DateText(15, 3, 2011));
  Write(schedules::BondDuration);
  ASSERT_EQ(field.ListCount(), 3);
  EXPECT_EQ(Cell(2, 2), "103.000");
  EXPECT_EQ(Cell(3, 1), "Totals");
}

TEST_F(Bonds, AYieldEqualToTheCouponKeepsTheBookValueAtFaceValue) {
  Bond(4, 0.06, 0.06, Day(31, 3, 2009), Day(30, 6, 2012), 1000, 1000);
  cv.PrecisionAmt = 2;
  Write(schedules::BondBookValue);
  for (std::int32_t row = 2; row <= field.ListCount(); ++row) {
    EXPECT_EQ(Cell(row, 4), "0.00") << "row " << row;
    EXPECT_EQ(Cell(row, 5), "1,000.00") << "row " << row;
    EXPECT_EQ(Cell(row, 3), Cell(row, 2)) << "row " << row;
  }
  // A redemption on the last day of a month keeps every coupon day on the last day of its month.
  EXPECT_EQ(Cell(field.ListCount() - 1, 1), DateText(31, 3, 2012));
  EXPECT_EQ(Cell(field.ListCount() - 2, 1), DateText(31, 12, 2011));
}
