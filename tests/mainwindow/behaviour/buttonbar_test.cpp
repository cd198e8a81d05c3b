// The calculation button bar and navigation: the calculation button's menu and its check mark,
// a choice in it, previous and next round the calculations (passing over the life calculations
// while no usable life table exists), and the clear button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/calculationmenu.h"
#include "lifetables/lifetablesdictionary.h"
#include "mainwindow/calculationids.h"
#include "menutestsupport.h"
#include "texts/locmenucalculation.h"
#include "widgets/otbuttonclass.h"

namespace {

// Chooses the given row of every menu that pops up (0: nothing).
class ChoosingPresenter : public PopupMenuPresenter {
public:
  // The presenter is registered through a raw pointer to this object, so the destructor has to
  // take it out again. Otherwise the next menu to open would call a destroyed presenter.
  ChoosingPresenter() { InstallPopupMenuPresenter(this); }
  ~ChoosingPresenter() override { InstallPopupMenuPresenter(nullptr); }
  // The row is read at the moment the menu opens, so a test sets it before it presses the button.
  // The same row answers for whichever button asks.
  std::int32_t PopUp(const OTButtonClass&, std::int32_t, std::int32_t, std::int32_t) override { return row; }
  std::int32_t MenuHeight(const OTButtonClass&) override { return 0; }
  std::int32_t row = 0;
};

// The rows are numbered from 1, as the button's own List and ListIndex number them, so index 0 of
// MenuRows is reported as row 1.
std::vector<std::int32_t> SeparatorRows(const OTButtonClass& button) {
  std::vector<std::int32_t> rows;
  for (size_t i = 0; i < button.MenuRows().size(); ++i)
    if (button.MenuRows()[i].separator) rows.push_back(static_cast<std::int32_t>(i + 1));
  return rows;
}

std::vector<std::int32_t> CheckedRows(const OTButtonClass& button) {
  std::vector<std::int32_t> rows;
  for (size_t i = 0; i < button.MenuRows().size(); ++i)
    if (button.MenuRows()[i].checked) rows.push_back(static_cast<std::int32_t>(i + 1));
  return rows;
}

// The row of the calculation in the button's menu; 0 when it has none.
std::int32_t RowOf(const WMain& w, std::int32_t id) {
  // Element 0 of the list is padding, which makes the index of an entry its row number without any
  // shift. The search starts at 1, so a result of 0 can only mean that there is no row.
  for (size_t i = 1; i < w.cv->ButtonCalcsList.size(); ++i)
    if (w.cv->ButtonCalcsList[i] == id) return static_cast<std::int32_t>(i);
  return 0;
}

// Tests start with usable life tables. A test that wants none calls UseLifeTables(false) before
// OpenOn, because the menu takes its rows from the setting at the moment it is built.
struct ButtonBar : ::testing::Test, MainWindowMenusFixture {
  ButtonBar() { UseLifeTables(true); }
  // The window's life-table index with usable tables or with none.
  void UseLifeTables(bool usable) {
    // The flag is set by hand on a fresh index, so no table has to be loaded to make the life
    // calculations available.
    lifeTables = OTLifeTablesDictionary();
    lifeTables.CanDoLifeTableCalcs = usable;
  }
  // The window on a calculation with the button's menu built as the first set-up builds it.
  WMain& OpenOn(std::int32_t id) {
    WMain& w = Open();
    // The calculation is switched before the menu is built, and nothing here marks a row. A test
    // that needs the check mark asks for it with ButtonCalcsSelectCurrentCalc.
    w.ChangeCalculation(id);
    w.ButtonCalcsInitialize();
    return w;
  }
  ChoosingPresenter presenter;
};

}  // namespace

// One window serves all the cases and its menu is never rebuilt, so each step must look at the
// life tables as they are at that moment. From 32, next goes to 34 with tables and to 7 without;
// from 7, previous goes to 52 with tables and to 32 without.
TEST_F(ButtonBar, NextAndPreviousGoRoundTheCalculationsInMenuOrder) {
  struct Case {
    bool lifeTables;
    std::int32_t from;
    bool next;
    std::int32_t to;
  };
  WMain& w = OpenOn(Calc::Amortization);
  // The last two cases repeat earlier ones after the cases without tables, to show that the life
  // calculations come back as soon as tables are usable again.
  for (const Case& c :
       {Case{true, 57, true, 22}, Case{true, 22, false, 57}, Case{true, 32, true, 34}, Case{true, 7, false, 52},
        Case{true, 34, true, 35}, Case{false, 32, true, 7}, Case{false, 7, false, 32}, Case{false, 57, true, 22},
        Case{true, 32, true, 34}, Case{true, 7, false, 52}}) {
    UseLifeTables(c.lifeTables);
    w.ChangeCalculation(c.from);
    if (c.next)
      w.ChangeCalculationNext();
    else
      w.ChangeCalculationPrevious();
    EXPECT_EQ(w.values->Calculation, c.to) << (c.next ? "next" : "previous") << " from " << c.from
                                           << (c.lifeTables ? " with" : " without") << " life tables";
  }
  // The whole ring: next 55 times comes back to the start through every calculation once.
  UseLifeTables(true);
  w.ChangeCalculation(Calc::CapitalizedCost);
  std::vector<std::int32_t> visited;
  for (int i = 0; i < 55; ++i) {
    w.ChangeCalculationNext();
    visited.push_back(w.values->Calculation);
  }
  // The ring starts with the capitalized cost, where the walk also starts. The expected visits are
  // therefore the menu order from its second entry on, with the first entry moved to the end.
  std::vector<std::int32_t> expected(MCalculationMenu::CalculationOrder().begin() + 1,
                                     MCalculationMenu::CalculationOrder().end());
  expected.push_back(Calc::CapitalizedCost);
  EXPECT_EQ(visited, expected);
}

TEST_F(ButtonBar, TheArrowButtonsAndMenuCommandsStepTheSameWay) {
  WMain& w = OpenOn(Calc::Amortization);
  w.OTButtonRight.Action(0);
  EXPECT_EQ(w.values->Calculation, Calc::RuleOf78);
  w.OTButtonLeft.Action(0);
  EXPECT_EQ(w.values->Calculation, Calc::Amortization);
  EXPECT_TRUE(w.HandleMenu(MenuItemNamed("CalculationShowPrevious")));
  // This neighbour depends on the usable tables the fixture starts with. Without them, previous
  // would pass over the life calculations and stop earlier in the order.
  EXPECT_EQ(w.values->Calculation, Calc::NYearTermEndowment);
  EXPECT_TRUE(w.HandleMenu(MenuItemNamed("CalculationShowNext")));
  EXPECT_EQ(w.values->Calculation, Calc::Amortization);
}

// The life group is ten calculations and the separator after them, rows 24 to 34. Without it the
// 64 rows become 53 and what follows moves up by 11: the installment loan from row 35 to 24, the
// separators at 45, 48, 51 and 57 to 34, 37, 40 and 46.
TEST_F(ButtonBar, TheMenuHasItsLifeGroupOnlyWithLifeTables) {
  struct Case {
    bool lifeTables;
    size_t rows;
    std::vector<std::int32_t> separators;
    std::int32_t rowOf7;
  };
  for (const Case& c : {Case{true, 64, {4, 11, 18, 23, 34, 45, 48, 51, 57}, 35},
                        Case{false, 53, {4, 11, 18, 23, 34, 37, 40, 46}, 24}}) {
    UseLifeTables(c.lifeTables);
    WMain& w = OpenOn(Calc::Amortization);
    const char* with = c.lifeTables ? "with life tables" : "without";
    EXPECT_EQ(w.OTButtonCalcs.MenuRows().size(), c.rows) << with;
    // The list is one longer than the menu because of the padding at its front.
    EXPECT_EQ(w.cv->ButtonCalcsList.size(), c.rows + 1) << with;
    EXPECT_EQ(w.cv->ButtonCalcsList.at(0), 0) << with;
    EXPECT_EQ(SeparatorRows(w.OTButtonCalcs), c.separators) << with;
    EXPECT_EQ(RowOf(w, Calc::Amortization), c.rowOf7) << with;
    EXPECT_EQ(w.OTButtonCalcs.List(c.rowOf7), "Installment Loan") << with;
    EXPECT_EQ(w.OTButtonCalcs.ButtonStyle, 1);
    EXPECT_EQ(w.OTButtonCalcs.ButtonType, 4);
    for (std::int32_t row : c.separators) EXPECT_EQ(w.cv->ButtonCalcsList.at(static_cast<size_t>(row)), 0) << with;
    for (size_t row = 1; row <= c.rows; ++row) {
      const std::int32_t id = w.cv->ButtonCalcsList[row];
      // A separator has the id 0 and no calculation name to compare.
      if (id == 0) continue;
      EXPECT_EQ(w.OTButtonCalcs.List(static_cast<std::int32_t>(row)), LocMenuCalculation::LocCalculationName(id));
    }
    // The next case needs a window of its own, whose menu is built under that case's life tables.
    window.reset();
  }
}

TEST_F(ButtonBar, AChoiceSwitchesAndTheCheckFollowsTheCurrentCalculation) {
  WMain& w = OpenOn(Calc::Amortization);
  w.ButtonCalcsSelectCurrentCalc(Calc::Amortization);
  EXPECT_EQ(CheckedRows(w.OTButtonCalcs), std::vector<std::int32_t>{RowOf(w, Calc::Amortization)});

  // The presenter returns this row when the mouse press opens the menu, which stands for a user
  // picking the bond price.
  presenter.row = RowOf(w, Calc::BondPrice);
  w.OTButtonCalcs.HandleMouseDown(1, 1);
  EXPECT_EQ(w.values->Calculation, Calc::BondPrice);
  EXPECT_EQ(CheckedRows(w.OTButtonCalcs), std::vector<std::int32_t>{presenter.row});
  EXPECT_EQ(w.OTButtonCalcs.ListIndex(), presenter.row);

  // Picking the marked row raises no Change.
  log.Clear();
  // The presenter still holds the row of the bond price, which is now the current one. The log was
  // cleared just before, so a count of zero belongs to this press alone.
  w.OTButtonCalcs.HandleMouseDown(1, 1);
  EXPECT_EQ(log.Count("ChangeLabels"), 0);

  // A switch by the menu or by next moves the mark.
  w.CalculationItem(Calc::Annuity);
  EXPECT_EQ(CheckedRows(w.OTButtonCalcs), std::vector<std::int32_t>{RowOf(w, Calc::Annuity)});
  w.ChangeCalculationNext();
  EXPECT_EQ(CheckedRows(w.OTButtonCalcs), std::vector<std::int32_t>{RowOf(w, Calc::Perpetuity)});
}

TEST_F(ButtonBar, ALifeCalculationWithoutARowLeavesNothingMarked) {
  UseLifeTables(false);
  // The menu is built while there are no life tables, and making them usable afterwards does not
  // add the life rows. That is how a calculation without a row can become current.
  WMain& w = OpenOn(Calc::Factors);
  w.ButtonCalcsSelectCurrentCalc(Calc::Factors);
  const std::int32_t marked = RowOf(w, Calc::Factors);
  ASSERT_EQ(w.OTButtonCalcs.ListIndex(), marked);
  UseLifeTables(true);
  EXPECT_TRUE(w.HandleMenu(MenuItemNamed("CalculationProbability")));
  EXPECT_EQ(w.values->Calculation, Calc::Probability);
  EXPECT_TRUE(CheckedRows(w.OTButtonCalcs).empty());
  // The check mark and the list index part here: no row is checked, yet the index still points to
  // the row of the factors. The next press depends on that, since a pick equal to the index counts
  // as no change.
  EXPECT_EQ(w.OTButtonCalcs.ListIndex(), marked);

  // That row raises no Change, any other row switches.
  presenter.row = marked;
  w.OTButtonCalcs.HandleMouseDown(1, 1);
  EXPECT_EQ(w.values->Calculation, Calc::Probability);
  presenter.row = RowOf(w, Calc::Time);
  w.OTButtonCalcs.HandleMouseDown(1, 1);
  EXPECT_EQ(w.values->Calculation, Calc::Time);
}

TEST_F(ButtonBar, NoRowIsMarkedAfterOpeningUntilThePointerEntersTheButton) {
  // FirstSetUp makes the opening itself build the menu, so OpenOn with its separate call is not
  // used here.
  WMain& w = Open({}, WMain::Opening::FirstSetUp);
  ASSERT_EQ(w.OTButtonCalcs.MenuRows().size(), 64u);
  EXPECT_TRUE(CheckedRows(w.OTButtonCalcs).empty());
  w.Show();
  w.OTButtonCalcs.HandleMouseEnter();
  // Entering the button is what sets the mark, so a menu opened by the pointer already shows the
  // current calculation.
  EXPECT_EQ(CheckedRows(w.OTButtonCalcs), std::vector<std::int32_t>{RowOf(w, w.values->Calculation)});
  EXPECT_EQ(w.OTButtonCalcs.HelpTag(), "Select a calculation");
  w.Hide();
}

// The keyboard's way to the button marks the current calculation as the pointer's does: Tab
// reaches the button before Space opens its menu.
TEST_F(ButtonBar, TheKeyboardsFocusOnTheButtonMarksTheCurrentCalculation) {
  WMain& w = Open({}, WMain::Opening::FirstSetUp);
  w.Show();
  ASSERT_TRUE(CheckedRows(w.OTButtonCalcs).empty());
  // The limit of 30 steps ends the loop if Tab never reaches the button; the assertion below then
  // fails instead of the test hanging.
  for (int i = 0; i < 30 && w.Focus() != &w.OTButtonCalcs; ++i) w.FocusNext(false, platform::FocusReason::Tab);
  ASSERT_EQ(w.Focus(), &w.OTButtonCalcs);
  EXPECT_EQ(CheckedRows(w.OTButtonCalcs), std::vector<std::int32_t>{RowOf(w, w.values->Calculation)});
  EXPECT_EQ(w.OTButtonCalcs.ListIndex(), RowOf(w, w.values->Calculation));
  w.Hide();
}

TEST_F(ButtonBar, TheClearButtonResetsTheValuesAndKeepsTheCalculationAndItsOptions) {
  WMain& w = OpenOn(Calc::Amortization);
  // Index 1 is chosen where the pop-up has a second choice, so that the option kept differs from
  // the first one. With a single choice the current index is set again.
  w.PopupDayCount.SetListIndex(w.PopupDayCount.ListCount() > 1 ? 1 : w.PopupDayCount.ListIndex());
  const std::int32_t option = w.PopupDayCount.ListIndex();
  // Clearing the log here leaves out what opening the window and choosing the option logged, so
  // the counts below belong to the clear button.
  log.Clear();
  w.OTButtonClear.Action(0);
  EXPECT_EQ(log.Count("ResetValues"), 1);
  EXPECT_EQ(log.Count("ChangeLabels"), 0);
  EXPECT_EQ(w.values->Calculation, Calc::Amortization);
  EXPECT_EQ(w.PopupDayCount.ListIndex(), option);
}
