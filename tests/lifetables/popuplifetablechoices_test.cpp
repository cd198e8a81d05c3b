// The year and gender pop-up of the life tables: which rows a country gets from the index and in
// what order, the file name behind each row, and when Change reaches the owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lifetableindexfixture.h"
#include "lifetables/popuplifetablechoices.h"
#include "platform/fakes.h"
#include "platform/window.h"

namespace {

using Rows = std::vector<LifeTableRow>;

// "text = file name" per row, so that a failure shows both columns side by side.
std::vector<std::string> ShowRows(const Rows& rows) {
  std::vector<std::string> out;
  for (const LifeTableRow& row : rows) out.push_back(row.text + " = " + row.fileName);
  return out;
}

// Pairs each row with its file name. The two lists must be equally long, since a row number is
// used as the index into TableFileNames; a missing name shows as "?" and the size check reports it
// as well.
std::vector<std::string> ShowPopup(const OTPopupLifeTableChoices& popup) {
  Rows rows;
  for (int r = 0; r < popup.ListCount(); ++r)
    rows.push_back({popup.List(r), r < static_cast<int>(popup.TableFileNames.size()) ? popup.TableFileNames[r] : "?"});
  EXPECT_EQ(popup.TableFileNames.size(), static_cast<size_t>(popup.ListCount())) << "rows and file names in step";
  return ShowRows(rows);
}

// The rows of both genders of every year from newest down to oldest, "NCHS" files.
Rows UnitedStatesRows(int newest, int oldest) {
  // Two rows per year, F before M, so a year's F row is 2 * (newest - year). With 2010 as the
  // newest, 2004 M is row 2 * 6 + 1 = 13.
  Rows rows;
  for (int year = newest; year >= oldest; --year)
    for (const char* gender : {"F", "M"})
      rows.push_back({std::to_string(year) + " " + gender, "NCHS US " + std::to_string(year) + " " + gender});
  return rows;
}

std::vector<std::string> UnitedStatesFiles(int newest, int oldest) {
  std::vector<std::string> names;
  for (const LifeTableRow& row : UnitedStatesRows(newest, oldest)) names.push_back(row.fileName);
  return names;
}

class PopupLifeTableChoicesTest : public LifeTableIndexTest {
protected:
  // Writes the files itself and then calls Index with no names, which leaves only the rebuild to
  // do. The content does not matter, as rows are made from the indexed names.
  void IndexFiles(const std::vector<std::string>& names) {
    for (const std::string& name : names) folder.Write(name, "x\n");
    Index({});
  }
};

}  // namespace

TEST_F(PopupLifeTableChoicesTest, RowsOfACountryFromTheIndex) {
  std::vector<std::string> files = UnitedStatesFiles(2010, 2000);
  for (int year = 2012; year >= 2000; --year)
    for (const char* gender : {"F", "M"}) files.push_back("HMD FR " + std::to_string(year) + " " + gender);
  // 1990 F is written as a decoy: it is in the index, but the expected rows of FR skip it.
  for (const char* name : {"HMD FR 1965 F", "HMD FR 1965 M", "HMD FR 1990 F"}) files.push_back(name);
  // Written West first and M before F, so the expected order (whole country, East, West, each F
  // before M) cannot simply be the order of writing.
  for (const char* id : {"DEW", "DEE", "DEU", "NZNM", "NZM", "NZL"})
    for (const char* gender : {"M", "F"}) files.push_back(std::string("HMD ") + id + " 2005 " + gender);
  // Single files for the special cases below: years outside a range, a country without a range,
  // and IE with two sources for the same keys.
  for (const char* name : {"HMD CA 2003 M", "NCHS US 1999 F", "HMD US 2011 M", "HMD XX 2005 F", "HMD CL 2006 F",
                           "HMD CL 2005 M", "CSO IE 2002 F", "HMD IE 2002 F", "HMD BY 2013 F"})
    files.push_back(name);
  IndexFiles(files);

  // The range gives 13 years of two rows, 26 in all, newest first; the two rows of 1965 follow as
  // 27 and 28.
  Rows france;
  for (int year = 2012; year >= 2000; --year)
    for (const char* gender : {"F", "M"})
      france.push_back({std::to_string(year) + " " + gender, "HMD FR " + std::to_string(year) + " " + gender});
  france.push_back({"1965 F", "HMD FR 1965 F"});
  france.push_back({"1965 M", "HMD FR 1965 M"});

  struct Case {
    const char* country;
    Rows rows;
  } cases[] = {
      // Newest first, F before M; neither 1999 nor 2011 lies in the range of "US".
      {"US", UnitedStatesRows(2010, 2000)},
      {"us", UnitedStatesRows(2010, 2000)},
      // 1965 after the range; 1990 lies in neither.
      {"FR", france},
      {"DE",
       {{"2005 F", "HMD DEU 2005 F"},
        {"2005 M", "HMD DEU 2005 M"},
        {"2005 East F", "HMD DEE 2005 F"},
        {"2005 East M", "HMD DEE 2005 M"},
        {"2005 West F", "HMD DEW 2005 F"},
        {"2005 West M", "HMD DEW 2005 M"}}},
      {"NZ",
       {{"2005 F", "HMD NZL 2005 F"},
        {"2005 M", "HMD NZL 2005 M"},
        {"2005 Maori F", "HMD NZM 2005 F"},
        {"2005 Maori M", "HMD NZM 2005 M"},
        {"2005 Non-Maori F", "HMD NZNM 2005 F"},
        {"2005 Non-Maori M", "HMD NZNM 2005 M"}}},
      {"CA", {{"2003 M", "HMD CA 2003 M"}}},
      // Two sources for one table: one row, the name the index kept.
      {"IE", {{"2002 F", "HMD IE 2002 F"}}},
      {"BY", {{"2013 F", "HMD BY 2013 F"}}},
      {"CL", {{"2005 M", "HMD CL 2005 M"}}},
      // No range: no rows, whatever the index holds.
      {"XX", {}},
      {"DEU", {}},
      {"", {}},
      // A range without tables.
      {"JP", {}},
  };
  // Compared as text, so a failure prints rows and file names instead of raw structures.
  for (const Case& c : cases)
    EXPECT_EQ(ShowRows(LifeTableYearRows(lifeTables, c.country)), ShowRows(c.rows)) << c.country;
}

TEST_F(PopupLifeTableChoicesTest, RowsFollowTheLanguage) {
  // Only two words are translated. "Maori" has no entry and has to appear unchanged, as the rows
  // below expect.
  texts::SetTranslations("de", {{"LocWindowTables.East", "Ost"}, {"LocWindowTables.NonMaori", "Nicht-Maori"}});
  texts::SetCurrentLanguage("de");
  Index({"HMD DEE 2001 M", "HMD NZM 2001 F", "HMD NZNM 2001 F"});
  // In these rows the part of the country stands between year and gender, and it is translated
  // while the file name behind the row stays as it is.
  EXPECT_EQ(ShowRows(LifeTableYearRows(lifeTables, "DE")), ShowRows({{"2001 Ost M", "HMD DEE 2001 M"}}));
  EXPECT_EQ(ShowRows(LifeTableYearRows(lifeTables, "NZ")),
            ShowRows({{"2001 Maori F", "HMD NZM 2001 F"}, {"2001 Nicht-Maori F", "HMD NZNM 2001 F"}}));
  // The leading space belongs to the result, so it can be appended directly to the text before it,
  // and a country without extra info adds nothing.
  EXPECT_EQ(OTPopupLifeTableChoices::CountryNameExtraInfo("DEE"), " Ost");
}

TEST_F(PopupLifeTableChoicesTest, SetupCountryRebuildsWithoutSelectingOrRaising) {
  IndexFiles(UnitedStatesFiles(2010, 2000));
  OTPopupLifeTableChoices popup("PopupLifeTableYear");
  popup.UseIndex(lifeTables);
  int changes = 0;
  popup.Change.Handle([&] { ++changes; });
  popup.SetupCountry("US");
  // Makes a selection first, so that the second SetupCountry has something to lose: the row goes
  // back to -1, no Change is raised, and TableSet keeps the last table.
  popup.SetTable("NCHS US 2004 M");
  ASSERT_EQ(changes, 1);
  popup.SetupCountry("US");
  EXPECT_EQ(ShowPopup(popup), ShowRows(UnitedStatesRows(2010, 2000))) << "the same rows once, not twice";
  EXPECT_EQ(popup.ListIndex(), -1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(popup.TableSet, "NCHS US 2004 M");

  // A country without a range empties rows and file names together, so no stale name is left
  // behind a row that has gone.
  popup.SetupCountry("XX");
  EXPECT_EQ(popup.ListCount(), 0);
  EXPECT_TRUE(popup.TableFileNames.empty());
  popup.SetDefault();
  // The name is still in the index and in TableSet, but no row carries it any more, so the call
  // neither selects nor raises.
  popup.SetTable("NCHS US 2004 M");
  EXPECT_EQ(popup.ListIndex(), -1) << "no rows: no selection";
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(popup.TableSet, "NCHS US 2004 M");

  OTPopupLifeTableChoices unlisted("PopupLifeTableYear");
  unlisted.SetupCountry("US");
  EXPECT_EQ(unlisted.ListCount(), 0) << "a pop-up given no index offers nothing";
}

TEST_F(PopupLifeTableChoicesTest, SelectingATable) {
  IndexFiles(UnitedStatesFiles(2010, 2000));
  OTPopupLifeTableChoices popup("PopupLifeTableYear");
  popup.UseIndex(lifeTables);
  std::vector<std::string> seen;
  popup.Change.Handle([&] { seen.push_back(popup.TableSet); });
  popup.SetupCountry("US");
  // The steps run in order on one pop-up, and seen holds all events so far. "HMD US 2001 F"
  // differs from the row of 2001 only in its source, so no row matches and the default row 0 is
  // taken. The last step falls back to row 0 too, but that is already selected, so nothing is
  // added.
  struct Step {
    const char* table;  // nullptr: SetDefault
    int row;
    std::vector<std::string> seen;
  } steps[] = {
      {"NCHS US 2004 M", 13, {"NCHS US 2004 M"}},
      {"nchs us 2004 m", 13, {"NCHS US 2004 M"}},  // the row already selected: nothing
      {nullptr, 0, {"NCHS US 2004 M", "NCHS US 2010 F"}},
      {"NCHS US 2001 F", 18, {"NCHS US 2004 M", "NCHS US 2010 F", "NCHS US 2001 F"}},
      {"HMD US 2001 F", 0, {"NCHS US 2004 M", "NCHS US 2010 F", "NCHS US 2001 F", "NCHS US 2010 F"}},
      {"", 0, {"NCHS US 2004 M", "NCHS US 2010 F", "NCHS US 2001 F", "NCHS US 2010 F"}},
  };
  for (const Step& s : steps) {
    const std::string what = s.table ? std::string("SetTable ") + s.table : "SetDefault";
    if (s.table)
      popup.SetTable(s.table);
    else
      popup.SetDefault();
    EXPECT_EQ(popup.ListIndex(), s.row) << what;
    EXPECT_EQ(seen, s.seen) << what;
  }
}

TEST_F(PopupLifeTableChoicesTest, OpeningAndAChangeWithoutARow) {
  IndexFiles(UnitedStatesFiles(2002, 2000));
  platform::Window w("W");
  auto& popup = w.Add<OTPopupLifeTableChoices>("PopupLifeTableYear");
  popup.UseIndex(lifeTables);
  int changes = 0;
  popup.Change.Handle([&] { ++changes; });
  // Runs inside Show, before the pop-up counts as open. The rows are 2002 F, 2002 M, 2001 F and so
  // on, which puts the chosen table at row 2.
  popup.Open.Handle([&] {
    popup.SetupCountry("US");
    popup.SetTable("NCHS US 2001 F");
  });
  w.Show();
  EXPECT_EQ(popup.ListIndex(), 2);
  EXPECT_EQ(changes, 0) << "a selection during Open reaches nobody";
  // The row is selected, but TableSet is not written during Open, so an owner cannot rely on it
  // until a later change.
  EXPECT_EQ(popup.TableSet, "");

  // Goes from row 2 to row 0. This is a real change after opening, so it raises the event and sets
  // TableSet.
  popup.SetDefault();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(popup.TableSet, "NCHS US 2002 F");
  popup.SetListIndex(-1);
  EXPECT_EQ(changes, 2) << "a change to no row is passed on";
  EXPECT_EQ(popup.TableSet, "NCHS US 2002 F") << "and keeps the last table";
}

// Unlike SetupCountry, this way of filling knows no range of years: US 1990 is offered here, and
// so is DEE as a country of its own.
TEST_F(PopupLifeTableChoicesTest, AddCountryOffersEveryIndexedTable) {
  IndexFiles({"NCHS US 2005 F", "HMD US 1990 M", "HMD US 1990 F", "HMD DEW 2003 M", "HMD DEU 2003 F", "HMD DEE 1999 F",
              "HMD NZM 2001 M", "HMD NZNM 2001 F"});
  // The part of the country comes after the gender in these rows, "1999 F East", where
  // SetupCountry gives "2005 East F". Members are listed one after another, so DEU 2003 precedes
  // DEE 1999, which precedes DEW 2003.
  struct Case {
    const char* country;
    Rows rows;
  } cases[] = {
      // Years and genders in the index's order; each row names the file the index kept.
      {"US", {{"1990 F", "HMD US 1990 F"}, {"1990 M", "HMD US 1990 M"}, {"2005 F", "NCHS US 2005 F"}}},
      {"DE", {{"2003 F", "HMD DEU 2003 F"}, {"1999 F East", "HMD DEE 1999 F"}, {"2003 M West", "HMD DEW 2003 M"}}},
      {"NZ", {{"2001 M Maori", "HMD NZM 2001 M"}, {"2001 F Non-Maori", "HMD NZNM 2001 F"}}},
      {"DEE", {{"1999 F East", "HMD DEE 1999 F"}}},
      {"FR", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShowRows(LifeTableIndexRows(lifeTables, c.country)), ShowRows(c.rows)) << c.country;
    // A new pop-up for each case, so the rows compared come from this one call.
    OTPopupLifeTableChoices popup("PopupLifeTableYear");
    popup.UseIndex(lifeTables);
    popup.AddCountry(c.country);
    EXPECT_EQ(ShowPopup(popup), ShowRows(c.rows)) << c.country;
  }

  OTPopupLifeTableChoices popup("PopupLifeTableYear");

  popup.UseIndex(lifeTables);
  // Each call adds to the rows already there, so 2005 stays ahead of 1990. Years count down from
  // the first to the last, which is why 1990 to 1991 covers no year.
  popup.AddYearAndCountry(2005, 2005, "US");
  popup.AddYearAndCountry(1990, 1991, "US");  // first year before the last: nothing
  popup.AddYearAndCountry(1990, 1990, "US");
  EXPECT_EQ(ShowPopup(popup),
            ShowRows({{"2005 F", "NCHS US 2005 F"}, {"1990 F", "HMD US 1990 F"}, {"1990 M", "HMD US 1990 M"}}));

  // Only the members for a part of a country have extra text. DEU and NZ cover the whole and give
  // an empty string, and "dew" shows that case does not matter.
  struct Extra {
    const char* id;
    const char* text;
  } extras[] = {{"DEE", " East"}, {"dew", " West"}, {"NZM", " Maori"}, {"NZNM", " Non-Maori"},
                {"DEU", ""},      {"NZ", ""},       {"US", ""}};
  for (const Extra& e : extras) EXPECT_EQ(OTPopupLifeTableChoices::CountryNameExtraInfo(e.id), e.text) << e.id;
}

TEST(PopupLifeTableChoicesShipped, UnitedStatesTables) {
  platform::FakeServices fakes;  // resources: the source tree's bundle
  // Translations and the current language are global, so they are set here to keep the row texts
  // independent of tests that ran before.
  texts::ClearTranslations();
  texts::SetCurrentLanguage("en");
  OTLifeTablesDictionary lifeTables;
  lifeTables.Rebuild();
  OTPopupLifeTableChoices popup("PopupLifeTableYear");
  popup.UseIndex(lifeTables);
  popup.SetupCountry("US");
  // The bundle has to give all 22 rows, F and M for each of the 11 years, under exactly these file
  // names.
  EXPECT_EQ(ShowPopup(popup), ShowRows(UnitedStatesRows(2010, 2000)));
}
