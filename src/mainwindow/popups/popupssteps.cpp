#include "mainwindow/popups/popupssteps.h"

#include "mainwindow/behaviour/wmainsteps.h"

void BindPopupsSteps(WMainSteps&) {}
