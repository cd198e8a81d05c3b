#pragma once
// The life-table viewer: a read-only document window that shows one life table of the index,
// chosen by country and by year and gender, with its source, description and file name, and a
// seven-column list of its rows (Age, lx, dx, qx, Lx, Tx, ex). Rows can be selected, copied and
// dragged as TAB-separated text. There is one window at a time; closing it destroys it, and the
// chosen table's file name (the preferences' lifeTable) outlives it.
//
// The choice: the window opens on the remembered table (SetCountryAndYearPopups); a year choice
// remembers the new table and shows it; a country choice refills the year pop-up and selects the
// table closest to the one shown until then (SetYearFromCountry). The sequences of selections
// end because selecting the row already selected raises no Change.
//
// What the list shows always belongs to the choice shown: a table that cannot be read empties
// the list, so that nothing of another table is copied, saved or printed under this choice.
#include <array>
#include <memory>
#include <string>

#include "lifetables/lifetable.h"
#include "lifetables/popupcountrychoices.h"
#include "lifetables/popuplifetablechoices.h"
#include "platform/kinds.h"
#include "platform/window.h"
#include "prefs/preferences.h"
#include "widgets/exporttext.h"
#include "widgets/mprinting.h"
#include "widgets/otbuttonclass.h"
#include "widgets/outputsettings.h"

class OTLifeTablesDictionary;

class WLifeTable : public platform::Window {
public:
  // The window offers and reads the tables of the index it is given, which outlives it; output:
  // the application's page setup and export folders, which the viewer's printout and export use
  // and set; prefs: the application's preferences, whose remembered life table, stored-place
  // mark and window place the viewer reads and writes.
  WLifeTable(const OTLifeTablesDictionary& index, OutputSettings& output, Preferences& prefs);
  ~WLifeTable() override;

  // The open window, brought to the front; a new one on that index, output and preferences,
  // opened and shown, when there is none.
  static WLifeTable& ShowWindow(const OTLifeTablesDictionary& index, OutputSettings& output, Preferences& prefs);
  // The open window, or nullptr.
  static WLifeTable* OpenWindow();
  // Destroys the window, open or not, without any of its events (tests).
  static void ResetForTests();
  // The application's menubar, whose Save and Print captions the window sets as it activates.
  static void SetMenuBar(platform::MenuBar* bar);

  // Reads the table of the year pop-up's selected row and shows it.
  void DisplayWindowLifeTable();
  // Sets both pop-ups from a file name and shows its table.
  void SetCountryAndYearPopups(const std::string& name);
  // After the year pop-up was refilled for a new country, selects the row closest to the given
  // (previous) file name.
  void SetYearFromCountry(const std::string& name);
  // Places the window: the stored placement, or centred horizontally on its first opening.
  void WindowPosition(bool useStored);
  // Moves the pop-ups and the source and description for the current language.
  void LanguageSpecific();

  // The selected rows, each cell followed by a TAB and each row by a LF (the Copy command).
  std::string CopyText() const;
  // The selected rows with TABs between cells and a LF after the last one (a drag).
  std::string DragText() const;
  void EditCopy();
  void EditSelectAll();

  // Saves the shown table as a file of the export kind (0 text, 1 spreadsheet, 2 word-processor
  // document): composes it, asks for the file and writes it; a failed write is reported.
  void SaveTable(int kind);
  // Composes the shown table in ExportBuffer, replacing what it held: the title with the
  // chosen country and year, the source and description lines, the headings and every row.
  void SaveTableSetup();
  // The export as SaveTableSetup composes it; emptied after every save.
  ExportText ExportBuffer;
  // The table shown, read with all seven columns each time the choice changes.
  OTLifeTable lifeTable;

  // Prints the shown table: the page setup when none exists, the print dialog, then every copy.
  void PrintTable();
  // The counting pass of the printout: leaves the page total of one copy in page.
  void PrintCountPages(MPrinting::PrintPage& page);

  // Cleared the first time the window is placed without its stored placement.
  bool isInitializing = true;

  // The controls in the order in which the form creates them.
  std::array<platform::Label*, 4> LabelLifeTable;
  OTPopupCountryChoices& PopupLifeTableCountry;
  OTPopupLifeTableChoices& PopupLifeTableYear;
  platform::Label& OutAbbreviation;
  platform::Label& OutSource;
  platform::Label& OutDescription;
  OTButtonClass& OTButtonHelp;
  platform::ListBox& ListLifeTable;

private:
  void ListLifeTable_Open();
  bool ListLifeTable_CellBackgroundPaint(platform::CellGraphics& g, int row, int column);
  bool ListLifeTable_MouseDown(int x, int y);
  bool ListLifeTable_DragRow(platform::DragItem& item, int row);
  void PopupLifeTableCountry_Change();
  void PopupLifeTableYear_Change();
  void Event_Open();
  void Event_Activate();
  void Event_Close();
  void Event_EnableMenuItems(platform::MenuBar& bar);
  void AddMenuHandlers();
  // The printout of one copy, or its layout alone for the counting pass.
  void PrintDocument(MPrinting::PrintPage& page, MPrinting::Graphics& g, bool counting);
  // The first page of a copy adds the file name, source and description to the header.
  void PrintPageHeader(MPrinting::PrintPage& page, MPrinting::Graphics& g, bool firstPage);
  // The selected rows' cells, each followed by a TAB except, when lastTab is false, the last.
  std::string SelectedRowsText(bool lastTab) const;

  const OTLifeTablesDictionary& index_;
  OutputSettings& output_;
  Preferences& prefs_;
};
