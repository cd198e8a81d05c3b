#pragma once
// The limits that follow other inputs while the user types. Each step takes the index k of the
// number field whose text just changed (the window's text-change handler calls it for every
// field of its calculation, also while saved inputs are restored) and moves the limits of the
// fields that k bounds, through MinMax: a typed value is never changed, only found invalid.
//
// Where a step re-validates a field it runs the field's own check on its unchanged text
// (IsValidCheck): validity, number and colour follow the new limits, and no TextChange is
// raised. Writing the text back instead would start the step again from the text-change
// handler, without end during a restore, which runs the step without the updating flag.
// The steps rewrite the help tags of the fields whose limits they move; the caret of the field
// being typed in stays where it was.
#include <cstdint>

class WMain;

namespace fields {

// 16: the balloon FieldInput(5) at most the loan amount FieldInput(4), the loan amount at least
// the balloon. A bound re-validates only the field it reads and finds invalid.
void PropertiesBalloonLoan(WMain& w, std::int32_t k);
// 21: the residual value FieldInput(3) at most the equipment cost FieldInput(1); the advance
// payments FieldInput(5) at most a fifth of the monthly payments FieldInput(4), rounded up, and
// at most 12; the monthly payments 12 to 120.
void PropertiesEquipmentLease(WMain& w, std::int32_t k);
// 17: the current balance FieldInput(3) at most the savings goal FieldInput(5), the goal at
// least the balance, as the balloon and its loan amount.
void PropertiesSavings(WMain& w, std::int32_t k);
// 22 and 28: the salvage value FieldInput(3) at most the asset cost FieldInput(1).
void PropertiesCapCost(WMain& w, std::int32_t k);
void PropertiesDepreciationClassic(WMain& w, std::int32_t k);

}  // namespace fields
