#pragma once
// The typed term kept in step with the term unit and the periods per year: when either changes,
// the term is converted to describe the same span of time and brought within its new limits.
// A conversion writes the term field's text (which runs the window's text-change handling) and
// leaves the caret after the last digit written; while a currency change runs or is pending
// (the application's currencyChangePending), or with the field empty, only the limits change.
class WMain;

namespace rules {

// After the periods per year of PopupPeriods(1) changed: a term in periods is scaled by the new
// periods per year over those of the previous run (carried.LastPaymentPeriodsPerYear), a term in
// years only brought within its limits. Sets DoingUpdate at its start and clears it at its end,
// whatever its caller had set: the rewrite of the term must neither reset the outputs nor
// calculate before the caller has finished.
void YearsPeriodsChangeFromPaymentPeriods(WMain& w);
// After the term unit of PopupDuration changed or the pop-up was filled: years become periods
// or periods years. Leaves DoingUpdate as it found it, so that the rewrite recalculates.
void YearsPeriodsChangeFromYearsPeriodsInputLabel(WMain& w);

}  // namespace rules
