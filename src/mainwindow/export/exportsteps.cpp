#include "mainwindow/export/exportsteps.h"

#include "mainwindow/behaviour/wmainsteps.h"

void BindExportSteps(WMainSteps&) {}
