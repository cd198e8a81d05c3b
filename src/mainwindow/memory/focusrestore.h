#pragma once
// The focus memory's writer for the number fields and the step that gives the keyboard focus
// back after the inputs were rebuilt or the window came to the front.
class WMain;

namespace memory {

// Copies the focus flags of the six number fields into the six remembered rows: the focused
// field's row alone stays remembered, the rows of date fields included. A focus that the window
// hands on from a control being hidden or disabled is no one's choice and leaves the record
// alone: the row the user left must survive a switch that hides its field.
void InputSaveFocusField(WMain& w);

// The details list keeps the focus it holds. Otherwise every field's caret goes to the end of
// its text, the rule of the calculation chooses a control from the remembered rows, and when no
// control holds the focus after it, the first visible input by row takes it (a number field
// before a date field level with the row's caption), else the visible details list.
void InputRestoreFocusField(WMain& w);

}  // namespace memory
