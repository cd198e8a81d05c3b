// Typing and deferred calculation: each edit clears the results and calculates at once or after
// the wait, the schedule follows with the progress bar, a field is written again in the
// system's format when the user leaves it, and the limits between fields follow the typing.
// Times run on the virtual clock of the fake services.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "mainwindow/form/mminmax.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/wholewindow.h"

namespace {

namespace G = MGlobalsAndConstants;

enum { kPercent = 0, kAmount = 1, kCount = 2 };

struct Typing : ::testing::Test, MainWindowFixture {
  // Whether every input but the one typed is present; the typed field decides the rest.
  bool othersPresent = true;
  std::vector<long long> calculated, scheduled;
  std::vector<std::string> resultsBefore;

  // The dispatcher's frame as far as these cases need it: the guard, a result, and the tail that
  // fills the schedule at once or after the wait with the progress bar.
  WMain& OpenTyping(int field = 4) {
    WMain& w = Open([this, field](WMainSteps& s) {
      s.InputFilled.Bind([this, field](WMain& w) { return othersPresent && w.FieldInput(field).IsValid; });
      s.Calculate.Bind([this](WMain& w) {
        w.cv->ErrorNegativePayment = false;
        if (!w.InputFilled() || w.DoingUpdate || w.IsRestoring) return;
        calculated.push_back(fakes.scheduler.NowMs());
        resultsBefore.push_back(w.BevelButtonResult(0).Result());
        w.BevelButtonResult(0).SetResult("599.55");
        if (w.values->DetailShown && !w.cv->ErrorNegativePayment) {
          if (w.scheduleJob.rowCount > 1) {
            w.WaitDetailCalculate.SetMode(platform::Timer::ModeSingle);
            w.ProgressBarCalculating.start();
          } else {
            w.CalculateDetails();
          }
        }
        w.DetailString.SetEnabled(true);
        w.cv->ResultsCalculated = true;
      });
      s.CalculateDetails.Bind([this](WMain& w) {
        scheduled.push_back(fakes.scheduler.NowMs());
        w.ProgressBarCalculating.done();
      });
    });
    w.values->Calculation = Calc::Amortization;
    w.FieldInput(field).Properties(true, false, 0, MMinMax::gMaxAmt, kAmount);
    // Past the arrow's first showing, 100 ms after the window was created.
    fakes.scheduler.Advance(1000);
    return w;
  }
  void Type(platform::TextField& field, const std::string& keys) {
    for (char key : keys) field.TypeKey(std::string(1, key));
  }
};

}  // namespace

TEST_F(Typing, WithTheDetailsClosedEveryKeystrokeCalculatesAfterClearingTheResults) {
  WMain& w = OpenTyping();
  w.values->DetailShown = false;
  Type(w.FieldInput(4), "1200");
  EXPECT_EQ(calculated.size(), 4u);
  EXPECT_EQ(resultsBefore, (std::vector<std::string>(4, ""))) << "each run found the results cleared";
  EXPECT_EQ(w.BevelButtonResult(0).Result(), "599.55");
  EXPECT_TRUE(w.cv->ResultsCalculated);
  fakes.scheduler.Advance(5000);
  EXPECT_EQ(calculated.size(), 4u) << "no timer is involved";
  EXPECT_TRUE(scheduled.empty());
}

TEST_F(Typing, WithTheDetailsOpenTheCalculationWaitsForThePauseAndTheScheduleFollows) {
  WMain& w = OpenTyping();
  w.values->DetailShown = true;
  w.scheduleJob.rowCount = 360;
  w.HasSchedule = true;
  const long long t0 = fakes.scheduler.NowMs();
  for (char key : std::string("1200")) {
    w.FieldInput(4).TypeKey(std::string(1, key));
    fakes.scheduler.Advance(100);
  }
  EXPECT_TRUE(calculated.empty());
  EXPECT_EQ(w.BevelButtonResult(0).Result(), "");
  fakes.scheduler.Advance(399);  // t0 + 799
  EXPECT_TRUE(calculated.empty());
  fakes.scheduler.Advance(1);
  EXPECT_EQ(calculated, std::vector<long long>{t0 + 800}) << "500 ms after the last key, at 300 ms";
  EXPECT_TRUE(w.ProgressBarCalculating.Visible());
  EXPECT_FALSE(w.DetailString.Visible());
  fakes.scheduler.Advance(499);
  EXPECT_TRUE(scheduled.empty());
  fakes.scheduler.Advance(1);
  EXPECT_EQ(scheduled, std::vector<long long>{t0 + 1300});
  EXPECT_FALSE(w.ProgressBarCalculating.Visible());
  EXPECT_FALSE(w.DetailString.Visible());
  fakes.scheduler.Advance(99);
  EXPECT_FALSE(w.DetailString.Visible());
  fakes.scheduler.Advance(1);  // t0 + 1400
  EXPECT_TRUE(w.DetailString.Visible());
  EXPECT_TRUE(w.PopupArrowDetails.Visible());
  EXPECT_EQ(calculated.size(), 1u);
}

TEST_F(Typing, InputsRemovedDuringTheScheduleWaitFinishTheBarAndFillNothing) {
  WMain& w = OpenTyping();
  w.values->DetailShown = true;
  w.scheduleJob.rowCount = 360;
  Type(w.FieldInput(4), "12");
  fakes.scheduler.Advance(500);
  ASSERT_EQ(calculated.size(), 1u);
  ASSERT_TRUE(w.ProgressBarCalculating.Visible());
  othersPresent = false;
  fakes.scheduler.Advance(500);
  EXPECT_FALSE(w.ProgressBarCalculating.Visible());
  EXPECT_TRUE(scheduled.empty());
  EXPECT_EQ(w.TimerShowArrowDetails.Mode(), platform::Timer::ModeSingle);
}

TEST_F(Typing, AnInvalidFieldClearsTheResultsAndCalculatesNothing) {
  WMain& w = OpenTyping();
  w.FieldInput(4).MinMax(0, 100);
  Type(w.FieldInput(4), "12");
  ASSERT_EQ(calculated.size(), 2u);
  Type(w.FieldInput(4), "0");
  EXPECT_FALSE(w.FieldInput(4).IsValid);
  EXPECT_EQ(calculated.size(), 2u);
  EXPECT_EQ(w.BevelButtonResult(0).Result(), "");
  EXPECT_FALSE(w.cv->ResultsCalculated);
}

TEST_F(Typing, WhileAnotherWindowIsActiveTheResultsStay) {
  WMain& w = OpenTyping();
  othersPresent = false;
  w.BevelButtonResult(0).SetResult("599.55");
  w.cv->ResultsCalculated = true;
  w.DeActivated = true;
  Type(w.FieldInput(4), "12");
  EXPECT_EQ(w.BevelButtonResult(0).Result(), "599.55");
  EXPECT_TRUE(w.cv->ResultsCalculated);
  w.DeActivated = false;
  Type(w.FieldInput(4), "3");
  EXPECT_EQ(w.BevelButtonResult(0).Result(), "");
}

TEST_F(Typing, LeavingAFieldWritesItsNumberInTheSystemsFormat) {
  WMain& w = OpenTyping();
  MCurrencies::gCurrency = 2;
  MCurrencies::gCurrencyRounding[2] = 2;
  G::gPercentageRounding = 4;
  struct Case {
    int type;
    std::int32_t calculation;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {kAmount, Calc::Amortization, "12", "12.00"},      {kAmount, Calc::Amortization, "1234", "1,234.00"},
      {kAmount, Calc::Amortization, "12.345", "12.345"}, {kAmount, Calc::Amortization, "0.5", "0.50"},
      {kPercent, Calc::Amortization, "5", "5.0000"},     {kPercent, Calc::Amortization, "6.12345", "6.12345"},
      {kCount, Calc::BankHolidays, "2012", "2012"},      {kCount, Calc::Amortization, "2012", "2,012"},
      {kAmount, Calc::Amortization, "20000", "20000"},  // beyond the maximum: left as typed
  };
  OTEditNumberField& f = w.FieldInput(2);
  for (const Case& c : cases) {
    w.values->Calculation = c.calculation;
    f.Properties(true, c.type == kCount, 0, 10000, c.type);
    f.SetText(c.typed);
    w.SetFocus(&f);
    EXPECT_TRUE(f.HasFocus);
    log.Clear();
    w.ClearFocus();
    EXPECT_FALSE(f.HasFocus);
    EXPECT_EQ(f.Text(), c.shown) << "type " << c.type << " in " << c.calculation << ", typed " << c.typed;
    EXPECT_EQ(log.Count("InputFilled"), 0) << "the rewrite is the window's own: " << c.typed;
  }
}

TEST_F(Typing, LeavingADateFieldWritesItInTheSystemsDateFormat) {
  fakes.dateFormat.order = "DMY";
  fakes.dateFormat.separator = "/";
  G::gSystemFormat = MDates::SystemDateFormat();
  WMain& w = OpenTyping();
  OTEditDateField& d = w.FieldDate(0);
  d.PropertiesDaynumber(true, 366, 108477);
  struct Case {
    const char* typed;
    const char* shown;
  };
  for (Case c : {Case{"1-3-2010", "01/03/2010"},
                 {"1.3.2010", "01/03/2010"},
                 {"01/03/2010", "01/03/2010"},
                 {"31/2/2010", "31/2/2010"},
                 {"1/3", "1/3"}}) {
    d.SetText(c.typed);
    w.SetFocus(&d);
    log.Clear();
    w.ClearFocus();
    EXPECT_EQ(d.Text(), c.shown) << c.typed;
    EXPECT_TRUE(log.calls.empty()) << c.typed << ": " << log.calls.front();
  }
}

TEST_F(Typing, BoundFieldsFollowEveryKeystrokeAndEveryRestore) {
  WMain& w = OpenTyping();
  w.values->Calculation = Calc::Balloon;
  w.FieldInput(5).Properties(true, false, 0, MMinMax::gMaxAmt, kAmount);
  log.Clear();
  Type(w.FieldInput(4), "12");
  EXPECT_EQ(log.Count("PropertiesBalloonLoan(4)"), 2);

  // During a restore the limits follow and nothing else happens: no reset, no calculation.
  w.BevelButtonResult(0).SetResult("599.55");
  log.Clear();
  w.IsRestoring = true;
  w.FieldInput(5).SetText("7");
  w.IsRestoring = false;
  EXPECT_EQ(log.calls, std::vector<std::string>{"PropertiesBalloonLoan(5)"});
  EXPECT_EQ(w.BevelButtonResult(0).Result(), "599.55");

  struct Bound {
    std::int32_t calculation;
    const char* step;
  };
  for (Bound b : {Bound{Calc::SavingsGoal, "PropertiesSavings(4)"},
                  {Calc::EquipmentLease, "PropertiesEquipmentLease(4)"},
                  {Calc::CapitalizedCost, "PropertiesCapCost(4)"},
                  {Calc::DepreciationClassic, "PropertiesDepreciationClassic(4)"},
                  {Calc::Probability, "PropertiesAge(4)"},
                  {Calc::NYearTermEndowment, "PropertiesAge(4)"},
                  {Calc::Amortization, ""}}) {
    w.values->Calculation = b.calculation;
    log.Clear();
    Type(w.FieldInput(4), "1");
    int limitSteps = 0;
    for (const std::string& name : log.Names()) limitSteps += name.rfind("Properties", 0) == 0;
    EXPECT_EQ(limitSteps, *b.step ? 1 : 0) << b.calculation;
    if (*b.step) {
      EXPECT_EQ(log.Count(b.step), 1) << b.calculation;
    }
  }
}

TEST_F(Typing, TheFactorCaptionsFollowEveryKeystrokeButNotARestore) {
  WMain& w = OpenTyping(0);
  w.values->Calculation = Calc::Factors;
  w.values->FactorCompoundingType = 1;
  w.values->FactorPaymentTypeValue = 2;
  log.Clear();
  Type(w.FieldInput(0), "5");
  w.FieldInput(0).SetText("-5");
  EXPECT_FALSE(w.FieldInput(0).IsValid);
  EXPECT_EQ(log.Count("ChangeLabelsFactorValues(1, 2)"), 2) << "valid or not";
  EXPECT_EQ(calculated.size(), 1u) << "only the valid text calculates";
  log.Clear();
  w.IsRestoring = true;
  w.FieldInput(0).SetText("6");
  w.IsRestoring = false;
  EXPECT_TRUE(log.calls.empty()) << log.calls.front();
}

TEST_F(Typing, DateEditsResetTheResultsAndSetTheDateLimits) {
  WMain& w = OpenTyping();
  bool datesFilled = false;
  w.Steps().InputFilled.Bind([&](WMain&) { return datesFilled; });
  w.FieldDate(1).PropertiesDaynumber(true, 366, 108477);
  w.BevelButtonResult(0).SetResult("5 days");
  log.Clear();
  w.FieldDate(1).SetText("1/3/2010");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"DateProperties(1)", "InputFilled()"}));
  EXPECT_EQ(w.BevelButtonResult(0).Result(), "");
  datesFilled = true;
  w.IsRestoring = true;  // a date handler does not look at the restore
  w.FieldDate(1).SetText("1/4/2010");
  w.IsRestoring = false;
  EXPECT_EQ(log.Count("DateProperties(1)"), 2);
  EXPECT_EQ(calculated.size(), 0u) << "a calculation needs IsRestoring clear";
  w.FieldDate(1).SetText("1/5/2010");
  EXPECT_EQ(calculated.size(), 1u);
}

TEST_F(Typing, FocusIsRecordedAndACaretMoveDeselectsTheDetails) {
  WMain& w = OpenTyping();
  w.FieldDate(1).SetVisible(true);
  bool focusedWhenSaved = false;
  log.watch = [&](WMain& window, const std::string& call) {
    if (call == "InputSaveFocusField()") focusedWhenSaved = window.FieldInput(4).HasFocus;
  };
  log.Clear();
  w.SetFocus(&w.FieldInput(4));
  EXPECT_EQ(log.calls, (std::vector<std::string>{"ClearFocusData()", "InputSaveFocusField()", "DisplayFocusData()"}));
  EXPECT_TRUE(focusedWhenSaved);
  log.Clear();
  w.SetFocus(&w.FieldDate(1));
  EXPECT_FALSE(w.FieldInput(4).HasFocus);
  EXPECT_TRUE(w.FieldDate(1).HasFocus);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"ClearFocusData()", "InputSaveFocusDate(1)", "DisplayFocusData()"}));

  w.DetailField.AddRows(3);
  w.DetailField.SelectAll();
  w.values->DetailShown = false;
  w.FieldInput(4).SetText("123");
  w.FieldInput(4).SetSelection(1, 0);
  EXPECT_EQ(w.DetailField.SelCount(), 3) << "the details are closed";
  w.values->DetailShown = true;
  w.FieldInput(4).SetSelection(2, 0);
  EXPECT_EQ(w.DetailField.SelCount(), 0);
}

TEST_F(Typing, TheArrowTimerShowsTriangleAndCaptionOnlyForASchedule) {
  WMain& w = OpenTyping();
  for (bool schedule : {true, false, true}) {
    w.HasSchedule = schedule;
    w.TimerShowArrowDetails.SetMode(platform::Timer::ModeSingle);
    fakes.scheduler.Advance(100);
    EXPECT_EQ(w.PopupArrowDetails.Visible(), schedule);
    EXPECT_EQ(w.DetailString.Visible(), schedule);
    EXPECT_EQ(w.TimerShowArrowDetails.Mode(), platform::Timer::ModeOff);
  }
}

// A start with the details open: the user typed nothing, so the schedule of the stored
// calculation fills as soon as it is computed; the waits for more input belong to typing. The
// program's start is played through: the daily annuity of 100 years (36,501 rows) is set up with
// the details open, the window closes as at a quit, and a new window opens from the values file
// and shows, which activates it. The fake worker ends a run inside its start.
namespace scheduleatstarttest {

constexpr int kHundredYears = 36501;
constexpr int kOneYear = 366;

struct ScheduleAtStart : ::testing::Test, WholeWindow {
  void PickText(PopupChoices& popup, const std::string& text) {
    for (int row = 0; row < popup.ListCount(); ++row)
      if (popup.List(row) == text) {
        popup.SetListIndex(row);
        return;
      }
    FAIL() << "no row \"" << text << "\" in " << popup.Name();
  }
  // The annuity at 12.5 % compounded and paid daily, payments of 100 over `years`, left with the
  // details open at the quit; then the program starts again from the values file.
  void StartWithAnnuityOpen(const std::string& years) {
    if (!window) Start();
    Choose(Calc::Annuity);
    Pick(w().PopupPeriods(0), 365);
    Pick(w().PopupPeriods(1), 365);
    PickText(w().PopupDuration, "years:");
    PickText(w().PopupAnnuity, "Periodic payment:");
    Type(0, "12.5");
    Type(3, years);
    Type(4, "100");
    ShowDetails();
    ASSERT_TRUE(w().values->DetailShown);
    ASSERT_TRUE(w().SaveValuesAtQuit() == nullptr) << "the values file was not written";
    w().Event_Close();
    window.reset();
    Start();
  }
  // The program's start: the window opens on the stored calculation, shows and is activated.
  void Start() {
    runsBeforeStart = fakes.worker.LastRun();
    application.Flags().startingUp = true;
    Open([](WMainSteps& s) { BindMainWindowSteps(s); }, WMain::Opening::FirstSetUp);
    w().Show();
  }
  // The worker's runs since the start began.
  int RunsSinceStart() const { return fakes.worker.LastRun() - runsBeforeStart; }
  int runsBeforeStart = 0;
  // The timers of the two waits that are armed.
  std::string Waiting() {
    std::string armed;
    if (w().TimerWaitForMoreInput.Mode() != platform::Timer::ModeOff) armed += "TimerWaitForMoreInput ";
    if (w().WaitDetailCalculate.Mode() != platform::Timer::ModeOff) armed += "WaitDetailCalculate";
    return armed;
  }
};

TEST_F(ScheduleAtStart, TheStoredScheduleFillsWithoutWaitingAndTypingKeepsBothWaits) {
  for (const auto& [years, rows] : {std::pair<std::string, int>{"100", kHundredYears}, {"1", kOneYear}}) {
    StartWithAnnuityOpen(years);
    ASSERT_EQ(w().values->Calculation, Calc::Annuity) << years << " years";
    ASSERT_TRUE(w().values->DetailShown) << years << " years";
    EXPECT_NE(Result(0), "") << years << " years: the start calculates";
    EXPECT_EQ(Rows(), rows) << years << " years: at start the rows come as soon as the worker has them, no time "
                            << "having passed (" << fakes.scheduler.NowMs() << " ms on the clock)";
    EXPECT_EQ(Waiting(), "") << years << " years: nothing was typed, nothing waits";
    // The 1 year's rows are few enough to be computed on the window's thread.
    EXPECT_EQ(RunsSinceStart(), rows == kHundredYears ? 1 : 0)
        << years << " years: the set-up's calculations and the first activation's, which repeats them, compute "
        << "the schedule once";
    EXPECT_FALSE(w().ProgressBarCalculating.Visible()) << years << " years";

    // A key: the results wait 500 ms for more input, the schedule another 500 ms.
    const long long key = fakes.scheduler.NowMs();
    w().FieldInput(4).SetFocus();
    w().FieldInput(4).TypeKey("5");
    EXPECT_EQ(Rows(), 0) << years << " years: the key empties the list";
    fakes.scheduler.Advance(499);
    EXPECT_EQ(Result(0), "") << years << " years, 499 ms after the key";
    fakes.scheduler.Advance(1);
    EXPECT_NE(Result(0), "") << years << " years, 500 ms after the key";
    if (rows == kHundredYears) {
      fakes.scheduler.Advance(499);
      EXPECT_EQ(Rows(), 0) << years << " years, 999 ms after the key: the schedule waits";
      fakes.scheduler.Advance(1);
    }
    EXPECT_EQ(Rows(), rows) << years << " years, " << fakes.scheduler.NowMs() - key << " ms after the key";
    window.reset();
  }
}

}  // namespace scheduleatstarttest

// A field the user leaves while its number is out of the range another field sets stays as
// typed. When an edit of the other field brings it into range, it is written in the system's
// format as leaving it would have written it, before its value is used: a figure the user sees
// and saves is never left without its decimals. Each case: the bounding field holds an amount
// that puts the left field out of range, the left field is typed and left, the bounding field is
// typed again, the rate typed in between.
namespace leftoutofrangetest {

struct LeftOutOfRange : ::testing::Test, WholeWindow {};

TEST_F(LeftOutOfRange, AFieldBroughtIntoRangeLaterIsWrittenInTheSystemsFormat) {
  struct Case {
    std::int32_t calculation;
    std::int32_t left, bounding;
    const char* boundingFirst;
    const char* typed;
    const char* boundingThen;
    const char* shown;
  };
  // The equipment cost at least the residual value; the asset cost at least the salvage value.
  const Case cases[] = {
      {Calc::EquipmentLease, 1, 3, "50000", "48500", "9000", "48,500.00"},
      {Calc::CapitalizedCost, 1, 3, "50000", "48500", "9000", "48,500.00"},
      {Calc::CapitalizedCost, 1, 3, "50000", "48500.125", "9000", "48,500.125"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "calculation " << c.calculation << ", typed " << c.typed);
    Choose(c.calculation);
    Type(c.bounding, c.boundingFirst);
    Type(c.left, c.typed);
    Type(0, "7.5");
    OTEditNumberField& left = w().FieldInput(c.left);
    EXPECT_FALSE(left.IsValid);
    EXPECT_EQ(left.Text(), c.typed) << "out of range: left as typed";
    Type(c.bounding, c.boundingThen);
    EXPECT_TRUE(left.IsValid);
    EXPECT_EQ(left.Text(), c.shown);
    EXPECT_EQ(left.Precision, c.shown == std::string("48,500.00") ? 2 : 3);
  }
}

// The field the user is typing in is written only when they leave it.
TEST_F(LeftOutOfRange, TheFieldBeingTypedInKeepsItsTextUntilItIsLeft) {
  Choose(Calc::EquipmentLease);
  Type(3, "50000");
  Type(1, "60000");
  EXPECT_EQ(w().FieldInput(1).Text(), "60000");
  Type(3, "9000");
  EXPECT_EQ(w().FieldInput(1).Text(), "60,000.00");
  EXPECT_EQ(w().FieldInput(3).Text(), "9000") << "still being typed in";
}

}  // namespace leftoutofrangetest
