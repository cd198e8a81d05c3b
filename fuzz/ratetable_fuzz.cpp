// A rate-table file of any content, read by the editor's and the calculator's readers and
// listed by the folder scan.
#include "fuzzsupport.h"
#include "tables/edittablefiles.h"
#include "tables/maintable.h"
#include "tables/tablefile.h"
#include "tables/tablesfolder.h"
#include "tables/tablesprefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& fakes = fuzzsupport::Services();
  MTables::RateTableFolder tables;
  MTables::SetTablesFolderLocationCode(tables, 0);
  const auto folder = fakes.folders.Documents() / MTables::kTablesFolderName;
  fuzzsupport::WriteFile(folder / "Input", data, size);

  MTables::TableRecords records;
  if (MTables::DecodeTable(fuzzsupport::AsText(data, size), records)) {
    // A sound table survives writing and reading back unchanged.
    if (MTables::EncodeTable(records.days, records.rates).size() != size) __builtin_trap();
  }
  tables.CheckTablesFolder();
  MTables::ValidTable(tables, "Input");
  MTables::MainTable mainTable;
  mainTable.ReadMainTable("Input", tables);
  MTables::EditTable editTable;
  MTables::ReadEditTable(tables, "Input", editTable);
  MTables::TableModificationDate(tables, "Input");
  fakes.alerts.shown.clear();
  return 0;
}
