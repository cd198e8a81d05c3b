#include "mainwindow/fields/fieldssteps.h"

#include "mainwindow/behaviour/wmainsteps.h"

void BindFieldsSteps(WMainSteps&) {}
