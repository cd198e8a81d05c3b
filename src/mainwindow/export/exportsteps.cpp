/*
 * Connects the main window's two save steps to the functions in exportdocument that carry them
 * out.
 */
#include "mainwindow/export/exportsteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/export/exportcomposition.h"
#include "mainwindow/export/savedetails.h"

void BindExportSteps(WMainSteps& steps) {
  steps.SaveDetailsSetup.Bind(exportdocument::SaveDetailsSetup);
  steps.SaveDetails.Bind(exportdocument::SaveDetails);
}
