#include "finance/optionblackscholes.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
constexpr std::int32_t kDecimals = 9;
}  // namespace

// Vega and rho per percentage point of volatility and rate, theta per calendar day. The labels
// are the Greeks' own names in every language. Without an option object (no option has been
// priced) the table stays empty.
void OptionGreeks(ScheduleContext& s) {
  s.table.SetRowCount(5);
  const OptionBlackScholes* option = s.cv.OptionBlackScholes.get();
  if (!option) return;
  struct Row {
    const char* label;
    double call;
    double put;
  };
  const Row rows[] = {
      {"Delta", option->greekCallDelta, option->greekPutDelta},
      {"Gamma", option->greekGamma, option->greekGamma},
      {"Vega", option->greekVega / 100, option->greekVega / 100},
      {"Theta", option->greekCallTheta / 365, option->greekPutTheta / 365},
      {"Rho", option->greekCallRho / 100, option->greekPutRho / 100},
  };
  std::int32_t row = 1;
  for (const Row& r : rows) {
    s.table.SetCell(row, 1, r.label);
    WriteValue(s, row, 2, r.call, kDecimals);
    WriteValue(s, row, 3, r.put, kDecimals);
    ++row;
  }
}

}  // namespace schedules
