#pragma once
// The field-property step: for the current calculation and its option codes, which number and
// date fields show, what each number field accepts, and the tab order; with the calculation's
// name as the window's title.
class WMain;

namespace fields {

// Runs on every switch of calculation (twice) and after the option pop-ups that change a
// calculation's fields. It changes no text, validates nothing and calculates nothing; with the
// same document values every run leaves the same fields.
void ChangeFieldProperties(WMain& w);
// The default tab order: FieldInput(i) takes the tab index i.
void SetTabIndexesInput012345(WMain& w);

}  // namespace fields
