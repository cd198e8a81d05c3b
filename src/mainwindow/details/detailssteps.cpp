#include "mainwindow/details/detailssteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/details/calculatedetails.h"

void BindDetailsSteps(WMainSteps& steps) { steps.CalculateDetails.Bind(details::CalculateDetails); }
