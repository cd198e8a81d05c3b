#pragma once
// Whether every number field that the current calculation needs holds a valid number: the
// number half of the window's readiness test. A listed field counts whether shown or hidden; a
// field the calculation does not list is never looked at.
class WMain;

namespace rules {

// False at the first listed field that is not valid, and for an id without a rule.
bool InputNumbersFilled(WMain& w);

}  // namespace rules
