/*
 * Connects the step slots of WMainSteps to the functions that set the fields' properties and
 * limits.
 */
#include "mainwindow/fields/fieldssteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/fields/agelimits.h"
#include "mainwindow/fields/crossfieldlimits.h"
#include "mainwindow/fields/datelimits.h"
#include "mainwindow/fields/fieldproperties.h"

// Each function must fit its slot: ChangeFieldProperties takes the window alone, the date and
// amount steps also the changed field's index.
void BindFieldsSteps(WMainSteps& steps) {
  steps.ChangeFieldProperties.Bind(fields::ChangeFieldProperties);
  steps.DateProperties.Bind(fields::DateProperties);
  steps.PropertiesAge.Bind(fields::PropertiesAge);
  steps.PropertiesBalloonLoan.Bind(fields::PropertiesBalloonLoan);
  steps.PropertiesEquipmentLease.Bind(fields::PropertiesEquipmentLease);
  steps.PropertiesSavings.Bind(fields::PropertiesSavings);
  steps.PropertiesCapCost.Bind(fields::PropertiesCapCost);
  steps.PropertiesDepreciationClassic.Bind(fields::PropertiesDepreciationClassic);
}
