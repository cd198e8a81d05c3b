#include "texts/loccurrencies.h"

namespace LocMenuCurrency {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocMenuCurrency.MenuCurrency", "Currency"},
    {"LocMenuCurrency.MenuEditCurrencies", "Edit Currencies..."},
};
constexpr texts::TextModule kModule{"LocMenuCurrency", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string MenuCurrency(std::string_view lang) { return kModule.Text(kModule.Row("MenuCurrency"), lang); }
std::string MenuEditCurrencies(std::string_view lang) { return kModule.Text(kModule.Row("MenuEditCurrencies"), lang); }

}  // namespace LocMenuCurrency

namespace LocWindowEditCurrency {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocWindowEditCurrency.Title", "Edit Currency"},
    {"LocWindowEditCurrency.ISOCode", "ISO code:"},
    {"LocWindowEditCurrency.None", "(none)"},
    {"LocWindowEditCurrency.NA", "Not applicable"},
    {"LocWindowEditCurrency.EuroConversion", "Euro conversion rate:"},
    {"LocWindowEditCurrency.EuroExchange", "Euro exchange rate:"},
    {"LocWindowEditCurrency.Rounding", "Rounding:"},
    {"LocWindowEditCurrency.InMenu", "In Currency menu:"},
    {"LocWindowEditCurrency.Show", "Show"},
    {"LocWindowEditCurrency.Always", "Always shown"},
    {"LocWindowEditCurrency.Symbol", "Use symbol:"},
};
constexpr texts::TextModule kModule{"LocWindowEditCurrency", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string Title(std::string_view lang) { return kModule.Text(kModule.Row("Title"), lang); }
std::string ISOCode(std::string_view lang) { return kModule.Text(kModule.Row("ISOCode"), lang); }
std::string None(std::string_view lang) { return kModule.Text(kModule.Row("None"), lang); }
std::string NA(std::string_view lang) { return kModule.Text(kModule.Row("NA"), lang); }
std::string EuroConversion(std::string_view lang) { return kModule.Text(kModule.Row("EuroConversion"), lang); }
std::string EuroExchange(std::string_view lang) { return kModule.Text(kModule.Row("EuroExchange"), lang); }
std::string Rounding(std::string_view lang) { return kModule.Text(kModule.Row("Rounding"), lang); }
std::string InMenu(std::string_view lang) { return kModule.Text(kModule.Row("InMenu"), lang); }
std::string Show(std::string_view lang) { return kModule.Text(kModule.Row("Show"), lang); }
std::string Always(std::string_view lang) { return kModule.Text(kModule.Row("Always"), lang); }
std::string Symbol(std::string_view lang) { return kModule.Text(kModule.Row("Symbol"), lang); }

}  // namespace LocWindowEditCurrency

namespace LocWindowCurrencies {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocWindowCurrencies.PaneEMU", "EMU currencies"},
    {"LocWindowCurrencies.PaneECB", "Online updates"},
    {"LocWindowCurrencies.PaneOther", "Manual updates"},
    {"LocWindowCurrencies.PaneOnline", "Online resources"},
    {"LocWindowCurrencies.ButtonUpdate", "Update"},
    {"LocWindowCurrencies.ButtonStop", "Stop"},
    {"LocWindowCurrencies.HeadingCurrency", "Currency"},
    {"LocWindowCurrencies.HeadingISOcode", "ISO code"},
    {"LocWindowCurrencies.HeadingCurrencySymbol", "Symbol"},
    {"LocWindowCurrencies.HeadingRate", "Rate"},
    {"LocWindowCurrencies.HeadingDate", "Date"},
    {"LocWindowCurrencies.HeadingRounding", "Rounding"},
    {"LocWindowCurrencies.HeadingShow", "Show"},
    {"LocWindowCurrencies.InfoEMU",
     "Euro conversion rates for the EMU currencies were irrevocably fixed by the European Council."},
    {"LocWindowCurrencies.InfoECB", "Euro exchange rates were last updated online on: "},
    {"LocWindowCurrencies.InfoOther",
     "Manually update the Euro exchange rates for these currencies using online resources."},
    {"LocWindowCurrencies.HTTPConnecting", "Connecting..."},
    {"LocWindowCurrencies.HTTPConnected", "Connected."},
    {"LocWindowCurrencies.HTTPDone", "Done."},
    {"LocWindowCurrencies.HTTPCanceled", "Canceled."},
    {"LocWindowCurrencies.GroupOnline", "Online updates"},
    {"LocWindowCurrencies.NoteECBUpdate",
     "Corvex can automatically update Euro exchange rates using the rates published by the European "
     "Central Bank."},
    {"LocWindowCurrencies.GroupManual", "Online resources for manual updates"},
    {"LocWindowCurrencies.NoteLocations", "Daily Euro exchange rates can be found at the following locations:"},
    {"LocWindowCurrencies.LabelECB", "European Central Bank:"},
    {"LocWindowCurrencies.LabelOANDA", "www.oanda.com:"},
    {"LocWindowCurrencies.Yes", "yes"},
    {"LocWindowCurrencies.No", "no"},
    {"LocWindowCurrencies.FindCurrency", "Find currency"},
    {"LocWindowCurrencies.SelectCurrencyToFind", "Select the currency that you want to find."},
    {"LocWindowCurrencies.SelectDefaultCurrency", "Select the currency that you want to use as default."},
    {"LocWindowCurrencies.ButtonDefault", "Default..."},
    {"LocWindowCurrencies.ButtonFind", "Find..."},
    {"LocWindowCurrencies.Never", "never"},
    {"LocWindowCurrencies.DefaultCurrency", "Default currency"},
    {"LocWindowCurrencies.Title", "Currencies"},
};
constexpr texts::TextModule kModule{"LocWindowCurrencies", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string PaneEMU(std::string_view lang) { return kModule.Text(kModule.Row("PaneEMU"), lang); }
std::string PaneECB(std::string_view lang) { return kModule.Text(kModule.Row("PaneECB"), lang); }
std::string PaneOther(std::string_view lang) { return kModule.Text(kModule.Row("PaneOther"), lang); }
std::string PaneOnline(std::string_view lang) { return kModule.Text(kModule.Row("PaneOnline"), lang); }
std::string ButtonUpdate(std::string_view lang) { return kModule.Text(kModule.Row("ButtonUpdate"), lang); }
std::string ButtonStop(std::string_view lang) { return kModule.Text(kModule.Row("ButtonStop"), lang); }
std::string HeadingCurrency(std::string_view lang) { return kModule.Text(kModule.Row("HeadingCurrency"), lang); }
std::string HeadingISOcode(std::string_view lang) { return kModule.Text(kModule.Row("HeadingISOcode"), lang); }
std::string HeadingCurrencySymbol(std::string_view lang) {
  return kModule.Text(kModule.Row("HeadingCurrencySymbol"), lang);
}
std::string HeadingRate(std::string_view lang) { return kModule.Text(kModule.Row("HeadingRate"), lang); }
std::string HeadingDate(std::string_view lang) { return kModule.Text(kModule.Row("HeadingDate"), lang); }
std::string HeadingRounding(std::string_view lang) { return kModule.Text(kModule.Row("HeadingRounding"), lang); }
std::string HeadingShow(std::string_view lang) { return kModule.Text(kModule.Row("HeadingShow"), lang); }
std::string InfoEMU(std::string_view lang) { return kModule.Text(kModule.Row("InfoEMU"), lang); }
std::string InfoECB(std::string_view lang) { return kModule.Text(kModule.Row("InfoECB"), lang); }
std::string InfoOther(std::string_view lang) { return kModule.Text(kModule.Row("InfoOther"), lang); }
std::string HTTPConnecting(std::string_view lang) { return kModule.Text(kModule.Row("HTTPConnecting"), lang); }
std::string HTTPConnected(std::string_view lang) { return kModule.Text(kModule.Row("HTTPConnected"), lang); }
std::string HTTPDone(std::string_view lang) { return kModule.Text(kModule.Row("HTTPDone"), lang); }
std::string HTTPCanceled(std::string_view lang) { return kModule.Text(kModule.Row("HTTPCanceled"), lang); }
std::string GroupOnline(std::string_view lang) { return kModule.Text(kModule.Row("GroupOnline"), lang); }
std::string NoteECBUpdate(std::string_view lang) { return kModule.Text(kModule.Row("NoteECBUpdate"), lang); }
std::string GroupManual(std::string_view lang) { return kModule.Text(kModule.Row("GroupManual"), lang); }
std::string NoteLocations(std::string_view lang) { return kModule.Text(kModule.Row("NoteLocations"), lang); }
std::string LabelECB(std::string_view lang) { return kModule.Text(kModule.Row("LabelECB"), lang); }
std::string LabelOANDA(std::string_view lang) { return kModule.Text(kModule.Row("LabelOANDA"), lang); }
std::string Yes(std::string_view lang) { return kModule.Text(kModule.Row("Yes"), lang); }
std::string No(std::string_view lang) { return kModule.Text(kModule.Row("No"), lang); }
std::string FindCurrency(std::string_view lang) { return kModule.Text(kModule.Row("FindCurrency"), lang); }
std::string SelectCurrencyToFind(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectCurrencyToFind"), lang);
}
std::string SelectDefaultCurrency(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectDefaultCurrency"), lang);
}
std::string ButtonDefault(std::string_view lang) { return kModule.Text(kModule.Row("ButtonDefault"), lang); }
std::string ButtonFind(std::string_view lang) { return kModule.Text(kModule.Row("ButtonFind"), lang); }
std::string Never(std::string_view lang) { return kModule.Text(kModule.Row("Never"), lang); }
std::string DefaultCurrency(std::string_view lang) { return kModule.Text(kModule.Row("DefaultCurrency"), lang); }
std::string Title(std::string_view lang) { return kModule.Text(kModule.Row("Title"), lang); }

}  // namespace LocWindowCurrencies
