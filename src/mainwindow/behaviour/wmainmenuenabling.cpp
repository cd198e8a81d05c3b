// The window's menu-enabling step, run while the window is in front each time a menu is about to
// open or a shortcut is matched. Automatic enabling has enabled every item and the application's
// step has run before it; this step only disables items, enables them from the window's state or
// renames the periods/dates item. Items it does not name keep what those gave them, and the
// focused control's own step (a date field's Paste check) runs after it.
#include <algorithm>
#include <array>

#include "app/calculationmenu.h"
#include "lifetables/lifetablesdictionary.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "texts/locmenus.h"

namespace {

// The calculations without amounts: the currency rows can be seen but not chosen.
constexpr std::array<std::int32_t, 11> kWithoutCurrency{
    Calc::EffectiveRates, Calc::EquivalentRates, Calc::Time,       Calc::PeriodicToAnnualRates,
    Calc::Inflation,      Calc::TermDate,        Calc::DateSeries, Calc::YearFraction,
    Calc::Factors,        Calc::Probability,     Calc::PeriodsDays};

void SetEnabled(platform::MenuBar& bar, const char* name, bool enabled) {
  if (platform::MenuItem* item = bar.Find(name)) item->SetEnabled(enabled);
}

void Disable(platform::MenuBar& bar, const char* name) { SetEnabled(bar, name, false); }

// Select All and Clear need text, Copy needs a selection.
void FieldEditItems(platform::MenuBar& bar, const platform::TextField& field) {
  if (field.Text().empty()) {
    Disable(bar, "EditSelectAll");
    Disable(bar, "EditClear");
  }
  if (field.SelLength() == 0) Disable(bar, "EditCopy");
}
}  // namespace

void WMain::Event_EnableMenuItems(platform::MenuBar& bar) {
  const std::int32_t calculation = values->Calculation;
  for (const char* name : {"FileSaveResults", "FileSaveAsExcelDocument", "FileSaveAsWordDocument", "FilePrintResults"})
    SetEnabled(bar, name, cv->ResultsCalculated);

  if (DetailField.HasFocus()) {
    if (DetailField.ListIndex() <= -1) Disable(bar, "EditCopy");
    if (DetailField.ListCount() <= 0) Disable(bar, "EditSelectAll");
  }
  for (std::int32_t k = 0; k <= 5; ++k)
    if (FieldInput(k).HasFocus) FieldEditItems(bar, FieldInput(k));
  bool dateHasFocus = false;
  for (std::int32_t k = 0; k <= 1; ++k)
    if (FieldDate(k).HasFocus) {
      FieldEditItems(bar, FieldDate(k));
      dateHasFocus = true;
    }
  SetEnabled(bar, "EditToday", dateHasFocus);

  if (cv->CanShowPeriodsDates && calculation != Calc::DateSeries) {
    if (platform::MenuItem* item = bar.Find("EditShowPeriodsDates")) {
      if (cv->ShowPeriodsDates == 0)
        item->SetText(LocMenuEdit::ShowPeriods());
      else if (cv->ShowPeriodsDates == 1)
        item->SetText(LocMenuEdit::ShowDates());
    }
  } else {
    Disable(bar, "EditStartDate");
    Disable(bar, "EditShowPeriodsDates");
  }

  SetEnabled(bar, "CalculationRounding", RoundingMenuEnable(calculation));

  // The Life group stays in the menu, disabled while no usable life table exists.
  const bool lifeTables = lifeTables_.CanDoLifeTableCalcs;
  for (const MCalculationMenu::Group& g : MCalculationMenu::Groups()) {
    if (std::string_view(g.name) != "CalculationSubLife") continue;
    SetEnabled(bar, g.name, lifeTables);
    for (const MCalculationMenu::Entry& e : g.items)
      if (!e.IsSeparator()) SetEnabled(bar, e.name, lifeTables);
  }

  SetEnabled(bar, "CalculationDetail", HasSchedule);

  MenuSetCurrencies(std::find(kWithoutCurrency.begin(), kWithoutCurrency.end(), calculation) == kWithoutCurrency.end());
}
