/*
 * Builds the whole menu tree in the constructor. Each UntitledN method appends one top-level menu,
 * looks it up again by name and fills it. The Calculation menu comes from the tables of
 * MCalculationMenu. Two menus are left for start-up to complete: Currency holds a single row that
 * SetupCurrencyMenu() captions and multiplies, and Help is empty until SetupHelpMenu() runs. Both
 * are found by name, so those names must stay in step.
 */
#include "app/menubar.h"

#include <memory>
#include <utility>

#include "app/calculationmenu.h"
#include "app/currencymenu.h"
#include "texts/loccurrencies.h"
#include "texts/locmenucalculation.h"
#include "texts/locmenus.h"
#include "texts/locwindowabout.h"
#include "widgets/windowmenu.h"

namespace {

// An item as the builders make it: automatic enabling, caption and shortcut ("" for none).
template <class Kind = platform::MenuItem>
std::unique_ptr<platform::MenuItem> NewItem(std::string name, std::string caption, std::string shortcut = "") {
  // Kind must be constructible from a name alone; the result is handed on as a plain menu item,
  // which the menu then owns.
  auto item = std::make_unique<Kind>(std::move(name));
  item->SetAutoEnable(true);
  item->SetText(std::move(caption));
  item->SetShortcut(std::move(shortcut));
  return item;
}

// A separator line; the menu model knows separators by the name "-".
template <class Kind = platform::MenuItem>
std::unique_ptr<platform::MenuItem> NewSeparator() {
  auto item = std::make_unique<Kind>("-", "-");
  item->SetAutoEnable(true);
  return item;
}

}  // namespace

// The index tells apart rows that share one name. The menu's own title serves as caption until
// SetupCurrencyMenu() puts a currency's name there.
CurrencyItem::CurrencyItem(int index) : MenuItem(kName, "", "", index) {
  SetAutoEnable(true);
  SetText(LocMenuCurrency::MenuCurrency());
  SetShortcut("");
}

Menu::Menu() : MenuItem("Menu") { BuildMenus(); }

// Each call appends at the end, so this order is the order of the menus in the bar.
void Menu::BuildMenus() {
  Untitled0();
  Untitled2();
  Untitled3();
  Untitled4();
  Untitled5();
  Untitled7();
}

// The old menus must go first, or the bar would hold each twice. The flag is cleared because the
// rebuilt Currency menu has only row 0 again; the Help menu is empty again too.
void Menu::ResetForTests() {
  RemoveAll();
  BuildMenus();
  currencyMenuCreated = false;
}

// Looks only at the direct children and returns the first match, or null. The builders dereference
// the result unchecked, which holds because they append a menu of that very name just before.
platform::MenuItem* Menu::Child(const std::string& name) {
  for (size_t i = 0; i < Count(); ++i)
    if (Item(i).Name() == name) return &Item(i);
  return nullptr;
}

void Menu::Untitled0() {
  Append(NewItem("FileMenu", LocMenuFile::File()));
  platform::MenuItem& file = *Child("FileMenu");
  file.Append(NewItem("FileVariableInterestTables", LocMenuFile::VariableInterestTables(), "Cmd+T"));
  file.Append(NewItem("FileNewTable", LocMenuFile::NewTable(), "Cmd+N"));
  file.Append(NewItem("FileDuplicateTable", LocMenuFile::DuplicateTable()));
  file.Append(NewItem("FileRenameTable", LocMenuFile::RenameTable()));
  file.Append(NewItem("FileDeleteTable", LocMenuFile::DeleteTable()));
  file.Append(NewSeparator());
  file.Append(NewItem("FileLifeTables", LocMenuFile::MenuLifeTables()));
  file.Append(NewSeparator());
  file.Append(NewItem("FileSaveResults", LocMenuFile::SaveResults(), "Cmd+S"));
  file.Append(NewItem("FileSaveAsExcelDocument", LocMenuFile::SaveAsExcel()));
  file.Append(NewItem("FileSaveAsWordDocument", LocMenuFile::SaveAsWord()));
  file.Append(NewSeparator());
  file.Append(NewItem("FilePageSetup", LocMenuFile::PageSetup()));
  file.Append(NewItem("FilePrintResults", LocMenuFile::PrintResults(), "Cmd+P"));
  // These entries differ from their neighbours only in their class; caption and automatic enabling
  // are set the same way.
  file.Append(NewItem<AppleMenuItem>("AppleMenuAbout", LocMenuApple::About()));
  file.Append(NewItem<AppleMenuItem>("AppleMenuCheckForUpdates", LocWindowAbout::CheckUpdates()));
  file.Append(NewSeparator<AppleMenuItem>());
  file.Append(NewItem<QuitMenuItem>("FileQuit", LocMenuFile::QuitCorvex(), "Cmd+Q"));
}

void Menu::Untitled2() {
  Append(NewItem("EditMenu", LocMenuEdit::Edit()));
  platform::MenuItem& edit = *Child("EditMenu");
  edit.Append(NewItem("EditUndo", LocMenuEdit::Undo(), "Cmd+Z"));
  edit.Append(NewSeparator());
  edit.Append(NewItem("EditCut", LocMenuEdit::Cut(), "Cmd+X"));
  edit.Append(NewItem("EditCopy", LocMenuEdit::Copy(), "Cmd+C"));
  edit.Append(NewItem("EditPaste", LocMenuEdit::Paste(), "Cmd+V"));
  edit.Append(NewItem("EditClear", LocMenuEdit::Clear()));
  edit.Append(NewItem("EditSelectAll", LocMenuEdit::SelectAll(), "Cmd+A"));
  edit.Append(NewItem("EditResetValues", LocMenuEdit::ResetValues(), "Cmd+K"));
  edit.Append(NewSeparator());
  edit.Append(NewItem("EditStartDate", LocMenuEdit::StartDate(), "Cmd+Shift+D"));
  edit.Append(NewItem("EditToday", LocMenuEdit::Today(), "Cmd+-"));
  edit.Append(NewItem("EditShowPeriodsDates", LocMenuEdit::ShowDates()));
  edit.Append(NewItem<PrefsMenuItem>("EditPreferences", LocMenuEdit::Preferences()));
}

// Mirrors MCalculationMenu::Groups() item by item, so a new calculation is added there and not
// here. The Bonds submenu, for example, gets seven children: four items, a separator and two more
// items.
void Menu::Untitled3() {
  namespace L = LocMenuCalculation;
  Append(NewItem("CalculationMenu", L::Calculation()));
  platform::MenuItem& calc = *Child("CalculationMenu");
  for (const MCalculationMenu::Group& g : MCalculationMenu::Groups()) {
    calc.Append(NewItem(g.name, g.caption("")));
    // The group is filled after it has been appended, through the reference found by its name,
    // since the appended pointer has been given away.
    platform::MenuItem& group = *calc.Find(g.name);
    // A separator has no caption function, so it must be sorted out before e.caption is called.
    for (const MCalculationMenu::Entry& e : g.items)
      group.Append(e.IsSeparator() ? NewSeparator() : NewItem(e.name, e.caption("")));
  }
  calc.Append(NewSeparator());
  calc.Append(NewItem("CalculationDetail", L::ShowDetails(), "Cmd+D"));
  calc.Append(NewItem("CalculationShowNext", L::NextCalculation(), "Cmd+>"));
  calc.Append(NewItem("CalculationShowPrevious", L::PreviousCalculation(), "Cmd+<"));
  calc.Append(NewSeparator());
  calc.Append(NewItem("CalculationRounding", L::Rounding()));
  platform::MenuItem& rounding = *calc.Find("CalculationRounding");
  // Items carry the names that RoundingModeOf() translates back into modes.
  for (const MCalculationMenu::Rounding& r : MCalculationMenu::RoundingItems())
    rounding.Append(NewItem(r.name, r.caption("")));
}

void Menu::Untitled4() {
  Append(NewItem("CurrencyMenu", LocMenuCurrency::MenuCurrency()));
  platform::MenuItem& currency = *Child("CurrencyMenu");
  // Row 0 stands above the separator; InstallCurrencyItem() inserts after the last row of this
  // kind, which keeps all currencies above the line.
  currency.Append(std::make_unique<CurrencyItem>(0));
  currency.Append(NewSeparator());
  currency.Append(NewItem("EditCurrencies", LocMenuCurrency::MenuEditCurrencies(), "Cmd+Option+C"));
}

// WindowMenu is made without a name or caption from here, so it bypasses NewItem() and gets only
// automatic enabling and an empty shortcut.
void Menu::Untitled5() {
  auto window = std::make_unique<WindowMenu>();
  window->SetAutoEnable(true);
  window->SetShortcut("");
  Append(std::move(window));
}

void Menu::Untitled7() { Append(NewItem("HelpMenu", LocLinks::MenuHelp())); }
