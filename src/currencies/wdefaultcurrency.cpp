/*
 * Offers the currencies that the working copy shows and records the user's pick there, so nothing
 * live changes here. The constructor creates the controls, fills the list and selects the row of
 * the present default. From then on a row change drives the OK button and tempCurrency, and a
 * double click pushes OK, so both ways of choosing end in ButtonOK_Action.
 */
#include "currencies/wdefaultcurrency.h"

#include "currencies/currencypicklist.h"
#include "currencies/wcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "texts/locapp.h"
#include "texts/loccurrencies.h"
#include "widgets/mwindowstuff.h"

namespace C = MCurrencies;

WDefaultCurrency::WDefaultCurrency(MCurrencies::WorkingCurrencies& workingCopy)
    : CurrencySheet("WDefaultCurrency"),
      LabelTitle(Add<platform::Label>("LabelTitle")),
      ButtonOK(Add<platform::PushButton>("ButtonOK")),
      ButtonCancel(Add<platform::PushButton>("ButtonCancel")),
      ListDefaultCurrency(Add<platform::ListBox>("ListDefaultCurrency")),
      LabelInfo(Add<platform::Label>("LabelInfo")),
      working(workingCopy) {
  SetTitle("Default Currency");
  CurrencyPickList::LayOut(*this, LabelTitle, LabelInfo, ButtonOK, ButtonCancel, ListDefaultCurrency);
  LabelTitle.SetLocks(true, true, true, false);
  ButtonOK.SetLocks(true, true, false, false);
  ButtonCancel.SetLocks(true, true, false, false);
  ListDefaultCurrency.Change.Handle([this] { ListDefaultCurrency_Change(); });
  ListDefaultCurrency.DoubleClick.Handle([this] {
    // SelectedCurrency gives 0 when no currency is selected; a double click then does nothing.
    const std::int32_t i = CurrencyPickList::SelectedCurrency(ListDefaultCurrency);
    if (i == 0) return;
    tempCurrency = i;
    ButtonOK.Push();
  });
  ButtonOK.Action.Handle([this] { ButtonOK_Action(); });
  ButtonCancel.Action.Handle([this] {
    Detach();
    Close();
  });

  // What the controls do as they open, done as the dialog is created.
  LabelTitle.SetText(LocWindowCurrencies::DefaultCurrency());
  SetTitle(LocWindowCurrencies::DefaultCurrency());
  ButtonOK.SetCaption("OK");
  ButtonCancel.SetCaption(LocApp::Cancel());
  LabelInfo.SetText(LocWindowCurrencies::SelectDefaultCurrency());
  tempCurrency = working.currency;
  // The size test comes before the lookup because working.show is empty outside an editing; the
  // list then stays empty.
  CurrencyPickList::Fill(ListDefaultCurrency, working.live, "200*, 75", [this](std::int32_t i) {
    return i >= 1 && static_cast<size_t>(i) < working.show.size() && working.show[static_cast<size_t>(i)];
  });
  // Rows are matched by the currency index in their tag, since hidden currencies make row numbers
  // and indexes differ. The type test must come first: std::get throws on a tag of another type.
  for (int r = 0; r < ListDefaultCurrency.ListCount(); ++r) {
    const auto& tag = ListDefaultCurrency.CellTag(r, 0);
    if (std::holds_alternative<std::int64_t>(tag) && std::get<std::int64_t>(tag) == tempCurrency) {
      ListDefaultCurrency.SetListIndex(r);
      break;
    }
  }
}

void WDefaultCurrency::SetOptimumSizes() { MWindowStuff::PlaceDialogButtons(*this, ButtonOK, ButtonCancel); }

void WDefaultCurrency::ListDefaultCurrency_Change() {
  const std::int32_t i = CurrencyPickList::SelectedCurrency(ListDefaultCurrency);
  ButtonOK.SetEnabled(i != 0);
  if (i != 0) tempCurrency = i;
}

void WDefaultCurrency::ButtonOK_Action() {
  Detach();
  const std::int32_t i = CurrencyPickList::SelectedCurrency(ListDefaultCurrency);
  // Without a selection the sheet closes and the working default stays as it was.
  if (i != 0) {
    working.currency = i;
    if (owner) {
      owner->ActiveCurrency = i;
      owner->ShowCurrencyInList(i);
    }
  }
  Close();
}
