// The frame around every calculation: the guard, the start, the tail that enables the buttons,
// cleans too-big results and starts the schedule, and the exit that redraws the fields; and the
// compounding type that the time-value calculations take from the window.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "mainwindow/calculate/calculatebench.h"
#include "mainwindow/calculationids.h"

namespace {

using Texts = std::array<std::string, 4>;

// An id without a case: the frame runs, no case writes.
constexpr std::int32_t kNoCase = 54;

struct CalculationFrame : ::testing::Test, CalculateBench {
  CalculationFrame() {
    w().Changed.Add([this](platform::WindowProp p) {
      if (p == platform::WindowProp::Repaint) ++repaints;
    });
  }
  void SetResults(const Texts& texts) {
    for (std::int32_t k = 0; k < 4; ++k) w().BevelButtonResult(k).SetResult(texts[static_cast<std::size_t>(k)]);
  }
  bool TimerArmed() { return w().WaitDetailCalculate.Mode() == platform::Timer::ModeSingle; }
  int repaints = 0;
};

}  // namespace

TEST_F(CalculationFrame, WithoutItsInputsARunOnlyClearsTheErrorAndRedraws) {
  Loan(Calc::Amortization, "6", 12, 12, "30", "");
  SetResults({"a", "b", "c", "d"});
  w().cv->ResultsCalculated = false;
  w().cv->ErrorNegativePayment = true;
  log.Clear();
  Compute();
  EXPECT_EQ(Results(), (Texts{"a", "b", "c", "d"})) << Describe();
  EXPECT_FALSE(w().cv->ResultsCalculated);
  EXPECT_FALSE(w().cv->ErrorNegativePayment);
  EXPECT_GE(repaints, 1);
  EXPECT_EQ(log.Count("InputSave"), 0);
  EXPECT_EQ(log.Count("CheckTooBig"), 0);
}

TEST_F(CalculationFrame, WhileTheWindowUpdatesOrRestoresARunWritesNothing) {
  Loan(Calc::Amortization, "6", 12, 12, "30", "100,000.00");
  w().values->DetailShown = true;
  for (const bool updating : {true, false}) {
    SetResults({"", "", "", ""});
    log.Clear();
    w().DoingUpdate = updating;
    w().IsRestoring = !updating;
    Compute();
    w().DoingUpdate = false;
    w().IsRestoring = false;
    EXPECT_EQ(Results(), (Texts{"", "", "", ""})) << (updating ? "updating" : "restoring");
    EXPECT_EQ(log.Count("InputSave"), 0);
    EXPECT_EQ(log.Count("CalculateDetails"), 0);
    EXPECT_FALSE(TimerArmed());
  }
}

TEST_F(CalculationFrame, ButtonsWithAResultAreEnabledAndEmptyOnesKeepTheirState) {
  Calculation(kNoCase);
  w().Steps().InputFilled.Answer(true);
  SetResults({"", "12", "", "x"});
  w().BevelButtonResult(0).SetButtonEnabled(true);
  w().BevelButtonResult(1).SetButtonEnabled(false);
  w().BevelButtonResult(2).SetButtonEnabled(false);
  w().BevelButtonResult(3).SetButtonEnabled(false);
  Compute();
  EXPECT_TRUE(w().BevelButtonResult(0).ButtonEnabled());
  EXPECT_TRUE(w().BevelButtonResult(1).ButtonEnabled());
  EXPECT_FALSE(w().BevelButtonResult(2).ButtonEnabled());
  EXPECT_TRUE(w().BevelButtonResult(3).ButtonEnabled());
  // A run of an id without a case still completes.
  EXPECT_EQ(Results(), (Texts{"", "12", "", "x"}));
  EXPECT_TRUE(w().cv->ResultsCalculated);
}

TEST_F(CalculationFrame, ATooBigResultShowsTheTextAlone) {
  // 1,000,000 x 2^100 has 37 whole digits.
  Loan(Calc::Amortization, "100", 1, 1, "100", "1,000,000.00");
  Compute();
  EXPECT_EQ(Results(), (Texts{"1,000,000.00 $", "Too big!", "100,000,000.00 $", "99,000,000.00 $"})) << Describe();
}

TEST_F(CalculationFrame, WithTheDetailsClosedNoScheduleStarts) {
  Loan(Calc::Amortization, "6", 12, 12, "30", "100,000.00");
  log.Clear();
  Compute();
  EXPECT_EQ(log.Count("CalculateDetails"), 0);
  EXPECT_EQ(log.Count("ComputeAhead"), 0);
  EXPECT_FALSE(TimerArmed());
  EXPECT_EQ(log.Names(),
            (std::vector<std::string>{"Calculate", "InputFilled", "InputNumbersFilled", "InputSave", "CheckTooBig"}));
}

TEST_F(CalculationFrame, WithTheDetailsOpenALongScheduleWaitsWithTheProgressBar) {
  w().values->DetailShown = true;
  w().ProgressBarCalculating.SetVisible(false);
  Loan(Calc::Amortization, "6", 12, 12, "30", "100,000.00");
  log.Clear();
  Compute();
  EXPECT_TRUE(TimerArmed());
  EXPECT_TRUE(w().ProgressBarCalculating.Visible());
  EXPECT_EQ(log.Count("CalculateDetails"), 0);
  EXPECT_EQ(log.Count("ComputeAhead"), 1) << "the schedule is computed while the timer waits";
  fakes.scheduler.Advance(499);
  EXPECT_EQ(log.Count("CalculateDetails"), 0);
  fakes.scheduler.Advance(1);
  EXPECT_EQ(log.Count("CalculateDetails"), 1);
}

TEST_F(CalculationFrame, AScheduleOfOnePeriodOrOfOneAndTenFillsAtOnce) {
  w().values->DetailShown = true;
  Loan(Calc::Amortization, "6", 12, 12, "1", "100,000.00");
  log.Clear();
  Compute();
  EXPECT_EQ(log.Count("CalculateDetails"), 1);
  EXPECT_FALSE(TimerArmed());

  w().Steps().InputFilled.Answer(true);
  for (const std::int32_t id : {Calc::EffectiveRates, Calc::CompoundInterestDates}) {
    Calculation(id);
    w().scheduleJob.rowCount = 30;
    log.Clear();
    Compute();
    EXPECT_EQ(log.Count("CalculateDetails"), 1) << "calculation " << id;
    EXPECT_FALSE(TimerArmed()) << "calculation " << id;
  }
}

TEST_F(CalculationFrame, ACaseThatLeavesTheScheduleLengthDecidesByTheLastOne) {
  w().values->DetailShown = true;
  w().Steps().InputFilled.Answer(true);
  Calculation(kNoCase);
  struct Case {
    std::int32_t left;
    bool waits;
  };
  for (const Case c : {Case{2, true}, Case{1, false}, Case{0, false}, Case{-3, false}}) {
    w().WaitDetailCalculate.SetMode(platform::Timer::ModeOff);
    w().scheduleJob.rowCount = c.left;
    log.Clear();
    Compute();
    EXPECT_EQ(TimerArmed(), c.waits) << "rows counted " << c.left;
    EXPECT_EQ(log.Count("CalculateDetails"), c.waits ? 0 : 1) << "rows counted " << c.left;
  }
}

TEST_F(CalculationFrame, AnExceptionInACaseEmptiesTheResultsAndSkipsTheTail) {
  // The factors' case runs the step of their captions before it writes: a fault there stands for
  // a fault anywhere in a case.
  Calculation(Calc::Factors);
  Number(0, "10", 0.0001, 25, kPercent);
  Number(3, "10", 1, 400, kCount, true);
  Compute();
  ASSERT_FALSE(Result(0).empty()) << Describe();
  w().values->DetailShown = true;
  w().cv->ResultsCalculated = false;
  w().Steps().ChangeLabelsFactors.Bind([](WMain&, std::int32_t, std::int32_t) { throw std::bad_alloc(); });
  log.Clear();
  repaints = 0;
  EXPECT_NO_THROW(Compute());
  EXPECT_EQ(Results(), (Texts{"", "", "", ""}));
  EXPECT_FALSE(w().cv->ResultsCalculated);
  EXPECT_EQ(log.Count("CheckTooBig"), 0);
  EXPECT_FALSE(TimerArmed());
  EXPECT_GE(repaints, 1);
}

namespace {
struct CarriedCompounding : ::testing::Test, CalculateBench {};
}  // namespace

// The compounding type is the one the window carries (the compounding pop-up sets it as its
// choice changes), not one read from the pop-up's code: with 12 compoundings a year on the pop-up
// and the continuous type carried, 6 % a year is e^0.005 - 1 a month. Worked by hand: the level
// payment of 100,000 over 360 months and the present value of 1,000 after 120 months (599.55 and
// 549.63 under monthly compounding); the effective annual rate of the rate that doubles 1,000 in
// 10 years, r = 12 (2^(1/120) - 1) compounded monthly: e^r - 1 (7.18 % under monthly compounding).
TEST_F(CarriedCompounding, TheTimeValueCalculationsTakeTheCompoundingTypeTheWindowCarries) {
  struct Case {
    std::int32_t id;
    const char* rate;
    const char* term;
    const char* amount;
    std::int32_t button;
    const char* expected;
  };
  for (const Case& c : {Case{Calc::Amortization, "6", "30", "100,000.00", 0, "600.52 $"},
                        Case{Calc::SinglePayment, "6", "10", "1,000.00", 0, "548.81 $"},
                        Case{Calc::FindRate, "", "10", "1,000.00", 1, "7.20 % "}}) {
    Loan(c.id, c.rate, 12, 12, c.term, c.amount);
    if (c.id == Calc::FindRate) {
      w().values->FindRatePaymentType = 0;
      Number(5, "2,000.00", 0.01, 1e13, kAmount);
    }
    w().carried.CompoundingType = 3;
    Compute();
    EXPECT_EQ(Result(c.button), c.expected) << Describe();
  }
}
