#include "mainwindow/fields/fieldssteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/fields/fieldproperties.h"

void BindFieldsSteps(WMainSteps& steps) {
  steps.ChangeFieldProperties.Bind(fields::ChangeFieldProperties);
  steps.SetTabIndexesInput012345.Bind(fields::SetTabIndexesInput012345);
}
