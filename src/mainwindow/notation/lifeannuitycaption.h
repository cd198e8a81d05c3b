#pragma once
// The first result of the life-annuity payment calculations (39 and 40) names the payment
// frequency chosen in its pop-up: "Monthly payments:" in English.
class WMain;

namespace notation {
// The pop-up's row text and the payments text, in the order of the interface language; a
// language without an order of its own leaves the caption.
void ChangeLifeAnnuityResultLabel(WMain& w);
}  // namespace notation
