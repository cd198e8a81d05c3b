// The Rounding submenu of the Calculation menu: the rounding mode that the three
// interest-between-dates calculations apply to their future value (0 none, 1 nearest, 2 up,
// 3 down). The mode is one for all three, kept in the document values; the check mark and the
// stored mode change together, here only.
#include "app/calculationmenu.h"
#include "app/menubar.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "texts/locpopups.h"

// Any mode is stored as given; a mode outside 0 to 3 checks no item.
void WMain::RoundingMenuUpdate(std::int32_t mode) {
  values->RoundInterestType = mode;
  for (const MCalculationMenu::Rounding& r : MCalculationMenu::RoundingItems())
    if (platform::MenuItem* item = Application().MenuBar().Find(r.name)) item->SetChecked(false);
  for (const MCalculationMenu::Rounding& r : MCalculationMenu::RoundingItems())
    if (r.mode == mode)
      if (platform::MenuItem* item = Application().MenuBar().Find(r.name)) item->SetChecked(true);
  InputChanged();
}

bool WMain::RoundingMenuEnable(std::int32_t id) {
  return id == Calc::CompoundInterestDates || id == Calc::ActuarialInterestDates || id == Calc::SimpleInterestDates;
}

// The words after "Rounding:" on printouts and in saved results.
std::string WMain::RoundingMenuString(std::int32_t mode) {
  switch (mode) {
    case 0: return LocPopups::RoundingOptionDisplay();
    case 1: return LocPopups::RoundingOptionNearest();
    case 2: return LocPopups::RoundingOptionUp();
    case 3: return LocPopups::RoundingOptionDown();
    default: return {};
  }
}
