// The captions of the asset, date and interest calculations: the depreciation methods, the
// fixed texts of the date series and the holidays, the pop-ups that stand in place of labels,
// and the factor calculation that leaves its result rows to the factor captions.
#include "mainwindow/calculationids.h"
#include "mainwindow/captions/captionstestsupport.h"

namespace {

// Each test opens the window with OpenCaptions, sets the options a calculation depends on, calls
// Show with its id and reads back labels, captions and visibility. Whatever one Show leaves in the
// window is still there at the next within the same test, so several tests first put the window
// into a state that differs from the expected one.
struct AssetDateCaptions : ::testing::Test, CaptionsFixture {};

TEST_F(AssetDateCaptions, DateSeriesCountsPeriodsAndNamesItsEndDate) {
  WMain& w = OpenCaptions();
  Show(Calc::DateSeries);
  EXPECT_EQ(Label(1), "Number of periods:");
  EXPECT_EQ(Caption(0), "End date:");
  EXPECT_EQ(Caption(1), "");
  // The empty caption and the hidden button go together: a date series has a single result, the
  // end date.
  EXPECT_FALSE(w.BevelButtonResult(1).Visible());
  EXPECT_TRUE(w.cv->CanShowPeriodsDates);
}

TEST_F(AssetDateCaptions, BankHolidaysShowTheListAlone) {
  WMain& w = OpenCaptions();
  Show(Calc::BankHolidays);
  EXPECT_EQ(Label(0), "Country:");
  EXPECT_EQ(Label(1), "Year:");
  EXPECT_FALSE(w.BevelButtonResult(0).Visible());
  EXPECT_TRUE(w.BevelButtonResult(1).Visible());
  EXPECT_EQ(Caption(1), "Holiday list:");
}

TEST_F(AssetDateCaptions, MACRSLeavesTheMidMonthTextHiddenAndShowsTheScheduleAlone) {
  WMain& w = OpenCaptions();
  Show(Calc::DepreciationMACRS);
  EXPECT_EQ(w.LabelFixed(3).Text(), "mid-month");
  // Text and visibility are checked apart because the label is filled even while hidden; its text
  // alone does not tell whether the user sees it.
  EXPECT_FALSE(w.LabelFixed(3).Visible());
  EXPECT_FALSE(w.BevelButtonResult(0).Visible());
  EXPECT_TRUE(w.BevelButtonResult(1).Visible());
}

TEST_F(AssetDateCaptions, ClassicDepreciationAsksForWhatItsMethodNeeds) {
  WMain& w = OpenCaptions();
  // An empty label4 means the caption step cleared the label, while "old 4" means it never wrote
  // it. firstResult is the expected visibility of result button 0.
  struct Case {
    int method;
    const char* label4;  // "old 4": kept
    const char* caption0;
    bool firstResult;
  };
  const Case cases[] = {
      {1, "Fixed depreciation percentage:", "Solved depreciation percentage:", true},
      {4, "Declining balance factor:", "", false},
      {5, "Declining balance factor:", "", false},
      {0, "", "", false},
      {2, "", "", false},
      {3, "Nominal annual rate:", "", false},
      {7, "old 4", "", false},
  };
  for (const Case& c : cases) {
    // Marks the texts afresh for every method. Without this, method 7 would find "Nominal annual
    // rate:" left by method 3 instead of "old 4", and a label already empty could not show that
    // methods 0 and 2 clear it.
    MarkAll();
    w.values->DepreciationTypeClassic = c.method;
    Show(Calc::DepreciationClassic);
    EXPECT_EQ(Label(4), c.label4) << "method " << c.method;
    EXPECT_EQ(Caption(0), c.caption0) << "method " << c.method;
    EXPECT_EQ(w.BevelButtonResult(0).Visible(), c.firstResult) << "method " << c.method;
    EXPECT_EQ(Caption(1), "Depreciation schedule:");
  }
}

TEST_F(AssetDateCaptions, FactorsNameTheRateByCompoundingAndLeaveTheLayoutToTheFactorStep) {
  WMain& w = OpenCaptions();
  // Drops what opening the window may have logged, so the counts below cover this one Show.
  log.Clear();
  w.values->FactorCompoundingType = 0;
  w.values->FactorPaymentTypeValue = 1;
  Show(Calc::Factors);
  EXPECT_EQ(Label(0), "Effective periodic rate:");
  EXPECT_EQ(Label(3), "Number of periods:");
  // The arguments are the compounding type 0 and the payment type value 1 set above.
  EXPECT_EQ(log.Count("ChangeLabelsFactors(0, 1)"), 1);
  EXPECT_EQ(log.Count("ResultsSetup"), 1) << "only through the factor step";
  // One ResultsSetup in total, logged after the factor step, leaves no room for a second, direct
  // call: that would make the count 2.
  EXPECT_LT(log.Position("ChangeLabelsFactors"), log.Position("ResultsSetup"));
  EXPECT_FALSE(w.cv->CanShowPeriodsDates);
  for (int code : {1, 2}) {
    w.values->FactorCompoundingType = code;
    Show(Calc::Factors);
    EXPECT_EQ(Label(0), "Nominal annual rate:") << "compounding " << code;
  }
}

TEST_F(AssetDateCaptions, CompoundInterestBetweenDatesShowsTheRatePopupInRowZero) {
  WMain& w = OpenCaptions();
  // All three controls start opposite to what is expected, so a Show that left them alone would
  // fail.
  w.PopupFixedVariableInterest.SetVisible(false);
  w.PopupPeriods(1).SetVisible(true);
  w.PopupDuration.SetVisible(true);
  Show(Calc::CompoundInterestDates);
  EXPECT_EQ(Label(0), "");
  EXPECT_TRUE(w.PopupFixedVariableInterest.Visible());
  EXPECT_FALSE(w.PopupPeriods(1).Visible());
  EXPECT_FALSE(w.PopupDuration.Visible());
}

TEST_F(AssetDateCaptions, SimpleAndActuarialInterestDifferOnlyInLabelOne) {
  OpenCaptions();
  Show(Calc::SimpleInterestDates);
  auto simple = Labels();
  const auto captions = Captions();
  Show(Calc::ActuarialInterestDates);
  auto actuarial = Labels();
  EXPECT_EQ(simple[1], "Periods are:");
  EXPECT_EQ(actuarial[1], "Interest is compounded:");
  // Blanks the one label that may differ, so the comparison covers all the others.
  simple[1] = actuarial[1] = "";
  EXPECT_EQ(simple, actuarial);
  EXPECT_EQ(Captions(), captions);
}

TEST_F(AssetDateCaptions, TheDateGroupLeavesTheDetailsFlagAsItsTableSays) {
  OpenCaptions();
  const std::pair<std::int32_t, bool> cases[] = {{Calc::CapitalizedCost, false},
                                                 {Calc::Time, false},
                                                 {Calc::TermDate, false},
                                                 {Calc::DateSeries, true},
                                                 {Calc::YearFraction, true},
                                                 {Calc::PeriodsDays, true},
                                                 {Calc::BankHolidays, true},
                                                 {Calc::Factors, true},
                                                 {Calc::DepreciationClassic, true},
                                                 {Calc::DepreciationMACRS, true},
                                                 {Calc::CompoundInterestDates, true}};
  for (const auto& [id, details] : cases) {
    // Starts from a calculation chosen for the other flag value. DateSeries expects true, so
    // CapitalizedCost, whose own row expects false, runs first; a Show that never set the flag
    // would then fail. Rows expecting false start from Amortization, since CapitalizedCost shown
    // twice would prove nothing.
    Show(details ? Calc::CapitalizedCost : Calc::Amortization);
    Show(id);
    EXPECT_EQ(Details(), details) << "id " << id;
  }
}

}  // namespace
