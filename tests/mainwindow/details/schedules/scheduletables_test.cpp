// Every calculation's schedule as a value, with no window: the record's inputs in, the table's
// rows and columns out, read as the details list reads them (rows and columns from 0). Where a
// figure has an independent source the case names it: the closed forms of the time value of
// money (level payment P r / (1 - (1 + r)^-n), future value of deposits D ((1 + r)^n - 1) / r,
// effective rate (1 + i/m)^m - 1, e^i - 1 when continuous) evaluated in double precision apart
// from the program, and calendar dates stepped by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "widgets/bundledbankholidays.h"
#include "dates/bankholidays.h"
#include "finance/bond.h"
#include "finance/depreciation.h"
#include "formatting/globalsandconstants.h"
#include "finance/optionblackscholes.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/scheduletable.h"

namespace {

const std::string kInfinitySign = "\u221E";

struct ScheduleTables : ::testing::Test, ScheduleBench {
  ScheduleTable Run(std::int32_t id) {
    values.Calculation = id;
    NoScheduleProgress none;
    return details::RunSchedule(details::ScheduleBodyOf(id), cv, values, startDay, window, none);
  }
  // Row `row` (from 0) as "cell 0 | cell 1 | ...", over the table's columns.
  static std::string RowOf(const ScheduleTable& t, std::int32_t row) {
    std::string text;
    for (std::int32_t c = 0; c < t.ColumnCount(); ++c) {
      if (c > 0) text += " | ";
      text += t.Cell(row, c);
    }
    return text;
  }
};

// One calculation's inputs and some of its rows.
struct TableCase {
  const char* what;
  std::int32_t id;
  std::function<void(ScheduleTables&)> inputs;
  std::int32_t rows;
  std::vector<std::pair<std::int32_t, std::string>> expected;
};

void Check(ScheduleTables& bench, const std::vector<TableCase>& cases) {
  for (const TableCase& c : cases) {
    bench.cv = CXCalcValues{};
    bench.cv.Precision = 2;
    bench.values.GradientType = 0;
    bench.window = WindowReadings{};
    c.inputs(bench);
    const ScheduleTable t = bench.Run(c.id);
    ASSERT_EQ(t.RowCount(), c.rows) << c.what;
    EXPECT_GE(t.ColumnCount(), 2) << c.what;
    for (const auto& [row, text] : c.expected)
      EXPECT_EQ(ScheduleTables::RowOf(t, row), text) << c.what << ", row " << row;
  }
}

std::string D(std::int32_t day, std::int32_t month, std::int32_t year) { return ScheduleBench::DateText(day, month, year); }
std::string LongDate(std::int32_t day, std::int32_t month, std::int32_t year) {
  return MDates::LongDateFromDaynumber(MDates::DaynumberFromDayMonthYear(day, month, year));
}

}  // namespace

TEST_F(ScheduleTables, TheTimeValueSchedules) {
  const std::vector<TableCase> cases = {
      // 12 % nominal: (1 + 0.12/m)^m - 1 for each m, e^0.12 - 1 when continuous.
      {"effective rates", Calc::EffectiveRates,
       [](ScheduleTables& b) {
         b.cv.InputRate = 0.12;
         b.cv.Precision = 4;
       },
       11,
       {{0, "1 | 12.0000"}, {2, "4 | 12.5509"}, {3, "6 | 12.6162"}, {5, "24 | 12.7160"}, {6, "26 | 12.7186"},
        {7, "52 | 12.7341"}, {8, "360 | 12.7474"}, {9, "365 | 12.7475"}, {10, kInfinitySign + " | 12.7497"}}},
      // 5,000 at 2 % a quarter: 5,000 x 1.02^4k and 5,000 / 1.02^4k.
      {"single payment, three years of quarters", Calc::SinglePayment,
       [](ScheduleTables& b) {
         b.Term(0.02, 4, 3);
         b.cv.InputPayment = 5000;
       },
       4,
       {{0, D(15, 3, 2009) + " | 5,000.00 |  |  | "},
        {1, D(15, 3, 2010) + " |  | 412.16 | 5,412.16 | 4,619.23"},
        {3, D(15, 3, 2012) + " |  | 1,341.21 | 6,341.21 | 3,942.47"}}},
      // 100 a month at 1 %: FV = 100 (1.01^n - 1) / 0.01, PV = FV / 1.01^n.
      {"periodic payments, two years of months", Calc::PeriodicPayments,
       [](ScheduleTables& b) {
         b.Term(0.01, 12, 2);
         b.cv.InputPayment = 100;
       },
       3,
       {{0, D(15, 3, 2009) + " |  |  |  | "},
        {1, D(15, 3, 2010) + " | 1,200.00 | 1,200.00 | 1,268.25 | 1,125.51"},
        {2, D(15, 3, 2011) + " | 1,200.00 | 2,400.00 | 2,697.35 | 2,124.34"}}},
      // Payments at the end of each period (d = 1): the start row stays at zero.
      {"annuity, three payments at the ends of the periods", Calc::Annuity,
       [](ScheduleTables& b) {
         b.Term(0.01, 12, 3, /*inPeriods=*/true);
         b.cv.Payment = 100;
         b.cv.InputDefermentPeriods = 1;
       },
       4,
       {{0, D(15, 3, 2009) + " | 0.00 | 0.00 | 0.00 | 0.00"},
        {1, D(15, 4, 2009) + " | 100.00 | 100.00 | 100.00 | 99.01"},
        {3, D(15, 6, 2009) + " | 100.00 | 300.00 | 303.01 | 294.10"}}},
      {"perpetuity, fifty payments, the ellipsis and the limits", Calc::Perpetuity,
       [](ScheduleTables& b) {
         b.Term(0.01, 12, 0, /*inPeriods=*/true);
         b.cv.InputPayment = 100;
         b.cv.PresentValue = 12345.67;
         b.cv.Sum = 2000;
         b.cv.ShowPeriodsDates = 1;
       },
       52,
       {{0, "0 | 100.00 | 100.00 | 100.00 | 100.00"},
        {1, "1 | 100.00 | 200.00 | 201.00 | 199.01"},
        {50, "... | ... | ... | ... | ..."},
        {51, kInfinitySign + " | 100.00 | " + kInfinitySign + " | " + kInfinitySign + " | 12,345.67"}}},
      // The level deposit 5,000 x 0.01 / (1.01^10 - 1) = 477.91 reaches the target.
      {"sinking fund, ten deposits", Calc::SinkingFund,
       [](ScheduleTables& b) {
         b.Term(0.01, 12, 10, /*inPeriods=*/true);
         b.cv.Payment = 5000 * 0.01 / (std::pow(1.01, 10) - 1);
         b.cv.ShowPeriodsDates = 1;
       },
       11,
       {{0, "0 |  |  |  | "}, {1, "1 | 477.91 | 477.91 | 0.00 | 477.91"}, {10, "10 | 477.91 | 4,779.10 | 220.90 | 5,000.00"}}},
      {"investments at the start of each period", Calc::Investments,
       [](ScheduleTables& b) {
         b.Term(0.01, 12, 3, /*inPeriods=*/true);
         b.cv.InputBalance = 1000;
         b.cv.InputPayment = 100;
         b.cv.Payment = 100;
         b.cv.InputDefermentPeriods = 0;
         b.cv.Precision = 4;
         b.cv.ShowPeriodsDates = 1;
       },
       4,
       {{0, "0 | 1,100.0000 | 1,100.0000 | 0.0000 | 1,100.0000"},
        {1, "1 | 100.0000 | 1,200.0000 | 11.0000 | 1,211.0000"},
        {3, "3 | 0.0000 | 1,300.0000 | 36.3411 | 1,336.3411"}}},
      {"fractional withdrawals, one period", Calc::FractionalWithdrawals,
       [](ScheduleTables& b) {
         b.Term(0.01, 12, 1, /*inPeriods=*/true);
         b.cv.InputPayment = 5000;
         b.cv.ShowPeriodsDates = 1;
       },
       1, {{0, "0 | -5,000.00 | 0.00 | 0.00 | 0.00"}}},
      {"savings goal, the last deposit cut to the goal", Calc::SavingsGoal,
       [](ScheduleTables& b) {
         b.cv.PeriodicRate = 0.01;
         b.cv.InputInitialAmount = 1000;
         b.cv.InputPayment = 100;
         b.cv.InputFutureValue = 1350;
         b.cv.InputPaymentPeriods = 12;
         b.cv.PeriodFactor = 1;
         b.cv.MaxTerm = 1200;
         b.cv.DetailPeriods = 3;
         b.cv.PrecisionAmt = 4;
         b.cv.ShowPeriodsDates = 1;
       },
       4,
       {{0, "0 | 100.0000 | 0.0000 | 100.0000 | 1,100.0000"}, {3, "3 | 13.6589 | 13.2311 | 26.8900 | 1,350.0000"}}},
      {"periodic withdrawals that the interest pays for ever", Calc::PeriodicWithdrawals,
       [](ScheduleTables& b) {
         b.cv.PeriodicRate = 0.05;
         b.cv.InputPresentValue = 1000;
         b.cv.InputPayment = 50;
         b.cv.InputPaymentPeriods = 1;
         b.cv.PeriodFactor = 1;
         b.cv.MaxTerm = 100;
         b.cv.DetailPeriods = 102;
         b.cv.ShowPeriodsDates = 1;
       },
       103,
       {{0, "0 |  |  |  | 1,000.00"},
        {100, "100 | -50.00 | 50.00 | 0.00 | 1,000.00"},
        {101, "... | ... | ... | ... | ..."},
        {102, kInfinitySign + " | -50.00 | 50.00 | 0.00 | 1,000.00"}}},
  };
  Check(*this, cases);
}

TEST_F(ScheduleTables, TheDateBondDepreciationAndFactorSchedules) {
  namespace G = MGlobalsAndConstants;
  const auto day = [](std::int32_t d, std::int32_t m, std::int32_t y) { return MDates::DaynumberFromDayMonthYear(d, m, y); };
  // 15 January to 20 July 2009 at 4.5 %, the whole periods and odd days as the results show them.
  const auto interestDates = [&](const char* periods, const char* odd, double interest) {
    return [=](ScheduleTables& b) {
      b.window.dateDays[0] = day(15, 1, 2009);
      b.window.dateDays[1] = day(20, 7, 2009);
      b.window.results[2] = periods;
      b.window.results[3] = odd;
      b.cv.InputRate = 0.045;
      b.cv.Interest = interest;
      G::gPercentageRounding = 3;
    };
  };
  // An asset of 10,000 of depreciation method `type` (the mid-year convention where it has one),
  // amounts without decimals, percentages with `percentDecimals`.
  const auto asset = [](std::int32_t type, double life, std::int32_t percentDecimals) {
    return [=](ScheduleTables& b) {
      b.cv.Depreciation = std::make_unique<OTDepreciation>();
      OTDepreciation& d = *b.cv.Depreciation;
      d.type = type;
      d.cost = 10000;
      d.life = life;
      d.precision = 2;
      d.GenerateTable();
      b.cv.PrecisionAmt = 0;
      G::gPercentageRounding = percentDecimals;
    };
  };
  const std::vector<TableCase> cases = {
      {"compound interest between dates at a fixed rate", Calc::CompoundInterestDates,
       [&](ScheduleTables& b) {
         b.values.FixedVariableInterest = 0;
         b.window.dateDays[0] = day(10, 3, 2009);
         b.window.dateDays[1] = day(20, 8, 2012);
         b.cv.Days = 1259;
         b.cv.InputRate = 0.05;
         b.cv.Interest = 1876.543;
         G::gPercentageRounding = 2;
       },
       1, {{0, D(10, 3, 2009) + " | " + D(20, 8, 2012) + " | 1,259 | 5.00 | 1,876.54"}}},
      {"actuarial interest between dates", Calc::ActuarialInterestDates, interestDates("6", "5", 1234.5678), 1,
       {{0, D(15, 1, 2009) + " | " + D(20, 7, 2009) + " | 6/5 | 4.500 | 1,234.57"}}},
      {"simple interest between dates, continuous", Calc::SimpleInterestDates, interestDates("-", "-", 10), 1,
       {{0, D(15, 1, 2009) + " | " + D(20, 7, 2009) + " | -/- | 4.500 | 10.00"}}},
      // From 31 January, monthly: the last day of each month; the days between as counted
      // actual, 30/360 (31 counts as 30), 30E/360 and actuarially (a whole month is 30 days).
      {"date series from the end of January", Calc::DateSeries,
       [&](ScheduleTables& b) {
         b.cv.InputStartDay = day(31, 1, 2009);
         b.cv.InputPPY = 12;
         b.cv.InputIntervalPeriods = 3;
         b.values.DateAdjustmentDateSeries = 0;
       },
       4,
       {{1, D(28, 2, 2009) + " | 28 | 28 | 28 | 30"},
        {2, D(31, 3, 2009) + " | 31 | 33 | 32 | 30"},
        {3, D(30, 4, 2009) + " | 30 | 30 | 30 | 30"}}},
      // One year from 1 January 2009: 365/365 actual, 365/360 on a 360-day year.
      {"year fractions over a year", Calc::YearFraction,
       [&](ScheduleTables& b) {
         b.cv.InputStartDay = day(1, 1, 2009);
         b.cv.InputEndDay = day(1, 1, 2010);
       },
       47, {{0, "Actual number of days | "}, {1, "act/act | 1.000000000"}, {6, "act/360 | 1.013888889"}, {7, " | "}}},
      // 15 January to 20 July 2009: six whole months and 5 days; no whole year and 186 days.
      {"periods and days", Calc::PeriodsDays,
       [&](ScheduleTables& b) {
         b.cv.InputStartDay = day(15, 1, 2009);
         b.cv.InputEndDay = day(20, 7, 2009);
         b.window.compoundingRows = {{"Monthly", 12}, {"Yearly", 1}};
       },
       2, {{0, "Monthly | 6 | 5"}, {1, "Yearly | 0 | 186"}}},
      {"bank holidays without a calendar", Calc::BankHolidays, [](ScheduleTables&) {}, 0, {}},
      // The United States' holidays of 2009 on weekdays, by the calendar: 1 January (Thursday),
      // the third Mondays of January and February, the last Monday of May, the first Monday of
      // September, the second of October, 11 November (Wednesday), the fourth Thursday of
      // November and 25 December (Friday); 4 July fell on a Saturday and is kept on Friday 3 July.
      {"bank holidays of the United States in 2009", Calc::BankHolidays,
       [](ScheduleTables& b) {
         b.cv.BankHolidays = BundledBankHolidays();
         b.window.holidayCountryKey = "US";
         b.cv.InputHolidaysYear = 2009;
       },
       10,
       {{0, LongDate(1, 1, 2009) + " | New Year's Day"},
        {1, LongDate(19, 1, 2009) + " | Martin Luther King Day"},
        {2, LongDate(16, 2, 2009) + " | Presidents' Day"},
        {3, LongDate(25, 5, 2009) + " | Memorial Day"},
        {4, LongDate(3, 7, 2009) + " | Independence Day (observed)"},
        {5, LongDate(7, 9, 2009) + " | Labor Day"},
        {6, LongDate(12, 10, 2009) + " | Columbus Day"},
        {7, LongDate(11, 11, 2009) + " | Veterans Day"},
        {8, LongDate(26, 11, 2009) + " | Thanksgiving Day"},
        {9, LongDate(25, 12, 2009) + " | Christmas Day"}}},
      {"the Greeks", Calc::BSOptionPricing,
       [](ScheduleTables& b) {
         b.cv.OptionBlackScholes = std::make_unique<OptionBlackScholes>();
         OptionBlackScholes& o = *b.cv.OptionBlackScholes;
         o.greekCallDelta = 0.6368;
         o.greekPutDelta = -0.3632;
         o.greekGamma = 0.01876;
         o.greekVega = 37.524;
         o.greekCallTheta = -6.57;
         o.greekPutTheta = -1.825;
         o.greekCallRho = 53.232;
         o.greekPutRho = -41.89;
       },
       5,
       {{0, "Delta | 0.636800000 | -0.363200000"},
        {2, "Vega | 0.375240000 | 0.375240000"},
        {3, "Theta | -0.018000000 | -0.005000000"},
        {4, "Rho | 0.532320000 | -0.418900000"}}},
      // 1 / 1.1^n and 1.1^n.
      {"single-payment factors at 10 %", Calc::Factors,
       [](ScheduleTables& b) {
         G::gPrecision = {true, true, false, false};
         G::gPrecisionDigits = 3;
         b.cv.InputRate = 0.1;
         b.cv.DetailPeriods = 2;
         b.cv.Precision = 6;
         b.values.FactorPaymentTypeValue = 0;
         b.values.FactorCompoundingType = 2;
       },
       2, {{0, "1 | 0.909091 | 1.100000"}, {1, "2 | 0.826446 | 1.210000"}}},
      // Sum of the years' digits over 4 years: 4, 3, 2 and 1 tenths.
      {"classic depreciation, sum of the years' digits", Calc::DepreciationClassic, asset(2, 4, 4),
       5,
       {{0, "0 |  |  |  | 10,000"},
        {1, "1 | 40.0000 | 4,000 | 4,000 | 6,000"},
        {2, "2 | 30.0000 | 3,000 | 7,000 | 3,000"},
        {4, "4 | 10.0000 | 1,000 | 10,000 | 0"}}},
      // The five-year class under the half-year convention: 20, 32, 19.2, 11.52, 11.52, 5.76 %.
      {"MACRS, five-year class, mid-year convention", Calc::DepreciationMACRS, asset(10, 5, 2),
       7,
       {{1, "1 | 20.00 | 2,000 | 2,000 | 8,000"},
        {3, "3 | 19.20 | 1,920 | 7,120 | 2,880"},
        {6, "6 | 5.76 | 576 | 10,000 | 0"}}},
  };
  Check(*this, cases);
}

// A 6 % coupon paid twice a year, two years to redemption at 5 %: the price is
// 3 / 1.025 + 3 / 1.025^2 + 3 / 1.025^3 + 103 / 1.025^4 = 101.880987, and each coupon period
// earns 2.5 % of the book value while the coupon pays 3, the difference written off the book
// value. The duration, 1.915209 years, is the present values' mean time; its table shows the
// amounts with one decimal more, and the cash flows add up to 3 x 3 + 103.
TEST_F(ScheduleTables, TheBondSchedules) {
  OTBond bond;
  const std::int32_t settlement = MDates::DaynumberFromDayMonthYear(15, 3, 2009);
  const std::int32_t redemption = MDates::DaynumberFromDayMonthYear(15, 3, 2011);
  bond.Properties(2, 0.05, 0.06, settlement, redemption, 100, 100);
  bond.CalculatePrice();
  bond.CalculateDuration();
  const auto inputs = [&](ScheduleTables& b) {
    b.values.BondCouponFrequency = 2;
    b.cv.InputBondYield = 0.05;
    b.cv.InputBondSettlementDay = settlement;
    b.cv.InputBondRedemptionDay = redemption;
    b.cv.InputBondRedemptionValue = 100;
    b.cv.DetailPeriods = bond.bondperiods;
    b.cv.BondCoupon = bond.coupon;
    b.cv.BondPreviousCouponDay = bond.previouscouponday;
    b.cv.BondPreviousPeriodValue = bond.previousperiodvalue;
    b.cv.Sum = bond.durationprice;
    b.cv.PrecisionAmt = 6;
    MGlobalsAndConstants::gPercentageRounding = 2;
  };
  const std::vector<TableCase> cases = {
      {"book values", Calc::BondBookValue, inputs, 5,
       {{1, D(15, 9, 2009) + " | 3.000000 | 2.547025 | -0.452975 | 101.428012"},
        {4, D(15, 3, 2011) + " | 3.000000 | 2.512195 | -0.487805 | 100.000000"}}},
      {"duration", Calc::BondDuration, inputs, 6, {{5, "Totals | 112.0000000 | 101.8809871 | 1.0000000 | 1.9152090"}}},
  };
  Check(*this, cases);
}
