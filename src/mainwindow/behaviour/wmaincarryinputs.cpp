// How an option pop-up's user branch carries the typed inputs across a change of field layout:
// InputSave first, the code stored, the layout steps, then InputRestoreSaved(0) writes the
// inputs back into the fields now shown; DoingUpdate is set around the steps that rewrite
// fields. Each handler ends with one of three recalculations: InputChanged, Calculate when the
// inputs are filled, or Calculate, which tests the inputs and the flags itself.
#include <functional>

#include "mainwindow/behaviour/wmain.h"

void WMain::CarryInputsAcross(const InputCarry& how, const std::function<void()>& store,
                              const std::function<void()>& layout) {
  using Updating = InputCarry::Updating;
  InputSave();
  if (how.updating != Updating::Never) DoingUpdate = true;
  store();
  if (layout) layout();
  if (how.updating == Updating::LayoutOnly) DoingUpdate = false;
  if (how.outputs == InputCarry::Outputs::ResetBefore) OutputReset();
  InputRestoreSaved(0);
  if (how.restoreFocus) InputRestoreFocusField();
  if (how.updating != Updating::Never) DoingUpdate = false;
  if (how.outputs == InputCarry::Outputs::ResetAfter) OutputReset();
  switch (how.recalculation) {
    case InputCarry::Recalculation::InputChanged: InputChanged(); break;
    case InputCarry::Recalculation::CalculateIfFilled:
      if (InputFilled()) Calculate();
      break;
    case InputCarry::Recalculation::Calculate: Calculate(); break;
    case InputCarry::Recalculation::None: break;
  }
}
