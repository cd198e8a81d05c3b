// Switching the calculation: what a switch saves and restores, when its flags hold, the
// extra-payment check of 49, and the details area across switches. The other folders' steps
// are the recording table's, with small fakes where a case needs their effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"

namespace {

namespace G = MGlobalsAndConstants;

// The calculations with a details schedule, as the caption step marks them in WMain::HasSchedule.
bool HasSchedule(std::int32_t id) {
  static const std::vector<std::int32_t> ids = {1,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 16, 17, 18, 21, 25, 28,
                                                29, 30, 31, 32, 33, 41, 42, 43, 44, 45, 46, 47, 48, 49, 53, 57};
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

struct Switching : ::testing::Test, MainWindowFixture {
  // The caption step's effect on HasSchedule and the details step's on DetailShown; the triangle
  // runs the window's own Action handler.
  WMain& OpenWithDetails(bool detailsShown) {
    WMain& w = Open([](WMainSteps& s) {
      s.ChangeLabels.Bind([](WMain& w) { w.HasSchedule = HasSchedule(w.values->Calculation); });
      s.DetailShow.Bind([](WMain& w, bool show) { w.values->DetailShown = show; });
    });
    w.values->DetailShown = detailsShown;
    w.PopupArrowDetails.SetValue(detailsShown);
    return w;
  }
  // Whether the details area is open and the triangle shows, after each switch.
  std::string Details() {
    return std::string(w().values->DetailShown ? "open" : "closed") +
           (w().PopupArrowDetails.Visible() ? "+triangle" : "");
  }
};

}  // namespace

TEST_F(Switching, TheCalculationOnScreenOnlyStoresItsId) {
  WMain& w = Open();
  w.Steps().InputFilled.Answer(true);
  w.ChangeCalculation(7);
  log.Clear();
  w.values->Calculation = 3;
  w.ChangeCalculation(7);
  EXPECT_EQ(w.values->Calculation, 7);
  EXPECT_TRUE(log.calls.empty()) << log.calls.front();
  EXPECT_EQ(application.enablingPasses, 1);
}

TEST_F(Switching, SavesTheInputsOfTheCalculationLeftUnlessRestoring) {
  WMain& w = Open();
  std::vector<std::int32_t> savedFor;
  log.watch = [&](WMain&, const std::string& call) {
    if (call == "InputSave()") savedFor.push_back(w.LastCalc);
  };
  // The first set-up switches with IsRestoring already set: the empty fields are not saved.
  w.IsRestoring = true;
  w.ChangeCalculation(22);
  EXPECT_EQ(log.Count("InputSave"), 0);
  EXPECT_FALSE(w.IsRestoring);
  w.ChangeCalculation(7);
  w.ChangeCalculation(16);
  EXPECT_EQ(savedFor, (std::vector<std::int32_t>{22, 7})) << "LastCalc still names the calculation left";
  EXPECT_EQ(w.LastCalc, 16);
}

TEST_F(Switching, FlagsHoldFromStep4ToStep23AndTheCalculationRunsOnlyWhenFilled) {
  WMain& w = Open();
  std::vector<std::string> flagged;
  log.watch = [&](WMain& window, const std::string& call) {
    flagged.push_back(call + (window.DoingUpdate ? " D" : "") + (window.IsRestoring ? " R" : ""));
  };
  w.ChangeCalculation(7);
  const std::vector<std::string> expected = {
      "InputSave()",
      "InputClearAll() D R",  // every field, hidden ones too
      "ChangeLabels() D R",
      "ChangePopups() D R",
      "ChangeFieldProperties() D R",
      "ChangeISOCodes() D R",
      "ChangeNotation() D R",
      "ChangeFieldProperties() D R",
      "InputRestoreSaved(2) D R",
      "UpdateNotation() D R",
      "InputRestoreFocusField()",
      "InputFilled()",
  };
  EXPECT_EQ(flagged, expected);
  EXPECT_EQ(application.enablingPasses, 1);

  flagged.clear();
  w.Steps().InputFilled.Answer(true);
  w.ChangeCalculation(3);
  ASSERT_FALSE(flagged.empty());
  EXPECT_EQ(flagged.back(), "Calculate()") << "the calculation runs last, with both flags clear";
  EXPECT_EQ(log.Count("Calculate"), 1);
}

TEST_F(Switching, RestoresByThePreferenceOfTheMoment) {
  WMain& w = Open();
  application.Flags().startingUp = true;  // start-up: restore only what was kept between runs
  w.ChangeCalculation(7);
  application.Flags().startingUp = false;
  w.ChangeCalculation(3);
  EXPECT_EQ(log.Count("InputRestoreSaved(1)"), 1);
  EXPECT_EQ(log.Count("InputRestoreSaved(2)"), 1);
}

// Steps between the flags may clear DoingUpdate (the periods and MACRS set-ups do): the later
// steps see it as those left it, and nothing sets it again before step 23.
TEST_F(Switching, AFlagClearedByAnInnerStepStaysClear) {
  WMain& w = Open();
  w.Steps().ChangePopups.Bind([](WMain& w) { w.DoingUpdate = false; });
  bool doingUpdateAtRestore = true;
  log.watch = [&](WMain& window, const std::string& call) {
    if (call == "InputRestoreSaved(2)") doingUpdateAtRestore = window.DoingUpdate;
  };
  w.ChangeCalculation(7);
  EXPECT_FALSE(doingUpdateAtRestore);
  EXPECT_FALSE(w.DoingUpdate);
  EXPECT_FALSE(w.IsRestoring);
}

TEST_F(Switching, TheExtraPaymentCheckRunsAfterTheRestoreOnlyFor49) {
  WMain& w = Open();
  bool restoringAtCheck = false;
  log.watch = [&](WMain& window, const std::string& call) {
    if (call == "CheckLoanExtraPmtsPopup()") restoringAtCheck = window.IsRestoring && window.DoingUpdate;
  };
  for (std::int32_t id : {22, 7, 16, 42, 43, 44, 41, 13, 21, 3, 47}) {
    w.ChangeCalculation(id);
    EXPECT_EQ(log.Count("CheckLoanExtraPmtsPopup"), 0) << id;
  }
  log.Clear();
  w.ChangeCalculation(Calc::ExtraPrincipalPaymentsLoan);
  EXPECT_EQ(log.Count("CheckLoanExtraPmtsPopup"), 1);
  const int check = log.Position("CheckLoanExtraPmtsPopup");
  EXPECT_GT(check, log.Position("InputRestoreSaved"));
  EXPECT_GT(check, log.Position("UpdateNotation"));
  EXPECT_LT(check, log.Position("InputRestoreFocusField"));
  EXPECT_TRUE(restoringAtCheck) << "checked before the flags are cleared";
}

TEST_F(Switching, DetailsCloseWithoutAScheduleAndOpenForTheBankHolidays) {
  OpenWithDetails(true);
  std::vector<std::string> seen;
  for (std::int32_t id : {7, 2, 47, 30}) {
    w().ChangeCalculation(id);
    seen.push_back(std::to_string(id) + " " + Details());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"7 open+triangle", "2 closed", "47 open+triangle", "30 open+triangle"}));
}

TEST_F(Switching, DetailsClosedByASwitchOpenAtTheNextSchedule) {
  OpenWithDetails(true);
  std::vector<std::string> seen;
  for (std::int32_t id : {7, 22, 7}) {
    w().ChangeCalculation(id);
    seen.push_back(std::to_string(id) + " " + Details());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"7 open+triangle", "22 closed", "7 open+triangle"}));
  EXPECT_FALSE(w().ReopenDetails);
}

TEST_F(Switching, DetailsClosedByTheUserStayClosed) {
  OpenWithDetails(true);
  w().ChangeCalculation(7);
  w().PopupArrowDetails.Click();
  std::vector<std::string> seen;
  for (std::int32_t id : {3, 4, 16}) {
    w().ChangeCalculation(id);
    seen.push_back(std::to_string(id) + " " + Details());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"3 closed+triangle", "4 closed+triangle", "16 closed+triangle"}));
}

// Nothing but a reopening clears ReopenDetails: closing the area by hand after 47 opened it leaves the
// reopening pending.
TEST_F(Switching, AReopeningStaysPendingAcrossTheBankHolidays) {
  OpenWithDetails(true);
  std::vector<std::string> seen;
  for (std::int32_t id : {7, 2, 47}) {
    w().ChangeCalculation(id);
    seen.push_back(std::to_string(id) + " " + Details());
  }
  w().PopupArrowDetails.Click();
  EXPECT_EQ(Details(), "closed+triangle");
  w().ChangeCalculation(7);
  seen.push_back("7 " + Details());
  EXPECT_EQ(seen, (std::vector<std::string>{"7 open+triangle", "2 closed", "47 open+triangle", "7 open+triangle"}));
}

TEST_F(Switching, TheProgressBarFinishesAndThePeriodsPopupsKeepTheirChoice) {
  WMain& w = Open();
  for (PopupChoices& p : w.PopupPeriods) {
    p.SetupPeriodsNormal();
    p.SetListIndex(2);
  }
  w.ProgressBarCalculating.start();
  w.ChangeCalculation(7);
  w.ChangeCalculation(4);
  EXPECT_FALSE(w.ProgressBarCalculating.Visible());
  EXPECT_EQ(w.TimerShowArrowDetails.Mode(), platform::Timer::ModeSingle);
  for (PopupChoices& p : w.PopupPeriods) EXPECT_EQ(p.ListIndex(), 2) << p.Index();
}

TEST_F(Switching, IdPredicates) {
  for (std::int32_t id : {0, 54, 55, 58, -1, 99}) EXPECT_TRUE(WMain::UnknownCalculation(id)) << id;
  int known = 0;
  for (std::int32_t id = 1; id <= 57; ++id) known += !WMain::UnknownCalculation(id);
  EXPECT_EQ(known, 55);
  std::vector<std::int32_t> life, yearLength;
  for (std::int32_t id = 0; id <= 60; ++id) {
    if (WMain::IsALifeCalc(id)) life.push_back(id);
    if (WMain::IsYearLengthBasedCalc(id)) yearLength.push_back(id);
  }
  EXPECT_EQ(life, (std::vector<std::int32_t>{34, 35, 36, 37, 38, 39, 40, 50, 51, 52}));
  EXPECT_EQ(yearLength, (std::vector<std::int32_t>{11, 12}));
}
