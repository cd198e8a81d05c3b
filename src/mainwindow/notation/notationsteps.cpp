#include "mainwindow/notation/notationsteps.h"

#include "mainwindow/behaviour/wmainsteps.h"

void BindNotationSteps(WMainSteps&) {}
