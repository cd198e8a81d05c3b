/*
 * Checks how CXDocValues carries a document's values between its members and the values file. An
 * object is built from an owner window and the fallbacks in the preferences; SavePlistToValues
 * then fills the members from the file, with a fallback where a key is absent or its code is not
 * allowed, and SaveValuesToPlist writes the members back together with the owner's rectangle. The
 * selected currency is a global that reading may set and saving writes. Most tests prepare a file
 * or save one, then read with a new object, so that what they compare has passed through the file.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "currencies/mcurrencies.h"
#include "platform/window.h"
#include "plist/plist.h"
#include "prefs/cxdocvalues.h"
#include "prefs/valuechecks.h"
#include "prefstest.h"

namespace {

using prefstest::Env;

// The dict groups that a saved file must hold. "Input" is not among them because it is an array,
// and its elements are counted separately.
const char* const kGroups[] = {"General", "Menus", "Popups", "Tables", "Depreciation"};

// Without a values file the read still sets the members, from the fallbacks, and the first save
// writes a complete tree: the groups, their keys and the 61 input slots.
TEST(DocumentValues, FirstRunTakesTheFallbacksAndCompletesTheTree) {
  Env env;
  platform::Window owner("WMain");
  CXDocValues values(&owner, env.prefs.documentDefaults);
  values.Calculation = 7;
  values.SavePlistToValues(env.currencies);
  EXPECT_EQ(values.Calculation, 0) << "the fallback replaces the 7 the window set";
  EXPECT_FALSE(values.DetailShown);
  EXPECT_EQ(values.YearLength, 365);
  EXPECT_EQ(values.BondCouponFrequency, 1);
  EXPECT_EQ(values.LoanExtraPmtPPY, 1);
  EXPECT_EQ(values.LifeAnnuityPPY, 0);
  EXPECT_EQ(values.DepreciationTypeMACRS, 10);
  EXPECT_EQ(values.DepreciationMACRSLifeGDS, 275);
  EXPECT_EQ(values.CurrencyID, 15);
  // Three parallel arrays describe one input slot: the number, whether it is valid and its
  // precision. Slots run from 0 to 60.
  for (int i = 0; i < 61; ++i) {
    const auto at = static_cast<size_t>(i);
    EXPECT_EQ(values.SavedInput[at], 0.0);
    EXPECT_FALSE(values.SavedInputValid[at]);
    EXPECT_EQ(values.SavedInputPrecision[at], 0);
  }
  EXPECT_FALSE(std::filesystem::exists(env.ValuesFile())) << "reading writes nothing";
  values.SaveValuesToPlist();
  // Opened anew from the path, so the counts are those of the file and not of the tree in memory.
  // A key added to the Popups or Depreciation group changes these numbers.
  plist file(env.ValuesFile());
  for (const char* group : kGroups) EXPECT_NE(file.root.ChildNamed(group), nullptr) << group;
  EXPECT_EQ(file.root.ChildNamed("Popups")->count(), 19);
  EXPECT_EQ(file.root.ChildNamed("Depreciation")->count(), 10);
  EXPECT_EQ(file.root.ChildNamed("Input")->count(), 61);
}

TEST(DocumentValues, WindowPositionData) {
  Env env;
  platform::Window owner("WMain");
  CXDocValues values(&owner, env.prefs.documentDefaults);
  values.SavePlistToValues(env.currencies);
  EXPECT_FALSE(values.HasWindowPositionData());
  // Asked twice because a lookup that created the missing height would answer false the first time
  // and true the second.
  EXPECT_FALSE(values.HasWindowPositionData()) << "asking adds no height";
  // The height alone decides whether position data exists; the width, top and left below were
  // never set here and come back as 450, 50 and 10.
  values.WindowHeight(400);
  EXPECT_TRUE(values.HasWindowPositionData());
  EXPECT_EQ(values.WindowWidth(), 450);
  EXPECT_EQ(values.WindowTop(), 50);
  EXPECT_EQ(values.WindowLeft(), 10);
  EXPECT_EQ(values.WindowHeight(), 400);
}

TEST(DocumentValues, WritingThenReadingRestoresEveryValue) {
  Env env;
  platform::Window owner("WMain");
  // The bounds are set before the save, which takes the window's rectangle from the owner.
  owner.SetBounds(30, 60, 700, 500);
  {
    // This object ends with its block, so the values checked further down come from a second
    // object that has only the file to read from.
    CXDocValues values(&owner, env.prefs.documentDefaults);
    values.SavePlistToValues(env.currencies);
    values.Calculation = 42;
    values.DetailShown = true;
    values.RoundInterestType = 3;
    values.UseToday = true;
    values.BondCouponFrequency = 4;
    values.BondYieldQuote = 1;
    values.CreditCardPaymentType = 1;
    values.DateAdjustmentDateSeries = 5;
    values.DateAdjustmentDetails = 1;
    values.DayCountMethod = 22;
    values.DurationType = 1;
    values.GradientType = 2;
    values.FactorCompoundingType = 1;
    values.FactorPaymentTypeValue = 2;
    values.FindRatePaymentType = 1;
    values.AnnuityType = 2;
    values.FindValueType = 1;
    values.FixedVariableInterest = 1;
    values.InvestmentOccurs = 1;
    values.LifeAnnuityPPY = 12;
    values.LoanExtraPmtPPY = 24;
    values.OptionCallPut = 1;
    values.YearLength = 360;
    values.MainWindowInterestTablename = "Prime";
    values.MainWindowLifeTableName = "NCHS US 2004 F";
    values.DepreciationTypeClassic = 5;
    values.DepreciationTypeMACRS = 13;
    values.DepreciationMACRSLife = 390;
    values.DepreciationMACRSConvention = 2;
    values.DepreciationMACRSStartMonth = 12;
    values.DepreciationMACRSStartQuarter = 4;
    values.DepreciationMACRSLife150 = 200;
    values.DepreciationMACRSLife200 = 100;
    values.DepreciationMACRSLifeADS = 500;
    values.DepreciationMACRSLifeGDS = 390;
    values.SavedInput[0] = 1234.5678;
    values.SavedInputValid[0] = true;
    values.SavedInputPrecision[0] = 4;
    values.SavedInput[60] = -0.125;
    values.SavedInputValid[60] = true;
    values.SavedInputPrecision[60] = 3;
    values.WindowTop(1);  // the owner's own rectangle is what the save writes
    // The save takes the currency from the global, not from CurrencyID, which is left alone here
    // and reads back as 4.
    MCurrencies::gCurrency = 4;
    values.SaveValuesToPlist();
  }
  // Back to another listed currency, so that the 4 expected below can only have come from the
  // file.
  MCurrencies::gCurrency = 15;
  CXDocValues values(&owner, env.prefs.documentDefaults);
  values.SavePlistToValues(env.currencies);
  EXPECT_EQ(values.Calculation, 42);
  EXPECT_TRUE(values.DetailShown);
  EXPECT_EQ(values.RoundInterestType, 3);
  EXPECT_TRUE(values.UseToday);
  EXPECT_EQ(values.CurrencyID, 4);
  EXPECT_EQ(MCurrencies::gCurrency, 4) << "a listed stored currency is applied";
  const std::pair<std::int32_t, std::int32_t> codes[] = {
      {values.BondCouponFrequency, 4},
      {values.BondYieldQuote, 1},
      {values.CreditCardPaymentType, 1},
      {values.DateAdjustmentDateSeries, 5},
      {values.DateAdjustmentDetails, 1},
      {values.DayCountMethod, 22},
      {values.DurationType, 1},
      {values.GradientType, 2},
      {values.FactorCompoundingType, 1},
      {values.FactorPaymentTypeValue, 2},
      {values.FindRatePaymentType, 1},
      {values.AnnuityType, 2},
      {values.FindValueType, 1},
      {values.FixedVariableInterest, 1},
      {values.InvestmentOccurs, 1},
      {values.LifeAnnuityPPY, 12},
      {values.LoanExtraPmtPPY, 24},
      {values.OptionCallPut, 1},
      {values.YearLength, 360},
      {values.DepreciationTypeClassic, 5},
      {values.DepreciationTypeMACRS, 13},
      {values.DepreciationMACRSLife, 390},
      {values.DepreciationMACRSConvention, 2},
      {values.DepreciationMACRSStartMonth, 12},
      {values.DepreciationMACRSStartQuarter, 4},
      {values.DepreciationMACRSLife150, 200},
      {values.DepreciationMACRSLife200, 100},
      {values.DepreciationMACRSLifeADS, 500},
      {values.DepreciationMACRSLifeGDS, 390},
  };
  // The failure message gives the position in the list above, counted from 0: "code 5" is
  // DayCountMethod.
  for (size_t i = 0; i < std::size(codes); ++i) EXPECT_EQ(codes[i].first, codes[i].second) << "code " << i;
  EXPECT_EQ(values.MainWindowInterestTablename, "Prime");
  EXPECT_EQ(values.MainWindowLifeTableName, "NCHS US 2004 F");
  EXPECT_DOUBLE_EQ(values.SavedInput[0], 1234.5678);
  EXPECT_TRUE(values.SavedInputValid[0]);
  EXPECT_EQ(values.SavedInputPrecision[0], 4);
  EXPECT_DOUBLE_EQ(values.SavedInput[60], -0.125);
  EXPECT_EQ(values.SavedInputPrecision[60], 3);
  // Slot 59 was never set; it shows that the flag of its neighbour 60 has not landed one slot too
  // low.
  EXPECT_FALSE(values.SavedInputValid[59]);
  // The 1 given to WindowTop before the save is gone, replaced by the owner's top.
  EXPECT_EQ(values.WindowTop(), owner.Top());
  EXPECT_EQ(values.WindowLeft(), owner.Left());
  EXPECT_EQ(values.WindowWidth(), owner.Width());
  EXPECT_EQ(values.WindowHeight(), owner.Height());
}

// Every key of the table, set to a value other than its first one (a code its set allows),
// is written and read back; the file's groups hold the table's keys and no others.
TEST(DocumentValues, EveryKeyOfTheTableIsWrittenAndReadBack) {
  using Value = std::variant<std::int32_t, bool, std::string>;
  Env env;
  platform::Window owner("WMain");
  std::map<std::string, int> perGroup{{"General", 2}};  // "Currency" and "Window" besides the table
  // The values as set, by group and key, to be compared with the second object's members after the
  // file has been read.
  std::map<std::string, Value> written;
  auto nameOf = [](const CXDocValues::Key& key) { return std::string(key.group) + "/" + std::string(key.key); };
  {
    CXDocValues values(&owner, env.prefs.documentDefaults);
    values.SavePlistToValues(env.currencies);
    for (const CXDocValues::Key& key : CXDocValues::Keys()) {
      const std::string name = nameOf(key);
      ++perGroup[std::string(key.group)];
      // A key's slot is a variant over the member's type, holding a pointer to the member, so one
      // generic lambda serves the numbers, flags and texts.
      std::visit(
          [&](const auto& slot) {
            // A reference into values: assigning to it changes the member that is saved later.
            auto& value = values.*slot.member;
            using T = std::remove_cvref_t<decltype(value)>;
            // A copy, since value itself is about to change.
            const T first = value;
            if constexpr (std::is_same_v<T, std::int32_t>) {
              // Tries the codes from 1 upward and stops at the first allowed one that differs from
              // the present value. BondCouponFrequency starts at 1, so v = 1 is allowed but leaves
              // value equal to first, and the loop goes on to the next allowed code.
              for (std::int32_t v = 1; v <= 1000 && value == first; ++v)
                if (MPrefsChecks::IsDocOption(key.key, v)) value = v;
            } else if constexpr (std::is_same_v<T, bool>) {
              value = !first;
            } else {
              value = "value of " + name;
            }
            // Without a changed value the read-back would prove nothing, because the fallback
            // alone would satisfy it.
            EXPECT_NE(value, first) << name << ": no other value allowed";
            // emplace does not replace an entry that is already there and returns false, which is
            // how a repeated key shows.
            EXPECT_TRUE(written.emplace(name, value).second) << name << " is in the table twice";
          },
          key.slot);
    }
    values.SaveValuesToPlist();
  }
  CXDocValues values(&owner, env.prefs.documentDefaults);
  values.SavePlistToValues(env.currencies);
  for (const CXDocValues::Key& key : CXDocValues::Keys()) {
    // The member is wrapped in the variant again, so the comparison covers its type as well as its
    // value.
    std::visit([&](const auto& slot) { EXPECT_EQ(Value(values.*slot.member), written[nameOf(key)]) << nameOf(key); },
               key.slot);
  }
  const plist file(env.ValuesFile());
  for (const auto& [group, count] : perGroup) {
    ASSERT_NE(file.root.ChildNamed(group), nullptr) << group;
    EXPECT_EQ(file.root.ChildNamed(group)->count(), count) << group << " holds keys the table lacks";
  }
}

// Builds an "Input" array whose element i is valid and holds the value i + 1, so that a slot
// filled from the wrong element shows. With a count of 3 the values are 1, 2 and 3.
std::string InputArray(int count) {
  std::string body = "\t<key>Input</key>\n\t<array>\n";
  for (int i = 0; i < count; ++i) {
    body += "\t\t<dict>\n\t\t\t<key>Valid</key>\n\t\t\t<true/>\n\t\t\t<key>Value</key>\n\t\t\t<real>" +
            std::to_string(i + 1) + "</real>\n\t\t\t<key>Precision</key>\n\t\t\t<integer>2</integer>\n\t\t</dict>\n";
  }
  return body + "\t</array>\n";
}

// An array shorter than the 61 slots fills only the first ones, and elements past the 61st are
// passed over. Either way the next save writes exactly 61.
TEST(DocumentValues, SavedInputArraysOfTheWrongLength) {
  for (int count : {3, 61, 70}) {
    Env env;
    prefstest::WriteFile(env.ValuesFile(), prefstest::PlistText(InputArray(count)));
    platform::Window owner("WMain");
    CXDocValues values(&owner, env.prefs.documentDefaults);
    // Marks a slot before the read. With 3 elements it keeps its -9, since slots past the array's
    // end are not touched; with 61 or 70 it becomes 51.
    values.SavedInput[50] = -9;
    values.SavePlistToValues(env.currencies);
    for (int i = 0; i < 61; ++i) {
      const auto at = static_cast<size_t>(i);
      if (i < count) {
        EXPECT_EQ(values.SavedInput[at], i + 1) << count << " elements, slot " << i;
        EXPECT_TRUE(values.SavedInputValid[at]) << count << " elements, slot " << i;
      } else {
        EXPECT_EQ(values.SavedInput[at], i == 50 ? -9 : 0) << count << " elements, slot " << i;
        EXPECT_FALSE(values.SavedInputValid[at]) << count << " elements, slot " << i;
      }
    }
    values.SaveValuesToPlist();
    EXPECT_EQ(plist(env.ValuesFile()).root.ChildNamed("Input")->count(), 61) << count << " elements";
  }
}

// An entry of the right name but the wrong kind is treated like a missing one: the read leaves the
// slots invalid, and the save puts an array of full length in its place.
TEST(DocumentValues, InputThatIsNoArrayIsNotRead) {
  Env env;
  prefstest::WriteFile(env.ValuesFile(), prefstest::PlistText("\t<key>Input</key>\n\t<string>x</string>\n"));
  platform::Window owner("WMain");
  CXDocValues values(&owner, env.prefs.documentDefaults);
  values.SavePlistToValues(env.currencies);
  EXPECT_FALSE(values.SavedInputValid[0]);
  values.SaveValuesToPlist();
  const plist file(env.ValuesFile());
  ASSERT_NE(file.root.ChildNamed("Input"), nullptr) << "the save rebuilds it as an array";
  EXPECT_EQ(file.root.ChildNamed("Input")->count(), 61);
}

// A stored code outside its set gives the key's fallback.
TEST(DocumentValues, OutOfRangeCodesFallBack) {
  // One stored code and the member it would reach. The expected value is the key's own fallback
  // and not the nearest allowed code: a start month of 13 gives 1, not 12.
  struct Case {
    const char* group;
    const char* key;
    const char* stored;
    std::int32_t CXDocValues::*member;
    std::int32_t expected;
  } cases[] = {
      {"General", "Calculation", "54", &CXDocValues::Calculation, 0},
      {"General", "Calculation", "58", &CXDocValues::Calculation, 0},
      {"Menus", "RoundInterestType", "4", &CXDocValues::RoundInterestType, 0},
      {"Popups", "BondCouponFrequency", "3", &CXDocValues::BondCouponFrequency, 1},
      {"Popups", "DateAdjustmentDateSeries", "6", &CXDocValues::DateAdjustmentDateSeries, 0},
      {"Popups", "DayCountMethod", "13", &CXDocValues::DayCountMethod, 0},
      {"Popups", "DayCountMethod", "-1", &CXDocValues::DayCountMethod, 0},
      {"Popups", "LifeAnnuityPPY", "3", &CXDocValues::LifeAnnuityPPY, 0},
      {"Popups", "LoanExtraPmtPPY", "5", &CXDocValues::LoanExtraPmtPPY, 1},
      {"Popups", "YearLength", "366", &CXDocValues::YearLength, 365},
      {"Popups", "FactorPaymentType", "3", &CXDocValues::FactorPaymentTypeValue, 0},
      {"Popups", "InvestmentOccurs", "2", &CXDocValues::InvestmentOccurs, 0},
      {"Depreciation", "DepreciationTypeMACRS", "9", &CXDocValues::DepreciationTypeMACRS, 10},
      {"Depreciation", "MACRSLifeGDS", "276", &CXDocValues::DepreciationMACRSLifeGDS, 275},
      {"Depreciation", "MACRSStartMonth", "13", &CXDocValues::DepreciationMACRSStartMonth, 1},
      {"Depreciation", "MACRSStartQuarter", "0", &CXDocValues::DepreciationMACRSStartQuarter, 1},
  };
  for (const auto& c : cases) {
    // A new Env for each case, so the file holds just this one key and nothing from the case
    // before.
    Env env;
    prefstest::WriteFile(env.ValuesFile(),
                         prefstest::PlistText(std::string("\t<key>") + c.group + "</key>\n\t<dict>\n" + "\t\t<key>" +
                                              c.key + "</key>\n\t\t<integer>" + c.stored + "</integer>\n\t</dict>\n"));
    platform::Window owner("WMain");
    CXDocValues values(&owner, env.prefs.documentDefaults);
    values.SavePlistToValues(env.currencies);
    EXPECT_EQ(values.*c.member, c.expected) << c.group << "/" << c.key << " = " << c.stored;
  }
}

// Only 2 is accepted among these cases; otherwise the currency stays at 15. The first case leaves
// 2 in the global, so the 15 expected in the second also depends on the currency starting from its
// default again.
TEST(DocumentValues, StoredCurrencyIsAppliedOnlyWhenListed) {
  struct Case {
    const char* stored;
    std::int32_t expected;
  } cases[] = {{"2", 2}, {"3", 15}, {"0", 15}, {"17", 15}, {"185", 15}, {"-4", 15}};
  for (const auto& c : cases) {
    Env env;
    prefstest::WriteFile(env.ValuesFile(), prefstest::PlistText(std::string("\t<key>General</key>\n\t<dict>\n") +
                                                                "\t\t<key>Currency</key>\n\t\t<integer>" + c.stored +
                                                                "</integer>\n\t</dict>\n"));
    platform::Window owner("WMain");
    CXDocValues values(&owner, env.prefs.documentDefaults);
    values.SavePlistToValues(env.currencies);
    EXPECT_EQ(MCurrencies::gCurrency, c.expected) << "stored currency " << c.stored;
  }
}

TEST(DocumentValues, UnknownKeysSurviveEverySave) {
  Env env;
  prefstest::WriteFile(
      env.ValuesFile(),
      prefstest::PlistText("\t<key>Extra</key>\n\t<integer>5</integer>\n\t<key>Popups</key>\n\t<dict>\n"
                           "\t\t<key>Future</key>\n\t\t<string>kept</string>\n\t</dict>\n"));
  platform::Window owner("WMain");
  // The second run reads the file that the first one wrote, so an entry that survived the reading
  // but was lost in the writing would be missing at the end.
  for (int run = 0; run < 2; ++run) {
    CXDocValues values(&owner, env.prefs.documentDefaults);
    values.SavePlistToValues(env.currencies);
    values.SaveValuesToPlist();
  }
  plist file(env.ValuesFile());
  // RawValue gives the stored text, so the integer is compared as "5".
  EXPECT_EQ(file.root.RawValue("Extra"), "5");
  EXPECT_EQ(file.root.ChildNamed("Popups")->RawValue("Future"), "kept");
}

// A group's name may stand over a text or an array. Reading then gives the fallbacks, and the save
// must put a dict there, or the new values would have no place to go.
TEST(DocumentValues, GroupsHoldingPlainValuesAreReplacedOnSaving) {
  Env env;
  prefstest::WriteFile(env.ValuesFile(), prefstest::PlistText("\t<key>Popups</key>\n\t<string>x</string>\n"
                                                              "\t<key>General</key>\n\t<array>\n\t</array>\n"));
  platform::Window owner("WMain");
  {
    CXDocValues values(&owner, env.prefs.documentDefaults);
    values.SavePlistToValues(env.currencies);
    EXPECT_EQ(values.YearLength, 365);
    values.YearLength = 360;
    values.Calculation = 9;
    values.SaveValuesToPlist();
  }
  CXDocValues values(&owner, env.prefs.documentDefaults);
  values.SavePlistToValues(env.currencies);
  EXPECT_EQ(values.YearLength, 360);
  EXPECT_EQ(values.Calculation, 9);
  // The window's entry belongs to General, so this also shows that the empty array was replaced by
  // a dict.
  EXPECT_TRUE(values.HasWindowPositionData());
}

TEST(DocumentValues, ConstructionAfterAnImportKeepsTheSavedInputs) {
  Env env;
  prefstest::WriteFile(env.ValuesFile(), prefstest::PlistText(InputArray(5)));
  // Set by hand, so the object is built as after an import although no older file was read.
  env.store.resourceforkPrefsRead = true;
  env.prefs.documentDefaults.calculation = 12;
  platform::Window owner("WMain");
  CXDocValues values(&owner, env.prefs.documentDefaults);
  // The file is still the one written above, without "Calculation": building the object has not
  // saved the fallbacks over it.
  EXPECT_EQ(prefstest::ReadFile(env.ValuesFile()).find("Calculation"), std::string::npos) << "nothing written";
  values.SavePlistToValues(env.currencies);
  // The array has five elements, so slot 4 is the last one the file fills.
  EXPECT_TRUE(values.SavedInputValid[4]);
  EXPECT_EQ(values.Calculation, 12) << "the imported fallback reaches the values";
}

}  // namespace
