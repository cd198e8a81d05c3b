#include "mainwindow/captions/captionssteps.h"

#include "mainwindow/behaviour/wmainsteps.h"

void BindCaptionsSteps(WMainSteps&) {}
