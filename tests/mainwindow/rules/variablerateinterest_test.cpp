// Interest over the variable-rate table. The worked cases are computed by hand from the
// table's periods: each piece grows by (1 + rate)^(days / 365) under act/365 F, compounded once
// a year, or earns rate x days / 365 on the start value with compounding never.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "dates/daycount.h"
#include "dates/daynumbers.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/rules/rulessteps.h"
#include "mainwindow/rules/variablerateinterest.h"
#include "tables/maintable.h"

namespace {

std::int32_t Day(std::int32_t day, std::int32_t month, std::int32_t year) {
  return MDates::DaynumberFromDayMonthYear(day, month, year);
}

struct VariableRate : ::testing::Test, MainWindowFixture {
  VariableRate() {
    WMain& w = Open([](WMainSteps& s) { BindRulesSteps(s); });
    w.cv->Actual = true;
    w.values->DayCountMethod = 0;
    w.carried.CompoundingType = 2;
    w.cv->InputCompoundingPeriods = 1;
    w.cv->Precision = 2;
    w.values->RoundInterestType = 1;
  }
  // Periods starting on the given days, the last day the end record; rates in percent.
  void Table(std::vector<std::int32_t> days, const std::vector<double>& rates) {
    days.insert(days.begin(), 0);
    std::vector<double> all{0.0};
    all.insert(all.end(), rates.begin(), rates.end());
    all.push_back(0.0);
    w().mainTable.startDay = days;
    w().mainTable.rate = all;
  }
  void UseSimpleInterest() {
    w().carried.CompoundingType = 1;
    w().cv->InputCompoundingPeriods = 0;
  }
  // The days and interest of the periods StartIndex to EndIndex: "365/110.00 365/137.15 0/0.00".
  std::string Pieces() {
    std::string text;
    for (std::int32_t i = w().cv->StartIndex; i <= w().cv->EndIndex; ++i) {
      char interest[32];
      std::snprintf(interest, sizeof interest, "%.2f", w().cv->PeriodicInterestAmount.at(static_cast<size_t>(i)));
      text +=
          (text.empty() ? "" : " ") + std::to_string(w().cv->PeriodicDays.at(static_cast<size_t>(i))) + "/" + interest;
    }
    return text;
  }
};

}  // namespace

TEST_F(VariableRate, WorkedCaseOverThreePeriods) {
  Table({1000, 1365, 1730, 2095}, {5, 6, 8});
  // 2000 x 1.055 = 2110.00, then 2110 x 1.065 = 2247.15; the end day opens period 3.
  EXPECT_NEAR(w().CalculateTable(2000, 1000, 1730, 0.005), 2247.15, 1e-9);
  EXPECT_EQ(w().cv->StartIndex, 1);
  EXPECT_EQ(w().cv->EndIndex, 3);
  EXPECT_EQ(Pieces(), "365/110.00 365/137.15 0/0.00");
  EXPECT_EQ(w().cv->PeriodicDays.size(), 5u);
  EXPECT_EQ(w().cv->PeriodicDays[0], 0);

  // Compounding never: 2000 x 5.5 % and 2000 x 6.5 %.
  UseSimpleInterest();
  EXPECT_NEAR(w().CalculateTable(2000, 1000, 1730, 0.005), 2240.00, 1e-9);
  EXPECT_EQ(Pieces(), "365/110.00 365/130.00 0/0.00");
}

TEST_F(VariableRate, PiecesFollowThePeriodsOfTheDays) {
  Table({1000, 1365, 1730, 2095}, {5, 6, 8});
  struct Case {
    const char* what;
    std::int32_t start, end;
    std::int32_t startIndex, endIndex;
    const char* pieces;
    double result;
  };
  const Case cases[] = {
      // 2000 x 1.05^(100/365)
      {"one period", 1100, 1200, 1, 1, "100/26.91", 2026.91},
      // 2000 x 1.05^(265/365) = 2072.12, then x 1.06^(35/365)
      {"two neighbouring periods", 1100, 1400, 1, 2, "265/72.12 35/11.61", 2083.73},
      {"a start on a period's first day", 1365, 1400, 2, 2, "35/11.21", 2011.21},
      {"an end on a period's first day", 1100, 1365, 1, 2, "265/72.12 0/0.00", 2072.12},
      {"equal start and end", 1500, 1500, 2, 2, "0/0.00", 2000.00},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(w().CalculateTable(2000, c.start, c.end, 0), c.result, 1e-9) << c.what;
    EXPECT_EQ(w().cv->StartIndex, c.startIndex) << c.what;
    EXPECT_EQ(w().cv->EndIndex, c.endIndex) << c.what;
    EXPECT_EQ(Pieces(), c.pieces) << c.what;
  }
}

TEST_F(VariableRate, TheAddedRateRaisesEveryTableRate) {
  Table({1000, 1365, 1730}, {5, 6});
  UseSimpleInterest();
  // 1000 x 5.5 % and 1000 x 6.5 % over one year each.
  EXPECT_NEAR(w().CalculateTable(1000, 1000, 1730, 0.005), 1120.00, 1e-9);
  EXPECT_EQ(Pieces(), "365/55.00 365/65.00");
}

TEST_F(VariableRate, CompoundingNeverEarnsOnTheStartValueInEveryPeriod) {
  Table({1000, 1365, 1730, 2095}, {5, 6, 8});
  UseSimpleInterest();
  // 1000 x (5 % + 6 % + 8 % x 100 / 365)
  EXPECT_NEAR(w().CalculateTable(1000, 1000, 1830, 0), 1131.92, 1e-9);
  EXPECT_EQ(Pieces(), "365/50.00 365/60.00 100/21.92");
}

TEST_F(VariableRate, ActualNoLeapLeavesOutTheTwentyNinthOfFebruary) {
  Table({Day(1, 1, 2008), Day(1, 1, 2009), Day(1, 1, 2010)}, {5, 6});
  w().values->DayCountMethod = 21;
  w().CalculateTable(1000, Day(1, 2, 2008), Day(1, 6, 2008), 0);
  EXPECT_EQ(w().cv->PeriodicDays[1], 120);
  // Across the new year: the 29 February 2008 lies in the first piece only.
  w().CalculateTable(1000, Day(1, 2, 2008), Day(1, 3, 2009), 0);
  EXPECT_EQ(Pieces(), "334/45.66 59/9.90");
}

TEST_F(VariableRate, InterestDaysAgreeWithTheDayCountOfTheSpan) {
  struct Case {
    std::int32_t code;
    bool actual;
    std::int32_t from, to;
    std::int32_t days;
  };
  const Case cases[] = {
      {0, true, Day(1, 2, 2008), Day(1, 6, 2008), 121},
      {21, true, Day(1, 2, 2008), Day(1, 6, 2008), 120},
      // A 29 February on the end day is not left out, one on the start day is.
      {21, true, Day(1, 3, 2007), Day(29, 2, 2008), 365},
      {21, true, Day(29, 2, 2008), Day(1, 3, 2009), 365},
      {3, false, Day(15, 1, 2008), Day(15, 5, 2008), 120},
      {3, false, Day(31, 1, 2008), Day(31, 3, 2008), 60},
      // 13 / 360 x 360 is 12.999999999999998: truncated it would lose the day.
      {4, false, Day(1, 1, 2008), Day(14, 1, 2008), 13},
      {4, false, Day(1, 1, 2008), Day(3, 3, 2008), 62},
  };
  for (const Case& c : cases) {
    const std::int32_t days = rules::InterestDays(c.code, c.actual, c.from, c.to);
    EXPECT_EQ(days, c.days) << "code " << c.code << " from day " << c.from << " to day " << c.to;
    // The code's own year fraction gives the same days.
    const double perYear = c.actual ? 365.0 : 360.0;
    EXPECT_NEAR(MDaycount::Daycount(c.code, c.from, c.to) * perYear, days, 1e-9) << "code " << c.code;
  }
}

TEST_F(VariableRate, ThirtyDayPiecesAddUpToTheSpan) {
  Table({Day(1, 1, 2008), Day(1, 3, 2008), Day(1, 1, 2009)}, {5, 6});
  w().cv->Actual = false;
  w().values->DayCountMethod = 3;
  w().CalculateTable(1000, Day(15, 1, 2008), Day(15, 5, 2008), 0);
  EXPECT_EQ(w().cv->PeriodicDays[1], 46);
  EXPECT_EQ(w().cv->PeriodicDays[2], 74);
  EXPECT_EQ(w().cv->PeriodicDays[1] + w().cv->PeriodicDays[2],
            rules::InterestDays(3, false, Day(15, 1, 2008), Day(15, 5, 2008)));
}

TEST_F(VariableRate, DaysOutsideTheTableStayWithinItsArrays) {
  Table({1000, 1365, 1730}, {5, 6});
  // Before the first period: counted in period 1 from the start day.
  EXPECT_NEAR(w().CalculateTable(1000, 900, 1365, 0), 1000 * std::pow(1.05, 465.0 / 365), 0.005);
  EXPECT_EQ(w().cv->StartIndex, 1);
  // At and beyond the table's end: the last period runs on to the end day.
  for (std::int32_t end : {1730, 1800, 100000}) {
    w().CalculateTable(1000, 1000, end, 0);
    EXPECT_EQ(w().cv->EndIndex, 2) << "end day " << end;
    EXPECT_EQ(w().cv->PeriodicDays[2], end - 1365) << "end day " << end;
  }
  w().CalculateTable(1000, 5000, 6000, 0);
  EXPECT_EQ(w().cv->StartIndex, 2);
  EXPECT_EQ(w().cv->EndIndex, 2);
}

TEST_F(VariableRate, TablesWithoutPeriodsReadNothingOutside) {
  // Before any table was read: records 0 only.
  w().mainTable = {};
  EXPECT_EQ(w().CalculateTable(1000, 1000, 2000, 0), 1000);
  EXPECT_LT(w().cv->EndIndex, w().cv->StartIndex);
  EXPECT_EQ(w().cv->PeriodicDays.size(), 1u);
  // The end record alone: its one period is index 1.
  w().mainTable.startDay = {0, 1000};
  w().mainTable.rate = {0, 5};
  EXPECT_NEAR(w().CalculateTable(1000, 1000, 1365, 0), 1050, 1e-9);
  EXPECT_EQ(w().cv->StartIndex, 1);
  EXPECT_EQ(w().cv->EndIndex, 1);
}

TEST_F(VariableRate, TheStepServesTheWindowsSlot) {
  Table({1000, 1365, 1730, 2095}, {5, 6, 8});
  EXPECT_NEAR(w().CalculateTable(2000, 1000, 1730, 0.005), 2247.15, 1e-9);
  EXPECT_EQ(log.Count("CalculateTable"), 1);
}
