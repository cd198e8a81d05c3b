// The United States tables of the bundle (NCHS rates, 2000 to 2010): indexed, readable, and
// with a life expectancy at birth within the range published for those years.
#include <gtest/gtest.h>

#include <cmath>

#include "lifetables/lifetablereaders.h"
#include "lifetables/lifetablesdictionary.h"
#include "platform/fakes.h"

using namespace MLifeTables;

TEST(ShippedLifeTables, UnitedStates2000To2010) {
  OTLifeTable mainTable, windowTable;
  // The viewer's preferences.
  Preferences prefs;
  platform::FakeServices fakes;  // resources: the source tree's bundle
  OTLifeTablesDictionary index;
  index.Rebuild();
  ASSERT_TRUE(index.CanDoLifeTableCalcs);
  EXPECT_TRUE(index.HasID("US"));
  for (int year = 2000; year <= 2010; ++year) {
    double e0[2] = {0, 0};
    for (int g = 0; g < 2; ++g) {
      const std::string gender = g == 0 ? "F" : "M";
      const std::string name = "NCHS US " + std::to_string(year) + " " + gender;
      EXPECT_TRUE(index.HasKeys("US", year, gender)) << name;
      ReadWindowLifeTable(index, name, windowTable, prefs);
      const OTLifeTable& t = windowTable;
      ASSERT_EQ(t.age.size(), 110u) << name;
      EXPECT_EQ(t.qx.back(), 1.0) << name << " closes with q = 1";
      EXPECT_EQ(t.lx.front(), 100000.0) << name;
      EXPECT_EQ(t.qxprecision, 6) << name;
      e0[g] = t.ex.front();
      EXPECT_GE(e0[g], 73.5) << name;
      EXPECT_LE(e0[g], 81.5) << name;
      // The life expectancy of the file agrees with the one of the recalculated columns.
      double years = 0;
      for (size_t k = 0; k < t.lx.size(); ++k) years += (t.lx[k] + (k + 1 < t.lx.size() ? t.lx[k + 1] : 0.0)) / 2.0;
      EXPECT_NEAR(years / t.lx.front(), e0[g], 0.1) << name;
      ReadMainLifeTable(index, name, mainTable);
      EXPECT_EQ(mainTable.MaxAge(), 109) << name;
    }
    EXPECT_GT(e0[0], e0[1]) << year << ": women outlive men";
  }
  EXPECT_TRUE(fakes.alerts.shown.empty()) << fakes.alerts.shown.front().explanation;
}
