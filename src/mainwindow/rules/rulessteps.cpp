#include "mainwindow/rules/rulessteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/rules/requiredinputs.h"
#include "mainwindow/rules/termlimits.h"

void BindRulesSteps(WMainSteps& steps) {
  steps.InputNumbersFilled.Bind(rules::InputNumbersFilled);
  steps.YearsPeriodsChangeProperties.Bind(rules::YearsPeriodsChangeProperties);
}
