#pragma once
// Keeping the yearly amount of a life annuity when its number of payments per year changes.
#include <cstdint>

class WMain;

namespace memory {

// Rescales the payment in number field k from the frequency the pop-up showed before the
// change, recorded in carried.LastLifeAnnuityPPY, to values->LifeAnnuityPPY (100 monthly becomes
// 300 quarterly), with the typed decimals or the currency's, whichever are more, and the caret
// at the end. An empty field, or no frequency recorded yet, is left alone. The new frequency is
// recorded in every case.
void ChangeLifeAnnuityAmount(WMain& w, std::int32_t k);

}  // namespace memory
