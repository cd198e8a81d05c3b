#pragma once
// The details schedule of the printout: after the results, a bold "Details" heading, the column
// headings, a rule and one line per row of the details table, with a page break wherever the next
// line would not fit; a page that a break starts repeats the page header, "Details (continued)",
// the column headings and the rule. Printed only when the table is shown and holds rows.
//
// The periods-and-dates layout (for schedules that carry a period and a date on every row)
// prints the period and the date of the companion table in place of the table's first column;
// the table layout follows the table's columns as the screen shows them. In both, a column
// heading keeps to its column: one wider than it breaks into lines within it, and the heading row
// and the page count grow by the added lines (MPrinting::PrintPage::PrintHeadings).
#include "mainwindow/printing/printstyles.h"

// The rows the schedule prints: the details table's, none while it is hidden.
int PrintedDetailsRows(WMain& w);
// Below the results: an empty line and the heading block of "Details".
void PrintDetailsHeading(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g);
// A page break inside the schedule: the new page, its page header and the heading block of
// "Details (continued)". counting: the dry run of the page count, whose page breaks are counted,
// not made.
void ContinueDetailsSchedule(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g, const PrintTitles& titles,
                             bool counting);
// The rows from `row` to `rows` on while one more line fits on the page (the first of them in
// any case when `onNewPage`: a page that a break starts holds at least one row); the row after
// the last one printed. A row on a page that is not drawn (the count, pages outside the range)
// only advances the line, without reading its cells.
int PrintDetailsRows(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g, int row, int rows, bool onNewPage,
                     bool counting);
