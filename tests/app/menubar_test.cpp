// The menubar as built: menus, items, kinds, shortcuts and initial states, and the Help menu.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/calculationmenu.h"
#include "app/helpmenu.h"
#include "app/menubar.h"
#include "platform/fakes.h"
#include "texts/localizedstring.h"
#include "texts/locmenucalculation.h"
#include "widgets/othelpmenuitem.h"
#include "widgets/platformrequests.h"
#include "widgets/windowmenu.h"

namespace {

using platform::MenuItem;

// The names of a menu's items, separators as "-".
std::vector<std::string> Names(const MenuItem& menu) {
  // Direct children only; submenus are not entered. The menubar is itself a MenuItem, so
  // Names(bar) gives the menus.
  std::vector<std::string> names;
  for (size_t i = 0; i < menu.Count(); ++i) names.push_back(menu.Item(i).Name());
  return names;
}

// The captions in the same order as Names, so that the two lists match entry by entry; a
// separator's caption is "-" as well.
std::vector<std::string> Captions(const MenuItem& menu) {
  std::vector<std::string> texts;
  for (size_t i = 0; i < menu.Count(); ++i) texts.push_back(menu.Item(i).Text());
  return texts;
}

// The current language is global. It is set to English before the test body builds its bar and
// again afterwards, because some tests switch to German or Italian.
class MenubarTest : public ::testing::Test {
protected:
  void SetUp() override { texts::SetCurrentLanguage("en"); }
  void TearDown() override { texts::SetCurrentLanguage("en"); }
  platform::FakeServices fakes;
};

TEST_F(MenubarTest, SixMenusInMenubarOrder) {
  Menu bar;
  EXPECT_EQ(Names(bar), (std::vector<std::string>{"FileMenu", "EditMenu", "CalculationMenu", "CurrencyMenu",
                                                  "WindowMenu", "HelpMenu"}));
  EXPECT_EQ(Captions(bar), (std::vector<std::string>{"File", "Edit", "Calculation", "Currency", "Window", "Help"}));
  // The Window menu has to be of its own class; a plain item with the right name and caption would
  // pass the two lists above.
  EXPECT_NE(dynamic_cast<WindowMenu*>(bar.Child("WindowMenu")), nullptr);
  EXPECT_EQ(bar.Child("HelpMenu")->Count(), 0u) << "the Help menu is filled at start-up";
  // An unknown name gives null, so a Child() result may be dereferenced only for menus known to
  // exist.
  EXPECT_EQ(bar.Child("Nothing"), nullptr);
}

TEST_F(MenubarTest, FileEditAndCurrencyMenusInOrder) {
  Menu bar;
  // The About, update and Quit items are built into the File menu; their classes, tested below,
  // mark them for the application menu.
  EXPECT_EQ(
      Names(*bar.Child("FileMenu")),
      (std::vector<std::string>{"FileVariableInterestTables", "FileNewTable", "FileDuplicateTable", "FileRenameTable",
                                "FileDeleteTable", "-", "FileLifeTables", "-", "FileSaveResults",
                                "FileSaveAsExcelDocument", "FileSaveAsWordDocument", "-", "FilePageSetup",
                                "FilePrintResults", "AppleMenuAbout", "AppleMenuCheckForUpdates", "-", "FileQuit"}));
  EXPECT_EQ(Captions(*bar.Child("FileMenu")),
            (std::vector<std::string>{
                "Variable Interest Tables...", "New Table", "Duplicate Table", "Rename Table", "Delete Table", "-",
                "Life Tables", "-", "Save Results...", "Save as Excel Document...", "Save as Word Document...", "-",
                "Page Setup...", "Print Results...", "About Corvex...", "Check for Updates...", "-", "Quit Corvex"}));
  EXPECT_EQ(Names(*bar.Child("EditMenu")),
            (std::vector<std::string>{"EditUndo", "-", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll",
                                      "EditResetValues", "-", "EditStartDate", "EditToday", "EditShowPeriodsDates",
                                      "EditPreferences"}));
  EXPECT_EQ(Captions(*bar.Child("EditMenu")),
            (std::vector<std::string>{"Undo", "-", "Cut", "Copy", "Paste", "Clear", "Select All", "Reset Values", "-",
                                      "Start Date...", "Today", "Show Dates", "Preferences..."}));
  const MenuItem& currency = *bar.Child("CurrencyMenu");
  EXPECT_EQ(Names(currency), (std::vector<std::string>{"CurrencyItem", "-", "EditCurrencies"}));
  EXPECT_EQ(Captions(currency), (std::vector<std::string>{"Currency", "-", "Edit Currencies..."}));
  // This row is present from the start with index 0, and the currency set-up adds its further rows
  // to it.
  EXPECT_EQ(currency.Item(0).Index(), 0);
  EXPECT_NE(dynamic_cast<const CurrencyItem*>(&currency.Item(0)), nullptr);
}

TEST_F(MenubarTest, ApplicationMenuItemsCarryTheirKinds) {
  Menu bar;
  // In creation order, as the platform lists them at the top of the application menu.
  std::vector<std::string> apple;
  // The items are collected by class wherever they stand in the bar, so the expected list also
  // shows that just one separator belongs to this kind.
  bar.ForEach([&](MenuItem& m) {
    if (dynamic_cast<AppleMenuItem*>(&m)) apple.push_back(m.Name() + "|" + m.Text());
  });
  EXPECT_EQ(apple, (std::vector<std::string>{"AppleMenuAbout|About Corvex...",
                                             "AppleMenuCheckForUpdates|Check for Updates...", "-|-"}));
  EXPECT_NE(dynamic_cast<PrefsMenuItem*>(bar.Find("EditPreferences")), nullptr);
  EXPECT_NE(dynamic_cast<QuitMenuItem*>(bar.Find("FileQuit")), nullptr);
  // The casts above show that the named items have the right class; the counts show that no other
  // item shares it.
  int prefs = 0, quits = 0;
  bar.ForEach([&](MenuItem& m) {
    prefs += dynamic_cast<PrefsMenuItem*>(&m) != nullptr;
    quits += dynamic_cast<QuitMenuItem*>(&m) != nullptr;
  });
  EXPECT_EQ(prefs, 1);
  EXPECT_EQ(quits, 1);
}

TEST_F(MenubarTest, ShortcutsAreExactlyThese) {
  Menu bar;
  // Keyed by item name and compared as a whole map, so an added shortcut fails the test just as a
  // missing or altered one does.
  const std::map<std::string, std::string> expected{
      {"FileVariableInterestTables", "Cmd+T"},
      {"FileNewTable", "Cmd+N"},
      {"FileSaveResults", "Cmd+S"},
      {"FilePrintResults", "Cmd+P"},
      {"FileQuit", "Cmd+Q"},
      {"EditUndo", "Cmd+Z"},
      {"EditCut", "Cmd+X"},
      {"EditCopy", "Cmd+C"},
      {"EditPaste", "Cmd+V"},
      {"EditSelectAll", "Cmd+A"},
      {"EditResetValues", "Cmd+K"},
      {"EditStartDate", "Cmd+Shift+D"},
      {"EditToday", "Cmd+-"},
      {"EditCurrencies", "Cmd+Option+C"},
      {"CalculationDetail", "Cmd+D"},
      {"CalculationShowNext", "Cmd+>"},
      {"CalculationShowPrevious", "Cmd+<"},
  };
  std::map<std::string, std::string> actual;
  bar.ForEach([&](MenuItem& m) {
    if (!m.Shortcut().empty()) actual[m.Name()] = m.Shortcut();
  });
  // The Window menu's own Minimize command belongs to the platform.
  actual.erase("WindowMinimize");
  EXPECT_EQ(actual, expected);
}

TEST_F(MenubarTest, EveryItemStartsEnabledVisibleUncheckedWithoutIcon) {
  Menu bar;
  // ForEach also enters the submenus. The count is there so that a walk that stopped early could
  // not pass: the calculations alone make 55 items.
  int items = 0;
  bar.ForEach([&](MenuItem& m) {
    ++items;
    EXPECT_TRUE(m.Enabled()) << m.Name();
    EXPECT_TRUE(m.Visible()) << m.Name();
    EXPECT_FALSE(m.Checked()) << m.Name();
    EXPECT_TRUE(m.Icon().empty()) << m.Name();
    // The Window menu's standard commands are the platform's, which enables them itself.
    if (!m.Parent() || m.Parent()->Name() != "WindowMenu") {
      EXPECT_TRUE(m.AutoEnable()) << m.Name();
    }
  });
  EXPECT_GT(items, 100);
}

TEST_F(MenubarTest, CaptionsFollowTheLanguageHelpIncluded) {
  // The language is chosen before the bar is built, so the captions are made in German.
  texts::SetCurrentLanguage("de");
  Menu bar;
  EXPECT_EQ(bar.Child("HelpMenu")->Text(), GetLocalizedString("LocLinks.MenuHelp", "Help", "de"));
  // The comparison with the lookup would also hold if both sides gave the English word, so the
  // literal proves that a translation was found. The inequalities below do the same for the other
  // menus.
  EXPECT_EQ(bar.Child("HelpMenu")->Text(), "Hilfe");
  EXPECT_NE(bar.Child("FileMenu")->Text(), "File");
  EXPECT_NE(bar.Child("CalculationMenu")->Text(), "Calculation");
  EXPECT_EQ(bar.Child("FileMenu")->Text(), GetLocalizedString("LocMenuFile.File", "File", "de"));
}

// The calculation menu ---------------------------------------------------------------------

// Each group as its items' calculation ids, separators as 0.
TEST_F(MenubarTest, CalculationGroupsHoldTheirCalculationsAndSeparators) {
  Menu bar;
  MenuItem& calc = *bar.Child("CalculationMenu");
  // Menu order matters both among the groups and within them. In Assets, {22, 0, 28, 33} is
  // calculation 22, a separator, then 28 and 33. No calculation has id 0, which leaves it free for
  // the separators.
  const std::vector<std::pair<std::string, std::vector<int>>> expected{
      {"CalculationSubAssets", {22, 0, 28, 33}},
      {"CalculationSubBonds", {25, 53, 20, 23, 0, 26, 27}},
      {"CalculationSubDates", {9, 24, 29, 30, 46, 47}},
      {"CalculationSubInterest", {12, 11, 10, 32}},
      {"CalculationSubLife", {34, 0, 35, 38, 0, 36, 39, 37, 40, 0, 50, 51, 52}},
      {"CalculationSubLoans", {7, 31, 16, 42, 43, 44, 41, 49, 0, 13, 21}},
      {"CalculationSubOptions", {48, 56}},
      {"CalculationSubPayments", {3, 4}},
      {"CalculationSubRates", {1, 2, 15, 0, 19, 14}},
      {"CalculationSubMiscellaneous", {5, 6, 17, 8, 45, 18, 57}},
  };
  // Ten groups, a separator, three commands, another separator and Rounding make 16. The loop
  // below reads the first ten by position, so a wrong count ends the test first.
  ASSERT_EQ(calc.Count(), 16u);
  for (size_t g = 0; g < expected.size(); ++g) {
    const MenuItem& group = calc.Item(g);
    EXPECT_EQ(group.Name(), expected[g].first);
    EXPECT_TRUE(group.Shortcut().empty()) << group.Name();
    std::vector<int> ids;
    for (size_t i = 0; i < group.Count(); ++i) {
      const MenuItem& item = group.Item(i);
      // A calculation must be a leaf: groups are one level deep.
      EXPECT_EQ(item.Count(), 0u) << item.Name();
      ids.push_back(item.IsSeparator() ? 0 : MCalculationMenu::CalculationIdOf(item.Name()));
      if (!item.IsSeparator()) {
        // ids.back() is the id just read from this item's name, so name, id and caption are
        // checked against one another.
        EXPECT_EQ(item.Text(), LocMenuCalculation::LocCalculationName(ids.back())) << item.Name();
      }
    }
    EXPECT_EQ(ids, expected[g].second) << group.Name();
  }
  EXPECT_EQ(Names(calc).back(), "CalculationRounding");
  EXPECT_EQ(Captions(calc),
            (std::vector<std::string>{"Assets", "Bonds", "Dates", "Interest", "Life", "Loans and Leases", "Options",
                                      "Payments", "Rates", "Miscellaneous", "-", "Show Details", "Next Calculation",
                                      "Previous Calculation", "-", "Rounding"}));
  // The order of these four follows the rounding modes 0 to 3 that RoundingModeOf gives for their
  // names.
  EXPECT_EQ(Captions(*calc.Find("CalculationRounding")), (std::vector<std::string>{"None", "Nearest", "Up", "Down"}));
  EXPECT_EQ(Names(*calc.Find("CalculationRounding")),
            (std::vector<std::string>{"CalculationSubRoundingNone", "CalculationSubRoundingNearest",
                                      "CalculationSubRoundingUp", "CalculationSubRoundingDown"}));
}

TEST_F(MenubarTest, FiftyFiveCalculationsEachOnceWithDistinctCaptions) {
  Menu bar;
  std::set<int> ids;
  std::set<std::string> captions;
  int items = 0;
  bar.Child("CalculationMenu")->ForEach([&](MenuItem& m) {
    // The id is 0 for anything that is not a calculation, so group titles, separators, the detail
    // commands and the rounding items are passed over while the walk goes through the whole menu.
    if (int id = MCalculationMenu::CalculationIdOf(m.Name())) {
      ++items;
      ids.insert(id);
      captions.insert(m.Text());
      // The mapping has to work both ways: the name gives the id, and the id gives the same name
      // back.
      EXPECT_EQ(MCalculationMenu::ItemNameOf(id), m.Name());
    }
  });
  EXPECT_EQ(items, 55);
  // Sets drop duplicates, so sizes equal to the item count prove that no id and no caption occurs
  // twice.
  EXPECT_EQ(ids.size(), 55u);
  EXPECT_EQ(captions.size(), 55u);
  // The ids run from 1 to 57 with 54 and 55 unused, which leaves 55. An unused id has an empty
  // item name, and a name without a calculation has id 0.
  for (int id = 1; id <= 57; ++id) EXPECT_EQ(ids.count(id), (id == 54 || id == 55) ? 0u : 1u) << "id " << id;
  EXPECT_EQ(MCalculationMenu::ItemNameOf(54), "");
  EXPECT_EQ(MCalculationMenu::CalculationIdOf("CalculationDetail"), 0);
}

TEST_F(MenubarTest, CalculationOrderRunsTopToBottom) {
  // The groups of the menu joined together without their separators: 22, 28, 33 from Assets, then
  // 25, 53, 20, 23, 26, 27 from Bonds, and so on. Moving a calculation in the menu means changing
  // this list and the group table above together.
  const std::vector<int> expected{22, 28, 33, 25, 53, 20, 23, 26, 27, 9,  24, 29, 30, 46, 47, 12, 11, 10, 32,
                                  34, 35, 38, 36, 39, 37, 40, 50, 51, 52, 7,  31, 16, 42, 43, 44, 41, 49, 13,
                                  21, 48, 56, 3,  4,  1,  2,  15, 19, 14, 5,  6,  17, 8,  45, 18, 57};
  // Copied into a vector of std::int32_t because vectors of different element types cannot be
  // compared, and int need not be the same type everywhere.
  EXPECT_EQ(MCalculationMenu::CalculationOrder(), std::vector<std::int32_t>(expected.begin(), expected.end()));
}

TEST_F(MenubarTest, RoundingModesByItem) {
  // The submenu itself is no mode and gives -1, since 0 already means no rounding.
  const std::vector<std::pair<std::string, int>> cases{{"CalculationSubRoundingNone", 0},
                                                       {"CalculationSubRoundingNearest", 1},
                                                       {"CalculationSubRoundingUp", 2},
                                                       {"CalculationSubRoundingDown", 3},
                                                       {"CalculationRounding", -1}};
  for (const auto& [name, mode] : cases) EXPECT_EQ(MCalculationMenu::RoundingModeOf(name), mode) << name;
}

// The help menu -----------------------------------------------------------------------------

std::vector<std::string> HelpCaptions(const MenuItem& help) { return Captions(help); }

TEST_F(MenubarTest, HelpMenuWithPagesAndLinks) {
  Menu bar;
  // The bar is built with an empty Help menu; this call adds 14 items: ten pages at 0 to 9, a
  // separator at 10, the two links at 11 and 12, and a closing separator at 13.
  App::SetupHelpMenu(bar);
  const MenuItem& help = *bar.Child("HelpMenu");
  EXPECT_EQ(
      HelpCaptions(help),
      (std::vector<std::string>{"Getting Started", "Calculations", "Combining Calculations", "Variable Interest Tables",
                                "Life Tables", "Currencies", "Preferences", "Menus", "Glossary",
                                "Frequently Asked Questions", "-", "Email Support", "Orvantek Web Site", "-"}));
  for (size_t i = 0; i < 10; ++i) {
    const auto* page = dynamic_cast<const OTHelpMenuItem*>(&help.Item(i));
    ASSERT_NE(page, nullptr) << i;
    EXPECT_FALSE(page->External()) << i;
    // A page item holds only its anchor, not a full address, and is marked as not external; the
    // links below hold complete addresses.
    EXPECT_EQ(page->Url(), App::HelpPages()[i].anchor);
  }
  const auto* mail = dynamic_cast<const OTHelpMenuItem*>(&help.Item(11));
  const auto* site = dynamic_cast<const OTHelpMenuItem*>(&help.Item(12));
  const auto* last = dynamic_cast<const OTHelpMenuItem*>(&help.Item(13));
  // All three casts must succeed before the pointers are used below.
  ASSERT_TRUE(mail && site && last);
  EXPECT_TRUE(mail->External() && site->External() && last->External());
  // The subject carries the program's name and version, so this text changes with the version,
  // here and in the test that chooses the items.
  EXPECT_EQ(mail->Url(), "mailto:support@orvantek.example?subject=Corvex 3.3.5");
  EXPECT_EQ(site->Url(), "https://www.orvantek.example/");
  // The closing separator is a help item too, external but with an empty address, which is why
  // choosing it opens nothing.
  EXPECT_TRUE(last->Url().empty());
  EXPECT_TRUE(last->IsSeparator());
  EXPECT_TRUE(help.Item(10).IsSeparator());
}

TEST_F(MenubarTest, HelpAnchorsInMenuOrder) {
  // The same anchors lead the help book test to its pages, so renaming one means changing the book
  // as well.
  std::vector<std::string> anchors;
  for (const auto& p : App::HelpPages()) anchors.push_back(p.anchor);
  EXPECT_EQ(anchors, (std::vector<std::string>{"stToc", "caToc", "exToc", "taToc", "ltToc", "cuToc", "prToc", "mnToc",
                                               "glToc", "faqToc"}));
}

TEST_F(MenubarTest, WithoutHelpViewerOnlyTheLinks) {
  MenuItem help("HelpMenu", "Help");
  // False stands for no help viewer: the ten pages and the separator after them are left out, and
  // 3 of the 14 items remain. A bare menu item is enough here, without a bar.
  App::AppendHelpMenuItems(help, false);
  EXPECT_EQ(HelpCaptions(help), (std::vector<std::string>{"Email Support", "Orvantek Web Site", "-"}));
}

TEST_F(MenubarTest, HelpPagesStayEnglishLinksFollowTheLanguage) {
  texts::SetCurrentLanguage("it");
  Menu bar;
  App::SetupHelpMenu(bar);
  const MenuItem& help = *bar.Child("HelpMenu");
  // Items 0 and 9 are the first and last page, 11 and 12 the links; only the links are looked up
  // in the current language.
  EXPECT_EQ(help.Item(0).Text(), "Getting Started");
  EXPECT_EQ(help.Item(9).Text(), "Frequently Asked Questions");
  EXPECT_EQ(help.Item(11).Text(), GetLocalizedString("LocLinks.EmailSupport", "Email Support", "it"));
  EXPECT_EQ(help.Item(12).Text(), GetLocalizedString("LocLinks.Orvantek", "Orvantek Web Site", "it"));
  // Shows that an Italian text exists, since the lookup above would match itself even if it
  // returned the English one.
  EXPECT_NE(help.Item(11).Text(), "Email Support");
}

TEST_F(MenubarTest, ChoosingHelpItemsOpensTheirAddresses) {
  Menu bar;
  App::SetupHelpMenu(bar);
  // No handler is registered with this responder, so the addresses open without any help from the
  // application.
  platform::MenuResponder app;
  platform::CommandRouter router(bar, app);
  MenuItem& help = *bar.Child("HelpMenu");
  // Item 5 is the Currencies page, whose anchor "cuToc" has to be turned into a help address
  // before it is opened; the links at 11 and 12 go out as they are.
  router.Invoke(help.Item(5));
  router.Invoke(help.Item(11));
  router.Invoke(help.Item(12));
  router.Invoke(help.Item(13));  // the closing separator opens nothing
  // Four items are chosen but three addresses recorded, in the order of choosing.
  EXPECT_EQ(fakes.urls.opened, (std::vector<std::string>{MCarbonDeclares::HelpAddressOf("cuToc"),
                                                         "mailto:support@orvantek.example?subject=Corvex 3.3.5",
                                                         "https://www.orvantek.example/"}));
}

}  // namespace
