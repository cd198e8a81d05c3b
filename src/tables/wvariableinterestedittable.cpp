#include "tables/wvariableinterestedittable.h"

#include <memory>
#include <utility>

#include "platform/services.h"
#include "tables/edittablefiles.h"
#include "tables/tablesfolder.h"
#include "tables/tablesprefs.h"
#include "tables/wvariableinteresteditfilename.h"
#include "tables/wvariableinteresteditperiod.h"
#include "texts/loadstrings.h"
#include "texts/lochelp.h"
#include "texts/loclanguage.h"
#include "texts/locmenus.h"
#include "texts/locwindowtables.h"
#include "widgets/listwindowcommands.h"
#include "widgets/mwindowstuff.h"
#include "widgets/platformrequests.h"

namespace {

platform::MenuBar*& TheMenuBar() {
  static platform::MenuBar* bar = nullptr;
  return bar;
}

constexpr int kWindowIndex = 1;

void SetItemEnabled(platform::MenuBar& bar, const char* name, bool enabled) {
  if (platform::MenuItem* item = bar.Find(name)) item->SetEnabled(enabled);
}

platform::Font EditTableSmallSystem() { return {"SmallSystem", 0, false, false}; }

}  // namespace

WVariableInterestEditTable::WVariableInterestEditTable(MTables::RateTableFolder& folder, OutputSettings& output,
                                                       Preferences& prefs)
    : Window("WVariableInterestEditTable"),
      TableLabel(Add<platform::Label>("TableLabel")),
      EditTableMenu(Add<platform::PopupMenu>("EditTableMenu")),
      ButtonLock(Add<CFIconButton>("ButtonLock")),
      Separator1(Add<platform::Separator>("Separator1")),
      PeriodsLabel(Add<platform::Label>("PeriodsLabel")),
      AddPeriodButton(Add<platform::PushButton>("AddPeriodButton")),
      EditPeriodButton(Add<platform::PushButton>("EditPeriodButton")),
      SplitPeriodButton(Add<platform::PushButton>("SplitPeriodButton")),
      DeletePeriodButton(Add<platform::PushButton>("DeletePeriodButton")),
      EditTableList(Add<platform::ListBox>("EditTableList")),
      IdxCnt(Add<platform::Label>("IdxCnt")),
      folder_(folder),
      output_(output),
      prefs_(prefs),
      editing_(folder, EditTableList, ButtonLock) {
  SetFrame(platform::WindowFrame::Document);
  SetLimits(400, 258, 600, 1600);
  SetBounds(100, 100, 400, 322);

  TableLabel.SetBounds(10, 10, 64, 19);
  EditTableMenu.SetBounds(80, 10, 227, 20);
  ButtonLock.SetBounds(358, 9, 24, 23);
  ButtonLock.SetLocks(false, true, true, false);
  Separator1.SetBounds(0, 40, 400, 4);
  Separator1.SetLocks(true, true, true, false);
  PeriodsLabel.SetBounds(10, 53, 64, 20);
  AddPeriodButton.SetBounds(79, 52, 50, 20);
  EditPeriodButton.SetBounds(141, 52, 50, 20);
  SplitPeriodButton.SetBounds(203, 52, 50, 20);
  DeletePeriodButton.SetBounds(318, 52, 62, 20);
  DeletePeriodButton.SetLocks(false, true, true, false);
  EditTableList.SetBounds(0, 82, 400, 226);
  EditTableList.SetLocks(true, true, true, true);
  IdxCnt.SetBounds(300, 308, 80, 14);
  IdxCnt.SetLocks(false, false, true, true);

  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &TableLabel, &PeriodsLabel, &EditTableMenu, &AddPeriodButton, &EditPeriodButton, &SplitPeriodButton,
           &DeletePeriodButton, &EditTableList})
    c->SetTextFont(EditTableSmallSystem());
  IdxCnt.SetAlignment(platform::Align::Right);
  IdxCnt.SetTextFont({"System", 10, false, false});
  IdxCnt.SetTextColor(0x4C4C4C);
  AddPeriodButton.SetDefault(true);
  EditPeriodButton.SetEnabled(false);
  SplitPeriodButton.SetEnabled(false);
  DeletePeriodButton.SetEnabled(false);
  EditTableList.SetColumnCount(4);
  EditTableList.SetHasHeading(true);
  EditTableList.SetMultipleSelection(true);
  EditTableList.SetDefaultRowHeight(16);

  editing_.CheckEditPeriodButtons = [this] { CheckEditPeriodButtons(); };
  editing_.ShowTableNameDialog = [this] { ShowTableNameDialog(); };

  EditTableMenu.Change.Handle([this] { EditTableMenu_Change(); });
  EditTableMenu.MouseEnter.Handle(
      [this] { EditTableMenu.SetHelpTag(LoadStrings::SetHelpTag(LocHelp::SelectTable())); });
  ButtonLock.Open.Handle([this] { ButtonLock.SetEnabled(true); });
  ButtonLock.MouseEnter.Handle([this] { editing_.SetLockTags(); });
  ButtonLock.Action.Handle([this] {
    editing_.ToggleLock();
    editing_.SetLockTags();
  });
  EditTableList.Open.Handle([this] { EditTableList_Open(); });
  EditTableList.CellBackgroundPaint.Handle([this](platform::CellGraphics& g, int row, int column) {
    return EditTableList_CellBackgroundPaint(g, row, column);
  });
  EditTableList.MouseEnter.Handle([this] { EditTableList_MouseEnter(); });
  EditTableList.MouseDown.Handle([this](int x, int y) { return EditTableList_MouseDown(x, y); });
  EditTableList.DoubleClick.Handle([this] { EditTableList_DoubleClick(); });
  EditTableList.DragRow.Handle([this](platform::DragItem& item, int row) { return EditTableList_DragRow(item, row); });
  EditTableList.Change.Handle([this] { EditTableList_Change(); });
  AddPeriodButton.Action.Handle([this] { AddPeriodButton_Action(); });
  EditPeriodButton.Action.Handle([this] { EditPeriodButton_Action(); });
  SplitPeriodButton.Action.Handle([this] { SplitPeriodButton_Action(); });
  DeletePeriodButton.Action.Handle([this] { DeletePeriodButton_Action(); });

  Open.Handle([this] { Event_Open(); });
  Activate.Handle([this] { Event_Activate(); });
  Deactivate.Handle([this] { Event_Deactivate(); });
  // The close box is off while a sheet shows; a close request that still comes is refused.
  CancelClose.Handle([this](bool) { return sheetshown; });
  CloseEvent.Handle([this] { Event_Close(); });
  KeyDown.Handle([this](const std::string& key) { return Event_KeyDown(key); });
  EnableMenuItems.Handle([this](platform::MenuBar& bar) { Event_EnableMenuItems(bar); });
  AddMenuHandlers();
}

WVariableInterestEditTable::~WVariableInterestEditTable() = default;

TableEditorSlot::~TableEditorSlot() = default;

WVariableInterestEditTable& TableEditorSlot::Editor() {
  if (!editor_ || editor_->IsClosed()) {
    const std::int32_t selected = editor_ ? editor_->Editing().selected : 0;
    editor_ = std::make_unique<WVariableInterestEditTable>(folder_, output_, prefs_);
    editor_->Editing().selected = selected;
  }
  return *editor_;
}

WVariableInterestEditTable* TableEditorSlot::OpenEditor() const {
  return editor_ && editor_->IsOpen() ? editor_.get() : nullptr;
}

void TableEditorSlot::ShowEditor() {
  // The user asks for the tables: a folder that cannot be used is told once more.
  folder_.TellFolderFailureAgain();
  Editor().Show();
  prefs_.windowPlaces.interestTablesShown = true;
}

void WVariableInterestEditTable::SetMenuBar(platform::MenuBar* bar) { TheMenuBar() = bar; }

void WVariableInterestEditTable::AddMenuHandlers() {
  // Like the application's own handlers, these leave the command unhandled.
  SetMenuHandler("FileNewTable", [this](platform::MenuItem&) {
    editing_.TableNew();
    return false;
  });
  SetMenuHandler("FileDuplicateTable", [this](platform::MenuItem&) {
    editing_.TableDuplicate();
    return false;
  });
  SetMenuHandler("FileRenameTable", [this](platform::MenuItem&) {
    editing_.TableRename();
    return false;
  });
  SetMenuHandler("FileDeleteTable", [this](platform::MenuItem&) {
    editing_.TableDelete();
    return false;
  });
  AnswerListWindowCommands(*this, {[this] { EditSelectAll(); }, [this] { EditCopy(); }, [this] { PrintTable(); },
                                   [this](int kind) { SaveTable(kind); }});
}

void WVariableInterestEditTable::Event_Open() {
  // Set before the placement: the placement routines keep row 1 only while it is set.
  prefs_.windowPlaces.interestTablesShown = true;
  WindowPosition(prefs_.windowPosition[kWindowIndex]);
  SetTitle(LocWindowTables::TableTitle());
  TableLabel.SetText(LocWindowTables::Table());
  PeriodsLabel.SetText(LocWindowTables::Periods());
  AddPeriodButton.SetCaption(LocWindowTables::AddButton());
  EditPeriodButton.SetCaption(LocWindowTables::EditButton());
  SplitPeriodButton.SetCaption(LocWindowTables::SplitButton());
  DeletePeriodButton.SetCaption(LocWindowTables::DeleteButton());
  // The best sizes depend on the captions.
  LanguageSpecific();
  CreateEditTableMenu();
  // The pop-up's change has just read the table; a table that failed there is not read again,
  // so that its alert shows once.
  if (EditTableMenu.ListIndex() < 0 || editing_.readFailed) return;
  ReadCurrentTable();
  editing_.EditTableToList();
  editing_.SetLockIcon();
}

void WVariableInterestEditTable::Event_Activate() {
  folder_.CheckTablesFolder();
  CreateEditTableMenu();
  CheckEditPeriodButtons();
  EditTableList.SetListIndex(editing_.selected);
  if (platform::MenuBar* bar = TheMenuBar()) {
    if (platform::MenuItem* save = bar->Find("FileSaveResults")) save->SetText(LocMenuFile::SaveTable());
    if (platform::MenuItem* print = bar->Find("FilePrintResults")) print->SetText(LocMenuFile::PrintTable());
  }
  UpdateLockButton();
  MWindowStuff::WindowPositionCheck(prefs_.windowPlaces, kWindowIndex, *this);
}

void WVariableInterestEditTable::Event_Deactivate() {
  editing_.selected = EditTableList.ListIndex();
  ButtonLock.SetEnabled(false);
}

void WVariableInterestEditTable::Event_Close() {
  MWindowStuff::WindowPositionSave(prefs_.windowPlaces, kWindowIndex, *this);
  prefs_.windowPlaces.interestTablesShown = false;
}

bool WVariableInterestEditTable::Event_KeyDown(const std::string& key) {
  // The Delete key: backspace or forward delete on this keyboard.
  if (key == "\x08" || key == "\x7F") DeletePeriodButton.Push();
  return false;
}

void WVariableInterestEditTable::Event_EnableMenuItems(platform::MenuBar& bar) {
  // Every item is enabled before this step runs; the editor disables what its state forbids and
  // leaves the rest to the application.
  const bool rows = EditTableList.ListCount() > 0;
  SetItemEnabled(bar, "FileSaveResults", rows);
  SetItemEnabled(bar, "FileSaveAsExcelDocument", rows);
  SetItemEnabled(bar, "FileSaveAsWordDocument", rows);
  SetItemEnabled(bar, "FileVariableInterestTables", true);
  SetItemEnabled(bar, "FileNewTable", true);
  // A table the editor could not read has no periods in the editor to copy or to write under a
  // new name, and renaming it would replace it by the empty table.
  SetItemEnabled(bar, "FileRenameTable", !editing_.readFailed);
  SetItemEnabled(bar, "FileDuplicateTable", !editing_.readFailed);
  SetItemEnabled(bar, "FilePrintResults", true);
  SetItemEnabled(bar, "FileDeleteTable", EditTableMenu.ListCount() > 1);
  SetItemEnabled(bar, "EditSelectAll", true);
  SetItemEnabled(bar, "EditCopy", EditTableList.ListIndex() >= 0);
  OTCarbonReplacements::OTEnableZoomMenu(true);
}

void WVariableInterestEditTable::CreateEditTableMenu() {
  folder_.CheckTablesFolder();
  // The file-name and text forms of a name are the same here.
  tableRows_.Fill(EditTableMenu, MTables::ScannedNames(folder_.editTables));
  const int position = tableRows_.Row(MTables::CurrentEditTableName(folder_));
  if (EditTableMenu.ListCount() == 0) {
    // The folder check lists no default table that it creates in the same call: until the next
    // check lists one, the editor shows no table and keeps the current name.
    ShowNoTable();
    return;
  }
  EditTableMenu.SetListIndex(position < 0 ? 0 : position);
  MTables::CurrentEditTableName(folder_) = tableRows_.Name(EditTableMenu.ListIndex());
}

void WVariableInterestEditTable::EditTableMenu_Change() {
  if (EditTableMenu.ListIndex() < 0) return;
  MTables::CurrentEditTableName(folder_) = tableRows_.Name(EditTableMenu.ListIndex());
  ReadCurrentTable();
  tResetting = true;
  editing_.EditTableToList();
  CheckEditPeriodButtons();
  editing_.SetLockIcon();
  tResetting = false;
}

void WVariableInterestEditTable::ReadCurrentTable() {
  if (MTables::ReadEditTable(folder_, MTables::CurrentEditTableName(folder_), editing_.table, true)) {
    editing_.readFailed = false;
  } else {
    // The arrays still hold the table shown before; written under this name they would replace
    // the table the user chose.
    HoldNoTable();
  }
  UpdateLockButton();
}

void WVariableInterestEditTable::HoldNoTable() {
  editing_.table = {{0, 0}, {0.0, 0.0}, true};
  editing_.readFailed = true;
}

void WVariableInterestEditTable::ShowNoTable() {
  HoldNoTable();
  tResetting = true;
  editing_.EditTableToList();
  CheckEditPeriodButtons();
  editing_.SetLockIcon();
  tResetting = false;
  UpdateLockButton();
}

void WVariableInterestEditTable::UpdateLockButton() {
  // The lock works only in the front window, and never on a table the editor could not read.
  ButtonLock.SetEnabled(!editing_.readFailed && platform::Desktop::Front() == this);
}

void WVariableInterestEditTable::ShowTableNameDialog() {
  tableNameDialog_ = std::make_unique<WVariableInterestEditFilename>();
  tableNameDialog_->ShowMe(*this);
}

void WVariableInterestEditTable::EditSelectAll() {
  for (int r = 0; r < EditTableList.ListCount(); ++r) EditTableList.SetSelected(r, true);
}

void WVariableInterestEditTable::EditCopy() {
  std::string text;
  for (int r = 0; r < EditTableList.ListCount(); ++r) {
    if (!EditTableList.Selected(r)) continue;
    for (int c = 0; c < EditTableList.ColumnCount(); ++c) text += EditTableList.Cell(r, c) + '\t';
    text += '\n';
  }
  if (!text.empty()) platform::TheClipboard().SetText(text);
}

void WVariableInterestEditTable::WindowPosition(bool useStored) {
  MWindowStuff::WindowPosition(prefs_.windowPlaces, kWindowIndex, *this, useStored, isInitializing);
}

void WVariableInterestEditTable::LanguageSpecific() {
  const std::string language = LocLanguage::Language();
  // The window carries the menubar on this platform: in German its titles need 420 pixels.
  if (language == "German") SetLimits(420, MinHeight(), MaxWidth(), MaxHeight());
  if (language != "Italian" && language != "French" && language != "Dutch" && language != "German") return;
  for (platform::PushButton* b : {&AddPeriodButton, &EditPeriodButton, &SplitPeriodButton, &DeletePeriodButton}) {
    MCarbonDeclares::CDSetControlOptimumSize(*b);
    b->SetWidth(b->Width() - 6);
  }
  DeletePeriodButton.SetLeft(Width() - DeletePeriodButton.Width() - 20);
  EditTableMenu.SetLeft(60);
  // The period buttons start 3 pixels after the longest "Periods:" caption of these languages.
  AddPeriodButton.SetLeft(66);
  EditPeriodButton.SetLeft(AddPeriodButton.Left() + AddPeriodButton.Width() + 6);
  SplitPeriodButton.SetLeft(EditPeriodButton.Left() + EditPeriodButton.Width() + 6);
}
