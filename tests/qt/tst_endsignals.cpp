// SIGTERM and SIGHUP, which a logout or a shutdown sends to the programs still open, end the
// program as its Quit command does: status 0, and the next start shows what was typed. The
// program runs in a process of its own, built as the real one is, while the main window alone is
// open, while an alert waits for its answer and while the date-options sheet is open.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <string>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "installmentloan.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "platform/services.h"
#include "qt/program.h"
#include "temporaryhome.h"

namespace {

// The texts of the inputs and the results the main window shows, on one line.
std::string Shown(WMain& w) {
  std::string line;
  for (int k = 0; k < 6; ++k) line += w.FieldInput(k).Text() + "|";
  for (int k = 0; k < 4; ++k) line += w.BevelButtonResult(k).Result() + "|";
  return line;
}

void Say(const std::string& word, WMain& w) {
  std::printf("%s %s\n", word.c_str(), Shown(w).c_str());
  std::fflush(stdout);
}

// The program in the child process, in `home`. "type": types the installment loan and, once its
// results show, writes what the window shows and waits for the signal ("type-alert": with an
// alert waiting for its answer; "type-sheet": with the date-options sheet open). "show": writes
// what the window shows once it calculated, and ends without the quit sequence.
int RunProgram(int argc, char** argv, const QString& how, const QString& home) {
  QApplication application(argc, argv);
  UseTemporaryHome(home);
  qtui::Program program;
  if (!program.Start()) return 1;
  WMain& w = MainWindowOf(*program.Application().MainWindow());
  if (how != "show") TypeInstallmentLoan(w);

  QTimer watch;
  bool told = false;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (told || !w.cv->ResultsCalculated) return;
    told = true;
    if (how == "show") {
      Say("shown", w);
      QCoreApplication::exit(0);
    } else if (how == "type-alert") {
      // Said from inside the alert's own event loop.
      QTimer::singleShot(100, [&] { Say("typed", w); });
      platform::AlertRequest alert;
      alert.message = "A question";
      alert.cancelCaption = "Cancel";
      platform::Alerts().Show(alert);
    } else {
      if (how == "type-sheet") w.ShowDateOptions();
      Say("typed", w);
    }
  });
  watch.start(20);
  return QApplication::exec();
}

}  // namespace

class EndSignalsTest : public QObject {
  Q_OBJECT
private slots:
  void anEndSignalKeepsWhatWasTypedAndEndsWithStatusZero_data();
  void anEndSignalKeepsWhatWasTypedAndEndsWithStatusZero();

private:
  // The program's line after `word`, once it ended by itself.
  static QString Run(const QString& how, const QString& home, int signal, const QString& word);
};

QString EndSignalsTest::Run(const QString& how, const QString& home, int signal, const QString& word) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {"--program", how, home});
  if (!child.waitForStarted()) return "not started: " + child.errorString();
  QDeadlineTimer deadline(60000);
  while (!child.canReadLine() && !deadline.hasExpired() && child.state() == QProcess::Running)
    child.waitForReadyRead(100);
  if (!child.canReadLine()) {
    child.kill();
    child.waitForFinished();
    return "said nothing";
  }
  const QString line = QString::fromUtf8(child.readLine()).trimmed();
  if (signal != 0) ::kill(static_cast<pid_t>(child.processId()), signal);
  if (!child.waitForFinished(60000)) {
    child.kill();
    child.waitForFinished();
    return "did not end after: " + line;
  }
  if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
    return QString("ended with status %1 (%2) after: %3")
        .arg(child.exitCode())
        .arg(child.exitStatus() == QProcess::NormalExit ? "normal" : "crash")
        .arg(line);
  if (!line.startsWith(word + " ")) return "said: " + line;
  return line.mid(word.size() + 1);
}

void EndSignalsTest::anEndSignalKeepsWhatWasTypedAndEndsWithStatusZero_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGTERM, the main window alone") << "type" << SIGTERM;
  QTest::newRow("SIGHUP, the main window alone") << "type" << SIGHUP;
  QTest::newRow("SIGTERM, an alert waiting for its answer") << "type-alert" << SIGTERM;
  QTest::newRow("SIGTERM, the date-options sheet open") << "type-sheet" << SIGTERM;
}

void EndSignalsTest::anEndSignalKeepsWhatWasTypedAndEndsWithStatusZero() {
  QFETCH(QString, how);
  QFETCH(int, signal);
  QTemporaryDir home;
  QVERIFY(home.isValid());
  // The field typed into last shows its number without thousands separators until it is left.
  const QString typed = Run(how, home.path(), signal, "typed").remove(',');
  QVERIFY2(typed.contains("599.55"), qPrintable(typed));
  QCOMPARE(Run("show", home.path(), 0, "shown").remove(','), typed);
  // The settings' folder holds no temporary file of a save.
  const QStringList left =
      QDir(home.filePath("config/Orvantek/Corvex")).entryList({"*.corvexsave-*"}, QDir::Files | QDir::Hidden);
  QCOMPARE(left, QStringList());
}

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANGUAGE", "en");
  if (argc == 4 && QByteArray(argv[1]) == "--program") {
    int programArgc = 1;
    return RunProgram(programArgc, argv, argv[2], QString::fromLocal8Bit(argv[3]));
  }
  QApplication application(argc, argv);
  EndSignalsTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_endsignals.moc"
