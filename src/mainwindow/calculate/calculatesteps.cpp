#include "mainwindow/calculate/calculatesteps.h"

#include "mainwindow/behaviour/wmainsteps.h"

void BindCalculateSteps(WMainSteps&) {}
