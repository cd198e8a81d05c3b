// The currencies window's side of the euro reference-rate download (the update button, its
// wheel and the information line), and the online-resources pane with its two links.
#include "currencies/ecbrates.h"
#include "currencies/wcurrencies.h"
#include "formatting/standardstrings.h"
#include "platform/services.h"
#include "plist/keyfold.h"
#include "texts/loadstrings.h"
#include "texts/loccurrencies.h"
#include "texts/lochelp.h"
#include "widgets/malerts.h"

// Both pages are served over https.
std::string WCurrencies::WebsiteECBAddress() { return "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-xml.html"; }
std::string WCurrencies::WebsiteOANDAAddress() { return "https://www.oanda.com/convert/classic"; }

void WCurrencies::SetupOnline() {
  GroupOnline.SetText(LocWindowCurrencies::GroupOnline());
  LabelOnline[0]->SetText(LocWindowCurrencies::NoteECBUpdate() + StandardStrings::sCR() + StandardStrings::sCR());
  GroupManualUpdate.SetText(LocWindowCurrencies::GroupManual());
  LabelOnline[1]->SetText(LocWindowCurrencies::NoteLocations());
  LabelOnline[2]->SetText(LocWindowCurrencies::LabelECB());
  WebsiteECB.SetText(WebsiteECBAddress());
  LabelOnline[3]->SetText(LocWindowCurrencies::LabelOANDA());
  WebsiteOANDA.SetText(WebsiteOANDAAddress());
}

void WCurrencies::WireLink(platform::Label& link, std::string (*address)()) {
  link.MouseDown.Handle([](int, int) { return true; });
  link.MouseEnter.Handle([this] { SetCursor(platform::MouseCursor::PointingHand); });
  link.MouseExit.Handle([this] { SetCursor(platform::MouseCursor::Arrow); });
  link.MouseUp.Handle([&link, address](int x, int y) {
    // A release on the label's edge still counts; one outside it opens nothing.
    if (x < 0 || x > link.Width() || y < 0 || y > link.Height()) return;
    const std::string url = address();
    if (platform::BrowserAllowed(url)) platform::Urls().Open(url);
  });
}

void WCurrencies::ButtonECB_MouseEnter() {
  const bool idle = plistkeys::Same(ButtonECB.Caption(), LocWindowCurrencies::ButtonUpdate());
  ButtonECB.SetHelpTag(
      LoadStrings::SetHelpTag(idle ? LocHelp::CurrenciesClickToUpdate() : LocHelp::CurrenciesClickToStop()));
}

void WCurrencies::ButtonECB_Action() {
  if (!gConnecting) {
    gConnecting = true;
    ChasingArrowsECB.SetVisible(true);
    LabelECB.SetText(LocWindowCurrencies::HTTPConnecting());
    ButtonECB.SetCaption(LocWindowCurrencies::ButtonStop());
    ButtonCancel[1]->SetEnabled(false);
    ButtonSave[1]->SetEnabled(false);
    HTTPSocketECB.Get(RatesAddress);
    return;
  }
  gConnecting = false;
  ChasingArrowsECB.SetVisible(false);
  HTTPSocketECB.Close();
  LabelECB.SetText(LocWindowCurrencies::HTTPCanceled());
  ButtonECB.SetCaption(LocWindowCurrencies::ButtonUpdate());
  ButtonCancel[1]->SetEnabled(true);
  ButtonSave[1]->SetEnabled(true);
}

void WCurrencies::HTTPSocketECB_Connected() {
  LabelECB.SetText(LocWindowCurrencies::HTTPConnected());
  ButtonECB.SetCaption(LocWindowCurrencies::ButtonStop());
}

void WCurrencies::DownloadStopped() {
  ButtonECB.SetCaption(LocWindowCurrencies::ButtonUpdate());
  ButtonCancel[1]->SetEnabled(true);
  ButtonSave[1]->SetEnabled(true);
  gConnecting = false;
  ChasingArrowsECB.SetVisible(false);
}

void WCurrencies::HTTPSocketECB_Error(int code) {
  MAlerts::ShowCurrenciesAlert(1, code, HTTPSocketECB::RatesAddress());
  DownloadStopped();
  LabelECB.SetText(ECBLine(true));
}

void WCurrencies::HTTPSocketECB_PageReceived(const std::string& content) {
  LabelECB.SetText(LocWindowCurrencies::HTTPDone());
  ChasingArrowsECB.SetVisible(false);
  // An empty page is read too: it is no document, and the reader says so.
  MCurrencies::ECBRatesDocument::Status status = MCurrencies::ECBRatesDocument::Status::Good;
  const bool ok = MCurrencies::ParseECBRatesXML(content, working, &status);
  if (ok) {
    UpdateECB();
    UpdateOthers();
  } else if (const int number = MCurrencies::ECBRefusalNumber(status); number != 0) {
    // A refused page that the reader did not report: the user learns that nothing arrived.
    MAlerts::ShowCurrenciesAlert(1, number, HTTPSocketECB::RatesAddress());
  }
  LabelECB.SetText(ECBLine(false));
  DownloadStopped();
  // Only rates that arrived are a change; a refused page leaves the mark as it was.
  if (ok) SetDirty(true);
}
