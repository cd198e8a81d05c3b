/*
 * Connects the functions of the details area to the window's steps of the same names. Code that
 * holds a WMain can then reach them through the window: DetailChange, for example, calls
 * w.DetailSetup without including detailarea.h.
 */
#include "mainwindow/details/detailssteps.h"

#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/detailarea.h"
#include "mainwindow/details/detailcolumns.h"
#include "mainwindow/details/detailinteraction.h"
#include "mainwindow/details/detailwidths.h"

void BindDetailsSteps(WMainSteps& steps) {
  steps.CalculateDetails.Bind(details::CalculateDetails);
  steps.ComputeAhead.Bind(details::ComputeAhead);
  steps.DetailShow.Bind(details::DetailShow);
  steps.DetailSetup.Bind(details::DetailSetup);
  steps.DetailChange.Bind(details::DetailChange);
  steps.DetailColumnsAndWidths.Bind(details::DetailColumnsAndWidths);
  steps.DetailHeadersValue.Bind(details::DetailHeadersValue);
  // DetailHeadingAlignment gets no step here, because DetailResized calls it directly once the
  // column widths are set.
  steps.DetailResized.Bind(details::DetailResized);
  steps.HeaderCanvas_Paint.Bind(details::HeaderCanvas_Paint);
  steps.DetailField_Open.Bind(details::DetailField_Open);
  steps.DetailField_GotFocus.Bind(details::DetailField_GotFocus);
  steps.DetailField_LostFocus.Bind(details::DetailField_LostFocus);
  steps.DetailField_MouseDown.Bind(details::DetailField_MouseDown);
  steps.DetailField_MouseUp.Bind(details::DetailField_MouseUp);
  steps.DetailField_MouseMove.Bind(details::DetailField_MouseMove);
  steps.DetailField_CellBackgroundPaint.Bind(details::DetailField_CellBackgroundPaint);
  steps.DetailField_DragRow.Bind(details::DetailField_DragRow);
}
