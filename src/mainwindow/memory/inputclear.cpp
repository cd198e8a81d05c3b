/*
 * Empties the number and date fields in one shared loop, where hiddenToo decides whether hidden
 * fields lose their text too.
 */
#include "mainwindow/memory/inputclear.h"

#include "mainwindow/behaviour/wmain.h"

namespace memory {

namespace {
void EmptyFields(WMain& w, bool hiddenToo) {
  for (int i = 0; i < 6; ++i)
    if (hiddenToo || w.FieldInput(i).Visible()) w.FieldInput(i).SetText("");
  for (int i = 0; i < 2; ++i)
    if (hiddenToo || w.FieldDate(i).Visible()) w.FieldDate(i).SetText("");
}
}  // namespace

void InputClear(WMain& w) {
  // The pop-ups change while the fields still hold their text.
  if (!w.IsRestoring) {
    w.PopupPeriods(0).SetDefaultIndex();
    w.PopupPeriods(1).SetDefaultIndex();
  }
  EmptyFields(w, false);
}

void InputClearAll(WMain& w) { EmptyFields(w, true); }

}  // namespace memory
