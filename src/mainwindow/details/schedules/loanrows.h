#pragma once
// The row layout that the loan schedules share: a start row with the opening balance, then one
// row per unit of the term (a year of payments, or one payment) with the row's payments, their
// interest and principal parts and the balance after the row's last payment. The loans differ
// in how a payment splits and in how the balance moves; each gives its own payment step and
// the cells of a payment row.
#include <cstdint>

#include "mainwindow/details/schedulecontext.h"

namespace schedules {

inline constexpr std::int32_t kLoanPayments = 2;
inline constexpr std::int32_t kLoanInterest = 3;
inline constexpr std::int32_t kLoanPrincipal = 4;
inline constexpr std::int32_t kLoanBalance = 5;

// The steps of one loan.
struct LoanSteps {
  // At the start of every payment row: the row's sums back to 0.
  void (*startRow)(CXCalcValues& cv);
  // Payment number k (1 to all payments) of the loan, `last` for the very last one.
  void (*pay)(CXCalcValues& cv, std::int32_t k, bool last);
  // Columns 2 to 5 of a payment row, in that order.
  void (*writeRow)(ScheduleContext& s, std::int32_t row);
};

// DetailSetup with setupRows rows (n + 1, or n + 2 with a closing row), the progress bar over
// the n payment rows, the start row with `openingBalance` in column 5, then rows 2 to n + 1
// each after cv.PeriodFactor payments. Column 1 of every row through the period machinery.
void WriteLoanRows(ScheduleContext& s, std::int32_t setupRows, double openingBalance, const LoanSteps& steps);

// The zero test after the last payment: a balance below 1e-7, negative remainders included,
// shows as 0 in column 5 of `row`.
void ZeroSmallBalance(ScheduleContext& s, std::int32_t row, double balance);

// Columns 2 to 5 of a closing row that repays `amount` at once: the payment and the principal
// are the amount, the interest and the balance after it 0.
void WriteRepaymentCells(ScheduleContext& s, std::int32_t row, double amount);

// After the last row: column 1 as the record chooses, and the progress bar closed.
void EndLoanRows(ScheduleContext& s);

// A level payment with the interest on the balance DetailPrincipal before it; the rest repays
// principal. The row sums DetailPaid and DetailTotalInterest grow. The last payment is what
// clears the balance with its interest: it absorbs what the arithmetic of the level payments
// leaves over (a few cents on the largest loans), so the schedule closes at 0, as a lender's
// last instalment does.
void PayInterestOnBalance(CXCalcValues& cv, std::int32_t k, bool last);
// The same for a loan that the level payments bring down to the balloon cv.InputResidual: the
// last one leaves exactly the balloon.
void PayInterestOnBalanceToBalloon(CXCalcValues& cv, std::int32_t k, bool last);
// The last payment of a level-payment loan: DetailPayment becomes what brings the balance
// DetailPrincipal, with DetailInterest added, down to `closing`.
void AbsorbResidue(CXCalcValues& cv, double closing);

// The loans whose level payment cv.Payment repays cv.InputLoanAmount: the start row, the
// payment rows with `pay` for every payment, the zero test and the end.
void WriteLevelPaymentLoan(ScheduleContext& s, void (*pay)(CXCalcValues& cv, std::int32_t k, bool last));

// The sums of a row of the level-payment loans: payments and interest back to 0.
void StartLevelPaymentRow(CXCalcValues& cv);
// Payments, interest, principal (payments less interest) and the balance DetailPrincipal.
void WriteLevelPaymentRow(ScheduleContext& s, std::int32_t row);

}  // namespace schedules
