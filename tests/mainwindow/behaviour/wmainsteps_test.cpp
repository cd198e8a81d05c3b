// The step table of the main window: placeholders, binding, the recording of calls with their
// arguments, and the folders' binding functions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/calculate/calculatesteps.h"
#include "mainwindow/captions/captionssteps.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "mainwindow/details/detailssteps.h"
#include "mainwindow/export/exportsteps.h"
#include "mainwindow/fields/fieldssteps.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/memory/memorysteps.h"
#include "mainwindow/notation/notationsteps.h"
#include "mainwindow/popups/popupssteps.h"
#include "mainwindow/printing/printingsteps.h"
#include "mainwindow/rules/rulessteps.h"

namespace {
// Checks the table through which the main window calls its steps. Most tests open a window through
// the fixture, call the window's own methods and then read what the log recorded. Steps are
// reached together through All, by name through Find, or as members that can be bound, answered
// and unbound. The last test opens no window: it fills bare tables with the binding functions and
// compares which steps are bound with the folder each step reports.
struct StepTable : ::testing::Test, MainWindowFixture {};
}  // namespace

TEST_F(StepTable, PlaceholdersAnswerNothingAndTheWindowStillWorks) {
  WMain& w = Open();
  EXPECT_FALSE(w.InputFilled());
  EXPECT_FALSE(w.InputNumbersFilled());
  EXPECT_FALSE(w.InputDatesFilled());
  EXPECT_FALSE(w.DetailField_MouseDown(3, 4));
  // The item starts with a text so that a placeholder that changed it would show; the answer false
  // alone would not tell.
  platform::DragItem drag{"kept", std::nullopt};
  EXPECT_FALSE(w.DetailField_DragRow(drag, 1));
  EXPECT_EQ(drag.text, "kept");
  for (StepBase* step : w.Steps().All()) EXPECT_FALSE(step->Bound()) << step->Name();

  // A switch and typing run through the placeholders and calculate nothing.
  w.ChangeCalculation(7);
  w.FieldInput(0).SetVisible(true);
  w.FieldInput(0).TypeKey("5");
  // Moves the fake clock on so that a calculation put off by a timer would run before the count is
  // read.
  fakes.scheduler.Advance(2000);
  EXPECT_EQ(log.Count("Calculate"), 0);
  EXPECT_EQ(w.values->Calculation, 7);
}

TEST_F(StepTable, EverySlotHasItsOwnNameAndIsFoundByIt) {
  WMain& w = Open();
  std::set<std::string> names;
  for (StepBase* step : w.Steps().All()) {
    // The insert's second value is false for a name already in the set, so two slots sharing a
    // name fail here.
    EXPECT_TRUE(names.insert(step->Name()).second) << "twice: " << step->Name();
    EXPECT_EQ(w.Steps().Find(step->Name()), step) << step->Name();
  }
  EXPECT_EQ(w.Steps().Find("NoSuchStep"), nullptr);
  // The loop above takes its names from the table itself and would not notice a renamed or dropped
  // step; these spelled-out names do.
  for (const char* name : {"ChangeFieldProperties",
                           "DateProperties",
                           "PropertiesAge",
                           "YearsPeriodsChangeProperties",
                           "CheckTooBig",
                           "Calculate",
                           "ChangeLabels",
                           "ChangeISOCodes",
                           "ChangePopups",
                           "CheckLoanExtraPmtsPopup",
                           "InputFilled",
                           "InputRestoreSaved",
                           "DateConvert",
                           "CalculateDetails",
                           "DetailShow",
                           "DetailField_MouseUp",
                           "HeaderCanvas_Paint",
                           "SaveDetailsSetup",
                           "PrintResults",
                           "UpdatePeriodsDatesRow",
                           "InputDatesFilled"})
    EXPECT_NE(w.Steps().Find(name), nullptr) << name;
}

TEST_F(StepTable, RecordsEachCallWithItsArguments) {
  WMain& w = Open();
  log.Clear();
  w.DateProperties(1);
  w.DetailShow(true);
  w.UpdatePeriodsDatesRow(3, "01/03/2010", "3");
  w.ChangeLabelsFactors(3, 4);
  w.ChangeLabelsFactorValues(1, 2);
  w.InputSaveDates(false);
  // Numbers and booleans are recorded bare and texts in quotes, so the period 3 and the text "3"
  // stay distinct.
  const std::vector<std::string> expected = {"DateProperties(1)",
                                             "DetailShow(true)",
                                             "UpdatePeriodsDatesRow(3, \"01/03/2010\", \"3\")",
                                             "ChangeLabelsFactors(3, 4)",
                                             "ChangeLabelsFactorValues(1, 2)",
                                             "InputSaveDates(false)"};
  EXPECT_EQ(log.calls, expected);
  EXPECT_EQ(log.Count("DetailShow"), 1);
  // A bare name counts calls with whatever arguments, while a name with arguments counts only that
  // exact call.
  EXPECT_EQ(log.Count("DetailShow(false)"), 0);
  EXPECT_EQ(log.Position("ChangeLabelsFactors"), 3);
  // Positions start at 0 and the second argument is where the search begins: the only
  // DateProperties call is at 0, so from 1 on there is none.
  EXPECT_EQ(log.Position("DateProperties", 1), -1);
  EXPECT_EQ(log.Names()[2], "UpdatePeriodsDatesRow");
}

TEST_F(StepTable, BoundBodiesAndAnswersKeepTheRecording) {
  int labels = 0;
  WMain& w = Open([&](WMainSteps& steps) { steps.ChangeLabels.Bind([&](WMain&) { ++labels; }); });
  w.Steps().InputFilled.Answer(true);
  log.Clear();
  std::vector<std::string> watched;
  log.watch = [&](WMain& window, const std::string& call) {
    EXPECT_EQ(&window, &w);
    watched.push_back(call);
  };
  w.ChangeLabels();
  EXPECT_TRUE(w.InputFilled());
  // The counter is not reset after opening as the log is, so 1 also means that opening the window
  // did not run this body.
  EXPECT_EQ(labels, 1);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"ChangeLabels()", "InputFilled()"}));
  EXPECT_EQ(watched, log.calls);
  w.Steps().InputFilled.Unbind();
  EXPECT_FALSE(w.InputFilled()) << "back to the placeholder";
}

// The program's composition binds every folder; steps a folder has not built keep their
// placeholders, so the window opens and switches as with the placeholders alone.
TEST_F(StepTable, TheProgramsCompositionOpensAWindow) {
  WMain& w = Open(BindMainWindowSteps);
  w.ChangeCalculation(22);
  EXPECT_EQ(w.LastCalc, 22);
  EXPECT_GT(log.Count("ChangeLabels"), 0);
}

// The step list names for every step the folder that binds it, so a reader goes from a step to
// its body: each folder's binding function fills exactly the steps listed under its folder, and
// the program's composition leaves only the steps whose placeholder is the whole step.
TEST(StepList, EachFolderBindsTheStepsListedUnderIt) {
  // These steps stay unbound even after their own folder's function has run; one that gains a body
  // must leave this set.
  const std::set<std::string> placeholderOnly = {"DetailField_MouseEnter", "HeaderCanvas_Open"};
  const std::vector<std::pair<std::string, void (*)(WMainSteps&)>> folders = {
      {"fields", BindFieldsSteps},     {"rules", BindRulesSteps},       {"calculate", BindCalculateSteps},
      {"captions", BindCaptionsSteps}, {"notation", BindNotationSteps}, {"popups", BindPopupsSteps},
      {"memory", BindMemorySteps},     {"details", BindDetailsSteps},   {"export", BindExportSteps},
      {"printing", BindPrintingSteps}};
  std::set<std::string> listedFolders;
  for (const auto& [folder, bind] : folders) {
    // A fresh table for each folder, or steps bound by an earlier folder would still count as
    // bound.
    WMainSteps steps;
    bind(steps);
    for (StepBase* step : steps.All()) {
      listedFolders.insert(step->Folder());
      // Every step is checked, not just the folder's own: after BindRulesSteps a step listed under
      // "fields" must still be unbound.
      const bool expected = step->Folder() == folder && !placeholderOnly.contains(step->Name());
      EXPECT_EQ(step->Bound(), expected) << "Bind of " << folder << ", step " << step->Name() << " listed under "
                                         << step->Folder();
    }
  }
  std::set<std::string> bindingFolders;
  for (const auto& entry : folders) bindingFolders.insert(entry.first);
  // Equality works both ways: it also fails for a binding function whose folder has no step
  // listed.
  EXPECT_EQ(listedFolders, bindingFolders) << "a step listed under a folder that binds nothing";

  WMainSteps program;
  BindMainWindowSteps(program);
  // Catches a folder left out of the composition, which the loop above cannot see because it calls
  // each function directly.
  for (StepBase* step : program.All())
    EXPECT_EQ(step->Bound(), !placeholderOnly.contains(step->Name())) << step->Name();
}
