#pragma once
// A change of currency converts the remembered amounts: every saved input that holds an amount
// goes from the currency of the saved amounts (WMain::LastCurrency) into the currency now
// chosen (MCurrencies::gCurrency), the fields of the current calculation are filled again from
// the converted values, and the calculation runs again. Rates, counts, terms, ages, dates and
// codes keep their values.
#include <array>
#include <cstdint>

#include "mainwindow/savedinputslots.h"

class WMain;

namespace rules {

// The slots that hold amounts, whatever calculation saved them.
inline constexpr std::array<std::int32_t, 21> kAmountSlots{
    Slot::Payment,
    Slot::ChangeAmount,
    Slot::FutureValue,
    Slot::PresentValue,
    Slot::AbsoluteMinimumPayment,
    Slot::EndValue,
    Slot::CurrentBalance,
    Slot::FaceValue,
    Slot::RedemptionValue,
    Slot::AssetCost,
    Slot::MaintenanceCost,
    Slot::EndowmentPayment,
    Slot::EndowmentPremium,
    Slot::AnnuityPayment,
    Slot::AnnuityPremium,
    Slot::StockPrice,
    Slot::StrikePrice,
    Slot::ExtraPayment,
    Slot::PolicyFaceValue,
    Slot::CallPrice,
    Slot::PutPrice,
};

// In this order: saves the fields on screen (so that they take part), marks the window as
// restoring, empties the results, converts every valid amount slot (unrounded; the typed
// decimals stay), fills the fields again from the saved inputs, puts each number field's caret
// at the end of its text, clears the restoring mark and reports a changed input, which
// calculates when the inputs are complete. The restore shows the converted amounts with the
// currency's decimals, or with their typed decimals under the preference that keeps them on a
// switch of calculation; the preference that would keep them on a change of currency is kept
// with the preferences and read by nothing here.
void CurrencyConvert(WMain& w);

}  // namespace rules
