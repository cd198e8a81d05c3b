#include "currencies/currencystrings.h"

#include <charconv>

#include "plist/keyfold.h"
#include "texts/loclanguage.h"
#include "texts/mlocalizedstrings.h"

namespace MCurrencies {

namespace {

const plistDict* BundleEntry(std::int32_t index) {
  if (!MLocalizedStrings::LocalizedStrings() || index < 1) return nullptr;
  const plistDict* list = MLocalizedStrings::LocalizedStrings()->root.ChildNamed("Currencies");
  if (list == nullptr || !list->isArray) return nullptr;
  const plistDict* entry = const_cast<plistDict*>(list)->index(index - 1);
  return entry != nullptr && !entry->isArray ? entry : nullptr;
}

std::int32_t BundleCount() {
  if (!MLocalizedStrings::LocalizedStrings()) return 0;
  const plistDict* list = MLocalizedStrings::LocalizedStrings()->root.ChildNamed("Currencies");
  return list != nullptr && list->isArray ? list->count() : 0;
}

}  // namespace

void SetupCurrencyStrings(CurrencyTable& table) {
  const std::int32_t n = BundleCount();
  const auto size = static_cast<size_t>(n) + 1;
  table.name.assign(size, std::string());
  table.iso.assign(size, std::string());
  table.icon.assign(size, 0);
  const std::string language = LocLanguage::lproj();
  for (std::int32_t i = 1; i <= n; ++i) {
    const plistDict* entry = BundleEntry(i);
    if (entry == nullptr) continue;
    if (const plistDict* names = entry->ChildNamed("name")) table.name[i] = names->RawValue(language);
    table.iso[i] = entry->RawValue("iso");
    const std::string icon = entry->RawValue("icon");
    std::from_chars(icon.data(), icon.data() + icon.size(), table.icon[i]);
  }
}

std::string CurrencyListKind(std::int32_t index) {
  const plistDict* entry = BundleEntry(index);
  return entry == nullptr ? std::string() : entry->RawValue("list");
}

bool IsECBUpdate(std::int32_t index) { return plistkeys::Same(CurrencyListKind(index), "ECB"); }

bool IsManualUpdate(std::int32_t index) { return CurrencyListKind(index).empty(); }

}  // namespace MCurrencies
