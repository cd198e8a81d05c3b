#pragma once
// The subscripts that follow the two periods-per-year pop-ups: the compounding periods of
// PopupPeriods(0) and the payment periods of PopupPeriods(1), written where the current
// calculation shows them, while the notation step allows it.
class WMain;

namespace notation {
// The first figure is the compounding code ("0" for never, "∞" for continuous, the year length
// for 365 in the calculations whose interest counts a year of chosen length); the second is the
// payment code as it stands.
void UpdateNotation(WMain& w);
}  // namespace notation
