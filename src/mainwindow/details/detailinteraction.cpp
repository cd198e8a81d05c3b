/*
 * Handles the mouse, focus, drag and cell painting events of the details list. Press, release and
 * movement share one test for the heading zone; release and movement also require the first column
 * and a calculation that allows the switch. Both read the record's ShowPeriodsDates, the release
 * to choose the new view and the movement to choose the help tag.
 */
#include "mainwindow/details/detailinteraction.h"

#include <string>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "platform/keyboard.h"
#include "texts/loadstrings.h"
#include "texts/lochelp.h"
#include "widgets/mextendlistbox.h"
#include "widgets/otcolors.h"

namespace details {

namespace {
// What the first column shows (cv.ShowPeriodsDates).
constexpr std::int32_t kDatesShown = 0;
constexpr std::int32_t kPeriodsShown = 1;

bool InHeading(const WMain& w, std::int32_t y) { return y <= w.DetailField.DefaultRowHeight; }

void SetTag(WMain& w, const std::string& text) { w.DetailField.SetHelpTag(LoadStrings::SetHelpTag(text)); }

// The tag over the first heading while dates are shown: the date series has no start date to
// set, so its tag does not mention the shift-click (which opens the sheet all the same).
std::string DatesShownTag(const WMain& w) {
  return w.values->Calculation == Calc::DateSeries ? LocHelp::ClickDisplayPeriods()
                                                   : LocHelp::ClickPeriodsShiftDateOptions();
}
}  // namespace

void DetailField_Open(WMain& w) {
  for (int column : {2, 3, 4}) w.DetailField.SetColumnAlignment(column, platform::Align::Right);
}

void DetailField_GotFocus(WMain& w) {
  // Clearing has to come first: after the next line it would wipe the flag just set.
  w.ClearFocusData();
  w.DetailField.SetHasFocus(true);
  w.DisplayFocusData();
}

void DetailField_LostFocus(WMain& w) { w.DetailField.SetHasFocus(false); }

bool DetailField_MouseDown(WMain& w, std::int32_t, std::int32_t y) { return InHeading(w, y); }

void DetailField_MouseUp(WMain& w, std::int32_t x, std::int32_t y) {
  if (!InHeading(w, y)) return;
  if (MExtendListbox::ColumnClicked(w.DetailField, x) != 0 || !w.cv->CanShowPeriodsDates) return;
  const std::int32_t shown = w.cv->ShowPeriodsDates;
  // Shift counts only while dates are shown; with periods shown, a shift-click goes back to dates
  // like a plain click.
  if (platform::Keyboard().shift && shown == kDatesShown) {
    w.ShowDateOptions();
    return;
  }
  if (shown == kDatesShown) {
    w.ShowPeriodsDates(kPeriodsShown);
    // The tag is replaced together with the view, since the pointer may rest on the heading
    // without a movement that would refresh it.
    SetTag(w, LocHelp::ClickDisplayDates());
  } else if (shown == kPeriodsShown) {
    w.ShowPeriodsDates(kDatesShown);
    SetTag(w, DatesShownTag(w));
  }
}

void DetailField_MouseMove(WMain& w, std::int32_t x, std::int32_t y) {
  if (!InHeading(w, y)) {
    SetTag(w, w.DetailField.ListCount() > 0 ? LocHelp::SelectDetails() : std::string());
    return;
  }
  // Over another heading, or where the switch is not allowed, the tag set last stays.
  if (MExtendListbox::MouseOverColumn(w.DetailField, x) != 0 || !w.cv->CanShowPeriodsDates) return;
  if (w.cv->ShowPeriodsDates == kDatesShown)
    SetTag(w, DatesShownTag(w));
  else if (w.cv->ShowPeriodsDates == kPeriodsShown)
    SetTag(w, LocHelp::ClickDisplayDates());
}

bool DetailField_CellBackgroundPaint(WMain&, platform::CellGraphics& g, std::int32_t, std::int32_t) {
  g.SetForeColor(OTColors::kColorLightGrey);
  // Pixel rows count from 0, so the last one is Height() - 1, which is 15 in a cell 16 high.
  g.DrawLine(0, g.Height() - 1, g.Width(), g.Height() - 1);
  return false;
}

bool DetailField_DragRow(WMain& w, platform::DragItem& drag, std::int32_t) {
  const std::string text = MExtendListbox::SelectedRowsText(w.DetailField);
  if (!text.empty()) {
    drag.text = text;
    drag.cursor = platform::MouseCursor::Arrow;
  }
  return true;
}

}  // namespace details
