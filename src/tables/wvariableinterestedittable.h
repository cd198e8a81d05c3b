#pragma once
// The variable-interest table editor: the document window in which the user edits the rate
// tables, one at a time. A pop-up lists every table of the tables folder and chooses the current
// table; beneath it stand the four period buttons (Add, Edit, Split, Delete) and the period list,
// beside it the lock button. Every change is written to the table's file at once
// (edittablemodel.h). Each time the window becomes active it scans the folder again, rebuilds the
// pop-up and reads the current table from its file, so that what its dialogs and other programs
// changed meanwhile shows.
//
// There is one editor at a time, kept by the application's TableEditorSlot (below), which makes it
// on first use and anew after it closed. The editor lists and reads the tables of the rate-table
// folder it is given.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/kinds.h"
#include "platform/window.h"
#include "prefs/preferences.h"
#include "tables/edittablemodel.h"
#include "tables/tablerows.h"
#include "tables/tablesfolder.h"
#include "widgets/cficonbutton.h"
#include "widgets/exporttext.h"
#include "widgets/mprinting.h"
#include "widgets/outputsettings.h"

class WVariableInterestEditFilename;
class WVariableInterestEditPeriod;

class WVariableInterestEditTable : public platform::Window {
public:
  // folder: the application's rate-table folder; output: the application's page setup and export
  // folders, which the editor's printout and export use and set; prefs: the application's
  // preferences, which keep the editor's window place and whether it is shown.
  WVariableInterestEditTable(MTables::RateTableFolder& folder, OutputSettings& output, Preferences& prefs);
  ~WVariableInterestEditTable() override;

  // The application's menubar: the editor renames its Save and Print items when it becomes
  // active. Without one it renames nothing.
  static void SetMenuBar(platform::MenuBar* bar);

  platform::Label& TableLabel;
  platform::PopupMenu& EditTableMenu;
  CFIconButton& ButtonLock;
  platform::Separator& Separator1;
  platform::Label& PeriodsLabel;
  platform::PushButton& AddPeriodButton;
  platform::PushButton& EditPeriodButton;
  platform::PushButton& SplitPeriodButton;
  platform::PushButton& DeletePeriodButton;
  platform::ListBox& EditTableList;
  platform::Label& IdxCnt;

  // True while the pop-up's change refills the list: the list's selection changes then leave
  // the period buttons alone, and the refill sets them once at its end.
  bool tResetting = false;
  // True while a sheet of this window shows (the period dialog or the table-name dialog): the
  // window refuses to close and the application refuses to quit.
  bool sheetshown = false;
  // True until the window was first placed without its stored placement.
  bool isInitializing = true;

  // The editing model's operations, which the period dialog calls back on OK.
  void PeriodAdd(std::int32_t start, std::int32_t end, double rate) { editing_.PeriodAdd(start, end, rate); }
  void PeriodEdit(std::int32_t start, std::int32_t end, double rate) { editing_.PeriodEdit(start, end, rate); }
  void PeriodSplit(std::int32_t day, double before, double after) { editing_.PeriodSplit(day, before, after); }
  MTables::EditTableModel& Editing() { return editing_; }
  // The rate-table folder whose tables the editor lists.
  MTables::RateTableFolder& Tables() { return folder_; }
  // The last period dialog opened, or nullptr.
  WVariableInterestEditPeriod* PeriodDialog() const { return periodDialog_.get(); }
  // The last table-name dialog opened, or nullptr.
  WVariableInterestEditFilename* TableNameDialog() const { return tableNameDialog_.get(); }

  // Rebuilds the pop-up from the tables folder and selects the current table (the first table
  // when no table has its name), which reads it and shows it. The application calls it when the
  // system's date or number format changed while it was in the background.
  void CreateEditTableMenu();
  // Sets the selection position label and the four period buttons with their help tags from the
  // lock, the selection and the table's last day.
  void CheckEditPeriodButtons();
  // Places the window: the stored placement of window index 1, or centred horizontally the first
  // time; then kept on its screen.
  void WindowPosition(bool useStored);
  // Italian, French and Dutch captions need the period buttons at their own widths.
  void LanguageSpecific();

  // Saves the shown table as a file of the export kind (0 text, 1 spreadsheet, 2 word-processor
  // document): composes it, asks for the file and writes it; a failed write is reported.
  void SaveTable(int kind);
  // Composes the shown table in ExportBuffer, replacing what it held: the title with the
  // table's name, the heading line and one line per period.
  void SaveTableSetup();
  // The export as SaveTableSetup composes it; emptied after every save.
  ExportText ExportBuffer;

  // Prints the shown table: the page setup when none exists, the print dialog, then every copy.
  void PrintTable();
  // The counting pass of the printout: leaves the page total of one copy in page.
  void PrintCountPages(MPrinting::PrintPage& page);

private:
  void Event_Open();
  void Event_Activate();
  void Event_Deactivate();
  void Event_Close();
  bool Event_KeyDown(const std::string& key);
  void Event_EnableMenuItems(platform::MenuBar& bar);
  void AddMenuHandlers();

  void EditTableMenu_Change();
  // Reads the current table into the editor's arrays; a table that cannot be read is replaced by
  // the empty table, treated as locked (EditTableModel::readFailed).
  void ReadCurrentTable();
  // The empty table in the arrays, treated as locked and unread.
  void HoldNoTable();
  // No table to show: the empty table, treated as locked.
  void ShowNoTable();
  void UpdateLockButton();
  void EditSelectAll();
  void EditCopy();

  // The period list and the period buttons.
  void EditTableList_Open();
  bool EditTableList_CellBackgroundPaint(platform::CellGraphics& g, int row, int column);
  void EditTableList_MouseEnter();
  bool EditTableList_MouseDown(int x, int y);
  void EditTableList_DoubleClick();
  bool EditTableList_DragRow(platform::DragItem& item, int row);
  void EditTableList_Change();
  void AddPeriodButton_Action();
  void EditPeriodButton_Action();
  void SplitPeriodButton_Action();
  void DeletePeriodButton_Action();
  // "Period: " and the period of the row as the list shows it.
  std::string PeriodLine(const std::string& lead, int row) const;
  // Hands the period list's row count and selection over, then shows the period dialog.
  void OpenPeriodDialog(std::int32_t mode, std::string line);
  void ShowPeriodDialog();
  void ShowTableNameDialog();

  // The printout of one copy, or its layout alone for the counting pass.
  void PrintDocument(MPrinting::PrintPage& page, MPrinting::Graphics& g, bool counting);
  // Title, table line and page number, the caption ("Periods" on the first page of a copy,
  // "Periods (continued)" after it), the heading row and their rules.
  void PrintPageHeader(MPrinting::PrintPage& page, MPrinting::Graphics& g, bool firstPage);
  // The five fields of a heading or period row on one line.
  void PrintRow(MPrinting::PrintPage& page, MPrinting::Graphics& g, const std::string& period, const std::string& from,
                const std::string& to, const std::string& days, const std::string& rate);

  MTables::RateTableFolder& folder_;
  OutputSettings& output_;
  Preferences& prefs_;
  MTables::EditTableModel editing_;
  MTables::TableRows tableRows_;
  // A new dialog for every period action; the last one stays until the next one or the editor
  // goes.
  std::unique_ptr<WVariableInterestEditPeriod> periodDialog_;
  std::unique_ptr<WVariableInterestEditFilename> tableNameDialog_;
};

// The place of the one table editor: the application keeps it beside the rate-table folder.
class TableEditorSlot {
public:
  TableEditorSlot(MTables::RateTableFolder& folder, OutputSettings& output, Preferences& prefs)
      : folder_(folder), output_(output), prefs_(prefs) {}
  ~TableEditorSlot();
  TableEditorSlot(const TableEditorSlot&) = delete;
  TableEditorSlot& operator=(const TableEditorSlot&) = delete;

  // The editor, made on first use and anew after it was closed; a new editor selects the row
  // that the closed one would have selected on its next activation.
  WVariableInterestEditTable& Editor();
  // The editor while it is open, or nullptr.
  WVariableInterestEditTable* OpenEditor() const;
  // File > Variable Interest Tables...: makes the editor when there is none (which opens it),
  // shows it, brings it to the front and marks it shown (WindowPlaces::interestTablesShown).
  void ShowEditor();

private:
  MTables::RateTableFolder& folder_;
  OutputSettings& output_;
  Preferences& prefs_;
  std::unique_ptr<WVariableInterestEditTable> editor_;
};
