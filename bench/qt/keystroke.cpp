// The main-thread CPU time of one keystroke in a number field of the main window, with the
// details closed, beside a reference in the same run: a bare Qt window whose line edit computes
// a loan payment at every key and sets four labels. Real key events go to the rendered fields
// and each keystroke ends when the window has painted. Prints the ratio of the medians at the end.
//
//   xvfb-run -s "-screen 0 1280x1024x24" build/bin/bench_keystroke
//   (or QT_QPA_PLATFORM=offscreen build/bin/bench_keystroke)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowapp.h"
#include "mainwindow/mainwindowsteps.h"
#include "qt/program.h"
#include "qt/windowhost.h"
#include "qt/installmentloan.h"
#include "qt/temporaryhome.h"

namespace {

// One keystroke as the window system delivers it, then the event loop until the window painted.
void Keystroke(QWidget* field, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(field, &press);
  QApplication::sendEvent(field, &release);
  QCoreApplication::processEvents();
}

// A digit, then Backspace: the field keeps its length over the run.
void TypeInto(benchmark::State& state, QWidget* field) {
  bool digit = true;
  for (auto _ : state) {
    if (digit) Keystroke(field, Qt::Key_5, "5");
    else Keystroke(field, Qt::Key_Backspace, QString());
    digit = !digit;
  }
}

QTemporaryDir* gHome = nullptr;
std::unique_ptr<qtui::Program> gProgram;

void BM_CorvexKeystroke(benchmark::State& state) {
  if (!gProgram) {
    UseTemporaryHome(*gHome);
    gProgram = std::make_unique<qtui::Program>([](WMainSteps& steps) { BindMainWindowSteps(steps); });
    if (!gProgram->Start()) {
      state.SkipWithError("the program did not start");
      return;
    }
  }
  WMain& w = MainWindowOf(*gProgram->Application().MainWindow());
  // Each run of the benchmark starts from empty fields.
  for (int i = 0; i < 6; ++i) w.FieldInput(i).SetText("");
  TypeInstallmentLoan(w);
  qtui::WindowHost* host = gProgram->Hosts().HostOf(w);
  if (!QTest::qWaitForWindowExposed(host)) {
    state.SkipWithError("the main window was not shown");
    return;
  }
  QWidget* field = host->ViewOf(w.FieldInput(4))->Widget();
  field->setFocus();
  QCoreApplication::processEvents();
  // Every keystroke calculates and asks for the window to be redrawn.
  int redraws = 0;
  const int watch = w.Changed.Add([&](platform::WindowProp p) { redraws += p == platform::WindowProp::Repaint; });
  TypeInto(state, field);
  w.Changed.Remove(watch);
  if (redraws < state.iterations()) state.SkipWithError("a keystroke did not calculate");
  state.counters["redraws per key"] = benchmark::Counter(redraws, benchmark::Counter::kAvgIterations);
}

// The reference: a line edit that computes a monthly payment and sets four labels at every key.
class ReferenceWindow : public QWidget {
public:
  ReferenceWindow() {
    auto* form = new QFormLayout(this);
    form->addRow("Amount:", field);
    for (QLabel*& label : labels) {
      label = new QLabel;
      form->addRow("Result:", label);
    }
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
      const double amount = text.toDouble(), rate = 0.06 / 12, n = 360;
      const double payment = amount * rate / (1 - std::pow(1 + rate, -n));
      labels[0]->setText(QString::number(payment, 'f', 2));
      labels[1]->setText(QString::number(payment * n, 'f', 2));
      labels[2]->setText(QString::number(payment * n - amount, 'f', 2));
      labels[3]->setText(QString::number(amount, 'f', 2));
    });
    resize(500, 314);
  }
  QLineEdit* field = new QLineEdit("100000");
  QLabel* labels[4] = {};
};

void BM_ReferenceKeystroke(benchmark::State& state) {
  ReferenceWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    state.SkipWithError("the reference window was not shown");
    return;
  }
  window.field->setFocus();
  window.field->end(false);
  QCoreApplication::processEvents();
  TypeInto(state, window.field);
}

// Five runs of each: the ratio is that of the medians, which a loaded machine disturbs least.
BENCHMARK(BM_CorvexKeystroke)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_ReferenceKeystroke)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);

// The console report, keeping the CPU time per keystroke of each run for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred) cpu[run.benchmark_name()] = run.GetAdjustedCPUTime();
  }
  // The median time of the benchmark whose name starts with `name`; 0 when it did not run.
  double Of(const std::string& name) const {
    for (const auto& [run, time] : cpu)
      if (run.starts_with(name) && run.ends_with("_median")) return time;
    return 0;
  }
  std::map<std::string, double> cpu;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANGUAGE", "en");
  QApplication application(argc, argv);
  QApplication::setCursorFlashTime(0);
  QTemporaryDir home;
  gHome = &home;
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  gProgram.reset();
  const double corvex = reporter.Of("BM_CorvexKeystroke");
  const double reference = reporter.Of("BM_ReferenceKeystroke");
  if (corvex > 0 && reference > 0)
    std::printf("Main-thread CPU per keystroke, Corvex / reference window: %.2f\n", corvex / reference);
  benchmark::Shutdown();
  return 0;
}
