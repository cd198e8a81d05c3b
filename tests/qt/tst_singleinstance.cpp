// One program per user configuration: the built program, started while this test runs the
// program of the same home, ends with status 0 and brings the running program's main window to
// the front; a socket left by a crashed program is taken over.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "app/wabout.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "platform/window.h"
#include "qt/program.h"
#include "qt/singleinstance.h"
#include "quitloop.h"
#include "widgets/desktop.h"

class SingleInstanceTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void aSecondStartRaisesTheRunningMainWindowAndEndsWithStatusZero();
  void aSocketLeftByACrashIsTakenOver();
  void aSecondClaimInTheSameFolderFindsTheFirst();

private:
  QTemporaryDir home_;
};

void SingleInstanceTest::initTestCase() {
  QVERIFY(home_.isValid());
  QDir(home_.path()).mkpath("runtime");
  QFile::setPermissions(home_.filePath("runtime"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("HOME", home_.path().toUtf8());
  qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
  qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
  qputenv("XDG_RUNTIME_DIR", home_.filePath("runtime").toUtf8());
  QApplication::setOrganizationName("Orvantek");
  QApplication::setApplicationName("Corvex");
}

void SingleInstanceTest::aSecondStartRaisesTheRunningMainWindowAndEndsWithStatusZero() {
  qtui::SingleInstance instance;
  QVERIFY(instance.SocketPath().startsWith(home_.filePath("runtime") + "/"));
  QCOMPARE(instance.ClaimConfiguration(), qtui::SingleInstance::Claim::First);
  qtui::Program program([](WMainSteps& steps) {
    BindMainWindowSteps(steps);
    steps.ChangePopups.Bind([](WMain& w) { w.PopupMainTable.SetVisible(false); });
  });
  QVERIFY(program.Start());
  int raised = 0;
  instance.bringToFront = [&] {
    ++raised;
    program.BringToFront();
  };
  platform::Window& main = program.Application().MainWindow()->Window();
  program.Application().About().Show();
  QVERIFY(platform::Desktop::Front() != &main);

  QProcess second;
  second.setProgram(QCoreApplication::applicationDirPath() + "/corvex");
  second.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
  QSignalSpy finished(&second, &QProcess::finished);
  second.start();
  QVERIFY2(second.waitForStarted(10000), qPrintable(second.errorString()));
  // The event loop runs while the second program waits, so that this one can answer it.
  QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
  QCOMPARE(second.exitStatus(), QProcess::NormalExit);
  QCOMPARE(second.exitCode(), 0);
  QCOMPARE(raised, 1);
  QCOMPARE(platform::Desktop::Front(), &main);
  // The second program wrote nothing: the values are written only when this one quits.
  QVERIFY(!QFileInfo::exists(home_.filePath("data/Orvantek/Corvex/CorvexValues.plist")));

  QTimer::singleShot(0, [&] { program.Application().DoQuit(); });
  QCOMPARE(RunUntilQuit(), 0);
}

void SingleInstanceTest::aSocketLeftByACrashIsTakenOver() {
  const QString path = home_.filePath("runtime/crashed.socket");
  // A socket bound and never closed, as a killed program leaves it: nobody listens behind it.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  QVERIFY(fd >= 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(path);
  std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
  QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  QVERIFY(QFileInfo::exists(path));

  qtui::SingleInstance instance(path);
  QCOMPARE(instance.ClaimConfiguration(), qtui::SingleInstance::Claim::First);
}

void SingleInstanceTest::aSecondClaimInTheSameFolderFindsTheFirst() {
  const QString path = home_.filePath("runtime/pair.socket");
  qtui::SingleInstance first(path);
  QCOMPARE(first.ClaimConfiguration(), qtui::SingleInstance::Claim::First);
  // The first answers from its event loop; the second asks from a thread of its own here.
  int raised = 0;
  first.bringToFront = [&] { ++raised; };
  qtui::SingleInstance::Claim claim = qtui::SingleInstance::Claim::First;
  QThread* asker = QThread::create([&] {
    qtui::SingleInstance second(path);
    claim = second.ClaimConfiguration();
  });
  asker->start();
  QTRY_VERIFY_WITH_TIMEOUT(asker->isFinished(), 20000);
  delete asker;
  QCOMPARE(claim, qtui::SingleInstance::Claim::OtherRunning);
  QCOMPARE(raised, 1);
}

QTEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
