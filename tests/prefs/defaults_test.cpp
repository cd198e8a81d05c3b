#include <gtest/gtest.h>

#include "currencies/mcurrencies.h"
#include "prefs/prefsglobals.h"
#include "prefs/prefspanes.h"
#include "prefstest.h"
#include "widgets/mwindowstuff.h"

namespace {

namespace G = MGlobalsAndConstants;
namespace R = MGlobalsFromResourcefork;

TEST(PreferenceDefaults, LiveValuesTakeTheirDefaults) {
  prefstest::Env env;
  EXPECT_TRUE(G::gSaveOnQuit);
  EXPECT_TRUE(G::gCopyOnSwitch);
  EXPECT_EQ(G::gCorvexTablesFolderLocation, 0);
  EXPECT_EQ(G::gCopyFormat, 0);
  EXPECT_EQ(G::gPercentageRounding, 4);
  EXPECT_EQ(G::gPrecision, (std::array<bool, 4>{true, true, false, false}));
  EXPECT_EQ(G::gPrecisionDigits, 3);
  EXPECT_EQ(G::gPrefsVersion, "3.3");
  EXPECT_EQ(MCurrencies::gCurrency, 15);
  EXPECT_FALSE(G::gWindowInterestTablesShown);
}

TEST(PreferenceDefaults, TableEditorStartsBesideTheMainWindowRow) {
  prefstest::Env env;
  EXPECT_EQ(G::gWindowSize[1], (std::array<std::int32_t, 4>{14, 0, 320, 293}));
  G::gWindowSize[0] = {100, 40, 450, 293};
  MPrefsPanes::SetDefaultsOther();
  EXPECT_EQ(G::gWindowSize[1], (std::array<std::int32_t, 4>{564, 40, 320, 293}));
}

TEST(PreferenceDefaults, DocumentFallbacks) {
  prefstest::Env env;
  struct Case {
    const char* name;
    std::int32_t actual, expected;
  } cases[] = {
      {"FixedVariableInterest", R::gFixedVariableInterest, 0},
      {"LoanExtraPmtPPY", R::gLoanExtraPmtPPY, 1},
      {"DayCountMethod", R::gDayCountMethod, 0},
      {"AnnuityType", R::gAnnuityType, 0},
      {"DurationType", R::gDurationType, 0},
      {"DepreciationTypeClassic", R::gDepreciationTypeClassic, 0},
      {"DepreciationTypeMACRS", R::gDepreciationTypeMACRS, 10},
      {"MACRSLife", R::gDepreciationMACRSLife, 30},
      {"MACRSLife200", R::gDepreciationMACRSLife200, 30},
      {"MACRSLife150", R::gDepreciationMACRSLife150, 25},
      {"MACRSLifeADS", R::gDepreciationMACRSLifeADS, 25},
      {"MACRSLifeGDS", R::gDepreciationMACRSLifeGDS, 275},
      {"MACRSConvention", R::gDepreciationMACRSConvention, 0},
      {"MACRSStartMonth", R::gDepreciationMACRSStartMonth, 1},
      {"MACRSStartQuarter", R::gDepreciationMACRSStartQuarter, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
  EXPECT_FALSE(R::gDetailShown);
}

TEST(PreferencePanes, GeneralComparesAllThreeValues) {
  prefstest::Env env;
  EXPECT_FALSE(MPrefsPaneGeneral::GeneralDifferentDefaults());
  G::gCorvexTablesFolderLocation = 1;
  EXPECT_TRUE(MPrefsPaneGeneral::GeneralDifferentDefaults());
  MPrefsPaneGeneral::GeneralPreviousValues();
  EXPECT_FALSE(MPrefsPaneGeneral::GeneralDifferentValues());
  G::gSaveOnQuit = false;
  EXPECT_TRUE(MPrefsPaneGeneral::GeneralDifferentValues());
  MPrefsPaneGeneral::SetDefaultsGeneral();
  EXPECT_TRUE(G::gSaveOnQuit);
  EXPECT_EQ(G::gCorvexTablesFolderLocation, 1) << "the location has its own default step";
  MPrefsPaneGeneral::SetDefaultsGeneralExtra();
  EXPECT_FALSE(MPrefsPaneGeneral::GeneralDifferentDefaults());
}

TEST(PreferencePanes, PrecisionDiffersOnOneFlagOrOnTheDigits) {
  prefstest::Env env;
  MPrefsPanePrecision::PrecisionPreviousValues();
  EXPECT_FALSE(MPrefsPanePrecision::PrecisionDifferentValues());
  for (size_t flag = 0; flag < 4; ++flag) {
    G::gPrecision[flag] = !G::gPrecision[flag];
    EXPECT_TRUE(MPrefsPanePrecision::PrecisionDifferentValues()) << "flag " << flag;
    EXPECT_TRUE(MPrefsPanePrecision::PrecisionDifferentDefaults()) << "flag " << flag;
    G::gPrecision[flag] = !G::gPrecision[flag];
  }
  G::gPrecisionDigits = 5;
  EXPECT_TRUE(MPrefsPanePrecision::PrecisionDifferentValues());
  MPrefsPanePrecision::SetDefaultsPrecision();
  EXPECT_FALSE(MPrefsPanePrecision::PrecisionDifferentDefaults());
}

TEST(PreferencePanes, CopyAndRoundingCompareTheirValue) {
  prefstest::Env env;
  MPrefsPaneCopy::CopyPreviousValues();
  MPrefsPaneRounding::RoundingPreviousValues();
  G::gCopyFormat = 3;
  G::gPercentageRounding = 2;
  EXPECT_TRUE(MPrefsPaneCopy::CopyDifferentValues());
  EXPECT_TRUE(MPrefsPaneCopy::CopyDifferentDefaults());
  EXPECT_TRUE(MPrefsPaneRounding::RoundingDifferentValues());
  EXPECT_TRUE(MPrefsPaneRounding::RoundingDifferentDefaults());
  MPrefsPaneCopy::SetDefaultsCopy();
  MPrefsPaneRounding::SetDefaultsRounding();
  EXPECT_FALSE(MPrefsPaneCopy::CopyDifferentValues());
  EXPECT_FALSE(MPrefsPaneRounding::RoundingDifferentValues());
}

}  // namespace
