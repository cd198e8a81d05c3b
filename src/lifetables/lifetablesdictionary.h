#pragma once
// The index of the life-table files in the bundle's "LifeTables" folder: each file's name by
// its country ID, year and gender, and the set of country IDs that the country pop-ups offer.
//
// The files of Germany ("DEU" whole country, "DEE" east, "DEW" west) and of New Zealand ("NZL"
// whole population, "NZM" Maori, "NZNM" non-Maori) are offered as one country each: the ID set
// holds "DE" and "NZ" for them, while the files stay indexed by their own IDs. Like every key
// of a property list, IDs, years and genders compare without regard to letter case.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "plist/plistdict.h"

class OTLifeTablesDictionary {
public:
  // An empty index: nothing is offered until the first Rebuild.
  OTLifeTablesDictionary();

  // Replaces the index by a fresh scan of the folder; the folder is listed in name order, so of
  // two files for the same country, year and gender the later name stays.
  void Rebuild();
  // Whether a file is indexed for that country, year and gender; "DE" and "NZ" ask for any of
  // their groups' IDs. Nothing is added to the index by asking.
  bool HasKeys(std::string_view countryID, std::int32_t year, std::string_view gender) const;
  // Whether the country pop-ups may offer that (grouped) country ID.
  bool HasID(std::string_view id) const;
  std::int32_t IDCount() const;

  // Country ID as in the file name -> year as in the name -> gender -> {"filename": name}.
  std::unique_ptr<plistDict> Files;
  // True when the last completed scan found at least one life-table file.
  bool CanDoLifeTableCalcs = false;
  // The grouped country IDs offered to the user, each key with an empty dictionary.
  std::unique_ptr<plistDict> IDs;
};

// The ID under which the country pop-ups offer a file's country: "DEU", "DEE", "DEW" give
// "DE", "NZL", "NZM", "NZNM" give "NZ" (in any letter case), any other ID stands for itself.
std::string LifeTableCountryGroup(std::string_view countryID);
