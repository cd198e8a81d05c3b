#pragma once
// The schedules of the Payments group: a start row at period 0, then one row per unit of the
// term (a year of payments, or one payment). Column 1 holds the period (or year) and the date of
// the row's last payment. Every row is worked out from its own span with the factors of the
// results, so the last row repeats the results.
#include <cstdint>

#include "calculations/payments.h"
#include "calculations/schedule.h"

namespace calculations {

// The columns of a single-payment row.
inline constexpr std::int32_t kSinglePaymentAmount = 2;
inline constexpr std::int32_t kSinglePaymentInterest = 3;
inline constexpr std::int32_t kSinglePaymentFutureValue = 4;
inline constexpr std::int32_t kSinglePaymentPresentValue = 5;

// The columns of a periodic-payments row.
inline constexpr std::int32_t kSeriesPayments = 2;
inline constexpr std::int32_t kSeriesTotalPaid = 3;
inline constexpr std::int32_t kSeriesFutureValue = 4;
inline constexpr std::int32_t kSeriesPresentValue = 5;

// The figures of a payment series once `paid` payments are made, `paidBefore` of them before
// the row: the row's payments, the total paid, the future value at the last payment and the
// present value of the payments so far, for the first payment `first` and the series' change.
struct PaymentSeriesRow {
  double payments = 0;
  double totalPaid = 0;
  double futureValue = 0;
  double presentValue = 0;
};
PaymentSeriesRow PaymentSeriesAfter(PaymentChange change, double changeBy, double first, double periodicRate,
                                    CompoundingType compoundingType, std::int32_t paid, std::int32_t paidBefore);

// Single payment: the start row shows the amount; each later row the interest earned so far,
// the future value of the amount then and the present value of the amount due then (whose
// periods are whole, as the result's are). `decimals` are those of the results.
Schedule SinglePaymentSchedule(const PaymentTerms& t, const PaymentResults& r, std::int32_t decimals,
                               const ScheduleStart& start, ScheduleRun& run);

// Periodic payments: per row the payments made in it, the total paid and the future and present
// values of the payments so far; the payments level, or changing by an amount or a percentage
// from one payment to the next. The start row holds only its date and period.
Schedule PeriodicPaymentsSchedule(const PaymentTerms& t, const PaymentResults& r, std::int32_t decimals,
                                  const ScheduleStart& start, ScheduleRun& run);

}  // namespace calculations
