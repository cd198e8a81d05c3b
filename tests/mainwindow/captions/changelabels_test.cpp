// The caption step around its tables: the resets before the dispatch, the alert for an id that
// names no calculation, the closing redraw, and what a calculation leaves alone.
#include "mainwindow/calculationids.h"
#include "mainwindow/captions/captionstestsupport.h"

namespace {

// Exercises the frame around the caption tables: what is reset before a calculation's row is
// applied, what an unknown id does, and when the buttons are redrawn. The tests disturb labels,
// marks or options, run Show, and compare the result with a snapshot or fixed values. The redraw
// checks rely on the counters that OpenCaptions attaches to the buttons, and these add up over all
// Show calls until a test clears them.
struct CaptionStep : ::testing::Test, CaptionsFixture {};

TEST_F(CaptionStep, APlacedLabelGoesBackToTheLeftOfLabelZeroAtTheNextSwitch) {
  WMain& w = OpenCaptions();
  // The popup's right edge is 13 + 114 = 127, and the label follows 6 further on, at 133.
  w.PopupLoanExtraPmtPPY.SetBounds(13, w.LabelInput(5).Top(), 114, 18);
  Show(Calc::ExtraPrincipalPaymentsLoan);
  ASSERT_EQ(w.LabelInput(5).Left(), 133);
  Show(Calc::Amortization);
  EXPECT_EQ(Label(5), "");
  EXPECT_EQ(w.LabelInput(5).Left(), w.LabelInput(0).Left());
}

TEST_F(CaptionStep, TheResetsPutRowsTwoToFiveBackAndShowRowThree) {
  WMain& w = OpenCaptions();
  // Each label gets its own wrong position, 102 to 105, so a row that the reset skips is named by
  // the failure.
  for (int i = 2; i <= 5; ++i) w.LabelInput(i).SetLeft(100 + i);
  w.LabelInput(3).SetVisible(false);
  w.LabelFixed(3).SetVisible(true);
  w.PlusRate.SetVisible(true);
  Show(Calc::EffectiveRates);
  for (int i = 2; i <= 5; ++i) EXPECT_EQ(w.LabelInput(i).Left(), w.LabelInput(0).Left()) << "label " << i;
  EXPECT_TRUE(w.LabelInput(3).Visible());
  EXPECT_FALSE(w.LabelFixed(3).Visible());
  EXPECT_FALSE(w.PlusRate.Visible());
}

TEST_F(CaptionStep, ACalculationWithoutADatesColumnLeavesItFalse) {
  WMain& w = OpenCaptions();
  Show(Calc::Annuity);
  // Without a true value here, the false expected after the next switch would prove nothing.
  ASSERT_TRUE(w.cv->CanShowPeriodsDates);
  Show(Calc::EffectiveRates);
  EXPECT_FALSE(w.cv->CanShowPeriodsDates);
  EXPECT_TRUE(Details()) << "the effective rates have a schedule without dates";
}

TEST_F(CaptionStep, AnIdOfNoCalculationShowsTheAlertOnceAndChangesNothingButTheResets) {
  WMain& w = OpenCaptions();
  Show(Calc::Inflation);
  const auto labels = Labels();
  const auto captions = Captions();
  const bool details = Details();
  // Holds, for every redraw, the number of alerts shown by then. A 0 would mean that a button was
  // redrawn before the alert.
  std::vector<int> alertsAtRedraw;
  for (int i = 0; i < 4; ++i)
    w.BevelButtonResult(i).Changed.Add([this, &alertsAtRedraw](platform::Prop p) {
      if (p == CustomCanvas::kRepaint) alertsAtRedraw.push_back(static_cast<int>(fakes.alerts.shown.size()));
    });
  // Showing Inflation has already redrawn buttons, so the counts start again from zero for the
  // unknown id alone.
  redraws = {};

  Show(54);
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].message, "Error");
  EXPECT_EQ(fakes.alerts.shown[0].explanation, "Unknown calculation! Number: 54");
  EXPECT_EQ(fakes.alerts.shown[0].icon, platform::AlertRequest::Icon::Stop);
  EXPECT_EQ(Labels(), labels);
  EXPECT_EQ(Captions(), captions);
  EXPECT_EQ(Details(), details);
  // The layout is the one Inflation chose; the unknown id does not replace it.
  EXPECT_EQ(w.cv->ResultsShown, 3);
  EXPECT_EQ(redraws, (std::array<int, 4>{1, 0, 1, 1})) << "layout 3 hides button 1";
  EXPECT_EQ(alertsAtRedraw, (std::vector<int>{1, 1, 1})) << "the redraw follows the alert";
}

TEST_F(CaptionStep, EachVisibleResultButtonIsRedrawnOnceAtTheEnd) {
  WMain& w = OpenCaptions();
  // Keeps the caption each button carries at the moment of its redraw. A redraw that came before
  // the captions were written would leave an older text here.
  std::array<std::string, 4> captionAtRedraw;
  for (int i = 0; i < 4; ++i)
    w.BevelButtonResult(i).Changed.Add([&w, &captionAtRedraw, i](platform::Prop p) {
      if (p == CustomCanvas::kRepaint) captionAtRedraw[i] = w.BevelButtonResult(i).Caption();
    });
  Show(Calc::EffectiveRates);
  EXPECT_EQ(redraws, (std::array<int, 4>{1, 1, 0, 0}));
  EXPECT_EQ(captionAtRedraw[0], "Effective annual rate:");
  EXPECT_EQ(captionAtRedraw[1], "Effective periodic rate:");
  redraws = {};
  Show(Calc::Amortization);
  EXPECT_EQ(redraws, (std::array<int, 4>{1, 1, 1, 1}));
}

TEST_F(CaptionStep, ACaptionThatACalculationDoesNotSetKeepsThePreviousOne) {
  WMain& w = OpenCaptions();
  Show(Calc::Amortization);
  // Type 9 is not among the annuity types 0 to 2 that name the first two results, so both captions
  // stay as the loan wrote them.
  w.values->AnnuityType = 9;
  Show(Calc::Annuity);
  EXPECT_EQ(Caption(0), "Periodic payment:") << "from the installment loan";
  EXPECT_EQ(Caption(1), "Future value:");
  EXPECT_EQ(Caption(2), "Total paid:");
}

TEST_F(CaptionStep, RunningTheStepTwiceGivesTheStateOfRunningItOnce) {
  WMain& w = OpenCaptions();
  w.PopupLoanExtraPmtPPY.SetBounds(13, w.LabelInput(5).Top(), 114, 18);
  for (std::int32_t id : {Calc::ExtraPrincipalPaymentsLoan, Calc::Inflation, Calc::FindRate, Calc::Perpetuity}) {
    // The balloon loan in between makes the first Show(id) a real switch; the second then repeats
    // the step on its own outcome.
    Show(Calc::Balloon);
    Show(id);
    const auto labels = Labels();
    const auto captions = Captions();
    const int left5 = w.LabelInput(5).Left(), shown = w.cv->ResultsShown;
    const bool details = Details(), dates = w.cv->CanShowPeriodsDates;
    Show(id);
    EXPECT_EQ(Labels(), labels) << "id " << id;
    EXPECT_EQ(Captions(), captions) << "id " << id;
    EXPECT_EQ(w.LabelInput(5).Left(), left5) << "id " << id;
    EXPECT_EQ(w.cv->ResultsShown, shown) << "id " << id;
    EXPECT_EQ(Details(), details) << "id " << id;
    EXPECT_EQ(w.cv->CanShowPeriodsDates, dates) << "id " << id;
  }
}

TEST_F(CaptionStep, TheSwitchRunsTheStepWithTheWindowsMarksSet) {
  WMain& w = OpenCaptions();
  // Goes through the window's own switch instead of Show, so the caption step has to be reached
  // from there.
  w.ChangeCalculation(Calc::SinkingFund);
  EXPECT_EQ(Label(4), "Future value:");
  EXPECT_EQ(Caption(0), "Periodic payment:");
  EXPECT_EQ(w.cv->ResultsShown, 22);
}

}  // namespace
