// The main window's life-table country and year pop-ups: the rows a stored table name selects,
// the table loaded for the calculations, the year kept across a change of country, and the
// check of the country rows against the index. The switch, the pop-up handlers and this
// folder's steps are real, over a folder of small life-table files.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "lifetablebundle.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/popups/lifetablepopups.h"
#include "mainwindow/popups/popupssteps.h"

namespace {

struct LifeTablePopups : ::testing::Test, MainWindowFixture {
  LifeTablePopups() { tables.UseOwnFolder(fakes); }
  void Tables(std::initializer_list<std::string> names) { tables.Write(names); }
  // The window opened on the index of the folder as it is now, with the stored name.
  WMain& OpenWith(const std::string& stored, const std::string& lang = "en") {
    texts::SetCurrentLanguage(lang);
    tables.Scan();
    WMain& w = Open([](WMainSteps& s) { BindPopupsSteps(s); });
    w.PopupLifeTableCountry.SetupCountries();
    w.LastCalc = 0;
    w.values->MainWindowLifeTableName = stored;
    log.Clear();
    return w;
  }
  // The source line of the table the calculations use.
  std::string Loaded() { return w().lifeTable.source; }

  LifeTableBundle tables{lifeTables};
};

}  // namespace

TEST_F(LifeTablePopups, TheStoredTableIsSelectedAndLoaded) {
  Tables({"HMD US 2010 F", "HMD US 2010 M", "HMD US 2008 F", "HMD FR 2010 F"});
  for (std::int32_t id : {Calc::Probability, Calc::TemporaryLifeAnnuityPayment}) {
    WMain& w = OpenWith("HMD US 2008 F");
    w.ChangeCalculation(id);
    EXPECT_EQ(w.PopupLifeTableCountry.CountryIDSet, "US") << id;
    EXPECT_EQ(w.PopupLifeTableCountry.Text(), "United States") << id;
    EXPECT_EQ(w.PopupLifeTableYear.TableSet, "HMD US 2008 F") << id;
    EXPECT_EQ(w.PopupLifeTableYear.Text(), "2008 F") << id;
    EXPECT_EQ(Loaded(), "HMD US 2008 F") << id;
    EXPECT_EQ(log.Count("ReadLifeTable"), 1) << id;
    EXPECT_EQ(w.values->MainWindowLifeTableName, "HMD US 2008 F") << id;
  }
}

// A table that has gone gives way to its country's first table, or to the default country's;
// the stored name stays until the user picks a row.
TEST_F(LifeTablePopups, AMissingTableFallsBackWithoutForgettingTheName) {
  struct Case {
    const char* lang;
    std::string stored;
    const char* country;
    const char* loaded;
  };
  const Case cases[] = {
      {"en", "HMD US 2009 F", "US", "HMD US 2010 F"},  // gone, other US tables present
      {"en", "HMD CA 2009 F", "US", "HMD US 2010 F"},  // no table of the country left
      {"en", "", "US", "HMD US 2010 F"},               // nothing stored: the language's default
      {"nl", "", "NL", "HMD NL 2009 M"},
      {"en", "HMD US 2010", "US", "HMD US 2010 F"},  // not four fields: names no table
  };
  Tables({"HMD US 2010 F", "HMD US 2010 M", "HMD US 2008 F", "HMD FR 2010 F", "HMD NL 2009 M"});
  for (const Case& c : cases) {
    WMain& w = OpenWith(c.stored, c.lang);
    w.ChangeCalculation(Calc::WholeLifeAnnuityPremium);
    EXPECT_EQ(w.PopupLifeTableCountry.CountryIDSet, c.country) << c.lang << " '" << c.stored << "'";
    EXPECT_EQ(w.PopupLifeTableYear.ListIndex(), 0) << c.lang << " '" << c.stored << "'";
    EXPECT_EQ(Loaded(), c.loaded) << c.lang << " '" << c.stored << "'";
    EXPECT_EQ(w.values->MainWindowLifeTableName, c.stored);
  }
}

TEST_F(LifeTablePopups, ATableRemovedSinceItWasStoredShowsTheCountrysFirstTable) {
  Tables({"HMD US 2010 F", "HMD US 2010 M", "HMD US 2008 F"});
  tables.Remove("HMD US 2008 F");
  WMain& w = OpenWith("HMD US 2008 F");
  w.ChangeCalculation(Calc::Probability);
  EXPECT_EQ(w.PopupLifeTableCountry.CountryIDSet, "US");
  EXPECT_EQ(w.PopupLifeTableYear.Text(), "2010 F");
  EXPECT_EQ(Loaded(), "HMD US 2010 F");
  EXPECT_EQ(w.values->MainWindowLifeTableName, "HMD US 2008 F");
}

// The user's change of country keeps the year and gender where the new country has them, else
// the gender, else takes its first table; the year pop-up's handler stores and loads it.
TEST_F(LifeTablePopups, ACountryChangeKeepsYearAndGenderWhereItCan) {
  struct Case {
    const char* country;
    const char* selected;
  };
  const Case cases[] = {
      {"France", "HMD FR 2010 F"},       // the same year and gender
      {"Italy", "HMD IT 2005 F"},        // another year: the first of the gender
      {"Netherlands", "HMD NL 2009 M"},  // no F table: the first row
  };
  Tables({"HMD US 2010 F", "HMD US 2010 M", "HMD FR 2011 M", "HMD FR 2011 F", "HMD FR 2010 M", "HMD FR 2010 F",
          "HMD IT 2009 M", "HMD IT 2005 F", "HMD NL 2009 M", "HMD NL 2004 M"});
  for (const Case& c : cases) {
    WMain& w = OpenWith("HMD US 2010 F");
    w.Steps().InputFilled.Answer(true);
    w.ChangeCalculation(Calc::Probability);
    ASSERT_EQ(Loaded(), "HMD US 2010 F");
    log.Clear();
    const int row = w.PopupLifeTableCountry.ListCount();
    for (int r = 0; r < row; ++r)
      if (w.PopupLifeTableCountry.List(r) == c.country) w.PopupLifeTableCountry.SetListIndex(r);
    EXPECT_EQ(w.PopupLifeTableYear.TableSet, c.selected) << c.country;
    EXPECT_EQ(w.values->MainWindowLifeTableName, c.selected) << c.country;
    EXPECT_EQ(Loaded(), c.selected) << c.country;
    EXPECT_EQ(log.Count("Calculate"), 1) << c.country;
  }
}

TEST_F(LifeTablePopups, ACountryChangeWithoutAStoredNameTakesTheDefaultRows) {
  Tables({"HMD US 2010 F", "HMD FR 2010 M", "HMD FR 2010 F"});
  WMain& w = OpenWith("HMD FR 2010 M");
  w.ChangeCalculation(Calc::Probability);
  ASSERT_EQ(w.PopupLifeTableCountry.CountryIDSet, "FR");
  w.SetYearFromCountry("");
  EXPECT_EQ(w.PopupLifeTableCountry.CountryIDSet, "US");
  EXPECT_EQ(w.PopupLifeTableYear.TableSet, "HMD US 2010 F");
}

TEST_F(LifeTablePopups, TheCountryRowsMatchTheIndexExactly) {
  Tables({"HMD US 2010 F", "HMD FR 2010 F", "HMD IT 2005 M"});
  WMain& w = OpenWith("");
  EXPECT_TRUE(popups::PopupLifeTableCountriesMatchDictCountries(w));
  OTPopupCountryChoices& countries = w.PopupLifeTableCountry;
  const std::vector<std::string> filled = countries.CountryIDs;
  countries.CountryIDs.pop_back();
  EXPECT_FALSE(popups::PopupLifeTableCountriesMatchDictCountries(w)) << "a country of the index is missing";
  countries.CountryIDs = filled;
  countries.CountryIDs.push_back("NL");
  EXPECT_FALSE(popups::PopupLifeTableCountriesMatchDictCountries(w)) << "a country the index lacks";
  countries.CountryIDs = filled;
  countries.CountryIDs.back() = "NL";
  EXPECT_FALSE(popups::PopupLifeTableCountriesMatchDictCountries(w)) << "as many rows, one of them unknown";
  lifeTables = OTLifeTablesDictionary();
  countries.CountryIDs = {""};
  EXPECT_TRUE(popups::PopupLifeTableCountriesMatchDictCountries(w)) << "an empty index, no rows";
}
