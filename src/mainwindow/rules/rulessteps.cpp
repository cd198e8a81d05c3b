/*
 * Connects the rule functions to the slots of the window's step table, so that they can be run
 * through the table without naming them.
 */
#include "mainwindow/rules/rulessteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/rules/calculationhelpers.h"
#include "mainwindow/rules/currencyconvert.h"
#include "mainwindow/rules/periodsdatescolumn.h"
#include "mainwindow/rules/requiredinputs.h"
#include "mainwindow/rules/termlimits.h"
#include "mainwindow/rules/yearsperiods.h"

void BindRulesSteps(WMainSteps& steps) {
  steps.InputNumbersFilled.Bind(rules::InputNumbersFilled);
  // The two term conversions bound next call the window's step of this name first, because they
  // then cap the converted term at the field's new maximum.
  steps.YearsPeriodsChangeProperties.Bind(rules::YearsPeriodsChangeProperties);
  steps.YearsPeriodsChangeFromPaymentPeriods.Bind(rules::YearsPeriodsChangeFromPaymentPeriods);
  steps.YearsPeriodsChangeFromYearsPeriodsInputLabel.Bind(rules::YearsPeriodsChangeFromYearsPeriodsInputLabel);
  steps.CheckTooBig.Bind(rules::CheckTooBig);
  steps.CurrencyConvert.Bind(rules::CurrencyConvert);
  steps.ShowPeriodsDates.Bind(rules::ShowPeriodsDates);
  steps.UpdatePeriodsDatesRow.Bind(rules::UpdatePeriodsDatesRow);
}
