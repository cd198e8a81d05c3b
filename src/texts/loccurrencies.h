#pragma once
// The Currency menu, the edit-currency dialog, the currencies window and its find and
// default dialogs.
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace LocMenuCurrency {
std::string MenuCurrency(std::string_view lang = "");
std::string MenuEditCurrencies(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocMenuCurrency

namespace LocWindowEditCurrency {
std::string Title(std::string_view lang = "");
std::string ISOCode(std::string_view lang = "");
std::string None(std::string_view lang = "");
std::string NA(std::string_view lang = "");
std::string EuroConversion(std::string_view lang = "");
std::string EuroExchange(std::string_view lang = "");
std::string Rounding(std::string_view lang = "");
std::string InMenu(std::string_view lang = "");
std::string Show(std::string_view lang = "");
std::string Always(std::string_view lang = "");
std::string Symbol(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocWindowEditCurrency

namespace LocWindowCurrencies {
std::string PaneEMU(std::string_view lang = "");
std::string PaneECB(std::string_view lang = "");
std::string PaneOther(std::string_view lang = "");
std::string PaneOnline(std::string_view lang = "");
std::string ButtonUpdate(std::string_view lang = "");
std::string ButtonStop(std::string_view lang = "");
std::string HeadingCurrency(std::string_view lang = "");
std::string HeadingISOcode(std::string_view lang = "");
std::string HeadingCurrencySymbol(std::string_view lang = "");
std::string HeadingRate(std::string_view lang = "");
std::string HeadingDate(std::string_view lang = "");
std::string HeadingRounding(std::string_view lang = "");
std::string HeadingShow(std::string_view lang = "");
std::string InfoEMU(std::string_view lang = "");
std::string InfoECB(std::string_view lang = "");
std::string InfoOther(std::string_view lang = "");
std::string HTTPConnecting(std::string_view lang = "");
std::string HTTPConnected(std::string_view lang = "");
std::string HTTPDone(std::string_view lang = "");
std::string HTTPCanceled(std::string_view lang = "");
std::string GroupOnline(std::string_view lang = "");
std::string NoteECBUpdate(std::string_view lang = "");
std::string GroupManual(std::string_view lang = "");
std::string NoteLocations(std::string_view lang = "");
std::string LabelECB(std::string_view lang = "");
std::string LabelOANDA(std::string_view lang = "");
std::string Yes(std::string_view lang = "");
std::string No(std::string_view lang = "");
std::string FindCurrency(std::string_view lang = "");
std::string SelectCurrencyToFind(std::string_view lang = "");
std::string SelectDefaultCurrency(std::string_view lang = "");
std::string ButtonDefault(std::string_view lang = "");
std::string ButtonFind(std::string_view lang = "");
std::string Never(std::string_view lang = "");
std::string DefaultCurrency(std::string_view lang = "");
// The Currencies window's title.
std::string Title(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocWindowCurrencies
