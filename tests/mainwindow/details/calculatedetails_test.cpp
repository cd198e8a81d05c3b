// The schedule driver: start date, the guard of calculations without a schedule, the closing
// steps, and runs that are never re-entered.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calculations/interestschedules.h"
#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "dates/daynumbers.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/detailssteps.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/rules/rulessteps.h"
#include "mainwindow/savedinputslots.h"
#include "platform/timer.h"

namespace {

// These two values are what ShowPeriodsDates takes and what cv->ShowPeriodsDates holds: 0 puts the
// dates in the first column of the details list, 1 the period numbers.
constexpr std::int32_t kDates = 0;
constexpr std::int32_t kPeriods = 1;

// Fixture with the rules and details steps bound and an installment loan as the current
// calculation. A test sets the job with Loan, calls CalculateDetails and reads both lists back
// through the helpers. Unless a test sets fakes.worker.hold, the rows are in the lists when
// CalculateDetails returns.
struct ScheduleDriver : ::testing::Test, MainWindowFixture {
  ScheduleDriver() {
    Open([](WMainSteps& s) {
      BindRulesSteps(s);
      BindDetailsSteps(s);
      // Until the details area is built: both lists emptied, then n empty rows in each.
      s.DetailSetup.Bind([](WMain& w, std::int32_t rows) {
        w.DetailField.RemoveAllRows();
        w.DetailPeriodsDates.RemoveAllRows();
        w.DetailField.AddRows(rows);
        w.DetailPeriodsDates.AddRows(rows);
      });
    });
    // The guard reads this flag: with it false CalculateDetails leaves everything as it was, so a
    // test of that case has to clear it after setting up its loan.
    w().HasSchedule = true;
    w().values->Calculation = Calc::Amortization;
  }
  // A loan of 100,000 at 0.5 % a month (or `rate` per payment of `perYear` a year) as its
  // calculation leaves it: `rows` years, or `rows` payments when the term is in periods.
  void Loan(std::int32_t rows, bool termInPeriods = false, std::int32_t perYear = 12, double rate = 0.005) {
    w().scheduleJob = InstallmentLoanJob(rate, 100000, perYear, rows, termInPeriods);
    // The start row is not counted here. Loan(60) gives a progress bar that ends at 60 and lists
    // of 61 rows, the first of them period 0.
    w().scheduleJob.rowCount = rows;
    // The term unit decides the first heading when periods are shown: 1 gives "Period", 0 gives
    // "Year".
    w().values->DurationType = termInPeriods ? 1 : 0;
  }
  // Both slots are needed, because a saved day whose valid flag is false is passed over in favour
  // of today. UseToday must be false as well for the saved day to count.
  void SavedStart(std::int32_t day) {
    w().values->SavedInput[Slot::ScheduleStartDate] = day;
    w().values->SavedInputValid[Slot::ScheduleStartDate] = true;
  }
  // The closing steps of a run ran: the progress bar finished, which starts the timer that shows
  // the details triangle again. ArrowOff makes the next closing visible.
  bool Closed() { return w().TimerShowArrowDetails.Mode() == platform::Timer::ModeSingle; }
  void ArrowOff() { w().TimerShowArrowDetails.SetMode(platform::Timer::ModeOff); }
  // Rows and columns of the lists count from 1, so period p stands in row p + 1.
  // DetailPeriodsDates holds both texts of a row, the date in column 1 and the period in column 2,
  // while column 1 of DetailField shows the one that is chosen.
  std::string Date(std::int32_t row) { return w().DetailPeriodsDates.GetCell(row, 1); }
  std::string Period(std::int32_t row) { return w().DetailPeriodsDates.GetCell(row, 2); }
  std::string First(std::int32_t row) { return w().DetailField.GetCell(row, 1); }
  static std::string DateText(std::int32_t day, std::int32_t month, std::int32_t year) {
    return MDates::DaynumberToDateString(MDates::DaynumberFromDayMonthYear(day, month, year));
  }
};

}  // namespace

// Today is cleared to 0 after the clock is set, so the right date can come only from the run
// reading the clock itself. With a term of two years, row 1 is the start and row 3 the same day
// two years later.
TEST_F(ScheduleDriver, WithoutUseTodayOrASavedStartPeriodZeroIsDatedTodayAsTheClockGivesIt) {
  fakes.clock.now = {2011, 7, 4, 9, 30, 0};
  MGlobalsAndConstants::gToday = 0;  // refreshed at every run
  Loan(2);
  w().CalculateDetails();
  EXPECT_EQ(Date(1), DateText(4, 7, 2011));
  EXPECT_EQ(Date(3), DateText(4, 7, 2013));
  EXPECT_EQ(First(1), Date(1));
}

// The saved start wins in just one of the four combinations: UseToday off and the saved day valid.
TEST_F(ScheduleDriver, TheStartDateIsTodayWithUseTodayElseTheSavedStartWhenValid) {
  fakes.clock.now = {2011, 7, 4, 9, 30, 0};
  const std::int32_t saved = MDates::DaynumberFromDayMonthYear(31, 1, 2008);
  struct Case {
    bool useToday;
    bool savedValid;
    std::string expected;
  };
  const Case cases[] = {
      {true, true, DateText(4, 7, 2011)},
      {true, false, DateText(4, 7, 2011)},
      {false, true, DateText(31, 1, 2008)},
      {false, false, DateText(4, 7, 2011)},
  };
  for (const Case& c : cases) {
    w().values->UseToday = c.useToday;
    w().values->SavedInput[Slot::ScheduleStartDate] = saved;
    w().values->SavedInputValid[Slot::ScheduleStartDate] = c.savedValid;
    Loan(1);
    w().CalculateDetails();
    EXPECT_EQ(Date(1), c.expected) << "use today " << c.useToday << ", saved start valid " << c.savedValid;
    // ScheduleStartDay gets today as its second argument, so the rule can be checked apart from
    // the clock: 77 comes back wherever today applies, otherwise the saved day.
    EXPECT_EQ(details::ScheduleStartDay(*w().values, 77), c.useToday || !c.savedValid ? 77 : saved);
  }
}

// A first run fills the lists, so that there is something to lose. The second call, with
// HasSchedule false, must leave the three rows, the pending timer and the visible bar alone,
// unlike a run with the flag set but no rows to write, which still closes.
TEST_F(ScheduleDriver, ACalculationWithoutScheduleLeavesListsTimerAndProgressBarAlone) {
  Loan(2);
  w().CalculateDetails();
  const std::string balance = w().DetailField.GetCell(3, 5);
  w().values->Calculation = Calc::EquivalentRates;
  w().HasSchedule = false;
  w().WaitDetailCalculate.SetMode(platform::Timer::ModeSingle);
  w().ProgressBarCalculating.start();
  log.Clear();

  w().CalculateDetails();
  EXPECT_EQ(w().DetailField.ListCount(), 3);
  EXPECT_EQ(w().DetailField.GetCell(3, 5), balance);
  EXPECT_EQ(w().DetailPeriodsDates.ListCount(), 3);
  EXPECT_EQ(w().WaitDetailCalculate.Mode(), platform::Timer::ModeSingle);
  EXPECT_TRUE(w().ProgressBarCalculating.Visible());
  EXPECT_EQ(log.Count("DetailSetup"), 0);
}

// The timer and the bar are started by hand, as they stand while a schedule is awaited, and the
// run has to put both back. The bar keeps its last value of 60 after it is hidden.
TEST_F(ScheduleDriver, ARunEndsWithTimerOffProgressBarClosedAndTheListRedrawn) {
  Loan(60);
  w().WaitDetailCalculate.SetMode(platform::Timer::ModeSingle);
  w().ProgressBarCalculating.start();
  const std::int32_t width = w().DetailField.Width();
  ArrowOff();
  bool timerOnWhileRowsWritten = false;
  log.watch = [&](WMain& window, const std::string& call) {
    // The logged text carries the arguments too, so a call is recognised by its beginning. The
    // mode of the timer at this moment tells whether the closing steps came before or after the
    // rows.
    if (call.rfind("ShowPeriodsDates", 0) == 0)
      timerOnWhileRowsWritten = window.WaitDetailCalculate.Mode() == platform::Timer::ModeSingle;
  };
  log.Clear();
  w().CalculateDetails();
  // The watch refers to a local variable of this test, while the log belongs to the fixture and
  // lives on after the body ends, so it is taken off here.
  log.watch = nullptr;
  EXPECT_TRUE(timerOnWhileRowsWritten) << "the run closes after its rows";
  EXPECT_EQ(w().WaitDetailCalculate.Mode(), platform::Timer::ModeOff);
  EXPECT_TRUE(Closed());
  EXPECT_FALSE(w().ProgressBarCalculating.Visible());
  EXPECT_EQ(w().ProgressBarCalculating.Value(), 60);
  EXPECT_EQ(w().DetailField.Width(), width);
  EXPECT_EQ(w().DetailField.ListCount(), 61);
}

// No Loan is called, so there is no job for the current calculation, but HasSchedule is still true
// from the fixture. The run then writes nothing and does not call DetailSetup, yet it must close,
// or the bar would stay on screen.
TEST_F(ScheduleDriver, AnIdWithTheFlagSetButNoBodyStillRunsTheClosingSteps) {
  w().values->Calculation = Calc::EquivalentRates;
  w().WaitDetailCalculate.SetMode(platform::Timer::ModeSingle);
  w().ProgressBarCalculating.start();
  ArrowOff();
  w().CalculateDetails();
  EXPECT_EQ(log.Count("DetailSetup"), 0);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(w().WaitDetailCalculate.Mode(), platform::Timer::ModeOff);
  EXPECT_FALSE(w().ProgressBarCalculating.Visible());
}

TEST_F(ScheduleDriver, AnImmediateRunCancelsADeferredRunPendingOnTheTimer) {
  Loan(3);
  // With the details shown and the inputs filled, the timer would start a run when it fires, as
  // the next test shows. That leaves the cancel as the reason why none comes.
  w().values->DetailShown = true;
  w().Steps().InputFilled.Answer(true);
  w().WaitDetailCalculate.SetMode(platform::Timer::ModeSingle);
  w().CalculateDetails();
  // The direct call is logged as well, so the log is cleared before time moves on and the count
  // covers the timer alone.
  log.Clear();
  fakes.scheduler.Advance(1000);
  EXPECT_EQ(log.Count("CalculateDetails"), 0);
}

TEST_F(ScheduleDriver, ADeferredRunFromTheTimerWritesTheSchedule) {
  Loan(3);
  w().values->DetailShown = true;
  w().Steps().InputFilled.Answer(true);
  w().WaitDetailCalculate.SetMode(platform::Timer::ModeSingle);
  // The wait is 500 ms: nothing is listed at 499, and one more millisecond brings the start row
  // and three years. The closing balance of 0.00 shows that the loan was computed to its end.
  fakes.scheduler.Advance(499);
  EXPECT_EQ(w().DetailField.ListCount(), 0);
  fakes.scheduler.Advance(1);
  EXPECT_EQ(w().DetailField.ListCount(), 4);
  EXPECT_EQ(w().DetailField.GetCell(4, 5), "0.00");
}

// Row 1 is period 0, so row 1000 shows 999 and row 1001 is the first to need the separator. The
// choice is set in cv before the run, which must follow it without a call of ShowPeriodsDates by
// the test.
TEST_F(ScheduleDriver, AThousandPeriodsOrMoreShowTheThousandsSeparator) {
  Loan(1000, /*termInPeriods=*/true);
  w().cv->ShowPeriodsDates = kPeriods;
  w().CalculateDetails();
  EXPECT_EQ(First(1000), "999");
  EXPECT_EQ(First(1001), "1,000");
  EXPECT_EQ(w().DetailField.Heading(0), "Period");
}

TEST_F(ScheduleDriver, SwitchingTheFirstColumnAfterARunShowsTheOtherTextOfEveryRowWithoutComputingAgain) {
  Loan(5);
  w().CalculateDetails();
  for (std::int32_t row = 1; row <= 6; ++row) ASSERT_EQ(First(row), Date(row));
  // Cleared after the run, so the two zero counts at the end prove that switching the column
  // neither computes nor sets up the lists again.
  log.Clear();
  w().ShowPeriodsDates(kPeriods);
  for (std::int32_t row = 1; row <= 6; ++row) EXPECT_EQ(First(row), std::to_string(row - 1)) << "row " << row;
  EXPECT_EQ(w().DetailField.Heading(0), "Year");
  w().ShowPeriodsDates(kDates);
  for (std::int32_t row = 1; row <= 6; ++row) EXPECT_EQ(First(row), Date(row)) << "row " << row;
  EXPECT_EQ(log.Count("CalculateDetails"), 0);
  EXPECT_EQ(log.Count("DetailSetup"), 0);
}

// 30 April is the last day of its month, which is where the two rules part. Rule 0 keeps day 30,
// rule 1 keeps to the month's end and gives 31 May and 31 July. On 30 June both agree, so May and
// July tell them apart.
TEST_F(ScheduleDriver, AMonthlyScheduleFrom30AprilFollowsTheDetailsDateRule) {
  SavedStart(MDates::DaynumberFromDayMonthYear(30, 4, 2010));
  Loan(3, /*termInPeriods=*/true);
  w().values->DateAdjustmentDetails = 0;
  w().CalculateDetails();
  EXPECT_EQ(Date(2), DateText(30, 5, 2010));
  EXPECT_EQ(Date(3), DateText(30, 6, 2010));
  EXPECT_EQ(Date(4), DateText(30, 7, 2010));
  w().values->DateAdjustmentDetails = 1;
  w().CalculateDetails();
  EXPECT_EQ(Date(2), DateText(31, 5, 2010));
  EXPECT_EQ(Date(3), DateText(30, 6, 2010));
  EXPECT_EQ(Date(4), DateText(31, 7, 2010));
}

// The nested call comes from the watch on ShowPeriodsDates, in the middle of the outer run. The
// log counts two calls of CalculateDetails, since a refused call is logged too, but one of
// ShowPeriodsDates, and the lists end with the five rows of a single run.
TEST_F(ScheduleDriver, ACallDuringARunIsRefusedAndChangesNothing) {
  Loan(4);
  bool nestedTried = false;
  log.watch = [&](WMain& window, const std::string& call) {
    if (call.rfind("ShowPeriodsDates", 0) == 0 && !nestedTried) {
      // Set before the nested call: if that call were let through, it would reach ShowPeriodsDates
      // and this watch again, without end.
      nestedTried = true;
      EXPECT_TRUE(details::ScheduleRunning());
      window.values->Calculation = Calc::Amortization;
      window.CalculateDetails();
    }
  };
  w().CalculateDetails();
  log.watch = nullptr;
  EXPECT_TRUE(nestedTried);
  EXPECT_FALSE(details::ScheduleRunning());
  EXPECT_EQ(log.Count("CalculateDetails"), 2);
  EXPECT_EQ(log.Count("ShowPeriodsDates"), 1);
  EXPECT_EQ(w().DetailField.ListCount(), 5);
  EXPECT_EQ(w().DetailPeriodsDates.ListCount(), 5);
  EXPECT_EQ(w().DetailField.GetCell(5, 5), "0.00");
}

TEST_F(ScheduleDriver, AHundredYearsOfDailyPaymentsCompleteInOneCallWithNoTimerFiring) {
  Loan(100, false, 365, 0.0001);
  int fired = 0;
  // A repeating timer of 1 ms would fire at the least advance of the fake clock, so a count of 0
  // together with an unchanged NowMs shows that the run lets no time pass and handles no timer on
  // the way. The loan has 100 × 365 = 36,500 payments, gathered into 100 yearly rows after the
  // start row.
  platform::Timer other("Other");
  other.Action.Handle([&] { ++fired; });
  other.SetPeriod(1);
  other.SetMode(platform::Timer::ModeMultiple);
  const long long before = fakes.scheduler.NowMs();
  w().CalculateDetails();
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(fakes.scheduler.NowMs(), before);
  ASSERT_EQ(w().DetailField.ListCount(), 101);
  EXPECT_EQ(Period(101), "100");
  EXPECT_EQ(w().DetailField.GetCell(101, 5), "0.00");
  // The last year's 365 payments of PMT(0.01 %, 36,500, 100,000) = 10.266897.
  EXPECT_EQ(w().DetailField.GetCell(101, 2), "3,747.42");
}

// The calculation hands its schedule the dates and counts it computed with; the driver runs the
// job only while its calculation is the current one.
TEST_F(ScheduleDriver, TheJobOfTheCurrentCalculationWritesItsRowsAndAJobOfAnotherDoesNot) {
  // The span from 15 January to 20 July is six full months, up to 15 July, and five days, which
  // column 3 shows as 6/5. Both numbers are handed over in the results.
  calculations::InterestDatesTerms t;
  t.span = {MDates::DaynumberFromDayMonthYear(15, 1, 2009), MDates::DaynumberFromDayMonthYear(20, 7, 2009)};
  t.rate = 0.045;
  calculations::ActuarialInterestResults r;
  r.count.fullPeriods = 6;
  r.count.stubDays = 5;
  // The job names the calculation it belongs to, and its function holds copies of the terms and
  // results. The driver compares that name with the current calculation before it runs the job.
  w().scheduleJob = {Calc::ActuarialInterestDates,
                     [t, r](const calculations::ScheduleStart&, calculations::ScheduleRun&) {
                       return calculations::InterestDatesSchedule(t, r);
                     }};
  w().values->Calculation = Calc::ActuarialInterestDates;
  w().CalculateDetails();
  ASSERT_EQ(w().DetailField.ListCount(), 1);
  EXPECT_EQ(w().DetailField.GetCell(1, 1), DateText(15, 1, 2009));
  EXPECT_EQ(w().DetailField.GetCell(1, 2), DateText(20, 7, 2009));
  EXPECT_EQ(w().DetailField.GetCell(1, 3), "6/5");

  // Without this the row of the first run would still be listed, and the count could not show
  // whether the second call wrote anything.
  w().DetailField.RemoveAllRows();
  w().values->Calculation = Calc::SimpleInterestDates;
  w().CalculateDetails();
  EXPECT_EQ(w().DetailField.ListCount(), 0) << "the job holds the terms of another calculation";
}

TEST_F(ScheduleDriver, TheListsReadTheKeptScheduleAndSwitchingItsFirstColumnKeepsTheSelection) {
  Loan(5);
  w().CalculateDetails();
  ASSERT_TRUE(w().DetailField.ShowsGivenRows());
  ASSERT_TRUE(w().DetailPeriodsDates.ShowsGivenRows());
  EXPECT_EQ(w().DetailField.ListCount(), w().DetailSchedule.RowCount());
  // The table counts from 0 and the list from 1, so cell (6, 5) of the list is cell (5, 4) of the
  // table.
  EXPECT_EQ(w().DetailField.GetCell(6, 5), w().DetailSchedule.Cell(5, 4));
  EXPECT_EQ(Period(4), w().DetailSchedule.PeriodText(3));
  w().DetailField.SetSelected(2, true);
  w().ShowPeriodsDates(kPeriods);
  EXPECT_EQ(First(3), "2");
  EXPECT_TRUE(w().DetailField.Selected(2)) << "the same rows, the other text";
  w().CalculateDetails();
  EXPECT_EQ(w().DetailField.SelCount(), 0) << "a new run's rows come unselected";
  EXPECT_EQ(First(3), "2") << "the choice holds for the next run";
}

// The window keeps the value it showed: its cells are the list's, row for row, and after the
// first column is switched the table's choice shows what the list shows.
TEST_F(ScheduleDriver, TheWindowKeepsTheScheduleItShowsInTheList) {
  Loan(3);
  w().CalculateDetails();
  // A reference, so the checks after each switch read the table as it is then, not as it was after
  // the run.
  const ScheduleTable& t = w().DetailSchedule;
  ASSERT_EQ(t.RowCount(), w().DetailField.ListCount());
  ASSERT_EQ(t.RowCount(), 4);
  for (std::int32_t row = 0; row < t.RowCount(); ++row) {
    EXPECT_EQ(t.DateText(row), Date(row + 1)) << "row " << row;
    EXPECT_EQ(t.PeriodText(row), Period(row + 1)) << "row " << row;
    for (std::int32_t column = 0; column < 5; ++column)
      EXPECT_EQ(t.Cell(row, column), w().DetailField.GetCell(row + 1, column + 1))
          << "row " << row << ", column " << column;
  }
  EXPECT_EQ(t.Heading(0), w().DetailField.Heading(0));
  EXPECT_EQ(fakes.sound.beeps, 0);
  // Away from the dates and back to them, so both directions of the switch are compared between
  // table and list.
  for (const std::int32_t choice : {kPeriods, kDates}) {
    w().ShowPeriodsDates(choice);
    for (std::int32_t row = 0; row < t.RowCount(); ++row)
      EXPECT_EQ(t.Cell(row, 0), First(row + 1)) << "choice " << choice << ", row " << row;
    EXPECT_EQ(t.Heading(0), w().DetailField.Heading(0)) << "choice " << choice;
  }
}

namespace {
// The job of `inner` that notes, as it begins, whether its run is already told to stop.
ScheduleJob NotingStop(const ScheduleJob& inner, bool& stopAtStart) {
  return {inner.calculation,
          [rows = inner.rows, &stopAtStart](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
            stopAtStart = run.Stop();
            return rows(start, run);
          },
          inner.rowCount};
}
}  // namespace

TEST_F(ScheduleDriver, ANewerKeystrokeCancelsTheRunUnderWayWhoseRowsAreNeverShown) {
  // With hold set, the worker keeps a run until Release, so the test can act between the start of
  // a run and its end.
  fakes.worker.hold = true;
  Loan(30);
  bool stopAtStart = false;
  w().scheduleJob = NotingStop(w().scheduleJob, stopAtStart);
  w().ProgressBarCalculating.start();
  w().CalculateDetails();
  const int run = fakes.worker.LastRun();
  ASSERT_EQ(fakes.worker.Held(), 1u);
  EXPECT_EQ(w().DetailField.ListCount(), 0) << "nothing shown while the run is under way";
  EXPECT_TRUE(w().ProgressBarCalculating.Visible());
  log.Clear();
  // The timer mode is reset twice. The first reset lets the closing at the keystroke be seen, the
  // second lets a further closing at the release be seen, which must not happen.
  ArrowOff();

  w().FieldInput(4).SetText("5");
  EXPECT_TRUE(fakes.worker.Cancelled(run));
  EXPECT_TRUE(Closed()) << "the run's closing steps run with its cancel";
  EXPECT_FALSE(w().ProgressBarCalculating.Visible());
  ArrowOff();

  // The cancelled work still runs when it is released. It finds its stop flag already set, and its
  // result is dropped instead of being shown.
  ASSERT_TRUE(fakes.worker.Release());
  EXPECT_TRUE(stopAtStart) << "the schedule is told to stop";
  EXPECT_EQ(w().DetailField.ListCount(), 0) << "the cancelled run's rows are never shown";
  EXPECT_EQ(log.Count("ShowPeriodsDates"), 0);
  EXPECT_FALSE(Closed()) << "the cancelled run's end closes nothing again";
}

// Of two runs, the second started before the first ended, only the second reaches the lists.
TEST_F(ScheduleDriver, TheRowsShownBelongToTheLastRunStarted) {
  fakes.worker.hold = true;
  Loan(3);
  w().CalculateDetails();
  const int first = fakes.worker.LastRun();
  Loan(5);
  w().CalculateDetails();
  EXPECT_TRUE(fakes.worker.Cancelled(first));
  ArrowOff();
  ASSERT_TRUE(fakes.worker.Release());
  EXPECT_EQ(w().DetailField.ListCount(), 0) << "the first run shows nothing";
  EXPECT_FALSE(Closed()) << "the first run's end closes nothing";
  ASSERT_TRUE(fakes.worker.Release());
  EXPECT_EQ(w().DetailField.ListCount(), 6) << "five years and the start row";
  EXPECT_EQ(w().DetailField.GetCell(6, 5), "0.00");
  EXPECT_TRUE(Closed()) << "the second run closes";
}

// The bar is the window's: the worker only keeps the steps, and the window hands them to the
// bar from its timer while the run goes on.
TEST_F(ScheduleDriver, TheProgressOfARunReachesTheBarFromTheWindowsTimer) {
  fakes.worker.hold = true;
  Loan(100, /*termInPeriods=*/true);
  // Starts at -1, so a job that did not run cannot be mistaken for a bar that still stood at 0.
  std::int32_t maximumDuringWork = -1;
  w().scheduleJob.Bind(
      Calc::Amortization,
      [rows = w().scheduleJob.rows, this, &maximumDuringWork](const calculations::ScheduleStart& start,
                                                              calculations::ScheduleRun& run) {
        calculations::Schedule s = rows(start, run);
        maximumDuringWork = w().ProgressBarCalculating.Maximum();
        return s;
      },
      100);
  w().ProgressBarCalculating.start();
  w().CalculateDetails();
  // RunWork and Deliver are the two halves of a release, the computing and the handing over.
  // Between them the steps exist but the rows are not shown, and there the window's timer has to
  // move the bar.
  ASSERT_TRUE(fakes.worker.RunWork());
  EXPECT_EQ(maximumDuringWork, 0) << "the schedule's steps do not reach the bar from the worker";
  fakes.scheduler.Advance(100);
  EXPECT_GE(w().ProgressBarCalculating.Maximum(), 100);
  EXPECT_GE(w().ProgressBarCalculating.Value(), 90) << "the bar moved to the last tenth the schedule reached";
  EXPECT_EQ(w().DetailField.ListCount(), 0);
  ASSERT_TRUE(fakes.worker.Deliver());
  EXPECT_EQ(w().DetailField.ListCount(), 101);
  EXPECT_FALSE(w().ProgressBarCalculating.Visible());
  EXPECT_EQ(w().WaitDetailCalculate.Mode(), platform::Timer::ModeOff);
  const std::size_t pending = fakes.scheduler.Pending();
  fakes.scheduler.Advance(1000);
  EXPECT_LE(fakes.scheduler.Pending(), pending) << "the window's poll of the run has stopped";
}

TEST_F(ScheduleDriver, ARunUnderWayWhenTheWindowGoesIsCancelledAndDeliversNothing) {
  fakes.worker.hold = true;
  Loan(30);
  w().CalculateDetails();
  // The run's number is taken before the window goes, since its cancel can then still be looked up
  // in the fixture's worker.
  const int run = fakes.worker.LastRun();
  window.reset();
  EXPECT_TRUE(fakes.worker.Cancelled(run));
  EXPECT_TRUE(fakes.worker.Release()) << "the work returns and its done is dropped";
  // No expectation follows: time moves on to show that no timer of the window is left to act on it
  // once it is gone.
  fakes.scheduler.Advance(1000);
}

// A key typed during the 500 ms wait before the schedule: the waiting run would compute the
// schedule of the earlier input, so it goes too; the next calculation starts its own.
TEST_F(ScheduleDriver, ANewerKeystrokeDuringTheWaitDropsTheWaitingRunOfTheEarlierInput) {
  Loan(30);
  w().values->DetailShown = true;
  w().Steps().InputFilled.Answer(true);
  w().WaitDetailCalculate.SetMode(platform::Timer::ModeSingle);
  w().ProgressBarCalculating.start();
  // At 300 ms the wait has 200 ms left. The key must drop the run and close at once, and the later
  // advance of 1000 ms goes well past the moment when the timer would have fired.
  fakes.scheduler.Advance(300);
  log.Clear();
  ArrowOff();
  w().FieldInput(4).SetText("5");
  EXPECT_EQ(w().WaitDetailCalculate.Mode(), platform::Timer::ModeOff);
  EXPECT_FALSE(w().ProgressBarCalculating.Visible());
  EXPECT_TRUE(Closed());
  fakes.scheduler.Advance(1000);
  EXPECT_EQ(log.Count("CalculateDetails"), 0) << "no schedule of the earlier input";
  EXPECT_EQ(w().DetailField.ListCount(), 0);
}

// The schedule is computed while the timer waits; the timer only releases the rows, at once when
// they are ready. A start that changed meanwhile computes anew.
TEST_F(ScheduleDriver, AScheduleComputedAheadShowsWhenTheTimerFiresAndNotBefore) {
  fakes.worker.hold = true;
  Loan(30);
  w().values->DetailShown = true;
  w().Steps().InputFilled.Answer(true);
  w().WaitDetailCalculate.SetMode(platform::Timer::ModeSingle);
  w().ProgressBarCalculating.start();
  // Starts the run without waiting for the timer. Its rows arrive first here and are held back
  // until the 500 ms are over; the same run number afterwards shows that the timer used them
  // instead of computing again.
  details::ComputeAhead(w());
  const int ahead = fakes.worker.LastRun();
  ASSERT_EQ(fakes.worker.Held(), 1u);
  ASSERT_TRUE(fakes.worker.Release());
  EXPECT_EQ(w().DetailField.ListCount(), 0) << "the rows wait for the timer";
  EXPECT_TRUE(w().ProgressBarCalculating.Visible());
  fakes.scheduler.Advance(500);
  EXPECT_EQ(fakes.worker.LastRun(), ahead) << "no second run";
  EXPECT_EQ(w().DetailField.ListCount(), 31);
  EXPECT_FALSE(w().ProgressBarCalculating.Visible());

  // The saved start differs from the one the run ahead took.
  w().WaitDetailCalculate.SetMode(platform::Timer::ModeSingle);
  details::ComputeAhead(w());
  const int stale = fakes.worker.LastRun();
  // The start is changed after the run ahead has taken its own. When the timer fires, the starts
  // no longer agree, so that run is cancelled and a new one, numbered one higher, takes its place.
  w().values->UseToday = false;
  SavedStart(MDates::DaynumberFromDayMonthYear(30, 4, 2010));
  fakes.scheduler.Advance(500);
  EXPECT_TRUE(fakes.worker.Cancelled(stale));
  EXPECT_EQ(fakes.worker.LastRun(), stale + 1);
  // Both the cancelled run and its successor may be held, so the worker is emptied. The 31 rows of
  // the first part are still listed until then, which is why the start date and not the row count
  // is checked.
  while (fakes.worker.Release()) {
  }
  EXPECT_EQ(Date(1), DateText(30, 4, 2010));
}
