#include "mainwindow/printing/printingsteps.h"

#include "mainwindow/behaviour/wmainsteps.h"

void BindPrintingSteps(WMainSteps&) {}
