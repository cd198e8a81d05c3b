#include "currencies/workingcurrencies.h"

#include <algorithm>

#include "base/startvalues.h"
#include "currencies/mcurrencies.h"
#include "plist/keyfold.h"

namespace MCurrencies {

std::vector<double> tConversion;
std::vector<std::int32_t> tCurrencyDate;
std::vector<std::int32_t> tCurrencyRounding;
std::vector<bool> tCurrencyShow;
std::vector<std::string> tCurrencySymbol;
std::int32_t tCurrency = 0;
std::int32_t tECBDate = 0;
std::function<void()> gWritePreferences;

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kWorkingCurrenciesStart{tConversion,   tCurrencyDate,    tCurrencyRounding,
                                                    tCurrencyShow, tCurrencySymbol,  tCurrency,
                                                    tECBDate,      gWritePreferences};
}  // namespace

double Convert(double x, std::int32_t a, std::int32_t b) {
  // An index outside the table converts nothing rather than reading past the columns.
  if (a == 1 || b == 1 || !IsCurrencyIndex(a) || !IsCurrencyIndex(b)) return x;
  const CurrencyTable& live = LiveCurrencies();
  const double euros = x / live.conversion[static_cast<size_t>(a)];
  return euros * live.conversion[static_cast<size_t>(b)];
}

void SetTemporaryCurrencies() {
  const CurrencyTable& live = LiveCurrencies();
  tECBDate = live.ecbDate;
  tCurrency = gCurrency;
  tConversion = live.conversion;
  tCurrencyDate = live.date;
  tCurrencyRounding = gCurrencyRounding;
  tCurrencyShow = live.show;
  tCurrencySymbol = live.symbol;
}

void ClearTemporaryCurrencies() {
  tConversion.clear();
  tCurrencyDate.clear();
  tCurrencyRounding.clear();
  tCurrencyShow.clear();
  tCurrencySymbol.clear();
}

void SaveTemporaryCurrencies() {
  CurrencyTable& live = LiveCurrencies();
  live.ecbDate = tECBDate;
  gCurrency = tCurrency;
  const std::int32_t upper = std::min<std::int32_t>(UpperCurrencyIndex(), static_cast<std::int32_t>(tConversion.size()) - 1);
  for (std::int32_t i = 1; i <= upper; ++i) {
    const auto k = static_cast<size_t>(i);
    gCurrencyRounding[k] = tCurrencyRounding[k];
    live.show[k] = tCurrencyShow[k];
    live.symbol[k] = tCurrencySymbol[k];
    // A rate fixed to the euro never changes, whatever its working copy holds.
    if (!IsEMUfixed(i)) {
      live.conversion[k] = tConversion[k];
      live.date[k] = tCurrencyDate[k];
    }
  }
  if (!IsCurrencyIndex(gCurrency) || !live.show[static_cast<size_t>(gCurrency)]) gCurrency = 1;
  if (gWritePreferences) gWritePreferences();
}

bool CurrencyHasChanged(std::int32_t i) {
  const auto k = static_cast<size_t>(i);
  const CurrencyTable& live = LiveCurrencies();
  if (i < 1 || k >= tConversion.size() || k >= live.conversion.size()) return false;
  return !plistkeys::Same(tCurrencySymbol[k], live.symbol[k]) || tCurrencyRounding[k] != gCurrencyRounding[k] ||
         tCurrencyShow[k] != live.show[k] || tCurrencyDate[k] != live.date[k] ||
         tConversion[k] != live.conversion[k];
}

}  // namespace MCurrencies
