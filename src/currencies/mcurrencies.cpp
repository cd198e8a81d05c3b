#include "currencies/mcurrencies.h"

#include <algorithm>
#include <cmath>

#include "dates/datetexts.h"
#include "dates/daynumbers.h"
#include "plist/keyfold.h"
#include "texts/mlocalizedstrings.h"

namespace MCurrencies {

namespace {

// The bundle's currency list; none when the bundle has not been read or holds no list.
plistDict* BundleList() {
  if (!MLocalizedStrings::LocalizedStrings()) return nullptr;
  plistDict& root = MLocalizedStrings::LocalizedStrings()->root;
  if (!plistkeys::Same(root.GetType("Currencies"), "array")) return nullptr;
  return &root.child("Currencies");
}

// Entry k of the bundle's list as a dictionary; none when it is missing or a plain value.
plistDict* MutableBundleEntry(std::int32_t k) {
  plistDict* list = BundleList();
  if (list == nullptr) return nullptr;
  plistDict* entry = list->index(k);
  if (entry == nullptr || entry->isArray) return nullptr;
  return entry;
}

// Decimals of a bundle entry whose own value is unusable.
constexpr std::int32_t kFallbackRounding = 2;

}  // namespace

// The five arrays are sized together; the shortest decides, so that no index reaches past one.
std::int32_t UpperCurrencyIndex(const CurrencyTable& table) {
  const size_t size = std::min(
      {table.show.size(), gCurrencyRounding.size(), table.symbol.size(), table.conversion.size(), table.date.size()});
  return static_cast<std::int32_t>(size) - 1;
}

bool IsCurrencyIndex(const CurrencyTable& table, std::int32_t index) {
  return index >= 1 && index <= UpperCurrencyIndex(table);
}

bool IsUsableRate(double rate) { return std::isfinite(rate) && rate > 0; }

void SetDefaultsCurrency(CurrencyTable& table) {
  gCurrency = kDefaultCurrency;
  table.lastPane = 1;
  table.ecbDate = 0;

  plistDict* list = BundleList();
  const std::int32_t n = list == nullptr ? 0 : list->count();
  const auto size = static_cast<size_t>(n) + 1;
  table.show.assign(size, false);
  gCurrencyRounding.assign(size, 0);
  table.symbol.assign(size, std::string());
  table.conversion.assign(size, 1.0);
  table.date.assign(size, 0);

  for (std::int32_t k = 0; k < n; ++k) {
    plistDict* entry = MutableBundleEntry(k);
    if (entry == nullptr) continue;
    const auto i = static_cast<size_t>(k) + 1;
    // A bundle entry without "show" is shown, one without "rounding" has no decimals.
    table.show[i] = entry->GetBoolean("show", true);
    const std::int32_t rounding = entry->GetInteger("rounding", 0);
    gCurrencyRounding[i] = rounding >= 0 && rounding <= kMaxCurrencyRounding ? rounding : kFallbackRounding;
    const double rate = entry->GetDouble("toEUR", 1.0);
    table.conversion[i] = IsUsableRate(rate) ? rate : 1.0;
    table.symbol[i] = entry->GetString("symbol", "");
    // "update" is applied after "updated", so that it wins when both are given.
    if (plistkeys::Same(entry->GetType("updated"), "date")) {
      if (auto date = entry->GetDate("updated")) {
        table.date[i] = MDates::DaynumberFromDayMonthYear(date->day, date->month, date->year);
      }
    }
    const std::string update = entry->Exists("update") ? entry->GetString("update") : std::string();
    if (!update.empty()) table.date[i] = MDates::PlistDateToDaynumber(update);
  }
}

bool IsEMUfixed(std::int32_t index) {
  plistDict* entry = MutableBundleEntry(index - 1);
  return entry != nullptr && entry->Exists("list") && plistkeys::Same(entry->RawValue("list"), "EMU");
}

}  // namespace MCurrencies
