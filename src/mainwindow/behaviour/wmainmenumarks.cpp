// The marks of the Calculation and Currency menus: a check on the current calculation's item and
// the group icon on the submenu that holds it (the nine other groups carry a blank picture of the
// same size, so that the titles stay aligned), and a check on the current currency's row. Only
// `Checked` and `Icon` change here; which items can be chosen is the enabling step's.
#include "app/calculationmenu.h"
#include "app/currencymenu.h"
#include "app/menubar.h"
#include "formatting/currencyrounding.h"
#include "mainwindow/behaviour/wmain.h"

namespace {
constexpr std::int32_t kGroupCount = 10;
}  // namespace

void WMain::MenuChange(const std::string& menu) {
  if (menu == "Calculation") {
    MenuUncheck("Calculation");
    MenuCalculationMenuGroupSelectedPicture(0);
    const std::string name = MCalculationMenu::ItemNameOf(values->Calculation);
    std::int32_t group = 0;
    if (!name.empty())
      if (platform::MenuItem* item = Application().MenuBar().Find(name)) {
        item->SetChecked(true);
        group = MCalculationMenu::GroupOf(values->Calculation);
      }
    MenuCalculationMenuGroupSelectedPicture(group);
  } else if (menu == "Currency") {
    // The rows come with the application's start-up; the next change marks them.
    if (!Application().MenuBar().currencyMenuCreated) return;
    Application().MenuBar().ForEach([](platform::MenuItem& item) {
      if (item.Name() == CurrencyItem::kName) item.SetChecked(item.Index() + 1 == MCurrencies::gCurrency);
    });
  }
}

void WMain::MenuUncheck(const std::string& menu) {
  if (menu != "Calculation") return;
  for (const MCalculationMenu::Group& g : MCalculationMenu::Groups())
    for (const MCalculationMenu::Entry& e : g.items)
      if (!e.IsSeparator())
        if (platform::MenuItem* item = Application().MenuBar().Find(e.name)) item->SetChecked(false);
}

void WMain::MenuUncheckAll() { MenuUncheck("Calculation"); }

void WMain::MenuCalculationMenuGroupSelectedPicture(std::int32_t group) {
  for (const MCalculationMenu::Group& g : MCalculationMenu::Groups())
    if (platform::MenuItem* item = Application().MenuBar().Find(g.name)) item->SetIcon(MenuGroupDeselectedPicture);
  if (group < 1 || group > kGroupCount) return;
  const MCalculationMenu::Group& selected = MCalculationMenu::Groups().at(static_cast<size_t>(group - 1));
  if (platform::MenuItem* item = Application().MenuBar().Find(selected.name)) item->SetIcon(MenuGroupSelectedPicture);
}
