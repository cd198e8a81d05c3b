#pragma once
// Small steps around the calculation: the number of periods, the period factor and the rate per
// payment period of the time-value calculations, the largest number of periods that the
// open-ended calculations step through, and the too-big check of the results.
#include <cstdint>

#include "calculations/periodicterms.h"

class WMain;

namespace rules {

// The terms as the parameter step takes them: `t`, its term as given, with the compounding type
// that the window carries (CarriedInputs) and the term unit of values.DurationType.
calculations::PeriodicTerms ParameterTerms(const WMain& w, calculations::PeriodicTerms t);

// The rows the schedule of a time-value calculation is counted to have: the term as typed, in
// years or payment periods, whichever the term unit. The number of payment periods and the rate
// per payment period are the calculation's own (its results).
std::int32_t CalculateParameters(WMain& w, const calculations::PeriodicTerms& t);

// carried.MaxTerm from the payments per year: 100 years of payments, but 50 years of weeks (as many
// as 26 a year) and 10 years of days. Any other code (0 never, 999 continuously) keeps the value
// an earlier calculation left.
void CalculateMaxTerm(WMain& w);
// The table behind CalculateMaxTerm: the maximum for the payments per year, or `previous`.
std::int32_t MaxTermFor(std::int32_t paymentsPerYear, std::int32_t previous);

// A result that holds the too-big text anywhere (around it a currency, a percent sign or a
// bound the calculation added) shows that text alone. The text is looked up in the current
// language at each call, as the number formatting writes it.
void CheckTooBig(WMain& w);

// The calculating state opens before a calculation's work and closes when it has no schedule to
// fill or its schedule is filled. Nothing follows that state yet: the hook only marks the order.
void Calculating(WMain& w, bool calculating);

}  // namespace rules
