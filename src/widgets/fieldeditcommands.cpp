/*
 * Registers two menu handlers that keep references to the field and the focus flag, so both must
 * outlive the handlers.
 */
#include "widgets/fieldeditcommands.h"

void AnswerSelectAllAndClear(platform::TextField& field, const bool& hasFocus) {
  field.SetMenuHandler("EditSelectAll", [&field, &hasFocus](platform::MenuItem&) {
    if (hasFocus) field.SetSelection(0, field.Length());
    return true;
  });
  field.SetMenuHandler("EditClear", [&field, &hasFocus](platform::MenuItem&) {
    if (hasFocus) field.SetText("");
    return true;
  });
}
