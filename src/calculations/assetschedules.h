#pragma once
// The schedule of the depreciation calculations: year by year, the percentage of the cost
// written off, the depreciation, the depreciation so far and the book value left.
#include "calculations/assets.h"
#include "calculations/schedule.h"

namespace calculations {

// Year 0 with the cost as its book value, then one row per year of the life (classic) or of the
// recovery table (MACRS, one year more than the recovery period under its conventions). Column 1
// holds the year, with no dates; the amounts take the schedule's decimals, the percentages those
// of the settings. A year the tables lack leaves its cells empty.
Schedule DepreciationSchedule(const DepreciationResults& r, bool macrs, ScheduleRun& run);

// The years of that schedule after year 0.
std::int32_t DepreciationYears(const DepreciationResults& r, bool macrs);

}  // namespace calculations
