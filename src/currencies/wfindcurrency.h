#pragma once
// The find-currency sheet: every currency of the table by name, whatever its show flag; the one
// chosen is shown in its list of the currencies window. It changes no currency data.
#include "controls/custom/detailtable.h"
#include "controls/kinds.h"
#include "currencies/currencysheet.h"

class WFindCurrency : public CurrencySheet {
public:
  WFindCurrency();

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
