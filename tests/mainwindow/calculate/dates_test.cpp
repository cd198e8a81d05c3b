// The date calculations on the calculation bench. Dates are typed month/day/year; the system's
// short date is the fake service's "MM/DD/YYYY" and its long date the English default.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "dates/daynumbers.h"
#include "mainwindow/calculate/calculatebench.h"
#include "mainwindow/calculationids.h"
#include "widgets/bundledbankholidays.h"

namespace {

using Texts = std::array<std::string, 4>;

std::int32_t Day(std::int32_t day, std::int32_t month, std::int32_t year) {
  return MDates::DaynumberFromDayMonthYear(day, month, year);
}

struct DateCalculations : ::testing::Test, CalculateBench {
  DateCalculations() {
    fakes.dateFormat.leadingZeros = true;
    fakes.dateFormat.fourDigitYear = true;
  }
  // Date field k, open from 1904 to 2200, with its text (month/day/year).
  void Date(std::int32_t k, const std::string& text) {
    w().DoingUpdate = true;
    w().FieldDate(k).PropertiesDaynumber(true, 0, Day(31, 12, 2200));
    w().FieldDate(k).SetText(text);
    w().DoingUpdate = false;
    dates_ += " date " + std::to_string(k) + " " + text;
  }
  void Span(std::int32_t id, const std::string& start, const std::string& end) {
    Calculation(id);
    dates_.clear();
    Date(0, start);
    Date(1, end);
  }
  // Id 29: the start, the number of periods, their length and the date rule.
  void Series(const std::string& start, const std::string& periods, std::int32_t code, std::int32_t rule) {
    Calculation(Calc::DateSeries);
    dates_ = " rule " + std::to_string(rule);
    w().values->DateAdjustmentDateSeries = rule;
    Date(0, start);
    Number(1, periods, 0, 600, kCount, true);
    Periods(1, code);
  }
  // Writes a mark into every result button, so that a test sees which ones a run leaves.
  void Mark() {
    for (std::int32_t k = 0; k < 4; ++k) w().BevelButtonResult(k).SetResult("x");
  }
  std::string Said() { return Describe() + dates_; }

  std::string dates_;
};

}  // namespace

TEST_F(DateCalculations, ExactAndApproximateDaysInEitherOrder) {
  struct Case {
    const char* start;
    const char* end;
    const char* exact;
    const char* approximate;
  };
  const Case cases[] = {
      {"1/31/2009", "3/1/2009", "29", "30"},        {"3/1/2009", "1/31/2009", "29", "30"},
      {"1/31/2008", "3/1/2008", "30", "30"},        {"1/31/2009", "2/1/2009", "1", "0"},
      {"3/15/2007", "6/10/2010", "1,183", "1,165"},
  };
  for (const Case& c : cases) {
    Span(Calc::Time, c.start, c.end);
    Mark();
    Compute();
    EXPECT_EQ(Results(), (Texts{c.exact, c.approximate, "x", "x"})) << Said();
  }
}

TEST_F(DateCalculations, TheTermDateInShortAndLongForm) {
  struct Case {
    const char* days;
    Texts expected;
  };
  const Case cases[] = {
      {"-366", {"02/29/2008", "Friday, February 29, 2008", "x", "x"}},
      {"366", {"03/02/2010", "Tuesday, March 2, 2010", "x", "x"}},
      {"0", {"03/01/2009", "Sunday, March 1, 2009", "x", "x"}},
  };
  for (const Case& c : cases) {
    Calculation(Calc::TermDate);
    dates_.clear();
    Date(0, "3/1/2009");
    Number(1, c.days, -366, 366, kCount, true);
    Mark();
    Compute();
    EXPECT_EQ(Results(), c.expected) << Said();
  }
}

TEST_F(DateCalculations, TheEndOfADateSeries) {
  // Weeks, fortnights and days follow no date rule; 0 periods end on the start.
  for (std::int32_t rule = 0; rule <= 5; ++rule) {
    for (const std::int32_t code : {26, 52, 365}) {
      Series("1/15/2009", "0", code, rule);
      Mark();
      Compute();
      EXPECT_EQ(Results(), (Texts{"Thursday, January 15, 2009", "x", "0", "0"})) << Said();
    }
    Series("1/15/2009", "3", 52, rule);
    Compute();
    EXPECT_EQ(Results(), (Texts{"Thursday, February 5, 2009", "x", "20", "21"})) << Said();
  }
  // One month from 15 January is a Sunday: the business-day rules move it.
  struct Case {
    std::int32_t rule;
    const char* end;
    const char* approximate;
    const char* exact;
  };
  const Case cases[] = {
      {0, "Sunday, February 15, 2009", "30", "31"},
      {2, "Friday, February 13, 2009", "28", "29"},
      {3, "Monday, February 16, 2009", "31", "32"},
  };
  for (const Case& c : cases) {
    Series("1/15/2009", "1", 12, c.rule);
    Compute();
    EXPECT_EQ(Results(), (Texts{c.end, "x", c.approximate, c.exact})) << Said();
  }
}

TEST_F(DateCalculations, LeapDaysAndWholeLeapYears) {
  struct Case {
    const char* start;
    const char* end;
    const char* leapDays;
    const char* leapYears;
  };
  const Case cases[] = {
      {"2/1/2008", "3/1/2008", "1", "0"},   {"12/31/2007", "1/1/2009", "1", "1"}, {"3/1/2008", "2/29/2012", "1", "0"},
      {"12/31/2007", "1/1/2013", "2", "2"}, {"1/1/2001", "1/1/2003", "0", "0"},
  };
  for (const Case& c : cases) {
    Span(Calc::YearFraction, c.start, c.end);
    Mark();
    Compute();
    EXPECT_EQ(Results(), (Texts{c.leapDays, c.leapYears, "x", "x"})) << Said();
  }
}

TEST_F(DateCalculations, WholePeriodsAndStubDays) {
  struct Case {
    std::int32_t code;
    const char* periods;
    const char* stub;
  };
  // From 15 January to 20 March 2009: months back from 20 March to 20 January, then 5 days;
  // 64 days are 9 weeks and 1 day.
  const Case cases[] = {{12, "2", "5"}, {52, "9", "1"}, {365, "64", "0"}, {1, "0", "64"}};
  for (const Case& c : cases) {
    Span(Calc::PeriodsDays, "1/15/2009", "3/20/2009");
    Periods(0, c.code);
    Mark();
    Compute();
    EXPECT_EQ(Results(), (Texts{c.periods, c.stub, "", ""})) << Said();
  }
}

TEST_F(DateCalculations, TheBankHolidaysAreInTheDetails) {
  Calculation(Calc::BankHolidays);
  Number(1, "2009", 2000, 2050, kCount, true);
  Mark();
  Compute();
  EXPECT_EQ(Results(), (Texts{"", "see details", "", ""})) << Said();
}

// Each schedule counts what it shows, whatever an earlier calculation left in the job: the series
// a row for each period after the start's, the tables their rows. The time and the term date have
// no schedule and leave the job as it was.
TEST_F(DateCalculations, EachScheduleCountsItsOwnRows) {
  w().cv->BankHolidays = BundledBankHolidays();
  const std::int32_t ids[] = {Calc::Time,         Calc::TermDate,    Calc::DateSeries,
                              Calc::YearFraction, Calc::PeriodsDays, Calc::BankHolidays};
  for (const std::int32_t id : ids) {
    Span(id, "1/15/2009", "3/20/2009");
    Number(1, "3", 0, 2050, kCount, true);
    if (id == Calc::BankHolidays) Number(1, "2009", 2000, 2050, kCount, true);
    Periods(0, 12);
    Periods(1, 12);
    w().scheduleJob.rowCount = 77;
    w().cv->ResultsCalculated = false;
    Compute();
    EXPECT_TRUE(w().cv->ResultsCalculated) << Said();
    if (id == Calc::Time || id == Calc::TermDate) {
      EXPECT_EQ(w().scheduleJob.rowCount, 77) << Said();
      continue;
    }
    const std::int32_t rows = ScheduleOfJob().RowCount();
    EXPECT_GT(rows, 1) << Said();
    EXPECT_EQ(w().scheduleJob.rowCount, id == Calc::DateSeries ? rows - 1 : rows) << Said();
  }
}
