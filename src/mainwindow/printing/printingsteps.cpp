#include "mainwindow/printing/printingsteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/printing/printjob.h"
#include "mainwindow/printing/textsize.h"

void BindPrintingSteps(WMainSteps& steps) {
  steps.PrintResults.Bind(PrintResults);
  steps.SetPrintDetailsSize.Bind(SetPrintDetailsSize);
  steps.PrintCountPages.Bind(PrintCountPages);
}
