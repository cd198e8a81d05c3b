// The bond schedules: book value by the effective-interest method and the duration table.
// The worked example is a two-year bond of 100 paying 6 % in half-yearly coupons, bought at a
// yield of 5 % (2.5 % a half year). Its figures are the spreadsheet's, evaluated in LibreOffice
// Calc 7 and by the textbook sums in Python 3 apart from the program:
//   price and book values   PRICE(settlement, 15 March 2011, 6 %, 5 %, 100, 2) with settlement on
//                           15 March 2009, 15 September 2009, 15 March 2010, 15 September 2010:
//                           101.880987, 101.428012, 100.963712, 100.487805
//   duration                DURATION(15 March 2009, 15 March 2011, 6 %, 5 %, 2) = 1.91520904485762
//   book value rows         interest 2.5 % of the book value before, less the coupon of 3
//   duration rows           coupon k of 3 (the last 103) at k / 2 years: present value
//                           3 / 1.025^k, weight that / price, weighted time k / 2 x weight
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calculations/bondschedules.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/details/schedulebench.h"

namespace {
namespace C = calculations;

struct Bonds : ::testing::Test, ScheduleBench {
  // A bond at the required yield, with its book value and duration as the calculations give them.
  C::CouponBondTerms terms;
  C::BondBookValueResults bookValue;
  C::BondDurationResults duration;
  void Bond(std::int32_t f, double yield, double coupon, std::int32_t settlement, std::int32_t redemption, double face,
            double redemptionValue) {
    terms = {settlement, redemption, C::PeriodsPerYear{f},       coupon, face, redemptionValue,
             yield,      0,          C::BondGiven::requiredYield};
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
  // Coupon, interest at the yield on the book value before, their difference, book value after.
  const char* rows[][4] = {{"3.000000", "2.547025", "-0.452975", "101.428012"},
                           {"3.000000", "2.535700", "-0.464300", "100.963712"},
                           {"3.000000", "2.524093", "-0.475907", "100.487805"},
                           {"3.000000", "2.512195", "-0.487805", "100.000000"}};
  for (std::int32_t k = 1; k <= 4; ++k)
    for (std::int32_t column = 2; column <= 5; ++column)
      EXPECT_EQ(Cell(k + 1, column), rows[k - 1][column - 2]) << "coupon " << k << ", column " << column;
  EXPECT_EQ(Cell(2, 1), DateText(15, 9, 2009));
  EXPECT_EQ(Cell(5, 1), DateText(15, 3, 2011));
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
  // Years, cash flow, present value, weight, weighted time.
  const char* rows[][4] = {{"3.000000", "2.926829", "0.028728", "0.014364"},
                           {"3.000000", "2.855443", "0.028027", "0.028027"},
                           {"3.000000", "2.785798", "0.027344", "0.041015"},
                           {"103.000000", "93.312916", "0.915901", "1.831802"}};
  for (std::int32_t k = 1; k <= 4; ++k)
    for (std::int32_t column = 2; column <= 5; ++column)
      EXPECT_EQ(Cell(k + 1, column), rows[k - 1][column - 2]) << "coupon " << k << ", column " << column;
  EXPECT_EQ(Cell(6, 1), "Totals");
  EXPECT_EQ(Cell(6, 2), "112.000000");
  EXPECT_EQ(Cell(6, 3), "101.880987");
  EXPECT_EQ(Cell(6, 4), "1.000000");
  EXPECT_EQ(Cell(6, 5), "1.915209");
  EXPECT_NEAR(table.TypedCell(5, 4).value, 1.91520904485762, 1e-12) << "the duration as held, unrounded";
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
