/*
 * Fills one WMainSteps object by passing it in turn to the binding function of each main-window
 * folder.
 */
#include "mainwindow/composition/mainwindowsteps.h"

#include "mainwindow/calculate/calculatesteps.h"
#include "mainwindow/captions/captionssteps.h"
#include "mainwindow/details/detailssteps.h"
#include "mainwindow/export/exportsteps.h"
#include "mainwindow/fields/fieldssteps.h"
#include "mainwindow/memory/memorysteps.h"
#include "mainwindow/notation/notationsteps.h"
#include "mainwindow/popups/popupssteps.h"
#include "mainwindow/printing/printingsteps.h"
#include "mainwindow/rules/rulessteps.h"

// A new folder of steps needs its call here to reach the program's window. CreateMainWindow passes
// this function as the binder when its caller names none.
void BindMainWindowSteps(WMainSteps& steps) {
  BindFieldsSteps(steps);
  BindRulesSteps(steps);
  BindCalculateSteps(steps);
  BindCaptionsSteps(steps);
  BindNotationSteps(steps);
  BindPopupsSteps(steps);
  BindMemorySteps(steps);
  BindDetailsSteps(steps);
  BindExportSteps(steps);
  BindPrintingSteps(steps);
}
