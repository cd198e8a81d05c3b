#pragma once
// Runs a test program's application in a temporary home: the data folder (generic data
// location), the older preferences (generic config location) and Documents all lie in `home`,
// under the application's own organisation and application names.
#include <QApplication>
#include <QTemporaryDir>

inline void UseTemporaryHome(const QString& home) {
  qputenv("HOME", home.toUtf8());
  qputenv("XDG_DATA_HOME", (home + "/data").toUtf8());
  qputenv("XDG_CONFIG_HOME", (home + "/config").toUtf8());
  QApplication::setOrganizationName("Orvantek");
  QApplication::setApplicationName("Corvex");
}

inline void UseTemporaryHome(const QTemporaryDir& home) { UseTemporaryHome(home.path()); }
