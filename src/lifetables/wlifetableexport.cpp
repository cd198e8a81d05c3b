// The life-table viewer's export: the shown table composed as an export text, saved as text,
// as a spreadsheet or as a word-processor document.
#include "lifetables/wlifetable.h"
#include "texts/locmenus.h"
#include "texts/locwindowtables.h"
#include "widgets/exportfile.h"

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

}  // namespace

void WLifeTable::SaveTable(int kind) {
  SaveTableSetup();
  // The suggested name is the same for every table: only the title line names the choice.
  const auto file = ExportFile::AskFile(output_.lastFolders, kind, LocWindowTables::DefaultLifeTableName() + ExportFile::Extension(kind),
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
  for (int r = 0; r < ListLifeTable.ListCount(); ++r)
    out.SetSelText(Line(columns, [this, r](int c) { return ListLifeTable.Cell(r, c); }));
}
