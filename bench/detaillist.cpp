// A computed schedule reaching the details list: 36,501 rows (one a day for 100 years, and
// period 0) with a date and a period in column 1 and four amounts. Targets: the rows reach the
// list within one frame, under 16 ms of main-thread time, and they cost under half of the
// ~600 bytes a row that the two lists held when every cell was copied into them.
//
// bytes_per_row counts the heap the rows take (malloc's bytes in use before and after): the
// table and the lists' selections for rows handed over, both lists' cells for rows copied.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <memory>
#include <string>

#include "dailyannuity.h"
#include "mainwindow/details/schedulelistrows.h"
#include "mainwindow/schedule/scheduletable.h"
#include "widgets/detailtable.h"

namespace {

constexpr std::int32_t kDetailRows = 36501;
// The rows a details list shows at once.
constexpr int kVisibleRows = 40;

// The cells a first paint of the list reads.
void PaintFirstScreen(const platform::ListBox& list) {
  for (int row = 0; row < kVisibleRows; ++row)
    for (int column = 0; column < list.ColumnCount(); ++column) benchmark::DoNotOptimize(list.Rows().Cell(row, column));
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_ScheduleRowsGivenToDetailList(benchmark::State& state) {
  double bytesPerRow = 0;
  {
    const std::size_t before = HeapInUse();
    const ScheduleTable table = RunDailyAnnuity();
    DetailTable field("DetailField");
    DetailTable periodsDates("DetailPeriodsDates");
    field.SetRows(std::make_shared<ScheduleListRows>(table));
    periodsDates.SetRows(std::make_shared<SchedulePeriodsDatesRows>(table));
    bytesPerRow = static_cast<double>(HeapInUse() - before) / kDetailRows;
  }
  const ScheduleTable table = RunDailyAnnuity();
  if (table.RowCount() != kDetailRows) state.SkipWithError("rows missing");
  DetailTable list("DetailField");
  list.SetColumns(5, "75, 80, 80, 80, 80");
  int updates = 0;
  list.Changed.Add([&](platform::Prop) { ++updates; });
  for (auto _ : state) {
    list.SetRows(std::make_shared<ScheduleListRows>(table));
    PaintFirstScreen(list);
    list.SetRows(nullptr);
  }
  if (updates == 0) state.SkipWithError("the list announced nothing");
  state.counters["bytes_per_row"] = bytesPerRow;
}
BENCHMARK(BM_ScheduleRowsGivenToDetailList)->Unit(benchmark::kMillisecond);

// The earlier way, for comparison on the same build: every cell copied into the details list
// and the date and period of every row into the hidden list.
void CopyIntoLists(const ScheduleTable& table, DetailTable& field, DetailTable& periodsDates) {
  field.RemoveAllRows();
  periodsDates.RemoveAllRows();
  field.AddRows(table.RowCount());
  periodsDates.AddRows(table.RowCount());
  for (std::int32_t row = 1; row <= table.RowCount(); ++row) {
    periodsDates.SetCell(row, 1, std::string(table.DateText(row - 1)));
    periodsDates.SetCell(row, 2, std::string(table.PeriodText(row - 1)));
    for (std::int32_t column = 1; column <= 5; ++column)
      field.SetCell(row, column, std::string(table.Cell(row - 1, column - 1)));
  }
}

void BM_ScheduleCellsCopiedIntoDetailLists(benchmark::State& state) {
  const ScheduleTable table = RunDailyAnnuity();
  double bytesPerRow = 0;
  {
    DetailTable field("DetailField");
    DetailTable periodsDates("DetailPeriodsDates");
    field.SetColumns(5, "75, 80, 80, 80, 80");
    periodsDates.SetColumns(2, "75, 75");
    const std::size_t before = HeapInUse();
    CopyIntoLists(table, field, periodsDates);
    bytesPerRow = static_cast<double>(HeapInUse() - before) / kDetailRows;
  }
  DetailTable field("DetailField");
  DetailTable periodsDates("DetailPeriodsDates");
  field.SetColumns(5, "75, 80, 80, 80, 80");
  periodsDates.SetColumns(2, "75, 75");
  for (auto _ : state) {
    CopyIntoLists(table, field, periodsDates);
    PaintFirstScreen(field);
  }
  state.counters["bytes_per_row"] = bytesPerRow;
}
BENCHMARK(BM_ScheduleCellsCopiedIntoDetailLists)->Unit(benchmark::kMillisecond);

}  // namespace
