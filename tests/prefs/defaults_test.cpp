/*
 * Checks the values that preferences have before anything is read, and the functions that compare
 * and reset the preference panes. The settings live partly in the Env's prefs and partly in
 * globals such as gPrecision, which outlive an Env, so the tests count on a new Env to start from
 * the defaults again. The pane tests take snapshots with Live, change one setting at a time, ask
 * PaneDiffers about a pane by its index, and put the defaults back with SetLive.
 */
#include <gtest/gtest.h>

#include "currencies/mcurrencies.h"
#include "formatting/globalsandconstants.h"
#include "prefs/prefspanes.h"
#include "prefstest.h"
#include "widgets/mwindowstuff.h"

namespace {

namespace G = MGlobalsAndConstants;

TEST(PreferenceDefaults, LiveValuesTakeTheirDefaults) {
  prefstest::Env env;
  EXPECT_TRUE(env.prefs.saveValuesOnQuit);
  EXPECT_TRUE(env.prefs.copyValuesOnSwitch);
  EXPECT_EQ(env.prefs.tablesLocation, 0);
  EXPECT_EQ(env.prefs.copyFormat, 0);
  EXPECT_EQ(G::gPercentageRounding, 4);
  EXPECT_EQ(G::gPrecision, (std::array<bool, 4>{true, true, false, false}));
  EXPECT_EQ(G::gPrecisionDigits, 3);
  EXPECT_EQ(env.prefs.prefsVersion, "3.3");
  EXPECT_EQ(MCurrencies::gCurrency, 15);
  EXPECT_FALSE(env.prefs.windowPlaces.interestTablesShown);
}

// The second row is derived from the first: left is the first row's left plus its width plus 14,
// and top is the same top. With the first row still zero that gives 14 and 0; with 100, 40 and
// width 450 it gives 100 + 450 + 14 = 564 and 40. The size 320 by 293 is fixed.
TEST(PreferenceDefaults, TableEditorStartsBesideTheMainWindowRow) {
  prefstest::Env env;
  EXPECT_EQ(env.prefs.windowPlaces.windowSize[1], (std::array<std::int32_t, 4>{14, 0, 320, 293}));
  env.prefs.windowPlaces.windowSize[0] = {100, 40, 450, 293};
  // The row is worked out when the defaults are set and does not follow later changes of the first
  // row, so they have to be set again here.
  MPrefsPanes::SetDefaultsOther(env.prefs);
  EXPECT_EQ(env.prefs.windowPlaces.windowSize[1], (std::array<std::int32_t, 4>{564, 40, 320, 293}));
}

TEST(PreferenceDefaults, DocumentFallbacks) {
  prefstest::Env env;
  struct Case {
    const char* name;
    std::int32_t actual, expected;
  } cases[] = {
      {"FixedVariableInterest", env.prefs.documentDefaults.fixedVariableInterest, 0},
      {"LoanExtraPmtPPY", env.prefs.documentDefaults.loanExtraPmtPPY, 1},
      {"DayCountMethod", env.prefs.documentDefaults.dayCountMethod, 0},
      {"AnnuityType", env.prefs.documentDefaults.annuityType, 0},
      {"DurationType", env.prefs.documentDefaults.durationType, 0},
      {"DepreciationTypeClassic", env.prefs.documentDefaults.depreciationTypeClassic, 0},
      {"DepreciationTypeMACRS", env.prefs.documentDefaults.depreciationTypeMACRS, 10},
      {"MACRSLife", env.prefs.documentDefaults.depreciationMACRSLife, 30},
      {"MACRSLife200", env.prefs.documentDefaults.depreciationMACRSLife200, 30},
      {"MACRSLife150", env.prefs.documentDefaults.depreciationMACRSLife150, 25},
      {"MACRSLifeADS", env.prefs.documentDefaults.depreciationMACRSLifeADS, 25},
      {"MACRSLifeGDS", env.prefs.documentDefaults.depreciationMACRSLifeGDS, 275},
      {"MACRSConvention", env.prefs.documentDefaults.depreciationMACRSConvention, 0},
      {"MACRSStartMonth", env.prefs.documentDefaults.depreciationMACRSStartMonth, 1},
      {"MACRSStartQuarter", env.prefs.documentDefaults.depreciationMACRSStartQuarter, 1},
  };
  // The name goes into the failure message, because the two numbers alone would not tell which
  // field is wrong.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
  EXPECT_FALSE(env.prefs.documentDefaults.detailShown);
}

TEST(PreferencePanes, GeneralComparesAllThreeValues) {
  prefstest::Env env;
  const MPrefsPanes::PaneValues defaults = MPrefsPanes::Defaults();
  EXPECT_FALSE(MPrefsPanes::PaneDiffers(0, MPrefsPanes::Live(env.prefs), defaults));
  env.prefs.tablesLocation = 1;
  EXPECT_TRUE(MPrefsPanes::PaneDiffers(0, MPrefsPanes::Live(env.prefs), defaults));
  // A snapshot with tablesLocation already 1, so the next comparisons are against the last state
  // and not against the defaults.
  const MPrefsPanes::PaneValues previous = MPrefsPanes::Live(env.prefs);
  EXPECT_FALSE(MPrefsPanes::PaneDiffers(0, MPrefsPanes::Live(env.prefs), previous));
  env.prefs.saveValuesOnQuit = false;
  EXPECT_TRUE(MPrefsPanes::PaneDiffers(0, MPrefsPanes::Live(env.prefs), previous));
  // Put back before the next setting changes, so that copyValuesOnSwitch alone makes the pane
  // differ.
  env.prefs.saveValuesOnQuit = true;
  env.prefs.copyValuesOnSwitch = false;
  EXPECT_TRUE(MPrefsPanes::PaneDiffers(0, MPrefsPanes::Live(env.prefs), previous));
  // SetLive takes a whole set of values; the pane comparison at the end also covers
  // copyValuesOnSwitch, which is not checked by itself.
  MPrefsPanes::SetLive(env.prefs, defaults);
  EXPECT_TRUE(env.prefs.saveValuesOnQuit);
  EXPECT_EQ(env.prefs.tablesLocation, 0);
  EXPECT_FALSE(MPrefsPanes::PaneDiffers(0, MPrefsPanes::Live(env.prefs), defaults));
}

TEST(PreferencePanes, PrecisionDiffersOnOneFlagOrOnTheDigits) {
  prefstest::Env env;
  const MPrefsPanes::PaneValues previous = MPrefsPanes::Live(env.prefs);
  EXPECT_FALSE(MPrefsPanes::PaneDiffers(3, MPrefsPanes::Live(env.prefs), previous));
  // Each pass turns one flag over and back again, so a comparison that left out one of the four
  // flags would fail at that flag's number.
  for (size_t flag = 0; flag < 4; ++flag) {
    G::gPrecision[flag] = !G::gPrecision[flag];
    EXPECT_TRUE(MPrefsPanes::PaneDiffers(3, MPrefsPanes::Live(env.prefs), previous)) << "flag " << flag;
    EXPECT_TRUE(MPrefsPanes::PaneDiffers(3, MPrefsPanes::Live(env.prefs), MPrefsPanes::Defaults())) << "flag " << flag;
    G::gPrecision[flag] = !G::gPrecision[flag];
  }
  // The flags are back at their first state here, so the change of the digits from 3 to 5 is the
  // only difference.
  G::gPrecisionDigits = 5;
  EXPECT_TRUE(MPrefsPanes::PaneDiffers(3, MPrefsPanes::Live(env.prefs), previous));
  EXPECT_FALSE(MPrefsPanes::PaneDiffers(2, MPrefsPanes::Live(env.prefs), previous)) << "only the Precision pane";
  MPrefsPanes::SetLive(env.prefs, MPrefsPanes::Defaults());
  EXPECT_FALSE(MPrefsPanes::PaneDiffers(3, MPrefsPanes::Live(env.prefs), MPrefsPanes::Defaults()));
}

TEST(PreferencePanes, CopyAndRoundingCompareTheirValue) {
  prefstest::Env env;
  const MPrefsPanes::PaneValues previous = MPrefsPanes::Live(env.prefs);
  env.prefs.copyFormat = 3;
  G::gPercentageRounding = 2;
  const MPrefsPanes::PaneValues live = MPrefsPanes::Live(env.prefs);
  EXPECT_TRUE(MPrefsPanes::PaneDiffers(1, live, previous));
  EXPECT_TRUE(MPrefsPanes::PaneDiffers(1, live, MPrefsPanes::Defaults()));
  EXPECT_TRUE(MPrefsPanes::PaneDiffers(2, live, previous));
  EXPECT_TRUE(MPrefsPanes::PaneDiffers(2, live, MPrefsPanes::Defaults()));
  // An index beyond the four panes answers false even though live and previous differ in two
  // settings.
  EXPECT_FALSE(MPrefsPanes::PaneDiffers(4, live, previous)) << "no fifth pane";
  MPrefsPanes::SetLive(env.prefs, MPrefsPanes::Defaults());
  // The snapshot was taken before any change, so matching it after SetLive shows that a new Env
  // starts with these panes at their defaults.
  EXPECT_FALSE(MPrefsPanes::PaneDiffers(1, MPrefsPanes::Live(env.prefs), previous));
  EXPECT_FALSE(MPrefsPanes::PaneDiffers(2, MPrefsPanes::Live(env.prefs), previous));
}

}  // namespace
