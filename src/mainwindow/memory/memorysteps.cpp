/*
 * Connects the window's steps for saving, restoring, clearing and checking inputs, and for the
 * focus memory, to the functions that carry them out.
 */
#include "mainwindow/memory/memorysteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/memory/focusrecord.h"
#include "mainwindow/memory/focusrestore.h"
#include "mainwindow/memory/inputclear.h"
#include "mainwindow/memory/inputdates.h"
#include "mainwindow/memory/inputsave.h"
#include "mainwindow/memory/lifeannuityamount.h"
#include "mainwindow/memory/requiredinputcheck.h"
#include "mainwindow/memory/resetvalues.h"
#include "mainwindow/memory/restorefield.h"
#include "mainwindow/memory/restoresaved.h"
#include "mainwindow/memory/savefield.h"

// The memory functions also reach one another through these steps: InputSave calls InputSaveDates
// on the window, InputFilled calls InputDatesFilled, and InputRestoreFocusField calls both
// focus-saving steps. The bindings therefore have to be in place before any of those runs. A new
// step needs its line here, while a helper such as InputSaveField, which its users call directly,
// needs none.
void BindMemorySteps(WMainSteps& steps) {
  steps.InputFilled.Bind(memory::InputFilled);
  steps.InputDatesFilled.Bind(memory::InputDatesFilled);
  steps.InputRestoreField.Bind(memory::InputRestoreField);
  steps.InputSave.Bind(memory::InputSave);
  steps.InputClear.Bind(memory::InputClear);
  steps.InputClearAll.Bind(memory::InputClearAll);
  steps.InputRestoreSaved.Bind(memory::InputRestoreSaved);
  steps.InputSaveDates.Bind(memory::InputSaveDates);
  steps.InputRestoreDates.Bind(memory::InputRestoreDates);
  steps.DateConvert.Bind(memory::DateConvert);
  steps.ClearFocusData.Bind(memory::ClearFocusData);
  steps.InputSaveFocusField.Bind(memory::InputSaveFocusField);
  steps.InputSaveFocusDate.Bind(memory::InputSaveFocusDate);
  steps.InputRestoreFocusField.Bind(memory::InputRestoreFocusField);
  steps.DisplayFocusData.Bind(memory::DisplayFocusData);
  steps.ResetValues.Bind(memory::ResetValues);
  steps.ChangeLifeAnnuityAmount.Bind(memory::ChangeLifeAnnuityAmount);
}
