/*
 * Builds the row-by-row tables of a single payment and of a payment series. Both builders take the
 * same path: size the table, reset the run, write the row of period 0, then loop over the term,
 * asking the run before each row whether to stop. The series rows get their figures from
 * PaymentSeriesAfter, which picks a geometric or an arithmetic helper. The periodic rate is read
 * from the results, so these must have been computed from the same terms beforehand.
 */
#include "calculations/paymentschedules.h"

#include "base/convert.h"
#include "finance/calcsfinancial.h"

namespace calculations {

namespace {
namespace F = MCalcsFinancial;

// Column 1 of `row` for period (or year) n, dated after n rows of `perRow` payments.
void SeriesPeriodColumn(Schedule& s, const ScheduleDates& dates, std::int32_t row, std::int32_t n, double perRow) {
  // With 12 payments a year and a term in years, perRow is 12 and n = 2 asks for the day of
  // payment 24. With a term in payments perRow is 1, so n is the payment itself.
  s.SetFirst(row, ScheduleCell::Date(dates.Day(platform::CInt32(n * perRow))), ScheduleCell::Count(n));
}

// The payments grow by g = change / 100 each time: a geometric series.
PaymentSeriesRow GeometricSeriesRow(double i, double a, double change, std::int32_t type, std::int32_t paid,
                                    std::int32_t paidBefore) {
  const double g = change / 100;
  const double presentFactor = F::factorGeometricGradientPresentValue(i, g, paid, type);
  // Compounds over the payments made so far, not over the full term, so the future value below
  // stands at this row's last payment.
  const double conversion = F::factorSinglePaymentFutureValue(i, paid, type);
  PaymentSeriesRow row;
  row.totalPaid = F::sumFiniteGeometricProgression(a, g, paid);
  // The row's own payments are the difference of two running totals: at 12 payments a row, the
  // second row is the total after 24 less the total after 12.
  row.payments = row.totalPaid - F::sumFiniteGeometricProgression(a, g, paidBefore);
  row.presentValue = a * presentFactor;
  row.futureValue = a * presentFactor * conversion;
  return row;
}

// The payments change by the amount G each time (no change is G = 0): a uniform series plus an
// arithmetic gradient, whose term enters once a row holds more than the first payment. At a rate
// of 0 the factors divide 0 by 0 and the cells show what the formatter gives for that.
PaymentSeriesRow ArithmeticSeriesRow(double i, double a, double change, std::int32_t type, std::int32_t paid,
                                     std::int32_t paidBefore) {
  const double conversion = F::factorLinearGradientConversion(i, paid, type);
  const double futureFactor = F::factorUniformSeriesFutureValue(i, paid, type);
  PaymentSeriesRow row;
  row.totalPaid = F::sumFiniteLinearProgression(a, change, paid);
  row.payments = row.totalPaid - F::sumFiniteLinearProgression(a, change, paidBefore);
  const double gradient = change * conversion * futureFactor;
  row.futureValue = a * futureFactor;
  if (paid > 1) row.futureValue += gradient;
  // Discounts the finished future value, gradient included, so this has to follow the addition
  // above; moved before it, the present value would lose the gradient.
  row.presentValue = row.futureValue * F::factorSinglePaymentPresentValue(i, paid, type);
  return row;
}
}  // namespace

PaymentSeriesRow PaymentSeriesAfter(PaymentChange change, double changeBy, double first, double periodicRate,
                                    CompoundingType compoundingType, std::int32_t paid, std::int32_t paidBefore) {
  const std::int32_t type = Code(compoundingType);
  // changeBy has two meanings: a percentage for the geometric helper, an amount of money for the
  // arithmetic one. The kind of change must therefore be settled before the value is used.
  if (change == PaymentChange::kPercentage)
    return GeometricSeriesRow(periodicRate, first, changeBy, type, paid, paidBefore);
  // With no change a 0 is passed in place of changeBy, so a value left over in the terms cannot
  // alter level payments.
  return ArithmeticSeriesRow(periodicRate, first, change == PaymentChange::kNone ? 0.0 : changeBy, type, paid,
                             paidBefore);
}

Schedule SinglePaymentSchedule(const PaymentTerms& t, const PaymentResults& r, std::int32_t decimals,
                               const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const std::int32_t n = t.periodic.term;
  const double amount = t.payment;
  const double rate = r.periodicRate;
  const std::int32_t type = Code(t.periodic.compoundingType);
  const double perRow = PeriodFactor(t.periodic);
  const ScheduleDates dates(start, t.periodic.paymentsPerYear);

  // The extra row is period 0, which is why period k is written to row k + 1 throughout.
  s.SetRowCount(n + 1);
  run.Reset(n);
  SeriesPeriodColumn(s, dates, 1, 0, perRow);
  s.Set(1, kSinglePaymentAmount, ScheduleCell::Amount(amount, decimals));
  for (std::int32_t k = 1; k <= n; ++k) {
    // The test comes before anything of row k + 1 is written, so a stopped schedule ends on a
    // complete row. This way out skips both the choice of the first column and run.Done().
    if (run.Stop()) {
      s.MarkStopped();
      return s;
    }
    run.Increment(k);
    // With 12 payments a year, k = 3 gives 36 periods. The present value takes them as an integer,
    // the future value as a double.
    const double periods = k * perRow;
    const double presentValue = amount * F::factorSinglePaymentPresentValue(rate, platform::CInt32(periods), type);
    const double futureValue = amount * F::factorSinglePaymentFutureValue(rate, periods, type);
    SeriesPeriodColumn(s, dates, k + 1, k, perRow);
    // Counted from the start and not for the row alone: 100 at 10 % a year shows 21 in the second
    // year, not 11.
    s.Set(k + 1, kSinglePaymentInterest, ScheduleCell::Amount(futureValue - amount, decimals));
    s.Set(k + 1, kSinglePaymentFutureValue, ScheduleCell::Amount(futureValue, decimals));
    s.Set(k + 1, kSinglePaymentPresentValue, ScheduleCell::Amount(presentValue, decimals));
  }
  s.ChooseFirstColumn(start.firstColumnChoice);
  run.Done();
  return s;
}

Schedule PeriodicPaymentsSchedule(const PaymentTerms& t, const PaymentResults& r, std::int32_t decimals,
                                  const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const std::int32_t n = t.periodic.term;
  const double rate = r.periodicRate;
  const double perRow = PeriodFactor(t.periodic);
  const ScheduleDates dates(start, t.periodic.paymentsPerYear);

  s.SetRowCount(n + 1);
  run.Reset(n);
  SeriesPeriodColumn(s, dates, 1, 0, perRow);
  for (std::int32_t k = 1; k <= n; ++k) {
    // As in the single-payment table, stopping here leaves the rows before k + 1 filled and marks
    // the schedule as cut short.
    if (run.Stop()) {
      s.MarkStopped();
      return s;
    }
    run.Increment(k);
    // The two counts bound the row: with 12 payments a year, k = 3 gives 36 and 24, so the row
    // covers payments 25 to 36. Both derive from k, so one row begins where the previous one ended
    // and no payment is counted twice.
    const std::int32_t paid = platform::CInt32(k * perRow);
    const std::int32_t paidBefore = platform::CInt32((k - 1) * perRow);
    const PaymentSeriesRow row =
        PaymentSeriesAfter(t.change, t.changeBy, t.payment, rate, t.periodic.compoundingType, paid, paidBefore);
    SeriesPeriodColumn(s, dates, k + 1, k, perRow);
    s.Set(k + 1, kSeriesPayments, ScheduleCell::Amount(row.payments, decimals));
    s.Set(k + 1, kSeriesTotalPaid, ScheduleCell::Amount(row.totalPaid, decimals));
    s.Set(k + 1, kSeriesFutureValue, ScheduleCell::Amount(row.futureValue, decimals));
    s.Set(k + 1, kSeriesPresentValue, ScheduleCell::Amount(row.presentValue, decimals));
  }
  s.ChooseFirstColumn(start.firstColumnChoice);
  run.Done();
  return s;
}

}  // namespace calculations
