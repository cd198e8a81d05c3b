// Changing the current currency: the inputs are relabelled and every remembered amount, of every
// calculation, is converted from the currency it was entered in (LastCurrency) to the new one
// at the stored rates, so that each keeps its value. The application's pending currency change
// (ApplicationFlags::currencyChangePending) is set while the change runs: the steps that derive
// the term from the payments per year leave a filled term alone then. The preferences window
// sets the flag on saving, and the window's next activation redoes the change with the current
// currency.
#include "app/currencymenu.h"
#include "app/menubar.h"
#include "currencies/mcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "formatting/currencyrounding.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/behaviour/wmain.h"

void WMain::CurrencyChange(std::int32_t currency) {
  Application().Flags().currencyChangePending = true;
  MCurrencies::gCurrency = currency;
  MenuChange("Currency");
  ChangeISOCodes();
  CurrencyConvert();
  Application().Flags().currencyChangePending = false;
  LastCurrency = MCurrencies::gCurrency;
}

// Row k stands for currency index k + 1; a hidden row keeps its enabled state.
void WMain::MenuSetCurrencies(bool enable) {
  if (!Application().MenuBar().currencyMenuCreated) return;
  const std::vector<bool>& shown = Application().Currencies().show;
  Application().MenuBar().ForEach([enable, &shown](platform::MenuItem& item) {
    if (item.Name() != CurrencyItem::kName) return;
    const auto index = static_cast<size_t>(item.Index() + 1);
    if (index < shown.size() && shown[index]) {
      item.SetVisible(true);
      item.SetEnabled(enable);
    } else {
      item.SetVisible(false);
    }
  });
}
