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
  MTables::SetTablesFolderLocationCode(0);
  const auto folder = fakes.folders.Documents() / MTables::kTablesFolderName;
  fuzzsupport::WriteFile(folder / "Input", data, size);

  MTables::TableRecords records;
  if (MTables::DecodeTable(fuzzsupport::AsText(data, size), records)) {
    // A sound table survives writing and reading back unchanged.
    if (MTables::EncodeTable(records.days, records.rates).size() != size) __builtin_trap();
  }
  MTables::RateTableFolder tables;
  tables.CheckTablesFolder();
  MTables::ValidTable("Input");
  MTables::MainTable mainTable;
  mainTable.ReadMainTable("Input", tables);
  MTables::EditTable editTable;
  MTables::ReadEditTable("Input", editTable);
  MTables::TableModificationDate("Input");
  fakes.alerts.shown.clear();
  return 0;
}
