// The main-thread time from a computed schedule to the details list on screen: the 36,501 rows
// of 100 years of daily annuity payments given to the list, the view taking the new row count
// when the event loop runs, and the first paint of the visible rows with their row lines.
// Target: under 16 ms, one frame.
//
//   xvfb-run -s "-screen 0 1280x1024x24" build/bin/bench_detaillistview
//   (or QT_QPA_PLATFORM=offscreen build/bin/bench_detaillistview)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <memory>

#include "../dailyannuity.h"
#include "mainwindow/details/schedulelistrows.h"
#include "platform/window.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "widgets/detailtable.h"

namespace {

void BM_ScheduleReachesTheDetailListOnScreen(benchmark::State& state) {
  const ScheduleTable table = RunDailyAnnuity();
  qtui::QtServices services;
  platform::Window w("WMain");
  w.SetBounds(100, 100, 520, 320);
  auto& list = w.Add<DetailTable>("DetailField");
  list.SetBounds(10, 10, 500, 300);
  list.SetMultipleSelection(true);
  list.SetHasHeading(true);
  list.SetColumns(5, "75, 80, 80, 80, 80");
  // The row lines of the main window's list.
  list.CellBackgroundPaint.Handle([](platform::CellGraphics& g, int, int) {
    g.DrawLine(0, g.Height() - 1, g.Width(), g.Height() - 1);
    return false;
  });
  qtui::WindowHost host(w);
  w.Show();
  QCoreApplication::processEvents();
  auto* view = qobject_cast<QTableView*>(host.ViewOf(list)->Widget());
  for (auto _ : state) {
    list.SetRows(std::make_shared<ScheduleListRows>(table));
    QCoreApplication::processEvents();
    view->viewport()->repaint();
    state.PauseTiming();
    list.SetRows(nullptr);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  list.SetRows(std::make_shared<ScheduleListRows>(table));
  QCoreApplication::processEvents();
  if (view->model()->rowCount() != table.RowCount() || table.RowCount() != 36501) state.SkipWithError("rows missing");
}
BENCHMARK(BM_ScheduleReachesTheDetailListOnScreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
