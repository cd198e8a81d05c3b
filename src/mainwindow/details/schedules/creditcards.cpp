/*
 * Follows a card debt period by period: interest on the open balance, the payment by percentage or
 * as a fixed amount, and the difference taken off the balance. The unrounded balance is carried in
 * the record from one row to the next, so the rows must be computed in order. A debt that outlasts
 * the maximum term ends in an ellipsis row and a closing row instead of a last payment.
 */
#include "formatting/standardstrings.h"
#include "mainwindow/calculate/loans.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"
#include "prefs/cxdocvalues.h"

namespace schedules {

namespace {
constexpr std::int32_t kPayment = 2;
constexpr std::int32_t kInterest = 3;
constexpr std::int32_t kPrincipal = 4;
constexpr std::int32_t kBalance = 5;

// The payment of a period by percentage from the balance before interest. Within the counted
// term a balance at or below the absolute minimum is repaid with its interest; past the maximum
// term the payment is only raised to the absolute minimum.
double PercentagePayment(const CXCalcValues& cv, double balance, double interest, bool capped) {
  const double share = balance * cv.InputLoanPmtMinPct;
  if (capped) return share < cv.InputLoanAbsMinPmt ? cv.InputLoanAbsMinPmt : share;
  if (share > cv.InputLoanAbsMinPmt) return share;
  // With a share of 0.02 and a minimum of 25, a balance of 1,000 pays 25 rather than 20; a balance
  // of 20 with 0.30 interest pays 20.30 and is cleared.
  if (balance > cv.InputLoanAbsMinPmt) return cv.InputLoanAbsMinPmt;
  return balance + interest;
}
}  // namespace

void CreditCards(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const double rate = cv.PeriodicRate;
  const std::int32_t decimals = cv.Precision;
  const bool percentage = s.values.CreditCardPaymentType == 0;
  // The dispatcher counts MaxTerm + 2 periods for a debt it stopped following.
  const bool capped = n > cv.MaxTerm;
  // With a MaxTerm of 600 a capped n is 602: the loop ends with period 601 in row 602, and row 603
  // is left for the closing cells.
  const std::int32_t last = capped ? n - 1 : n;

  s.table.SetRowCount(n + 1);
  s.progress.reset(n);
  WritePeriodColumn(s, 1, 0);
  WriteValue(s, 1, kBalance, cv.InputLoanAmount, decimals);
  cv.DetailPaid = 0;
  cv.DetailInterest = 0;
  cv.DetailBalance = cv.InputLoanAmount;
  if (!percentage) cv.DetailMinimumPmt = cv.InputLoanPmtMinPmt;

  for (std::int32_t k = 1; k <= last; ++k) {
    cv.DetailInterest = rate * cv.DetailBalance;
    // A fixed payment gives way in the last counted period to the balance plus its interest, so
    // that the principal part equals the whole balance.
    if (percentage) cv.DetailMinimumPmt = PercentagePayment(cv, cv.DetailBalance, cv.DetailInterest, capped);
    else if (!capped && k == n) cv.DetailMinimumPmt = (1 + rate) * cv.DetailBalance;
    // Turns negative when the payment is below the interest: 15 paid against 20 interest on 1,000
    // raises the balance to 1,005.
    cv.DetailPaid = cv.DetailMinimumPmt - cv.DetailInterest;
    cv.DetailBalance -= cv.DetailPaid;
    s.progress.increment(k + 1);
    WritePeriodColumn(s, k + 1, k);
    WriteValue(s, k + 1, kPayment, cv.DetailMinimumPmt, decimals);
    WriteValue(s, k + 1, kInterest, cv.DetailInterest, decimals);
    WriteValue(s, k + 1, kPrincipal, cv.DetailPaid, decimals);
    WriteValue(s, k + 1, kBalance, cv.DetailBalance, decimals);
  }

  if (!capped) {
    // Replaces only the cell shown; the record keeps the tiny remainder.
    if (cv.DetailBalance < kZeroBalance) WriteValue(s, n + 1, kBalance, 0, decimals);
  } else {
    // Overwrites the row of period n - 1, whose balance still decides between the two closing rows
    // below.
    WriteTextRow(s, n, "...");
    const std::int32_t row = n + 1;
    if (calculate::DebtUnbounded(cv.DetailBalance, cv.InputLoanAmount)) {
      const std::string inf = StandardStrings::sINF();
      WriteFirstColumn(s, row, inf, inf);
      s.table.SetCell(row, kPayment, percentage ? inf : "?");
      s.table.SetCell(row, kInterest, inf);
      s.table.SetCell(row, kPrincipal, "- " + inf);
      s.table.SetCell(row, kBalance, inf);
    } else {
      WriteFirstColumn(s, row, "?", "?");
      for (std::int32_t column = kPayment; column <= kPrincipal; ++column) s.table.SetCell(row, column, "?");
      WriteValue(s, row, kBalance, 0, decimals);
    }
  }

  ShowChosenColumn(s);
  s.progress.done();
}

}  // namespace schedules
