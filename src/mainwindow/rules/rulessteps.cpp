#include "mainwindow/rules/rulessteps.h"

#include "mainwindow/behaviour/wmainsteps.h"

void BindRulesSteps(WMainSteps&) {}
