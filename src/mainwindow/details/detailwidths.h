#pragma once
// The columns of the details list: their count and minimum widths, their headings, the widths
// applied to the list and the alignment of each column by calculation.
//
// A column is as wide as the larger of its minimum and its heading's measured width plus 10
// (the heading width itself holds the text's width plus 10, so a heading keeps 10 pixels either
// side). The widths go to the list as relative weights ("75*,80*,80*,100*,93*,"), which the list
// shares out over its width. The headings are measured with the renderer's font metrics as soon
// as they are set, and at every paint of the heading canvas.
#include <cstdint>
#include <string>
#include <vector>

#include "mainwindow/schedule/scheduletable.h"
#include "widgets/customcanvas.h"

class CXCalcValues;
class CXDocValues;
class WMain;

namespace details {

// The columns of the record's calculation as a schedule carries them: the headings and least
// widths of its layout and the alignment that the list gives each column; none without a
// layout.
std::vector<ScheduleColumn> ScheduleColumns(const CXCalcValues& cv, const CXDocValues& values);

// Stores the count and the minimum widths ("75, 80, 80, 80, 80") and fits the columns. A count
// below 2 shows "Minimum is two headers!" and changes nothing but the count.
void DetailColumnsAndWidths(WMain& w, std::int32_t count, const std::string& widths);
// Sets the headings joined by "@" and measures them; fewer than two show the same message.
void DetailHeadersValue(WMain& w, const std::string& headings);
// While the details are shown: applies the widths and the alignment of the current calculation.
void DetailResized(WMain& w);
void DetailHeadingAlignment(WMain& w);
// Measures the list's headings into the preferences' headerWidth (the text's width in the list's font plus 10).
void HeaderCanvas_Paint(WMain& w, CanvasDrawing::TextMeasure& measure);

}  // namespace details
