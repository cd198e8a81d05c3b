#pragma once
// The schedules of the loans and leases: a start row with the opening balance, then one row per
// unit of the term (a year of payments, or one payment) with the row's payments, their interest
// and principal parts and the balance after the row's last payment. Column 1 holds the period
// (or year) and the date of the row's last payment. The extra-principal loan and the credit
// card have one row per payment whatever the term's unit, the lease one row per month; the
// sinking-fund loan shows its fund in columns 4 and 5.
//
// Each takes the terms its calculation took and the results it worked out (the rate per
// period, the payment), never working either out again, and the decimals the results show.
#include <cstdint>

#include "calculations/loans.h"
#include "calculations/schedule.h"

namespace calculations {

// The columns of a loan row.
inline constexpr std::int32_t kLoanPayments = 2;
inline constexpr std::int32_t kLoanInterest = 3;
inline constexpr std::int32_t kLoanPrincipal = 4;
inline constexpr std::int32_t kLoanBalance = 5;

// The columns of the sinking-fund loan: the row's payments, the payments so far, the fund and
// what the fund still lacks of the loan.
inline constexpr std::int32_t kLoanFundPayments = 2;
inline constexpr std::int32_t kLoanFundTotalPaid = 3;
inline constexpr std::int32_t kLoanFund = 4;
inline constexpr std::int32_t kLoanFundShortOfLoan = 5;

// A balance below this after the last payment shows as 0.
inline constexpr double kZeroBalance = 0.0000001;

// Installment loan: level payments whose interest is the rate per period on the balance before
// them; the last payment is what clears the balance with its interest, absorbing what the
// arithmetic of the level payment leaves over (a few cents on the largest loans), as a lender's
// last instalment does. `decimals` are those of the results.
Schedule AmortizationSchedule(const LoanTerms& t, const AmortizationResults& r, std::int32_t decimals,
                              const ScheduleStart& start, ScheduleRun& run);

// Rule of 78: the level payments of the installment loan, payment k of N carrying N - k + 1
// shares of the total interest out of 1 + 2 + ... + N; the last one clears the balance.
Schedule RuleOf78Schedule(const LoanTerms& t, const AmortizationResults& r, std::int32_t decimals,
                          const ScheduleStart& start, ScheduleRun& run);

// Balloon: the level payments bring the balance down to the balloon, the last of them absorbing
// what their arithmetic leaves over; the balloon is paid in a closing row marked Balloon and
// dated with the last payment. No zero test: the balloon is the last balance.
Schedule BalloonSchedule(const BalloonTerms& t, const BalloonResults& r, std::int32_t decimals,
                         const ScheduleStart& start, ScheduleRun& run);

// Interest only: every payment is interest and the balance stays the loan, which is repaid in a
// closing row with the date and number of the last payment row.
Schedule InterestOnlyLoanSchedule(const LoanTerms& t, const InterestOnlyResults& r, std::int32_t decimals,
                                  const ScheduleStart& start, ScheduleRun& run);

// Fixed principal: the same principal part every payment, the last one taking the balance the
// others leave, and the interest on the balance before the payment on top.
Schedule FixedPrincipalLoanSchedule(const LoanTerms& t, const FixedPrincipalResults& r, std::int32_t decimals,
                                    const ScheduleStart& start, ScheduleRun& run);

// Prepaid interest: the start row shows the first payment, all interest, as payment and as
// interest; later payment k prepays the interest of the period after it, and the last one
// carries none and clears the balance. The last row's interest cell is blank, also when its row
// gathers payments that carried interest.
Schedule PrepaidInterestLoanSchedule(const LoanTerms& t, const PrepaidInterestResults& r, std::int32_t decimals,
                                     const ScheduleStart& start, ScheduleRun& run);

// Extra principal payments: one row per payment period until the payments needed, also for a
// term in years. A payment that includes an extra principal payment is marked ExtraPayment; an
// extra never exceeds the balance left, and the last period's payment clears what is left.
Schedule ExtraPrincipalPaymentsLoanSchedule(const ExtraPrincipalTerms& t, const ExtraPrincipalResults& r,
                                            std::int32_t decimals, const ScheduleStart& start, ScheduleRun& run);

// Sinking-fund loan: the loan's payment every period, the payments so far, the fund the deposits
// have grown to and what it lacks of the loan; the last row's payment absorbs what the
// arithmetic leaves over, so the fund repays the loan exactly.
Schedule SinkingFundLoanSchedule(const SinkingFundLoanTerms& t, const SinkingFundLoanResults& r, std::int32_t decimals,
                                 const ScheduleStart& start, ScheduleRun& run);

// Credit card: one row per payment period until the debt is repaid. A debt that outlasts the
// maximum term shows the periods up to it, an ellipsis row and a closing row: "∞" (a payment
// by percentage, or "?" for a fixed one) when the debt never falls below the initial one,
// else "?" with a balance of 0.
Schedule CreditCardsSchedule(const CreditCardTerms& t, const CreditCardResults& r, std::int32_t decimals,
                             const ScheduleStart& start, ScheduleRun& run);

// Equipment lease, one row per month, t.decimals decimals: the start row holds the advance
// payments made at signing and the balance left; months 1 to N - a carry a payment; the advance
// payments cover the last a months, in which the balance only grows by its interest; a closing
// row marked Residual pays what is left. Without a residual the last payment takes what is
// left. r must be computed (status kComputed).
Schedule EquipmentLeaseSchedule(const LeaseTerms& t, const LeaseResults& r, const ScheduleStart& start,
                                ScheduleRun& run);

}  // namespace calculations
