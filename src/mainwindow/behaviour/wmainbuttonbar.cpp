// The header's button bar: the calculation button with its pop-up menu of every calculation, the
// previous and next buttons and the clear button.
//
// The calculation button's menu lists the calculations group by group as the Calculation menu
// does, a separator before each group but the first; the Life group is there only when usable
// life tables exist as the menu is built, once per window. Its check mark follows the current
// calculation; a calculation that has no row (a life calculation in a menu built without life
// tables) leaves every row unmarked and ListIndex on the row marked before. The first mark comes
// with the first switch after the menu is built, or as the pointer enters the button or the
// keyboard's focus reaches it.
//
// Previous and next go round the calculations in the Calculation menu's order. While no usable
// life table exists they pass over the ten life calculations, which cannot calculate then (the
// Calculation menu disables them and the start-up refuses them for the same reason).
#include <algorithm>

#include "app/calculationmenu.h"
#include "lifetables/lifetablesdictionary.h"
#include "mainwindow/behaviour/wmain.h"
#include "texts/loadstrings.h"
#include "texts/lochelp.h"
#include "texts/locmenucalculation.h"

namespace {
// The face of the calculation button.
constexpr std::int32_t kPictureButton = 1;
constexpr std::int32_t kCalculationPictures = 4;
}  // namespace

void WMain::ButtonCalcsInitialize() {
  OTButtonCalcs.ButtonStyle = kPictureButton;
  OTButtonCalcs.ButtonType = kCalculationPictures;
  cv->ButtonCalcsList.assign(1, 0);
  const bool life = lifeTables_.CanDoLifeTableCalcs;
  bool first = true;
  for (const MCalculationMenu::Group& g : MCalculationMenu::Groups()) {
    if (std::string_view(g.name) == "CalculationSubLife" && !life) continue;
    if (!first) ButtonCalcsAddCalc(0);
    first = false;
    for (const MCalculationMenu::Entry& e : g.items)
      if (!e.IsSeparator()) ButtonCalcsAddCalc(e.id);
  }
}

void WMain::ButtonCalcsAddCalc(std::int32_t id) {
  if (id < 1) {
    OTButtonCalcs.AddSeparator();
    cv->ButtonCalcsList.push_back(0);
  } else {
    OTButtonCalcs.AddRow(LocMenuCalculation::LocCalculationName(id));
    cv->ButtonCalcsList.push_back(id);
  }
}

void WMain::ButtonCalcsSelectCurrentCalc(std::int32_t id) {
  const std::vector<std::int32_t>& rows = cv->ButtonCalcsList;
  const auto count = static_cast<std::int32_t>(rows.size());
  for (std::int32_t i = 0; i < count; ++i)
    if (rows[static_cast<size_t>(i)] != 0) OTButtonCalcs.CheckRow(i, false);
  for (std::int32_t i = 0; i < count; ++i)
    if (rows[static_cast<size_t>(i)] == id) {
      OTButtonCalcs.SetListIndex(i, false);
      return;
    }
}

// The button raises Change only for a row other than the one at ListIndex.
void WMain::OTButtonCalcs_Change() {
  const std::int32_t row = OTButtonCalcs.ListIndex();
  if (row >= 0 && static_cast<size_t>(row) < cv->ButtonCalcsList.size())
    ChangeCalculation(cv->ButtonCalcsList[static_cast<size_t>(row)]);
}

void WMain::OTButtonCalcs_MouseEnter() {
  OTButtonCalcs.SetHelpTag(LoadStrings::SetHelpTag(LocHelp::SelectCalculation()));
  ButtonCalcsSelectCurrentCalc(values->Calculation);
}

// The keyboard's way to the button, as the pointer's: Tab reaches it on this desktop, and Space
// opens its menu, which shows the current calculation checked.
void WMain::OTButtonCalcs_GotFocus() { ButtonCalcsSelectCurrentCalc(values->Calculation); }

void WMain::OTButtonLeft_Action() { ChangeCalculationPrevious(); }

void WMain::OTButtonRight_Action() { ChangeCalculationNext(); }

// Values, results and the details rows go; the calculation and its options stay.
void WMain::OTButtonClear_Action() { ResetValues(); }

void WMain::ChangeCalculationNext() { StepCalculation(1); }

void WMain::ChangeCalculationPrevious() { StepCalculation(-1); }

// A current id outside the ring (none after the first set-up) switches nothing.
void WMain::StepCalculation(int step) {
  const std::vector<std::int32_t>& ring = MCalculationMenu::CalculationOrder();
  const auto at = std::find(ring.begin(), ring.end(), values->Calculation);
  if (at == ring.end()) return;
  const auto count = static_cast<std::ptrdiff_t>(ring.size());
  const bool life = lifeTables_.CanDoLifeTableCalcs;
  std::ptrdiff_t i = at - ring.begin();
  for (std::ptrdiff_t n = 0; n < count; ++n) {
    i = (i + step + count) % count;
    const std::int32_t id = ring[static_cast<size_t>(i)];
    if (life || !IsALifeCalc(id)) {
      ChangeCalculation(id);
      return;
    }
  }
}
