/*
 * Notes which input row holds the keyboard focus and clears the focus flags.
 */
#include "mainwindow/memory/focusrecord.h"

#include <cstddef>

#include "mainwindow/behaviour/wmain.h"
#include "platform/focushandon.h"

namespace memory {

void ClearFocusData(WMain& w) {
  for (int k = 0; k < 6; ++k) w.FieldInput(k).HasFocus = false;
  for (int k = 0; k < 2; ++k) w.FieldDate(k).HasFocus = false;
  w.DetailField.SetHasFocus(false);
}

void InputSaveFocusDate(WMain& w, std::int32_t k) {
  if (platform::HandingOnFocus()) return;
  const OTEditDateField& field = w.FieldDate(k);
  // The flag is copied, not only set: a date field without the focus clears the entry of its row.
  for (int i = 0; i < 6; ++i)
    if (field.Top() == w.LabelInput(i).Top()) w.SavedFocusField[static_cast<std::size_t>(i)] = field.HasFocus;
}

void DisplayFocusData(WMain& w) { w.LabelFocus.SetText(""); }

}  // namespace memory
