// Input far beyond what a reader takes is refused at once. Targets: a 201 MB rate table (its
// count matching its size) refused by the editor's reader, and the number field's paste check
// of a 10 MB clipboard, each in under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "formatting/numberformatting.h"
#include "platform/fakes.h"
#include "tables/edittablefiles.h"
#include "tables/tablefile.h"
#include "tables/tablesfolder.h"
#include "tables/tablesprefs.h"
#include "widgets/oteditnumberfield.h"

namespace fs = std::filesystem;

namespace {

void BM_RefuseHugeRateTable(benchmark::State& state) {
  platform::FakeServices fakes;
  MTables::RateTableFolder tables;
  MTables::SetTablesFolderLocationCode(tables, 0);
  const fs::path folder = fakes.folders.Documents() / MTables::kTablesFolderName;
  fs::create_directories(folder);
  const std::int32_t n = 16750000;
  {
    std::ofstream out(folder / "Huge", std::ios::binary);
    for (int shift = 24; shift >= 0; shift -= 8) out.put(static_cast<char>((n >> shift) & 0xFF));
  }
  // Sparse: the size matches the count without the disk space.
  fs::resize_file(folder / "Huge", 4 + 12 * (static_cast<std::uintmax_t>(n) + 1));
  MTables::EditTable table;
  for (auto _ : state) {
    MTables::ReadEditTable(tables, "Huge", table);
    fakes.alerts.shown.clear();
  }
  benchmark::DoNotOptimize(table.startDay.size());
}
BENCHMARK(BM_RefuseHugeRateTable)->Unit(benchmark::kMillisecond);

// The check of an amount field with the clipboard holding text, as at every opening of the
// Edit menu while the field has the focus.
void BM_PasteCheck(benchmark::State& state, const std::string& clipboard) {
  platform::FakeServices fakes;
  MNumberFormatting::SetupNumberFormatting();
  OTEditNumberField field("Amount");
  field.Properties(true, false, -1e9, 1e12, 1);
  fakes.clipboard.SetText(clipboard);
  for (auto _ : state) benchmark::DoNotOptimize(field.ClipboardOK());
}
BENCHMARK_CAPTURE(BM_PasteCheck, ten_megabytes, std::string(10u << 20, '7'))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteCheck, a_number, std::string("-1,234,567.8901"));

}  // namespace
