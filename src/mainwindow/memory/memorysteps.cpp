#include "mainwindow/memory/memorysteps.h"

#include "mainwindow/behaviour/wmainsteps.h"

void BindMemorySteps(WMainSteps&) {}
