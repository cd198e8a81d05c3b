#pragma once
// What a schedule body works on: the calculation record as the dispatcher left it, the
// document values, the two details lists, the progress bar and the start date of period 0,
// and the steps of the window that lie in other folders (setting up the lists, writing and
// switching the first column). The bodies see nothing else of the main window, so each runs
// and is tested on its own.
//
// A run is one synchronous call: nothing in a body yields to the event loop, so no input is
// handled and no timer fires while the lists are half written.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CXCalcValues;
class CXDocValues;
class DetailTable;
class OTProgressBar;

// The window's steps that a schedule calls.
class ScheduleSeam {
public:
  virtual ~ScheduleSeam() = default;
  // Empties both lists and gives each that many empty rows; 0 or fewer leaves them empty.
  virtual void DetailSetup(std::int32_t rows) = 0;
  // Keeps the date and the period text of row `row` (from 1) in the hidden list and shows the
  // one that cv.ShowPeriodsDates chooses in column 1 of the details list.
  virtual void UpdatePeriodsDatesRow(std::int32_t row, const std::string& date, const std::string& period) = 0;
  // Shows the dates (0) or the periods (1) in column 1 of every row and sets its heading.
  virtual void ShowPeriodsDates(std::int32_t choice) = 0;
};

// What a few tables show of the window itself rather than of the record: the two date fields
// and the result buttons as they stand when the schedule runs.
struct WindowReadings {
  // The day numbers of the first and the second date field.
  std::int32_t dateDays[2] = {0, 0};
  // The texts of the four result buttons.
  std::string results[4];
  // The rows of the compounding pop-up: their texts and their codes.
  std::vector<std::pair<std::string, std::int32_t>> compoundingRows;
};

struct ScheduleContext {
  CXCalcValues& cv;
  const CXDocValues& values;
  // The visible list: column 1 the period or date, columns 2 on the values.
  DetailTable& field;
  // The hidden list: per row, column 1 the date text and column 2 the period text.
  DetailTable& periodsDates;
  OTProgressBar& progress;
  ScheduleSeam& seam;
  // The day of period 0: today, or the start date of the date-options sheet.
  std::int32_t startDay = 0;
  WindowReadings window;
};

// A schedule body: writes every row of one calculation's schedule.
using ScheduleBody = void (*)(ScheduleContext& s);
