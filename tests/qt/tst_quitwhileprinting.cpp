// The program quits, or is killed, while a long printout into a PDF file prints. Each case runs
// the program in a process of its own, built as the real one is (its Program, then its
// application object, destroyed on the way out): a quit through the Quit menu item or the close
// of the main window, or SIGTERM or SIGHUP (a logout, a shutdown), stops the printout as its
// Cancel does and ends with status 0, the earlier file byte for byte and no temporary file beside
// it; a program killed halfway leaves its temporary file, which the next printout into the file
// removes.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <memory>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "installmentloan.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "menuactions.h"
#include "pdfprinting.h"
#include "qt/program.h"
#include "qt/qtmenubar.h"
#include "qt/windowhost.h"
#include "temporaryhome.h"

namespace {

const QByteArray kEarlier = "%PDF-1.4 the earlier printout\n";

// The printouts' temporary files in folder.
QStringList Temporaries(const QString& folder) {
  return QDir(folder).entryList({"*.corvexsave-*"}, QDir::Files | QDir::Hidden);
}

// The pages the progress shows as printed; -1 without a progress.
int ProgressPages() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible()) return dialog->value();
  return -1;
}

// The program in the child process: prints a schedule of many pages into `file` and, once the
// printout's temporary file holds its first pages, does what `how` says: "quit" (the Quit menu
// item), "close" (the main window's close box), "exit" (the event loop ends without the quit
// sequence), "wait", "SIGTERM" or "SIGHUP" (nothing: the parent kills it or sends the signal) or
// "finish" (lets the printout finish, then quits). Its status is the program's.
int RunProgram(int argc, char** argv, const QString& how, const QString& home, const QString& file) {
  QApplication application(argc, argv);
  UseTemporaryHome(home);
  // It outlives the program, as the program's own printing system does.
  pdfprinting::PdfJobs printing;
  printing.file = file;
  printing.held = how != "finish";
  qtui::Program program;
  if (!program.Start()) return 1;
  MPrinting::InstallPrintingSystem(&printing);
  App::Application::Current()->Output().pageSetup =
      qtui::QtPrintingSystem::SetupOf(*pdfprinting::PdfPrinting::Printer(file));

  WMain& w = MainWindowOf(*program.Application().MainWindow());
  TypeInstallmentLoan(w);

  QTimer watch;
  bool asked = false, started = false, told = false;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (told) return;
    // The print command, once the results are there.
    if (!asked) {
      if (!w.cv->ResultsCalculated) return;
      asked = true;
      // A schedule of 20,000 rows: some 400 pages.
      PutLongSchedule(w, 20000);
      w.PrintResults();
      return;
    }
    if (how == "finish") {
      started = started || qtui::QtPrintJob::Running() > 0;
      if (!started || qtui::QtPrintJob::Running() > 0) return;
      told = true;
    } else {
      // The pages printed so far are in the temporary file.
      if (Temporaries(QFileInfo(file).path()).isEmpty() || ProgressPages() < pdfprinting::HeldJob::kPagesBeforeHeld)
        return;
      told = true;
      std::printf("printing\n");
      std::fflush(stdout);
    }
    if (how == "close") {
      program.Hosts().HostOf(w)->close();
    } else if (how == "exit") {
      QCoreApplication::exit(0);
    } else if (how == "quit" || how == "finish") {
      QMenu* fileMenu = program.Menus().MenuOf("FileMenu");
      emit fileMenu->aboutToShow();
      ActionNamed(fileMenu, "FileQuit")->trigger();
    }
  });
  watch.start(20);
  // As the program's own main: the main loop's status, then the program and the application
  // object go in that order.
  return program.Run();
}

}  // namespace

class QuitWhilePrintingTest : public QObject {
  Q_OBJECT
private slots:
  void aQuitWhileAPrintoutPrintsStopsItAndQuits_data();
  void aQuitWhileAPrintoutPrintsStopsItAndQuits();
  void theNextPrintoutRemovesWhatAKilledOneLeft();

private:
  // Starts the program in a child process printing into print.pdf of a fresh folder, which
  // holds the earlier printout.
  void Start(QProcess& child, const QString& how);
  QString Folder() const { return home_->filePath("prints"); }
  QString File() const { return home_->filePath("prints/print.pdf"); }
  // A fresh home whose folder "prints" holds the earlier printout.
  void MakeHome();
  std::unique_ptr<QTemporaryDir> home_;
};

void QuitWhilePrintingTest::MakeHome() {
  home_ = std::make_unique<QTemporaryDir>();
  QVERIFY(home_->isValid());
  QVERIFY(QDir(home_->path()).mkdir("prints"));
  QFile f(File());
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(kEarlier);
}

void QuitWhilePrintingTest::Start(QProcess& child, const QString& how) {
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {"--program", how, home_->path(), File()});
  QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
}

void QuitWhilePrintingTest::aQuitWhileAPrintoutPrintsStopsItAndQuits_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("the Quit menu item") << "quit";
  QTest::newRow("the main window's close box") << "close";
  // The event loop ended without the quit sequence, as the toolkit may end it when the desktop
  // session ends.
  QTest::newRow("the event loop ended") << "exit";
  // What a logout or a shutdown sends to the programs still open.
  QTest::newRow("SIGTERM") << "SIGTERM";
  QTest::newRow("SIGHUP") << "SIGHUP";
}

void QuitWhilePrintingTest::aQuitWhileAPrintoutPrintsStopsItAndQuits() {
  QFETCH(QString, how);
  MakeHome();
  if (QTest::currentTestFailed()) return;
  QProcess child;
  Start(child, how);
  if (how.startsWith("SIG")) {
    QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine(), 120000);
    QCOMPARE(::kill(static_cast<pid_t>(child.processId()), how == "SIGTERM" ? SIGTERM : SIGHUP), 0);
  }
  QVERIFY2(child.waitForFinished(120000), "the program did not end");
  QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), QString("printing\n"));
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), 0);
  QFile f(File());
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), kEarlier);
  QCOMPARE(Temporaries(Folder()), QStringList());
}

void QuitWhilePrintingTest::theNextPrintoutRemovesWhatAKilledOneLeft() {
  MakeHome();
  if (QTest::currentTestFailed()) return;
  QProcess killed;
  Start(killed, "wait");
  QTRY_VERIFY_WITH_TIMEOUT(killed.canReadLine(), 120000);
  killed.kill();
  QVERIFY(killed.waitForFinished());
  QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
  QCOMPARE(Temporaries(Folder()).size(), 1);

  QProcess next;
  Start(next, "finish");
  QVERIFY2(next.waitForFinished(120000), "the program did not end");
  QCOMPARE(next.exitStatus(), QProcess::NormalExit);
  QCOMPARE(next.exitCode(), 0);
  QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"print.pdf"});
  QVERIFY(pdfprinting::PdfPageCount(File()) > 100);
}

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANGUAGE", "en");
  if (argc == 5 && QByteArray(argv[1]) == "--program") {
    int programArgc = 1;
    return RunProgram(programArgc, argv, argv[2], QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
  }
  QApplication application(argc, argv);
  QuitWhilePrintingTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_quitwhileprinting.moc"
