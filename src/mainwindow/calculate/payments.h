#pragma once
// The Payments group: one amount moved over a term, and a series of end-of-period payments that
// may change every period by a fixed amount or a fixed percentage.
#include <cstdint>

class CalculationWindow;

namespace calculate {

// The number fields of both calculations; the periods pop-ups 0 and 1 hold the compoundings and
// the payments a year. The change field is shown by the periodic payments only.
struct PaymentFields {
  static constexpr std::int32_t rate = 0, term = 3, payment = 4, change = 5;
};

// Rate, compounding and periods per year, term and the amount P: the present value, the future
// value, P and the interest. Compounding "never" is simple interest over the whole term.
void SinglePayment(CalculationWindow& w);
// The same inputs with the first payment P and, for a changing series, the periodic change: the
// present and future values of the series, the total paid and the total interest. An amount
// change that drives the last payment below zero empties the change field, shows the
// negative-payment alert and writes no result.
void PeriodicPayments(CalculationWindow& w);

}  // namespace calculate
