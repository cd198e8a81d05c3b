// The marks of the Calculation menu (a check on the current calculation, the group icon on its
// submenu), of the Rounding submenu and of the Currency menu, and the currency change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/calculationmenu.h"
#include "app/currencymenu.h"
#include "app/menubar.h"
#include "currencies/mcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "mainwindow/calculationids.h"
#include "menutestsupport.h"
#include "prefs/cxdocvalues.h"
#include "widgets/loadpictures.h"

namespace {

namespace G = MGlobalsAndConstants;

// The helpers collect every marked item instead of asking about one, so a stale mark left on
// another item makes the list longer and fails the comparison.
struct MenuMarks : ::testing::Test, MainWindowMenusFixture {
  platform::MenuItem& MarkedItem(const std::string& name, int index = -1) { return MenuItemNamed(name, index); }

  // The names of the checked calculation items, in menu order.
  std::vector<std::string> CheckedCalculations() {
    std::vector<std::string> names;
    for (std::int32_t id : MCalculationMenu::CalculationOrder())
      if (MarkedItem(MCalculationMenu::ItemNameOf(id)).Checked()) names.push_back(MCalculationMenu::ItemNameOf(id));
    return names;
  }

  // The group submenus that carry the icon.
  std::vector<std::string> GroupsWithIcon(const WMain& w) {
    std::vector<std::string> names;
    for (const MCalculationMenu::Group& g : MCalculationMenu::Groups()) {
      // Each group must carry one of the two pictures; a third one is reported as a failure. The
      // helper can tell them apart only if the window's two pictures differ.
      const std::string& icon = MarkedItem(g.name).Icon();
      if (icon == w.MenuGroupSelectedPicture)
        names.push_back(g.name);
      else
        EXPECT_EQ(icon, w.MenuGroupDeselectedPicture) << g.name;
    }
    return names;
  }

  std::vector<std::string> CheckedRoundingItems() {
    std::vector<std::string> names;
    for (const MCalculationMenu::Rounding& r : MCalculationMenu::RoundingItems())
      if (MarkedItem(r.name).Checked()) names.push_back(r.name);
    return names;
  }

  std::vector<int> CheckedCurrencyRows() {
    std::vector<int> rows;
    // The currency rows share one name and differ by index, so they are found by walking the whole
    // menubar and reported by index.
    Bar().ForEach([&](platform::MenuItem& item) {
      if (item.Name() == CurrencyItem::kName && item.Checked()) rows.push_back(item.Index());
    });
    return rows;
  }

  // Every item's check mark, icon, enabled and visible state, to show that nothing changed.
  std::vector<std::string> MenuState() {
    std::vector<std::string> state;
    Bar().ForEach([&](platform::MenuItem& item) {
      // An unchecked, enabled, visible row 0 without an icon gives its name followed by "0ev". The
      // item's text is not part of the string, so a renamed item would go unnoticed.
      state.push_back(item.Name() + std::to_string(item.Index()) + (item.Checked() ? "c" : "") + item.Icon() +
                      (item.Enabled() ? "e" : "") + (item.Visible() ? "v" : ""));
    });
    return state;
  }

  WMain& OpenWithPictures() {
    WMain& w = Open();
    // Two different texts serve as pictures, which is all GroupsWithIcon needs to separate the
    // marked group from the others.
    w.MenuGroupSelectedPicture = "group";
    w.MenuGroupDeselectedPicture = "blank";
    return w;
  }
};

}  // namespace

TEST_F(MenuMarks, AfterAnySwitchesOnlyTheCurrentCalculationIsCheckedAndOnlyItsGroupCarriesTheIcon) {
  WMain& w = OpenWithPictures();
  // The list ends on the id it began with, so a check that was removed must also come back.
  for (std::int32_t id : {7, 20, 23, 34, 57, 22, 1, 47, 10, 7}) {
    w.ChangeCalculation(id);
    const std::string item = MCalculationMenu::ItemNameOf(id);
    EXPECT_EQ(CheckedCalculations(), std::vector<std::string>{item}) << "after switching to " << id;
    // GroupOf counts from 1 and the list from 0, so group 1 is element 0. An id without a group
    // would make at() throw instead of reading outside the list.
    const std::string group =
        MCalculationMenu::Groups().at(static_cast<size_t>(MCalculationMenu::GroupOf(id) - 1)).name;
    EXPECT_EQ(GroupsWithIcon(w), std::vector<std::string>{group}) << "after switching to " << id;
  }
}

TEST_F(MenuMarks, ASwitchWithinBondsMovesTheCheckAndKeepsTheIcon) {
  WMain& w = OpenWithPictures();
  w.ChangeCalculation(Calc::BondPrice);
  // Both calculations are in the same group, so clearing the old group's icon after setting the
  // new one would leave the group blank.
  w.ChangeCalculation(Calc::BondYield);
  EXPECT_EQ(CheckedCalculations(), std::vector<std::string>{"CalculationBondYield"});
  EXPECT_EQ(GroupsWithIcon(w), std::vector<std::string>{"CalculationSubBonds"});
}

TEST_F(MenuMarks, AnIdWithoutAnItemLeavesNothingCheckedAndEveryGroupBlank) {
  WMain& w = OpenWithPictures();
  for (std::int32_t id : {54, 55, 0, -3, 99}) {
    // Each round starts from a calculation that has an item, so there is a check and an icon to
    // take away.
    w.ChangeCalculation(Calc::Amortization);
    // Writing the id directly and calling MenuChange tests the marking alone, without the rest of
    // a calculation switch.
    w.values->Calculation = id;
    w.MenuChange("Calculation");
    EXPECT_TRUE(CheckedCalculations().empty()) << "id " << id;
    EXPECT_TRUE(GroupsWithIcon(w).empty()) << "id " << id;
  }
}

TEST_F(MenuMarks, TheFirstSetUpMarksTheRestoredCalculationAndRoundingMode) {
  // The pictures are set up before the window opens, because the opening takes over the two group
  // pictures that the test compares.
  LoadPictures::SetupPictures();
  {
    // The block ends the life of these values before the window opens, so the window can learn of
    // them only through what was saved.
    CXDocValues stored(nullptr, DocumentDefaults{});
    stored.Calculation = Calc::Balloon;
    stored.RoundInterestType = 3;
    stored.SaveValuesToPlist();
  }
  WMain& w = Open({}, WMain::Opening::FirstSetUp);
  EXPECT_NE(w.MenuGroupSelectedPicture, w.MenuGroupDeselectedPicture);
  EXPECT_EQ(CheckedCalculations(), std::vector<std::string>{"CalculationBalloon"});
  EXPECT_EQ(GroupsWithIcon(w), std::vector<std::string>{"CalculationSubLoans"});
  EXPECT_EQ(CheckedRoundingItems(), std::vector<std::string>{"CalculationSubRoundingDown"});
  // The pictures are set up through the class and not through this window, so they are put back
  // for the tests that follow. The checks above are all EXPECT, so a failed one still reaches this
  // line.
  LoadPictures::ResetForTesting();
}

TEST_F(MenuMarks, OtherMenuNamesAndTheCurrencyMenuBeforeItsRowsExistChangeNothing) {
  WMain& w = OpenWithPictures();
  w.ChangeCalculation(Calc::Amortization);
  // The item for row 0 can be looked up even before the currency menu is filled. It is cleared
  // first, so a mark that appears later can only come from the calls below.
  MarkedItem(CurrencyItem::kName, 0).SetChecked(false);
  MCurrencies::gCurrency = 1;
  const std::vector<std::string> before = MenuState();
  // "calculation" differs from the real menu name only in its first letter, which shows that the
  // comparison is case-sensitive.
  for (const char* menu : {"Currency", "Edit", "calculation", ""}) {
    w.MenuChange(menu);
    EXPECT_EQ(MenuState(), before) << "MenuChange(\"" << menu << "\")";
  }
  w.MenuUncheck("Currency");
  EXPECT_EQ(MenuState(), before);
  // Only the checks go. The icon stays on the group until a MenuChange for the Calculation menu
  // sets the icons again.
  w.MenuUncheckAll();
  EXPECT_TRUE(CheckedCalculations().empty());
  EXPECT_EQ(GroupsWithIcon(w), std::vector<std::string>{"CalculationSubLoans"}) << "unchecking leaves the icons";
}

TEST_F(MenuMarks, TheCurrentCurrencyAloneIsChecked) {
  WMain& w = OpenWithPictures();
  FourCurrencies();
  // Currency 3 is the one not shown, yet its row 2 gets the check all the same: marking does not
  // depend on visibility. Currency 4 gives row 3.
  for (std::int32_t currency : {1, 4, 3}) {
    MCurrencies::gCurrency = currency;
    w.MenuChange("Currency");
    EXPECT_EQ(CheckedCurrencyRows(), std::vector<int>{currency - 1}) << "currency " << currency;
  }
}

TEST_F(MenuMarks, RoundingMenuUpdateStoresTheModeMovesTheCheckAndRecalculates) {
  WMain& w = OpenWithPictures();
  // With this answer the window takes its inputs as complete, so a recalculation really reaches
  // Calculate and can be counted.
  w.Steps().InputFilled.Answer(true);
  w.ChangeCalculation(Calc::CompoundInterestDates);
  struct Case {
    std::int32_t mode;
    std::vector<std::string> checked;
  };
  // Mode 2 comes twice because choosing the mode already in use must still recalculate. Modes 4
  // and -1 have no item: they are stored as given and leave the submenu without a check.
  for (const Case& c : {Case{2, {"CalculationSubRoundingUp"}}, Case{2, {"CalculationSubRoundingUp"}},
                        Case{0, {"CalculationSubRoundingNone"}}, Case{1, {"CalculationSubRoundingNearest"}},
                        Case{3, {"CalculationSubRoundingDown"}}, Case{4, {}}, Case{-1, {}}}) {
    log.Clear();
    w.RoundingMenuUpdate(c.mode);
    EXPECT_EQ(w.values->RoundInterestType, c.mode);
    EXPECT_EQ(CheckedRoundingItems(), c.checked) << "mode " << c.mode;
    EXPECT_EQ(log.Count("Calculate"), 1) << "mode " << c.mode;
  }
  // With the details open the calculation waits for more input, as after typing.
  w.values->DetailShown = true;
  log.Clear();
  w.RoundingMenuUpdate(1);
  EXPECT_EQ(log.Count("Calculate"), 0);
  // The timer is armed for a single run in place of the immediate calculation.
  EXPECT_EQ(w.TimerWaitForMoreInput.Mode(), platform::Timer::ModeSingle);
}

TEST_F(MenuMarks, RoundingMenuStringNamesTheModeAndNothingElse) {
  WMain& w = OpenWithPictures();
  // Modes outside 0 to 3 give an empty text, not the text of a neighbouring mode.
  const std::vector<std::pair<std::int32_t, std::string>> cases{
      {0, "no rounding"}, {1, "round to nearest"}, {2, "round up"}, {3, "round down"}, {4, ""}, {-1, ""}};
  for (const auto& [mode, text] : cases) EXPECT_EQ(w.RoundingMenuString(mode), text) << "mode " << mode;
}

TEST_F(MenuMarks, ACurrencyChangeMarksRelabelsThenConvertsUnderFlag6) {
  WMain& w = OpenWithPictures();
  FourCurrencies();
  MCurrencies::gCurrency = 2;
  w.LastCurrency = 2;
  std::vector<std::string> seen;
  // The watch runs at each recorded call and notes the state at that moment, which the end state
  // could not show. It reads the first checked row with at(), so a menu without any check would
  // throw here.
  log.watch = [&](WMain&, const std::string& call) {
    seen.push_back(call + (application.Flags().currencyChangePending ? " flag" : "") + " rows " +
                   std::to_string(CheckedCurrencyRows().at(0)) + " last " + std::to_string(w.LastCurrency));
  };
  w.CurrencyChange(4);
  // Row 3 stands for currency 4, so the check has already moved when the labels change.
  // LastCurrency is still 2 during the conversion, which needs the old currency, and becomes 4
  // only afterwards.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"ChangeISOCodes() flag rows 3 last 2", "CurrencyConvert() flag rows 3 last 2"}));
  EXPECT_FALSE(application.Flags().currencyChangePending);
  EXPECT_EQ(MCurrencies::gCurrency, 4);
  EXPECT_EQ(w.LastCurrency, 4);
  EXPECT_EQ(CheckedCurrencyRows(), std::vector<int>{3});
}

TEST_F(MenuMarks, TheActivationAfterSavedPreferencesRedoesTheChangeOnce) {
  WMain& w = OpenWithPictures();
  FourCurrencies();
  MCurrencies::gCurrency = 4;
  // Both values already agree, so nothing but the pending flag can cause the conversion on
  // activation.
  w.LastCurrency = 4;
  application.Flags().currencyChangePending = true;
  w.Event_Activate();
  EXPECT_EQ(log.Count("CurrencyConvert"), 1);
  EXPECT_FALSE(application.Flags().currencyChangePending);
  EXPECT_EQ(CheckedCurrencyRows(), std::vector<int>{3});
  log.Clear();
  // The second activation finds the flag lowered by the first. Without that, every return to the
  // window would convert the amounts again.
  w.Event_Deactivate();
  w.Event_Activate();
  EXPECT_EQ(log.Count("CurrencyConvert"), 0);
}
