// The program started on settings names that lead to no regular file: a link to a folder of the
// user's, a named pipe, a link to a named pipe, a link to the zero device and a folder, in place of the
// preferences, the values, the property list of release 3.2 and the preferences of an earlier
// release. Each start shows its main window with an alert that names the file and what is there,
// holds no more memory than an ordinary start, leaves what the name leads to as it was, and quits
// with status 0. The program runs in a process of its own, built as the real one is; every alert
// it shows is written to standard output and answered (Quit Anyway where the quit asks).
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/resource.h>

#include "alertmarks.h"
#include "app/application.h"
#include "app/appmainwindow.h"
#include "platform/window.h"
#include "qt/program.h"
#include "support/oddnames.h"
#include "temporaryhome.h"

namespace {

namespace fs = std::filesystem;
using oddnames::Odd;

void Say(const QString& line) {
  // The alert marks where its lines may break; the line carries the text itself.
  std::printf("%s\n", alertmarks::WithoutMarks(line).replace('\n', ' ').toUtf8().constData());
  std::fflush(stdout);
}

int RunProgram(int argc, char** argv, const QString& home) {
  QApplication application(argc, argv);
  UseTemporaryHome(home);
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    Say("alert: " + box->text() + " | " + box->informativeText());
    QAbstractButton* button = box->defaultButton();
    for (QAbstractButton* each : box->buttons())
      if (box->buttonRole(each) == QMessageBox::DestructiveRole) button = each;
    button->click();
  });
  answer.start(20);
  qtui::Program program;
  if (!program.Start()) return 1;
  if (program.Application().MainWindow()->Window().Visible()) Say("main window");
  QTimer::singleShot(0, [&program] { program.Application().DoQuit(); });
  const int status = QApplication::exec();
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  Say("peak memory " + QString::number(usage.ru_maxrss));
  return status;
}

}  // namespace

class OddFilesTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void theStartShowsTheMainWindowAndTellsWhatIsThere_data();
  void theStartShowsTheMainWindowAndTellsWhatIsThere();

private:
  // The child's lines once it ended by itself; its status and the lines before it when it did
  // not end within the wait.
  static QStringList Run(const QString& home, int& status);
  long ordinaryPeak_ = 0;
};

QStringList OddFilesTest::Run(const QString& home, int& status) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {"--program", home});
  status = -1;
  if (!child.waitForStarted()) return {"not started: " + child.errorString()};
  const bool ended = child.waitForFinished(60000);
  if (!ended) {
    child.kill();
    child.waitForFinished();
  }
  QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  if (!ended) lines.append("did not end");
  if (ended && child.exitStatus() == QProcess::NormalExit) status = child.exitCode();
  return lines;
}

long PeakOf(const QStringList& lines) {
  for (const QString& line : lines)
    if (line.startsWith("peak memory ")) return line.mid(12).toLong();
  return -1;
}

void OddFilesTest::initTestCase() {
  QTemporaryDir home;
  QVERIFY(home.isValid());
  int status = 0;
  const QStringList lines = Run(home.path(), status);
  QCOMPARE(status, 0);
  QVERIFY2(lines.contains("main window"), qPrintable(lines.join('\n')));
  ordinaryPeak_ = PeakOf(lines);
  QVERIFY2(ordinaryPeak_ > 0, qPrintable(lines.join('\n')));
}

void OddFilesTest::theStartShowsTheMainWindowAndTellsWhatIsThere_data() {
  QTest::addColumn<int>("odd");
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("linkSetAside");
  const QString settings = "config/Orvantek/Corvex/";
  QTest::newRow("a link to a folder as the preferences")
      << int(Odd::LinkToFolder) << settings + "CorvexPreferences.plist" << true;
  QTest::newRow("a named pipe as the values") << int(Odd::NamedPipe) << settings + "CorvexValues.plist" << false;
  QTest::newRow("a link to the zero device as the values")
      << int(Odd::LinkToDevZero) << settings + "CorvexValues.plist" << true;
  QTest::newRow("a link to a named pipe as the property list of release 3.2")
      << int(Odd::LinkToNamedPipe) << "config/com.orvantek.corvex.plist" << false;
  QTest::newRow("a link to the zero device as the preferences of an earlier release")
      << int(Odd::LinkToDevZero) << "config/Corvex Preferences" << false;
  QTest::newRow("a folder as the preferences of an earlier release")
      << int(Odd::Folder) << "config/Corvex Preferences" << false;
}

void OddFilesTest::theStartShowsTheMainWindowAndTellsWhatIsThere() {
  QFETCH(int, odd);
  QFETCH(QString, name);
  QFETCH(bool, linkSetAside);
  const Odd kind = static_cast<Odd>(odd);
  QTemporaryDir home;
  QVERIFY(home.isValid());
  const fs::path file = (home.path() + "/" + name).toStdString();
  const fs::path outside = (home.path() + "/outside").toStdString();
  if (!oddnames::Make(kind, file, outside))
    QSKIP("no device node may be made here, and the system's is not for a test");
  const std::string outsideBefore = oddnames::Picture(outside);

  int status = 0;
  const QStringList lines = Run(home.path(), status);
  const QString said = lines.join('\n');
  QVERIFY2(status == 0, qPrintable(said));
  QVERIFY2(lines.contains("main window"), qPrintable(said));
  const QString cause = oddnames::IsFolder(kind) ? "is a folder, not a file" : "is not a regular file";
  const QString told = QString("alert: \"%1\" in the folder \"%2\" %3")
                           .arg(QString::fromStdString(file.filename().string()),
                                QString::fromStdString(file.parent_path().string()), cause);
  QVERIFY2(lines.filter(told).size() == 1, qPrintable(told + "\nnot once in:\n" + said));
  const long peak = PeakOf(lines);
  QVERIFY2(peak > 0 && peak < ordinaryPeak_ + 64 * 1024,
           qPrintable(QString("peak memory %1 kB, an ordinary start %2 kB").arg(peak).arg(ordinaryPeak_)));

  QCOMPARE(oddnames::Picture(outside), outsideBefore);
  if (linkSetAside) {
    QVERIFY(fs::is_symlink(file.parent_path() / (file.filename().string() + ".unreadable")));
    QVERIFY(fs::is_regular_file(fs::symlink_status(file)));
  } else {
    QVERIFY(!fs::exists(fs::symlink_status(file.parent_path() / (file.filename().string() + ".unreadable"))));
    QCOMPARE(fs::symlink_status(file).type(), oddnames::IsLink(kind) ? fs::file_type::symlink
                                              : kind == Odd::Folder  ? fs::file_type::directory
                                                                     : fs::file_type::fifo);
  }
}

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANGUAGE", "en");
  if (argc == 3 && QByteArray(argv[1]) == "--program") {
    int programArgc = 1;
    return RunProgram(programArgc, argv, QString::fromLocal8Bit(argv[2]));
  }
  QApplication application(argc, argv);
  OddFilesTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_oddfiles.moc"
