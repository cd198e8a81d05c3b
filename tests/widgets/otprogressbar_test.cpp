// The schedule's progress bar: it moves at every tenth of its range, only for more than 48
// rows, and when done it hides itself and starts the details arrow's timer.
#include <gtest/gtest.h>

#include "platform/fakes.h"
#include "widgets/otprogressbar.h"

namespace {
struct Bar : ::testing::Test {
  // Declared first, so the fake services are built before the label, timer and bar and outlive
  // them; the timer's time comes from fakes.scheduler, which the tests advance by hand.
  platform::FakeServices fakes;
  platform::Label detailString{"DetailString"};
  platform::Timer arrowTimer{"TimerShowArrowDetails"};
  OTProgressBar bar{"ProgressBarCalculating"};
  int redraws = 0;
  int arrows = 0;
  void SetUp() override {
    bar.SetVisible(false);
    bar.SetCompanions(&detailString, &arrowTimer);
    arrowTimer.SetPeriod(100);
    arrowTimer.Action.Handle([&] {
      ++arrows;
      // Switching itself off does not hide a repeat: done() already sets ModeSingle, and the tests
      // read the mode before the period has run out.
      arrowTimer.SetMode(platform::Timer::ModeOff);
    });
    bar.Changed.Add([&](platform::Prop p) {
      if (p == OTProgressBar::kRedraw) ++redraws;
    });
  }
};
}  // namespace

TEST_F(Bar, StartIsIndeterminateInPlaceOfTheCaption) {
  bar.SetValue(7);
  bar.start();
  EXPECT_FALSE(detailString.Visible());
  EXPECT_TRUE(bar.Visible());
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(bar.Maximum(), 0);
  EXPECT_EQ(redraws, 1);
}

// The number given to increment is the row reached, not a step to add. With range 49 the tenth is
// 49 / 10 = 4: row 4 moves the bar to 4, row 6 is no multiple and leaves it there, row 48 = 12 * 4
// moves it to 48, so two redraws.
TEST_F(Bar, MovesOnlyAtTenthsOfLongRuns) {
  struct Case {
    int range, tenth;
    std::vector<std::pair<int, int>> steps;  // increment k, then the expected value
    int redraws;
  } cases[] = {
      {30, 3, {{3, 0}, {0, 0}}, 0},                         // 30 <= 48: never moves
      {48, 4, {{4, 0}, {8, 0}}, 0},                         // the threshold itself
      {100, 10, {{25, 0}, {30, 30}, {31, 30}, {0, 0}}, 2},  // multiples of 10 only
      {49, 4, {{4, 4}, {6, 4}, {48, 48}}, 2},               // 4.9 truncated to 4
      {5, 0, {{0, 0}, {1, 0}}, 0},                          // tenth 0 and a short run
  };
  for (const auto& c : cases) {
    // Cleared before reset, so the expected count also shows that reset itself redraws nothing.
    redraws = 0;
    bar.reset(c.range);
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(bar.tenth, c.tenth) << "range " << c.range;
    for (const auto& [k, value] : c.steps) {
      bar.increment(k);
      EXPECT_EQ(bar.Value(), value) << "range " << c.range << ", increment " << k;
    }
    EXPECT_EQ(redraws, c.redraws) << "range " << c.range;
  }
}

TEST_F(Bar, HiddenBarDoesNotMove) {
  bar.reset(100);
  bar.SetVisible(false);
  // 50 is a multiple of the tenth, 10, in a range above 48, so only the hidden state holds the bar
  // back.
  bar.increment(50);
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(redraws, 0);
}

TEST_F(Bar, IncrementOneSetsTheValueWithoutTests) {
  bar.reset(10);
  // With a range of 10 increment would leave the bar at 0; incrementone skips that test, and
  // raises no redraw either.
  bar.incrementone(7);
  EXPECT_EQ(bar.Value(), 7);
  EXPECT_EQ(redraws, 0);
}

TEST_F(Bar, DoneFillsALongRunHidesAndStartsTheArrowTimerOnce) {
  bar.reset(200);
  bar.increment(40);
  // Row 40 is a multiple of the tenth, 20, and has already redrawn the bar once; clearing the
  // count leaves only the redraw of done().
  redraws = 0;
  bar.done();
  EXPECT_EQ(bar.Value(), 200);
  EXPECT_EQ(redraws, 1);
  EXPECT_FALSE(bar.Visible());
  EXPECT_EQ(arrowTimer.Mode(), platform::Timer::ModeSingle);
  fakes.scheduler.Advance(99);
  EXPECT_EQ(arrows, 0);
  fakes.scheduler.Advance(1);
  EXPECT_EQ(arrows, 1);
  fakes.scheduler.Advance(1000);
  EXPECT_EQ(arrows, 1);
}

TEST_F(Bar, DoneAfterStartOnlyHidesAndStartsTheTimer) {
  bar.start();
  redraws = 0;
  bar.done();
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(redraws, 0);
  EXPECT_FALSE(bar.Visible());
  EXPECT_EQ(arrowTimer.Mode(), platform::Timer::ModeSingle);
}

TEST_F(Bar, ShortRunIsOnlyShownAndHidden) {
  bar.reset(30);
  bar.done();
  EXPECT_EQ(bar.Value(), 0) << "30 rows never fill the bar";
  EXPECT_FALSE(bar.Visible());
}
