#pragma once
// How long the window's thread was busy: the longest gap between the ticks of a 1 ms timer on it.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

class BusyWatch : public QObject {
public:
  BusyWatch() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, [this] {
      const qint64 now = clock_.nsecsElapsed();
      if (now - last_ > longest_) {
        longest_ = now - last_;
        longestEnd_ = now;
      }
      last_ = now;
    });
    clock_.start();
    last_ = clock_.nsecsElapsed();
    timer_.start();
  }
  // From now on, the stretch under way left out.
  void Restart() {
    last_ = clock_.nsecsElapsed();
    Mark();
  }
  // From now on, the stretch under way (since the last tick) included.
  void Mark() {
    start_ = clock_.nsecsElapsed();
    longest_ = 0;
    longestEnd_ = start_;
  }
  // When the longest stretch began, in ms after Restart.
  double LongestAtMs() const { return (longestEnd_ - longest_ - start_) / 1e6; }
  // In ms, less the timer's own millisecond.
  double LongestBusyMs() const { return std::max(0.0, longest_ / 1e6 - 1.0); }

private:
  QElapsedTimer clock_;
  QTimer timer_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
  qint64 longestEnd_ = 0;
  qint64 start_ = 0;
};
