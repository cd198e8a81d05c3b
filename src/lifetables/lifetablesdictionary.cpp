#include "lifetables/lifetablesdictionary.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <vector>

#include "lifetables/lifetablealerts.h"
#include "lifetables/lifetablefiles.h"

namespace MLifeTables {
std::unique_ptr<OTLifeTablesDictionary> LifeTables;
}  // namespace MLifeTables

namespace {
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

bool OTLifeTablesDictionary::NoCase::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

std::string LifeTableCountryGroup(std::string_view countryID) {
  for (std::string_view id : {"DEU", "DEE", "DEW"})
    if (SameText(countryID, id)) return "DE";
  for (std::string_view id : {"NZL", "NZM", "NZNM"})
    if (SameText(countryID, id)) return "NZ";
  return std::string(countryID);
}

OTLifeTablesDictionary::OTLifeTablesDictionary() { Rebuild(); }

void OTLifeTablesDictionary::Rebuild() {
  try {
    const std::filesystem::path folder = MLifeTables::GetLifeTablesFolder();
    files_.clear();
    ids_.clear();
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
      std::vector<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
      std::sort(names.begin(), names.end());
      for (const std::string& name : names) {
        if (!MLifeTables::IsLifeTableFile(folder, name)) continue;
        const std::string country = MLifeTables::GetLifeTableCountryID(name);
        files_[country][MLifeTables::GetLifeTableYear(name)][MLifeTables::GetLifeTableGender(name)] = name;
        ids_.emplace(LifeTableCountryGroup(country), true);
      }
    }
    CanDoLifeTableCalcs = !files_.empty() && !ids_.empty();
  } catch (const std::exception&) {
    MLifeTables::LifeTableMessage("LifeTablesDicts exception");
  }
}

bool OTLifeTablesDictionary::HasKeys(std::string_view countryID, std::int32_t year, std::string_view gender) const {
  if (SameText(countryID, "DE")) return HasKeys("DEU", year, gender) || HasKeys("DEE", year, gender) || HasKeys("DEW", year, gender);
  if (SameText(countryID, "NZ")) return HasKeys("NZL", year, gender) || HasKeys("NZM", year, gender) || HasKeys("NZNM", year, gender);
  const auto country = files_.find(countryID);
  if (country == files_.end()) return false;
  const auto years = country->second.find(std::to_string(year));
  if (years == country->second.end()) return false;
  return years->second.find(gender) != years->second.end();
}

bool OTLifeTablesDictionary::HasID(std::string_view id) const { return ids_.find(id) != ids_.end(); }

std::int32_t OTLifeTablesDictionary::IDCount() const { return static_cast<std::int32_t>(ids_.size()); }
