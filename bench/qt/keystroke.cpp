// The main-thread CPU time of one keystroke in a number field of the main window, with the
// details closed, beside a reference in the same run: a bare Qt window whose line edit computes
// a loan payment at every key and sets four labels. Real key events go to the rendered fields
// and each keystroke ends when the window has painted. The two take turns, Corvex then the
// reference, so that a change of the machine's load reaches both alike; each pair gives a ratio,
// and the median of those ratios is printed at the end.
//
//   build/bin/bench_keystroke [--pairs=N (9)] [Google Benchmark's options]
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
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "median.h"

#include "app/application.h"
#include "app/appmainwindow.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "qt/installmentloan.h"
#include "qt/program.h"
#include "qt/temporaryhome.h"
#include "qt/windowhost.h"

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
    if (digit)
      Keystroke(field, Qt::Key_5, "5");
    else
      Keystroke(field, Qt::Key_Backspace, QString());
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

// The console report, keeping the CPU time per keystroke of each run, by pair.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string name = run.benchmark_name();
      const auto pair = name.find("/pair:");
      if (pair == std::string::npos) continue;
      const int index = std::atoi(name.c_str() + pair + 6);
      (name.starts_with("Corvex") ? corvex : reference)[index] = run.GetAdjustedCPUTime();
    }
  }
  // The ratio Corvex / reference of every pair in which both ran.
  std::vector<double> Ratios() const {
    std::vector<double> ratios;
    for (const auto& [index, time] : corvex)
      if (auto other = reference.find(index); other != reference.end() && other->second > 0)
        ratios.push_back(time / other->second);
    return ratios;
  }
  std::map<int, double> corvex, reference;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANGUAGE", "en");
  QApplication application(argc, argv);
  QApplication::setCursorFlashTime(0);
  QTemporaryDir home;
  gHome = &home;
  int pairs = 9;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--pairs=", 8) == 0) {
      pairs = std::max(1, std::atoi(argv[i] + 8));
      std::copy(argv + i + 1, argv + argc + 1, argv + i);
      --argc;
      break;
    }
  for (int pair = 1; pair <= pairs; ++pair) {
    const std::string suffix = "/pair:" + std::to_string(pair);
    benchmark::RegisterBenchmark(("CorvexKeystroke" + suffix).c_str(), BM_CorvexKeystroke)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(1);
    benchmark::RegisterBenchmark(("ReferenceKeystroke" + suffix).c_str(), BM_ReferenceKeystroke)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(1);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  gProgram.reset();
  const std::vector<double> ratios = reporter.Ratios();
  if (!ratios.empty()) {
    std::printf("Main-thread CPU per keystroke, Corvex / reference window, by pair:");
    for (double ratio : ratios) std::printf(" %.2f", ratio);
    std::printf("\nMedian of the %zu pairs' ratios: %.2f\n", ratios.size(), Median(ratios));
  }
  benchmark::Shutdown();
  return 0;
}
