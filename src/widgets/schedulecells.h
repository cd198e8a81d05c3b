#pragma once
// The one formatter of a schedule's typed cells: the text the details list shows, and that the
// copy, the dragged rows, the text and RTF files and the printout take. Numbers are formatted
// with their decimals (a rate with the percentage decimals of the settings, unless it carries its
// own) in the system's number format, dates in the system's date order, marks as the rows show
// them, a pair of counts as "whole/odd".
#include <string>

#include "calculations/schedule.h"
#include "widgets/exportformats.h"

namespace schedulecells {

std::string Text(const calculations::Schedule& schedule, const calculations::ScheduleCell& cell);

// The value a workbook keeps of a cell: a number with the number format the window shows it in
// (its mark before it), a date (a long date with the format of the system's long date), or a text.
ExportFormats::CellValue Value(const calculations::ScheduleCell& cell, const ExportFormats::Conventions& conventions);

// The decimals a number cell shows.
int Decimals(const calculations::ScheduleCell& cell);

}  // namespace schedulecells
