// The results printout of a 36,500-row schedule (100 years of daily payments) on the recording
// surface: the layout of one copy and the page count, a dry run of the same layout. Both do a
// fixed amount of work per row; targets: under 100 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/printing/printingsteps.h"
#include "mainwindow/printing/printjob.h"
#include "widgets/mprinting.h"
#include "widgets/mprintingfakes.h"

namespace {

constexpr int kRows = 36500;

struct ScheduleWindow : MainWindowFixture {
  ScheduleWindow() {
    WMain& w = Open([](WMainSteps& s) { BindPrintingSteps(s); });
    w.values->Calculation = Calc::Amortization;
    w.values->DetailShown = true;
    w.cv->CanShowPeriodsDates = true;
    w.cv->PrintTextSize = 9;
    w.CalculationTitle.SetText("Installment Loan");
    w.DetailField.SetColumnCount(5);
    w.DetailPeriodsDates.SetColumnCount(2);
    for (int r = 1; r <= kRows; ++r) {
      w.DetailField.AddRow({std::to_string(r), "1,234.56", "1,111.11", "123.45", "98,765.43"});
      w.DetailPeriodsDates.AddRow({"12/31/2099", std::to_string(r)});
    }
  }
  // The page of a print run on Letter paper at 1,200 dots per inch.
  MPrinting::PrintPage page{MPrinting::PrinterSetup{"letter", 1200, 1200, 9600, 12600}};
};

void BM_ScheduleLayout(benchmark::State& state) {
  ScheduleWindow bench;
  WMain& w = bench.w();
  const PrintTitles titles = MakePrintTitles(w);
  for (auto _ : state) {
    MPrinting::RecordingGraphics g;
    bench.page.SetPageProperties();
    PrintResultsCopy(w, bench.page, g, titles);
    benchmark::DoNotOptimize(g.texts.data());
    if (g.sheet < 2) state.SkipWithError("no page breaks");
  }
}
BENCHMARK(BM_ScheduleLayout)->Unit(benchmark::kMillisecond);

void BM_PageCount(benchmark::State& state) {
  ScheduleWindow bench;
  WMain& w = bench.w();
  for (auto _ : state) {
    w.PrintCountPages(bench.page);
    benchmark::DoNotOptimize(bench.page.totalPages);
  }
  state.counters["pages"] = bench.page.totalPages;
}
BENCHMARK(BM_PageCount)->Unit(benchmark::kMillisecond);

}  // namespace
