#pragma once
// The default-currency sheet: the currencies the working copies show, by name; the one chosen
// becomes the working default currency (MCurrencies::WorkingCurrencies::currency), which the currencies window's
// Save makes live. The currencies window keeps the buttons that open it hidden.
#include <cstdint>

#include "currencies/currencysheet.h"
#include "currencies/workingcurrencies.h"
#include "platform/kinds.h"

class WDefaultCurrency : public CurrencySheet {
public:
  explicit WDefaultCurrency(MCurrencies::WorkingCurrencies& working);

  platform::Label& LabelTitle;
  platform::PushButton& ButtonOK;
  platform::PushButton& ButtonCancel;
  platform::ListBox& ListDefaultCurrency;
  platform::Label& LabelInfo;

  // The currencies window's working copy.
  MCurrencies::WorkingCurrencies& working;
  // Starts as the working default currency and follows the selected row.
  std::int32_t tempCurrency = 0;

protected:
  void SetOptimumSizes() override;

private:
  void ListDefaultCurrency_Change();
  void ButtonOK_Action();
};
