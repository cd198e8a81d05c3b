#pragma once
// The schedules of the annuity, the perpetuity, the savings goal, the sinking fund, investments,
// and periodic and fractional withdrawals. Column 1 holds the period and the date of the row;
// rows of one payment period each are dated a payment period apart, rows of a unit of the term
// (a year of payments, or one payment) a unit apart. `decimals` are those of the results.
//
// The schedules without a fixed end (the perpetuity; the savings goal and the withdrawals past
// their maximum term) close with an ellipsis row ("...") and a row that tells what lies beyond:
// "∞" where a column grows without bound, "?" where the schedule cannot tell.
#include <cstdint>

#include "calculations/miscellaneous.h"
#include "calculations/schedule.h"

namespace calculations {

// The columns of the annuity and the perpetuity.
inline constexpr std::int32_t kAnnuityPayments = 2;
inline constexpr std::int32_t kAnnuityTotalPaid = 3;
inline constexpr std::int32_t kAnnuityFutureValue = 4;
inline constexpr std::int32_t kAnnuityPresentValue = 5;

// The columns of the sinking fund.
inline constexpr std::int32_t kFundDeposits = 2;
inline constexpr std::int32_t kFundTotalPaid = 3;
inline constexpr std::int32_t kFundInterest = 4;
inline constexpr std::int32_t kFundBalance = 5;

// The columns of the fractional withdrawals.
inline constexpr std::int32_t kFractionWithdrawal = 2;
inline constexpr std::int32_t kFractionBalance = 3;
inline constexpr std::int32_t kFractionInterest = 4;
inline constexpr std::int32_t kFractionEndBalance = 5;

// The columns of investments.
inline constexpr std::int32_t kInvested = 2;
inline constexpr std::int32_t kTotalInvested = 3;
inline constexpr std::int32_t kInvestedInterest = 4;
inline constexpr std::int32_t kInvestedValue = 5;

// The columns of the savings goal and the periodic withdrawals: the deposit (or the withdrawal,
// negative), the interest, their sum and the balance.
inline constexpr std::int32_t kFlowAmount = 2;
inline constexpr std::int32_t kFlowInterest = 3;
inline constexpr std::int32_t kFlowTotal = 4;
inline constexpr std::int32_t kFlowBalance = 5;

// Annuity: one row per payment period, row k for period k - 1; zeros until the first payment,
// which falls on the start (timing 0), at the end of the first period (1) or of period d; then
// the payment, the total paid and the future and present values of the payments so far.
Schedule AnnuitySchedule(const AnnuityTerms& t, const AnnuityResults& r, std::int32_t decimals,
                         const ScheduleStart& start, ScheduleRun& run);

// Sinking fund: per year (or period) the deposits, their total, the interest so far and the
// fund they have grown to.
Schedule SinkingFundSchedule(const SinkingFundTerms& t, const SinkingFundResults& r, std::int32_t decimals,
                             const ScheduleStart& start, ScheduleRun& run);

// Fractional withdrawals: one row per withdrawal, the first at the start; each takes the balance
// divided by the withdrawals still to come, and what stays earns one period's interest.
Schedule FractionalWithdrawalsSchedule(const FractionalWithdrawalsTerms& t, const FractionalWithdrawalsResults& r,
                                       std::int32_t decimals, const ScheduleStart& start, ScheduleRun& run);

// Investments: one row per payment period with what is invested, the total invested, the
// interest so far and the value reached, right after the investment of the period; investments
// at the start of each period add a last row at the end of the last period.
Schedule InvestmentsSchedule(const InvestmentsTerms& t, const InvestmentsResults& r, std::int32_t decimals,
                             const ScheduleStart& start, ScheduleRun& run);

// Perpetuity: a row of zeros per period before the first payment, then 50 rows of payments (each
// gathering a unit of the term) with the total paid and the future and present values so far,
// the ellipsis row and the limits: the payments' and the total's, "∞" for the future value, and
// the present value of the results ("∞" where the results have none).
Schedule PerpetuitySchedule(const PerpetuityTerms& t, const PerpetuityResults& r, std::int32_t decimals,
                            const ScheduleStart& start, ScheduleRun& run);

// Savings goal: the first deposit at the start, then per period the deposit, the interest, their
// sum and the balance, the last deposit cut so that the balance lands on the goal. A goal not
// met within the maximum term closes with "?" and "> " before the goal.
Schedule SavingsGoalSchedule(const SavingsGoalTerms& t, const SavingsGoalResults& r, std::int32_t decimals,
                             const ScheduleStart& start, ScheduleRun& run);

// Periodic withdrawals: per period the withdrawal (level, or changing by a percentage or an
// amount), the interest earned, the net change and the balance. A balance that outlasts the
// maximum term closes with "∞" when it never changes or grows, "?" when it shrinks too slowly.
Schedule PeriodicWithdrawalsSchedule(const WithdrawalsTerms& t, const WithdrawalsResults& r, std::int32_t decimals,
                                     const ScheduleStart& start, ScheduleRun& run);

}  // namespace calculations
