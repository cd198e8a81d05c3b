// The preferences window: its form, opening, panes, Revert and Defaults, Save and Cancel, the
// tables-folder pop-up and the per-language places.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/prefswindowfixture.h"
#include "app/wprefs.h"
#include "currencies/mcurrencies.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "prefs/mpreferences.h"
#include "prefs/prefspanes.h"
#include "tables/tablesfolder.h"
#include "texts/localizedstring.h"
#include "widgets/platformrequests.h"

namespace {

namespace G = MGlobalsAndConstants;
namespace C = MCurrencies;
using prefswindowtest::PrefsWindowTest;

// Gathers names into a set, so that a pane's expected controls compare with the shown ones
// whatever the order in which either was listed.
std::set<std::string> Named(std::initializer_list<std::string> names, std::initializer_list<std::string> arrays = {}) {
  std::set<std::string> set(names);
  for (const std::string& a : arrays) set.insert(a);
  return set;
}

// The four buttons are control arrays with one member for each pane, so the pane's number is also
// the index: pane 2 has Save(2), and a pane that showed another pane's button would fail the
// comparison.
std::set<std::string> Buttons(int pane) {
  std::set<std::string> set;
  for (const char* name : {"Defaults", "Revert", "Cancel", "Save"})
    set.insert(std::string(name) + "(" + std::to_string(pane) + ")");
  return set;
}

// Spells the members of a control array from index 0, so Members("ArrowLabel", 3) gives
// ArrowLabel(0), ArrowLabel(1) and ArrowLabel(2). Controls outside an array are listed by their
// bare name.
std::set<std::string> Members(const std::string& name, int count) {
  std::set<std::string> set;
  for (int i = 0; i < count; ++i) set.insert(name + "(" + std::to_string(i) + ")");
  return set;
}

// A name found in several parts is kept once. This matters for PrefsPane, the tab panel, which
// stands in the list of every pane.
std::set<std::string> Join(std::vector<std::set<std::string>> parts) {
  std::set<std::string> all;
  for (auto& p : parts) all.insert(p.begin(), p.end());
  return all;
}

// What each pane shows: the tab panel, the pane's own controls and its button row.
std::set<std::string> PaneControls(int pane) {
  switch (pane) {
    case 0:
      return Join(
          {Named({"PrefsPane", "GroupSaveValues", "Separator1", "CheckSaveValues", "CheckCopyValues",
                  "GroupCorvexTablesLocation", "Separator2", "labelStoreCorvexFolder", "PopupCorvexTablesFolder"}),
           Buttons(0)});
    case 1:
      return Join({Named({"PrefsPane", "GroupClipboard", "Separator3", "FormatCopiedAs", "PopupCopyResults",
                          "FormatSampleAmount", "Rectangle1", "FormatSamplePercentage", "Rectangle2"}),
                   Members("ExampleFormat", 2), Buttons(1)});
    case 2:
      return Join({Named({"PrefsPane", "GroupCurrencyDecimals", "Separator4", "CurrenciesNote",
                          "GroupPercentageDecimals", "Separator5", "PctLabel", "PopupPDecimals", "ExamplePLabel",
                          "Rectangle3", "ExamplePercentage", "GroupRoundingNote", "Separator6", "RoundingNote"}),
                   Buttons(2)});
    // Pane 3, Precision. Any other number ends up here too, so callers must keep to 0 to 3.
    default:
      return Join({Named({"PrefsPane", "GroupResultsPrecision", "Separator7", "PopupPrecisionDigits",
                          "GroupPrecisionNote", "Separator8", "PrecisionNote", "PopupTryoutDecimals",
                          "PopupTryoutInput", "RectangleTryout", "SeparatorTryout"}),
                   Members("CheckPrecision", 4), Members("LabelPrecision", 4), Members("AdjustPrecisionTryoutLabel", 6),
                   Members("ArrowLabel", 3), Members("AdjustPrecisionResultValue", 5),
                   Members("AdjustPrecisionResultRounded", 5), Members("AdjustPrecisionResultDigits", 5),
                   Members("AdjustPrecisionResultOverride", 5), Buttons(3)});
  }
}

// Puts the names on one line for the failure message, since two unequal sets of this size are hard
// to compare otherwise.
std::string Listed(const std::set<std::string>& s) {
  std::string text;
  for (const auto& n : s) text += n + " ";
  return text;
}

// Checks the window as constructed, before EditPrefs has filled it: the controls exist and the
// General pane is shown, but the texts are still those of the form and the tables-folder and
// sample-input pop-ups are empty.
TEST_F(PrefsWindowTest, ANewWindowHasEveryControlOnItsPaneAndShowsGeneral) {
  WPrefs w(env.store);
  EXPECT_EQ(w.Controls().size(), 95u);
  EXPECT_EQ(w.Title(), "Corvex Preferences");
  EXPECT_EQ(w.Frame(), platform::WindowFrame::Modal);
  EXPECT_EQ(w.Width(), 480);
  EXPECT_EQ(w.Height(), 522);
  EXPECT_EQ(w.PrefsPane.Value(), 0);
  EXPECT_EQ(w.PrefsPane.Captions(), (std::vector<std::string>{"General", "Copy", "Rounding", "Precision"}));
  std::set<std::string> every;
  for (int pane = 0; pane < 4; ++pane) every = Join({every, PaneControls(pane)});
  // The panes list 13, 15, 18 and 52 controls, 98 together. The tab panel is counted four times in
  // that sum, which leaves 95. A control added to the window without an entry in PaneControls
  // breaks this equality.
  EXPECT_EQ(every.size(), w.Controls().size());
  EXPECT_EQ(ShownControls(w), PaneControls(0)) << Listed(ShownControls(w));
  // Nothing is filled before the window opens, except the significant digits.
  EXPECT_EQ(w.PopupCorvexTablesFolder.ListCount(), 0);
  EXPECT_EQ(w.PopupTryoutInput.ListCount(), 0);
  ASSERT_EQ(w.PopupPrecisionDigits.ListCount(), 5);
  // Row r offers r + 1 digits, so the row index is always one less than the number of digits.
  // Later tests depend on this.
  for (int r = 0; r < 5; ++r) EXPECT_EQ(w.PopupPrecisionDigits.List(r), std::to_string(r + 1));
  EXPECT_EQ(w.PopupPrecisionDigits.ListIndex(), 0);
  EXPECT_EQ(w.ExampleFormat[0]->Text(), "Label:");
  EXPECT_EQ(w.ExamplePercentage.Text(), "");
  EXPECT_EQ(w.AdjustPrecisionResultValue[1]->Text(), "1,2");
  EXPECT_EQ(w.AdjustPrecisionResultOverride[4]->Text(), "0,12");
  for (auto* check : w.CheckPrecision) EXPECT_FALSE(check->Value());
}

TEST_F(PrefsWindowTest, SelectingAPaneShowsExactlyItsControls) {
  WPrefs w(env.store);
  // The window starts on pane 0, so the order begins with a real change and comes back to 0 last.
  // Each step checks that the old pane's controls were hidden as well as that the new ones were
  // shown.
  for (int pane : {3, 1, 2, 0}) {
    w.PrefsPane.SetValue(pane);
    EXPECT_EQ(ShownControls(w), PaneControls(pane)) << "pane " << pane << ": " << Listed(ShownControls(w));
  }
}

TEST_F(PrefsWindowTest, FormPlacesRolesAndOrder) {
  WPrefs w(env.store);
  // Top of the button row on each pane, by pane number. The window's height is derived from it:
  // PaneHeightsFollowTheSaveButton expects these values plus 40.
  const int rowTops[] = {230, 188, 354, 474};
  for (int p = 0; p < 4; ++p) {
    const auto at = static_cast<size_t>(p);
    for (auto* b : {w.Defaults[at], w.Revert[at], w.Cancel[at], w.Save[at]}) {
      EXPECT_EQ(b->Top(), rowTops[p]) << b->Name() << p;
      EXPECT_EQ(b->Width(), 91);
      EXPECT_EQ(b->Height(), 20);
      EXPECT_TRUE(b->TabStop());
      // Every pane has its own Save as the default button and its own Cancel as the cancel button,
      // so the row of whichever pane is shown answers the keyboard.
      EXPECT_EQ(b->Default(), b->Name() == "Save") << b->Name() << p;
      EXPECT_EQ(b->Cancel(), b->Name() == "Cancel") << b->Name() << p;
    }
    EXPECT_EQ(w.Save[at]->Left(), 370);
    EXPECT_EQ(w.Defaults[at]->Left(), 21);
  }
  // Row 4 of the grid ends inside its rectangle.
  EXPECT_EQ(w.AdjustPrecisionResultDigits[4]->Top(), 434);
  EXPECT_EQ(w.AdjustPrecisionResultDigits[4]->Top() + w.AdjustPrecisionResultDigits[4]->Height(), 452);
  EXPECT_LT(452, w.RectangleTryout.Top() + w.RectangleTryout.Height());
  // Later controls lie on top: each rectangle before the labels in it, each check box before
  // its label, the percentage pop-up after the label whose end it covers.
  auto place = [&](const std::string& name, int index = -1) {
    // Finds a control's position in the order of creation, which is also the order of stacking.
    // Index -1 stands for a control outside an array. When nothing matches, the result is the
    // number of controls, one past the last position.
    for (size_t i = 0; i < w.Controls().size(); ++i)
      if (w.Controls()[i]->Name() == name && w.Controls()[i]->Index() == index) return i;
    return w.Controls().size();
  };
  EXPECT_EQ(place("PrefsPane"), 0u);
  EXPECT_LT(place("Rectangle1"), place("ExampleFormat", 0));
  EXPECT_LT(place("Rectangle2"), place("ExampleFormat", 1));
  EXPECT_LT(place("Rectangle3"), place("ExamplePercentage"));
  EXPECT_LT(place("RectangleTryout"), place("AdjustPrecisionTryoutLabel", 2));
  for (int i = 0; i < 4; ++i) EXPECT_LT(place("CheckPrecision", i), place("LabelPrecision", i)) << i;
  EXPECT_LT(place("PctLabel"), place("PopupPDecimals"));
  // The grid's 28 controls take tab indexes 0 to 27 in their order of creation.
  std::vector<int> gridTabs;
  // Takes the grid as one unbroken stretch of the creation order, from its first label to its last
  // arrow. A control created in between would be counted as part of it and make the size differ
  // from 28.
  for (size_t i = place("AdjustPrecisionTryoutLabel", 2); i <= place("ArrowLabel", 2); ++i)
    gridTabs.push_back(w.Controls()[i]->TabIndex());
  ASSERT_EQ(gridTabs.size(), 28u);
  for (int i = 0; i < 28; ++i) EXPECT_EQ(gridTabs[static_cast<size_t>(i)], i);
  // Tab reaches every control that takes the keyboard: the tab panel, the check boxes of the
  // General and the Precision pane, the pop-ups and the buttons; no label, rectangle or line.
  for (const auto& c : w.Controls()) {
    const bool stop =
        c->Kind() == "TabPanel" || c->Kind() == "CheckBox" || c->Kind() == "PopupMenu" || c->Kind() == "PushButton";
    // Both properties are needed for Tab to stop at a control, so they are checked together: true
    // for the four kinds above, false for whatever else the window holds.
    EXPECT_EQ(c->TabStop() && c->AcceptsFocus(), stop) << c->Name() << c->Index();
  }
  EXPECT_EQ(w.Rectangle1.FillColor(), 0xFFFFFFu);
  EXPECT_EQ(w.Rectangle1.TopLeftColor(), 0x777777u);
  EXPECT_EQ(w.Rectangle1.BottomRightColor(), 0x777777u);
  EXPECT_TRUE(w.CurrenciesNote.Multiline());
  EXPECT_FALSE(w.FormatCopiedAs.Multiline());
  EXPECT_EQ(w.GroupResultsPrecision.TextFont(), (platform::Font{"System", 11, true, false}));
  EXPECT_EQ(w.CheckPrecision[2]->TextFont(), (platform::Font{"Geneva", 9, false, false}));
}

// The values set first differ from the defaults, so a control left at its default shows up. They
// are set before EditPrefs, because opening is the moment at which the window reads them.
TEST_F(PrefsWindowTest, OpeningSetsEveryControlFromTheLiveValues) {
  env.prefs.saveValuesOnQuit = false;
  env.prefs.copyFormat = 4;
  G::gPercentageRounding = 6;
  G::gPrecision = {true, false, true, false};
  G::gPrecisionDigits = 2;
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(WPrefs::Current(), &w);
  EXPECT_FALSE(w.CheckSaveValues.Value());
  EXPECT_TRUE(w.CheckCopyValues.Value());
  EXPECT_EQ(w.PopupCopyResults.ListIndex(), 4);
  EXPECT_EQ(w.PopupPDecimals.ListCount(), 10);
  // In this pop-up the row is the number of decimals: row 3 reads 0.001 and a rounding of 6
  // selects row 6.
  EXPECT_EQ(w.PopupPDecimals.ListIndex(), 6);
  EXPECT_EQ(w.PopupPDecimals.List(3), "0.001");
  // Two significant digits select row 1, as row r stands for r + 1 digits.
  EXPECT_EQ(w.PopupPrecisionDigits.ListIndex(), 1);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(w.CheckPrecision[i]->Value(), G::gPrecision[i]) << i;
  EXPECT_EQ(w.PopupTryoutDecimals.ListIndex(), 2);
  EXPECT_EQ(w.PopupTryoutInput.List(w.PopupTryoutInput.ListIndex()), "1.2300");
  // Taking the values raised handlers, which left every value as it was and Revert disabled.
  EXPECT_EQ(env.prefs.copyFormat, 4);
  EXPECT_EQ(G::gPrecisionDigits, 2);
  EXPECT_FALSE(w.Revert[0]->Enabled());
  // The file holds the values at opening; the pending currency change is cleared.
  EXPECT_TRUE(std::filesystem::exists(env.PrefsFile()));
  EXPECT_NE(prefstest::ReadFile(env.PrefsFile()).find("<key>CopyFormat</key>"), std::string::npos);
  EXPECT_FALSE(appFlags.currencyChangePending);
}

TEST_F(PrefsWindowTest, PaneHeightsFollowTheSaveButton) {
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  EXPECT_EQ(w.Height(), 270) << "opening on General";
  // The expected heights are the tops of the button rows plus 40: 188 + 40 = 228 for Copy, 354 +
  // 40 = 394 for Rounding. The order makes the window both shrink and grow, and goes once straight
  // from General to Precision, the largest step.
  const std::pair<int, int> panes[] = {{1, 228}, {2, 394}, {3, 514}, {0, 270}, {3, 514}};
  for (auto [pane, height] : panes) {
    w.PrefsPane.SetValue(pane);
    EXPECT_EQ(w.Height(), height) << "pane " << pane;
    EXPECT_EQ(w.Width(), 480);
    EXPECT_EQ(w.ShownPane, pane);
    // The user cannot resize the window.
    EXPECT_EQ(std::make_pair(w.MinWidth(), w.MinHeight()), std::make_pair(480, height)) << "pane " << pane;
    // The smallest and the largest size are both set to the current one, so they must change with
    // every pane. Limits left over from the pane before would not fit the new height.
    EXPECT_EQ(std::make_pair(w.MaxWidth(), w.MaxHeight()), std::make_pair(480, height)) << "pane " << pane;
  }
}

TEST_F(PrefsWindowTest, TheNextOpeningShowsThePaneLeftBySaveOrCancel) {
  for (const bool save : {true, false}) {
    // The round before ends with pane 3 remembered, so it is set back; otherwise the second round
    // would open on Precision and prove nothing about Cancel.
    env.prefs.lastPrefsPane = 0;
    WPrefs& first = WPrefs::EditPrefs(env.store, appFlags);
    EXPECT_EQ(first.PrefsPane.Value(), 0);
    first.PrefsPane.SetValue(3);
    EXPECT_EQ(env.prefs.lastPrefsPane, 0) << "only Save and Cancel remember the pane";
    if (save)
      first.Save[3]->Push();
    else
      first.Cancel[3]->Push();
    EXPECT_EQ(env.prefs.lastPrefsPane, 3);
    // Save closes the window and Cancel only hides it, but in either case this opens a new one,
    // which takes its pane from lastPrefsPane and its height from that pane.
    WPrefs& next = WPrefs::EditPrefs(env.store, appFlags);
    EXPECT_EQ(next.PrefsPane.Value(), 3) << (save ? "Save" : "Cancel");
    EXPECT_EQ(next.Height(), 514);
    EXPECT_EQ(ShownControls(next), PaneControls(3));
  }
}

// One setting and the pane it belongs to. The function change moves the setting away from its
// default, and back moves it to the default again by hand.
struct PaneEdit {
  const char* what;
  int pane;
  std::function<void(WPrefs&)> change;
  std::function<void(WPrefs&)> back;
};

TEST_F(PrefsWindowTest, RevertAndDefaultsFollowTheValues) {
  // The rows given to back are the defaults: decimals row 4, and digits row 2, which means three
  // significant digits. A changed default must be changed here as well, or the buttons stay
  // enabled after back.
  const PaneEdit edits[] = {
      {"save on quit", 0, [](WPrefs& w) { w.CheckSaveValues.SetValue(false); },
       [](WPrefs& w) { w.CheckSaveValues.SetValue(true); }},
      {"tables folder", 0, [](WPrefs& w) { w.PopupCorvexTablesFolder.SetListIndex(2); },
       [](WPrefs& w) { w.PopupCorvexTablesFolder.SetListIndex(0); }},
      {"copy format", 1, [](WPrefs& w) { w.PopupCopyResults.SetListIndex(3); },
       [](WPrefs& w) { w.PopupCopyResults.SetListIndex(0); }},
      {"percentage decimals", 2, [](WPrefs& w) { w.PopupPDecimals.SetListIndex(2); },
       [](WPrefs& w) { w.PopupPDecimals.SetListIndex(4); }},
      {"precision flag", 3, [](WPrefs& w) { w.CheckPrecision[3]->SetValue(true); },
       [](WPrefs& w) { w.CheckPrecision[3]->SetValue(false); }},
      {"significant digits", 3, [](WPrefs& w) { w.PopupPrecisionDigits.SetListIndex(4); },
       [](WPrefs& w) { w.PopupPrecisionDigits.SetListIndex(2); }},
  };
  // Because the window opens at the defaults, the values at opening and the defaults are the same,
  // and Revert and Defaults are enabled and disabled together. The next test separates them by
  // opening with other values.
  for (const auto& e : edits) {
    WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
    const auto p = static_cast<size_t>(e.pane);
    w.PrefsPane.SetValue(e.pane);
    EXPECT_FALSE(w.Revert[p]->Enabled()) << e.what;
    EXPECT_FALSE(w.Defaults[p]->Enabled()) << e.what << ": the start-up values are the defaults";
    e.change(w);
    EXPECT_TRUE(w.Revert[p]->Enabled()) << e.what;
    EXPECT_TRUE(w.Defaults[p]->Enabled()) << e.what;
    e.back(w);
    EXPECT_FALSE(w.Revert[p]->Enabled()) << e.what;
    EXPECT_FALSE(w.Defaults[p]->Enabled()) << e.what;
    // Defaults of the pane brings the default back through the handlers.
    e.change(w);
    w.Defaults[p]->Push();
    EXPECT_FALSE(w.Defaults[p]->Enabled()) << e.what;
    EXPECT_FALSE(w.Revert[p]->Enabled()) << e.what << ": opened at the defaults";
    // Puts back the values at opening, so the next row again starts from the defaults.
    w.Cancel[p]->Push();
  }
}

TEST_F(PrefsWindowTest, RevertRestoresTheValuesAtOpeningOfTheShownPane) {
  // Neither value is a default, so Revert and Defaults have different targets here: on the
  // Rounding pane 7 is the value at opening and 4 the default.
  env.prefs.copyFormat = 2;
  G::gPercentageRounding = 7;
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  w.PrefsPane.SetValue(1);
  w.PopupCopyResults.SetListIndex(5);
  w.PrefsPane.SetValue(2);
  w.PopupPDecimals.SetListIndex(1);
  EXPECT_TRUE(w.Defaults[2]->Enabled());
  // Only the shown pane goes back: the decimals return from 1 to 7, while the copy format changed
  // on pane 1 stays at 5. The sample then shows seven decimals, and Defaults stays enabled because
  // 7 is not the default.
  w.Revert[2]->Push();
  EXPECT_EQ(G::gPercentageRounding, 7);
  EXPECT_EQ(w.ExamplePercentage.Text(), "1.2345679 %");
  EXPECT_EQ(env.prefs.copyFormat, 5) << "Revert leaves the other panes alone";
  EXPECT_FALSE(w.Revert[2]->Enabled());
  EXPECT_TRUE(w.Defaults[2]->Enabled());
}

TEST_F(PrefsWindowTest, SampleRoundingAndInputLeaveRevertAndDefaultsAlone) {
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  w.PrefsPane.SetValue(3);
  // Both pop-ups only drive the sample calculation. The first does change the number of decimals
  // in use, as PrecisionCur shows, but neither is a setting that Revert or Defaults compares.
  w.PopupTryoutDecimals.SetListIndex(0);
  w.PopupTryoutInput.SetListIndex(6);
  EXPECT_EQ(MNumberFormatting::PrecisionCur(), 0);
  EXPECT_FALSE(w.Revert[3]->Enabled());
  EXPECT_FALSE(w.Defaults[3]->Enabled());
}

TEST_F(PrefsWindowTest, RevertOnPrecisionChoosesTheSampleInputWithTwoDecimals) {
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  w.PrefsPane.SetValue(3);
  // Opening selects row 4. Revert and Defaults go to row 2 instead, which is the input 1.23, so
  // the two rows show whether the button was the one to choose it.
  EXPECT_EQ(w.PopupTryoutInput.ListIndex(), 4);
  w.PopupTryoutDecimals.SetListIndex(4);
  // Changing the sample alone would leave Revert disabled, so a real setting is changed as well
  // before it is pushed.
  w.CheckPrecision[3]->SetValue(true);
  w.Revert[3]->Push();
  EXPECT_FALSE(G::gPrecision[3]);
  EXPECT_EQ(w.PopupTryoutInput.ListIndex(), 2);
  EXPECT_EQ(w.PopupTryoutInput.Text(), "1.23");
  EXPECT_EQ(w.pTryoutInput, 2);
  EXPECT_EQ(MNumberFormatting::PrecisionCur(), 2) << "the sample rounding at entering the pane";
  // Moves the input away from row 2 again and changes a setting, so that the same result can be
  // checked for Defaults.
  w.PopupTryoutInput.SetListIndex(5);
  w.CheckPrecision[2]->SetValue(true);
  w.Defaults[3]->Push();
  EXPECT_EQ(w.PopupTryoutInput.ListIndex(), 2);
}

// Both starting states are tried, because the pop-up must be right as soon as the window opens and
// not only after the check box has been clicked.
TEST_F(PrefsWindowTest, SignificantDigitsPopupFollowsItsFlagFromTheOpening) {
  for (const bool on : {false, true}) {
    G::gPrecision[0] = on;
    WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
    EXPECT_EQ(w.PopupPrecisionDigits.Enabled(), on);
    w.CheckPrecision[0]->SetValue(!on);
    EXPECT_EQ(w.PopupPrecisionDigits.Enabled(), !on);
    w.Cancel[0]->Push();
  }
}

TEST_F(PrefsWindowTest, CancelPutsBackEveryValueAndAsksNoRefresh) {
  // Not the default, so a Cancel that put back the defaults would differ from one that puts back
  // the values at opening. The values are collected before the window opens, since opening itself
  // may touch them.
  env.prefs.copyFormat = 1;
  const auto before =
      std::make_tuple(env.prefs.saveValuesOnQuit, env.prefs.copyValuesOnSwitch, env.prefs.tablesLocation,
                      env.prefs.copyFormat, G::gPercentageRounding, G::gPrecision, G::gPrecisionDigits);
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  w.CheckSaveValues.SetValue(false);
  w.CheckCopyValues.SetValue(false);
  w.PopupCorvexTablesFolder.SetListIndex(1);
  w.PopupCopyResults.SetListIndex(5);
  w.PopupPDecimals.SetListIndex(0);
  // Turns each of the four flags into its opposite, whatever it was, so none can pass by having
  // been left alone.
  for (auto* check : w.CheckPrecision) check->SetValue(!check->Value());
  w.PrefsPane.SetValue(3);
  w.PopupPrecisionDigits.SetListIndex(4);
  w.PopupTryoutDecimals.SetListIndex(4);
  // If the sample rounding had not really moved to 4, finding 2 after Cancel would prove nothing,
  // so the test stops here.
  ASSERT_EQ(MNumberFormatting::PrecisionCur(), 4);
  w.Cancel[3]->Push();
  EXPECT_EQ(std::make_tuple(env.prefs.saveValuesOnQuit, env.prefs.copyValuesOnSwitch, env.prefs.tablesLocation,
                            env.prefs.copyFormat, G::gPercentageRounding, G::gPrecision, G::gPrecisionDigits),
            before);
  EXPECT_EQ(MNumberFormatting::PrecisionCur(), 2);
  // Save sets this flag, as the test of Save shows, and through it asks for a refresh. After
  // Cancel the values are the old ones and there is nothing to refresh.
  EXPECT_FALSE(appFlags.currencyChangePending);
  EXPECT_FALSE(w.Visible());
}

TEST_F(PrefsWindowTest, CancelAfterAFailedWriteAtOpeningPutsBackTheValuesAtOpening) {
  // The preferences file cannot be written: its folder would lie inside a regular file.
  MakeRegularFile(env.fakes.folders.Preferences());
  env.prefs.copyFormat = 3;
  G::gPercentageRounding = 6;
  G::gPrecisionDigits = 5;
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  // Opening normally writes the values to the file. Here no file exists, so Cancel has nothing to
  // read back, and the values it restores must come from what the window kept in memory.
  EXPECT_FALSE(std::filesystem::exists(env.PrefsFile()));
  w.PopupCopyResults.SetListIndex(0);
  w.PopupPDecimals.SetListIndex(4);
  w.PopupPrecisionDigits.SetListIndex(2);
  w.Cancel[0]->Push();
  EXPECT_EQ(env.prefs.copyFormat, 3);
  EXPECT_EQ(G::gPercentageRounding, 6);
  EXPECT_EQ(G::gPrecisionDigits, 5);
}

TEST_F(PrefsWindowTest, SaveKeepsEveryPaneWritesOnceAndClosesTheWindow) {
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  int writes = 0, checks = 0;
  // Replaced only after the opening, so the write made at opening is not counted and one write
  // means the one by Save. The replacement still calls the store, because the end of the test
  // reads the file.
  w.WritePreferences = [&] {
    ++writes;
    env.store.WritePreferences();
  };
  w.CheckTablesFolder = [&] { ++checks; };
  // Changes a setting of the Copy pane while General is shown. Save is pushed on the Rounding
  // pane, and the setting must be kept all the same.
  w.PopupCopyResults.SetListIndex(2);
  w.PrefsPane.SetValue(2);
  w.PopupPDecimals.SetListIndex(1);
  w.Save[2]->Push();
  EXPECT_EQ(writes, 1);
  // The location of the tables folder was not changed, so Save has no reason to look the folder
  // up.
  EXPECT_EQ(checks, 0);
  EXPECT_EQ(env.prefs.copyFormat, 2);
  EXPECT_EQ(G::gPercentageRounding, 1);
  EXPECT_TRUE(appFlags.currencyChangePending);
  EXPECT_TRUE(w.IsClosed());
  // Save closes the window for good, so there is no current one. After Cancel the hidden window
  // stays current, as AnOpeningReplacesTheLastWindow checks.
  EXPECT_EQ(WPrefs::Current(), nullptr);
  env.store.ReadPreferences();
  EXPECT_EQ(env.prefs.copyFormat, 2) << "the file holds the saved values";
  EXPECT_EQ(env.prefs.lastPrefsPane, 2);
}

// The window edits the preferences it was given, and its Save writes their file.
TEST_F(PrefsWindowTest, TheWindowEditsAndWritesThePreferencesItWasGiven) {
  // A second store with its own currency table and its own values, so that an edit landing in the
  // fixture's store can be told apart.
  MCurrencies::CurrencyTable otherCurrencies;
  MPreferences::PreferencesStore other{otherCurrencies};
  other.SetDefaults();
  WPrefs& w = WPrefs::EditPrefs(other, appFlags);
  w.PrefsPane.SetValue(1);
  w.PopupCopyResults.SetListIndex(5);
  EXPECT_EQ(other.values.copyFormat, 5);
  EXPECT_EQ(env.prefs.copyFormat, 0) << "other preferences stay as they were";
  w.Save[1]->Push();
  EXPECT_EQ(other.values.lastPrefsPane, 1);
  EXPECT_EQ(env.prefs.lastPrefsPane, 0);
  ASSERT_NE(other.file, nullptr) << "written at opening and at Save";
  // Both stores use the same file. The fixture's copy format was 0 a moment ago, so the 5 it has
  // after reading can only come from what the window wrote for the other store.
  env.store.ReadPreferences();
  EXPECT_EQ(env.prefs.copyFormat, 5) << "the file holds what the window saved";
}

// Save compares the location with the one at opening and does not count changes: row 1 and then
// row 0 ends where it began, so nothing is looked up.
TEST_F(PrefsWindowTest, SaveLooksUpTheTablesFolderOnlyForANewLocation) {
  struct Case {
    const char* what;
    std::vector<int> rows;
    int checks;
  };
  const Case cases[] = {
      {"unchanged", {}, 0},
      {"another location", {2}, 1},
      {"another location and back", {1, 0}, 0},
  };
  for (const auto& c : cases) {
    WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
    int checks = 0;
    w.CheckTablesFolder = [&] { ++checks; };
    for (int row : c.rows) w.PopupCorvexTablesFolder.SetListIndex(row);
    w.Save[0]->Push();
    EXPECT_EQ(checks, c.checks) << c.what;
    // Save keeps the new location, so without this the last case would open at location 2, end at
    // 0 and count one check instead of none.
    env.prefs.tablesLocation = 0;
  }
}

TEST_F(PrefsWindowTest, SaveWithANewLocationMakesTheTablesFolderThere) {
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  // The application hands over its folder's check; its folder reads its preferences.
  MTables::RateTableFolder tables{env.store.values};
  // The folder object reads the location from the same values that the window edits, and only when
  // it is called. So the edit must already be in the store when Save calls this.
  w.CheckTablesFolder = [&] { tables.CheckTablesFolder(); };
  w.PopupCorvexTablesFolder.SetListIndex(2);
  ASSERT_EQ(env.prefs.tablesLocation, 2);
  w.Save[0]->Push();
  // Location 2 is the application's own folder. Documents, location 0, must stay without a tables
  // folder, which shows that the old location was not used.
  EXPECT_TRUE(std::filesystem::is_directory(env.fakes.folders.ApplicationFolder() / MTables::kTablesFolderName));
  EXPECT_FALSE(std::filesystem::exists(env.fakes.folders.Documents() / MTables::kTablesFolderName));
}

TEST_F(PrefsWindowTest, SampleRoundingIsSavedOrUndoneByTheRoundingPane) {
  {
    WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
    w.PrefsPane.SetValue(3);
    w.PopupTryoutDecimals.SetListIndex(0);
    w.Save[3]->Push();
    EXPECT_EQ(MNumberFormatting::PrecisionCur(), 0) << "Save keeps the sample rounding";
  }
  {
    WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
    // The 0 saved in the first block is what this window opens with, so the sample rounding
    // outlives the window that set it.
    EXPECT_EQ(w.PopupTryoutDecimals.ListIndex(), 0);
    w.PopupTryoutDecimals.SetListIndex(3);
    // Leaving for General or Copy undoes nothing; entering Precision again keeps the choice as
    // the decimals to give back.
    w.PrefsPane.SetValue(1);
    EXPECT_EQ(MNumberFormatting::PrecisionCur(), 3);
    w.PrefsPane.SetValue(3);
    // Entering Precision stores the decimals then in use as the ones to give back, replacing the 0
    // from before. With 3 stored, the later choice of 1 is undone to 3 when the Rounding pane is
    // shown, and saving from there keeps the 3.
    EXPECT_EQ(w.pPrecisionRounding, 3);
    w.PopupTryoutDecimals.SetListIndex(1);
    w.PrefsPane.SetValue(2);
    EXPECT_EQ(MNumberFormatting::PrecisionCur(), 3)
        << "the Rounding pane gives back the decimals at entering Precision";
    w.Save[2]->Push();
    EXPECT_EQ(MNumberFormatting::PrecisionCur(), 3);
  }
}

TEST_F(PrefsWindowTest, TablesFolderPopupOffersOnlyWriteableFolders) {
  // A regular file where the folder should be means that no folder can be made there, so this
  // location is not offered.
  MakeRegularFile(env.fakes.folders.ApplicationData());
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  ASSERT_EQ(w.PopupCorvexTablesFolder.ListCount(), 2);
  EXPECT_EQ(w.PopupCorvexTablesFolder.List(0), "Documents folder");
  EXPECT_EQ(w.PopupCorvexTablesFolder.List(1), "Corvex folder");
  w.PopupCorvexTablesFolder.SetListIndex(1);
  // With the middle location gone, row 1 stands for location 2. The stored value must come from
  // the row's tag and not from its index.
  EXPECT_EQ(env.prefs.tablesLocation, 2);
}

TEST_F(PrefsWindowTest, AllThreeFoldersWriteableGiveRowIndexEqualToTheLocation) {
  env.prefs.tablesLocation = 1;
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  ASSERT_EQ(w.PopupCorvexTablesFolder.ListCount(), 3);
  EXPECT_EQ(w.PopupCorvexTablesFolder.List(1), "Application Support folder");
  EXPECT_EQ(w.PopupCorvexTablesFolder.ListIndex(), 1);
  // With nothing left out, tag and index agree. This is the case that lets other tests choose a
  // location by its row.
  for (int r = 0; r < 3; ++r) EXPECT_EQ(w.PopupCorvexTablesFolder.RowTag(r), r);
}

TEST_F(PrefsWindowTest, AStoredLocationNoLongerOfferedShowsDocuments) {
  MakeRegularFile(env.fakes.folders.ApplicationFolder());
  env.prefs.tablesLocation = 2;
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  EXPECT_EQ(w.PopupCorvexTablesFolder.ListCount(), 2);
  EXPECT_EQ(w.PopupCorvexTablesFolder.ListIndex(), 0);
  // The fallback changes the live value as well as the row shown. Cancel still gives back 2, so
  // the values it restores were taken before the fallback was applied.
  EXPECT_EQ(env.prefs.tablesLocation, 0);
  w.Cancel[0]->Push();
  EXPECT_EQ(env.prefs.tablesLocation, 2) << "Cancel puts back the value before opening";
}

TEST_F(PrefsWindowTest, PerLanguagePlaces) {
  struct Case {
    const char* code;
    const char* save;
    int digitsLeft;
    int tryoutTop;
  };
  const Case cases[] = {
      // In Italian and German the second precision setting takes two lines, and what stands
      // below it moves down by a line of the small system font (13); in French the
      // significant-digits pop-up stands after its caption, which needs 222 pixels.
      {"en", "Save", 256, 295},  {"nl", nullptr, 256, 295}, {"de", nullptr, 256, 308},
      {"it", nullptr, 256, 314}, {"fr", "OK", 270, 301},
  };
  for (const auto& c : cases) {
    // Set before the window is opened, because the captions and places are worked out for the
    // language in use at opening.
    texts::SetCurrentLanguage(c.code);
    WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
    for (auto* save : w.Save) {
      if (c.save) {
        EXPECT_EQ(save->Caption(), c.save) << c.code;
      }
      // The caption is OK in French and in no other language of the table. For rows without an
      // expected caption this is the only check on it.
      EXPECT_EQ(save->Caption() == "OK", std::string(c.code) == "fr") << c.code;
    }
    EXPECT_EQ(w.PopupPrecisionDigits.Left(), c.digitsLeft) << c.code;
    EXPECT_EQ(w.PopupTryoutDecimals.Top(), c.tryoutTop) << c.code;
    EXPECT_EQ(w.PopupTryoutInput.Top(), c.tryoutTop) << c.code;
    w.Cancel[0]->Push();
  }
}

// A paragraph or setting that wraps to a line more than its room in a language grows by that
// line, and the controls below it on its pane, its buttons and so the window's height follow; the
// other panes keep their places.
TEST_F(PrefsWindowTest, ATextThatTakesALineMoreMovesWhatIsBelowIt) {
  // The six numbers of the Italian row are those of the English row plus 13, one line of the small
  // font: the note grows from 78 to 91 and the Save button below it moves from 354 to 367. A
  // second line in another paragraph would add a further 13.
  struct Case {
    const char* code;
    int notePercentagesTop, currenciesNoteHeight, roundingSaveTop;
    int switchTop, precisionLabelHeight, precisionSaveTop;
  };
  const Case cases[] = {
      {"en", 169, 78, 354, 130, 18, 474},
      {"it", 182, 91, 367, 143, 31, 487},
  };
  for (const auto& c : cases) {
    texts::SetCurrentLanguage(c.code);
    WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
    // Opened on the pane last shown (the Precision pane after the first case), the window
    // reaches down to that pane's buttons as they stand in the language.
    EXPECT_EQ(w.Height(), w.Save[static_cast<size_t>(w.PrefsPane.Value())]->Top() + 40) << c.code;
    EXPECT_EQ(w.GroupPercentageDecimals.Top(), c.notePercentagesTop) << c.code;
    EXPECT_EQ(w.CurrenciesNote.Height(), c.currenciesNoteHeight) << c.code;
    EXPECT_EQ(w.Save[2]->Top(), c.roundingSaveTop) << c.code;
    EXPECT_EQ(w.CheckPrecision[2]->Top(), c.switchTop) << c.code;
    EXPECT_EQ(w.LabelPrecision[2]->Top(), c.switchTop) << c.code;
    EXPECT_EQ(w.LabelPrecision[1]->Height(), c.precisionLabelHeight) << c.code;
    EXPECT_EQ(w.LabelPrecision[1]->Multiline(), std::string(c.code) == "it") << c.code;
    EXPECT_EQ(w.Save[3]->Top(), c.precisionSaveTop) << c.code;
    // The setting's own check box and the panes before stay.
    EXPECT_EQ(w.CheckPrecision[1]->Top(), 106) << c.code;
    EXPECT_EQ(w.Save[0]->Top(), 230) << c.code;
    EXPECT_EQ(w.Save[1]->Top(), 188) << c.code;
    w.PrefsPane.SetValue(3);
    // The window's height follows the moved buttons: 474 + 40 = 514 in English and 487 + 40 = 527
    // in Italian.
    EXPECT_EQ(w.Height(), c.precisionSaveTop + 40) << c.code;
    // Cancel also remembers pane 3, so the Italian round opens straight on Precision.
    w.Cancel[3]->Push();
  }
  texts::SetCurrentLanguage("en");
}

TEST_F(PrefsWindowTest, OnlySaveAndQuittingCloseTheWindow) {
  WPrefs& w = WPrefs::EditPrefs(env.store, appFlags);
  w.PopupCopyResults.SetListIndex(3);
  // The argument tells whether the close is forced. Without force the window refuses, stays
  // visible and keeps the user's edit as it stands.
  EXPECT_FALSE(w.Close(false)) << "a close asked by the window system";
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(env.prefs.copyFormat, 3);
  EXPECT_TRUE(w.Close(true)) << "quitting";
  // After a forced close the window can be opened again, and the new one closes in the same way.
  EXPECT_TRUE(WPrefs::EditPrefs(env.store, appFlags).Close(true));
}

TEST_F(PrefsWindowTest, AnOpeningReplacesTheLastWindow) {
  WPrefs& first = WPrefs::EditPrefs(env.store, appFlags);
  first.Cancel[0]->Push();
  EXPECT_EQ(WPrefs::Current(), &first) << "Cancel hides the window";
  WPrefs& second = WPrefs::EditPrefs(env.store, appFlags);
  // The window hidden by Cancel stops being the current one as soon as the next is opened, so a
  // reference to it must not be relied on after this call.
  EXPECT_EQ(WPrefs::Current(), &second);
  EXPECT_TRUE(second.Visible());
}

}  // namespace
