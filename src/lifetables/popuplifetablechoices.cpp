/*
 * Turns the life-table index into pop-up rows in two ways: by counting down a range of years and
 * asking for each table, or by walking whatever the index holds for a country. Free functions
 * build plain row lists; the class's methods hand these to AddRows, which puts the texts into the
 * control and the file names into TableFileNames. StoreSelection goes from row to file name and
 * SetTable from file name to row, so both lists must keep the same order and length. Without an
 * index from UseIndex no rows are added.
 */
#include "lifetables/popuplifetablechoices.h"

#include <array>

#include "base/shownname.h"
#include "lifetables/lifetablesdictionary.h"
#include "plist/keyfold.h"
#include "texts/locwindowtables.h"

namespace {

constexpr std::int32_t kLastYear = 2000;

// The id is a grouped ID as the country pop-up offers it: "DE" has a range, "DEU" has none.
struct YearRange {
  std::int32_t first;
  std::string_view id;
};

// The newest year offered per country ID; every range runs down to kLastYear. Only these IDs
// get rows.
constexpr std::array<YearRange, 40> kYearRanges{{
    {2013, "BY"}, {2012, "BE"},  {2012, "ES"},  {2012, "FI"}, {2012, "FR"}, {2012, "JP"}, {2012, "PT"},  {2011, "AU"},
    {2011, "CA"}, {2011, "CH"},  {2011, "CZ"},  {2011, "DE"}, {2011, "DK"}, {2011, "EE"}, {2011, "ENW"}, {2011, "LT"},
    {2011, "LV"}, {2011, "NIR"}, {2011, "SCO"}, {2011, "SE"}, {2011, "UK"}, {2010, "AT"}, {2010, "BG"},  {2010, "IS"},
    {2010, "RU"}, {2010, "TW"},  {2010, "US"},  {2009, "HU"}, {2009, "IE"}, {2009, "IL"}, {2009, "IT"},  {2009, "LU"},
    {2009, "NL"}, {2009, "NO"},  {2009, "PL"},  {2009, "SI"}, {2009, "SK"}, {2008, "NZ"}, {2006, "UA"},  {2005, "CL"},
}};

// One index ID of a grouped country with the words its rows carry between the year and the
// gender ("East " in "2011 East F").
struct Group {
  // The ID as it stands in the file names; the index tree is searched with it.
  std::string id;
  // Ends in a blank unless empty, because the gender letter is joined directly to it.
  std::string label;
};

// The order of the groups is the order of the rows within a year, with the national tables first.
// An ungrouped ID gives one group with an empty label, so the callers treat all countries alike.
std::vector<Group> GroupsOf(std::string_view countryID) {
  if (plistkeys::Same(countryID, "DE"))
    return {{"DEU", ""}, {"DEE", LocWindowTables::East() + " "}, {"DEW", LocWindowTables::West() + " "}};
  if (plistkeys::Same(countryID, "NZ"))
    return {{"NZL", ""}, {"NZM", "Maori "}, {"NZNM", LocWindowTables::NonMaori() + " "}};
  return {{std::string(countryID), ""}};
}

// The name the index keeps for a country, year and gender; empty when it keeps none.
std::string IndexedFileName(const OTLifeTablesDictionary& index, std::string_view country, std::string_view year,
                            std::string_view gender) {
  // A null is passed on from level to level, so a missing country, year or gender ends in an empty
  // name.
  const plistDict* countryNode = index.Files ? index.Files->ChildNamed(country) : nullptr;
  const plistDict* yearNode = countryNode ? countryNode->ChildNamed(year) : nullptr;
  const plistDict* genderNode = yearNode ? yearNode->ChildNamed(gender) : nullptr;
  return genderNode ? genderNode->RawValue("filename") : std::string();
}

}  // namespace

// For "DE" from 2011 down to 2000 the loops try 12 years with 3 groups and 2 genders, so at most
// 72 rows. The year 2011 can give "2011 F", "2011 M", "2011 East F" and so on before 2010 starts.
std::vector<LifeTableRow> LifeTableYearRows(const OTLifeTablesDictionary& index, std::int32_t first, std::int32_t last,
                                            std::string_view countryID) {
  std::vector<LifeTableRow> rows;
  const std::vector<Group> groups = GroupsOf(countryID);
  for (std::int32_t year = first; year >= last; --year) {
    const std::string yearText = std::to_string(year);
    for (const Group& group : groups)
      for (const char* gender : {"F", "M"}) {
        // The question is put with the group's own ID, not with "DE", which would be answered yes
        // for any of the three groups and make a national row from a table of the east.
        if (!index.HasKeys(group.id, year, gender)) continue;
        rows.push_back({yearText + " " + group.label + gender, IndexedFileName(index, group.id, yearText, gender)});
      }
  }
  return rows;
}

std::vector<LifeTableRow> LifeTableYearRows(const OTLifeTablesDictionary& index, std::string_view countryID) {
  for (const YearRange& range : kYearRanges) {
    if (!plistkeys::Same(range.id, countryID)) continue;
    std::vector<LifeTableRow> rows = LifeTableYearRows(index, range.first, kLastYear, countryID);
    if (plistkeys::Same(countryID, "FR")) {
      // The same year as first and last makes the loop run once, which gives at most "1965 F" and
      // "1965 M". They are appended, so the newest table stays in row 0, where SetDefault looks.
      std::vector<LifeTableRow> older = LifeTableYearRows(index, 1965, 1965, countryID);
      rows.insert(rows.end(), older.begin(), older.end());
    }
    return rows;
  }
  return {};
}

std::vector<LifeTableRow> LifeTableIndexRows(const OTLifeTablesDictionary& index, std::string_view countryID) {
  std::vector<LifeTableRow> rows;
  // Each group's ID comes back through this function and takes the path below. All years of one
  // group therefore precede the next group, unlike in LifeTableYearRows, which puts the groups
  // together within each year. The group's label is not used here.
  if (plistkeys::Same(countryID, "DE") || plistkeys::Same(countryID, "NZ")) {
    for (const Group& group : GroupsOf(countryID)) {
      std::vector<LifeTableRow> part = LifeTableIndexRows(index, group.id);
      rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
  }
  const plistDict* country = index.Files ? index.Files->ChildNamed(countryID) : nullptr;
  if (!country) return rows;
  // The region depends on the country alone, so one text serves all its rows.
  const std::string extra = OTPopupLifeTableChoices::CountryNameExtraInfo(countryID);
  for (std::int32_t y = 0; y < country->ChildCount(); ++y) {
    const plistDict& year = country->ChildAt(y);
    for (std::int32_t g = 0; g < year.ChildCount(); ++g) {
      const std::string& gender = year.ChildNameAt(g);
      // The key has the letter case of the file name. Both "f" and "F" pass and show as "F"; a
      // table with another gender field gets no row.
      if (!plistkeys::Same(gender, "F") && !plistkeys::Same(gender, "M")) continue;
      // The row names the file the index kept, whatever its source.
      rows.push_back({country->ChildNameAt(y) + " " + (plistkeys::Same(gender, "F") ? "F" : "M") + extra,
                      year.ChildAt(g).RawValue("filename")});
    }
  }
  return rows;
}

OTPopupLifeTableChoices::OTPopupLifeTableChoices(std::string name, int index) : ChoicePopup(std::move(name), index) {}

void OTPopupLifeTableChoices::StoreSelection(int row) {
  // The cast turns a row of -1 into a huge number, so this one comparison covers both no selection
  // and a row past the end, and TableSet keeps its value.
  if (static_cast<size_t>(row) < TableFileNames.size()) TableSet = TableFileNames[static_cast<size_t>(row)];
}

void OTPopupLifeTableChoices::SetupCountry(std::string_view countryID) {
  // File names and rows are cleared together; if one were left, element i would no longer belong
  // to row i.
  TableFileNames.clear();
  DeleteAllRows();
  if (index_) AddRows(LifeTableYearRows(*index_, countryID));
}

// With no rows, row 0 lies outside the list: nothing is selected and nothing raised.
void OTPopupLifeTableChoices::SetDefault() { SetListIndex(0); }

void OTPopupLifeTableChoices::SetTable(std::string_view fileName) {
  int found = -1;
  for (size_t i = 0; i < TableFileNames.size(); ++i)
    if (plistkeys::Same(TableFileNames[i], fileName)) found = static_cast<int>(i);
  if (found >= 0)
    SetListIndex(found);
  else
    SetDefault();
}

void OTPopupLifeTableChoices::AddYearAndCountry(std::int32_t first, std::int32_t last, std::string_view countryID) {
  // Nothing is cleared first: the rows follow those already present, and a second call with the
  // same range adds them again.
  if (index_) AddRows(LifeTableYearRows(*index_, first, last, countryID));
}

void OTPopupLifeTableChoices::AddCountry(std::string_view countryID) {
  if (index_) AddRows(LifeTableIndexRows(*index_, countryID));
}

// The leading blank lets the text be joined directly to the gender letter. The IDs are those of
// the file names, so "DE" and "DEU" both give empty text.
std::string OTPopupLifeTableChoices::CountryNameExtraInfo(std::string_view countryID) {
  if (plistkeys::Same(countryID, "DEE")) return " " + LocWindowTables::East();
  if (plistkeys::Same(countryID, "DEW")) return " " + LocWindowTables::West();
  if (plistkeys::Same(countryID, "NZM")) return " Maori";
  if (plistkeys::Same(countryID, "NZNM")) return " " + LocWindowTables::NonMaori();
  return {};
}

// Rows and file names are added only here, one of each per step, which keeps the two lists
// aligned.
void OTPopupLifeTableChoices::AddRows(const std::vector<LifeTableRow>& rows) {
  for (const LifeTableRow& row : rows) {
    // A year read from a file name shows as names from the file system show.
    AddRow(platform::ShownName(row.text));
    // The file name is kept as the index gave it, not in its shown form, so that SetTable can
    // match it against a stored name.
    TableFileNames.push_back(row.fileName);
  }
}
