/*
 * Walks the save steps of the calculation still on screen and writes each input into the slot of
 * its quantity.
 */
#include "mainwindow/memory/inputsave.h"

#include <cstddef>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/memory/savefield.h"
#include "mainwindow/memory/savemap.h"
#include "mainwindow/savedinputslots.h"

namespace memory {

void InputSave(WMain& w) {
  if (w.IsRestoring) return;
  const std::vector<SaveStep>* steps = SaveStepsOf(w.LastCalc);
  if (!steps) return;
  CXDocValues& values = *w.values;
  for (const SaveStep& step : *steps) {
    // Steps whose option condition does not hold are skipped, leaving their slots as they were.
    if (!step.Saved() || !step.Holds(values)) continue;
    switch (step.kind) {
      case SaveKind::Field: InputSaveField(w, step.index, step.slot); break;
      case SaveKind::Code:
        values.SavedInput[static_cast<std::size_t>(step.slot)] =
            static_cast<double>(w.PopupPeriods(step.index).ValueSet);
        break;
      case SaveKind::Duration:
        // One field serves two quantities: DurationType 1 stores it as periods, other values as
        // years, so neither overwrites the other.
        InputSaveField(w, step.index, values.DurationType == 1 ? Slot::Periods : Slot::Years);
        break;
      case SaveKind::Dates: w.InputSaveDates(false); break;
      case SaveKind::DateLimits: break;
    }
  }
}

}  // namespace memory
