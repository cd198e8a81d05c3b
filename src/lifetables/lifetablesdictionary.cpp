/*
 * Scans the life-table folder into two dictionaries: a tree from country over year and gender to
 * the file name, and a flat set of grouped country IDs. Rebuild fills both from the same accepted
 * names, so a country in the set has at least one file in the tree. The queries read what the last
 * Rebuild left and find nothing before the first one.
 */
#include "lifetables/lifetablesdictionary.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <vector>

#include "lifetables/lifetablealerts.h"
#include "lifetables/lifetablefiles.h"
#include "plist/keyfold.h"

std::string LifeTableCountryGroup(std::string_view countryID) {
  for (std::string_view id : {"DEU", "DEE", "DEW"})
    if (plistkeys::Same(countryID, id)) return "DE";
  for (std::string_view id : {"NZL", "NZM", "NZNM"})
    if (plistkeys::Same(countryID, id)) return "NZ";
  return std::string(countryID);
}

OTLifeTablesDictionary::OTLifeTablesDictionary()
    : Files(std::make_unique<plistDict>()), IDs(std::make_unique<plistDict>()) {}

void OTLifeTablesDictionary::Rebuild() {
  try {
    const std::filesystem::path folder = MLifeTables::GetLifeTablesFolder();
    // The new dictionaries replace the old ones before the folder is examined, so a missing folder
    // leaves an empty index and a false flag. Node pointers taken from the old trees are invalid
    // from here on.
    Files = std::make_unique<plistDict>();
    IDs = std::make_unique<plistDict>();
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
      std::vector<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
      // The directory iterator promises no order. Sorted, "CSO US 2008 F" comes before "NCHS US
      // 2008 F", so the second name replaces the first on every scan.
      std::sort(names.begin(), names.end());
      for (const std::string& name : names) {
        if (!MLifeTables::IsLifeTableFile(folder, name)) continue;
        const std::string country = MLifeTables::GetLifeTableCountryID(name);
        Files->child(country)
            .child(MLifeTables::GetLifeTableYear(name))
            .child(MLifeTables::GetLifeTableGender(name))
            .SetString("filename", name);
        const std::string group = LifeTableCountryGroup(country);
        // Several files share a group: "DEU" and "DEE" both arrive here as "DE", which is added
        // once.
        if (!IDs->Exists(group)) IDs->AddChild(group);
      }
    }
    CanDoLifeTableCalcs = Files->count() > 0 && IDs->count() > 0;
  } catch (const std::exception&) {
    MLifeTables::LifeTableMessage("LifeTablesDicts exception");
  }
}

bool OTLifeTablesDictionary::HasKeys(std::string_view countryID, std::int32_t year, std::string_view gender) const {
  // The recursion is one level deep, as none of the three IDs is itself "DE" or "NZ".
  if (plistkeys::Same(countryID, "DE"))
    return HasKeys("DEU", year, gender) || HasKeys("DEE", year, gender) || HasKeys("DEW", year, gender);
  if (plistkeys::Same(countryID, "NZ"))
    return HasKeys("NZL", year, gender) || HasKeys("NZM", year, gender) || HasKeys("NZNM", year, gender);
  const plistDict* country = Files->ChildNamed(countryID);
  const plistDict* years = country ? country->ChildNamed(std::to_string(year)) : nullptr;
  return years && years->Exists(gender);
}

bool OTLifeTablesDictionary::HasID(std::string_view id) const { return IDs->Exists(id); }

std::int32_t OTLifeTablesDictionary::IDCount() const { return IDs->count(); }
