#pragma once
// The currency rows of the Currency menu: one "CurrencyItem" row per currency of the currency
// table, row k for currency index k + 1, each with the currency's name and a 17 x 13 icon with
// its country flag, kept together in index order above the menu's separator.
#include <cstdint>
#include <functional>
#include <string>

#include "app/menubar.h"
#include "currencies/mcurrencies.h"
#include "platform/menu.h"
#include "widgets/loadpictures.h"

namespace App {

// The size of a currency row's icon.
inline constexpr std::int32_t kCurrencyIconWidth = 17;
inline constexpr std::int32_t kCurrencyIconHeight = 13;

// Makes a new currency row and installs it in the Currency menu as the next element of the
// "CurrencyItem" array, right after the rows there are. Returns the row.
platform::MenuItem& InstallCurrencyItem(platform::MenuItem& currencyMenu);

// Captions and decorates row 0 (the row that the menubar builder made) and creates rows 1 to
// count - 1, row k from currency index k + 1 by name and flag; then marks the bar's currency
// menu created (Menu::currencyMenuCreated).
// Without currencies (count below 1) nothing changes.
void SetupCurrencyMenu(Menu& bar, std::int32_t count, const std::function<std::string(std::int32_t)>& currencyName,
                       const std::function<LoadPictures::Picture(std::int32_t)>& currencyFlag);

// The same from the table's names and flags (MCurrencies::SetupCurrencyStrings first).
void SetupCurrencyMenu(Menu& bar, const MCurrencies::CurrencyTable& table);

}  // namespace App
