/*
 * Matches the localized country list against the life-table index and keeps the countries that
 * have tables as rows. LifeTableCountries does the matching on plain lists; SetupCountries copies
 * its result into the control and into CountryIDs, where the ID of row r lies in element r + 1.
 * UseIndex and then SetupCountries must run before a country can be selected, since SetDefault and
 * SetValueCountries work on the rows they left.
 */
#include "lifetables/popupcountrychoices.h"

#include <algorithm>

#include "lifetables/lifetablesdictionary.h"
#include "plist/keyfold.h"
#include "texts/loclanguage.h"
#include "texts/popuplists.h"

std::string LifeTableDefaultCountryID(std::string_view languageName) {
  if (languageName == "English") return "US";
  if (languageName == "Dutch") return "NL";
  if (languageName == "French") return "FR";
  if (languageName == "Italian") return "IT";
  return {};
}

LifeTableCountryRows LifeTableCountries(const OTLifeTablesDictionary& index, const std::vector<std::string>& names,
                                        const std::vector<std::string>& ids, std::string_view languageName) {
  LifeTableCountryRows rows;
  const std::string defaultID = LifeTableDefaultCountryID(languageName);
  // The two lists come from separate entries of the bundle; a name without an ID, or an ID
  // without a name, cannot make a row.
  const size_t n = std::min(names.size(), ids.size());
  for (size_t i = 1; i < n; ++i) {
    if (!index.HasID(ids[i])) continue;
    // The current size is the row this country is about to get, so it is read before the push:
    // with two countries already accepted, the default row becomes 2.
    if (!defaultID.empty() && plistkeys::Same(ids[i], defaultID))
      rows.defaultRow = static_cast<std::int32_t>(rows.names.size());
    rows.names.push_back(names[i]);
    rows.ids.push_back(ids[i]);
  }
  return rows;
}

OTPopupCountryChoices::OTPopupCountryChoices(std::string name, int index) : ChoicePopup(std::move(name), index) {}

void OTPopupCountryChoices::StoreSelection(int row) {
  if (static_cast<size_t>(row) + 1 < CountryIDs.size()) CountryIDSet = CountryIDs[static_cast<size_t>(row) + 1];
}

void OTPopupCountryChoices::SetupCountries() {
  DefaultCountry = 0;
  // The empty element 0 goes in first, so that the IDs pushed below start at element 1. The old
  // rows and IDs are dropped before the index is checked, so none stay behind without an index.
  CountryIDs.assign(1, "");
  DeleteAllRows();
  if (!index_) return;
  const LifeTableCountryRows rows =
      LifeTableCountries(*index_, MGlobalsAndConstants::gPopupLifeTableCountryName,
                         MGlobalsAndConstants::gPopupLifeTableCountryID, LocLanguage::Language());
  for (size_t r = 0; r < rows.names.size(); ++r) {
    AddRow(rows.names[r]);
    CountryIDs.push_back(rows.ids[r]);
  }
  DefaultCountry = rows.defaultRow;
}

// With no rows the default row lies outside the list: nothing is selected and nothing raised.
void OTPopupCountryChoices::SetDefault() { SetListIndex(DefaultCountry); }

void OTPopupCountryChoices::SetValueCountries(std::string_view countryID) {
  int found = -1;
  // Starting at 1 keeps an empty countryID from matching the empty element 0, which would turn
  // into row -1 below.
  for (size_t k = 1; k < CountryIDs.size(); ++k)
    if (plistkeys::Same(CountryIDs[k], countryID)) found = static_cast<int>(k);
  if (found >= 0)
    SetListIndex(found - 1);
  else
    SetDefault();
}
