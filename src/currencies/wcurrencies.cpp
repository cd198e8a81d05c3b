// The currencies window's open step and the online-resources pane.
#include "currencies/wcurrencies.h"

#include "currencies/mcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "dates/dateglobals.h"
#include "engine/globalsandconstants.h"
#include "engine/standardstrings.h"
#include "texts/loccurrencies.h"

namespace C = MCurrencies;

// Both pages are served over https.
std::string WCurrencies::WebsiteECBAddress() { return "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-xml.html"; }
std::string WCurrencies::WebsiteOANDAAddress() { return "https://www.oanda.com/convert/classic"; }

void WCurrencies::Event_Open() {
  TabPanelCurrencies.SetValue(C::gLastCurrenciesPane);
  C::gCurrenciesShown = true;
  lastdecsep = MGlobalsAndConstants::gDecSep;
  lastdateformat = MGlobalsAndConstants::gSystemFormat;
  SetupOnline();
  SetOptimumSizes();
  SetDirty(false);
  OTButtonHelp.SetEnabled(true);
  LanguageSpecific();
}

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
