#include "mainwindow/rules/rulessteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/rules/calculationhelpers.h"
#include "mainwindow/rules/requiredinputs.h"
#include "mainwindow/rules/termlimits.h"
#include "mainwindow/rules/variablerateinterest.h"

void BindRulesSteps(WMainSteps& steps) {
  steps.InputNumbersFilled.Bind(rules::InputNumbersFilled);
  steps.YearsPeriodsChangeProperties.Bind(rules::YearsPeriodsChangeProperties);
  steps.CalculateParameters.Bind(rules::CalculateParameters);
  steps.CalculateMaxTerm.Bind(rules::CalculateMaxTerm);
  steps.CheckTooBig.Bind(rules::CheckTooBig);
  steps.Calculating.Bind(rules::Calculating);
  steps.CalculateTable.Bind(rules::CalculateTable);
}
