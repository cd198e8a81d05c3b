// The program quits, or is killed, while a long printout into a PDF file prints. Each case runs
// the program in a process of its own, built as the real one is (its Program, then its
// application object, destroyed on the way out): a quit asked for through the window system
// (Ctrl+Q, Ctrl+W, the File menu's Quit and the close box of the main window, Ctrl+Q in the
// printout's progress) or a SIGTERM or SIGHUP (a logout, a shutdown) stops the printout as its
// Cancel does and ends with status 0, the earlier file byte for byte, nothing else in its folder and what was typed
// shown by the next start; a program killed halfway leaves its temporary file, which the next printout into the file
// removes.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include <qpa/qwindowsysteminterface.h>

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

// The texts of the inputs and the results the main window shows, on one line.
std::string Shown(WMain& w) {
  std::string line;
  for (int k = 0; k < 6; ++k) line += w.FieldInput(k).Text() + "|";
  for (int k = 0; k < 4; ++k) line += w.BevelButtonResult(k).Result() + "|";
  return line;
}

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Asks the main window to quit as `how` says, each through the window system as the user's keys,
// clicks and close requests come: "ctrl+q" and "ctrl+w" (keys typed in the window), "menu" (the
// title of the File menu in the window's menubar clicked, then its Quit), "close" (the close box);
// "progress" types Ctrl+Q in the printout's progress, which has the keys once it shows.
void AskToQuit(qtui::Program& program, QWidget& host, const QString& how) {
  QWindow* window = host.windowHandle();
  if (how == "progress") {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible())
        window = dialog->windowHandle();
    if (window == host.windowHandle()) {
      Say("no progress shown");
      return;
    }
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
  } else if (how == "ctrl+q" || how == "ctrl+w") {
    QTest::keyClick(window, how == "ctrl+q" ? Qt::Key_Q : Qt::Key_W, Qt::ControlModifier);
  } else if (how == "close") {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window);
  } else if (how == "menu") {
    QMenu* file = program.Menus().MenuOf("FileMenu");
    QMenu* open = OpenedFromMenuBar(host, *file);
    QAction* quit = ActionNamed(file, "FileQuit");
    if (open != file || !quit) {
      Say("no File menu with Quit opened");
      return;
    }
    ClickItem(*open, *quit);
  }
}

// The program in the child process: types the installment loan (writes "typed" with what the
// window shows), prints a schedule of many pages into `file` and, once the printout's temporary
// file holds its first pages, writes "printing" and does what `how` says: one of AskToQuit's, "exit"
// (the event loop ends without the quit sequence), "wait", "SIGTERM" or "SIGHUP" (nothing: the
// parent kills it or sends the signal) or "finish" (lets the printout finish, then quits by the
// menu's Quit). A quit that has not ended the program 20 s later ends it with status 3. "show":
// writes "shown" with what the window shows once it calculated, and ends without the quit
// sequence. Its status is the program's.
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
  QWidget& host = *program.Hosts().HostOf(w);
  if (how != "show") {
    TypeInstallmentLoan(w);
    Say("typed " + Shown(w));
  }

  QTimer watch;
  bool asked = false, started = false, told = false;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (told) return;
    if (how == "show") {
      if (!w.cv->ResultsCalculated) return;
      told = true;
      Say("shown " + Shown(w));
      QCoreApplication::exit(0);
      return;
    }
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
      QMenu* fileMenu = program.Menus().MenuOf("FileMenu");
      emit fileMenu->aboutToShow();
      ActionNamed(fileMenu, "FileQuit")->trigger();
      return;
    }
    // The pages printed so far are in the temporary file.
    if (Temporaries(QFileInfo(file).path()).isEmpty() || ProgressPages() < pdfprinting::HeldJob::kPagesBeforeHeld)
      return;
    told = true;
    Say("printing");
    if (how == "exit") {
      QCoreApplication::exit(0);
      return;
    }
    AskToQuit(program, host, how);
    QTimer::singleShot(20000, [] {
      Say("still running");
      QCoreApplication::exit(3);
    });
  });
  watch.start(20);
  // As the program's own main: the main loop's status, then the program and the application
  // object go in that order.
  return program.Run();
}

// The line that begins with `key`, without it; "(no key)" when there is none.
QString After(const QStringList& lines, const QString& key) {
  for (const QString& line : lines)
    if (line.startsWith(key + " ")) return line.mid(key.size() + 1);
  return "(no " + key + ")";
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
  // The lines the child wrote so far, read until one is `line` or the child ended.
  static QStringList ReadUntil(QProcess& child, const QString& line, QStringList lines = {});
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
  // SIGINT as a terminal gives its program in the foreground (a script's background job has it ignored).
  child.setChildProcessModifier([] { std::signal(SIGINT, SIG_DFL); });
  child.start(QCoreApplication::applicationFilePath(), {"--program", how, home_->path(), File()});
  QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
}

QStringList QuitWhilePrintingTest::ReadUntil(QProcess& child, const QString& line, QStringList lines) {
  QDeadlineTimer deadline(120000);
  for (;;) {
    while (child.canReadLine()) lines << QString::fromUtf8(child.readLine()).trimmed();
    if (lines.contains(line) || child.state() != QProcess::Running || deadline.hasExpired()) return lines;
    child.waitForReadyRead(100);
  }
}

void QuitWhilePrintingTest::aQuitWhileAPrintoutPrintsStopsItAndQuits_data() {
  QTest::addColumn<QString>("how");
  // Whether the quit saves what was typed.
  QTest::addColumn<bool>("saves");
  QTest::newRow("Ctrl+Q in the main window") << "ctrl+q" << true;
  QTest::newRow("Ctrl+W in the main window") << "ctrl+w" << true;
  QTest::newRow("Quit from the main window's File menu") << "menu" << true;
  QTest::newRow("the main window's close box") << "close" << true;
  QTest::newRow("Ctrl+Q in the printout's progress") << "progress" << true;
  // The event loop ended without the quit sequence, as the toolkit may end it when the desktop
  // session ends.
  QTest::newRow("the event loop ended") << "exit" << false;
  // What a logout or a shutdown sends to the programs still open.
  QTest::newRow("SIGTERM") << "SIGTERM" << true;
  QTest::newRow("SIGHUP") << "SIGHUP" << true;
  // Ctrl+C in the terminal that started the program.
  QTest::newRow("SIGINT") << "SIGINT" << true;
}

void QuitWhilePrintingTest::aQuitWhileAPrintoutPrintsStopsItAndQuits() {
  QFETCH(QString, how);
  QFETCH(bool, saves);
  MakeHome();
  if (QTest::currentTestFailed()) return;
  QProcess child;
  Start(child, how);
  QStringList lines = ReadUntil(child, "printing");
  QVERIFY2(lines.contains("printing"), qPrintable("it did not print; it said: " + lines.join(" / ")));
  if (how.startsWith("SIG"))
    QCOMPARE(::kill(static_cast<pid_t>(child.processId()), how == "SIGTERM"  ? SIGTERM
                                                           : how == "SIGINT" ? SIGINT
                                                                             : SIGHUP),
             0);
  QVERIFY2(child.waitForFinished(120000), "the program did not end");
  lines = ReadUntil(child, "", lines);
  QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
           qPrintable(QString("status %1; it said: %2").arg(child.exitCode()).arg(lines.join(" / "))));
  QFile f(File());
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), kEarlier);
  QCOMPARE(QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"print.pdf"});
  if (!saves) return;

  // The next start shows what was typed. The field typed into last shows its number without
  // thousands separators until it is left.
  const QString typed = After(lines, "typed").remove(',');
  QVERIFY2(typed.contains("599.55"), qPrintable(typed));
  QProcess next;
  Start(next, "show");
  QVERIFY2(next.waitForFinished(120000), "the next start did not end");
  QCOMPARE(After(ReadUntil(next, ""), "shown").remove(','), typed);
}

void QuitWhilePrintingTest::theNextPrintoutRemovesWhatAKilledOneLeft() {
  MakeHome();
  if (QTest::currentTestFailed()) return;
  QProcess killed;
  Start(killed, "wait");
  const QStringList lines = ReadUntil(killed, "printing");
  QVERIFY2(lines.contains("printing"), qPrintable("it did not print; it said: " + lines.join(" / ")));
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
