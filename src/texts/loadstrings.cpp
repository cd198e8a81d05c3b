#include "texts/loadstrings.h"

#include <string_view>
#include <vector>

#include "texts/loclanguage.h"
#include "texts/mlocalizedstrings.h"
#include "texts/popuplists.h"

namespace MGlobalsAndConstants {

std::string PopupListElement(const std::vector<std::string>& list, int k) {
  return k >= 0 && static_cast<std::size_t>(k) < list.size() ? list[static_cast<std::size_t>(k)] : std::string();
}

}  // namespace MGlobalsAndConstants

namespace LoadStrings {

namespace {
// Refills a list from the current language's array under rootKey: element k + 1 of the list is
// the array's element k. A language that the file lacks takes the English array instead, since
// the readers of the month and quarter lists count on all their elements.
void ReadList(std::string_view rootKey, std::vector<std::string>& list) {
  list.assign(1, std::string());
  if (!MLocalizedStrings::LocalizedStrings()) return;
  plistDict& perLanguage = MLocalizedStrings::LocalizedStrings()->root.child(rootKey);
  const std::string code = LocLanguage::lproj();
  plistDict& elements = perLanguage.child(perLanguage.Exists(code) ? code : "en");
  // The count is taken once: reading a key that is missing stores it, which would grow the count.
  const std::int32_t n = elements.count();
  for (std::int32_t k = 0; k < n; ++k) list.push_back(elements.GetString(std::to_string(k)));
}
}  // namespace

std::string SetHelpTag(std::string tag) { return tag; }

void SetupResourceStrings() {
  ReadPopupMonthStrings();
  ReadPopupQuarterStrings();
  ReadPopupLifeTableCountryStrings();
}

void ReadPopupMonthStrings() { ReadList("Months", MGlobalsAndConstants::gPopupMonth); }

void ReadPopupQuarterStrings() { ReadList("Quarters", MGlobalsAndConstants::gPopupQuarter); }

void ReadPopupLifeTableCountryStrings() {
  ReadList("LifeTableCountryISO", MGlobalsAndConstants::gPopupLifeTableCountryID);
  ReadList("LifeTableCountryName", MGlobalsAndConstants::gPopupLifeTableCountryName);
}

}  // namespace LoadStrings
