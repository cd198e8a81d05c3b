/*
 * Keeps the country and year pop-ups in step with a life-table file name and loads the table they
 * lead to. The year pop-up is the link between the steps: selection works on its rows and file
 * names, and loading reads its table set into the window's life table, so selecting has to come
 * before loading.
 */
#include "mainwindow/popups/lifetablepopups.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "lifetables/lifetablefiles.h"
#include "lifetables/lifetablereaders.h"
#include "lifetables/lifetablesdictionary.h"
#include "lifetables/lifetableselection.h"
#include "mainwindow/behaviour/wmain.h"

namespace popups {

void SetCountryAndYearPopups(WMain& w, const std::string& name) {
  SelectLifeTableRows(w.LifeTables(), w.PopupLifeTableCountry, w.PopupLifeTableYear, name);
  w.ReadLifeTable();
}

void SetYearFromCountry(WMain& w, const std::string& name) {
  OTPopupLifeTableChoices& year = w.PopupLifeTableYear;
  const std::string gender = MLifeTables::GetLifeTableGender(name);
  // A name that yields no country id cannot guide the search, so both pop-ups fall back to their
  // defaults.
  if (MLifeTables::GetLifeTableCountryID(name).empty()) {
    w.PopupLifeTableCountry.SetDefault();
    year.SetDefault();
    return;
  }
  const std::string target = MLifeTables::GetLifeTableYear(name) + " " + gender;
  const std::vector<std::string>& files = year.TableFileNames;
  // Row k stands for file name k; the smaller count keeps both in range, and zero skips both
  // searches.
  const int rows = std::min(year.ListCount(), static_cast<int>(files.size()));
  auto file = [&](int row) { return files[static_cast<std::size_t>(row)]; };
  // For year 2000 and gender A, the files 1990 A, 2000 B, 2000 A give row 2; without the last one,
  // the second loop gives row 0.
  for (int row = 0; row < rows; ++row) {
    if (MLifeTables::GetLifeTableYear(file(row)) + " " + MLifeTables::GetLifeTableGender(file(row)) == target) {
      year.SetListIndex(row);
      return;
    }
  }
  for (int row = 0; row < rows; ++row) {
    if (MLifeTables::GetLifeTableGender(file(row)) == gender) {
      year.SetListIndex(row);
      return;
    }
  }
  year.SetDefault();
}

void ReadLifeTable(WMain& w) {
  MLifeTables::ReadMainLifeTable(w.LifeTables(), w.PopupLifeTableYear.TableSet, w.lifeTable);
}

bool PopupLifeTableCountriesMatchDictCountries(WMain& w) {
  const OTLifeTablesDictionary& index = w.LifeTables();
  const std::vector<std::string>& ids = w.PopupLifeTableCountry.CountryIDs;
  const std::int32_t count = index.IDCount();
  // Entry 0 is not counted as a country, so three indexed countries need four entries. The empty
  // test keeps the unsigned subtraction from wrapping.
  const std::size_t listed = ids.empty() ? 0 : ids.size() - 1;
  if (static_cast<std::size_t>(count) != listed) return false;
  std::int32_t known = 0;
  for (std::size_t k = 1; k < ids.size(); ++k)
    if (index.HasID(ids[k])) ++known;
  return known == count;
}

}  // namespace popups
