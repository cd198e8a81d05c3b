#pragma once
// The edit-currency sheet: one currency's rate in units per euro (fixed for the EMU
// currencies, which show it as text), its symbol, its decimals and whether the Currency menu
// lists it. It edits the working copies only; the currencies window's Save makes them live.
// The currency is the currencies window's ActiveCurrency, set by the opener.
#include <array>
#include <cstdint>
#include <string>

#include "currencies/currencysheet.h"
#include "currencies/oteditsymbol.h"
#include "currencies/workingcurrencies.h"
#include "platform/kinds.h"
#include "widgets/backdropcanvas.h"
#include "widgets/oteditnumberfield.h"

class WEditCurrency : public CurrencySheet {
public:
  explicit WEditCurrency(MCurrencies::WorkingCurrencies& working);

  // The dialog's alert by code: 2 asks about an invalid rate (1 Use Default, 2 Review); any
  // other code says that it was not handled and gives -1. The second argument is not used.
  static std::int32_t AskCurrenciesAlert(std::int32_t code, std::int32_t unused, platform::Window& parent);

  // The text in place of the check box for the working default currency.
  static constexpr const char* kIsDefault = "is default";

  // Members 0, 1, 2, 3 and 6; 4 and 5 do not exist. Declared first: the form fills it while
  // it creates the controls below.
  std::array<platform::Label*, 7> LabelEditCurrency{};
  platform::Label& LabelTitle;
  BackdropCanvas& CanvasFlag;
  platform::Label& LabelCurrency;
  platform::Separator& Separator1;
  platform::Label& LabelISO;
  OTEditSymbol& EditSymbolField;
  platform::PopupMenu& PopupCurr;
  platform::Label& NotApplicable;
  OTEditNumberField& EditRate;
  platform::Label& FixedRate;
  platform::PopupMenu& PopupCurrencyRounding;
  platform::CheckBox& CheckShow;
  platform::Label& AlwaysShown;
  platform::PushButton& ButtonCancel;
  platform::PushButton& ButtonOK;
  // The currencies window's working copy, which the sheet edits.
  MCurrencies::WorkingCurrencies& working;

protected:
  void Fill() override;
  void SetOptimumSizes() override;

private:
  void ButtonOK_Action();
  void ButtonCancel_Action();
  void EnableEditMenu(platform::MenuBar& bar);

  // The number the rate field showed at opening, when it showed a valid one.
  bool shownRateValid_ = false;
  double shownRate_ = 0;
};
