#pragma once
// The main window's life-table country and year pop-ups: selecting the rows of the stored table,
// following a change of country, and loading the chosen table for the life calculations.
#include <string>

class WMain;

namespace popups {

// Selects the rows of a life-table file name (see SelectLifeTableRows) and loads the table the
// year pop-up then shows. The stored name is left as it is, even when its table has gone.
void SetCountryAndYearPopups(WMain& w, const std::string& name);
// After a change of country, with the year pop-up refilled: selects the new country's table of
// the name's year and gender, else its first of that gender, else its first. Selecting the row
// raises the year pop-up's Change, which stores and loads the table outside an update.
void SetYearFromCountry(WMain& w, const std::string& name);
// Loads the table of the selected year row as the calculations' life table.
void ReadLifeTable(WMain& w);
// Whether the country pop-up lists exactly the countries of the life-table index.
bool PopupLifeTableCountriesMatchDictCountries(WMain& w);

}  // namespace popups
