/*
 * Splits a stored file name into country, year and gender and sets two pop-ups from them, falling
 * back in steps as the index knows less of the name. The country always goes first, because its
 * Change handler refills the rows in which the year is then chosen.
 */
#include "lifetables/lifetableselection.h"

#include <charconv>
#include <cstdint>

#include "lifetables/lifetablefiles.h"
#include "lifetables/lifetablesdictionary.h"
#include "lifetables/popupcountrychoices.h"
#include "lifetables/popuplifetablechoices.h"

namespace {

// The year field by its leading digits; 0 when it has none.
std::int32_t YearNumber(const std::string& text) {
  // This 0 is also the result when from_chars finds no digits or a number too large for the type,
  // since it then leaves year untouched; "2008b" gives 2008.
  std::int32_t year = 0;
  std::from_chars(text.data(), text.data() + text.size(), year);
  return year;
}

}  // namespace

void SelectLifeTableRows(const OTLifeTablesDictionary& index, OTPopupCountryChoices& country,
                         OTPopupLifeTableChoices& year, const std::string& name) {
  const std::string id = MLifeTables::GetLifeTableCountryID(name);
  const std::int32_t tableYear = YearNumber(MLifeTables::GetLifeTableYear(name));
  const std::string gender = MLifeTables::GetLifeTableGender(name);
  if (index.HasKeys(id, tableYear, gender)) {
    country.SetValueCountries(id);
    year.SetTable(name);
  } else if (!id.empty() && index.HasID(id)) {
    country.SetValueCountries(id);
    year.SetDefault();
  } else {
    country.SetDefault();
    year.SetDefault();
  }
}
