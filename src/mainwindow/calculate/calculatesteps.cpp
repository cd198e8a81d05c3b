#include "mainwindow/calculate/calculatesteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/calculate/calculate.h"

void BindCalculateSteps(WMainSteps& steps) { steps.Calculate.Bind(calculate::Calculate); }
