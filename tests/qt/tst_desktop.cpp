// The Qt desktop services: screens as Qt reports them, the standard window commands on a shown
// window model, and the best size of a push button.
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "platform/kinds.h"
#include "platform/window.h"
#include "qt/qtdesktop.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "widgets/mwindowstuff.h"
#include "widgets/windowmenu.h"

// Exercises the desktop services against real Qt screens, windows and processes. Except for the
// URL opener, which a test builds itself, the services are reached through platform::TheScreens
// and platform::TheWindowSystem while services_ and desktop_ live as members. Window tests change
// a platform::Window model or send it commands, then compare the model, the system's answers or
// the Qt host.
class DesktopTest : public QObject {
  Q_OBJECT
private slots:
  void screensAreQtsScreensPrimaryFirst();
  void placementKeepsAWindowOnTheScreen();
  void windowCommandsActOnTheFrontWindow();
  void bestSizeFitsTheCaption();
  void aLauncherThatFailsIsReportedLater();

private:
  qtui::QtServices services_;
  qtui::QtDesktopServices desktop_;
};

void DesktopTest::screensAreQtsScreensPrimaryFirst() {
  const auto screens = platform::TheScreens().Screens();
  QCOMPARE(int(screens.size()), int(QGuiApplication::screens().size()));
  const QRect g = QGuiApplication::primaryScreen()->geometry();
  const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
  QCOMPARE(QRect(screens[0].Left, screens[0].Top, screens[0].Width, screens[0].Height), g);
  QCOMPARE(
      QRect(screens[0].AvailableLeft, screens[0].AvailableTop, screens[0].AvailableWidth, screens[0].AvailableHeight),
      a);
}

// The launcher's exit status is the only sign that no browser took the page: "false" stands in
// for a launcher that finds none, "true" for one that opened it.
void DesktopTest::aLauncherThatFailsIsReportedLater() {
  qtui::QtUrlOpener opener;
  for (const auto& [launcher, fails] :
       {std::pair{QStringLiteral("false"), true}, std::pair{QStringLiteral("true"), false}}) {
    opener.launcher = launcher;
    int failures = 0;
    // Open returns true even for the launcher that will fail, because the exit status comes later.
    // The callback must not have run by the time Open returns.
    QVERIFY(opener.Open("file:///nowhere/index.html", [&failures] { ++failures; }));
    QCOMPARE(failures, 0);
    // QTRY_COMPARE runs the event loop until the callback arrives. A callback that should not come
    // has no such signal, so the other case waits a fixed 300 ms and checks that the count is
    // still 0.
    if (fails)
      QTRY_COMPARE(failures, 1);
    else {
      QTest::qWait(300);
      QCOMPARE(failures, 0);
    }
  }
}

void DesktopTest::placementKeepsAWindowOnTheScreen() {
  platform::Window w("W");
  w.SetBounds(-5000, -5000, 300, 200);
  WindowPlaces places;
  places.interestTablesShown = true;
  MWindowStuff::WindowPositionCheck(places, 1, w);
  const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
  QCOMPARE(w.Left(), a.left());
  // The expected top lies one title bar below the available area's edge, leaving room for the bar
  // above the window's own bounds.
  QCOMPARE(w.Top(), a.top() + MWindowStuff::kTitleBarHeight);
}

void DesktopTest::windowCommandsActOnTheFrontWindow() {
  platform::Window w("W");
  w.SetTitle("Doc");
  w.SetBounds(40, 60, 300, 200);
  // The host gives the model a real Qt window, so the commands below can be checked on both sides.
  qtui::WindowHost host(w);
  w.Show();
  auto& system = platform::TheWindowSystem();
  QVERIFY(system.CanMinimize(w));
  QVERIFY(system.CanZoom(w));
  QVERIFY(!system.IsInStandardState(w));
  // Zoom through the Window menu records the user state, then maximizes.
  platform::MenuBar bar("MenuBar");
  platform::MenuResponder app;
  platform::CommandRouter router(bar, app);
  bar.Append(std::make_unique<WindowMenu>());
  QVERIFY(router.Choose("WindowZoom"));
  QVERIFY(host.isMaximized());
  QVERIFY(system.IsInStandardState(w));
  // The same command toggles: a second zoom takes the window out of the maximized state.
  QVERIFY(router.Choose("WindowZoom"));
  QVERIFY(!host.isMaximized());
  QVERIFY(router.Choose("WindowMinimize"));
  QVERIFY(system.IsMinimized(w));
  router.PrepareMenus();
  // After PrepareMenus the window's entry is the last item of the first menu; items count from 0,
  // hence Count() - 1.
  const platform::MenuItem& item = bar.Item(0).Item(bar.Item(0).Count() - 1);
  QCOMPARE(item.Text(), std::string("Doc"));
  QVERIFY(item.Checked());  // still the front window of the program
  system.SetCloseBox(w, false);
  QVERIFY(!(host.windowFlags() & Qt::WindowCloseButtonHint));
}

void DesktopTest::bestSizeFitsTheCaption() {
  platform::Window w("W");
  auto& shortButton = w.Add<platform::PushButton>("A");
  auto& longButton = w.Add<platform::PushButton>("B");
  shortButton.SetCaption("OK");
  longButton.SetCaption("Check for Updates and Download Everything");
  // Both buttons start at 5 by 5, too small for either caption, so a larger result must come from
  // the caption and not from the current bounds. The left and top edges stay where they were set.
  shortButton.SetBounds(10, 20, 5, 5);
  longButton.SetBounds(10, 50, 5, 5);
  platform::Edges a, b;
  QVERIFY(platform::TheWindowSystem().BestRect(shortButton, a));
  QVERIFY(platform::TheWindowSystem().BestRect(longButton, b));
  QCOMPARE(a.left, 10);
  QCOMPARE(a.top, 20);
  QVERIFY(b.right - b.left > a.right - a.left);
  QVERIFY(a.bottom - a.top > 5);
  auto& label = w.Add<platform::Label>("L");
  // A label has no best size here, so the call returns false.
  QVERIFY(!platform::TheWindowSystem().BestRect(label, a));
}

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
