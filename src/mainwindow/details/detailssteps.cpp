#include "mainwindow/details/detailssteps.h"

#include "mainwindow/behaviour/wmainsteps.h"

void BindDetailsSteps(WMainSteps&) {}
