// The editor's period list and its four period buttons: the list's set-up and handlers, what
// each button hands over, and the buttons' enabled states and help tags.
#include "platform/keyboard.h"
#include "tables/edittablefiles.h"
#include "tables/tablefile.h"
#include "tables/wvariableinteresteditperiod.h"
#include "tables/wvariableinterestedittable.h"
#include "texts/loadstrings.h"
#include "texts/lochelp.h"
#include "texts/locwindowtables.h"
#include "widgets/otcolors.h"

namespace {

// Sets the enabled state and the help tag together, so a disabled button can say why it is off, as
// for a locked table or a period too short to split.
void SetButton(platform::PushButton& button, bool enabled, const std::string& tag) {
  button.SetEnabled(enabled);
  button.SetHelpTag(LoadStrings::SetHelpTag(tag));
}

}  // namespace

void WVariableInterestEditTable::EditTableList_Open() {
  EditTableList.SetColumnWidths("90*, 90*, 90*, 90*");
  EditTableList.SetColumnAlignment(0, platform::Align::Left);
  EditTableList.SetColumnAlignmentOffset(0, 5);
  EditTableList.SetColumnAlignment(1, platform::Align::Left);
  EditTableList.SetColumnAlignmentOffset(1, 5);
  EditTableList.SetColumnAlignment(2, platform::Align::Right);
  EditTableList.SetColumnAlignmentOffset(2, -4);
  EditTableList.SetColumnAlignment(3, platform::Align::Right);
  EditTableList.SetColumnAlignmentOffset(3, -4);
  EditTableList.SetHeading(0, LocWindowTables::FromDate());
  EditTableList.SetHeading(1, LocWindowTables::ToDate());
  EditTableList.SetHeading(2, LocWindowTables::Days());
  EditTableList.SetHeading(3, LocWindowTables::Rate());
}

bool WVariableInterestEditTable::EditTableList_CellBackgroundPaint(platform::CellGraphics& g, int, int) {
  g.SetForeColor(OTColors::kColorLightGrey);
  g.DrawLine(0, g.Height() - 1, g.Width(), g.Height() - 1);
  return false;
}

// The tag is chosen anew at each entry because it depends on the row count and the lock, both of
// which can change between visits; with no rows the text stays empty.
void WVariableInterestEditTable::EditTableList_MouseEnter() {
  std::string tag;
  if (EditTableList.ListCount() > 0)
    tag = editing_.table.locked ? LocHelp::ClickUnLock() : LocHelp::SelectEditSplitDelete();
  EditTableList.SetHelpTag(LoadStrings::SetHelpTag(tag));
}

bool WVariableInterestEditTable::EditTableList_MouseDown(int, int y) {
  // A press on the headings neither selects nor sorts.
  return y <= EditTableList.DefaultRowHeight();
}

void WVariableInterestEditTable::EditTableList_DoubleClick() {
  if (platform::Keyboard().option)
    SplitPeriodButton.Push();
  else
    EditPeriodButton.Push();
}

bool WVariableInterestEditTable::EditTableList_DragRow(platform::DragItem& item, int) {
  // Dragged rows end with a line feed and no TAB before it.
  std::string text;
  // Every selected row is taken in list order, not just the one dragged. A row of four columns
  // becomes three TABs and one line feed, so two rows give two complete lines.
  for (int r = 0; r < EditTableList.ListCount(); ++r) {
    if (!EditTableList.Selected(r)) continue;
    const int last = EditTableList.ColumnCount() - 1;
    for (int c = 0; c < last; ++c) text += EditTableList.Cell(r, c) + '\t';
    text += EditTableList.Cell(r, last) + '\n';
  }
  // With nothing selected the item's text is left untouched rather than set to an empty string.
  if (!text.empty()) item.text = text;
  return true;
}

void WVariableInterestEditTable::EditTableList_Change() {
  // While tResetting is set, changes to the list leave the buttons and the counter as they were;
  // they match the list again only once CheckEditPeriodButtons runs.
  if (!tResetting) CheckEditPeriodButtons();
}

// Builds the line from the text shown in the cells, leaving out the days in column 2. The row must
// exist: Add passes the last row only when there is one, and Edit and Split rely on being enabled
// for a single selection.
std::string WVariableInterestEditTable::PeriodLine(const std::string& lead, int row) const {
  return lead + EditTableList.Cell(row, 0) + LocHelp::ToSpaces() + EditTableList.Cell(row, 1) +
         LocWindowTables::EditingPeriodAt() + EditTableList.Cell(row, 3) + " %";
}

// Mode 1 adds to an empty table, 2 adds to a table with periods, 3 edits and 4 splits. The dialog
// is handed only this window, so editing_ has to be filled before it is shown. The index is the
// row plus 1, because record 0 is no period: row 0 is period 1.
void WVariableInterestEditTable::OpenPeriodDialog(std::int32_t mode, std::string line) {
  editing_.count = EditTableList.ListCount();
  editing_.index = EditTableList.ListIndex() + 1;
  editing_.periodAction = mode;
  editing_.editedPeriod = std::move(line);
  ShowPeriodDialog();
}

void WVariableInterestEditTable::AddPeriodButton_Action() {
  const int rows = EditTableList.ListCount();
  if (rows == 0)
    OpenPeriodDialog(1, LocWindowTables::EditingEmpty());
  else
    OpenPeriodDialog(2, PeriodLine(LocWindowTables::EditingLast(), rows - 1));
}

void WVariableInterestEditTable::EditPeriodButton_Action() {
  OpenPeriodDialog(3, PeriodLine(LocWindowTables::EditingPeriod(), EditTableList.ListIndex()));
}

void WVariableInterestEditTable::SplitPeriodButton_Action() {
  OpenPeriodDialog(4, PeriodLine(LocWindowTables::EditingPeriod(), EditTableList.ListIndex()));
}

// No dialog here: PeriodDelete takes no arguments, so the index and count must be stored in
// editing_ first.
void WVariableInterestEditTable::DeletePeriodButton_Action() {
  editing_.index = EditTableList.ListIndex() + 1;
  editing_.count = EditTableList.ListCount();
  editing_.PeriodDelete();
}

void WVariableInterestEditTable::CheckEditPeriodButtons() {
  const int rows = EditTableList.ListCount();
  const int selectedRow = EditTableList.ListIndex();
  IdxCnt.SetText(std::to_string(selectedRow + 1) + "/" + std::to_string(rows));
  const int selected = EditTableList.SelCount();
  // Days are widened to 64 bits so that subtracting two of them cannot overflow. Two indexes
  // beyond the arrays both give the end limit, a difference of 0, which keeps Split off.
  const auto startDay = [this](int i) -> std::int64_t {
    // Beyond the arrays counts as the end limit: nothing may be added there.
    return i >= 0 && static_cast<size_t>(i) < editing_.table.startDay.size()
               ? editing_.table.startDay[static_cast<size_t>(i)]
               : MTables::kLastTableDay;
  };
  const std::string none;
  // The lock is tested first, so it overrides any selection.
  if (editing_.table.locked) {
    const std::string tag = LocHelp::ClickUnLock();
    for (platform::PushButton* b : {&AddPeriodButton, &EditPeriodButton, &SplitPeriodButton, &DeletePeriodButton})
      SetButton(*b, false, tag);
  } else if (selected == 1) {
    const int i = selectedRow + 1;
    // A period's length is the next record's day minus its own, and for the last period the next
    // record is the closing one. Days 1000 and 1001 make a one-day period that cannot be divided;
    // 1000 and 1002 make two days, one for each half.
    const bool splittable = startDay(i + 1) - startDay(i) >= 2;
    SetButton(AddPeriodButton, true, LocHelp::ClickAdd());
    SetButton(EditPeriodButton, true, LocHelp::ClickEdit());
    SetButton(SplitPeriodButton, splittable, splittable ? LocHelp::ClickSplit() : LocHelp::CantSplit());
    SetButton(DeletePeriodButton, true, LocHelp::ClickDelete());
  } else {
    // Several rows, or none: Add alone, and with no selection only while the table ends before
    // the last day that the period dialog accepts.
    const bool add = selected > 1 || rows == 0 || startDay(rows + 1) < MTables::kLastTableDay;
    SetButton(AddPeriodButton, add, add ? LocHelp::ClickAdd() : none);
    SetButton(EditPeriodButton, false, none);
    SetButton(SplitPeriodButton, false, none);
    SetButton(DeletePeriodButton, false, none);
  }
}

void WVariableInterestEditTable::ShowPeriodDialog() {
  // Each call builds a new dialog and destroys the one before it; holding it in a member keeps it
  // alive after this function returns.
  periodDialog_ = std::make_unique<WVariableInterestEditPeriod>();
  periodDialog_->ShowMe(*this);
}
