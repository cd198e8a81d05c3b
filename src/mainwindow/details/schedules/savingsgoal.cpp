#include "formatting/numberformatting.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
constexpr std::int32_t kDeposit = 2;
constexpr std::int32_t kInterest = 3;
constexpr std::int32_t kTotal = 4;
constexpr std::int32_t kBalance = 5;
}  // namespace

// The periods follow the calculation's own rule, so the schedule ends where its count ended.
// The comparisons with the goal are strict: a balance with interest exactly on the goal takes a
// deposit of 0 through the cut deposit.
void SavingsGoal(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const double rate = cv.PeriodicRate;
  const double deposit = cv.InputPayment;
  const double goal = cv.InputFutureValue;
  const std::int32_t decimals = cv.PrecisionAmt;

  cv.DetailPayment = deposit;
  cv.DetailBalance = cv.InputInitialAmount + cv.DetailPayment;
  s.table.SetRowCount(n + 1);
  s.progress.reset(n);
  WritePeriodColumn(s, 1, 0);
  WriteValue(s, 1, kDeposit, cv.DetailPayment, decimals);
  WriteValue(s, 1, kInterest, 0, decimals);
  WriteValue(s, 1, kTotal, cv.DetailPayment, decimals);
  WriteValue(s, 1, kBalance, cv.DetailBalance, decimals);

  for (std::int32_t i = 1; i <= n; ++i) {
    cv.DetailInterest = rate * cv.DetailBalance;
    if (goal < cv.DetailBalance + cv.DetailInterest) cv.DetailPayment = 0;
    else if (goal < cv.DetailBalance + deposit + cv.DetailInterest) cv.DetailPayment = goal - cv.DetailBalance - cv.DetailInterest;
    else cv.DetailPayment = deposit;
    cv.DetailPaid = cv.DetailPayment + cv.DetailInterest;
    cv.DetailBalance += cv.DetailPaid;
    s.progress.increment(i);
    WritePeriodColumn(s, i + 1, i);
    WriteValue(s, i + 1, kDeposit, cv.DetailPayment, decimals);
    WriteValue(s, i + 1, kInterest, cv.DetailInterest, decimals);
    WriteValue(s, i + 1, kTotal, cv.DetailPaid, decimals);
    WriteValue(s, i + 1, kBalance, cv.DetailBalance, decimals);
  }

  // A goal not met within the maximum term (the count is then MaxTerm + 2).
  if (n > cv.MaxTerm) {
    WriteTextRow(s, n, "...");
    WriteFirstColumn(s, n + 1, "?", "?");
    WriteValue(s, n + 1, kDeposit, cv.DetailPayment, decimals);
    s.table.SetCell(n + 1, kInterest, "?");
    s.table.SetCell(n + 1, kTotal, "?");
    s.table.SetCell(n + 1, kBalance, "> " + MNumberFormatting::FormatDoubleWP(goal, decimals));
  }
  ShowChosenColumn(s);
  s.progress.done();
}

}  // namespace schedules
