/*
 * Binds eight notation functions, one to each step of the same name, in the window's step table.
 * All take the window first; the results layout and the two factor captions take codes as well. A
 * function's signature therefore has to keep fitting the step it is bound to.
 */
#include "mainwindow/notation/notationsteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/notation/datecaptions.h"
#include "mainwindow/notation/factorcaptions.h"
#include "mainwindow/notation/lifeannuitycaption.h"
#include "mainwindow/notation/notationstep.h"
#include "mainwindow/notation/periodsnotation.h"
#include "mainwindow/notation/resultslayout.h"
#include "mainwindow/notation/unitsuffixes.h"

void BindNotationSteps(WMainSteps& steps) {
  steps.ChangeISOCodes.Bind(notation::ChangeISOCodes);
  steps.ChangeNotation.Bind(notation::ChangeNotation);
  steps.UpdateNotation.Bind(notation::UpdateNotation);
  steps.ResultsSetup.Bind(notation::ResultsSetup);
  steps.ResultsResized.Bind(notation::ResultsResized);
  steps.ChangeLabelsFactors.Bind(notation::ChangeLabelsFactors);
  steps.ChangeLabelsFactorValues.Bind(notation::ChangeLabelsFactorValues);
  steps.ChangeLifeAnnuityResultLabel.Bind(notation::ChangeLifeAnnuityResultLabel);
}
