#pragma once
// The limits of the two date fields: the earlier date (start, settlement) in FieldDate(0) never
// after the later one (end, redemption) in FieldDate(1), every date from 1 January 1905 to
// 31 December 2200, and with compound interest over a variable-rate table every date within the
// table's span. The field-property step sets no date limit; these steps run when a date is
// typed or restored and when the interest source of 10 changes, and the limits stay in the
// fields until the next run.
//
// A limit change reaches the other field's validity by assigning that field its own text again,
// which checks it and raises its TextChange; the window's handler ignores that while DoingUpdate
// is set (it sets the flag around a typed date), so the steps never start themselves again.
#include <cstdint>

class WMain;

namespace fields {

// For the date field k (0 or 1) just typed or restored, by calculation: the standard rules, the
// table's span in 10 with a variable rate, 1905 to 2200 for the single date of 24 and 29, and
// nothing in calculations without dates. When FieldDate(k) ends invalid (a date still being
// typed), both fields get their carets back.
void DateProperties(WMain& w, std::int32_t k);
// The earlier and the later date bound each other: the field k's limits go to the other field
// first, whose text is checked again; when that one is then valid, it bounds k. Both carets are
// kept. Other indexes change no limit.
void DateStandardProperties(WMain& w, std::int32_t k);

}  // namespace fields
