#pragma once
// The rows of ChangePopups, one function per group of the Calculation menu, each taking the
// window and the calculation id of its group; and the small steps the rows share.
#include <cstdint>

#include "widgets/popupchoices.h"

class WMain;
namespace platform {
class Control;
}

namespace popups {

void RatesPopups(WMain& w, std::int32_t id);
void PaymentsPopups(WMain& w, std::int32_t id);
void InterestPopups(WMain& w, std::int32_t id);
void MiscellaneousPopups(WMain& w, std::int32_t id);
void OptionsPopups(WMain& w, std::int32_t id);
void AssetsPopups(WMain& w, std::int32_t id);
void DatesPopups(WMain& w, std::int32_t id);
void LoansPopups(WMain& w, std::int32_t id);
void BondsPopups(WMain& w, std::int32_t id);
void LifePopups(WMain& w, std::int32_t id);

namespace rows {
// No left edge for that language.
constexpr int kKeep = -1;

// Builds a periods pop-up's rows and leaves the choice of its row to the restore of the saved
// inputs.
void Restored(PopupChoices& popup, void (PopupChoices::*builder)());
// Shows the pop-up, then selects the code (its default row when no row carries it).
void ShownSelect(PopupChoices& popup, std::int32_t code);
// Puts a control on input row k: the top edge of LabelInput(k).
void OnRow(WMain& w, platform::Control& control, int k);
// The left edge for the interface language, compared in the order English, Italian, French,
// Dutch, German; kKeep leaves the control where it is.
void LeftByLanguage(platform::Control& control, int english, int italian, int french, int dutch, int german);
// The compounding and payment frequencies of most calculations with payments.
void NormalPeriodsAndPayments(WMain& w);
}  // namespace rows

}  // namespace popups
