// The first column of the details list: dates or periods, copied from the hidden list that
// keeps both texts of every row.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/rules/rulessteps.h"

namespace {

// Switches the first column of the details list between dates and periods and checks cells,
// heading and stored choice. Schedule sizes the visible and the hidden list alike and writes each
// row through UpdatePeriodsDatesRow, which fills both. ShowPeriodsDates then stores the choice,
// sets the heading and copies the chosen text from the hidden list. The constants belong to two
// separate values, the column choice and the term unit, though both use 0 and 1.
constexpr std::int32_t kDates = 0;
constexpr std::int32_t kPeriods = 1;
constexpr std::int32_t kYears = 0;  // values.DurationType
constexpr std::int32_t kPeriodsUnit = 1;

struct PeriodsDatesColumn : ::testing::Test, MainWindowFixture {
  PeriodsDatesColumn() {
    Open([](WMainSteps& s) { BindRulesSteps(s); });
    w().values->Calculation = Calc::Amortization;
  }
  // A schedule of `rows` rows in both lists, written as the schedule writes it.
  void Schedule(std::int32_t rows) {
    // Both lists are emptied and grown to the same length before any row is written: a row outside
    // a list is not written, and lists of unequal length are not copied.
    w().DetailField.RemoveAllRows();
    w().DetailPeriodsDates.RemoveAllRows();
    w().DetailField.AddRows(rows);
    w().DetailPeriodsDates.AddRows(rows);
    for (std::int32_t row = 1; row <= rows; ++row) w().UpdatePeriodsDatesRow(row, Date(row), Period(row));
  }
  static std::string Date(std::int32_t row) {
    // Gives each row a date of its own, so a cell copied from the wrong row is noticed. Row 1 is
    // 2/1/2000, row 12 is 1/1/2001 and row 120 is 1/1/2010.
    return std::to_string(row % 12 + 1) + "/1/" + std::to_string(2000 + row / 12);
  }
  static std::string Period(std::int32_t row) { return std::to_string(row); }
  std::string Heading() { return w().DetailField.Heading(0); }
  // GetCell counts rows and columns from 1, whereas Heading counts columns from 0, so both helpers
  // mean the same column.
  std::string First(std::int32_t row) { return w().DetailField.GetCell(row, 1); }
};

}  // namespace

TEST_F(PeriodsDatesColumn, AScheduleSwitchesBetweenItsDatesAndPeriodsWithoutBeingComputedAgain) {
  Schedule(120);
  for (std::int32_t row = 1; row <= 120; ++row) ASSERT_EQ(First(row), Date(row)) << "row " << row;
  // Drops the calls made so far, so that the count of CalculateDetails below covers only the two
  // switches.
  log.Clear();

  w().ShowPeriodsDates(kPeriods);
  for (std::int32_t row = 1; row <= 120; ++row)
    ASSERT_EQ(First(row), Period(row)) << "row " << row << " showing periods";
  EXPECT_EQ(Heading(), "Year");
  EXPECT_EQ(w().cv->ShowPeriodsDates, kPeriods);

  w().ShowPeriodsDates(kDates);
  for (std::int32_t row = 1; row <= 120; ++row) ASSERT_EQ(First(row), Date(row)) << "row " << row << " showing dates";
  EXPECT_EQ(Heading(), "Date");
  EXPECT_EQ(w().cv->ShowPeriodsDates, kDates);
  // The hidden list keeps both texts throughout.
  EXPECT_EQ(w().DetailPeriodsDates.GetCell(120, 1), Date(120));
  // Column 1 of the hidden list holds the date and column 2 the period.
  EXPECT_EQ(w().DetailPeriodsDates.GetCell(120, 2), Period(120));
  EXPECT_EQ(log.Count("CalculateDetails"), 0);
  EXPECT_EQ(fakes.sound.beeps, 0);
}

TEST_F(PeriodsDatesColumn, TheHeadingFollowsTheTermUnitExceptWhereRowsAlwaysCountPeriods) {
  struct Case {
    std::int32_t calculation;
    std::int32_t durationType;
    std::int32_t choice;
    const char* heading;
  };
  const Case cases[] = {
      {Calc::Amortization, kYears, kPeriods, "Year"},
      {Calc::Amortization, kPeriodsUnit, kPeriods, "Period"},
      {Calc::Annuity, kYears, kPeriods, "Period"},
      {Calc::DateSeries, kYears, kPeriods, "Period"},
      {Calc::Investments, kYears, kPeriods, "Period"},
      // Their rows are payment periods also for a term in years.
      {Calc::ExtraPrincipalPaymentsLoan, kYears, kPeriods, "Period"},
      {Calc::FractionalWithdrawals, kYears, kPeriods, "Period"},
      {Calc::ExtraPrincipalPaymentsLoan, kYears, kDates, "Date"},
      {Calc::Amortization, kYears, kDates, "Date"},
      {Calc::Amortization, kPeriodsUnit, kDates, "Date"},
      {Calc::Annuity, kPeriodsUnit, kDates, "Date"},
  };
  Schedule(3);
  for (const Case& c : cases) {
    // The calculation and term unit are set directly and the rows stay as they are, so the heading
    // can follow only from these values and the choice.
    w().values->Calculation = c.calculation;
    w().values->DurationType = c.durationType;
    w().ShowPeriodsDates(c.choice);
    EXPECT_EQ(Heading(), c.heading) << "calculation " << c.calculation << ", term unit " << c.durationType
                                    << ", choice " << c.choice;
  }
}

TEST_F(PeriodsDatesColumn, RowsWrittenAfterTheChoiceFollowItAlsoInTheNextCalculation) {
  Schedule(2);
  // Asked for once. The schedules below are written without another call, so UpdatePeriodsDatesRow
  // has to look up the stored choice for itself.
  w().ShowPeriodsDates(kPeriods);
  // A new schedule in 7.
  Schedule(5);
  for (std::int32_t row = 1; row <= 5; ++row) EXPECT_EQ(First(row), Period(row)) << "row " << row;

  // The choice holds in 4.
  w().ChangeCalculation(Calc::PeriodicPayments);
  EXPECT_EQ(w().cv->ShowPeriodsDates, kPeriods);
  Schedule(4);
  for (std::int32_t row = 1; row <= 4; ++row) EXPECT_EQ(First(row), Period(row)) << "row " << row << " in 4";
}

TEST_F(PeriodsDatesColumn, ListsOfDifferentLengthsCopyNothingButTheChoiceAndHeadingChange) {
  Schedule(3);
  // The hidden list now has 4 rows against 3. Nothing is copied, not even the three rows that both
  // lists have, so the cells keep their dates under a heading for periods.
  w().DetailPeriodsDates.AddRows(1);
  w().ShowPeriodsDates(kPeriods);
  for (std::int32_t row = 1; row <= 3; ++row) EXPECT_EQ(First(row), Date(row)) << "row " << row;
  EXPECT_EQ(Heading(), "Year");
  EXPECT_EQ(w().cv->ShowPeriodsDates, kPeriods);
  EXPECT_EQ(fakes.sound.beeps, 0);
}

TEST_F(PeriodsDatesColumn, ARowOutsideTheListsBeepsAtEachWriteAndWritesNothing) {
  Schedule(2);
  // With two rows, 0 and -1 lie before the first row and 3 lies just past the last.
  for (std::int32_t row : {0, -1, 3}) {
    const int before = fakes.sound.beeps;
    w().UpdatePeriodsDatesRow(row, "1/1/2030", "99");
    // A row write touches three cells: the visible first column, the hidden date and the hidden
    // period. Each refused one beeps.
    EXPECT_EQ(fakes.sound.beeps - before, 3) << "row " << row;
  }
  for (std::int32_t row = 1; row <= 2; ++row) {
    EXPECT_EQ(First(row), Date(row));
    EXPECT_EQ(w().DetailPeriodsDates.GetCell(row, 1), Date(row));
    EXPECT_EQ(w().DetailPeriodsDates.GetCell(row, 2), Period(row));
  }
}
