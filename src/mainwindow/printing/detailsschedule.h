#pragma once
// The details schedule of the printout: after the results, a bold "Details" heading, the column
// headings, a rule and one line per row of the details table, with a page break wherever the next
// line would not fit; a page that a break starts repeats the page header, "Details (continued)",
// the column headings and the rule. Printed only when the table is shown and holds rows.
//
// The periods-and-dates layout (for schedules that carry a period and a date on every row)
// prints the period and the date of the companion table in place of the table's first column;
// the table layout follows the table's columns as the screen shows them.
class WMain;
namespace MPrinting {
class Graphics;
class PrintPage;
}
struct PrintTitles;

// counting: the dry run of the page count, whose page breaks are counted, not made.
void PrintDetailsSchedule(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g, const PrintTitles& titles,
                          bool counting);
