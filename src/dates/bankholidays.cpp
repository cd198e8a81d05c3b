// The bank-holiday calendar's data, names, dispatcher and lists. The rules themselves are in
// holidayrules*.cpp.
#include "dates/bankholidays.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "plist/plist.h"
#include "plist/plistdict.h"
#include "texts/classtexts.h"
#include "texts/loclanguage.h"

namespace {

// The lookup accepts both end years, so 2000 and 2050 give results while 1999 and 2051 are refused
// before a rule runs.
constexpr std::int32_t kFirstYear = 2000;
constexpr std::int32_t kLastYear = 2050;

// A chain of "**" aliases longer than this is taken for a cycle in the data.
constexpr int kMaxAliasDepth = 8;

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again and the loop ends. The searched text must not be empty, because an
// empty text is found at every position.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The sort key of a country name: ASCII letters in lower case and the accented Latin letters
// of the interface languages on their base letter, so that "États-Unis" sorts among the E.
std::string SortKey(std::string_view name) {
  // Base letters of U+00C0 to U+00FF; '\0' where the character is no letter.
  static constexpr char kBase[] =
      "aaaaaaaceeeeiiii"
      "dnooooo\0ouuuuyts"
      "aaaaaaaceeeeiiii"
      "dnooooo\0ouuuuyty";
  // The key is built byte by byte from UTF-8 and serves for comparing only; the displayed name
  // stays as it is. Bytes that are neither ASCII capitals nor part of a folded letter are copied
  // unchanged, so names in other scripts sort by their raw bytes.
  std::string key;
  key.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    // U+00C0 to U+00FF are encoded as the byte C3 followed by 80 to BF, so the second byte less 80
    // is the index into the 64 base letters. "É" is C3 89, index 9, which gives "e". The length
    // test keeps a C3 at the very end of the name from reading past it.
    if (c == 0xC3 && i + 1 < name.size()) {
      const auto next = static_cast<unsigned char>(name[i + 1]);
      // The range test keeps the index within 0 to 63. The multiplication and division signs have
      // a zero entry and fall through, both their bytes being copied unchanged.
      if (next >= 0x80 && next <= 0xBF && kBase[next - 0x80] != '\0') {
        key += kBase[next - 0x80];
        // The second byte has been used up here, so it is skipped in addition to the step of the
        // loop.
        ++i;
        continue;
      }
    }
    key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
  }
  return key;
}

// Sorts the values ascending by their sort key, moving the element of the partner array at the
// same index along; equal keys keep their order.
template <typename Key, typename Value, typename Partner, typename KeyOf>
void SortTogether(std::vector<Value>& values, std::vector<Partner>& partners, KeyOf keyOf) {
  // The keys are computed once per value and kept apart from the values. What is sorted is a list
  // of indices, and both arrays are then rebuilt in that order: days 30, 10, 20 give the order 1,
  // 2, 0. The partner array must be at least as long as the values, since it is read at the same
  // indices.
  std::vector<Key> keys;
  keys.reserve(values.size());
  for (const auto& v : values) keys.push_back(keyOf(v));
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<Value> sortedValues;
  std::vector<Partner> sortedPartners;
  sortedValues.reserve(values.size());
  sortedPartners.reserve(values.size());
  for (std::size_t i : order) {
    sortedValues.push_back(std::move(values[i]));
    sortedPartners.push_back(std::move(partners[i]));
  }
  values = std::move(sortedValues);
  partners = std::move(sortedPartners);
}

}  // namespace

// Reads the file into a document and hands it to the next constructor, so both ways share one
// setup.
OTBankHolidays::OTBankHolidays(const std::filesystem::path& file) : OTBankHolidays(std::make_unique<plist>(file)) {}

// The document must not be null, as its root is used at once. It is kept as a member because the
// table pointers refer into its tree.
OTBankHolidays::OTBankHolidays(std::unique_ptr<plist> document) : document_(std::move(document)) {
  Constructor();
  TakeTables(document_->root);
}

OTBankHolidays::OTBankHolidays(std::unique_ptr<plistDict> root) : memoryRoot_(std::move(root)) {
  Constructor();
  // A null root is replaced by an empty dictionary, so the tables exist here too and lookups find
  // nothing instead of meeting null pointers.
  if (!memoryRoot_) memoryRoot_ = std::make_unique<plistDict>();
  TakeTables(*memoryRoot_);
}

// Defined here and not in the header, where plist and plistDict are only declared: unique_ptr
// needs the complete types to delete them.
OTBankHolidays::~OTBankHolidays() = default;

// Every constructor runs this before taking the tables. The language stored here is the one the
// name lookups use for the life of the object.
void OTBankHolidays::Constructor() {
  localization = LocLanguage::lproj();
  error.clear();
}

std::string OTBankHolidays::kInLieu() { return OTBankHolidaysTexts::kInLieu(); }

// A missing table is added as an empty node, so every table exists afterwards; the document's
// error state is not consulted, a missing file giving five empty tables.
void OTBankHolidays::TakeTables(plistDict& root) {
  // These pointers own nothing; they refer to nodes of the tree held by document_ or memoryRoot_.
  holidayCountriesDict = &root.child("HolidayCountries");
  holidayCountryNamesDict = &root.child("HolidayCountryNames");
  holidayNamesDict = &root.child("HolidayNames");
  japanEquinoxesDict = &root.child("JapanEquinoxes");
  chineseNewYearDict = &root.child("ChineseNewYear");
}

std::string OTBankHolidays::GetHolidayName(std::string_view key) { return GetHolidayName(key, 0); }

// The name in the interface language, else in English, else that of the key named under "**";
// an alias is followed only where the key has neither name.
std::string OTBankHolidays::GetHolidayName(std::string_view key, int depth) {
  std::string result;
  // Existence is tested before child is called, because child would add a node for a missing key.
  // An unknown key therefore yields a readable text and leaves the table unchanged.
  if (holidayNamesDict == nullptr || !holidayNamesDict->Exists(key)) {
    result = "no name for key:" + std::string(key);
  } else {
    plistDict& names = holidayNamesDict->child(key);
    if (names.Exists(localization)) {
      result = names.GetValue(localization);
    } else if (names.Exists("en")) {
      result = names.GetValue("en");
    } else if (names.Exists("**") && depth < kMaxAliasDepth) {
      // The call for the alias returns a finished name, with its apostrophes already replaced.
      // Depth starts at 0, so at most eight aliases are followed; in a cycle the ninth key reached
      // gets the "no localization" text, which names that key and not the one first asked for.
      return GetHolidayName(names.GetValue("**"), depth + 1);
    } else {
      result = "no localization for key:" + std::string(key);
    }
  }
  // Turns a stored "New Year&apos;s Day" into "New Year's Day".
  if (result.find("&apos;") != std::string::npos) result = ReplaceAll(std::move(result), "&apos;", "'");
  return result;
}

// Uses the same order of languages as the holiday names, but follows no alias and replaces no
// "&apos;".
std::string OTBankHolidays::GetCountryNameForKey(std::string_view key) {
  if (holidayCountryNamesDict == nullptr || !holidayCountryNamesDict->Exists(key)) {
    return "no name for key:" + std::string(key);
  }
  plistDict& names = holidayCountryNamesDict->child(key);
  if (names.Exists(localization)) return names.GetValue(localization);
  if (names.Exists("en")) return names.GetValue("en");
  return "no localization for key:" + std::string(key);
}

const std::vector<OTBankHolidays::RuleEntry>& OTBankHolidays::RuleTable() {
  using B = OTBankHolidays;
  // Built on the first call and shared by all objects. The key texts must match the data file
  // exactly, and some differ from their method in case: "CACivicholiday" runs CACivicHoliday and
  // "CAChristmasDay" runs CAChristmasday. Keep the key as it is when renaming a method.
  static const std::vector<RuleEntry> table = {
      {"NewYearsDay", &B::NewYearsDay},
      {"Epiphany", &B::Epiphany},
      {"GoodFriday", &B::GoodFriday},
      {"EasterDay", &B::EasterDay},
      {"EasterMonday", &B::EasterMonday},
      {"AscensionDay", &B::AscensionDay},
      {"AssumptionDay", &B::AssumptionDay},
      {"AllSaintsDay", &B::AllSaintsDay},
      {"ArmisticeDay", &B::ArmisticeDay},
      {"WhitSunday", &B::WhitSunday},
      {"WhitMonday", &B::WhitMonday},
      {"ChristmasEve", &B::ChristmasEve},
      {"ChristmasDay", &B::ChristmasDay},
      {"BoxingDay", &B::BoxingDay},
      {"NewYearsEve", &B::NewYearsEve},
      {"MayDay", &B::MayDay},
      {"MaundyThursday", &B::MaundyThursday},
      {"AUNewYearsDay", &B::AUNewYearsDay},
      {"AUAustraliaDay", &B::AUAustraliaDay},
      {"AUANZACDay", &B::AUANZACDay},
      {"AUEasterMonday", &B::AUEasterMonday},
      {"AUQueensBirthDay", &B::AUQueensBirthday},
      {"AULabourDay", &B::AULabourDay},
      {"AUNSWBankHoliday", &B::AUNSWBankHoliday},
      {"AUChristmasDay", &B::AUChristmasDay},
      {"AUBoxingDay", &B::AUBoxingDay},
      {"BENationalHoliday", &B::BENationalHoliday},
      {"CANewYearsDay", &B::CANewYearsDay},
      {"CAVictoriaDay", &B::CAVictoriaDay},
      {"CACanadaDay", &B::CACanadaDay},
      {"CACivicholiday", &B::CACivicHoliday},
      {"CALabourDay", &B::CALabourDay},
      {"CAThanksgivingDay", &B::CAThanksgivingDay},
      {"CARemembranceDay", &B::CARemembranceDay},
      {"CAChristmasDay", &B::CAChristmasday},
      {"CABoxingDay", &B::CABoxingDay},
      {"CNNewYearsDay", &B::CNNewYearsDay},
      {"CNNewYearsDay1", &B::CNNewYearsDay1},
      {"CNNewYearsDay2", &B::CNNewYearsDay2},
      {"CNNewYearsDay3", &B::CNNewYearsDay3},
      {"CNNewYearsDay4", &B::CNNewYearsDay4},
      {"CNNewYearsDay5", &B::CNNewYearsDay5},
      {"CNNewYearsDay6", &B::CNNewYearsDay6},
      {"CHNationalHoliday", &B::CHNationalHoliday},
      {"CHBerchtoldsDay", &B::CHBerchtoldsDay},
      {"DKGeneralPrayerDay", &B::DKGeneralPrayerDay},
      {"DKConstitutionDay", &B::DKConstitutionDay},
      {"DKBankHoliday", &B::DKBankHoliday},
      {"ITRepublicDay", &B::ITRepublicDay},
      {"JPNewYearsDay", &B::JPNewYearsDay},
      {"JPBankHoliday1", &B::JPBankHoliday1},
      {"JPBankHoliday2", &B::JPBankHoliday2},
      {"JPBankHoliday3", &B::JPBankHoliday3},
      {"JPEmperorsBirthday", &B::JPEmperorsBirthday},
      {"JPLabourThanksgivingDay", &B::JPLabourThanksgivingDay},
      {"JPNationalCultureDay", &B::JPNationalCultureDay},
      {"JPMarineDay", &B::JPMarineDay},
      {"JPShowaDay", &B::JPShowaDay},
      {"JPChildrensDay", &B::JPChildrensDay},
      {"JPConstitutionMemorialDay", &B::JPConstitutionMemorialDay},
      {"JPGreeneryDay", &B::JPGreeneryDay},
      {"JPNationalFoundationDay", &B::JPNationalFoundationDay},
      {"JPComingOfAgeDay", &B::JPComingOfAgeDay},
      {"JPHealthAndSportsDay", &B::JPHealthAndSportsDay},
      {"JPRespectForTheAgedDay", &B::JPRespectForTheAgedDay},
      {"JPAutumnalEquinox", &B::JPAutumnalEquinox},
      {"JPVernalEquinox", &B::JPVernalEquinox},
      {"NOConstitutionDay", &B::NOConstitutionDay},
      {"NZNewYearsDay", &B::NZNewYearsDay},
      {"NZDayAfterNewYear", &B::NZDayAfterNewYear},
      {"NZANZACDay", &B::NZANZACDay},
      {"NZWaitangiDay", &B::NZWaitangiDay},
      {"NZQueensBirthDay", &B::NZQueensBirthDay},
      {"NZBoxingDay", &B::NZBoxingDay},
      {"NZLabourDay", &B::NZLabourDay},
      {"SANewYearsDay", &B::SANewYearsDay},
      {"SAChristmasDay", &B::SAChristmasDay},
      {"SADayOfGoodwill", &B::SADayOfGoodwill},
      {"SADayOfReconciliation", &B::SADayOfReconciliation},
      {"SAFamilyDay", &B::SAFamilyDay},
      {"SAFreedomDay", &B::SAFreedomDay},
      {"SAHeritageDay", &B::SAHeritageDay},
      {"SAHumanRightsDay", &B::SAHumanRightsDay},
      {"SANationalWomensDay", &B::SANationalWomensDay},
      {"SAWorkersDay", &B::SAWorkersDay},
      {"SAYouthDay", &B::SAYouthDay},
      {"SEMidsummerEve", &B::SEMidsummerEve},
      {"UKBoxingDay", &B::UKBoxingDay},
      {"UKChristmasDay", &B::UKChristmasDay},
      {"UKEarlyMayBankHoliday", &B::UKEarlyMayBankHoliday},
      {"UKNewYearsDay", &B::UKNewYearsDay},
      {"UKLateMayBankHoliday", &B::UKLateMayBankHoliday},
      {"UKSummerBankHoliday", &B::UKSummerBankHoliday},
      {"UKRoyalWeddingCelebration2011", &B::UKRoyalWeddingCelebration2011},
      {"UKDiamondJubileeCelebration2012", &B::UKDiamondJubileeCelebration2012},
      {"USNewYearsDay", &B::USNewYearsDay},
      {"USChristmasDay", &B::USChristmasDay},
      {"USColumbusDay", &B::USColumbusDay},
      {"USIndependenceDay", &B::USIndependenceDay},
      {"USLaborDay", &B::USLaborDay},
      {"USMemorialDay", &B::USMemorialDay},
      {"USLutherKingsBirthday", &B::USLutherKingsBirthday},
      {"USPresidentsDay", &B::USPresidentsDay},
      {"USThanksGiving", &B::USThanksGiving},
      {"USVeteransDay", &B::USVeteransDay},
  };
  return table;
}

// Keys compare as exact texts.
OTBankHolidays::Rule OTBankHolidays::FindRule(std::string_view key) {
  // The index is filled once from the rule table. Its keys are views of the table's string
  // literals, which last as long as the program. If a key were listed twice, the first entry would
  // win, since emplace does not overwrite.
  static const std::unordered_map<std::string_view, Rule> index = [] {
    std::unordered_map<std::string_view, Rule> map;
    for (const auto& entry : RuleTable()) map.emplace(entry.key, entry.rule);
    return map;
  }();
  const auto found = index.find(key);
  return found == index.end() ? nullptr : found->second;
}

std::int32_t OTBankHolidays::GetHolidayDaynumber(std::string_view key, std::int32_t year) {
  // A refused year returns before inLieu is emptied, so the mark of the preceding lookup remains.
  if (year < kFirstYear || year > kLastYear) {
    error = "year is out of range";
    return -1;
  }
  // A mark left by the previous holiday would otherwise be appended to the name of this one.
  inLieu.clear();
  // A rule may itself return -1 for a year without the holiday; error is then not set here, so the
  // return value alone does not tell the cases apart.
  if (const Rule rule = FindRule(key)) return (this->*rule)(year);
  error = "unknown holiday";
  return -1;
}

void OTBankHolidays::FillCountryKeyNameArrays(std::vector<std::string>& keys, std::vector<std::string>& names,
                                              std::int32_t& status) {
  // On this failure the caller's arrays keep their former contents.
  if (holidayCountriesDict == nullptr) {
    status = -1;
    return;
  }
  keys.clear();
  names.clear();
  plistDict& countries = *holidayCountriesDict;
  countries.MoveFirst();
  while (!countries.eof) {
    std::string key = countries.CurrentKey();
    // The end is tested again after the key is read, so a key fetched as the cursor reaches the
    // end is not listed.
    if (countries.eof) break;
    // The name is looked up first, because the next line moves the key away.
    names.push_back(GetCountryNameForKey(key));
    keys.push_back(std::move(key));
    countries.MoveNext();
  }
  // The names are sorted and the country keys move along with them. Names that fold to the same
  // key are ordered by their exact text, and the zero character in between makes a shorter folded
  // name sort before a longer one that begins with it.
  SortTogether<std::string>(names, keys, [](const std::string& name) { return SortKey(name) + '\0' + name; });
  status = 0;
}

void OTBankHolidays::FillHolidayKeyNameDaynumberArrays(std::string_view country, std::int32_t year,
                                                       std::vector<std::string>& names, std::vector<std::int32_t>& days,
                                                       std::int32_t& status) {
  if (holidayCountryNamesDict == nullptr) {
    status = -1;
    return;
  }
  names.clear();
  days.clear();
  // A country the table lacks has no holidays; it is not added to the table, which would bring
  // it into the country list.
  if (!holidayCountriesDict->Exists(country)) {
    // The arrays were emptied above, so an unknown country gives empty lists and status 0, not an
    // error.
    status = 0;
    return;
  }
  plistDict& list = holidayCountriesDict->child(country);
  const std::int32_t count = list.count();
  for (std::int32_t i = 0; i < count; ++i) {
    // The entries of the array are addressed by their position written as text: "0", "1" and so
    // on.
    const std::string key = list.GetString(std::to_string(i));
    const std::int32_t n = GetHolidayDaynumber(key, year);
    // The -1 test comes first so that no weekday is asked of a failed lookup. An unknown key or a
    // year out of range only drops the entry; the status stays 0 and the reason is left in error.
    // Holidays that stay on a Saturday or Sunday are dropped as well.
    if (n != -1 && NoWeekendDay(n)) {
      days.push_back(n);
      // inLieu still belongs to the holiday just looked up; the next pass empties it, so it has to
      // be read here.
      names.push_back(GetHolidayName(key) + inLieu);
    }
  }
  // Two holidays on the same day both stay in the list, in the order of the country's array.
  SortTogether<std::int32_t>(days, names, [](std::int32_t day) { return day; });
  status = 0;
}

void OTBankHolidays::FillCountryKeyNameArrays() {
  std::int32_t status = 0;
  FillCountryKeyNameArrays(CountryKeys, CountryNames, status);
  // err reports only whether a table was missing; failed holiday lookups show in error instead.
  err = status;
}

void OTBankHolidays::FillHolidayKeyNameDaynumberArrays(std::string_view country, std::int32_t year) {
  std::int32_t status = 0;
  FillHolidayKeyNameDaynumberArrays(country, year, HolidayNames, HolidayDaynumbers, status);
  err = status;
}
