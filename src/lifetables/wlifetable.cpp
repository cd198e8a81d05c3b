/*
 * Builds the life-table window and keeps its pop-ups, the remembered table name and the shown rows
 * in step. One instance sits behind a function-local static, which ShowWindow reuses while it is
 * open and replaces once it is closed. The constructor lays out the controls and attaches the
 * handlers; captions, placement and the first table wait for Event_Open. After that a pop-up
 * choice passes through its Change handler into prefs_.lifeTable and on to DisplayWindowLifeTable,
 * which reads the table and rebuilds the list. Copy and drag take their text back from the list,
 * so they give the figures as formatted there.
 */
#include "lifetables/wlifetable.h"

#include <initializer_list>
#include <utility>

#include "base/shownname.h"
#include "formatting/numberformatting.h"
#include "lifetables/lifetablefiles.h"
#include "lifetables/lifetablereaders.h"
#include "lifetables/lifetablesdictionary.h"
#include "lifetables/lifetableselection.h"
#include "platform/services.h"
#include "texts/loclanguage.h"
#include "texts/locmenus.h"
#include "texts/locwindowmain.h"
#include "texts/locwindowtables.h"
#include "widgets/listwindowcommands.h"
#include "widgets/mwindowstuff.h"
#include "widgets/otcolors.h"
#include "widgets/platformrequests.h"

namespace {

// Never destroyed: a window left open at exit would otherwise outlive the desktop's lists that
// its destruction updates.
std::unique_ptr<WLifeTable>& TheWindow() {
  static auto* window = new std::unique_ptr<WLifeTable>();
  return *window;
}

// The pointer does not own the bar and stays null until SetMenuBar is called, so readers check it
// first, as Event_Activate does.
platform::MenuBar*& TheMenuBar() {
  static platform::MenuBar* bar = nullptr;
  return bar;
}

// Opening, activation and closing must pass the same index, or the place saved at closing would
// not be the one looked up at the next opening.
constexpr int kWindowIndex = 2;
// The width string, the headings and the cells added per row in DisplayWindowLifeTable hold seven
// entries each and have to change together with this count.
constexpr int kColumns = 7;
// The age column keeps 45 pixels; the others share the rest in proportion.
constexpr const char* kColumnWidths = "45, 85*, 75*, 85*, 85*, 100*, 60*";

// A name the bar does not have is passed over, so a menu without one of the items needs no special
// case.
void SetItemEnabled(platform::MenuBar& bar, const char* name, bool enabled) {
  if (platform::MenuItem* item = bar.Find(name)) item->SetEnabled(enabled);
}

platform::Font LifeTableSmallSystem() { return {"SmallSystem", 0, false, false}; }

}  // namespace

WLifeTable::WLifeTable(const OTLifeTablesDictionary& index, OutputSettings& output, Preferences& prefs)
    : Window("WLifeTable"),
      LabelLifeTable{&Add<platform::Label>("LabelLifeTable", 0), nullptr, nullptr, nullptr},
      PopupLifeTableCountry(Add<OTPopupCountryChoices>("PopupLifeTableCountry")),
      PopupLifeTableYear(Add<OTPopupLifeTableChoices>("PopupLifeTableYear")),
      OutAbbreviation(Add<platform::Label>("OutAbbreviation")),
      OutSource(Add<platform::Label>("OutSource")),
      OutDescription(Add<platform::Label>("OutDescription")),
      OTButtonHelp(Add<OTButtonClass>("OTButtonHelp")),
      ListLifeTable(Add<platform::ListBox>("ListLifeTable")),
      index_(index),
      output_(output),
      prefs_(prefs) {
  // The initializer list leaves these three slots null, so no code before this point may use
  // labels 1 to 3.
  LabelLifeTable[3] = &Add<platform::Label>("LabelLifeTable", 3);
  LabelLifeTable[1] = &Add<platform::Label>("LabelLifeTable", 1);
  LabelLifeTable[2] = &Add<platform::Label>("LabelLifeTable", 2);

  SetFrame(platform::WindowFrame::Document);
  SetLimits(550, 341, 700, 32000);
  SetBounds(100, 100, 560, 453);

  LabelLifeTable[0]->SetBounds(20, 10, 100, 18);
  PopupLifeTableCountry.SetBounds(110, 10, 144, 18);
  LabelLifeTable[3]->SetBounds(20, 34, 110, 18);
  PopupLifeTableYear.SetBounds(110, 34, 144, 18);
  OutAbbreviation.SetBounds(310, 34, 150, 18);
  LabelLifeTable[1]->SetBounds(20, 58, 45, 18);
  // The source takes two lines and the description three: the tables' own texts are long.
  OutSource.SetBounds(110, 58, 431, 28);
  OutSource.SetMultiline(true);
  OutSource.SetLocks(true, true, true, false);
  LabelLifeTable[2]->SetBounds(19, 88, 100, 18);
  // 113 + 428 gives the right edge 541, the same as 110 + 431 for the source. LanguageSpecific
  // takes the edge from the source alone and applies it to both texts, so the two sums must stay
  // equal.
  OutDescription.SetBounds(113, 88, 428, 42);
  OutDescription.SetMultiline(true);
  OutDescription.SetLocks(true, true, true, false);
  OTButtonHelp.SetBounds(518, 11, 24, 23);
  // Tab reaches the round help button, as every button of this desktop's windows.
  OTButtonHelp.SetLocks(false, true, true, false);
  ListLifeTable.SetBounds(0, 134, 560, 305);
  ListLifeTable.SetLocks(true, true, true, true);

  for (platform::Control* c : std::initializer_list<platform::Control*>{
           LabelLifeTable[0], LabelLifeTable[1], LabelLifeTable[2], LabelLifeTable[3], &PopupLifeTableCountry,
           &PopupLifeTableYear, &OutAbbreviation, &OutSource, &OutDescription, &ListLifeTable})
    c->SetTextFont(LifeTableSmallSystem());
  ListLifeTable.SetColumnCount(kColumns);
  ListLifeTable.SetHasHeading(true);
  ListLifeTable.SetMultipleSelection(true);
  ListLifeTable.SetDefaultRowHeight(16);

  PopupLifeTableCountry.UseIndex(index_);
  PopupLifeTableYear.UseIndex(index_);
  // The handlers capture this, so the window must not move in memory while they can run;
  // ShowWindow holds it on the heap behind a unique_ptr, which keeps its address fixed.
  PopupLifeTableCountry.Open.Handle([this] { PopupLifeTableCountry.SetupCountries(); });
  PopupLifeTableCountry.Change.Handle([this] { PopupLifeTableCountry_Change(); });
  PopupLifeTableYear.Change.Handle([this] { PopupLifeTableYear_Change(); });
  ListLifeTable.Open.Handle([this] { ListLifeTable_Open(); });
  ListLifeTable.CellBackgroundPaint.Handle([this](platform::CellGraphics& g, int row, int column) {
    return ListLifeTable_CellBackgroundPaint(g, row, column);
  });
  ListLifeTable.MouseDown.Handle([this](int x, int y) { return ListLifeTable_MouseDown(x, y); });
  ListLifeTable.DragRow.Handle([this](platform::DragItem& item, int row) { return ListLifeTable_DragRow(item, row); });
  OTButtonHelp.Open.Handle([this] {
    OTButtonHelp.ButtonStyle = 2;
    OTButtonHelp.SetCaption("?");
    OTButtonHelp.CaptionCentered = true;
    OTButtonHelp.CaptionBold = true;
    OTButtonHelp.CaptionTextSize = 14;
  });
  OTButtonHelp.Action.Handle([this](std::int32_t) {
    MCarbonDeclares::AppleHelpLookupAnchor("ltLifeTables");
    OTButtonHelp.Refresh();
  });

  Open.Handle([this] { Event_Open(); });
  Activate.Handle([this] { Event_Activate(); });
  Deactivate.Handle([this] { OTButtonHelp.SetEnabled(false); });
  CloseEvent.Handle([this] { Event_Close(); });
  EnableMenuItems.Handle([this](platform::MenuBar& bar) { Event_EnableMenuItems(bar); });
  AddMenuHandlers();
}

WLifeTable::~WLifeTable() = default;

// While a window is open the three arguments go unused, because it keeps the references it was
// built with. A closed window's object stays in the pointer until the next call, and its
// replacement is fully constructed before the old one is destroyed.
WLifeTable& WLifeTable::ShowWindow(const OTLifeTablesDictionary& index, OutputSettings& output, Preferences& prefs) {
  auto& window = TheWindow();
  if (!window || window->IsClosed()) window = std::make_unique<WLifeTable>(index, output, prefs);
  window->Show();
  platform::Desktop::BringToFront(*window);
  return *window;
}

// A window that exists but has been closed, or has not been opened yet, also gives nullptr.
WLifeTable* WLifeTable::OpenWindow() {
  auto& window = TheWindow();
  return window && window->IsOpen() ? window.get() : nullptr;
}

void WLifeTable::ResetForTests() { TheWindow().reset(); }

void WLifeTable::SetMenuBar(platform::MenuBar* bar) { TheMenuBar() = bar; }

// The callbacks are matched by position: select all, copy, print, save. The first three have the
// same signature, so exchanging them would still compile.
void WLifeTable::AddMenuHandlers() {
  AnswerListWindowCommands(*this, {[this] { EditSelectAll(); }, [this] { EditCopy(); }, [this] { PrintTable(); },
                                   [this](int kind) { SaveTable(kind); }});
}

void WLifeTable::Event_Open() {
  // The window comes to the front once it is open and placed (ShowWindow): an activation
  // before the placement would store the form's rectangle over the stored one.
  // Set before the placement: the placement routines keep row 2 only while it is set.
  prefs_.windowPlaces.lifeTableNamesShown = true;
  WindowPosition(prefs_.windowPosition[kWindowIndex]);
  SetTitle(LocMenuFile::MenuLifeTables());
  LabelLifeTable[0]->SetText(LocWindowMain::Country());
  LabelLifeTable[1]->SetText(LocWindowTables::Source());
  LabelLifeTable[2]->SetText(LocWindowTables::Description());
  LabelLifeTable[3]->SetText(LocWindowMain::LifeTable());
  OTButtonHelp.SetEnabled(true);
  LanguageSpecific();
  // Passing the remembered name restores the last choice and also fills the list, so the window
  // needs no separate first display.
  SetCountryAndYearPopups(prefs_.lifeTable);
}

void WLifeTable::Event_Activate() {
  MWindowStuff::WindowPositionCheck(prefs_.windowPlaces, kWindowIndex, *this);
  if (platform::MenuBar* bar = TheMenuBar()) {
    // These items belong to the application's shared bar. Deactivation leaves the captions as set
    // here, so another window that needs different ones has to set them when it comes forward.
    if (platform::MenuItem* save = bar->Find("FileSaveResults")) save->SetText(LocMenuFile::SaveTable());
    if (platform::MenuItem* print = bar->Find("FilePrintResults")) print->SetText(LocMenuFile::PrintTable());
  }
  OTButtonHelp.SetEnabled(true);
}

void WLifeTable::Event_Close() {
  // Saving has to come before the mark is cleared, since the placement routines keep this window's
  // row only while the mark is set.
  MWindowStuff::WindowPositionSave(prefs_.windowPlaces, kWindowIndex, *this);
  prefs_.windowPlaces.lifeTableNamesShown = false;
}

void WLifeTable::Event_EnableMenuItems(platform::MenuBar& bar) {
  const bool rows = ListLifeTable.ListCount() > 0;
  SetItemEnabled(bar, "EditSelectAll", true);
  // ListIndex is negative without a selected row, so Copy is offered only when there is something
  // to copy.
  SetItemEnabled(bar, "EditCopy", ListLifeTable.ListIndex() >= 0);
  // Printing stays available for an empty list, because the printout still has its header and
  // headings; the save commands below need rows.
  SetItemEnabled(bar, "FilePrintResults", true);
  SetItemEnabled(bar, "FileSaveResults", rows);
  SetItemEnabled(bar, "FileSaveAsExcelDocument", rows);
  SetItemEnabled(bar, "FileSaveAsWordDocument", rows);
}

void WLifeTable::WindowPosition(bool useStored) {
  MWindowStuff::WindowPosition(prefs_.windowPlaces, kWindowIndex, *this, useStored, isInitializing);
}

void WLifeTable::LanguageSpecific() {
  const std::string language = LocLanguage::Language();
  int left = 110;
  if (language == "Italian")
    left = 136;
  else if (language == "French")
    left = 130;
  // The pop-ups keep their width of 144, so even the Italian position ends at 136 + 144 = 280,
  // short of the file name at 310.
  PopupLifeTableCountry.SetLeft(left);
  PopupLifeTableYear.SetLeft(left);
  // The texts keep their right edge: moved right, they become narrower.
  const int right = OutSource.Left() + OutSource.Width();
  // With the form's original width, Italian puts the source at 136 + 6 = 142 and leaves it 541 -
  // 142 = 399 wide. The right edge was read before this move; reading it afterwards would shift it
  // along with the text.
  OutSource.SetLeft(PopupLifeTableCountry.Left() + 6);
  OutSource.SetWidth(right - OutSource.Left());
  OutDescription.SetLeft(OutSource.Left());
  OutDescription.SetWidth(right - OutDescription.Left());
}

void WLifeTable::ListLifeTable_Open() {
  ListLifeTable.SetColumnWidths(kColumnWidths);
  for (int c = 0; c < kColumns; ++c) {
    ListLifeTable.SetColumnAlignment(c, platform::Align::Right);
    ListLifeTable.SetColumnAlignmentOffset(c, -3);
  }
  // lx and Lx are different columns, told apart by case alone: the second cell of a row comes from
  // table.lx and the fifth from table.bigLx. This order must match the cells in
  // DisplayWindowLifeTable.
  const std::array<std::string, kColumns> headings{LocWindowTables::Age(), "lx", "dx", "qx", "Lx", "Tx", "ex"};
  for (int c = 0; c < kColumns; ++c) ListLifeTable.SetHeading(c, headings[static_cast<size_t>(c)]);
}

void WLifeTable::DisplayWindowLifeTable() {
  MLifeTables::ReadWindowLifeTable(index_, PopupLifeTableYear.TableSet, lifeTable, prefs_);
  const OTLifeTable& table = lifeTable;
  OutSource.SetText(table.source);
  OutDescription.SetText(table.description);
  OutAbbreviation.SetText(platform::ShownName(prefs_.lifeTable));
  // A table that could not be read is empty by now: the list empties with it, so that it never
  // shows another table's rows under this choice.
  ListLifeTable.DeleteAllRows();
  // The age column alone decides the number of rows. A shorter column yields 0 for the ages it
  // lacks: with 101 ages and 100 values of lx, row 100 shows an lx of 0 instead of reading past
  // the end.
  const size_t rows = table.age.size();
  auto at = [](const auto& column, size_t r) { return r < column.size() ? static_cast<double>(column[r]) : 0.0; };
  for (size_t r = 0; r < rows; ++r) {
    ListLifeTable.AddRow({MNumberFormatting::FormatDoubleWP(at(table.age, r), 0),
                          MNumberFormatting::FormatDoubleWP(at(table.lx, r), 0),
                          MNumberFormatting::FormatDoubleWP(at(table.dx, r), 0),
                          MNumberFormatting::FormatDoubleWP(at(table.qx, r), table.qxprecision),
                          MNumberFormatting::FormatDoubleWP(at(table.bigLx, r), 0),
                          MNumberFormatting::FormatDoubleWP(at(table.bigTx, r), 0),
                          MNumberFormatting::FormatDoubleWP(at(table.ex, r), 2)});
  }
  // The last age is open-ended. With ages 0 to 100, last is 100 and its cell changes from "100" to
  // "+100"; lifeTable.age keeps the plain number, and the export adds its own "+". The check keeps
  // an empty table from addressing row -1.
  if (rows > 0) {
    const int last = static_cast<int>(rows) - 1;
    ListLifeTable.SetCell(last, 0, "+" + ListLifeTable.Cell(last, 0));
  }
}

// The display call is explicit because selecting a row that is already selected raises no Change,
// and the list would then stay unfilled.
void WLifeTable::SetCountryAndYearPopups(const std::string& name) {
  SelectLifeTableRows(index_, PopupLifeTableCountry, PopupLifeTableYear, name);
  DisplayWindowLifeTable();
}

void WLifeTable::PopupLifeTableCountry_Change() {
  // The year rows must belong to the new country before SetYearFromCountry searches them.
  PopupLifeTableYear.SetupCountry(PopupLifeTableCountry.CountryIDSet);
  SetYearFromCountry(prefs_.lifeTable);
}

// Tries three matches in turn: the same file, a row of the same year and gender, then the gender
// alone. Coming from a 2010 table of gender M to a country without 2010, it selects row 1 if there
// are at least two rows, otherwise the default.
void WLifeTable::SetYearFromCountry(const std::string& name) {
  // The country handler passes prefs_.lifeTable itself as name, and selecting a year row
  // overwrites that string through PopupLifeTableYear_Change. Copying the parts out first keeps
  // the search independent of it; name should not be read after a selection.
  const std::string source = MLifeTables::GetLifeTableSource(name);
  const std::string country = MLifeTables::GetLifeTableCountryID(name);
  const std::string year = MLifeTables::GetLifeTableYear(name);
  const std::string gender = MLifeTables::GetLifeTableGender(name);
  // A name that yields no country offers nothing to match, so both pop-ups fall back to their
  // defaults.
  if (country.empty()) {
    PopupLifeTableCountry.SetDefault();
    PopupLifeTableYear.SetDefault();
    return;
  }
  const std::string key = source + " " + country + " " + year + " " + gender;
  const std::vector<std::string>& files = PopupLifeTableYear.TableFileNames;
  for (const std::string& file : files)
    if (file == key) {
      PopupLifeTableYear.SetTable(key);
      return;
    }
  // The comparison is with the text the rows display, so the searched year and gender go through
  // ShownName first; the first equal row wins.
  const std::string text = platform::ShownName(year + " " + gender);
  for (int r = 0; r < PopupLifeTableYear.ListCount(); ++r)
    if (PopupLifeTableYear.List(r) == text) {
      PopupLifeTableYear.SetListIndex(r);
      return;
    }
  // The newest table of the same gender where the newest year has both; a country with a single
  // table shows that one.
  if (gender == "M" && PopupLifeTableYear.ListCount() > 1)
    PopupLifeTableYear.SetListIndex(1);
  else
    PopupLifeTableYear.SetDefault();
}

void WLifeTable::PopupLifeTableYear_Change() {
  // The preference must be set before the display, which takes the file name it shows from
  // prefs_.lifeTable.
  prefs_.lifeTable = PopupLifeTableYear.TableSet;
  DisplayWindowLifeTable();
}

// For a selected row of seven cells, lastTab true writes seven TABs and false writes six; the row
// ends with a line feed either way. Without a selection the result is empty, which EditCopy and
// the drag handler test for.
std::string WLifeTable::SelectedRowsText(bool lastTab) const {
  std::string text;
  const int columns = ListLifeTable.ColumnCount();
  for (int r = 0; r < ListLifeTable.ListCount(); ++r) {
    if (!ListLifeTable.Selected(r)) continue;
    for (int c = 0; c < columns; ++c) {
      text += ListLifeTable.Cell(r, c);
      if (lastTab || c < columns - 1) text += '\t';
    }
    text += '\n';
  }
  return text;
}

std::string WLifeTable::CopyText() const { return SelectedRowsText(true); }

std::string WLifeTable::DragText() const { return SelectedRowsText(false); }

void WLifeTable::EditCopy() {
  const std::string text = CopyText();
  // With nothing selected the clipboard keeps its former contents.
  if (!text.empty()) platform::TheClipboard().SetText(text);
}

// Selecting several rows at once relies on the multiple selection switched on in the constructor.
void WLifeTable::EditSelectAll() {
  for (int r = 0; r < ListLifeTable.ListCount(); ++r) ListLifeTable.SetSelected(r, true);
}

// Draws a rule along the bottom pixel row of the cell, at y = 15 for a height of 16. Row and
// column are ignored, so the rules of neighbouring cells join into one line.
bool WLifeTable::ListLifeTable_CellBackgroundPaint(platform::CellGraphics& g, int, int) {
  g.SetForeColor(OTColors::kColorLightGrey);
  g.DrawLine(0, g.Height() - 1, g.Width(), g.Height() - 1);
  return false;
}

// The headings count as one default row high: with the constructor's 16, a press at y = 16 still
// belongs to them and one at y = 17 to the rows.
bool WLifeTable::ListLifeTable_MouseDown(int, int y) {
  // A press on the headings neither selects nor sorts.
  return y <= ListLifeTable.DefaultRowHeight();
}

// The row under the mouse is ignored: the drag carries the whole selection, in list order.
bool WLifeTable::ListLifeTable_DragRow(platform::DragItem& item, int) {
  const std::string text = DragText();
  if (!text.empty()) item.text = text;
  return true;
}
