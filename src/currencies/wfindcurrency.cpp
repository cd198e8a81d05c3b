/*
 * Lists the whole currency table and takes the currencies window to the entry the user picks. The
 * constructor fills the list and wires its events; OK and a double click both run Choose, which
 * hands the index to the owner and closes the sheet. Cancel closes it and leaves the owner's
 * ActiveCurrency alone.
 */
#include "currencies/wfindcurrency.h"

#include "currencies/currencypicklist.h"
#include "currencies/wcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "texts/locapp.h"
#include "texts/loccurrencies.h"
#include "widgets/mwindowstuff.h"

WFindCurrency::WFindCurrency(const MCurrencies::CurrencyTable& table)
    : CurrencySheet("WFindCurrency"),
      LabelTitle(Add<platform::Label>("LabelTitle")),
      ButtonOK(Add<platform::PushButton>("ButtonOK")),
      ButtonCancel(Add<platform::PushButton>("ButtonCancel")),
      ListFindCurrency(Add<DetailTable>("ListFindCurrency")),
      LabelInfo(Add<platform::Label>("LabelInfo")) {
  SetTitle("Find Currency");
  CurrencyPickList::LayOut(*this, LabelTitle, LabelInfo, ButtonOK, ButtonCancel, ListFindCurrency);
  LabelTitle.SetLocks(true, true, false, false);
  ButtonOK.SetLocks(true, true, false, false);
  ButtonCancel.SetLocks(true, true, false, false);
  // OK is enabled while a row is selected; Choose still checks for itself, as a double click
  // reaches it without the button.
  ListFindCurrency.Change.Handle([this] { ButtonOK.SetEnabled(ListFindCurrency.ListIndex() >= 0); });
  ListFindCurrency.DoubleClick.Handle([this] { Choose(); });
  ButtonOK.Action.Handle([this] { Choose(); });
  ButtonCancel.Action.Handle([this] { Close(); });

  // What the controls do as they open, done as the dialog is created.
  LabelTitle.SetText(LocWindowCurrencies::FindCurrency());
  SetTitle(LocWindowCurrencies::FindCurrency());
  ButtonOK.SetCaption(LocWindowCurrencies::HeadingShow());
  ButtonCancel.SetCaption(LocApp::Cancel());
  LabelInfo.SetText(LocWindowCurrencies::SelectCurrencyToFind());
  // The filter accepts every index, so hidden currencies can be found too.
  CurrencyPickList::Fill(ListFindCurrency, table, "200*, 80", [](std::int32_t) { return true; });
}

void WFindCurrency::SetOptimumSizes() { MWindowStuff::PlaceDialogButtons(*this, ButtonOK, ButtonCancel); }

void WFindCurrency::Choose() {
  const std::int32_t i = CurrencyPickList::SelectedCurrency(ListFindCurrency);
  // With no currency selected the sheet stays open.
  if (i == 0) return;
  if (owner) {
    owner->ActiveCurrency = i;
    owner->ShowCurrencyInList(i);
  }
  Close();
}
