// Typing into a field while a long schedule is shown: the annuity of 12.5 % compounded and paid
// daily over 100 years, payments of 100 (36,501 rows), with the details open. Real key events go
// to the rendered payment field, a digit and then Backspace in turn, `--keys` of them, each
// `--gap` ms after the one before (long enough by default for the two 500 ms waits and the
// schedule to follow each key). Two figures:
//   - the longest stretch the window's thread is busy, per key: the longest gap between the
//     ticks of a 1 ms timer on the window's thread, less the millisecond, from the key until
//     the next one (or the end of the run);
//   - from the last key until the list has painted the new schedule's rows.
// The reference in the same run types the same keys with the details closed (each key
// calculates at once, no schedule). The two take turns, `--rounds` times.
//
//   xvfb-run -s "-screen 0 1280x1024x24" build/bin/bench_scheduletyping [--rounds=3] [--keys=20] [--gap=1300]
//   (SCHEDULETYPING_EACH_KEY=1 prints each key's longest stretch and when it began)
//
// With --save-home=DIR it only sets the annuity up in the home DIR, with the details open (or
// closed, with --closed as well; or with a schedule of a year of monthly payments, 13 rows, with
// --short; or over N years instead of 100 with --years=N: 366 rows for one), and quits as the
// user would, so that the next start of the program in DIR opens with that schedule: the homes
// that bench/startup.sh and bench/scheduleatstart.sh compare.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "busywatch.h"
#include "median.h"

#include "app/application.h"
#include "app/appmainwindow.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "qt/program.h"
#include "qt/quitloop.h"
#include "qt/temporaryhome.h"
#include "qt/windowhost.h"

namespace {

constexpr int kRows = 36501;

// Counts the paints of a widget.
class PaintCount : public QObject {
public:
  int paints = 0;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void Pump(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void Key(QWidget* field, bool digit) {
  const Qt::Key key = digit ? Qt::Key_5 : Qt::Key_Backspace;
  const QString text = digit ? QString("5") : QString();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(field, &press);
  QApplication::sendEvent(field, &release);
}

void Pick(PopupChoices& popup, const std::string& text) {
  for (int row = 0; row < popup.ListCount(); ++row)
    if (popup.List(row) == text) {
      popup.SetListIndex(row);
      return;
    }
  std::fprintf(stderr, "no row \"%s\" in %s\n", text.c_str(), popup.Name().c_str());
  std::exit(1);
}

struct Round {
  std::vector<double> busyPerKey;
  std::vector<double> busyAt;
  double lastKeyToRowsMs = -1;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANGUAGE", "en");
  QApplication application(argc, argv);
  QApplication::setCursorFlashTime(0);
  int rounds = 3, keys = 20, gap = 1300;
  QString saveHome;
  bool detailsClosed = false, shortSchedule = false;
  std::string years = "100";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--save-home=", 12) == 0) saveHome = QString::fromLocal8Bit(argv[i] + 12);
    if (std::strcmp(argv[i], "--closed") == 0) detailsClosed = true;
    if (std::strcmp(argv[i], "--short") == 0) shortSchedule = true;
    if (std::strncmp(argv[i], "--years=", 8) == 0) years = std::to_string(std::max(1, std::atoi(argv[i] + 8)));
    if (std::strncmp(argv[i], "--rounds=", 9) == 0) rounds = std::max(1, std::atoi(argv[i] + 9));
    if (std::strncmp(argv[i], "--keys=", 7) == 0) keys = std::max(1, std::atoi(argv[i] + 7));
    if (std::strncmp(argv[i], "--gap=", 6) == 0) gap = std::max(1, std::atoi(argv[i] + 6));
  }
  QTemporaryDir home;
  UseTemporaryHome(home);
  if (!saveHome.isEmpty()) {
    QDir().mkpath(saveHome);
    qputenv("HOME", saveHome.toUtf8());
    qputenv("XDG_DATA_HOME", (saveHome + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (saveHome + "/config").toUtf8());
  }
  qtui::Program program([](WMainSteps& steps) { BindMainWindowSteps(steps); });
  if (!program.Start()) return 1;
  WMain& w = MainWindowOf(*program.Application().MainWindow());
  qtui::WindowHost* host = program.Hosts().HostOf(w);
  if (!QTest::qWaitForWindowExposed(host)) return 1;
  // The first activation calculates (the start's last calculation): it must not land among the
  // keys, and a key typed into an inactive window leaves the results and rows where they are.
  if (!QTest::qWaitForWindowActive(host)) {
    std::fprintf(stderr, "the main window was not activated\n");
    return 1;
  }
  Pump(300);

  w.ChangeCalculation(Calc::Annuity);
  w.DetailShow(false);
  w.PopupPeriods(0).SetValue(shortSchedule ? 12 : 365);
  w.PopupPeriods(1).SetValue(shortSchedule ? 12 : 365);
  Pick(w.PopupDuration, "years:");
  Pick(w.PopupAnnuity, "Periodic payment:");
  const std::string inputs[] = {"12.5", "", "", shortSchedule ? "1" : years, "100", "1"};
  for (int i = 0; i < 6; ++i) {
    w.FieldInput(i).SetText("");
    for (char c : inputs[i]) w.FieldInput(i).TypeKey(std::string(1, c));
  }
  if (!saveHome.isEmpty()) {
    w.PopupArrowDetails.SetValue(!detailsClosed);
    Pump(2500);
    // The quit ends the event loop, so it is chosen from inside the loop.
    QTimer::singleShot(0, [&program] { program.Application().FileQuit(); });
    return RunUntilQuit();
  }
  QWidget* field = host->ViewOf(w.FieldInput(4))->Widget();
  auto* list = qobject_cast<QTableView*>(host->ViewOf(w.DetailField)->Widget());
  if (!list) return 1;
  PaintCount listPaints;
  list->viewport()->installEventFilter(&listPaints);
  BusyWatch busy;

  auto run = [&](bool details) {
    Round r;
    w.PopupArrowDetails.SetValue(details);
    Pump(details ? 2500 : 300);
    if (details && w.DetailField.ListCount() != (shortSchedule ? 13 : kRows)) {
      std::fprintf(stderr, "the schedule shows %d rows, not %d\n", w.DetailField.ListCount(), kRows);
      std::exit(1);
    }
    field->setFocus();
    QCoreApplication::processEvents();
    bool digit = true;
    for (int k = 0; k < keys; ++k) {
      busy.Restart();
      QElapsedTimer sinceKey;
      sinceKey.start();
      Key(field, digit);
      digit = !digit;
      // With the details open every key clears the results and the rows until the waits have
      // run, so the rows counted below are the new ones. (The previous key's schedule has as
      // many rows, so the rows alone would not tell.)
      if (details && (w.cv->ResultsCalculated || w.DetailField.ListCount() != 0)) {
        std::fprintf(stderr, "key %d left the results or the rows (window %s)\n", k + 1,
                     w.DeActivated ? "inactive" : "active");
        std::exit(1);
      }
      if (k + 1 < keys) {
        Pump(gap);
        r.busyPerKey.push_back(busy.LongestBusyMs());
        r.busyAt.push_back(busy.LongestAtMs());
        continue;
      }
      if (details) {
        // The last key: until the new rows are in the list and the list has painted since.
        int paintsWithRows = -1;
        while (sinceKey.elapsed() < 10000) {
          QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
          if (w.DetailField.ListCount() == kRows && w.cv->ResultsCalculated) {
            if (paintsWithRows < 0)
              paintsWithRows = listPaints.paints;
            else if (listPaints.paints > paintsWithRows)
              break;
          }
        }
        r.lastKeyToRowsMs = sinceKey.nsecsElapsed() / 1e6;
      }
      Pump(gap);
      r.busyPerKey.push_back(busy.LongestBusyMs());
      r.busyAt.push_back(busy.LongestAtMs());
    }
    if (std::getenv("SCHEDULETYPING_EACH_KEY"))
      for (std::size_t k = 0; k < r.busyPerKey.size(); ++k)
        std::printf("  key %2zu: busy %.1f ms from %.0f ms after the key\n", k + 1, r.busyPerKey[k], r.busyAt[k]);
    return r;
  };

  std::printf("%d keys each %d ms after the last; machine: %d CPUs, load %s\n", keys, gap, QThread::idealThreadCount(),
              [] {
                static char load[64] = "?";
                if (FILE* f = std::fopen("/proc/loadavg", "r")) {
                  if (!std::fgets(load, sizeof load, f)) load[0] = 0;
                  std::fclose(f);
                  load[std::strcspn(load, "\n")] = 0;
                }
                return load;
              }());
  std::printf("%-6s %-16s %14s %14s %16s\n", "round", "details", "busy max (ms)", "busy med (ms)", "last key->rows");
  std::vector<double> open, closed, toRows;
  for (int i = 1; i <= rounds; ++i) {
    for (bool details : {true, false}) {
      const Round r = run(details);
      const double most = *std::max_element(r.busyPerKey.begin(), r.busyPerKey.end());
      std::printf("%-6d %-16s %14.1f %14.1f %16s\n", i, details ? "open (36,501)" : "closed (ref)", most,
                  Median(r.busyPerKey),
                  details ? (std::to_string(static_cast<int>(r.lastKeyToRowsMs)) + " ms").c_str() : "-");
      std::fflush(stdout);
      (details ? open : closed).insert((details ? open : closed).end(), r.busyPerKey.begin(), r.busyPerKey.end());
      if (details) toRows.push_back(r.lastKeyToRowsMs);
    }
  }
  std::printf(
      "\nLongest busy stretch of the window's thread per key, over all keys: details open max %.1f ms, "
      "median %.1f ms; details closed (reference) max %.1f ms, median %.1f ms\n",
      *std::max_element(open.begin(), open.end()), Median(open), *std::max_element(closed.begin(), closed.end()),
      Median(closed));
  std::printf("Last key to the rows painted: median %.0f ms (the two waits: 1000 ms)\n", Median(toRows));
  return 0;
}
