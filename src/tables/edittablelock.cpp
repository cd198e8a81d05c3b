#include "controls/custom/cficonbutton.h"
#include "tables/edittablefiles.h"
#include "tables/edittablemodel.h"
#include "texts/loadstrings.h"
#include "texts/lochelp.h"

namespace MTables {

// The lock icon's cell 0 is the closed lock.
void EditTableModel::SetLockIcon() { buttonLock_.SetIcon(gTableLocked ? 0 : 1); }

void EditTableModel::SetLockTags() {
  buttonLock_.SetHelpTag(LoadStrings::SetHelpTag(gTableLocked ? LocHelp::ClickUnLock() : LocHelp::ClickLock()));
}

}  // namespace MTables
