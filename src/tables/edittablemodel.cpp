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

EditTableModel::EditTableModel(const RateTableFolder& folder, platform::ListBox& editTableList,
                               CFIconButton& buttonLock)
    : folder_(folder), editTableList_(editTableList), buttonLock_(buttonLock) {}

void EditTableModel::PeriodButtons() {
  if (CheckEditPeriodButtons) CheckEditPeriodButtons();
}

void EditTableModel::WriteAndList() {
  WriteEditTable(folder_, CurrentEditTableName(folder_), table);
  EditTableToList();
}

void EditTableModel::EditTableToList() {
  const auto n = static_cast<std::int32_t>(table.rate.size()) - 1;
  MExtendListbox::RemoveAllRows(editTableList_);
  MExtendListbox::AddRows(editTableList_, n - 1);
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    const std::int32_t first = table.startDay[At(i)];
    const std::int32_t next = table.startDay[At(i) + 1];
    editTableList_.SetCell(i - 1, 0, MDates::DaynumberToDateString(first));
    editTableList_.SetCell(i - 1, 1, MDates::DaynumberToDateString(next - 1));
    editTableList_.SetCell(i - 1, 2, MNumberFormatting::Format(static_cast<double>(next) - first, "#,#"));
    editTableList_.SetCell(i - 1, 3, MNumberFormatting::FormatPct(table.rate[At(i)]));
  }
}

void EditTableModel::PeriodAdd(std::int32_t a, std::int32_t b, double x) {
  const std::int32_t n = count;
  if (readFailed || n < 0 || At(n) + 1 >= table.startDay.size()) return;
  table.startDay[At(n) + 1] = a;
  table.rate[At(n) + 1] = x;
  table.startDay.push_back(b + 1);
  table.rate.push_back(0.0);
  WriteAndList();
  selected = editTableList_.ListCount() - 1;
  PeriodButtons();
}

void EditTableModel::PeriodEdit(std::int32_t a, std::int32_t b, double x) {
  const std::int32_t k = index;
  if (readFailed || k < 1 || At(k) + 1 >= table.startDay.size()) return;
  table.startDay[At(k)] = a;
  table.rate[At(k)] = x;
  if (k == count) table.startDay[At(k) + 1] = b + 1;
  WriteAndList();
  editTableList_.SetScrollPosition(1);
  PeriodButtons();
}

void EditTableModel::PeriodSplit(std::int32_t d, double r1, double r2) {
  const std::int32_t k = index;
  if (readFailed || k < 1 || At(k) + 1 >= table.startDay.size()) return;
  table.rate[At(k)] = r1;
  table.startDay.insert(table.startDay.begin() + k + 1, d);
  table.rate.insert(table.rate.begin() + k + 1, r2);
  WriteAndList();
  editTableList_.SetScrollPosition(1);
  PeriodButtons();
}

void EditTableModel::PeriodDelete() {
  if (readFailed) return;
  if (MAlerts::AskTableAlert(1, "") != 1) {
    // Nothing is deleted: the list shows the table again with the period still selected, for
    // another command or another try.
    EditTableToList();
    if (index >= 1 && index <= editTableList_.ListCount()) editTableList_.SetListIndex(index - 1);
    return;
  }
  const std::int32_t k = index;
  const std::int32_t n = count;
  // The handed-over count must also match the arrays, or the removal would cut the wrong record.
  if (k < 1 || k > n || At(n) + 2 != table.startDay.size()) return;
  if (k == n) table.startDay[At(k) + 1] = k == 1 ? 0 : table.startDay[At(k)];
  table.startDay.erase(table.startDay.begin() + k);
  table.rate.erase(table.rate.begin() + k);
  WriteAndList();
  PeriodButtons();
}

void EditTableModel::TableAction(std::int32_t mode) {
  actionFilename = mode;
  if (ShowTableNameDialog) ShowTableNameDialog();
}

void EditTableModel::ToggleLock() {
  if (readFailed) return;
  if (table.locked) {
    table.locked = false;
  } else {
    table.locked = true;
    editTableList_.SetListIndex(-1);
  }
  SetLockIcon();
  LockEditTable(folder_, CurrentEditTableName(folder_), table.locked);
  PeriodButtons();
}

// The lock icon's cell 0 is the closed lock.
void EditTableModel::SetLockIcon() { buttonLock_.SetIcon(table.locked ? 0 : 1); }

void EditTableModel::SetLockTags() {
  buttonLock_.SetHelpTag(LoadStrings::SetHelpTag(table.locked ? LocHelp::ClickUnLock() : LocHelp::ClickLock()));
}

}  // namespace MTables
