/*
 * Shows what the one rate in cv.InputRate comes to under each compounding frequency, with
 * MCalcsFinancial::iper doing the arithmetic row by row.
 */
#include <iterator>
#include <string>

#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "formatting/standardstrings.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
constexpr std::int32_t kDiscrete = 2;
constexpr std::int32_t kContinuous = 3;
constexpr const char* kFrequencies[] = {"1", "2", "4", "6", "12", "24", "26", "52", "360", "365"};
}  // namespace

// One row per compounding frequency, the last one continuous (the infinity sign); the 360 row
// compounds 360 times a year.
void EffectiveRates(ScheduleContext& s) {
  const CXCalcValues& cv = s.cv;
  // Ten listed frequencies plus the continuous row give 11 rows; the count follows the array when
  // a frequency is added.
  constexpr std::int32_t kRows = static_cast<std::int32_t>(std::size(kFrequencies)) + 1;
  s.table.SetRowCount(kRows);
  for (std::int32_t row = 1; row <= kRows; ++row) {
    const bool continuous = row == kRows;
    // Rows count from 1 and the array from 0, so row 4 reads element 3, "6"; the last row has no
    // element to read.
    const std::string frequency = continuous ? StandardStrings::sINF() : kFrequencies[row - 1];
    s.table.SetCell(row, 1, frequency);
    // Only the listed frequencies reach std::stod, which cannot parse the infinity sign.
    const double rate = continuous
                            ? MCalcsFinancial::iper(cv.InputRate, 1, 1, kContinuous)
                            : MCalcsFinancial::iper(cv.InputRate, platform::CInt32(std::stod(frequency)), 1, kDiscrete);
    // The rate is a fraction and is shown as a percentage: 0.05 becomes 5.
    WriteValue(s, row, 2, rate * 100, cv.Precision);
  }
}

}  // namespace schedules
