// The country pop-up of the life tables: which localized countries it offers, its default row
// per language, selecting by country ID, and when Change reaches the owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lifetableindexfixture.h"
#include "lifetables/popupcountrychoices.h"
#include "platform/window.h"
#include "texts/popuplists.h"

namespace {

using Strings = std::vector<std::string>;

// The two lists run in step: the ID at a position belongs to the name at that position. The empty
// first entry never becomes a row, so Germany is entry 2 here but row 1 when every country is
// offered.
const Strings kNames{"", "Australia", "Germany", "United States", "France", "New Zealand"};
const Strings kIDs{"", "AU", "DE", "US", "FR", "NZ"};

// "name = ID" per row, and the default row.
Strings Show(const LifeTableCountryRows& rows) {
  // A name without an ID shows as "?", so lists of unequal length fail as a readable difference
  // instead of reading past the end.
  Strings out;
  for (size_t r = 0; r < rows.names.size(); ++r)
    out.push_back(rows.names[r] + " = " + (r < rows.ids.size() ? rows.ids[r] : "?"));
  out.push_back("default " + std::to_string(rows.defaultRow));
  return out;
}

// The country lists are globals that outlive a test. They are saved and replaced after the base
// set-up, and put back before the base tear-down, so a test may overwrite them freely.
class PopupCountryChoicesTest : public LifeTableIndexTest {
protected:
  void SetUp() override {
    LifeTableIndexTest::SetUp();
    savedNames_ = MGlobalsAndConstants::gPopupLifeTableCountryName;
    savedIDs_ = MGlobalsAndConstants::gPopupLifeTableCountryID;
    MGlobalsAndConstants::gPopupLifeTableCountryName = kNames;
    MGlobalsAndConstants::gPopupLifeTableCountryID = kIDs;
  }
  void TearDown() override {
    MGlobalsAndConstants::gPopupLifeTableCountryName = savedNames_;
    MGlobalsAndConstants::gPopupLifeTableCountryID = savedIDs_;
    LifeTableIndexTest::TearDown();
  }

private:
  Strings savedNames_;
  Strings savedIDs_;
};

}  // namespace

TEST_F(PopupCountryChoicesTest, CountriesAndDefaultRowPerLanguage) {
  // Germany and New Zealand each have one member file here, DEE and NZM, which is enough for the
  // grouped country to be offered.
  const OTLifeTablesDictionary& all =
      Index({"HMD AU 2000 F", "HMD DEE 2000 M", "NCHS US 2000 F", "HMD FR 2000 M", "HMD NZM 2000 F", "HMD IT 2000 F"});
  const Strings every{"Australia = AU", "Germany = DE", "United States = US", "France = FR", "New Zealand = NZ"};
  auto with = [](Strings rows, int defaultRow) {
    rows.push_back("default " + std::to_string(defaultRow));
    return rows;
  };
  // The default is a row of the pop-up, counted from 0: English gives United States, row 2, and
  // French gives France, row 3.
  struct Case {
    const char* language;
    Strings expected;
  } cases[] = {
      {"English", with(every, 2)}, {"French", with(every, 3)},
      {"German", with(every, 0)},  {"Dutch", with(every, 0)},  // no Dutch tables: the first row
      {"Italian", with(every, 0)},                             // Italian tables, but no Italian entry in the list
      {"", with(every, 0)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Show(LifeTableCountries(all, kNames, kIDs, c.language)), c.expected) << c.language;
}

TEST_F(PopupCountryChoicesTest, MissingCountriesShiftTheRowsAfterThem) {
  // Australia and France have no tables, so the later rows move up: United States is entry 3 of
  // the lists but row 1 here, and the default follows it.
  const OTLifeTablesDictionary& index = Index({"HMD DEW 2000 F", "NCHS US 2000 F", "HMD NZNM 2000 M"});
  EXPECT_EQ(Show(LifeTableCountries(index, kNames, kIDs, "English")),
            (Strings{"Germany = DE", "United States = US", "New Zealand = NZ", "default 1"}));

  // Only entries present in both lists: a name without an ID, or an ID without a name, is left out.
  const Strings shortIDs{"", "AU", "DE", "US"};
  const Strings shortNames{"", "Australia", "Germany"};
  // The IDs stop at US, so New Zealand loses its row although the index has its table.
  EXPECT_EQ(Show(LifeTableCountries(index, kNames, shortIDs, "English")),
            (Strings{"Germany = DE", "United States = US", "default 1"}));
  // The names stop at Germany. United States is gone and with it the English default, which falls
  // back to row 0.
  EXPECT_EQ(Show(LifeTableCountries(index, shortNames, kIDs, "English")), (Strings{"Germany = DE", "default 0"}));
  EXPECT_EQ(Show(LifeTableCountries(index, {}, {}, "English")), (Strings{"default 0"}));

  // The index is rebuilt from the folder, so the earlier files have to be removed before an empty
  // one can be had.
  for (const char* name : {"HMD DEW 2000 F", "NCHS US 2000 F", "HMD NZNM 2000 M"}) folder.Remove(name);
  EXPECT_EQ(Show(LifeTableCountries(Index({}), kNames, kIDs, "English")), (Strings{"default 0"}));
}

TEST_F(PopupCountryChoicesTest, SetupCountriesAndSelectingByID) {
  Index({"HMD AU 2000 F", "HMD DEU 2003 M", "NCHS US 2000 F"});
  OTPopupCountryChoices popup("PopupLifeTableCountry");
  popup.UseIndex(lifeTables);
  // Stores the country as it stands at the moment of each Change, which checks the number of
  // events and also that CountryIDSet is already updated when the handler runs.
  std::vector<std::string> seen;
  popup.Change.Handle([&] { seen.push_back(popup.CountryIDSet); });
  popup.SetupCountries();
  popup.SetupCountries();
  ASSERT_EQ(popup.ListCount(), 3) << "rows once, not twice";
  EXPECT_EQ(popup.List(0), "Australia");
  // The IDs keep an empty entry in front, so the ID of a row sits one place further on: row 2,
  // United States, is CountryIDs[3].
  EXPECT_EQ(popup.CountryIDs, (Strings{"", "AU", "DE", "US"}));
  EXPECT_EQ(popup.DefaultCountry, 2);
  EXPECT_EQ(popup.ListIndex(), -1) << "the fill selects nothing";
  EXPECT_TRUE(seen.empty());

  // The steps build on each other: each starts from the row the previous one left, and seen grows
  // over the whole run. "DEU" raises Change because it moves from row 1 to the default row 2.
  struct Step {
    const char* id;  // nullptr: SetDefault
    int row;
    Strings seen;
  } steps[] = {
      {nullptr, 2, {"US"}},
      {"DE", 1, {"US", "DE"}},         // any German table offers "DE"
      {"de", 1, {"US", "DE"}},         // the row already selected: nothing
      {"DEU", 2, {"US", "DE", "US"}},  // no row carries it: the default row
      {"AU", 0, {"US", "DE", "US", "AU"}},
      {"", 2, {"US", "DE", "US", "AU", "US"}},
  };
  for (const Step& s : steps) {
    const std::string what = s.id ? std::string("SetValueCountries \"") + s.id + "\"" : "SetDefault";
    if (s.id)
      popup.SetValueCountries(s.id);
    else
      popup.SetDefault();
    EXPECT_EQ(popup.ListIndex(), s.row) << what;
    EXPECT_EQ(seen, s.seen) << what;
  }

  texts::SetCurrentLanguage("de");
  popup.SetupCountries();
  // Filling again drops the selection, so the SetDefault below is a real change and brings
  // CountryIDSet from "US" to "AU".
  EXPECT_EQ(popup.ListIndex(), -1);
  EXPECT_EQ(popup.DefaultCountry, 0);
  popup.SetDefault();
  EXPECT_EQ(popup.ListIndex(), 0);
  EXPECT_EQ(popup.CountryIDSet, "AU");

  // Several rows with one ID: the last of them.
  MGlobalsAndConstants::gPopupLifeTableCountryName = {"", "Deutschland", "Australien", "Germany"};
  MGlobalsAndConstants::gPopupLifeTableCountryID = {"", "DE", "AU", "DE"};
  popup.SetupCountries();
  popup.SetValueCountries("DE");
  EXPECT_EQ(popup.ListIndex(), 2);
}

TEST_F(PopupCountryChoicesTest, NothingToOffer) {
  // Japan is in the index but not in the lists of names and IDs, so it gives no row.
  Index({"HMD JP 2000 F"});
  OTPopupCountryChoices popup("PopupLifeTableCountry");
  popup.UseIndex(lifeTables);
  int changes = 0;
  popup.Change.Handle([&] { ++changes; });
  popup.SetupCountries();
  EXPECT_EQ(popup.ListCount(), 0);
  EXPECT_EQ(popup.CountryIDs, Strings{""});
  popup.SetDefault();
  // An unknown ID falls back to the default row, but with no rows there is nothing to select and
  // nothing to raise.
  popup.SetValueCountries("JP");
  EXPECT_EQ(popup.ListIndex(), -1);
  EXPECT_EQ(changes, 0);

  OTPopupCountryChoices unlisted("PopupLifeTableCountry");
  unlisted.SetupCountries();
  EXPECT_EQ(unlisted.ListCount(), 0) << "a pop-up given no index offers nothing";
}

TEST_F(PopupCountryChoicesTest, OpeningAndAChangeWithoutARow) {
  Index({"HMD AU 2000 F", "NCHS US 2000 F"});
  platform::Window w("W");
  auto& popup = w.Add<OTPopupCountryChoices>("PopupLifeTableCountry");
  popup.UseIndex(lifeTables);
  int changes = 0, opens = 0;
  popup.Change.Handle([&] { ++changes; });
  // The handler has to be in place before Show, which raises Open. It fills the pop-up first, as
  // selecting by ID needs the rows.
  popup.Open.Handle([&] {
    ++opens;
    popup.SetupCountries();
    popup.SetValueCountries("AU");
  });
  w.Show();
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(popup.ListIndex(), 0);
  EXPECT_EQ(changes, 0) << "a selection during Open reaches nobody";
  EXPECT_EQ(popup.CountryIDSet, "");

  // Moves from row 0, Australia, to the default row 1, United States; as the window is now open,
  // the owner hears of it.
  popup.SetDefault();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(popup.CountryIDSet, "US");
  popup.SetListIndex(-1);
  EXPECT_EQ(changes, 2) << "a change to no row is passed on";
  EXPECT_EQ(popup.CountryIDSet, "US") << "and keeps the last country";
}
