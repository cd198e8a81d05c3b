#include "mainwindow/fields/fieldproperties.h"

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/fields/fieldbranch.h"
#include "texts/locmenucalculation.h"
#include "widgets/malerts.h"

namespace fields {

namespace {
constexpr std::int32_t kUnknownCalculationAlert = 2;
}  // namespace

void ChangeFieldProperties(WMain& w) {
  const std::int32_t id = w.values->Calculation;
  // An id outside the 55 has no name: the title is emptied.
  w.CalculationTitle.SetText(LocMenuCalculation::LocCalculationName(id));
  w.CalculationTitleShadow.SetText(w.CalculationTitle.Text());
  // A calculation shows a date field only while its own branch shows it.
  w.FieldDate(0).SetVisible(false);
  w.FieldDate(1).SetVisible(false);
  // A loan calculation moves the term field to the next row; every run puts it back first.
  if (w.FieldInput(3).Top() != w.LabelInput(3).Top()) w.FieldInput(3).SetTop(w.LabelInput(3).Top());
  if (WMain::UnknownCalculation(id)) {
    MAlerts::ShowMainAlert(kUnknownCalculationAlert, id);
    return;
  }
  if (const Branch* branch = FindBranch(id)) RunBranch(w, *branch);
}

void SetTabIndexesInput012345(WMain& w) {
  for (int i = 0; i < 6; ++i) w.FieldInput(i).SetTabIndex(i);
}

}  // namespace fields
