/*
 * Checks how a currency table is reset to the defaults in the localized strings, and which rates
 * count as usable. The path is the same throughout: a resources folder is chosen,
 * ReadLocalizedStrings loads its property list, and SetDefaultsCurrency fills the table's arrays
 * together with the globals gCurrency and gCurrencyRounding. The order matters, because the reset
 * works from the strings loaded at that moment. Those strings and globals outlive a single table,
 * so tests load or forget the strings themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "currencies/mcurrencies.h"
#include "dates/daynumbers.h"
#include "platform/fakes.h"
#include "testpaths.h"
#include "texts/mlocalizedstrings.h"

namespace {

namespace C = MCurrencies;

// The bundle's currency list is tests/data/prefs/LocalizedStrings.plist: 16 currencies.
class CurrencyDefaults : public ::testing::Test {
protected:
  void SetUp() override {
    fakes.folders.resources = std::filesystem::path(CORVEX_TEST_DATA_DIR) / "prefs";
    MLocalizedStrings::ReadLocalizedStrings();
    // These three values differ from the defaults (15, 1 and 0), so a reset that skipped one of
    // them would be noticed.
    C::gCurrency = 1;
    table.lastPane = 3;
    table.ecbDate = 99;
    C::SetDefaultsCurrency(table);
  }
  // The strings are held outside the fixture, so without this call a later test in the same
  // process could still see this list.
  void TearDown() override { MLocalizedStrings::ForgetLocalizedStrings(); }
  platform::FakeServices fakes;
  C::CurrencyTable table;
};

TEST_F(CurrencyDefaults, SelectionPaneAndDownloadDayStartOver) {
  EXPECT_EQ(C::gCurrency, 15);
  EXPECT_EQ(table.lastPane, 1);
  EXPECT_EQ(table.ecbDate, 0);
}

// Index 0 belongs to no currency. With 16 entries the upper index is 16 and each array has 17
// elements.
TEST_F(CurrencyDefaults, ArraysTakeTheListsLengthPlusIndexZero) {
  EXPECT_EQ(C::UpperCurrencyIndex(table), 16);
  for (size_t size : {table.show.size(), C::gCurrencyRounding.size(), table.symbol.size(), table.conversion.size(),
                      table.date.size()}) {
    EXPECT_EQ(size, 17u);
  }
}

TEST_F(CurrencyDefaults, EntriesFillIndexesFromOne) {
  struct Case {
    int index;
    bool show;
    int rounding;
    double rate;
    const char* symbol;
    int date;
  } cases[] = {
      {1, true, 2, 1, "", MDates::DaynumberFromDayMonthYear(2, 1, 2009)},
      // "updated" gives the date when "update" is empty.
      {2, true, 2, 1.3, "$", MDates::DaynumberFromDayMonthYear(10, 3, 2009)},
      {3, false, 2, 1.95583, "DM", MDates::DaynumberFromDayMonthYear(1, 1, 1999)},
      {4, true, 0, 127.5, "\xC2\xA5", 0},
      {8, false, 3, 0.38, "", 0},
      {15, true, 2, 1, "\xE2\x82\xAC", 0},
  };
  for (const auto& c : cases) {
    const auto i = static_cast<size_t>(c.index);
    EXPECT_EQ(table.show[i], c.show) << "currency " << c.index;
    EXPECT_EQ(C::gCurrencyRounding[i], c.rounding) << "currency " << c.index;
    EXPECT_DOUBLE_EQ(table.conversion[i], c.rate) << "currency " << c.index;
    EXPECT_EQ(table.symbol[i], c.symbol) << "currency " << c.index;
    EXPECT_EQ(table.date[i], c.date) << "currency " << c.index;
  }
}

// The loop runs from 0 to 18, beyond the upper index 16, so index 0 and indexes past the list must
// also answer false.
TEST_F(CurrencyDefaults, EuroFixedCurrenciesAreThoseListedEMU) {
  for (int i = 0; i <= 18; ++i) {
    const bool expected = i == 3 || i == 7 || i == 14 || i == 15;
    EXPECT_EQ(C::IsEMUfixed(i), expected) << "currency " << i;
  }
}

TEST(CurrencyDefaultsOfSparseEntries, MissingKeysAndBothDates) {
  // An entry without "show" is shown, without "rounding" has 0 decimals; with both "updated"
  // and "update" its date comes from "update"; an "update" of two parts gives day 0.
  platform::FakeServices fakes;
  C::CurrencyTable table;
  fakes.folders.resources = fakes.folders.root / "Resources";
  std::filesystem::create_directories(fakes.folders.resources);
  // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
  // before ReadLocalizedStrings opens it.
  std::ofstream(fakes.folders.resources / "LocalizedStrings.plist")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
         "\t<key>Currencies</key>\n\t<array>\n"
         "\t\t<dict>\n\t\t\t<key>toEUR</key>\n\t\t\t<real>2</real>\n"
         "\t\t\t<key>updated</key>\n\t\t\t<date>2009-03-10T00:00:00Z</date>\n"
         "\t\t\t<key>update</key>\n\t\t\t<string>2010/04/01</string>\n\t\t</dict>\n"
         "\t\t<dict>\n\t\t\t<key>update</key>\n\t\t\t<string>2010/04</string>\n\t\t</dict>\n"
         "\t</array>\n</dict>\n</plist>\n";
  MLocalizedStrings::ReadLocalizedStrings();
  C::SetDefaultsCurrency(table);
  ASSERT_EQ(C::UpperCurrencyIndex(table), 2);
  EXPECT_TRUE(table.show[1]);
  EXPECT_EQ(C::gCurrencyRounding[1], 0);
  EXPECT_EQ(table.date[1], MDates::DaynumberFromDayMonthYear(1, 4, 2010));
  EXPECT_EQ(table.date[2], 0);
  MLocalizedStrings::ForgetLocalizedStrings();
}

// Forgetting the strings first makes the result independent of tests that ran earlier. Index 15 is
// fixed under the 16-entry list, so false here shows that the reset also drops the marks of an
// earlier list.
TEST(CurrencyDefaultsWithoutList, ArraysHoldOnlyIndexZero) {
  platform::FakeServices fakes;
  C::CurrencyTable table;
  MLocalizedStrings::ForgetLocalizedStrings();
  C::SetDefaultsCurrency(table);
  EXPECT_EQ(C::UpperCurrencyIndex(table), 0);
  EXPECT_FALSE(C::IsCurrencyIndex(table, 15));
  EXPECT_FALSE(C::IsEMUfixed(15));
}

TEST(CurrencyRates, UsableRatesAreFiniteAndAboveZero) {
  EXPECT_TRUE(C::IsUsableRate(1.5));
  // Both conditions are needed: infinity passes a plain test for above zero, while NaN fails every
  // ordered comparison.
  for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL}) EXPECT_FALSE(C::IsUsableRate(bad)) << bad;
}

}  // namespace
