#pragma once
// The calculation table: the records of the table chosen in the main window, kept apart from the
// editor's arrays so that editing a table changes no calculation until the main window reads the
// table again.
#include <cstdint>
#include <string>
#include <vector>

namespace MTables {

class RateTableFolder;

// The table the main window calculates with.
class MainTable {
public:
  // Reads the table file into the calculation table. When the name is invalid (alert 13), the
  // file is missing (alert 12) or is not a table (no alert), the arrays keep the previous table
  // and the span becomes empty (the maximum day falls below the minimum). A damaged file changes
  // nothing and is told once in the run, with its name and folder (the folder's scan may have
  // told it already). Without a tables folder for the location code the folder is
  // checked (which says so) before alert 14.
  void ReadMainTable(const std::string& name, RateTableFolder& folder);

  // Records 0 to N of the chosen table file; upper bound 0 with the single record (0, 0.0)
  // before the first read.
  std::vector<std::int32_t> startDay{0};
  std::vector<double> rate{0.0};
  // The first and the last day that the table covers: startDay(1) and startDay(N) - 1. For
  // every day between them exactly one period holds it.
  std::int32_t minimumDay = 0;
  std::int32_t maximumDay = 0;
};

// Whether the file is a sound table with at least one period. Missing files, items that are not
// tables and damaged tables give false silently: the folder's scan tells of a damaged table.
bool ValidTable(const RateTableFolder& folder, const std::string& name);
// The file's modification time in seconds from 1 January 1904 (the day numbers' origin), for a
// table file; 0 for anything else.
double TableModificationDate(const RateTableFolder& folder, const std::string& name);

}  // namespace MTables
