// A life-table file of any content, read by both readers and used by the actuarial functions.
#include "fuzzsupport.h"
#include "lifetables/lifetablereaders.h"
#include "lifetables/lifetablesdictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& fakes = fuzzsupport::Services();
  static const bool ready = [&] {
    fakes.folders.resources = fakes.folders.root / "Resources";
    return true;
  }();
  (void)ready;
  const std::string name = "NCHS US 2000 F";
  fuzzsupport::WriteFile(fakes.folders.resources / "LifeTables" / name, data, size);
  OTLifeTablesDictionary index;
  index.Rebuild();
  OTLifeTable mainTable;
  MLifeTables::ReadMainLifeTable(index, name, mainTable);
  OTLifeTable windowTable;
  Preferences prefs;
  MLifeTables::ReadWindowLifeTable(index, name, windowTable, prefs);
  fakes.alerts.shown.clear();
  return 0;
}
