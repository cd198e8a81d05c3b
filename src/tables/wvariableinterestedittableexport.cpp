// The table editor's export: the shown table composed as an export text, saved as text, as a
// spreadsheet or as a word-processor document.
#include "tables/tablesprefs.h"
#include "tables/wvariableinterestedittable.h"
#include "texts/locmenus.h"
#include "texts/locprinting.h"
#include "texts/locwindowtables.h"
#include "widgets/exportfile.h"

namespace {

constexpr double kTitleSize = 13;
constexpr double kTextSize = 10;
constexpr int kColumns = 4;

// The first cell, then the list's four cells (or headings) with a TAB before each and a line
// end after the last.
template <class CellOf>
std::string Line(const std::string& first, CellOf cell) {
  std::string line = first;
  for (int c = 0; c < kColumns; ++c) line += "\t" + cell(c);
  return line + '\n';
}

}  // namespace

void WVariableInterestEditTable::SaveTable(int kind) {
  SaveTableSetup();
  // The suggested name is the same for every table: only the title line names it.
  const auto file = ExportFile::AskFile(output_.lastFolders, kind, LocWindowTables::DefaultTableName() + ExportFile::Extension(kind),
                                        LocWindowTables::AskSaveTable(), LocMenuFile::SaveTable());
  if (!file) return;
  ExportFile::SaveBuffer(ExportBuffer, *file, kind);
}

void WVariableInterestEditTable::SaveTableSetup() {
  ExportText& out = ExportBuffer;
  out.SetText("");
  out.SetSelBold(true);
  out.SetSelTextSize(kTitleSize);
  out.SetSelText(LocWindowTables::DefaultTableName() + ": " + MTables::CurrentEditTableName());
  out.SetSelBold(false);
  out.SetSelTextSize(kTextSize);
  out.SetSelText("\n");
  out.MarkTable();
  out.SetSelText(Line(LocPrinting::Period(), [this](int c) { return EditTableList.Heading(c); }));
  for (int r = 0; r < EditTableList.ListCount(); ++r)
    out.SetSelText(Line(std::to_string(r + 1), [this, r](int c) { return EditTableList.Cell(r, c); }));
}
