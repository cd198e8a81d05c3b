/*
 * Connects the window's ChangeLabels step to the function that performs it.
 */
#include "mainwindow/captions/captionssteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/captions/changelabels.h"

void BindCaptionsSteps(WMainSteps& steps) { steps.ChangeLabels.Bind(captions::ChangeLabels); }
