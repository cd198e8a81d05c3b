#pragma once
// The pop-up in which the user picks the country of a life table: every country of the
// localized country list, in that list's order and language, for which the life-table index
// holds at least one table. Each row carries its country ID ("US", "DE", "ENW" ...); the rows
// are filled once, when the owning window opens. The text of the selected row is the country
// name that printouts and exports quote.
//
// Events: the owner handles this class's Open and Change (they hide those of the pop-up menu).
// Change is raised for every change of the selected row, by the user or by code, except while
// the control opens; CountryIDSet then holds the ID of the selected row. A Change with no row
// selected leaves CountryIDSet as it was. Building the rows selects nothing and raises nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/choicepopup.h"

class OTLifeTablesDictionary;

// The rows of the pop-up: names and IDs in step (both from 0) and the row of the language's
// default country.
struct LifeTableCountryRows {
  std::vector<std::string> names;
  std::vector<std::string> ids;
  std::int32_t defaultRow = 0;
};

// The ID of the country a language offers first: "US" for English, "NL" for Dutch, "FR" for
// French, "IT" for Italian, none for any other (the first row is the default then).
std::string LifeTableDefaultCountryID(std::string_view languageName);

// The countries of the localized lists (parallel, each used from element 1) whose IDs the index
// offers, in the lists' order; only entries present in both lists count. The default row is the
// one of the language's default country, or 0 when that country is not offered.
LifeTableCountryRows LifeTableCountries(const OTLifeTablesDictionary& index, const std::vector<std::string>& names,
                                        const std::vector<std::string>& ids, std::string_view languageName);

class OTPopupCountryChoices : public ChoicePopup {
public:
  explicit OTPopupCountryChoices(std::string name, int index = -1);

  // The IDs of the rows from element 1: element k is the ID of row k - 1; element 0 is empty.
  std::vector<std::string> CountryIDs{""};
  // The ID of the country selected last (outside the control's opening).
  std::string CountryIDSet;
  // The row that SetDefault selects.
  std::int32_t DefaultCountry = 0;

  // The index whose countries the rows offer, kept by the owning window; until one is given the
  // pop-up offers no country.
  void UseIndex(const OTLifeTablesDictionary& index) { index_ = &index; }
  // Rebuilds the rows and the default row from the localized country lists of the current
  // language and the life-table index.
  void SetupCountries();
  void SetDefault();
  // Selects the row of that country ID (the last such row when several carry it), or the
  // default row when none does.
  void SetValueCountries(std::string_view countryID);

protected:
  void StoreSelection(int row) override;

private:
  const OTLifeTablesDictionary* index_ = nullptr;
};
