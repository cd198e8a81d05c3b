#pragma once
// The event loop a quit must end, for the QtTests that quit the program: it runs until the
// program quits and gives the loop's status, or 2 when the quit failed to end it in time.
#include <QApplication>
#include <QObject>
#include <QTimer>

inline int RunUntilQuit(int timeoutMs = 30000) {
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
  watchdog.start(timeoutMs);
  return QApplication::exec();
}
