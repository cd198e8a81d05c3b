/*
 * Binds the print command and its page count to their slots in WMainSteps.
 */
#include "mainwindow/printing/printingsteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/printing/printjob.h"
#include "mainwindow/printing/textsize.h"

void BindPrintingSteps(WMainSteps& steps) {
  steps.PrintResults.Bind(PrintResults);
  steps.PrintCountPages.Bind(PrintCountPages);
}
