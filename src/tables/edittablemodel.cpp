#include "tables/edittablemodel.h"

#include "dates/datetexts.h"
#include "formatting/maskformat.h"
#include "formatting/numberformatting.h"
#include "platform/kinds.h"
#include "tables/edittablefiles.h"
#include "tables/tablesprefs.h"
#include "texts/loadstrings.h"
#include "texts/lochelp.h"
#include "widgets/cficonbutton.h"
#include "widgets/malerts.h"
#include "widgets/mextendlistbox.h"

namespace MTables {

namespace {
size_t At(std::int32_t i) { return static_cast<size_t>(i); }
}  // namespace

EditTableModel::EditTableModel(platform::ListBox& editTableList, CFIconButton& buttonLock)
    : editTableList_(editTableList), buttonLock_(buttonLock) {}

void EditTableModel::PeriodButtons() {
  if (CheckEditPeriodButtons) CheckEditPeriodButtons();
}

void EditTableModel::WriteAndList() {
  WriteEditTable(CurrentEditTableName());
  EditTableToList();
}

void EditTableModel::EditTableToList() {
  const auto n = static_cast<std::int32_t>(gTableRate.size()) - 1;
  MExtendListbox::RemoveAllRows(editTableList_);
  MExtendListbox::AddRows(editTableList_, n - 1);
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    const std::int32_t first = gTableStartDay[At(i)];
    const std::int32_t next = gTableStartDay[At(i) + 1];
    editTableList_.SetCell(i - 1, 0, MDates::DaynumberToDateString(first));
    editTableList_.SetCell(i - 1, 1, MDates::DaynumberToDateString(next - 1));
    editTableList_.SetCell(i - 1, 2, MNumberFormatting::Format(static_cast<double>(next) - first, "#,#"));
    editTableList_.SetCell(i - 1, 3, MNumberFormatting::FormatPct(gTableRate[At(i)]));
  }
}

void EditTableModel::PeriodAdd(std::int32_t a, std::int32_t b, double x) {
  const std::int32_t n = gTableCount;
  if (gTableReadFailed || n < 0 || At(n) + 1 >= gTableStartDay.size()) return;
  gTableStartDay[At(n) + 1] = a;
  gTableRate[At(n) + 1] = x;
  gTableStartDay.push_back(b + 1);
  gTableRate.push_back(0.0);
  WriteAndList();
  gTableSelected = editTableList_.ListCount() - 1;
  PeriodButtons();
}

void EditTableModel::PeriodEdit(std::int32_t a, std::int32_t b, double x) {
  const std::int32_t k = gTableIndex;
  if (gTableReadFailed || k < 1 || At(k) + 1 >= gTableStartDay.size()) return;
  gTableStartDay[At(k)] = a;
  gTableRate[At(k)] = x;
  if (k == gTableCount) gTableStartDay[At(k) + 1] = b + 1;
  WriteAndList();
  editTableList_.SetScrollPosition(1);
  PeriodButtons();
}

void EditTableModel::PeriodSplit(std::int32_t d, double r1, double r2) {
  const std::int32_t k = gTableIndex;
  if (gTableReadFailed || k < 1 || At(k) + 1 >= gTableStartDay.size()) return;
  gTableRate[At(k)] = r1;
  gTableStartDay.insert(gTableStartDay.begin() + k + 1, d);
  gTableRate.insert(gTableRate.begin() + k + 1, r2);
  WriteAndList();
  editTableList_.SetScrollPosition(1);
  PeriodButtons();
}

void EditTableModel::PeriodDelete() {
  if (gTableReadFailed) return;
  if (MAlerts::AskTableAlert(1, "") != 1) {
    EditTableToList();
    return;
  }
  const std::int32_t k = gTableIndex;
  const std::int32_t n = gTableCount;
  // The handed-over count must also match the arrays, or the removal would cut the wrong record.
  if (k < 1 || k > n || At(n) + 2 != gTableStartDay.size()) return;
  if (k == n) gTableStartDay[At(k) + 1] = k == 1 ? 0 : gTableStartDay[At(k)];
  gTableStartDay.erase(gTableStartDay.begin() + k);
  gTableRate.erase(gTableRate.begin() + k);
  WriteAndList();
  PeriodButtons();
}

void EditTableModel::TableAction(std::int32_t mode) {
  gTableActionFilename = mode;
  if (ShowTableNameDialog) ShowTableNameDialog();
}

void EditTableModel::ToggleLock() {
  if (gTableReadFailed) return;
  if (gTableLocked) {
    gTableLocked = false;
  } else {
    gTableLocked = true;
    editTableList_.SetListIndex(-1);
  }
  SetLockIcon();
  LockEditTable(CurrentEditTableName(), gTableLocked);
  PeriodButtons();
}

// The lock icon's cell 0 is the closed lock.
void EditTableModel::SetLockIcon() { buttonLock_.SetIcon(gTableLocked ? 0 : 1); }

void EditTableModel::SetLockTags() {
  buttonLock_.SetHelpTag(LoadStrings::SetHelpTag(gTableLocked ? LocHelp::ClickUnLock() : LocHelp::ClickLock()));
}

}  // namespace MTables
