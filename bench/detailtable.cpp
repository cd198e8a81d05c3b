// The main window fills the details list cell by cell: 100 years of daily periods make 36,500
// rows of five cells, which should fill well under 50 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/fakes.h"
#include "widgets/detailtable.h"

namespace {

// Schedule-like texts: a date, two amounts, a rate and a balance.
std::vector<std::vector<std::string>> Rows(int count) {
  std::vector<std::vector<std::string>> rows(static_cast<size_t>(count));
  for (int r = 0; r < count; ++r) {
    const std::string n = std::to_string(r);
    rows[static_cast<size_t>(r)] = {"12/" + std::to_string(r % 28 + 1) + "/2009", n + ",234.56", "1,0" + n + ".00",
                                    "4.250000%", "98,7" + n + ".12"};
  }
  return rows;
}

void BM_FillDetailTable(benchmark::State& state) {
  platform::FakeServices fakes;
  const int count = static_cast<int>(state.range(0));
  const auto rows = Rows(count);
  DetailTable list("DetailField");
  list.SetColumns(5, "90, 90, 50, 80, 80");
  for (auto _ : state) {
    list.RemoveAllRows();
    list.AddRows(count);
    for (int r = 1; r <= count; ++r)
      for (int c = 1; c <= 5; ++c) list.SetCell(r, c, rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]);
    benchmark::DoNotOptimize(list.GetCell(count, 5));
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FillDetailTable)->Arg(36500)->Unit(benchmark::kMillisecond);

// The same with a renderer watching, as in the running program: every cell is announced.
void BM_FillWatchedDetailTable(benchmark::State& state) {
  platform::FakeServices fakes;
  const int count = static_cast<int>(state.range(0));
  const auto rows = Rows(count);
  DetailTable list("DetailField");
  list.SetColumns(5, "90, 90, 50, 80, 80");
  int changes = 0;
  list.Changed.Add([&](platform::Prop) { ++changes; });
  for (auto _ : state) {
    list.RemoveAllRows();
    list.AddRows(count);
    for (int r = 1; r <= count; ++r)
      for (int c = 1; c <= 5; ++c) list.SetCell(r, c, rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]);
  }
  benchmark::DoNotOptimize(changes);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FillWatchedDetailTable)->Arg(36500)->Unit(benchmark::kMillisecond);

}  // namespace
