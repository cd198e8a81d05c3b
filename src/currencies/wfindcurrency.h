#pragma once
// The find-currency sheet: every currency of the table by name, whatever its show flag; the one
// chosen is shown in its list of the currencies window. It changes no currency data.
#include "currencies/currencysheet.h"
#include "currencies/mcurrencies.h"
#include "platform/kinds.h"
#include "widgets/detailtable.h"

class WFindCurrency : public CurrencySheet {
public:
  // The list shows the currencies of `table` (the live one).
  explicit WFindCurrency(const MCurrencies::CurrencyTable& table);

  platform::Label& LabelTitle;
  platform::PushButton& ButtonOK;
  platform::PushButton& ButtonCancel;
  DetailTable& ListFindCurrency;
  platform::Label& LabelInfo;

protected:
  void SetOptimumSizes() override;

private:
  void Choose();
};
