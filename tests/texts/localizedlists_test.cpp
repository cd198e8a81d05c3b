/*
 * Checks the pop-up lists of months, quarters and life-table countries, and the release month that
 * depends on them. ReadLocalizedStrings reads a file from the resources folder, then
 * SetupResourceStrings fills the four global lists from it for the current language. Each list
 * begins with an empty element, so real entries count from 1. Some tests use the shipped
 * resources, others a small fixture with gaps, a missing folder or no read at all.
 */
#include <set>
#include <string>
#include <vector>

#include "testpaths.h"
#include "texts/loadstrings.h"
#include "texts/locwindowabout.h"
#include "texts/mlocalizedstrings.h"
#include "texts/popuplists.h"
#include "texts/programrelease.h"
#include "textstest.h"

namespace {

using MGlobalsAndConstants::gPopupLifeTableCountryID;
using MGlobalsAndConstants::gPopupLifeTableCountryName;
using MGlobalsAndConstants::gPopupMonth;
using MGlobalsAndConstants::gPopupQuarter;
using Strings = std::vector<std::string>;

// The lists and the file that was read are global and would outlive a test, so they are reset both
// before and after each one.
class LocalizedListsTest : public TextsTest {
protected:
  void SetUp() override {
    TextsTest::SetUp();
    Reset();
  }
  // Runs in the reverse order of SetUp: the lists are cleared before the base fixture is taken
  // down.
  void TearDown() override {
    Reset();
    TextsTest::TearDown();
  }
  static void Reset() {
    MLocalizedStrings::ForgetLocalizedStrings();
    // One empty string is also what SetupResourceStrings leaves in a list for which it finds no
    // entries.
    for (auto* list : {&gPopupMonth, &gPopupQuarter, &gPopupLifeTableCountryID, &gPopupLifeTableCountryName})
      list->assign(1, "");
  }
  // The order matters: the folder must be set before the file is read, and the language and the
  // file must be in place before SetupResourceStrings fills the lists.
  void Load(const std::filesystem::path& resources, const char* language) {
    fakes.folders.resources = resources;
    texts::SetCurrentLanguage(language);
    MLocalizedStrings::ReadLocalizedStrings();
    LoadStrings::SetupResourceStrings();
  }
  // The path is joined by literal concatenation, so CORVEX_TEST_DATA_DIR must expand to a string
  // literal.
  void LoadFixture(const char* language) { Load(CORVEX_TEST_DATA_DIR "/texts/lists", language); }
};

// The country IDs that the life-table pop-ups offer.
const std::set<std::string> kLifeTableCountries{"AT", "AU", "BE",  "BG", "BY", "CA",  "CH", "CL", "CZ", "DE",
                                                "DK", "EE", "ENW", "ES", "FI", "FR",  "HU", "IE", "IL", "IS",
                                                "IT", "JP", "LT",  "LU", "LV", "NIR", "NL", "NO", "NZ", "PL",
                                                "PT", "RU", "SCO", "SE", "SI", "SK",  "TW", "UA", "UK", "US"};

// Start-up reads the file on a thread of its own; the lists are those of a file read when needed.
TEST_F(LocalizedListsTest, TheFileReadAheadGivesTheListsOfTheFileReadNow) {
  for (const char* language : {"en", "de"}) {
    Load(CORVEX_RESOURCES_DIR, language);
    // Copies the lists, because the Reset that follows empties the globals.
    const std::vector<Strings> now{gPopupMonth, gPopupQuarter, gPopupLifeTableCountryID, gPopupLifeTableCountryName};
    // Without this, the lists of the first read would still be there and the comparison would pass
    // even if the read-ahead delivered nothing. The folder and language set by Load stay in use
    // for the second pass.
    Reset();
    MLocalizedStrings::ReadLocalizedStringsAhead();
    MLocalizedStrings::ReadLocalizedStrings();
    LoadStrings::SetupResourceStrings();
    EXPECT_FALSE(MLocalizedStrings::LocalizedStrings()->error) << MLocalizedStrings::LocalizedStrings()->errorMessage;
    EXPECT_EQ((std::vector<Strings>{gPopupMonth, gPopupQuarter, gPopupLifeTableCountryID, gPopupLifeTableCountryName}),
              now)
        << language;
    Reset();
  }
}

TEST_F(LocalizedListsTest, ShippedFileHoldsEveryListInEveryLanguage) {
  for (const char* language : {"en", "it", "fr", "nl", "de"}) {
    fakes.folders.resources = CORVEX_RESOURCES_DIR;
    // Read once before Load so that a broken file is reported with its own message before a size
    // assertion ends the test.
    MLocalizedStrings::ReadLocalizedStrings();
    EXPECT_FALSE(MLocalizedStrings::LocalizedStrings()->error) << MLocalizedStrings::LocalizedStrings()->errorMessage;
    Load(CORVEX_RESOURCES_DIR, language);
    // Sizes include the empty first element: 12 months give 13, 4 quarters 5, and 40 countries 41.
    ASSERT_EQ(gPopupMonth.size(), 13u) << language;
    ASSERT_EQ(gPopupQuarter.size(), 5u) << language;
    ASSERT_EQ(gPopupLifeTableCountryID.size(), 41u) << language;
    ASSERT_EQ(gPopupLifeTableCountryName.size(), 41u) << language;
    for (const Strings* list : {&gPopupMonth, &gPopupQuarter, &gPopupLifeTableCountryID, &gPopupLifeTableCountryName}) {
      EXPECT_EQ(list->front(), "") << language;
      for (std::size_t k = 1; k < list->size(); ++k) EXPECT_NE((*list)[k], "") << language << " element " << k;
    }
    // Together with the size of 41, equality with the 40 expected IDs also proves that no ID
    // repeats. The order of the IDs is not checked.
    EXPECT_EQ(std::set<std::string>(gPopupLifeTableCountryID.begin() + 1, gPopupLifeTableCountryID.end()),
              kLifeTableCountries)
        << language;
    EXPECT_EQ(std::set<std::string>(gPopupLifeTableCountryName.begin() + 1, gPopupLifeTableCountryName.end()).size(),
              40u)
        << language << ": country names repeat";
  }
}

TEST_F(LocalizedListsTest, ShippedListsFollowTheLanguage) {
  struct Case {
    const char* language;
    const char* january;
    const char* december;
    const char* germany;
  };
  for (const Case c : {Case{"en", "January", "December", "Germany"}, Case{"it", "gennaio", "dicembre", "Germania"},
                       Case{"fr", "janvier", "décembre", "Allemagne"}, Case{"nl", "januari", "december", "Duitsland"},
                       Case{"de", "Januar", "Dezember", "Deutschland"}}) {
    Load(CORVEX_RESOURCES_DIR, c.language);
    EXPECT_EQ(gPopupMonth[1], c.january) << c.language;
    EXPECT_EQ(gPopupMonth[12], c.december) << c.language;
    // The release month is the twelfth entry of the month list, so French gives "décembre 2014".
    EXPECT_EQ(MacPADConstants::LocalizedReleaseMonthYear(), std::string(c.december) + " 2014") << c.language;
    // The name beside the ID "DE", since the two lists run in parallel.
    std::string name;
    // Searches by ID instead of using a fixed position, as the order of countries may differ
    // between languages. If "DE" were absent, name would stay empty and the comparison would fail.
    for (std::size_t k = 1; k < gPopupLifeTableCountryID.size(); ++k)
      if (gPopupLifeTableCountryID[k] == "DE") name = gPopupLifeTableCountryName[k];
    EXPECT_EQ(name, c.germany) << c.language;
  }
}

// Joins both halves: the month list supplies "December 2014" for "%2" in the default version text.
TEST_F(LocalizedListsTest, EnglishVersionLineNamesTheReleaseMonth) {
  Load(CORVEX_RESOURCES_DIR, "en");
  EXPECT_EQ(LocWindowAbout::VersionInfo(), "Version 3.3.5\rDecember 2014\r");
}

TEST_F(LocalizedListsTest, ListsKeepTheFilesOrder) {
  LoadFixture("en");
  // Sorting as text would put "M10" before "M2", so this also shows that the entries are not
  // sorted.
  EXPECT_EQ(gPopupMonth, (Strings{"", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "M10", "M11", "M12"}));
  // Each country list takes its size from its own array.
  EXPECT_EQ(gPopupLifeTableCountryID, (Strings{"", "US"}));
  EXPECT_EQ(gPopupLifeTableCountryName, (Strings{"", "United States", "Canada"}));
}

// A list whose language the file lacks is filled in English, list by list; the release month
// does not fall back.
TEST_F(LocalizedListsTest, MissingLanguageFallsBackToEnglishPerList) {
  LoadFixture("fr");
  EXPECT_EQ(gPopupMonth.size(), 13u);
  // The month list has "M12" from English, yet the release month below is only " 2014", because it
  // looks for the French name alone.
  EXPECT_EQ(gPopupMonth[12], "M12");
  EXPECT_EQ(gPopupLifeTableCountryID, (Strings{"", "US"}));
  EXPECT_EQ(MacPADConstants::LocalizedReleaseMonthYear(), " 2014");
  // Neither the language nor English has quarters: only the empty element.
  EXPECT_EQ(gPopupQuarter, Strings{""});
  // The list holds one element, so index 1 is just past its end; PopupListElement answers with an
  // empty string.
  EXPECT_EQ(MGlobalsAndConstants::PopupListElement(gPopupQuarter, 1), "");
}

// A list that the language does have is not topped up from English: two Italian months give three
// elements, not thirteen.
TEST_F(LocalizedListsTest, PresentLanguageIsTakenAsItStands) {
  LoadFixture("it");
  EXPECT_EQ(gPopupMonth, (Strings{"", "primo", "secondo"}));
  EXPECT_EQ(gPopupQuarter, (Strings{"", "T1", "T2", "T3", "T4"}));
  EXPECT_EQ(gPopupLifeTableCountryName, (Strings{"", "Italia"}));
  // Its short month list has no twelfth month.
  EXPECT_EQ(MacPADConstants::LocalizedReleaseMonthYear(), " 2014");
  // Index 12 lies past the three elements and -1 before them; both give an empty string, while 2
  // is the last valid index.
  EXPECT_EQ(MGlobalsAndConstants::PopupListElement(gPopupMonth, 12), "");
  EXPECT_EQ(MGlobalsAndConstants::PopupListElement(gPopupMonth, -1), "");
  EXPECT_EQ(MGlobalsAndConstants::PopupListElement(gPopupMonth, 2), "secondo");
}

// A language entry that is a dictionary without element keys still ends: the count is taken
// before the elements are read.
TEST_F(LocalizedListsTest, DictionaryInPlaceOfArrayEnds) {
  LoadFixture("de");
  // Two entries are counted and each reads as an empty string, which with the leading element
  // makes three.
  EXPECT_EQ(gPopupQuarter, (Strings{"", "", ""}));
}

TEST_F(LocalizedListsTest, MissingFileLeavesOnlyTheEmptyElements) {
  fakes.folders.resources = fakes.folders.root / "nowhere";
  MLocalizedStrings::ReadLocalizedStrings();
  // Must be an ASSERT, since the next line dereferences the result. A failed read still leaves an
  // object, with its error set.
  ASSERT_TRUE(MLocalizedStrings::LocalizedStrings());
  EXPECT_TRUE(MLocalizedStrings::LocalizedStrings()->error);
  LoadStrings::SetupResourceStrings();
  for (const Strings* list : {&gPopupMonth, &gPopupQuarter, &gPopupLifeTableCountryID, &gPopupLifeTableCountryName})
    EXPECT_EQ(*list, Strings{""});
  EXPECT_EQ(MacPADConstants::LocalizedReleaseMonthYear(), " 2014");
}

// Unlike the missing file, no read is attempted here, so SetupResourceStrings must cope without
// any file object to take lists from.
TEST_F(LocalizedListsTest, NothingReadYetLeavesOnlyTheEmptyElements) {
  LoadStrings::SetupResourceStrings();
  EXPECT_EQ(gPopupMonth, Strings{""});
  EXPECT_EQ(MacPADConstants::LocalizedReleaseMonthYear(), " 2014");
}

}  // namespace
