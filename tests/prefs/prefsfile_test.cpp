/*
 * Checks how the settings travel between the live state and the preferences property list: what a
 * first start assumes, what a save writes, and which damaged or foreign contents a read accepts.
 * The live state is spread over the Env's preferences, currencies and output settings and over
 * globals for precision and rounding, so a single read or write has to reach all of them. A
 * typical test puts a hand-written list at the preferences path, reads it through the store and
 * compares the live values, or changes live values, writes, and reads again. Where a round trip is
 * tested, the defaults are put back between write and read, because values still live from before
 * would hide a key that was not restored. Currencies are numbered from 1 to 16 while the file's
 * array starts at 0, so element 0 belongs to currency 1.
 */
#include <gtest/gtest.h>

#include "currencies/mcurrencies.h"
#include "dates/daynumbers.h"
#include "formatting/globalsandconstants.h"
#include "plist/plist.h"
#include "prefstest.h"
#include "widgets/exportfile.h"
#include "widgets/mprinting.h"

namespace {

namespace G = MGlobalsAndConstants;
namespace C = MCurrencies;
using prefstest::Env;

// No file exists when the store first reads, so the values checked come from fallbacks. The write
// that follows must then put down every key, including those still at their default.
TEST(PreferencesFile, FirstStartReadsFallbacksAndWritesEveryKey) {
  Env env;
  env.store.ReadPreferences();
  // Missing precision flags read as on, whatever the pane's defaults.
  EXPECT_EQ(G::gPrecision, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(G::gPrecisionDigits, 3);
  EXPECT_TRUE(env.prefs.saveValuesOnQuit);
  EXPECT_EQ(env.prefs.tablesLocation, 0);
  EXPECT_FALSE(std::filesystem::exists(env.PrefsFile())) << "reading creates no file";

  env.store.WritePreferences();
  plist file(env.PrefsFile());
  // Stops the test here if the written file does not parse, since the checks below would otherwise
  // report missing keys instead of the real cause.
  ASSERT_FALSE(file.error) << file.errorMessage;
  plistDict& root = file.root;
  EXPECT_EQ(root.RawValue("PrefsVersion"), "3.3");
  const plistDict* general = root.ChildNamed("General");
  ASSERT_NE(general, nullptr);
  for (const char* key : {"SaveValuesOnQuit", "CopyValuesOnSwitch", "CopyFormat", "PercentageRounding",
                          "CorvexTablesLocation", "LastPrefsPane", "LastCurrenciesPane", "ECBdate"}) {
    EXPECT_TRUE(general->Exists(key)) << key;
  }
  const plistDict* precision = general->ChildNamed("Precision");
  ASSERT_NE(precision, nullptr);
  for (const char* key :
       {"UseSignificantDigits", "SignificantDigits", "UseInputOverride", "PrecisionSwitch", "PrecisionConvert"}) {
    EXPECT_TRUE(precision->Exists(key)) << key;
  }
  ASSERT_NE(root.ChildNamed("Tables"), nullptr);
  EXPECT_TRUE(root.ChildNamed("Tables")->Exists("InterestTable"));
  EXPECT_TRUE(root.ChildNamed("Tables")->Exists("LifeTable"));
  // With no page setup the entry is the empty text the reader added.
  ASSERT_NE(root.ChildNamed("Printing"), nullptr);
  // The type is checked as well as the text: an absent setup is a plain string, whereas a real one
  // is stored as base64 data.
  EXPECT_EQ(root.ChildNamed("Printing")->GetType("PrinterSetupData"), "string");
  EXPECT_EQ(root.ChildNamed("Printing")->RawValue("PrinterSetupData"), "");
  const plistDict* currencies = root.ChildNamed("Currencies");
  ASSERT_NE(currencies, nullptr);
  // It must be an array because an element carries its currency by position alone.
  EXPECT_TRUE(currencies->isArray);
  EXPECT_EQ(currencies->count(), 16);
}

// Every stored value set away from its default, written, then read back after the defaults.
TEST(PreferencesFile, WritingThenReadingRestoresEveryKey) {
  Env env;
  env.store.ReadPreferences();
  env.prefs.saveValuesOnQuit = false;
  env.prefs.copyValuesOnSwitch = false;
  // The numbers here differ from the defaults and several sit at the upper edge of what a read
  // accepts: tables location 2, preferences pane 3 and 5 significant digits pass, while 3, 4 and 6
  // are refused in the out-of-range test.
  env.prefs.copyFormat = 4;
  G::gPercentageRounding = 7;
  env.prefs.tablesLocation = 2;
  env.prefs.lastPrefsPane = 3;
  env.currencies.lastPane = 2;
  env.currencies.ecbDate = 38000;
  env.prefs.interestTable = "Prime <rate> & more";
  env.prefs.lifeTable = "NCHS US 2004 F";
  // The flags default to all on, so an alternating pattern shows both a flag that was not restored
  // and two neighbours that were swapped.
  G::gPrecision = {false, true, false, true};
  G::gPrecisionDigits = 5;
  // The length 12 is given because the text holds a zero byte: 5 letters, the zero, 5 letters and
  // 0xFF. Without it the string would end after "setup". The 0xFF is not valid UTF-8, so the bytes
  // survive only if they are encoded for the file.
  env.output.pageSetup = MPrinting::NewPrinterSetup(std::string("setup\0bytes\xff", 12));
  env.currencies.show[5] = true;
  C::gCurrencyRounding[5] = 4;
  env.currencies.symbol[5] = "Fr.";
  // Ten decimals make the comparison after reading fail if the rate is written with fewer digits
  // than it needs.
  env.currencies.conversion[5] = 1.4912345678;
  env.currencies.date[5] = 38001;
  // The second folder needs XML escaping and holds UTF-8 letters; the third is empty and must come
  // back empty.
  env.output.lastFolders = {"/home/u/Sheets", "/home/u/Letters <&> \xC3\xA9t\xC3\xA9", ""};
  env.store.WritePreferences();

  env.StartAgain();
  env.store.ReadPreferences();
  EXPECT_FALSE(env.prefs.saveValuesOnQuit);
  EXPECT_FALSE(env.prefs.copyValuesOnSwitch);
  EXPECT_EQ(env.prefs.copyFormat, 4);
  EXPECT_EQ(G::gPercentageRounding, 7);
  EXPECT_EQ(env.prefs.tablesLocation, 2);
  EXPECT_EQ(env.prefs.lastPrefsPane, 3);
  EXPECT_EQ(env.currencies.lastPane, 2);
  EXPECT_EQ(env.currencies.ecbDate, 38000);
  EXPECT_EQ(env.prefs.interestTable, "Prime <rate> & more");
  EXPECT_EQ(env.prefs.lifeTable, "NCHS US 2004 F");
  EXPECT_EQ(G::gPrecision, (std::array<bool, 4>{false, true, false, true}));
  EXPECT_EQ(G::gPrecisionDigits, 5);
  ASSERT_TRUE(env.output.pageSetup.has_value());
  EXPECT_EQ(env.output.pageSetup->setupString, std::string("setup\0bytes\xff", 12));
  EXPECT_TRUE(env.currencies.show[5]);
  EXPECT_EQ(C::gCurrencyRounding[5], 4);
  EXPECT_EQ(env.currencies.symbol[5], "Fr.");
  EXPECT_DOUBLE_EQ(env.currencies.conversion[5], 1.4912345678);
  EXPECT_EQ(env.currencies.date[5], 38001);
  EXPECT_EQ(env.output.lastFolders,
            (std::array<std::string, 3>{"/home/u/Sheets", "/home/u/Letters <&> \xC3\xA9t\xC3\xA9", ""}));
  // Untouched currencies keep the bundle's values through the file.
  EXPECT_DOUBLE_EQ(env.currencies.conversion[4], 127.5);
  EXPECT_EQ(env.currencies.date[2], MDates::DaynumberFromDayMonthYear(10, 3, 2009));
}

// Cancelling relies on the file written at opening as the undo copy. The second read must
// therefore overwrite live values that were changed since, with no return to the defaults in
// between.
TEST(PreferencesFile, CancelReadsBackTheFileWrittenAtOpening) {
  Env env;
  env.store.ReadPreferences();
  env.store.WritePreferences();
  env.prefs.copyFormat = 5;
  G::gPrecisionDigits = 1;
  C::gCurrencyRounding[2] = 0;
  env.store.ReadPreferences();
  EXPECT_EQ(env.prefs.copyFormat, 0);
  EXPECT_EQ(G::gPrecisionDigits, 3);
  EXPECT_EQ(C::gCurrencyRounding[2], 2);
}

// The file has a string where the General dictionary belongs. A write has to replace it with a
// dictionary, or neither the copy format nor the digits, which lie one level deeper under
// Precision, would have a place to go.
TEST(PreferencesFile, GroupsHoldingPlainValuesAreReplacedOnWriting) {
  Env env;
  prefstest::WriteFile(env.PrefsFile(), prefstest::PlistText("\t<key>General</key>\n\t<string>x</string>\n"));
  env.store.ReadPreferences();
  env.prefs.copyFormat = 2;
  G::gPrecisionDigits = 4;
  env.store.WritePreferences();
  // Puts the live values back first, so that the 2 and the 4 found below can only come from the
  // file.
  env.store.SetDefaults();
  env.store.ReadPreferences();
  EXPECT_EQ(env.prefs.copyFormat, 2);
  EXPECT_EQ(G::gPrecisionDigits, 4);
}

TEST(PreferencesFile, UnknownKeysSurviveASave) {
  Env env;
  prefstest::WriteFile(env.PrefsFile(), prefstest::PlistText("\t<key>Foreign</key>\n\t<string>kept</string>\n"
                                                             "\t<key>General</key>\n\t<dict>\n"
                                                             "\t\t<key>Mine</key>\n\t\t<integer>42</integer>\n"
                                                             "\t</dict>\n"));
  env.store.ReadPreferences();
  env.store.WritePreferences();
  // The second save shows that saving is repeatable: foreign keys are still there, and the
  // currencies are replaced rather than appended, which would give 32 elements instead of 16.
  env.store.WritePreferences();
  plist file(env.PrefsFile());
  EXPECT_EQ(file.root.RawValue("Foreign"), "kept");
  ASSERT_NE(file.root.ChildNamed("General"), nullptr);
  EXPECT_EQ(file.root.ChildNamed("General")->RawValue("Mine"), "42");
  EXPECT_EQ(file.root.ChildNamed("Currencies")->count(), 16);
}

// Values outside their sets leave the live value (the default after start-up) in place.
TEST(PreferencesFile, OutOfRangeValuesKeepTheirDefaults) {
  struct Case {
    const char* key;
    const char* value;
  } cases[] = {
      {"CopyFormat", "6"},           {"CopyFormat", "-1"},   {"PercentageRounding", "10"}, {"PercentageRounding", "-2"},
      {"CorvexTablesLocation", "3"}, {"LastPrefsPane", "4"}, {"LastCurrenciesPane", "-1"},
  };
  // Each row gets a fresh Env, and all five settings are checked whatever the key, so a bad value
  // that lands in a neighbouring setting is noticed too.
  for (const auto& c : cases) {
    Env env;
    prefstest::WriteFile(env.PrefsFile(),
                         prefstest::PlistText(std::string("\t<key>General</key>\n\t<dict>\n\t\t<key>") + c.key +
                                              "</key>\n\t\t<integer>" + c.value + "</integer>\n\t</dict>\n"));
    env.store.ReadPreferences();
    EXPECT_EQ(env.prefs.copyFormat, 0) << c.key << " = " << c.value;
    EXPECT_EQ(G::gPercentageRounding, 4) << c.key << " = " << c.value;
    EXPECT_EQ(env.prefs.tablesLocation, 0) << c.key << " = " << c.value;
    EXPECT_EQ(env.prefs.lastPrefsPane, 0) << c.key << " = " << c.value;
    EXPECT_EQ(env.currencies.lastPane, 1) << c.key << " = " << c.value;
  }
  // The digits lie in a dictionary inside General and so need their own file text. The accepted
  // range is 1 to 5, which makes 0 and 6 the nearest refused values.
  for (const char* digits : {"0", "6", "-3"}) {
    Env env;
    prefstest::WriteFile(env.PrefsFile(),
                         prefstest::PlistText(std::string("\t<key>General</key>\n\t<dict>\n\t\t<key>Precision</key>\n"
                                                          "\t\t<dict>\n\t\t\t<key>SignificantDigits</key>\n"
                                                          "\t\t\t<integer>") +
                                              digits + "</integer>\n\t\t</dict>\n\t</dict>\n"));
    env.store.ReadPreferences();
    EXPECT_EQ(G::gPrecisionDigits, 3) << "SignificantDigits = " << digits;
  }
}

// Builds a Currencies array of `count` identical dictionaries. `element` is pasted in as it
// stands, so it must bring its own tabs and a closing line break.
std::string CurrencyElements(int count, const std::string& element) {
  std::string body = "\t<key>Currencies</key>\n\t<array>\n";
  for (int i = 0; i < count; ++i) body += "\t\t<dict>\n" + element + "\t\t</dict>\n";
  return body + "\t</array>\n";
}

// Ten elements fill currencies 1 to 10, and currency 11 keeps the symbol it had. The next save
// still writes the full table of 16.
TEST(PreferencesFile, ShorterCurrencyArrayChangesOnlyItsCurrencies) {
  Env env;
  prefstest::WriteFile(env.PrefsFile(), prefstest::PlistText(CurrencyElements(
                                            10, "\t\t\t<key>symbol</key>\n\t\t\t<string>X</string>\n")));
  env.store.ReadPreferences();
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(env.currencies.symbol[static_cast<size_t>(i)], "X") << "currency " << i;
  EXPECT_EQ(env.currencies.symbol[11], "kr");
  // Elements without "date" give day number 0.
  EXPECT_EQ(env.currencies.date[2], 0);
  EXPECT_EQ(env.currencies.date[11], 0);
  env.store.WritePreferences();
  EXPECT_EQ(plist(env.PrefsFile()).root.ChildNamed("Currencies")->count(), 16);
}

// Of the 20 elements the last four have no currency to go to. They must be dropped on reading and
// neither lengthen the table nor return in the next save.
TEST(PreferencesFile, LongerCurrencyArrayIsCutToTheTable) {
  Env env;
  prefstest::WriteFile(env.PrefsFile(), prefstest::PlistText(CurrencyElements(
                                            20, "\t\t\t<key>rounding</key>\n\t\t\t<integer>1</integer>\n")));
  env.store.ReadPreferences();
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(C::gCurrencyRounding[static_cast<size_t>(i)], 1) << "currency " << i;
  EXPECT_EQ(C::UpperCurrencyIndex(env.currencies), 16);
  env.store.WritePreferences();
  EXPECT_EQ(plist(env.PrefsFile()).root.ChildNamed("Currencies")->count(), 16);
}

// A rate has to be a positive number, so zero, a negative number, words and an empty element are
// refused. Four elements reach currencies 1 to 4, and the rounding of 7 is refused in the same
// pass, leaving currency 4 at 0.
TEST(PreferencesFile, UnusableCurrencyValuesKeepTheBundles) {
  for (const char* toEUR :
       {"<real>0</real>", "<real>too big!</real>", "<real></real>", "<real>-2</real>", "<string>abc</string>"}) {
    Env env;
    prefstest::WriteFile(env.PrefsFile(), prefstest::PlistText(CurrencyElements(
                                              4, std::string("\t\t\t<key>toEUR</key>\n\t\t\t") + toEUR +
                                                     "\n\t\t\t<key>rounding</key>\n"
                                                     "\t\t\t<integer>7</integer>\n")));
    env.store.ReadPreferences();
    EXPECT_DOUBLE_EQ(env.currencies.conversion[2], 1.3) << toEUR;
    EXPECT_DOUBLE_EQ(env.currencies.conversion[4], 127.5) << toEUR;
    EXPECT_EQ(C::gCurrencyRounding[4], 0) << toEUR;
  }
}

TEST(PreferencesFile, CurrenciesThatAreNoArrayOrNoDictionariesAreLeftAlone) {
  Env env;
  prefstest::WriteFile(
      env.PrefsFile(),
      prefstest::PlistText("\t<key>Currencies</key>\n\t<dict>\n\t\t<key>0</key>\n\t\t<dict>\n"
                           "\t\t\t<key>symbol</key>\n\t\t\t<string>X</string>\n\t\t</dict>\n\t</dict>\n"));
  // The key "0" makes the dictionary look like an array with one element, yet it must not be read
  // as currency 1.
  env.store.ReadPreferences();
  EXPECT_EQ(env.currencies.symbol[1], "");
  Env env2;
  prefstest::WriteFile(env2.PrefsFile(), prefstest::PlistText("\t<key>Currencies</key>\n\t<array>\n"
                                                              "\t\t<string>plain</string>\n\t\t<dict>\n"
                                                              "\t\t\t<key>symbol</key>\n\t\t\t<string>Y</string>\n"
                                                              "\t\t</dict>\n\t</array>\n"));
  env.store.ReadPreferences();
  EXPECT_EQ(env.currencies.symbol[1], "");
  EXPECT_EQ(env.currencies.symbol[2], "Y");
}

// Asterisks are outside the base64 alphabet. The result must be no page setup at all, not one with
// empty or half-decoded bytes.
TEST(PreferencesFile, PrinterSetupThatIsNoBase64IsIgnored) {
  Env env;
  prefstest::WriteFile(env.PrefsFile(), prefstest::PlistText("\t<key>Printing</key>\n\t<dict>\n"
                                                             "\t\t<key>PrinterSetupData</key>\n"
                                                             "\t\t<data>\n\t\t***\n\t\t</data>\n\t</dict>\n"));
  env.store.ReadPreferences();
  EXPECT_FALSE(env.output.pageSetup.has_value());
}

// The export folders are kept by kind; only a full path names one.
TEST(PreferencesFile, ExportFoldersThatAreNoFullPathsAreIgnored) {
  Env env;
  prefstest::WriteFile(env.PrefsFile(), prefstest::PlistText("\t<key>ExportFolders</key>\n\t<dict>\n"
                                                             "\t\t<key>Text</key>\n\t\t<string>relative/x</string>\n"
                                                             "\t\t<key>Spreadsheet</key>\n\t\t<string>/abs</string>\n"
                                                             "\t</dict>\n"));
  env.store.ReadPreferences();
  // The relative path is dropped, the full one lands in its own kind's place, and the kind the
  // file does not mention stays empty.
  EXPECT_EQ(env.output.lastFolders, (std::array<std::string, 3>{"", "/abs", ""}));
}

TEST(TablesFolderFallback, UnwriteablePlacesFallBackToDocuments) {
  Env env;
  env.prefs.tablesLocation = 2;  // the fake application folder does not exist
  env.store.TablesFolderFallback();
  EXPECT_EQ(env.prefs.tablesLocation, 0);
  env.prefs.tablesLocation = 1;
  env.store.TablesFolderFallback();
  EXPECT_EQ(env.prefs.tablesLocation, 1);
  // Once the folder exists, the same location 2 that fell back to 0 above is kept, so the check
  // looks at the disk on each call.
  std::filesystem::create_directories(env.fakes.folders.ApplicationFolder());
  env.prefs.tablesLocation = 2;
  env.store.TablesFolderFallback();
  EXPECT_EQ(env.prefs.tablesLocation, 2);
}

}  // namespace
