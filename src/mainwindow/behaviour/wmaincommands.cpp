// The window's menu commands, bound by item name: the 55 calculation items, details, next and
// previous, the four rounding items, the File menu's save and print items, the Edit menu's reset,
// start-date and periods/dates items and the Currency menu's rows. Every handler answers true,
// also when the command changed nothing, so the command never reaches the application; only
// Variable Interest Tables goes on to the application, which shows the editor. The header
// buttons' handlers are attached here too.
#include "app/calculationmenu.h"
#include "app/menubar.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "tables/tablesprefs.h"

namespace {

// Kinds of SaveDetails.
constexpr std::int32_t kTextFile = 0;
constexpr std::int32_t kSpreadsheetFile = 1;
constexpr std::int32_t kWordProcessorFile = 2;

// What the details list's first column shows.
constexpr std::int32_t kDates = 0;
constexpr std::int32_t kPeriods = 1;
}  // namespace

void WMain::AttachCommandHandlers() {
  for (const MCalculationMenu::Group& g : MCalculationMenu::Groups())
    for (const MCalculationMenu::Entry& e : g.items)
      if (!e.IsSeparator())
        SetMenuHandler(e.name, [this, id = e.id](platform::MenuItem&) { return CalculationItem(id); });
  for (const MCalculationMenu::Rounding& r : MCalculationMenu::RoundingItems())
    SetMenuHandler(r.name, [this, mode = r.mode](platform::MenuItem&) { return RoundingItem(mode); });
  SetMenuHandler(CurrencyItem::kName, [this](platform::MenuItem& item) { return CurrencyItemChosen(item.Index()); });
  const std::pair<const char*, bool (WMain::*)()> commands[] = {
      {"FileSaveResults", &WMain::FileSaveResults},
      {"FileSaveAsExcelDocument", &WMain::FileSaveAsExcelDocument},
      {"FileSaveAsWordDocument", &WMain::FileSaveAsWordDocument},
      {"FilePrintResults", &WMain::FilePrintResults},
      {"EditResetValues", &WMain::EditResetValues},
      {"EditStartDate", &WMain::EditStartDate},
      {"EditShowPeriodsDates", &WMain::EditShowPeriodsDates},
      {"CalculationDetail", &WMain::CalculationDetail},
      {"CalculationShowNext", &WMain::CalculationShowNext},
      {"CalculationShowPrevious", &WMain::CalculationShowPrevious},
      {"FileVariableInterestTables", &WMain::FileVariableInterestTables},
  };
  for (const auto& [name, handler] : commands)
    SetMenuHandler(name, [this, handler = handler](platform::MenuItem&) { return (this->*handler)(); });

  OTButtonCalcs.Change.Handle([this] { OTButtonCalcs_Change(); });
  OTButtonCalcs.MouseEnter.Handle([this] { OTButtonCalcs_MouseEnter(); });
  OTButtonCalcs.GotFocus.Handle([this] { OTButtonCalcs_GotFocus(); });
  OTButtonLeft.Action.Handle([this](std::int32_t) { OTButtonLeft_Action(); });
  OTButtonRight.Action.Handle([this](std::int32_t) { OTButtonRight_Action(); });
  OTButtonClear.Action.Handle([this](std::int32_t) { OTButtonClear_Action(); });
  OTButtonHelp.Action.Handle([this](std::int32_t) { OTButtonHelp_Action(); });
}

// Chosen from the menu, the depreciation calculations always show their schedule; chosen in the
// button bar or reached by previous and next they leave the details as they are.
bool WMain::CalculationItem(std::int32_t id) {
  ChangeCalculation(id);
  if ((id == Calc::DepreciationClassic || id == Calc::DepreciationMACRS) && !values->DetailShown)
    PopupArrowDetails.SetValue(true);
  return true;
}

bool WMain::FileVariableInterestTables() {
  // A calculation with a variable rate shows the table it uses; the editor opens on that table,
  // or, already open, switches to it as it comes to the front.
  if (PopupMainTable.Visible() && PopupMainTable.ListIndex() >= 0)
    MTables::CurrentEditTableName(RateTables()) = mainTableRows.Name(PopupMainTable.ListIndex());
  return false;
}

bool WMain::FileSaveResults() {
  SaveDetails(kTextFile);
  return true;
}

bool WMain::FileSaveAsExcelDocument() {
  SaveDetails(kSpreadsheetFile);
  return true;
}

bool WMain::FileSaveAsWordDocument() {
  SaveDetails(kWordProcessorFile);
  return true;
}

bool WMain::FilePrintResults() {
  PrintResults();
  return true;
}

bool WMain::EditResetValues() {
  ResetValues();
  return true;
}

bool WMain::EditStartDate() {
  ShowDateOptions();
  return true;
}

bool WMain::EditShowPeriodsDates() {
  if (cv->ShowPeriodsDates == kDates)
    ShowPeriodsDates(kPeriods);
  else if (cv->ShowPeriodsDates == kPeriods)
    ShowPeriodsDates(kDates);
  return true;
}

// The triangle's Action shows or hides the details, as a click on it does.
bool WMain::CalculationDetail() {
  if (values->DetailShown)
    PopupArrowDetails.SetValue(false);
  else if (HasSchedule)
    PopupArrowDetails.SetValue(true);
  return true;
}

bool WMain::CalculationShowNext() {
  ChangeCalculationNext();
  return true;
}

bool WMain::CalculationShowPrevious() {
  ChangeCalculationPrevious();
  return true;
}

bool WMain::RoundingItem(std::int32_t mode) {
  RoundingMenuUpdate(mode);
  return true;
}

bool WMain::CurrencyItemChosen(std::int32_t index) {
  CurrencyChange(index + 1);
  return true;
}
