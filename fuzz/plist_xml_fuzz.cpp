// An XML property-list file of any content: loading never crashes or hangs, and a tree that
// loaded saves and loads again.
#include "fuzzsupport.h"
#include "plist/plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& fakes = fuzzsupport::Services();
  const auto file = fakes.folders.root / "fuzz.plist";
  std::filesystem::remove_all(fakes.folders.root);
  fuzzsupport::WriteFile(file, data, size);
  plist list(file);
  list.root.SetString("fuzzKey", "a & b < c");
  list.Save();
  plist again(file);
  return 0;
}
