// The life-table viewer's export: the shown table composed as an export text, saved as text,
// as a spreadsheet or as a word-processor document.
#include <vector>

#include "lifetables/wlifetable.h"
#include "texts/locmenus.h"
#include "texts/locwindowtables.h"
#include "widgets/exportfile.h"
#include "widgets/exportformats.h"

namespace {

constexpr double kTitleSize = 13;
constexpr double kTextSize = 10;

// The cells with a TAB between them and a line end after the last.
template <class CellOf>
std::string Line(int columns, CellOf cell) {
  std::string line;
  for (int c = 0; c < columns; ++c) line += (c > 0 ? "\t" : "") + cell(c);
  return line + '\n';
}

// Row r of the table: the texts the list shows and the figures the workbook keeps, each with the
// decimals the list shows it with; the last age has the "+" of an open-ended age before it.
std::vector<ExportText::TypedCell> AgeCells(const OTLifeTable& table, const platform::ListBox& list, int r) {
  const auto at = static_cast<size_t>(r);
  auto figure = [at](const auto& column) { return at < column.size() ? static_cast<double>(column[at]) : 0.0; };
  const double figures[] = {figure(table.age),   figure(table.lx),    figure(table.dx), figure(table.qx),
                            figure(table.bigLx), figure(table.bigTx), figure(table.ex)};
  const int decimals[] = {0, 0, 0, table.qxprecision, 0, 0, 2};
  const bool last = at + 1 == table.age.size();
  std::vector<ExportText::TypedCell> cells;
  for (int c = 0; c < 7; ++c) {
    const auto k = static_cast<size_t>(c);
    cells.push_back({list.Cell(r, c),
                     ExportFormats::ShownNumberValue(figures[k], decimals[k], c == 0 && last ? "+" : "", "", false)});
  }
  return cells;
}

}  // namespace

void WLifeTable::SaveTable(int kind) {
  SaveTableSetup();
  // The suggested name is the same for every table: only the title line names the choice.
  const auto file = ExportFile::AskFile(output_.lastFolders, kind,
                                        LocWindowTables::DefaultLifeTableName() + ExportFile::Extension(kind),
                                        LocWindowTables::AskSaveTable(), LocMenuFile::SaveTable());
  if (!file) return;
  ExportFile::SaveBuffer(ExportBuffer, *file, kind);
}

void WLifeTable::SaveTableSetup() {
  ExportText& out = ExportBuffer;
  out.SetText("");
  out.SetSelBold(true);
  out.SetSelTextSize(kTitleSize);
  out.SetSelText(LocWindowTables::DefaultLifeTableName() + ": " + PopupLifeTableCountry.Text() + " " +
                 PopupLifeTableYear.Text());
  out.SetSelBold(false);
  out.SetSelTextSize(kTextSize);
  out.SetSelText("\n\n");
  out.SetSelText(LabelLifeTable[1]->Text() + " " + OutSource.Text() + "\n");
  out.SetSelText(LabelLifeTable[2]->Text() + " " + OutDescription.Text() + "\n");
  const int columns = ListLifeTable.ColumnCount();
  out.SetSelText("\n");
  out.MarkTable();
  out.SetSelText(Line(columns, [this](int c) { return ListLifeTable.Heading(c); }));
  const bool typed = columns == 7 && static_cast<size_t>(ListLifeTable.ListCount()) == lifeTable.age.size();
  for (int r = 0; r < ListLifeTable.ListCount(); ++r) {
    if (typed)
      out.SetSelLine(AgeCells(lifeTable, ListLifeTable, r));
    else
      out.SetSelText(Line(columns, [this, r](int c) { return ListLifeTable.Cell(r, c); }));
  }
}
