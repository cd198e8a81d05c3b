#pragma once
// The schedules of the loans: a start row with the opening balance, then one row per unit of
// the term (a year of payments, or one payment) with the row's payments, their interest and
// principal parts and the balance after the row's last payment. Column 1 holds the period (or
// year) and the date of the row's last payment.
#include <cstdint>

#include "calculations/loans.h"
#include "calculations/schedule.h"

namespace calculations {

// The columns of a loan row.
inline constexpr std::int32_t kLoanPayments = 2;
inline constexpr std::int32_t kLoanInterest = 3;
inline constexpr std::int32_t kLoanPrincipal = 4;
inline constexpr std::int32_t kLoanBalance = 5;

// A balance below this after the last payment shows as 0.
inline constexpr double kZeroBalance = 0.0000001;

// Installment loan: level payments whose interest is the rate per period on the balance before
// them; the last payment is what clears the balance with its interest, absorbing what the
// arithmetic of the level payment leaves over (a few cents on the largest loans), as a lender's
// last instalment does. `decimals` are those of the results.
Schedule AmortizationSchedule(const LoanTerms& t, const AmortizationResults& r, std::int32_t decimals,
                              const ScheduleStart& start, ScheduleRun& run);

}  // namespace calculations
