#pragma once
// The table editor's model of its current table: the period operations, which change the
// editor's arrays and write the table file at once (there is no unsaved state), the period
// list's rows, the table actions and the lock. The editor window owns the list and the lock
// button and hands them over; it also supplies the steps that belong to it: setting the period
// buttons after every change and opening the table-name dialog.
#include <cstdint>
#include <functional>
#include <string>

#include "tables/edittablefiles.h"

class CFIconButton;
namespace platform {
class ListBox;
}

namespace MTables {

class EditTableModel {
public:
  // The table files are those of the folder (its place and the editor's current table).
  EditTableModel(const RateTableFolder& folder, platform::ListBox& editTableList, CFIconButton& buttonLock);

  // The current table, as read from its file and changed by the operations below.
  EditTable table;
  // The selected period k (from 1) and the number of periods n, handed over by the period list
  // before an operation; valid when 1 <= k <= n.
  std::int32_t index = 0;
  std::int32_t count = 0;
  // The rest of what the period list hands the period dialog: its mode (1 first period, 2 add at
  // the end, 3 edit, 4 split) and one line describing the table or period worked on.
  std::int32_t periodAction = 0;
  std::string editedPeriod;
  // The period-list row that the editor selects when it becomes active again; the first row at
  // the start of a run.
  std::int32_t selected = 0;
  // The current table could not be read: the editor holds the empty table in its place and
  // treats it as locked, so that nothing it holds is ever written under that table's name.
  bool readFailed = false;
  // The mode of the table-name dialog: 1 new, 2 duplicate, 3 rename, 4 delete.
  std::int32_t actionFilename = 0;

  // Fills the period list from the arrays, one row per period: first day, last day, number of
  // days (grouped) and the rate in percent without a sign.
  void EditTableToList();

  // Makes the end record the new last period from a to b at rate x and appends the new end record.
  void PeriodAdd(std::int32_t a, std::int32_t b, double x);
  // Period k now starts on a at rate x (the period before ends on a - 1); only for the last
  // period does b move the table's end.
  void PeriodEdit(std::int32_t a, std::int32_t b, double x);
  // Splits period k at day d: r1 before, r2 from d on.
  void PeriodSplit(std::int32_t d, double r1, double r2);
  // Asks, then removes period k; a cancelled deletion leaves period k selected.
  void PeriodDelete();
  // The period operations and the lock change nothing while readFailed is set.

  void TableNew() { TableAction(1); }
  void TableDuplicate() { TableAction(2); }
  void TableRename() { TableAction(3); }
  void TableDelete() { TableAction(4); }

  // Locking clears the list's selection; only the file's lock changes, never its content.
  void ToggleLock();
  void SetLockIcon();
  void SetLockTags();

  // The window's own steps.
  std::function<void()> CheckEditPeriodButtons;
  // Creates the table-name dialog and shows it as a sheet; it reads actionFilename.
  std::function<void()> ShowTableNameDialog;

private:
  void TableAction(std::int32_t mode);
  void WriteAndList();
  void PeriodButtons();

  const RateTableFolder& folder_;
  platform::ListBox& editTableList_;
  CFIconButton& buttonLock_;
};

}  // namespace MTables
