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
  const double euros = x / gConversion[static_cast<size_t>(a)];
  return euros * gConversion[static_cast<size_t>(b)];
}

void SetTemporaryCurrencies() {
  tECBDate = gECBDate;
  tCurrency = gCurrency;
  tConversion = gConversion;
  tCurrencyDate = gCurrencyDate;
  tCurrencyRounding = gCurrencyRounding;
  tCurrencyShow = gCurrencyShow;
  tCurrencySymbol = gCurrencySymbol;
}

void ClearTemporaryCurrencies() {
  tConversion.clear();
  tCurrencyDate.clear();
  tCurrencyRounding.clear();
  tCurrencyShow.clear();
  tCurrencySymbol.clear();
}

void SaveTemporaryCurrencies() {
  gECBDate = tECBDate;
  gCurrency = tCurrency;
  const std::int32_t upper = std::min<std::int32_t>(UpperCurrencyIndex(), static_cast<std::int32_t>(tConversion.size()) - 1);
  for (std::int32_t i = 1; i <= upper; ++i) {
    const auto k = static_cast<size_t>(i);
    gCurrencyRounding[k] = tCurrencyRounding[k];
    gCurrencyShow[k] = tCurrencyShow[k];
    gCurrencySymbol[k] = tCurrencySymbol[k];
    // A rate fixed to the euro never changes, whatever its working copy holds.
    if (!IsEMUfixed(i)) {
      gConversion[k] = tConversion[k];
      gCurrencyDate[k] = tCurrencyDate[k];
    }
  }
  if (!IsCurrencyIndex(gCurrency) || !gCurrencyShow[static_cast<size_t>(gCurrency)]) gCurrency = 1;
  if (gWritePreferences) gWritePreferences();
}

bool CurrencyHasChanged(std::int32_t i) {
  const auto k = static_cast<size_t>(i);
  if (i < 1 || k >= tConversion.size() || k >= gConversion.size()) return false;
  return !plistkeys::Same(tCurrencySymbol[k], gCurrencySymbol[k]) || tCurrencyRounding[k] != gCurrencyRounding[k] ||
         tCurrencyShow[k] != gCurrencyShow[k] || tCurrencyDate[k] != gCurrencyDate[k] ||
         tConversion[k] != gConversion[k];
}

}  // namespace MCurrencies
