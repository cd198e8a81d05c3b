#include "mainwindow/memory/memorysteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/memory/requiredinputcheck.h"
#include "mainwindow/memory/restorefield.h"
#include "mainwindow/memory/savefield.h"

void BindMemorySteps(WMainSteps& steps) {
  steps.InputFilled.Bind(memory::InputFilled);
  steps.InputDatesFilled.Bind(memory::InputDatesFilled);
  steps.InputSaveField.Bind(memory::InputSaveField);
  steps.InputRestoreField.Bind(memory::InputRestoreField);
}
