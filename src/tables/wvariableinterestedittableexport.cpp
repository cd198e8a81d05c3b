// The table editor's export: the shown table composed as an export text, saved as text, as a
// spreadsheet or as a word-processor document.
#include <vector>

#include "base/shownname.h"
#include "dates/date.h"
#include "formatting/globalsandconstants.h"
#include "tables/tablesprefs.h"
#include "tables/wvariableinterestedittable.h"
#include "texts/locmenus.h"
#include "texts/locprinting.h"
#include "texts/locwindowtables.h"
#include "widgets/exportfile.h"
#include "widgets/exportformats.h"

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

// A day of the table as the workbook keeps it: a date in the system's order.
ExportFormats::CellValue DayValue(std::int32_t day, const ExportFormats::Conventions& conventions) {
  const MDates::CivilDate d = MDates::DaysToCivil(day);
  if (d.year < 1900 || d.year > 9999) return ExportFormats::TextValue();
  return ExportFormats::DateValue(static_cast<int>(d.year), d.month, d.day, conventions);
}

// Period `period` (from 1) of the table: the texts the list shows in row period - 1 and what the
// workbook keeps of them: its number, its first and last day, its days and its rate.
std::vector<ExportText::TypedCell> PeriodCells(const MTables::EditTable& table, const platform::ListBox& list,
                                               int period, const ExportFormats::Conventions& conventions) {
  const auto at = static_cast<size_t>(period);
  const std::int32_t first = table.startDay[at];
  const std::int32_t next = table.startDay[at + 1];
  const int row = period - 1;
  return {{std::to_string(period), ExportFormats::NumberValue(period, 0, "", "", false)},
          {list.Cell(row, 0), DayValue(first, conventions)},
          {list.Cell(row, 1), DayValue(next - 1, conventions)},
          {list.Cell(row, 2), ExportFormats::ShownNumberValue(static_cast<double>(next) - first, 0, "", "", false)},
          {list.Cell(row, 3),
           ExportFormats::ShownNumberValue(table.rate[at], MGlobalsAndConstants::gPercentageRounding, "", "", false)}};
}

}  // namespace

void WVariableInterestEditTable::SaveTable(int kind) {
  SaveTableSetup();
  // The suggested name is the same for every table: only the title line names it.
  const auto file =
      ExportFile::AskFile(output_.lastFolders, kind, LocWindowTables::DefaultTableName() + ExportFile::Extension(kind),
                          LocWindowTables::AskSaveTable(), LocMenuFile::SaveTable());
  if (!file) return;
  ExportFile::SaveBuffer(ExportBuffer, *file, kind);
}

void WVariableInterestEditTable::SaveTableSetup() {
  ExportText& out = ExportBuffer;
  out.SetText("");
  out.SetSelBold(true);
  out.SetSelTextSize(kTitleSize);
  out.SetSelText(LocWindowTables::DefaultTableName() + ": " +
                 platform::ShownName(MTables::CurrentEditTableName(folder_)));
  out.SetSelBold(false);
  out.SetSelTextSize(kTextSize);
  out.SetSelText("\n");
  out.MarkTable();
  out.SetSelText(Line(LocPrinting::Period(), [this](int c) { return EditTableList.Heading(c); }));
  // The list shows periods 1 to N - 1 of the table's records 0 to N.
  const MTables::EditTable& table = editing_.table;
  const bool typed = table.startDay.size() == table.rate.size() &&
                     table.startDay.size() == static_cast<size_t>(EditTableList.ListCount()) + 2;
  const ExportFormats::Conventions conventions = ExportFormats::CurrentConventions();
  for (int r = 0; r < EditTableList.ListCount(); ++r) {
    if (typed)
      out.SetSelLine(PeriodCells(table, EditTableList, r + 1, conventions));
    else
      out.SetSelText(Line(std::to_string(r + 1), [this, r](int c) { return EditTableList.Cell(r, c); }));
  }
}
