/*
 * Lays the Greeks of a finished valuation out as a table, one row per Greek, after scaling them to
 * the steps they are shown in.
 */
#include "calculations/optionschedules.h"

#include <cstdint>
#include <iterator>

namespace calculations {

namespace {
constexpr std::int32_t kGreekDecimals = 9;
}  // namespace

Schedule OptionGreeksSchedule(const OptionBlackScholes& o) {
  struct Row {
    const char* name;
    double call;
    double put;
  };
  // Gamma and vega are equal for the call and the put, so one field fills both columns. A vega of
  // 25 shows as 0.25.
  const Row rows[] = {
      {"Delta", o.greekCallDelta, o.greekPutDelta},       {"Gamma", o.greekGamma, o.greekGamma},
      {"Vega", o.greekVega / 100, o.greekVega / 100},     {"Theta", o.greekCallTheta / 365, o.greekPutTheta / 365},
      {"Rho", o.greekCallRho / 100, o.greekPutRho / 100},
  };
  // Adding a Greek without raising kOptionGreeksRows fails here, before the loop could write past
  // the row count set below.
  static_assert(std::size(rows) == kOptionGreeksRows);
  Schedule s;
  s.SetRowCount(kOptionGreeksRows);
  std::int32_t row = 1;
  for (const Row& r : rows) {
    s.Set(row, 1, s.Text(r.name));
    s.Set(row, 2, ScheduleCell::Factor(r.call, kGreekDecimals));
    s.Set(row, 3, ScheduleCell::Factor(r.put, kGreekDecimals));
    ++row;
  }
  return s;
}

}  // namespace calculations
