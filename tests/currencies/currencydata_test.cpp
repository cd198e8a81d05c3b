// The shipped currency list (root key "Currencies" of resources/LocalizedStrings.plist) and the
// flag sheet it points into, checked rule by rule.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "dates/datetexts.h"
#include "dates/daynumbers.h"
#include "plist/plist.h"
#include "testpaths.h"

namespace {

// Entries are numbered from 1 to this count throughout the tests, while the property list's array
// starts at 0.
constexpr int kEntries = 184;
const std::array<const char*, 5> kLanguages = {"en", "it", "fr", "nl", "de"};

// The property list is read once for the whole suite and shared through a static pointer. The
// tests only read from it, so their order does not matter.
class CurrencyData : public ::testing::Test {
protected:
  static void SetUpTestSuite() { file_ = new plist(std::string(CORVEX_RESOURCES_DIR) + "/LocalizedStrings.plist"); }
  static void TearDownTestSuite() {
    delete file_;
    file_ = nullptr;
  }
  // Entry i (1 to 184) of the list.
  static plistDict& Entry(int i) {
    // The shift from 1-based entry numbers to the array's 0-based index happens here: entry 15 is
    // read at index 14.
    plistDict* e = file_->root.child("Currencies").index(i - 1);
    EXPECT_NE(e, nullptr) << "entry " << i;
    // A missing entry is recorded as a failure, yet the caller still needs a reference to
    // something. A static dictionary outlives the call, so the test can go on to the remaining
    // entries.
    static plistDict empty;
    return e != nullptr ? *e : empty;
  }
  static std::string Text(int i, const char* key) { return Entry(i).RawValue(key); }
  static std::string List(int i) { return Text(i, "list"); }
  static plist* file_;
};

plist* CurrencyData::file_ = nullptr;

TEST_F(CurrencyData, HoldsExactly184DictionariesBesideTheOtherLists) {
  ASSERT_FALSE(file_->error) << file_->errorMessage;
  EXPECT_EQ(file_->root.GetType("Currencies"), "array");
  EXPECT_EQ(file_->root.child("Currencies").count(), kEntries);
  for (const char* other : {"Months", "Quarters", "LifeTableCountryISO", "LifeTableCountryName"}) {
    EXPECT_TRUE(file_->root.Exists(other)) << other;
  }
  for (int i = 1; i <= kEntries; ++i) {
    // The lookup is made directly rather than through Entry, so that a missing entry stops the
    // test instead of being replaced by the empty dictionary.
    plistDict* e = file_->root.child("Currencies").index(i - 1);
    ASSERT_NE(e, nullptr) << "entry " << i;
    EXPECT_FALSE(e->isArray) << "entry " << i;
  }
}

TEST_F(CurrencyData, EveryEntryHasTypedValuesAndNamesInFiveLanguages) {
  // The types are those the property list declares, not what the text could be read as. A whole
  // rate such as the euro's 1 must therefore still be stored as a real.
  const std::map<std::string, std::string> types = {{"name", "dict"},   {"iso", "string"},    {"icon", "integer"},
                                                    {"list", "string"}, {"show", "boolean"},  {"rounding", "integer"},
                                                    {"toEUR", "real"},  {"symbol", "string"}, {"update", "string"}};
  for (int i = 1; i <= kEntries; ++i) {
    plistDict& e = Entry(i);
    for (const auto& [key, type] : types) EXPECT_EQ(e.GetType(key), type) << "entry " << i << " key " << key;
    plistDict& names = e.child("name");
    for (const char* lang : kLanguages) {
      EXPECT_FALSE(names.RawValue(lang).empty()) << "entry " << i << " has no name in " << lang;
    }
    const int rounding = std::stoi(Text(i, "rounding"));
    EXPECT_TRUE(rounding >= 0 && rounding <= 4) << "entry " << i << " rounding " << rounding;
  }
}

TEST_F(CurrencyData, IsoCodesAreThreeCapitalsAndUnique) {
  // The first entry has no code at all, which is why the loop below starts at 2.
  EXPECT_EQ(Text(1, "iso"), "") << "the no-currency entry";
  std::set<std::string> seen;
  for (int i = 2; i <= kEntries; ++i) {
    const std::string iso = Text(i, "iso");
    // The length is tested first so that the three character reads stay inside the string. The
    // casts are needed because isupper is undefined for negative char values.
    EXPECT_TRUE(iso.size() == 3 && std::isupper(static_cast<unsigned char>(iso[0])) &&
                std::isupper(static_cast<unsigned char>(iso[1])) && std::isupper(static_cast<unsigned char>(iso[2])))
        << "entry " << i << " '" << iso << "'";
    // The insertion reports false when the code is already in the set, which exposes the second of
    // two equal codes.
    EXPECT_TRUE(seen.insert(iso).second) << "entry " << i << " repeats " << iso;
  }
}

TEST_F(CurrencyData, FixedEntriesKeepTheirPlaces) {
  EXPECT_EQ(Entry(1).child("name").RawValue("en"), "No currency");
  EXPECT_EQ(Text(1, "show"), "true") << "the fall-back of a hidden selection must be shown";
  EXPECT_EQ(Text(15, "iso"), "EUR") << "the default selection";
  EXPECT_EQ(Text(15, "show"), "true");
  EXPECT_EQ(List(184), "") << "the user-defined entry closes the manual list";
  for (int i = 2; i <= 14; ++i) {
    const std::string list = List(i);
    // This alone only rules out online and empty entries. Together with the later test that allows
    // nothing but an empty text, EMU and ECB, it leaves EMU as the one possible value for entries
    // 2 to 14.
    EXPECT_TRUE(list == "EMU" || (list != "ECB" && !list.empty())) << "entry " << i << " list '" << list << "'";
  }
}

TEST_F(CurrencyData, EuroLegacyCurrenciesCarryTheirIrrevocableRates) {
  // The conversion rates fixed by the Council of the European Union (Regulations 2866/98,
  // 1478/2000, 1086/2006, 1134/2007 and 1135/2007, 694/2008, 407/2010, 870/2013, 851/2014,
  // 2022/1208, 2025/1407).
  const std::map<std::string, double> fixed = {
      {"ATS", 13.7603},  {"BEF", 40.3399},  {"DEM", 1.95583}, {"ESP", 166.386}, {"FIM", 5.94573}, {"FRF", 6.55957},
      {"IEP", 0.787564}, {"ITL", 1936.27},  {"LUF", 40.3399}, {"NLG", 2.20371}, {"PTE", 200.482}, {"GRD", 340.75},
      {"SIT", 239.64},   {"CYP", 0.585274}, {"MTL", 0.4293},  {"SKK", 30.126},  {"EEK", 15.6466}, {"LVL", 0.702804},
      {"LTL", 3.4528},   {"HRK", 7.5345},   {"BGN", 1.95583}, {"EUR", 1}};
  // The marked codes are gathered so that the comparison runs both ways: the first loop rejects a
  // marked entry without a fixed rate, the last one a fixed rate whose entry is not marked.
  std::set<std::string> marked;
  for (int i = 1; i <= kEntries; ++i) {
    if (List(i) != "EMU") continue;
    const std::string iso = Text(i, "iso");
    marked.insert(iso);
    auto it = fixed.find(iso);
    // This has to stop the test, because the next line reads through the iterator.
    ASSERT_NE(it, fixed.end()) << "entry " << i << " " << iso << " is marked EMU";
    EXPECT_DOUBLE_EQ(std::stod(Text(i, "toEUR")), it->second) << "entry " << i << " " << iso;
  }
  for (const auto& [iso, rate] : fixed) EXPECT_TRUE(marked.count(iso)) << iso << " is not marked EMU";
}

TEST_F(CurrencyData, OnlineEntriesAreTheBanksCurrenciesBetween15And183) {
  // The currencies of the European Central Bank's daily reference rates.
  const std::set<std::string> bank = {"AUD", "BRL", "CAD", "CHF", "CNY", "CZK", "DKK", "GBP", "HKD", "HUF",
                                      "IDR", "ILS", "INR", "ISK", "JPY", "KRW", "MXN", "MYR", "NOK", "NZD",
                                      "PHP", "PLN", "RON", "SEK", "SGD", "THB", "TRY", "USD", "ZAR"};
  std::set<std::string> online;
  for (int i = 1; i <= kEntries; ++i) {
    const std::string list = List(i);
    EXPECT_TRUE(list.empty() || list == "EMU" || list == "ECB") << "entry " << i << " list '" << list << "'";
    if (list != "ECB") continue;
    // The euro at 15 is marked EMU, so although the range includes its place, online entries in
    // fact start after it.
    EXPECT_TRUE(i >= 15 && i <= 183) << "online entry " << i;
    online.insert(Text(i, "iso"));
  }
  // Comparing whole sets finds both a missing and a surplus currency. A code listed twice would
  // vanish in the set; the test for unique codes catches that.
  EXPECT_EQ(online, bank);
}

TEST_F(CurrencyData, RatesArePositiveAndDated) {
  for (int i = 1; i <= kEntries; ++i) {
    const double rate = std::stod(Text(i, "toEUR"));
    // Parsing accepts texts such as "inf", which is greater than zero, so the finite check is
    // needed beside the sign check.
    EXPECT_TRUE(std::isfinite(rate) && rate > 0) << "entry " << i << " toEUR " << Text(i, "toEUR");
    const std::string update = Text(i, "update");
    const std::int32_t day = MDates::PlistDateToDaynumber(update);
    // Turning the date into a day number and back must give the same text, so a date that parses
    // but is written in another form fails as well.
    EXPECT_EQ(MDates::DaynumberToPlistDate(day), update) << "entry " << i << " update '" << update << "'";
    // No rate may be dated before 31 December 1998, the day the first fixed euro rates were set.
    EXPECT_GE(day, MDates::DaynumberFromDayMonthYear(31, 12, 1998)) << "entry " << i << " update " << update;
  }
}

// Width and height from the PNG header.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  // These 24 bytes cover the 8-byte signature, the length and type of the first chunk, then width
  // and height. They start at zero, so a missing or short file fails the signature check instead
  // of yielding random sizes.
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  // PNG stores its numbers with the highest byte first: the bytes 0, 0, 1, 0 give 256. Widening
  // each byte before the shift keeps a high bit from overflowing a signed int.
  auto be = [&](int at) {
    return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) | (std::uint32_t(head[at + 2]) << 8) |
           head[at + 3];
  };
  EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 1, 3), "PNG") << file;
  return {be(16), be(20)};
}

TEST_F(CurrencyData, FlagNumbersAreCellsOfTheFlagSheet) {
  const auto [width, height] = PngSize(std::string(CORVEX_RESOURCES_DIR) + "/Images/CountryFlags.png");
  EXPECT_EQ(height, 13u);
  // The sheet is one row of cells, each 17 pixels wide and 13 high. A remainder would make the
  // cell count below meaningless, so the test stops here.
  ASSERT_EQ(width % 17, 0u) << "width " << width;
  const int cells = static_cast<int>(width / 17);
  std::set<int> used;
  for (int i = 1; i <= kEntries; ++i) {
    const int icon = std::stoi(Text(i, "icon"));
    // Icon numbers start at 0: a sheet 340 pixels wide has 20 cells, numbered 0 to 19.
    EXPECT_TRUE(icon >= 0 && icon < cells) << "entry " << i << " icon " << icon << " of " << cells;
    used.insert(icon);
  }
  // Once every icon number is in range, as many distinct numbers as cells means that each cell is
  // used. Adding a flag to the sheet therefore requires an entry that points to it.
  EXPECT_EQ(static_cast<int>(used.size()), cells) << "the sheet has cells that no entry uses";
}

}  // namespace
