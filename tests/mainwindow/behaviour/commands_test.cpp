// The main window's menu commands: every one answers true; the calculation items switch (the
// depreciation items also open the details), the others hand the command to their step and never
// change the calculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/calculationmenu.h"
#include "mainwindow/calculationids.h"
#include "menutestsupport.h"
#include "widgets/platformrequests.h"

namespace {

namespace G = MGlobalsAndConstants;

// The 15 commands besides the calculation items, with the step each calls.
const std::vector<std::pair<std::string, std::string>> kCommands{
    {"FileSaveResults", "SaveDetails(0)"},
    {"FileSaveAsExcelDocument", "SaveDetails(1)"},
    {"FileSaveAsWordDocument", "SaveDetails(2)"},
    {"FilePrintResults", "PrintResults()"},
    {"EditResetValues", "ResetValues()"},
    {"EditStartDate", ""},
    {"EditShowPeriodsDates", "ShowPeriodsDates(1)"},
    {"CalculationDetail", ""},
    {"CalculationSubRoundingNone", ""},
    {"CalculationSubRoundingNearest", ""},
    {"CalculationSubRoundingUp", ""},
    {"CalculationSubRoundingDown", ""},
};

// The window comes with two hooks: a step that really stores the mode for periods or dates, and a
// counter on the details triangle. The counter runs on across commands, so a test sets it to zero
// before the command it measures.
struct Commands : ::testing::Test, MainWindowMenusFixture {
  WMain& OpenOn(std::int32_t id) {
    WMain& w = Open([](WMainSteps& s) {
      // The command works out the new mode from the stored one, so the step has to store what it
      // is handed. Only then does a second command find the changed value and go back.
      s.ShowPeriodsDates.Bind([](WMain& win, std::int32_t mode) { win.cv->ShowPeriodsDates = mode; });
    });
    w.ChangeCalculation(id);
    w.PopupArrowDetails.Action.Handle([this] { ++triangleActions; });
    return w;
  }
  int triangleActions = 0;
};

}  // namespace

TEST_F(Commands, EveryCalculationItemSwitchesToItsCalculationAndAnswersTrue) {
  WMain& w = OpenOn(Calc::Amortization);
  int items = 0;
  for (std::int32_t id : MCalculationMenu::CalculationOrder()) {
    EXPECT_TRUE(w.HandleMenu(MenuItemNamed(MCalculationMenu::ItemNameOf(id)))) << id;
    EXPECT_EQ(w.values->Calculation, id);
    // LastCalc has to follow the switch together with the calculation in the values.
    EXPECT_EQ(w.LastCalc, id);
    ++items;
  }
  // The count guards the loop itself, which would pass without checking anything if the order were
  // empty.
  EXPECT_EQ(items, 55);
}

TEST_F(Commands, TheCurrentCalculationsItemSwitchesNothingButDepreciationStillOpensTheDetails) {
  for (std::int32_t id : {Calc::Amortization, Calc::DepreciationClassic, Calc::DepreciationMACRS}) {
    WMain& w = OpenOn(id);
    // Whether the details are shown is kept both in the values and in the triangle, so both are
    // set to closed before the command.
    w.values->DetailShown = false;
    w.PopupArrowDetails.SetValue(false);
    triangleActions = 0;
    log.Clear();
    EXPECT_TRUE(w.HandleMenu(MenuItemNamed(MCalculationMenu::ItemNameOf(id))));
    EXPECT_EQ(log.Count("ChangeLabels"), 0) << id;
    // The current calculation's item does not switch, but for the two depreciations it still opens
    // the closed details by one action of the triangle. For the installment loan nothing happens
    // at all.
    const bool depreciation = id != Calc::Amortization;
    EXPECT_EQ(w.PopupArrowDetails.Value(), depreciation) << id;
    EXPECT_EQ(triangleActions, depreciation ? 1 : 0) << id;
    // Shown details stay as they are.
    w.values->DetailShown = true;
    triangleActions = 0;
    w.HandleMenu(MenuItemNamed(MCalculationMenu::ItemNameOf(id)));
    EXPECT_EQ(triangleActions, 0) << id;
    window.reset();
  }
}

// A schedule is needed only to open the details. With none, closed details stay closed and the
// triangle does not act, while details already shown can still be closed, as the last case has it.
TEST_F(Commands, CalculationDetailTogglesTheTriangleOnlyWhereASheduleExists) {
  WMain& w = OpenOn(Calc::CapitalizedCost);
  struct Case {
    bool shown;
    bool schedule;
    int actions;
    bool value;
  };
  for (const Case& c : {Case{false, false, 0, false}, Case{false, true, 1, true}, Case{true, true, 1, false},
                        Case{true, false, 1, false}}) {
    // The triangle and the values are set alike for each case, as an action of the triangle before
    // it would have left them different from what the case says.
    w.PopupArrowDetails.SetValue(c.shown);
    w.values->DetailShown = c.shown;
    w.HasSchedule = c.schedule;
    triangleActions = 0;
    EXPECT_TRUE(w.HandleMenu(MenuItemNamed("CalculationDetail")));
    EXPECT_EQ(triangleActions, c.actions) << "shown " << c.shown << ", schedule " << c.schedule;
    EXPECT_EQ(w.PopupArrowDetails.Value(), c.value) << "shown " << c.shown << ", schedule " << c.schedule;
  }
}

TEST_F(Commands, TheOtherCommandsCallTheirStepsAndNeverSwitch) {
  WMain& w = OpenOn(Calc::Amortization);
  for (const auto& [name, step] : kCommands) {
    // Starting from 0 makes the command ask for mode 1, which is the text "ShowPeriodsDates(1)"
    // that the table expects.
    w.cv->ShowPeriodsDates = 0;
    log.Clear();
    EXPECT_TRUE(w.HandleMenu(MenuItemNamed(name))) << name;
    // A command with an empty step has no entry to look for in the log; it is checked only for
    // answering true and for not switching.
    if (!step.empty()) {
      EXPECT_EQ(log.Count(step), 1) << name;
    }
    EXPECT_EQ(log.Count("ChangeLabels"), 0) << name;
    EXPECT_EQ(w.values->Calculation, Calc::Amortization) << name;
  }
  // The rounding items have no step in the table, so one of them is checked by its effect:
  // rounding up stores 2 and checks its own item. The loop ended with rounding down, so the value
  // has to change here.
  EXPECT_TRUE(w.HandleMenu(MenuItemNamed("CalculationSubRoundingUp")));
  EXPECT_EQ(w.values->RoundInterestType, 2);
  EXPECT_TRUE(MenuItemNamed("CalculationSubRoundingUp").Checked());
}

TEST_F(Commands, ShowPeriodsDatesTwiceComesBack) {
  WMain& w = OpenOn(Calc::Amortization);
  for (std::int32_t first : {0, 1}) {
    w.cv->ShowPeriodsDates = first;
    w.HandleMenu(MenuItemNamed("EditShowPeriodsDates"));
    // The two modes are 0 and 1, so 1 - first is the other one: from 0 the command gives 1, and
    // the second command gives 0 again.
    EXPECT_EQ(w.cv->ShowPeriodsDates, 1 - first);
    w.HandleMenu(MenuItemNamed("EditShowPeriodsDates"));
    EXPECT_EQ(w.cv->ShowPeriodsDates, first);
  }
  // 7 is neither of the two modes. The command still answers true but does not call its step.
  w.cv->ShowPeriodsDates = 7;
  log.Clear();
  EXPECT_TRUE(w.HandleMenu(MenuItemNamed("EditShowPeriodsDates")));
  EXPECT_EQ(log.Count("ShowPeriodsDates"), 0) << "another value does nothing";
}

// Rows count from 0 and currencies from 1, so row 0 selects currency 1 and row 183 selects 184.
// The last pair goes back to a lower row, which shows that the choice does not depend on the one
// before.
TEST_F(Commands, ACurrencyRowSelectsTheCurrencyAfterItsIndex) {
  WMain& w = OpenOn(Calc::Amortization);
  for (const auto& [row, currency] : std::vector<std::pair<int, std::int32_t>>{{0, 1}, {183, 184}, {14, 15}}) {
    // The currency rows share one item name and differ only in their index, so the item is built
    // here with the index of the row wanted.
    platform::MenuItem item(CurrencyItem::kName, "", "", row);
    EXPECT_TRUE(w.HandleMenu(item));
    EXPECT_EQ(MCurrencies::gCurrency, currency) << "row " << row;
    EXPECT_EQ(w.LastCurrency, currency) << "row " << row;
  }
  // Choosing a currency is no switch: the calculation is still the one the window was opened on.
  EXPECT_EQ(w.values->Calculation, Calc::Amortization);
}
