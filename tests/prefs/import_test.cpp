/*
 * Checks the import of an earlier version's preferences from a resource fork, and what becomes of
 * such files when they cannot be used. ForkBuilder puts the bytes of a fork together from small
 * encoded resources, and Import writes them into the preferences folder and has the store read
 * them. The results appear in the Env's prefs, currencies and page setup and in globals. At a
 * start, ReadPreferences runs the import only when there is no preferences file, and CXDocValues
 * then takes the imported fallbacks, so the preferences must be read first. The final test covers
 * the deletion of an older property list.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "currencies/mcurrencies.h"
#include "dates/daynumbers.h"
#include "formatting/globalsandconstants.h"
#include "plist/plist.h"
#include "prefs/cxdocvalues.h"
#include "prefstest.h"
#include "support/oddnames.h"
#include "widgets/mprinting.h"
#include "widgets/mwindowstuff.h"

namespace {

namespace G = MGlobalsAndConstants;
namespace C = MCurrencies;
using prefstest::Env;

// What a setting that cannot be read says: the file and its folder in words, never a routine, and
// what became of the file, as the other alerts about the settings files do, with their icon.
void ExpectSettingUnreadable(Env& env) {
  // A failed ASSERT here leaves only this function; the test that called it goes on. It keeps the
  // index below from reaching into an empty list.
  ASSERT_EQ(env.fakes.alerts.shown.size(), 1u);
  const platform::AlertRequest& alert = env.fakes.alerts.shown[0];
  EXPECT_EQ(alert.message, "A setting of \"Corvex Preferences\" in the folder \"" +
                               env.fakes.folders.Preferences().string() +
                               "\" could not be read: it keeps its current value.");
  EXPECT_EQ(alert.explanation, "It stays as it is, and Corvex takes the other settings from it.");
  EXPECT_EQ(alert.icon, platform::AlertRequest::Icon::Caution);
}

// Builds resource-fork bytes: a 256-byte header area, the data (each resource a 4-byte length
// and its bytes), then the map with its type list and reference lists.
class ForkBuilder {
public:
  // Returns the builder so that calls can be chained. Resources of one type keep the order in
  // which they were added, while the types are sorted by the map.
  ForkBuilder& Add(const std::string& type, int id, const std::string& data) {
    resources_[type].push_back({id, data});
    return *this;
  }
  // One pass fills the data, the type list and the reference lists side by side; the map and the
  // header follow, because their offsets need the finished sizes.
  std::string Bytes() const {
    std::string data, typeList, refs;
    const size_t typeCount = resources_.size();
    // Reference lists are located from the start of the type list, which has a 2-byte count and 8
    // bytes for each type. With two types the first reference list starts at 2 + 16 = 18.
    size_t refOffset = 2 + 8 * typeCount;
    for (const auto& [type, list] : resources_) {
      typeList += type;
      // The format stores counts less one, so a single resource is written as 0.
      U16(typeList, list.size() - 1);
      U16(typeList, refOffset);
      for (const auto& [id, bytes] : list) {
        U16(refs, static_cast<std::uint16_t>(id));
        // In place of a name's offset, this says that the resource has no name.
        U16(refs, 0xFFFF);
        // Taken before the data grows, so the offset points at this resource's own length field.
        // The top byte stays 0 as long as the data is below 16 MB.
        U32(refs, data.size());  // attributes byte 0, then the 3-byte offset
        U32(refs, 0);
        U32(data, bytes.size());
        data += bytes;
      }
      // A reference is 2 + 2 + 4 + 4 = 12 bytes: id, name offset, attributes with data offset, and
      // a reserved field.
      refOffset += 12 * list.size();
    }
    // The map opens with 24 bytes that stay zero here; the two offsets after them bring the type
    // list to 24 + 2 + 2 = 28.
    std::string map(24, '\0');
    U16(map, 28);
    // The name list would begin where the map ends, since no names are written. For one type with
    // one resource that is 28 + 2 + 8 + 12 = 50, which is also the map's length.
    U16(map, 28 + 2 + typeList.size() + refs.size());
    // Without resources this wraps round, and U16 keeps the low 16 bits, 0xFFFF: the count less
    // one for no types.
    U16(map, typeCount - 1);
    map += typeList + refs;
    std::string fork;
    // The header gives the offsets of data and map, then their lengths. One resource of 6 bytes
    // makes 4 + 6 = 10 bytes of data, so the map starts at 266.
    U32(fork, 256);
    U32(fork, 256 + data.size());
    U32(fork, data.size());
    U32(fork, map.size());
    fork.resize(256, '\0');
    return fork + data + map;
  }

  // Big-endian, as the fork's numbers are; bits above the sixteenth are dropped.
  static void U16(std::string& s, size_t v) {
    s += static_cast<char>((v >> 8) & 0xFF);
    s += static_cast<char>(v & 0xFF);
  }
  static void U32(std::string& s, std::uint64_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
  }

private:
  std::map<std::string, std::vector<std::pair<int, std::string>>> resources_;
};

// A length byte followed by the characters, so a text can have at most 255 of them.
std::string Text(const std::string& t) { return std::string(1, static_cast<char>(t.size())) + t; }
// A resource with one value has two zero bytes in front of it, where the lists have their count.
std::string SingleText(const std::string& t) { return std::string(2, '\0') + Text(t); }
std::string SingleInt(std::int32_t v) {
  std::string s(2, '\0');
  ForkBuilder::U32(s, static_cast<std::uint32_t>(v));
  return s;
}
// Going through 16 bits lets a negative count be written: -1 becomes FF FF.
std::string Count(int n) {
  std::string s;
  ForkBuilder::U16(s, static_cast<std::uint16_t>(n));
  return s;
}
// The count is given apart from the values, so a test can claim more or fewer entries than the
// bytes hold.
std::string IntList(int n, const std::vector<std::int32_t>& values) {
  std::string s = Count(n);
  for (auto v : values) ForkBuilder::U32(s, static_cast<std::uint32_t>(v));
  return s;
}
std::string RealList(int n, const std::vector<double>& values) {
  std::string s = Count(n);
  for (double x : values) {
    // The double's own bits are written, high half first, so values such as NaN and infinity
    // arrive unchanged.
    const auto bits = std::bit_cast<std::uint64_t>(x);
    ForkBuilder::U32(s, bits >> 32);
    ForkBuilder::U32(s, bits & 0xFFFFFFFFu);
  }
  return s;
}
// Each flag takes two bytes, the flag itself and a zero after it.
std::string FlagList(int n, const std::vector<std::uint8_t>& bytes) {
  std::string s = Count(n);
  for (auto b : bytes) {
    s += static_cast<char>(b);
    s += '\0';
  }
  return s;
}

void Import(Env& env, const ForkBuilder& fork) {
  prefstest::WriteFile(env.fakes.folders.Preferences() / MPreferences::kResourceforkPrefsName, fork.Bytes());
  env.store.ReadResourceforkPrefs();
}

// The fields count 1000, 100 and 1 and may exceed nine: "1.10" is 1000 + 10 * 100 = 2000, the same
// as "2.0". Letters after a number are passed over, a field without a number counts 0, and a
// fourth field is ignored.
TEST(VersionNumber, FieldsWeighThousandHundredAndOne) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"1.0.2", 1002}, {"2.4.3", 2403}, {"3.2", 3200},   {"3.3", 3300}, {"", 0},           {"1.10", 2000},
      {"2.0", 2000},   {"1.0.1", 1001}, {"3.2b1", 3200}, {"x.5", 500},  {"1.2.3.4", 1203},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(MPreferences::VersionStringToNumber(text), number) << text;
}

// Items of the first group (1002) and of later groups, to see which versions read what.
ForkBuilder Groups(const std::string& version) {
  ForkBuilder fork;
  if (!version.empty()) fork.Add("STR#", 130, SingleText(version));
  fork.Add("fcin", 131, SingleInt(3))       // 1002: copy format
      .Add("fcin", 152, SingleInt(1))       // 1100: find-value type
      .Add("fcin", 169, SingleInt(12))      // 2400: life annuity payments per year
      .Add("fcin", 170, SingleInt(50))      // 2403: recovery period, 200 %
      .Add("fcin", 175, SingleInt(12))      // 2602: extra payments per year
      .Add("STR#", 139, SingleText("DE"));  // 3200: holiday country
  return fork;
}

// An item is read when the file's version number reaches that of its group. "2.4.2" is 2402: it
// takes the items of 1002, 1100 and 2400 but not the one of 2403, so the 200 % period stays at 30.
// A file without a version is read in full, and the version stays "3.3".
TEST(ResourceforkImport, VersionDecidesWhichItemsAreRead) {
  struct Case {
    const char* version;
    std::int32_t copyFormat, findValue, lifePPY, life200, extraPPY;
    const char* country;
  } cases[] = {
      {"1.0.1", 0, 0, 0, 30, 1, "US"},  {"1.0.2", 3, 0, 0, 30, 1, "US"}, {"2.4.2", 3, 1, 12, 30, 1, "US"},
      {"2.4.3", 3, 1, 12, 50, 1, "US"}, {"3.2", 3, 1, 12, 50, 12, "DE"}, {"", 3, 1, 12, 50, 12, "DE"},
  };
  for (const auto& c : cases) {
    Env env;
    Import(env, Groups(c.version));
    EXPECT_EQ(env.prefs.prefsVersion, *c.version ? c.version : "3.3");
    EXPECT_EQ(env.prefs.copyFormat, c.copyFormat) << "version " << c.version;
    EXPECT_EQ(env.prefs.documentDefaults.findValueType, c.findValue) << "version " << c.version;
    EXPECT_EQ(env.prefs.documentDefaults.lifeAnnuityPPY, c.lifePPY) << "version " << c.version;
    EXPECT_EQ(env.prefs.documentDefaults.depreciationMACRSLife200, c.life200) << "version " << c.version;
    EXPECT_EQ(env.prefs.documentDefaults.loanExtraPmtPPY, c.extraPPY) << "version " << c.version;
    EXPECT_EQ(env.prefs.holidayCountryKey, c.country) << "version " << c.version;
    EXPECT_TRUE(env.store.resourceforkPrefsRead);
  }
}

TEST(ResourceforkImport, FlagsAreTrueOnlyForTheByteOne) {
  Env env;
  // The four-flag list has two bytes to an entry, while the single flags are the one byte after
  // the two leading ones; 2 and 255 are false as well.
  Import(env, ForkBuilder()
                  .Add("fcbo", 130, FlagList(0, {1, 2, 255, 1}))
                  .Add("fcbo", 135, std::string("\0\0\x01", 3))
                  .Add("fcbo", 142, std::string("\0\0\x02", 3)));
  EXPECT_EQ(G::gPrecision, (std::array<bool, 4>{true, false, false, true})) << "four entries whatever N holds";
  EXPECT_TRUE(env.prefs.documentDefaults.detailShown);
  EXPECT_FALSE(env.prefs.documentDefaults.useToday);
}

// N is the last index and not the number of flags, so 0 still fills one entry. It is read as
// signed, so -1 fills none, and 5 stops at the three entries there are. The bytes are the same in
// each case.
TEST(ResourceforkImport, PositionFlagsFillIndexesZeroToN) {
  struct Case {
    int n;
    std::array<bool, 3> expected;
  } cases[] = {
      {5, {true, true, true}}, {1, {true, true, false}}, {0, {true, false, false}}, {-1, {false, false, false}}};
  for (const auto& c : cases) {
    Env env;
    Import(env, ForkBuilder().Add("fcbo", 129, FlagList(c.n, {1, 1, 1, 1, 1, 1})));
    EXPECT_EQ(env.prefs.windowPosition, c.expected) << "N = " << c.n;
  }
}

// Here N counts the values, and a window is read only when its four are complete: 11 gives 11 / 4
// = 2 windows, 3 gives none, and 40 stops at the three windows of the table. With N = 8 the second
// window gets 50, 60, 70 and 80.
TEST(ResourceforkImport, WindowRectanglesFollowTheValueCount) {
  std::vector<std::int32_t> values;
  for (int i = 1; i <= 16; ++i) values.push_back(i * 10);
  struct Case {
    int n;
    int windows;
  } cases[] = {{12, 3}, {8, 2}, {40, 3}, {11, 2}, {7, 1}, {3, 0}};
  for (const auto& c : cases) {
    Env env;
    Import(env, ForkBuilder().Add("fcin", 145, IntList(c.n, values)));
    for (int w = 0; w < 3; ++w) {
      const auto& row = env.prefs.windowPlaces.windowSize[static_cast<size_t>(w)];
      if (w < c.windows) {
        EXPECT_EQ(row,
                  (std::array<std::int32_t, 4>{values[4 * w], values[4 * w + 1], values[4 * w + 2], values[4 * w + 3]}))
            << "N = " << c.n << ", window " << w;
      } else if (w == 1) {
        // The default from before the import stays; with N = 7 the first window has moved, but
        // this row is not worked out again from it.
        EXPECT_EQ(row, (std::array<std::int32_t, 4>{14, 0, 320, 293})) << "N = " << c.n;
      } else {
        EXPECT_EQ(row, (std::array<std::int32_t, 4>{0, 0, 0, 0})) << "N = " << c.n << ", window " << w;
      }
    }
  }
}

// This one resource is read with its lowest byte first, unlike the numbers that SingleInt writes:
// 01 00 00 00 is 1, and 00 00 00 01 is 16777216.
TEST(ResourceforkImport, FindRatePaymentTypeIsLittleEndian) {
  const std::pair<std::string, std::int32_t> cases[] = {
      {std::string("\0\0\x01\0\0\0", 6), 1},
      {std::string("\0\0\0\0\0\x01", 6), 0},  // 16777216 is no payment type: the default stays
  };
  for (const auto& [bytes, expected] : cases) {
    Env env;
    Import(env, ForkBuilder().Add("fcin", 151, bytes));
    EXPECT_EQ(env.prefs.documentDefaults.findRatePaymentType, expected);
  }
}

TEST(ResourceforkImport, SymbolListReadsOneTextMoreThanN) {
  std::string texts = Text("a") + Text("b") + Text("c");
  {
    Env env;
    // Marks the entry after the last text, so that the empty text expected there shows it was
    // really overwritten.
    env.currencies.symbol[3] = "keep";
    Import(env, ForkBuilder().Add("STR#", 135, Count(3) + texts));
    EXPECT_EQ(env.currencies.symbol[0], "a");
    EXPECT_EQ(env.currencies.symbol[2], "c");
    EXPECT_EQ(env.currencies.symbol[3], "") << "read from the zero byte after the data";
    EXPECT_TRUE(env.fakes.alerts.shown.empty());
  }
  {
    Env env;
    // A count of 4 asks for five texts where three exist: the fourth is again read as empty, and
    // the fifth fails.
    Import(env, ForkBuilder().Add("STR#", 135, Count(4) + texts));
    EXPECT_EQ(env.currencies.symbol[2], "c") << "symbols before the failure stay";
    ExpectSettingUnreadable(env);
  }
}

TEST(ResourceforkImport, EuroFixedCurrenciesKeepRateAndDate) {
  Env env;
  // Currency 3 is fixed to the euro: entry 2 is passed over, currency 4 takes entry 3.
  Import(env, ForkBuilder()
                  .Add("fcdb", 129, RealList(4, {1.1, 1.2, 9.9, 130.0}))
                  .Add("fcin", 155, IntList(4, {100, 200, 999, 400})));
  // Entry i - 1 belongs to currency i, also across the one that is passed over: 9.9 and 999 stand
  // in the place of currency 3 and are not used, and 130.0 and 400 go to currency 4.
  EXPECT_DOUBLE_EQ(env.currencies.conversion[1], 1.1);
  EXPECT_DOUBLE_EQ(env.currencies.conversion[2], 1.2);
  EXPECT_DOUBLE_EQ(env.currencies.conversion[3], 1.95583);
  EXPECT_DOUBLE_EQ(env.currencies.conversion[4], 130.0);
  EXPECT_EQ(env.currencies.date[2], 200);
  EXPECT_EQ(env.currencies.date[3], MDates::DaynumberFromDayMonthYear(1, 1, 1999));
  EXPECT_EQ(env.currencies.date[4], 400);
  EXPECT_DOUBLE_EQ(env.currencies.conversion[5], 0.91) << "beyond N";
}

// The setup's bytes are taken only when the separate length resource is there too. The 12 is the
// number of characters in "opaque setup".
TEST(ResourceforkImport, PageSetupNeedsItsLength) {
  for (std::int32_t length : {0, 12}) {
    Env env;
    ForkBuilder fork;
    fork.Add("prsu", 128, "opaque setup");
    if (length > 0) fork.Add("fcin", 148, SingleInt(length));
    Import(env, fork);
    EXPECT_EQ(env.output.pageSetup.has_value(), length > 0) << "length " << length;
    if (length > 0) {
      EXPECT_EQ(env.output.pageSetup->setupString, "opaque setup");
    }
  }
}

// A value that is not allowed is left out on its own, without an alert being part of this check,
// and its default stays. In a list this goes entry by entry: of the decimals 3 and 17 the first is
// stored, and the second currency keeps its 2.
TEST(ResourceforkImport, ValuesOutsideTheirSetsKeepTheDefaults) {
  Env env;
  Import(env, ForkBuilder()
                  .Add("fcin", 131, SingleInt(9))         // copy format
                  .Add("fcin", 146, SingleInt(999))       // selected currency
                  .Add("fcin", 140, SingleInt(-1))        // percentage decimals
                  .Add("fcin", 153, SingleInt(3))         // tables-folder location
                  .Add("fcin", 179, SingleInt(15))        // day count
                  .Add("fcin", 132, IntList(2, {3, 17}))  // currency decimals
                  .Add("fcdb", 129, RealList(2, {0.0, std::nan("")}))
                  .Add("fcdb", 128, RealList(1, {5.5, HUGE_VAL})));
  EXPECT_EQ(env.prefs.copyFormat, 0);
  EXPECT_EQ(C::gCurrency, 15);
  EXPECT_EQ(G::gPercentageRounding, 4);
  EXPECT_EQ(env.prefs.tablesLocation, 0);
  EXPECT_EQ(env.prefs.documentDefaults.dayCountMethod, 0);
  EXPECT_EQ(C::gCurrencyRounding[1], 3);
  EXPECT_EQ(C::gCurrencyRounding[2], 2);
  EXPECT_DOUBLE_EQ(env.currencies.conversion[1], 1.0);
  EXPECT_DOUBLE_EQ(env.currencies.conversion[2], 1.3);
  EXPECT_DOUBLE_EQ(env.prefs.documentDefaults.savedInput[0], 5.5);
  EXPECT_DOUBLE_EQ(env.prefs.documentDefaults.savedInput[1], 0.0);
}

// The table ends at index 16, so 20 entries run past it. The import stops this resource there,
// keeps what it has stored and tells the user.
TEST(ResourceforkImport, ListsBeyondTheTableFailTheirResource) {
  Env env;
  std::vector<std::int32_t> decimals(20, 1);
  Import(env, ForkBuilder().Add("fcin", 132, IntList(20, decimals)));
  EXPECT_EQ(C::gCurrencyRounding[16], 1) << "entries up to the table's end are stored";
  ExpectSettingUnreadable(env);
}

TEST(ResourceforkImport, ResourceThatCannotBeFetchedShowsThePrefsAlert) {
  Env env;
  std::string bytes = ForkBuilder().Add("fcin", 131, SingleInt(2)).Add("fcin", 140, SingleInt(6)).Bytes();
  // The first data entry claims more bytes than the data area holds.
  bytes[256 + 3] = '\x7f';
  // Written directly, since Import would build the bytes afresh without the damage.
  prefstest::WriteFile(env.fakes.folders.Preferences() / MPreferences::kResourceforkPrefsName, bytes);
  env.store.ReadResourceforkPrefs();
  ASSERT_FALSE(env.fakes.alerts.shown.empty());
  const std::string explanation = env.fakes.alerts.shown[0].explanation;
  EXPECT_NE(explanation.find(":fcin"), std::string::npos) << explanation;
  EXPECT_NE(explanation.find("131"), std::string::npos) << explanation;
  EXPECT_TRUE(env.store.resourceforkPrefsRead) << "the import goes on with the next item";
}

// Five bytes cannot hold even the header. Unlike a single bad resource this ends the whole import,
// so the flag stays false and there is one alert.
TEST(ResourceforkImport, FileThatIsNoResourceForkEndsTheImport) {
  Env env;
  prefstest::WriteFile(env.fakes.folders.Preferences() / MPreferences::kResourceforkPrefsName, "short");
  env.store.ReadResourceforkPrefs();
  ASSERT_EQ(env.fakes.alerts.shown.size(), 1u);
  const std::string& message = env.fakes.alerts.shown[0].message;
  EXPECT_NE(message.find("\"Corvex Preferences\""), std::string::npos) << message;
  EXPECT_NE(message.find(env.fakes.folders.Preferences().string()), std::string::npos) << message;
  EXPECT_EQ(message.find("method"), std::string::npos) << message;
  EXPECT_FALSE(env.store.resourceforkPrefsRead);
}

TEST(ResourceforkImport, StartupImportsOnlyWithoutAPreferencesFile) {
  {
    Env env;
    Import(env, ForkBuilder());  // nothing in it
    // Cleared so that the true expected below can come only from the import that ReadPreferences
    // starts.
    env.store.resourceforkPrefsRead = false;
    prefstest::WriteFile(
        env.fakes.folders.Preferences() / MPreferences::kResourceforkPrefsName,
        ForkBuilder().Add("fcin", 131, SingleInt(2)).Add("fcbo", 130, FlagList(0, {0, 0, 0, 0})).Bytes());
    env.store.ReadPreferences();
    EXPECT_TRUE(env.store.resourceforkPrefsRead);
    EXPECT_EQ(env.prefs.copyFormat, 2);
    EXPECT_EQ(G::gPrecision, (std::array<bool, 4>{false, false, false, false})) << "imported flags reach the tree";
    env.store.WritePreferences();
    EXPECT_NE(prefstest::ReadFile(env.PrefsFile()).find("<key>CopyFormat</key>"), std::string::npos);
  }
  {
    Env env;
    prefstest::WriteFile(env.fakes.folders.Preferences() / MPreferences::kResourceforkPrefsName,
                         ForkBuilder().Add("fcin", 131, SingleInt(2)).Bytes());
    // Even a preferences file without entries counts as present, so the older file beside it is
    // left alone and the copy format keeps its default.
    prefstest::WriteFile(env.PrefsFile(), prefstest::PlistText(""));
    env.store.ReadPreferences();
    EXPECT_FALSE(env.store.resourceforkPrefsRead);
    EXPECT_EQ(env.prefs.copyFormat, 0);
  }
}

// What a start leaves on the disk at its quit: the preferences and the values as the quit writes
// them, every setting in them.
struct WrittenSettings {
  std::string preferences;
  std::string values;
};

// Goes through a start and a quit in their order: the preferences are read first because the
// document values take their fallbacks from them. There is no owner window, and both files are
// read back after both have been written.
WrittenSettings SettingsWrittenAtQuit(Env& env) {
  env.store.ReadPreferences();
  CXDocValues values(nullptr, env.prefs.documentDefaults);
  values.SavePlistToValues(env.currencies);
  env.store.WritePreferences();
  EXPECT_TRUE(values.SaveValuesToPlist());
  return {prefstest::ReadFile(env.PrefsFile()), prefstest::ReadFile(env.ValuesFile())};
}

// The first line where a file differs from the one expected, with the key before it; empty when
// both are the same.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
  std::istringstream a(actual), e(expected);
  std::string lineA, lineE, key;
  for (int n = 1;; ++n) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreE = static_cast<bool>(std::getline(e, lineE));
    // Both files ended on the same line without a difference before it.
    if (!moreA && !moreE) return "";
    if (!moreA || !moreE || lineA != lineE)
      return "line " + std::to_string(n) + " after " + key + ": " + (moreA ? lineA : "(end)") +
             " where a first start writes " + (moreE ? lineE : "(end)");
    // Remembered only after the lines proved equal, so a message about a differing value names the
    // key just above it.
    if (lineE.find("<key>") != std::string::npos) key = lineE.substr(lineE.find("<key>"));
  }
}

// An older file that cannot be used is told and left out, and the start is a first start: the
// quit writes the same preferences and values, every setting as a start without the file makes
// it (the precision flags on, not the Precision pane's defaults).
TEST(ResourceforkImport, ARefusedFileLeavesEverySettingAsAFirstStartMakesIt) {
  // What a start without any older file writes; each refusal below is measured against it.
  WrittenSettings firstStart;
  {
    Env env;
    firstStart = SettingsWrittenAtQuit(env);
    ASSERT_TRUE(env.fakes.alerts.shown.empty());
  }
  // Makes sure the precision flags are in the text at all; if they were missing from both files,
  // the comparison would pass without having looked at them.
  ASSERT_NE(firstStart.preferences.find("<key>PrecisionSwitch</key>"), std::string::npos);
  struct Refusal {
    const char* what;
    // Puts the unusable file in place and answers whether that worked; the second path is for what
    // must lie outside the folder.
    std::function<bool(const std::filesystem::path& file, const std::filesystem::path& outside)> make;
    // What the alert's message says of the file.
    const char* told;
  };
  const Refusal refusals[] = {
      {"a folder",
       [](const auto& file, const auto& outside) { return oddnames::Make(oddnames::Odd::Folder, file, outside); },
       "is a folder, not a file"},
      {"a named pipe",
       [](const auto& file, const auto& outside) { return oddnames::Make(oddnames::Odd::NamedPipe, file, outside); },
       "is not a regular file"},
      {"a damaged file",
       [](const auto& file, const auto&) {
         // The header takes 256 bytes, so after a cut at 200 the offsets in it point past the end
         // of the file.
         prefstest::WriteFile(file, ForkBuilder().Add("fcin", 131, SingleInt(2)).Bytes().substr(0, 200));
         return true;
       },
       "could not be read: it is not in the format of the preferences of an earlier version."},
      {"a file over 16 MB",
       [](const auto& file, const auto&) {
         std::string bytes =
             ForkBuilder().Add("fcin", 131, SingleInt(2)).Add("fcbo", 130, FlagList(0, {0, 0, 0, 0})).Bytes();
         // A well-formed fork in front, padded to one byte over the limit. Its flags are all off
         // and its copy format is 2, so taking anything from it would show in the comparison.
         bytes.resize(plist::kMaxFileBytes + 1, '\0');
         prefstest::WriteFile(file, bytes);
         return true;
       },
       "could not be read: it is larger than 16 MB, more than Corvex reads."},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    Env env;
    const std::filesystem::path file = env.fakes.folders.Preferences() / MPreferences::kResourceforkPrefsName;
    ASSERT_TRUE(refusal.make(file, env.fakes.folders.root / "outside"));
    // Must be in place before the start: opening a pipe to read can wait for a writer that never
    // comes, and the test would hang.
    oddnames::PipeWatchdog watchdog({file});

    const WrittenSettings written = SettingsWrittenAtQuit(env);

    EXPECT_EQ(watchdog.freed, 0) << "the start waited in the open of a pipe";
    EXPECT_FALSE(env.store.resourceforkPrefsRead);
    // The flags as a start without stored settings leaves them, unlike the two on and two off of a
    // new Env.
    EXPECT_EQ(G::gPrecision, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(FirstDifference(written.preferences, firstStart.preferences), "") << "the preferences";
    EXPECT_EQ(FirstDifference(written.values, firstStart.values), "") << "the values";
    ASSERT_EQ(env.fakes.alerts.shown.size(), 1u);
    EXPECT_NE(env.fakes.alerts.shown[0].message.find(refusal.told), std::string::npos)
        << env.fakes.alerts.shown[0].message;
    // Each as the other alerts about the settings files: the caution icon, and what became of it.
    EXPECT_EQ(env.fakes.alerts.shown[0].icon, platform::AlertRequest::Icon::Caution);
    EXPECT_EQ(env.fakes.alerts.shown[0].explanation, "It stays as it is, and Corvex does not use it.");
  }
}

// The stored version has to be exactly "3.2": "3.2.1" does not count, and neither does a file
// without a version or one that is no property list.
TEST(OlderPlist, OnlyVersionThreeTwoIsDeleted) {
  const std::pair<std::string, bool> cases[] = {
      {prefstest::PlistText("\t<key>PrefsVersion</key>\n\t<string>3.2</string>\n"), true},
      {prefstest::PlistText("\t<key>PrefsVersion</key>\n\t<string>3.3</string>\n"), false},
      {prefstest::PlistText("\t<key>PrefsVersion</key>\n\t<string>3.2.1</string>\n"), false},
      {prefstest::PlistText(""), false},
      {"not a property list", false},
  };
  for (const auto& [text, deleted] : cases) {
    Env env;
    const auto file = env.fakes.folders.Preferences() / MPreferences::kOlderPlistName;
    prefstest::WriteFile(file, text);
    MPreferences::CheckVersion32plist();
    EXPECT_EQ(!std::filesystem::exists(file), deleted) << text;
    if (!deleted) {
      // Keeping the file is not enough; its text must be the same as before the check.
      EXPECT_EQ(prefstest::ReadFile(file), text) << "left unchanged";
    }
  }
}

}  // namespace
