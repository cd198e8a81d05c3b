#include "currencies/currencysheet.h"

#include "currencies/wcurrencies.h"
#include "platform/services.h"
#include "widgets/platformrequests.h"

CurrencySheet::CurrencySheet(std::string name) : Window(std::move(name)) {
  SetFrame(platform::WindowFrame::Sheet);
  CancelClose.Handle([](bool) { return false; });
  CloseEvent.Handle([this] {
    if (!owner) return;
    Detach();
    MCarbonDeclares::CDSetWindowCloseWidget(*owner, true);
    owner->ReleaseSheet(*this);
  });
  SetMenuHandler("FileQuit", [](platform::MenuItem&) {
    platform::Beep();
    return false;
  });
}

void CurrencySheet::ShowMe(WCurrencies& owner_) {
  owner = &owner_;
  owner->sheetshown = true;
  MCarbonDeclares::CDSetWindowCloseWidget(*owner, false);
  Fill();
  SetOptimumSizes();
  ShowModalWithin(owner_);
}

void CurrencySheet::Detach() {
  if (owner) owner->sheetshown = false;
}
