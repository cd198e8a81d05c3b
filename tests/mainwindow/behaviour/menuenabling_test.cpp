// The main window's menu-enabling step: after automatic enabling it disables, enables from the
// window's state or renames the items of the File, Edit, Calculation and Currency menus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/calculationmenu.h"
#include "app/currencymenu.h"
#include "app/menubar.h"
#include "currencies/mcurrencies.h"
#include "lifetables/lifetablesdictionary.h"
#include "mainwindow/calculationids.h"
#include "menutestsupport.h"
#include "widgets/loadpictures.h"

namespace {

namespace G = MGlobalsAndConstants;

// The tests compare whole lists, and DisabledOf answers in the order it is given, so expected
// lists such as {"EditCopy", "EditSelectAll"} have to keep this order.
const std::vector<std::string> kEditItems{"EditCopy", "EditSelectAll", "EditClear"};

// The tests write the window's state directly (flags, text, focus, calculation id), run Pass, and
// then read the menu items. Googletest builds a new fixture for each test, so a change to
// lifeTables in one test does not reach the next.
struct MenuEnabling : ::testing::Test, MainWindowMenusFixture {
  // The window's life-table index has usable tables.
  MenuEnabling() { lifeTables.CanDoLifeTableCalcs = true; }
  platform::MenuItem& Item(const std::string& name, int index = -1) { return MenuItemNamed(name, index); }
  bool Enabled(const std::string& name) { return Item(name).Enabled(); }
  // The names among `names` that are disabled.
  std::vector<std::string> DisabledOf(const std::vector<std::string>& names) {
    // A misspelled name cannot pass for an enabled item, because MenuItemNamed throws when the
    // menubar does not have it.
    std::vector<std::string> disabled;
    for (const std::string& name : names)
      if (!Enabled(name)) disabled.push_back(name);
    return disabled;
  }
  // The window on calculation 7 with no field focused.
  WMain& OpenOn(std::int32_t id = Calc::Amortization) {
    WMain& w = Open();
    w.ChangeCalculation(id);
    return w;
  }
  // An enabling pass as the menus run it while the window is in front: automatic enabling, then
  // the window's step through its event.
  void Pass(WMain& w) {
    // The order matters: the window's step works on the state that automatic enabling leaves.
    // Tests call Pass again after every change of state, since the items only show what the last
    // pass decided.
    Bar().EnableAutomatic();
    w.RunEnableMenuItems(Bar());
  }
  static void SetText(WMain& w, platform::TextField& field, const std::string& text) {
    // DoingUpdate marks the new text as the window's own write. It is lowered again here, so the
    // pass that follows runs under normal conditions.
    w.DoingUpdate = true;
    field.SetText(text);
    w.DoingUpdate = false;
  }
};

}  // namespace

TEST_F(MenuEnabling, SaveAndPrintFollowTheResultsOnScreen) {
  WMain& w = OpenOn();
  const std::vector<std::string> items{"FileSaveResults", "FileSaveAsExcelDocument", "FileSaveAsWordDocument",
                                       "FilePrintResults"};
  // The flag is written by hand, so no inputs and no calculation are needed to see both states.
  w.cv->ResultsCalculated = false;
  Pass(w);
  EXPECT_EQ(DisabledOf(items), items);
  w.cv->ResultsCalculated = true;
  Pass(w);
  EXPECT_TRUE(DisabledOf(items).empty());
  EXPECT_TRUE(Enabled("FilePageSetup"));
}

TEST_F(MenuEnabling, AFocusedFieldAllowsWhatItsTextAndSelectionAllow) {
  WMain& w = OpenOn();
  struct Case {
    const char* what;
    bool dateField;
    std::string text;
    int selLength;
    std::vector<std::string> disabled;
  };
  // The text decides Select All and Clear, the selection decides Copy. With "1,200" and length 2
  // the selection is "1,", so nothing is disabled; with length 0 only Copy is; with no text all
  // three are.
  for (const Case& c :
       {Case{"empty number field", false, "", 0, kEditItems},
        Case{"number field, no selection", false, "1,200", 0, {"EditCopy"}},
        Case{"number field, selection", false, "1,200", 2, {}}, Case{"empty date field", true, "", 0, kEditItems},
        Case{"date field, no selection", true, "01/02/2020", 0, {"EditCopy"}}}) {
    // The two fields have different types, so the conditional needs both cast to their common base
    // before it can yield one reference.
    platform::TextField& field = c.dateField ? static_cast<platform::TextField&>(w.FieldDate(1))
                                             : static_cast<platform::TextField&>(w.FieldInput(2));
    SetText(w, field, c.text);
    field.SetSelection(0, c.selLength);
    if (c.dateField)
      w.FieldDate(1).HasFocus = true;
    else
      w.FieldInput(2).HasFocus = true;
    Pass(w);
    EXPECT_EQ(DisabledOf(kEditItems), c.disabled) << c.what;
    EXPECT_EQ(Enabled("EditToday"), c.dateField) << c.what;
    EXPECT_TRUE(Enabled("EditPaste")) << c.what;
    // Both focus flags are dropped whichever was set, so the next case has a single focused field
    // and the pass after the loop has none.
    w.FieldDate(1).HasFocus = false;
    w.FieldInput(2).HasFocus = false;
  }
  // The date field still holds text without a selection from the last case. Copy being enabled now
  // shows that the contents of a field count only while it has the focus.
  Pass(w);
  EXPECT_TRUE(DisabledOf(kEditItems).empty()) << "no field focused";
  EXPECT_FALSE(Enabled("EditToday")) << "no field focused";
}

TEST_F(MenuEnabling, AFocusedDetailsListNeedsRowsAndASelection) {
  WMain& w = OpenOn();
  w.DetailField.SetHasFocus(true);
  // Unlike an empty text field, an empty list leaves Clear enabled.
  Pass(w);
  EXPECT_EQ(DisabledOf(kEditItems), (std::vector<std::string>{"EditCopy", "EditSelectAll"})) << "no rows";
  w.DetailField.AddRow({"1", "100.00"});
  w.DetailField.AddRow({"2", "90.00"});
  Pass(w);
  EXPECT_EQ(DisabledOf(kEditItems), std::vector<std::string>{"EditCopy"}) << "rows, none selected";
  // List indexes start at 0, so this selects the second row.
  w.DetailField.SetListIndex(1);
  Pass(w);
  EXPECT_TRUE(DisabledOf(kEditItems).empty()) << "a row selected";
  EXPECT_FALSE(Enabled("EditToday"));
}

TEST_F(MenuEnabling, ThePeriodsDatesItemsFollowTheDetailsFirstColumn) {
  WMain& w = OpenOn();
  w.cv->CanShowPeriodsDates = true;
  w.cv->ShowPeriodsDates = 0;
  Pass(w);
  EXPECT_TRUE(Enabled("EditStartDate"));
  EXPECT_TRUE(Enabled("EditShowPeriodsDates"));
  EXPECT_EQ(Item("EditShowPeriodsDates").Text(), "Show Periods");
  w.cv->ShowPeriodsDates = 1;
  Pass(w);
  EXPECT_EQ(Item("EditShowPeriodsDates").Text(), "Show Dates");
  // This has to follow the pass with value 1: 5 renames nothing, and the text left by that pass is
  // what the check reads.
  w.cv->ShowPeriodsDates = 5;
  Pass(w);
  EXPECT_EQ(Item("EditShowPeriodsDates").Text(), "Show Dates") << "another value keeps the text";

  w.ChangeCalculation(Calc::DateSeries);
  w.cv->CanShowPeriodsDates = true;
  // With 0 the text would become "Show Periods" in another calculation. That it stays "Show Dates"
  // shows the rename is skipped for a date series, not just the enabling.
  w.cv->ShowPeriodsDates = 0;
  Pass(w);
  EXPECT_FALSE(Enabled("EditStartDate")) << "date series";
  EXPECT_FALSE(Enabled("EditShowPeriodsDates")) << "date series";
  EXPECT_EQ(Item("EditShowPeriodsDates").Text(), "Show Dates") << "date series keeps the text";

  w.ChangeCalculation(Calc::Amortization);
  w.cv->CanShowPeriodsDates = false;
  Pass(w);
  EXPECT_FALSE(Enabled("EditStartDate"));
  EXPECT_FALSE(Enabled("EditShowPeriodsDates"));
}

TEST_F(MenuEnabling, RoundingOnlyForTheInterestBetweenDatesCalculations) {
  WMain& w = OpenOn();
  for (std::int32_t id : MCalculationMenu::CalculationOrder()) {
    // The id goes straight into the stored values, without ChangeCalculation, so the pass alone
    // reacts to it.
    w.values->Calculation = id;
    Pass(w);
    EXPECT_EQ(Enabled("CalculationRounding"), id == 10 || id == 11 || id == 12) << "calculation " << id;
  }
}

TEST_F(MenuEnabling, TheLifeGroupFollowsTheLifeTables) {
  WMain& w = OpenOn();
  // The three states build on each other: the first is the constructor's, the second lowers the
  // flag, the third replaces the whole index with a newly constructed one.
  for (const char* index : {"usable tables", "no usable table", "an index never scanned"}) {
    const std::string which = index;
    if (which == "no usable table") lifeTables.CanDoLifeTableCalcs = false;
    if (which == "an index never scanned") lifeTables = OTLifeTablesDictionary();
    Pass(w);
    const bool usable = which == "usable tables";
    for (const MCalculationMenu::Group& g : MCalculationMenu::Groups()) {
      const bool life = std::string(g.name) == "CalculationSubLife";
      // For a group other than the life group the expectation is true in all three states; for the
      // life group it equals usable. The group is greyed out and not hidden, hence the visibility
      // check after it.
      EXPECT_EQ(Enabled(g.name), !life || usable) << g.name << ", " << index;
      EXPECT_TRUE(Item(g.name).Visible()) << g.name << ", " << index;
      for (const MCalculationMenu::Entry& e : g.items) {
        if (e.IsSeparator()) continue;
        EXPECT_EQ(Enabled(e.name), !life || usable) << e.name << ", " << index;
      }
    }
    for (const char* always : {"CalculationShowNext", "CalculationShowPrevious", "EditCurrencies"})
      EXPECT_TRUE(Enabled(always)) << always << ", " << index;
  }
}

TEST_F(MenuEnabling, ShowDetailsFollowsTheSchedule) {
  WMain& w = OpenOn();
  for (bool schedule : {true, false}) {
    w.HasSchedule = schedule;
    Pass(w);
    EXPECT_EQ(Enabled("CalculationDetail"), schedule);
  }
}

TEST_F(MenuEnabling, CurrencyRowsAreChosenOnlyInCalculationsWithAmounts) {
  WMain& w = OpenOn();
  FourCurrencies();
  const std::vector<std::int32_t> withoutAmounts{1, 2, 9, 15, 19, 24, 29, 30, 32, 34, 46};
  for (std::int32_t id : MCalculationMenu::CalculationOrder()) {
    w.values->Calculation = id;
    Pass(w);
    // An id found in the list gives false: for calculation 9 the shown rows must be visible but
    // disabled, for calculation 7 visible and enabled.
    const bool amounts = std::find(withoutAmounts.begin(), withoutAmounts.end(), id) == withoutAmounts.end();
    for (int row : {0, 1, 3}) {
      EXPECT_TRUE(Item(CurrencyItem::kName, row).Visible()) << "row " << row << ", calculation " << id;
      EXPECT_EQ(Item(CurrencyItem::kName, row).Enabled(), amounts) << "row " << row << ", calculation " << id;
    }
    // Row 2 belongs to currency 3, because a row is its currency index less one. It must stay
    // hidden in every calculation, with or without amounts.
    EXPECT_FALSE(Item(CurrencyItem::kName, 2).Visible()) << "a currency not shown, calculation " << id;
  }
}
