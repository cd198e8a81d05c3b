#include "mainwindow/details/detailssteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/detailarea.h"
#include "mainwindow/details/detailcolumns.h"
#include "mainwindow/details/detailwidths.h"

void BindDetailsSteps(WMainSteps& steps) {
  steps.CalculateDetails.Bind(details::CalculateDetails);
  steps.DetailShow.Bind(details::DetailShow);
  steps.DetailSetup.Bind(details::DetailSetup);
  steps.DetailChange.Bind(details::DetailChange);
  steps.DetailColumnsAndWidths.Bind(details::DetailColumnsAndWidths);
  steps.DetailHeadersValue.Bind(details::DetailHeadersValue);
  steps.DetailResized.Bind(details::DetailResized);
  steps.DetailHeadingAlignment.Bind(details::DetailHeadingAlignment);
  steps.HeaderCanvas_Paint.Bind(details::HeaderCanvas_Paint);
}
