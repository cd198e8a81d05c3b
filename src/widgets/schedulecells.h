#pragma once
// The one formatter of a schedule's typed cells: the text the details list shows, and that the
// copy, the dragged rows, the text and RTF files and the printout take. Numbers are formatted
// with their decimals (a rate with the percentage decimals of the settings, unless it carries its
// own) in the system's number format, dates in the system's date order, marks as the rows show
// them, a pair of counts as "whole/odd".
#include <string>

#include "calculations/schedule.h"

namespace schedulecells {

std::string Text(const calculations::Schedule& schedule, const calculations::ScheduleCell& cell);

// The decimals a number cell shows.
int Decimals(const calculations::ScheduleCell& cell);

}  // namespace schedulecells
