#pragma once
// The pop-up in which the user picks one life table of the chosen country by year and gender
// (and, for Germany and New Zealand, by region or population group). Each row stands for one
// file of the life-table index; TableFileNames holds the file name of every row, in step with
// the rows.
//
// The rows of a country come from a fixed range of years per country ID, newest first, ending
// with 2000 (France also offers 1965, after the others); within a year the national rows come
// first, each group's "F" row before its "M" row, and a row exists only where the index holds
// the table. The owning windows rely on these texts and this order when they look for the row
// of the table in use after a country change.
//
// Events: the owner handles this class's Open and Change (they hide those of the pop-up menu).
// Change is raised for every change of the selected row, by the user or by code, except while
// the control opens; TableSet then holds the file name of the selected row. A Change with no
// row selected leaves TableSet as it was. Building the rows selects nothing and raises nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/choicepopup.h"

class OTLifeTablesDictionary;

// One row of the pop-up: its text and the name of the life-table file it stands for.
struct LifeTableRow {
  std::string text;
  std::string fileName;

  bool operator==(const LifeTableRow&) const = default;
};

// The rows of years first down to last (none when first < last) for a grouped country ID.
std::vector<LifeTableRow> LifeTableYearRows(const OTLifeTablesDictionary& index, std::int32_t first, std::int32_t last,
                                            std::string_view countryID);
// The rows the pop-up offers for a grouped country ID: its year range, and for "FR" 1965 after
// it; none for an ID that has no range.
std::vector<LifeTableRow> LifeTableYearRows(const OTLifeTablesDictionary& index, std::string_view countryID);
// Every table the index holds for a country ID, in the index's order of years and genders, with
// the region after the gender ("2005 F East"); "DE" and "NZ" give those of their groups' IDs.
std::vector<LifeTableRow> LifeTableIndexRows(const OTLifeTablesDictionary& index, std::string_view countryID);

class OTPopupLifeTableChoices : public ChoicePopup {
public:
  explicit OTPopupLifeTableChoices(std::string name, int index = -1);

  // Element i is the file name of row i.
  std::vector<std::string> TableFileNames;
  // The file name of the row selected last (outside the control's opening).
  std::string TableSet;

  // The index whose tables the rows offer, kept by the owning window; until one is given the
  // pop-up offers no table.
  void UseIndex(const OTLifeTablesDictionary& index) { index_ = &index; }
  // Rebuilds the rows for a grouped country ID from the life-table index.
  void SetupCountry(std::string_view countryID);
  // Selects the first row, the newest year's first table; nothing when there are no rows.
  void SetDefault();
  // Selects the row of that file name (the last such row when several carry it), or the first
  // row when none does.
  void SetTable(std::string_view fileName);
  // Appends the rows of years first down to last for a grouped country ID.
  void AddYearAndCountry(std::int32_t first, std::int32_t last, std::string_view countryID);
  // Appends every table the index holds for a country ID (LifeTableIndexRows).
  void AddCountry(std::string_view countryID);
  // The region that rows of AddCountry name after the gender: " East", " West", " Maori",
  // " Non-Maori" for "DEE", "DEW", "NZM", "NZNM" (in the current language), else nothing.
  static std::string CountryNameExtraInfo(std::string_view countryID);

protected:
  void StoreSelection(int row) override;

private:
  void AddRows(const std::vector<LifeTableRow>& rows);

  const OTLifeTablesDictionary* index_ = nullptr;
};
