/*
 * Forwards a reset to the window's own clearing calls, unconditionally and in a fixed order.
 */
#include "mainwindow/memory/resetvalues.h"

#include "mainwindow/behaviour/wmain.h"
#include "texts/lochelp.h"

namespace memory {

void ResetValues(WMain& w) {
  w.InputClear();
  w.OutputReset();
  w.DetailField.RemoveAllRows();
  w.DetailString.SetText(LocHelp::Details());
}

}  // namespace memory
