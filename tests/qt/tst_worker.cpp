// The worker runs work away from the window's thread and brings its end back to the event loop:
// a done runs on the window's thread after its work, a cancelled run's done never runs, and a
// worker that goes away first stops the work under way and waits for it.
#include <QApplication>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "qt/qtservices.h"

class WorkerTest : public QObject {
  Q_OBJECT
private slots:
  void theWorkRunsOffTheWindowsThreadAndItsDoneOnIt();
  void aCancelledRunStopsAndItsDoneNeverRuns();
  void aWorkerGoingAwayStopsItsRunsAndWaitsForThem();
};

void WorkerTest::theWorkRunsOffTheWindowsThreadAndItsDoneOnIt() {
  qtui::QtWorker worker;
  std::atomic<bool> workOffThread = false;
  bool doneOnThread = false;
  int dones = 0;
  QThread* const window = QThread::currentThread();
  worker.Run([&](const std::atomic<bool>&) { workOffThread = QThread::currentThread() != window; },
             [&] {
               doneOnThread = QThread::currentThread() == window;
               ++dones;
             });
  QTRY_COMPARE(dones, 1);
  QVERIFY(workOffThread);
  QVERIFY(doneOnThread);
}

void WorkerTest::aCancelledRunStopsAndItsDoneNeverRuns() {
  qtui::QtWorker worker;
  std::atomic<bool> started = false, sawCancel = false, returned = false;
  bool done = false;
  const int id = worker.Run(
      [&](const std::atomic<bool>& cancelled) {
        started = true;
        while (!cancelled) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sawCancel = true;
        returned = true;
      },
      [&] { done = true; });
  QTRY_VERIFY(started);
  worker.Cancel(id);
  QTRY_VERIFY(returned);
  QVERIFY(sawCancel);
  // A done posted before the cancel took effect is dropped too: give the event loop its turn.
  QTest::qWait(50);
  QVERIFY(!done);
  // Another run after it still ends normally.
  bool second = false;
  worker.Run([](const std::atomic<bool>&) {}, [&] { second = true; });
  QTRY_VERIFY(second);
}

void WorkerTest::aWorkerGoingAwayStopsItsRunsAndWaitsForThem() {
  std::atomic<bool> started = false, returned = false;
  bool done = false;
  {
    qtui::QtWorker worker;
    worker.Run(
        [&](const std::atomic<bool>& cancelled) {
          started = true;
          while (!cancelled) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          returned = true;
        },
        [&] { done = true; });
    QTRY_VERIFY(started);
  }
  QVERIFY(returned);
  QTest::qWait(50);
  QVERIFY(!done);
}

QTEST_MAIN(WorkerTest)
#include "tst_worker.moc"
