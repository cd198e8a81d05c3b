#pragma once
// The calculation table: the records of the table chosen in the main window, kept apart from the
// editor's arrays so that editing a table changes no calculation until the main window reads the
// table again.
#include <cstdint>
#include <string>
#include <vector>

#include "base/startvalues.h"

namespace MTables {

// Records 0 to N of the chosen table file; upper bound 0 with the single record (0, 0.0) before
// the first read.
inline std::vector<std::int32_t> gMainTableStartDay{0};
inline std::vector<double> gMainTableRate{0.0};
// The first and the last day that the table covers: gMainTableStartDay(1) and
// gMainTableStartDay(N) - 1. For every day between them exactly one period holds it.
inline std::int32_t gMainTableMinimumDay = 0;
inline std::int32_t gMainTableMaximumDay = 0;

// Put back before every test (base/startvalues.h).
inline const platform::StartValues kMainTableStart{gMainTableStartDay, gMainTableRate, gMainTableMinimumDay,
                                                   gMainTableMaximumDay};

// Reads the table file into the calculation table. When the name is invalid (alert 13), the file
// is missing (alert 12) or is not a table (no alert), the arrays keep the previous table and the
// span becomes empty (the maximum day falls below the minimum). A damaged file shows alert 14 and
// changes nothing.
void ReadMainTable(const std::string& name);
// Whether the file is a sound table with at least one period. Missing files and items that are
// not tables give false silently; a damaged table file gives alert 18.
bool ValidTable(const std::string& name);
// The file's modification time in seconds from 1 January 1904 (the day numbers' origin), for a
// table file; 0 for anything else.
double TableModificationDate(const std::string& name);

// Puts the calculation table back to its state before the first read (for tests).
void ResetMainTable();

}  // namespace MTables
