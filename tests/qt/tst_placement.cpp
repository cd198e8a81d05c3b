// Windows on a small screen at a scale factor of 1.5 (1600 x 1000 pixels, 1067 x 667 in
// logical pixels): a window with a menubar, whose model places only its content area, is kept
// wholly on the screen, shortened where it is too tall; an alert is kept below the screen's top.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "platform/fakes.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "qt/onscreen.h"
#include "qt/qtmenubar.h"
#include "qt/windowhost.h"

class PlacementTest : public QObject {
  Q_OBJECT
private slots:
  void theScreenIsSmallAndScaled();
  void aWindowWithAMenubarIsKeptWhollyOnTheScreen();
  void aWindowTallerThanTheScreenIsShortenedToFit();
  void anAlertIsMovedBelowTheTopOfTheScreen();

private:
  QRect Area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

void PlacementTest::theScreenIsSmallAndScaled() {
  QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
  QVERIFY(Area().height() <= 667);
}

// The content area reaches the screen's bottom edge, as the model's own check allows; the
// menubar above it would push the window's bottom off the screen.
void PlacementTest::aWindowWithAMenubarIsKeptWhollyOnTheScreen() {
  platform::FakeServices fakes;
  platform::MenuBar bar("MenuBar");
  bar.Append("FileMenu", "File").Append("FileQuit", "Quit");
  platform::MenuResponder app;
  platform::CommandRouter router(bar, app);
  qtui::MenuBarRenderer renderer(router);
  platform::Window w("Main");
  const int height = 400;
  w.SetBounds(100, Area().bottom() + 1 - height, 450, height);
  qtui::WindowHost host(w, &renderer);
  w.Show();
  QVERIFY(host.BarHeight() > 0);
  QVERIFY(Area().contains(host.frameGeometry()));
  QCOMPARE(w.Height(), height);
  QCOMPARE(w.Top(), host.geometry().top());
  QCOMPARE(w.Left(), 100);
}

void PlacementTest::aWindowTallerThanTheScreenIsShortenedToFit() {
  platform::FakeServices fakes;
  platform::Window w("Tall");
  w.SetLimits(300, 200, 2000, 2000);
  w.SetBounds(50, 40, 400, 900);
  qtui::WindowHost host(w);
  w.Show();
  QVERIFY(Area().contains(host.frameGeometry()));
  QVERIFY(w.Height() < 900);
  QCOMPARE(w.Height(), host.height());
}

void PlacementTest::anAlertIsMovedBelowTheTopOfTheScreen() {
  QMessageBox box;
  box.setText("A message");
  box.show();
  box.move(Area().left() + 10, Area().top() - 80);
  qtui::MoveOntoScreen(box);
  QVERIFY(box.frameGeometry().top() >= Area().top());
  QVERIFY(Area().contains(box.frameGeometry()));
}

// The screen is set up before the application starts: the offscreen platform reads it from a
// file, and the scale factor from the environment. Qt reads the platform's name and its file's
// as Latin-1, so the file is named from the folder it is in, whatever the name of the temporary
// folder holds.
int main(int argc, char** argv) {
  QTemporaryDir dir;
  QFile file(dir.filePath("screens.json"));
  if (!dir.isValid() || !file.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "cannot write the screens' file in %s\n", qPrintable(dir.path()));
    return 1;
  }
  file.write(R"({"screens": [{"name": "Small", "x": 0, "y": 0, "width": 1600, "height": 1000,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
  qputenv("QT_SCALE_FACTOR", "1.5");
  const QString started = QDir::currentPath();
  QDir::setCurrent(dir.path());
  QApplication application(argc, argv);
  QDir::setCurrent(started);
  PlacementTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
