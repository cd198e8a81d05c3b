#pragma once
// What a schedule body works on: the calculation record as the dispatcher left it, the
// document values, the start date of period 0 and what the window showed when the schedule
// started; it writes the schedule into a table and reports how far it has come. The bodies see
// nothing of the main window, so each runs and is tested on its own.
//
// A run is one synchronous call: nothing in a body yields to the event loop, so no input is
// handled and no timer fires while the table is half written.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/details/scheduletable.h"
#include "tables/maintable.h"

class CXCalcValues;
class CXDocValues;

// What a few tables show of the window itself rather than of the record: the two date fields
// and the result buttons as they stand when the schedule runs.
struct WindowReadings {
  // The day numbers of the first and the second date field.
  std::int32_t dateDays[2] = {0, 0};
  // The texts of the four result buttons.
  std::string results[4];
  // The rows of the compounding pop-up: their texts and their codes.
  std::vector<std::pair<std::string, std::int32_t>> compoundingRows;
  // The country of the bank-holiday calendar, as the holiday pop-up chose it (the preferences
  // keep it).
  std::string holidayCountryKey;
  // The rate table the window calculates with.
  MTables::MainTable rateTable;
};

struct ScheduleContext {
  CXCalcValues& cv;
  const CXDocValues& values;
  // The schedule being written: rows and columns from 1, column 1 the period or date.
  ScheduleTable& table;
  ScheduleProgress& progress;
  // The day of period 0: today, or the start date of the date-options sheet.
  std::int32_t startDay = 0;
  WindowReadings window;
};

// A schedule body: writes every row of one calculation's schedule.
using ScheduleBody = void (*)(ScheduleContext& s);
