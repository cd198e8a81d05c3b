#pragma once
// The Interest group: a start value grown from a start date to an end date, and the factors of a
// compound-interest table.
class CalculationWindow;

namespace calculate {

// A rate, a start value and two dates, on the periods code and year length chosen: simple
// interest over the whole periods of the span and its stub days. The end value is rounded by the
// interest rounding mode before the interest is taken from it; the whole periods and stub days
// of the actuarial day count are shown beside it.
void SimpleInterestDates(CalculationWindow& w);
// The same with compound interest over the whole periods and simple interest over the stub days
// (the actuarial method); under continuous compounding the counts show "-".
void ActuarialInterestDates(CalculationWindow& w);
// A rate, a start value and two dates under a day-count convention: the value grown over the
// year fraction, compounded as chosen (or simple interest for "never"), at the fixed rate or over
// the variable-rate table plus the rate typed; the interest days and the leap days of the span.
void CompoundInterestDates(CalculationWindow& w);
// A rate per period and a number of periods: the factors of the chosen family (single payment,
// uniform series, arithmetic gradient), discrete or continuous. The captions and the result
// layout are renewed first on every run.
void Factors(CalculationWindow& w);

}  // namespace calculate
