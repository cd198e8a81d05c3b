/*
 * Drives the rows of the loan schedules and supplies the payment steps of the level-payment loans.
 * For each payment row WriteLoanRows calls startRow, then pay once per payment, then writeRow;
 * these steps share their state through the Detail fields of cv. A caller therefore sets the
 * opening balance and payment there before the rows start, and ends with the zero test and
 * EndLoanRows.
 */
#include "mainwindow/details/schedules/loanrows.h"

#include "base/convert.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"

namespace schedules {

void WriteLoanRows(ScheduleContext& s, std::int32_t setupRows, double openingBalance, const LoanSteps& steps) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const double paymentsPerRow = cv.PeriodFactor;

  s.table.SetRowCount(setupRows);
  s.progress.reset(n);
  WritePeriodColumn(s, 1, 0);
  WriteValue(s, 1, kLoanBalance, openingBalance, cv.Precision);

  for (std::int32_t row = 2; row <= n + 1; ++row) {
    s.progress.increment(row);
    steps.startRow(cv);
    for (std::int32_t j = 1; j <= paymentsPerRow; ++j) {
      // Payments are numbered through the whole loan: with 12 payments per row, row 3 and j = 5
      // give (3 - 2) * 12 + 5 = 17.
      const std::int32_t k = platform::CInt32((row - 2) * paymentsPerRow + j);
      // The last payment is recognised by j equalling the payments per row, so cv.PeriodFactor
      // must be a whole number; with a fraction no payment would count as last.
      steps.pay(cv, k, row == n + 1 && j == paymentsPerRow);
    }
    WritePeriodColumn(s, row, row - 1);
    steps.writeRow(s, row);
  }
}

void ZeroSmallBalance(ScheduleContext& s, std::int32_t row, double balance) {
  // Only the cell is rewritten; the balance in cv keeps its tiny remainder.
  if (balance < kZeroBalance) WriteValue(s, row, kLoanBalance, 0, s.cv.Precision);
}

void WriteRepaymentCells(ScheduleContext& s, std::int32_t row, double amount) {
  WriteValue(s, row, kLoanPayments, amount, s.cv.Precision);
  WriteValue(s, row, kLoanInterest, 0, s.cv.Precision);
  WriteValue(s, row, kLoanPrincipal, amount, s.cv.Precision);
  WriteValue(s, row, kLoanBalance, 0, s.cv.Precision);
}

void EndLoanRows(ScheduleContext& s) {
  ShowChosenColumn(s);
  s.progress.done();
}

void AbsorbResidue(CXCalcValues& cv, double closing) {
  // With principal 100 and interest 1, closing at 0 makes the payment 101, and closing at 20 makes
  // it 81.
  cv.DetailPayment = cv.DetailPrincipal + cv.DetailInterest - closing;
}

namespace {
void PayInterestOnBalanceClosingAt(CXCalcValues& cv, bool last, double closing) {
  cv.DetailInterest = cv.DetailPrincipal * cv.PeriodicRate;
  // This has to run before DetailPrincipal changes, as it needs the balance before the payment.
  if (last) AbsorbResidue(cv, closing);
  // The last balance is assigned rather than subtracted, so no rounding remainder survives.
  cv.DetailPrincipal = last ? closing : cv.DetailPrincipal + cv.DetailInterest - cv.DetailPayment;
  cv.DetailPaid += cv.DetailPayment;
  cv.DetailTotalInterest += cv.DetailInterest;
}
}  // namespace

void PayInterestOnBalance(CXCalcValues& cv, std::int32_t, bool last) { PayInterestOnBalanceClosingAt(cv, last, 0); }

void PayInterestOnBalanceToBalloon(CXCalcValues& cv, std::int32_t, bool last) {
  PayInterestOnBalanceClosingAt(cv, last, cv.InputResidual);
}

void WriteLevelPaymentLoan(ScheduleContext& s, void (*pay)(CXCalcValues& cv, std::int32_t k, bool last)) {
  CXCalcValues& cv = s.cv;
  // Set afresh for every schedule, because the last payment of a run overwrites DetailPayment.
  cv.DetailPayment = cv.Payment;
  cv.DetailPrincipal = cv.InputLoanAmount;
  WriteLoanRows(s, cv.DetailPeriods + 1, cv.DetailPrincipal, {StartLevelPaymentRow, pay, WriteLevelPaymentRow});
  ZeroSmallBalance(s, cv.DetailPeriods + 1, cv.DetailPrincipal);
  EndLoanRows(s);
}

void StartLevelPaymentRow(CXCalcValues& cv) {
  cv.DetailPaid = 0;
  cv.DetailTotalInterest = 0;
}

void WriteLevelPaymentRow(ScheduleContext& s, std::int32_t row) {
  CXCalcValues& cv = s.cv;
  // DetailBalance here is the principal repaid in the row, not the loan balance: 1200 paid with
  // 300 interest gives 900.
  cv.DetailBalance = cv.DetailPaid - cv.DetailTotalInterest;
  WriteValue(s, row, kLoanPayments, cv.DetailPaid, cv.Precision);
  WriteValue(s, row, kLoanInterest, cv.DetailTotalInterest, cv.Precision);
  WriteValue(s, row, kLoanPrincipal, cv.DetailBalance, cv.Precision);
  WriteValue(s, row, kLoanBalance, cv.DetailPrincipal, cv.Precision);
}

}  // namespace schedules
