// The schedule value: column 1's two texts and the choice between them, single-text rows,
// refused writes, overwritten cells, and the columns a run gives the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calculations/miscellaneousschedules.h"
#include "calculations/optionschedules.h"
#include "calculations/rateschedules.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/schedule/scheduletable.h"

// Exercises the schedule table in two stages: first as a plain value that is filled and read
// directly, then as the result of RunScheduleJob, which supplies headings, widths and alignment.
// Writes number rows and columns from 1, while reads number them from 0, so SetCell(3, 5) is read
// back as Cell(2, 4). Rows have to be set before a write can land. Column 1 can keep a date and a
// period together, and the table's choice decides which one Cell returns.
TEST(ScheduleTable, ColumnOneShowsTheChosenTextAndSingleTextsWhateverTheChoice) {
  ScheduleTable t;
  t.SetRowCount(3);
  t.SetFirstColumn(1, "3/15/2009", "0");
  t.SetCell(2, 1, "Totals");
  t.SetCell(3, 5, "0.00");
  struct Case {
    std::int32_t choice;
    const char* row0;
  };
  // The value 7 is neither choice: a row with two texts then shows nothing, while a row with a
  // single text still shows it.
  for (const Case c :
       {Case{ScheduleTable::kShowDates, "3/15/2009"}, Case{ScheduleTable::kShowPeriods, "0"}, Case{7, ""}}) {
    t.SetFirstColumnChoice(c.choice);
    EXPECT_EQ(t.Cell(0, 0), c.row0) << "choice " << c.choice;
    EXPECT_EQ(t.Cell(1, 0), "Totals") << "choice " << c.choice;
    EXPECT_EQ(t.Cell(2, 0), "") << "choice " << c.choice;
  }
  // The loop has left the choice at 7, so these reads show that both texts stay stored whatever is
  // displayed.
  EXPECT_TRUE(t.HasDateAndPeriod(0));
  EXPECT_FALSE(t.HasDateAndPeriod(1));
  EXPECT_EQ(t.DateText(0), "3/15/2009");
  EXPECT_EQ(t.PeriodText(0), "0");
  EXPECT_EQ(t.DateText(1), "");
  EXPECT_EQ(t.Cell(2, 4), "0.00");
  // Writing column 5 marks that cell alone, so an empty cell can be told from one that was
  // written.
  EXPECT_FALSE(t.IsWritten(2, 0));
  EXPECT_TRUE(t.IsWritten(2, 4));
  EXPECT_FALSE(t.IsWritten(2, 3));
}

TEST(ScheduleTable, ARowsTextsChangeWithTheLastWriteAndOtherRowsKeepTheirs) {
  ScheduleTable t;
  t.SetRowCount(2);
  t.SetFirstColumn(1, "d1", "p1");
  t.SetFirstColumn(2, "d2", "p2");
  t.SetCell(1, 5, "1,000.00");
  t.SetCell(2, 5, "0.0000001");
  // The shorter text must replace the longer one completely, leaving none of its characters
  // behind.
  t.SetCell(2, 5, "0.00");
  // A single text written over a date and period replaces both, so the row reads "Balloon" even
  // when periods are chosen.
  t.SetCell(1, 1, "Balloon");
  t.SetFirstColumn(2, "d2", "Residual");
  t.SetFirstColumnChoice(ScheduleTable::kShowPeriods);
  EXPECT_EQ(t.Cell(0, 0), "Balloon");
  EXPECT_FALSE(t.HasDateAndPeriod(0));
  EXPECT_EQ(t.Cell(0, 4), "1,000.00");
  EXPECT_EQ(t.Cell(1, 0), "Residual");
  EXPECT_EQ(t.Cell(1, 4), "0.00");
}

TEST(ScheduleTable, WritesOutsideTheRowsOrColumnsAreRefusedAndCounted) {
  ScheduleTable t;
  EXPECT_FALSE(t.RowsSet());
  // No row count has been set yet, so even row 1 is out of range.
  t.SetCell(1, 2, "x");
  EXPECT_EQ(t.RefusedWrites(), 1);
  t.SetRowCount(2);
  EXPECT_TRUE(t.RowsSet());
  t.SetCell(0, 2, "x");
  t.SetCell(3, 2, "x");
  t.SetCell(1, 0, "x");
  t.SetCell(1, 6, "x");
  t.SetFirstColumn(3, "d", "p");
  // One refusal from before the rows were set plus five after it: rows 0 and 3, columns 0 and 6,
  // and a first-column pair for row 3. SetRowCount does not reset the count, and a refused pair
  // counts once.
  EXPECT_EQ(t.RefusedWrites(), 6);
  for (std::int32_t row = 0; row < 2; ++row)
    for (std::int32_t column = 0; column < ScheduleTable::kMaxColumns; ++column)
      EXPECT_FALSE(t.IsWritten(row, column)) << row << ", " << column;
  // Reads outside the table give an empty text, for a negative index as well as for one past the
  // end.
  EXPECT_EQ(t.Cell(-1, 0), "");
  EXPECT_EQ(t.Cell(2, 0), "");
  EXPECT_EQ(t.Cell(0, 5), "");
  // Zero and negative counts both leave a table without rows.
  for (const std::int32_t rows : {0, -3}) {
    t.SetRowCount(rows);
    EXPECT_EQ(t.RowCount(), 0) << rows;
  }
}

namespace {
struct ScheduleRunColumns : ::testing::Test, ScheduleBench {
  // A calculation's job as the driver runs it.
  ScheduleTable Run(std::int32_t id, const ScheduleJob& job) {
    // The calculation id lives in the shared values as well as in the job, so it is set before the
    // run; RunJob takes it from the job to keep the two equal.
    values.Calculation = id;
    calculations::QuietRun none;
    return details::RunScheduleJob(job, cv, values, startDay, none);
  }
  ScheduleTable RunJob(const ScheduleJob& job) { return Run(job.calculation, job); }
};

// Joins the headings with a mark after each one, so an empty heading or a missing last column
// changes the text.
std::string Headings(const ScheduleTable& t) {
  std::string text;
  for (std::int32_t c = 0; c < t.ColumnCount(); ++c) text += std::string(t.Heading(c)) + "@";
  return text;
}
}  // namespace

// The columns are those the list is laid out with; a body that chooses column 1 gives it the
// heading of the choice, "Year" for a term in years, "Period" for one in periods.
TEST_F(ScheduleRunColumns, TheTableCarriesTheCalculationsColumnsAndTheHeadingOfTheChoice) {
  // The duration type matters once periods are shown: show 1 gives "Year" for type 0 and "Period"
  // for type 1, while show 0 gives "Date".
  struct Case {
    std::int32_t show;
    std::int32_t durationType;
    const char* headings;
  };
  const Case cases[] = {
      {0, 0, "Date@Payments@Interest pmt@Principal pmt@Balance@"},
      {1, 0, "Year@Payments@Interest pmt@Principal pmt@Balance@"},
      {1, 1, "Period@Payments@Interest pmt@Principal pmt@Balance@"},
  };
  for (const Case& c : cases) {
    cv.ShowPeriodsDates = c.show;
    values.DurationType = c.durationType;
    values.Calculation = Calc::Amortization;
    calculations::QuietRun none;
    const ScheduleTable t = details::RunScheduleJob(InstallmentLoanJob(0.01, 1000, 12, 1), cv, values, startDay, none);
    EXPECT_EQ(Headings(t), c.headings) << "show " << c.show << ", duration type " << c.durationType;
    EXPECT_TRUE(t.FirstColumnChosen());
    // Stops the test before the loop below indexes five columns that might not be there.
    ASSERT_EQ(t.ColumnCount(), 5);
    const std::int32_t widths[] = {75, 80, 80, 80, 80};
    for (std::int32_t k = 0; k < 5; ++k) {
      EXPECT_EQ(t.Columns()[static_cast<size_t>(k)].minWidth, widths[k]) << "column " << k;
      EXPECT_EQ(t.Columns()[static_cast<size_t>(k)].align, k == 0 ? ScheduleAlign::Left : ScheduleAlign::Right);
    }
  }
}

TEST_F(ScheduleRunColumns, ColumnsKeepTheirCountWidthsAndAlignmentByCalculation) {
  // This body never chooses a first column, so FirstColumnChosen stays false and column 1 keeps
  // the calculation's own layout, aligned right where the loan's is left.
  ScheduleTable t = Run(Calc::EffectiveRates,
                        {Calc::EffectiveRates, [](const calculations::ScheduleStart&, calculations::ScheduleRun&) {
                           return calculations::EffectiveRatesSchedule(0.05, 2);
                         }});
  ASSERT_EQ(t.ColumnCount(), 2);
  EXPECT_EQ(t.Columns()[0].minWidth, 200);
  EXPECT_EQ(t.Columns()[1].minWidth, 124);
  EXPECT_EQ(t.Columns()[0].align, ScheduleAlign::Right);
  EXPECT_FALSE(t.FirstColumnChosen());

  t = Run(Calc::BSOptionPricing,
          {Calc::BSOptionPricing, [](const calculations::ScheduleStart&, calculations::ScheduleRun&) {
             // Default inputs are enough, since the checks concern the number of rows and columns
             // and an alignment, not the option's figures.
             return calculations::OptionGreeksSchedule(OptionBlackScholes{});
           }});
  ASSERT_EQ(t.ColumnCount(), 3);
  EXPECT_EQ(t.Columns()[2].align, ScheduleAlign::Right);
  EXPECT_EQ(t.RowCount(), 5);

  // The annuity counts periods whatever the term's unit.
  calculations::AnnuityTerms annuity;
  annuity.periodic.rate = 0.12;
  annuity.periodic.compoundingsPerYear = calculations::PeriodsPerYear::kMonthly;
  annuity.periodic.paymentsPerYear = calculations::PeriodsPerYear::kMonthly;
  annuity.periodic.term = 1;
  annuity.amount = 10;
  annuity.deferment = 0;
  cv.ShowPeriodsDates = 1;
  // Type 0 would head a loan's first column "Year"; the annuity must show "Period" all the same.
  values.DurationType = 0;
  // The terms are captured by value, so the job owns its copy and computes the annuity's result
  // from the same terms it passes to the schedule.
  t = RunJob({Calc::Annuity, [annuity](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                return calculations::AnnuitySchedule(annuity, calculations::Annuity(annuity), 2, start, run);
              }});
  EXPECT_EQ(t.Heading(0), "Period");
  ASSERT_EQ(t.RowCount(), 12);
  // One year of monthly payments makes twelve rows, and the twelfth carries period 11, not 12.
  EXPECT_EQ(t.Cell(11, 0), "11");
}
