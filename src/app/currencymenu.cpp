/*
 * Turns the currency table into rows of the Currency menu. The table overload wraps names and
 * flags in two functions and passes them to the general one, which finds the menu, reuses its
 * first row and inserts the others one by one. Each insertion finds its place by scanning the rows
 * already there, so rows must be added in index order.
 */
#include "app/currencymenu.h"

#include <memory>

#include "app/menubar.h"
#include "currencies/currencystrings.h"
#include "widgets/menuicons.h"

namespace App {

namespace {

platform::MenuItem* CurrencyMenuOf(platform::MenuBar& bar) {
  for (size_t i = 0; i < bar.Count(); ++i)
    if (bar.Item(i).Name() == "CurrencyMenu") return &bar.Item(i);
  return nullptr;
}

void Decorate(platform::MenuItem& row, const std::string& name, const LoadPictures::Picture& flag) {
  row.SetText(name);
  row.SetIcon(MenuIcons::IconName(flag, kCurrencyIconWidth, kCurrencyIconHeight));
}

}  // namespace

// In the menu as built (row 0, separator, edit item) the scan ends with after 1 and rows 1, so the
// new row gets index 1 and lands above the separator. Without rows both stay 0 and it goes to the
// top.
platform::MenuItem& InstallCurrencyItem(platform::MenuItem& currencyMenu) {
  size_t after = 0;
  int rows = 0;
  for (size_t i = 0; i < currencyMenu.Count(); ++i)
    if (currencyMenu.Item(i).Name() == CurrencyItem::kName) {
      after = i + 1;
      ++rows;
    }
  currencyMenu.Insert(after, std::make_unique<CurrencyItem>(rows));
  return currencyMenu.Item(after);
}

// Each call adds count - 1 rows, so it is meant to run once for a freshly built menu.
void SetupCurrencyMenu(Menu& bar, std::int32_t count, const std::function<std::string(std::int32_t)>& currencyName,
                       const std::function<LoadPictures::Picture(std::int32_t)>& currencyFlag) {
  platform::MenuItem* menu = CurrencyMenuOf(bar);
  if (!menu || count < 1) return;
  platform::MenuItem* first = menu->Find(CurrencyItem::kName, 0);
  if (!first) first = &InstallCurrencyItem(*menu);
  Decorate(*first, currencyName(1), currencyFlag(1));
  // Currency 2 becomes row 1, because currency 1 already took row 0.
  for (std::int32_t i = 2; i <= count; ++i) Decorate(InstallCurrencyItem(*menu), currencyName(i), currencyFlag(i));
  bar.currencyMenuCreated = true;
}

void SetupCurrencyMenu(Menu& bar, const MCurrencies::CurrencyTable& table) {
  // Entry 0 of the names is no currency, so 4 names make 3 rows; an empty table gives -1 and
  // changes nothing.
  const auto count = static_cast<std::int32_t>(table.name.size()) - 1;
  SetupCurrencyMenu(
      bar, count, [&table](std::int32_t i) { return table.name[static_cast<size_t>(i)]; },
      [&table](std::int32_t i) {
        const auto at = static_cast<size_t>(i);
        // A currency without a flag number shows a blank flag.
        if (at >= table.icon.size()) return LoadPictures::Picture{17, 13, {}, 0, false, 0};
        return LoadPictures::GetCountryFlag(table.icon[at]);
      });
}

}  // namespace App
