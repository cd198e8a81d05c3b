// The program as main() runs it: start-up with the Qt services in a fresh home folder shows the
// main window with the program's icon, and File > Quit writes the preferences and the values,
// closes the window and ends the event loop.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "menuactions.h"
#include "platform/window.h"
#include "qt/program.h"
#include "qt/programicon.h"
#include "qt/qtmenubar.h"
#include "qt/windowhost.h"
#include "quitloop.h"

class StartupTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void startsWithTheMainWindowShownAndQuitsThroughFileQuit();

private:
  QTemporaryDir home_;
};

// QtFolders takes the rate tables' folder from the generic data location and the settings from
// the generic config location; both, and Documents, lie in the temporary home.
void StartupTest::initTestCase() {
  QVERIFY(home_.isValid());
  qputenv("HOME", home_.path().toUtf8());
  qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
  qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
  QApplication::setOrganizationName("Orvantek");
  QApplication::setApplicationName("Corvex");
}

void StartupTest::startsWithTheMainWindowShownAndQuitsThroughFileQuit() {
  // The program's steps; the rate-table pop-up stays hidden, as for every calculation that uses
  // no rate table, so that no table alert waits for an answer.
  qtui::Program program([](WMainSteps& steps) {
    BindMainWindowSteps(steps);
    steps.ChangePopups.Bind([](WMain& w) { w.PopupMainTable.SetVisible(false); });
  });
  QVERIFY(program.Start());
  App::AppMainWindow* main = program.Application().MainWindow();
  QVERIFY(main);
  platform::Window& window = main->Window();
  QVERIFY(window.Visible());
  QCOMPARE(platform::Desktop::Front(), &window);
  qtui::WindowHost* host = program.Hosts().HostOf(window);
  QVERIFY(host);
  QVERIFY(host->isVisible());
  QCOMPARE(host->windowTitle(), QString("Corvex[*]"));
  // The window carries the program's picture at every size of the desktop's icon themes.
  const QIcon icon = host->windowIcon();
  QVERIFY(!icon.isNull());
  for (const int size : qtui::kProgramIconSizes) {
    QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
  }
  QCOMPARE(qAlpha(icon.pixmap(QSize(64, 64)).toImage().pixel(0, 0)), 0);

  QMenu* file = program.Menus().MenuOf("FileMenu");
  QVERIFY(file);
  QAction* quit = ActionNamed(file, "FileQuit");
  QVERIFY(quit);
  QTimer::singleShot(0, quit, &QAction::trigger);
  QCOMPARE(RunUntilQuit(), 0);

  QVERIFY(window.IsClosed());
  QVERIFY(!host->isVisible());
  const QString dataFolder = home_.filePath("config/Orvantek/Corvex");
  QVERIFY(QFileInfo::exists(dataFolder + "/CorvexPreferences.plist"));
  QVERIFY(QFileInfo::exists(dataFolder + "/CorvexValues.plist"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
