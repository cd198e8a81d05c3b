#pragma once
// The limits of the term field from the term unit (values.DurationType: 0 years, any other
// value periods) and the periods per year of PopupPeriods(1) (cv.InputPaymentPeriods).
#include <cstdint>

class WMain;

namespace rules {

struct TermMaxima {
  std::int32_t term = 0;
  std::int32_t deferment = 0;  // periods before the first payment, in 5 and 6
};

// In years: 100 and 10 whatever the periods per year. In periods: by the periods per year, 0
// and 0 for a code the table does not hold (0 before the pop-up was first set), which leaves
// the term field no valid value.
TermMaxima TermMaximaFor(std::int32_t durationType, std::int32_t periodsPerYear);

// Sets the minimum and maximum of the current calculation's term field (5 also its deferred
// periods, 6 only its deferred periods, 29 its signed number of periods) and nothing else: no
// text changes and nothing is validated again.
void YearsPeriodsChangeProperties(WMain& w);

}  // namespace rules
