#include "mainwindow/memory/inputclear.h"

#include "mainwindow/behaviour/wmain.h"

namespace memory {

void InputClear(WMain& w) {
  if (!w.IsRestoring) {
    w.PopupPeriods(0).SetDefaultIndex();
    w.PopupPeriods(1).SetDefaultIndex();
  }
  for (int i = 0; i < 6; ++i)
    if (w.FieldInput(i).Visible()) w.FieldInput(i).SetText("");
  for (int i = 0; i < 2; ++i)
    if (w.FieldDate(i).Visible()) w.FieldDate(i).SetText("");
}

}  // namespace memory
