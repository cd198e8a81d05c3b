// File > Quit on a disk that takes neither the preferences nor the values, in the program as
// main() runs it: with a currency edit not saved, the currencies window's question comes first,
// and then one alert names both files and why, with Go Back and Quit Anyway; without an edit that
// alert is the only one. Quit Anyway ends the program with status 0. Go Back keeps it running
// with the typed values and the currency edit, and the next quit, once the disk takes the files,
// asks nothing and writes them, so that the next start shows them. A quit with nothing changed
// since the files were written asks nothing on a full disk: what it would write is there already.
// On a read-only disk where the settings folder is not made yet, the alert tells the disk as
// read-only, with the advice that fits, in the interface language. The program runs in a process
// of its own per row; every alert it shows is written to standard output with its buttons and
// answered as the row says.
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "alertmarks.h"
#include "app/application.h"
#include "app/appmainwindow.h"
#include "currencies/wcurrencies.h"
#include "installmentloan.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "menuactions.h"
#include "plist/safefile.h"
#include "qt/program.h"
#include "qt/qtmenubar.h"
#include "restrictedruns.h"
#include "temporaryhome.h"
#include "texts/locmessage.h"

namespace {

void Say(const QString& line) {
  // The line carries the alert's text itself, without the marks of where its lines may break.
  std::printf("%s\n", alertmarks::WithoutMarks(line).replace('\n', " / ").toUtf8().constData());
  std::fflush(stdout);
}

// The symbol of the United Arab Emirates dirham in the table given.
std::string& DirhamSymbol(App::Application& a, std::vector<std::string>& symbols) {
  const auto& iso = a.Currencies().iso;
  return symbols[static_cast<size_t>(std::find(iso.begin(), iso.end(), "AED") - iso.begin())];
}

// The inputs the main window shows, and the dirham's symbol in the live table, on one line.
QString Kept(App::Application& a) {
  WMain& w = MainWindowOf(*a.MainWindow());
  QString line = "AED=" + QString::fromStdString(DirhamSymbol(a, a.Currencies().symbol));
  for (int k = 0; k < 6; ++k) line += "|" + QString::fromStdString(w.FieldInput(k).Text()).remove(',');
  return line;
}

QMessageBox* AlertInFront() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  return box && box->isVisible() ? box : nullptr;
}

// The program in `home`. "show": writes "kept" once started and ends without the quit. Otherwise
// types the installment loan (but for "unchanged" and "settle"), changes the dirham's symbol to
// "QQ" without saving it when `edit` is "edit", makes every save fail as on a full disk (but for
// "settle" and "read-only", whose disk is what it is) and chooses File > Quit; each alert is
// written ("alert TEXT | EXPLANATION | BUTTONS") and answered with the next of `answers`. When the
// answers are spent and the program still runs, it writes "running" with what it keeps, lets the
// disk take the files again and quits once more.
int RunProgram(int argc, char** argv, const QString& edit, QStringList answers, const QString& home) {
  QApplication application(argc, argv);
  UseTemporaryHome(home);
  qtui::Program program;
  if (!program.Start()) return 1;
  App::Application& a = program.Application();
  if (edit == "show") {
    QTimer::singleShot(0, [&a] {
      Say("kept " + Kept(a));
      QCoreApplication::exit(0);
    });
    return program.Run();
  }
  if (edit != "unchanged" && edit != "settle") TypeInstallmentLoan(MainWindowOf(*a.MainWindow()));
  if (edit == "edit") {
    a.EditCurrencies();
    WCurrencies& currencies = *a.CurrenciesWindow().OpenWindow();
    DirhamSymbol(a, currencies.working.symbol) = "QQ";
    currencies.SetDirty(true);
  }
  QAction* quit = ActionNamed(program.Menus().MenuOf("FileMenu"), "FileQuit");
  if (quit == nullptr) return 3;
  auto full = edit == "settle" || edit == "read-only"
                  ? nullptr
                  : std::make_unique<plistfiles::SaveFault>(plistfiles::SaveFault::Step::Write, ENOSPC);

  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (QMessageBox* box = AlertInFront()) {
      QStringList captions;
      QAbstractButton* chosen = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        captions << button->text();
        if (!answers.isEmpty() && button->text() == answers.front()) chosen = button;
      }
      Say("alert " + box->text() + " | " + box->informativeText() + " | " + captions.join(", "));
      if (chosen == nullptr) {
        // An alert the row does not expect: the program would wait for good.
        Say("no button " + (answers.isEmpty() ? QString("to answer with") : answers.front()));
        std::_Exit(4);
      }
      answers.pop_front();
      chosen->click();
    } else if (answers.isEmpty() && full && !a.TryingToQuit()) {
      // Went back: the program runs on. The disk takes the files again for the next quit.
      Say("running " + Kept(a));
      full.reset();
      quit->trigger();
    }
  });
  answer.start(20);
  QTimer::singleShot(0, quit, &QAction::trigger);
  const int status = program.Run();
  Say("ended");
  return status;
}

struct Ended {
  int status = -1;
  QStringList lines;
  QString errors;
};

// The program of this test run as `RunProgram` with the arguments, behind `command` (which ends
// with the program to run, as `unshare ... sh -c ...` does) when one is given, in the environment.
Ended Run(const QStringList& arguments, const QStringList& command = {},
          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  Ended ended;
  QProcess child;
  child.setProcessEnvironment(environment);
  const QStringList program = command + QStringList{QCoreApplication::applicationFilePath(), "--program"} + arguments;
  child.start(program.front(), program.mid(1));
  if (!child.waitForStarted() || !child.waitForFinished(60000)) {
    child.kill();
    child.waitForFinished();
    ended.lines << "did not end";
  }
  ended.status = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
  ended.lines << QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  ended.errors = QString::fromUtf8(child.readAllStandardError());
  return ended;
}

QStringList Starting(const QStringList& lines, const QString& word) {
  QStringList found;
  for (const QString& line : lines)
    if (line.startsWith(word + " ")) found << line.mid(word.size() + 1);
  return found;
}

}  // namespace

class QuitFullDiskTest : public QObject {
  Q_OBJECT
private slots:
  void aQuitOnAFullDiskAsksOnceAboutEveryFile_data();
  void aQuitOnAFullDiskAsksOnceAboutEveryFile();
  void anUnchangedQuitOnAFullDiskAsksNothing();
  void aReadOnlyDiskIsToldAsReadOnly_data();
  void aReadOnlyDiskIsToldAsReadOnly();
};

void QuitFullDiskTest::aQuitOnAFullDiskAsksOnceAboutEveryFile_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QStringList>("answers");
  QTest::newRow("a currency edit, Quit Anyway") << "edit" << QStringList{"Save Changes", "Quit Anyway"};
  QTest::newRow("a plain quit, Quit Anyway") << "plain" << QStringList{"Quit Anyway"};
  QTest::newRow("a currency edit, Go Back") << "edit" << QStringList{"Save Changes", "Go Back"};
  QTest::newRow("a plain quit, Go Back") << "plain" << QStringList{"Go Back"};
}

void QuitFullDiskTest::aQuitOnAFullDiskAsksOnceAboutEveryFile() {
  QFETCH(QString, edit);
  QFETCH(QStringList, answers);
  QTemporaryDir home;
  QVERIFY(home.isValid());
  const QString folder = home.filePath("config/Orvantek/Corvex");

  const Ended ended = Run(QStringList{edit} + answers + QStringList{home.path()});
  const QString said = ended.lines.join("\n") + "\nstandard error: " + ended.errors;
  QVERIFY2(ended.status == 0, qPrintable(QString("status %1:\n%2").arg(ended.status).arg(said)));
  QVERIFY2(ended.lines.endsWith("ended"), qPrintable(said));
  QVERIFY2(Starting(ended.lines, "no button").isEmpty(), qPrintable(said));

  const QStringList alerts = Starting(ended.lines, "alert");
  QCOMPARE(alerts.size(), answers.size());
  if (edit == "edit")
    QVERIFY2(alerts.front().startsWith(QString::fromStdString(LocMessage::CurrenciesUnsaved()) + " | "),
             qPrintable(alerts.front()));
  const QString failed = alerts.back();
  for (const QString& file : {QString("CorvexPreferences.plist"), QString("CorvexValues.plist")})
    QVERIFY2(failed.contains(QString("\"%1\" could not be saved in the folder \"%2\"").arg(file, folder)),
             qPrintable(failed));
  QVERIFY2(failed.contains("Reason: no space left on the disk."), qPrintable(failed));
  QVERIFY2(failed.contains("Go back to free some space"), qPrintable(failed));
  QVERIFY2(failed.endsWith("| Go Back, Quit Anyway") || failed.endsWith("| Quit Anyway, Go Back"), qPrintable(failed));

  const QStringList running = Starting(ended.lines, "running");
  const Ended next = Run({"show", home.path()});
  QVERIFY2(next.status == 0, qPrintable(next.lines.join("\n") + next.errors));
  const QStringList kept = Starting(next.lines, "kept");
  QCOMPARE(kept.size(), 1);
  if (answers.back() == "Quit Anyway") {
    QVERIFY2(running.isEmpty(), qPrintable(said));
    // Nothing was written: the next start knows neither the edit nor the loan.
    QVERIFY2(kept.front().startsWith("AED=") && !kept.front().startsWith("AED=QQ"), qPrintable(kept.front()));
    QVERIFY2(!kept.front().contains("100000"), qPrintable(kept.front()));
  } else {
    // Went back with what the user has; the next quit wrote it.
    QCOMPARE(running.size(), 1);
    QVERIFY2(running.front().contains("100000"), qPrintable(running.front()));
    QCOMPARE(running.front().startsWith("AED=QQ"), edit == "edit");
    QCOMPARE(kept.front(), running.front());
  }
  const QStringList left = QDir(folder).entryList({"*.corvexsave-*"}, QDir::Files | QDir::Hidden);
  QCOMPARE(left, QStringList());
}

// A start and a quit write the files; the next start changes nothing and quits on a full disk:
// nothing is asked, and the program ends with status 0.
void QuitFullDiskTest::anUnchangedQuitOnAFullDiskAsksNothing() {
  QTemporaryDir home;
  QVERIFY(home.isValid());
  const Ended settled = Run({"settle", home.path()});
  QVERIFY2(settled.status == 0 && Starting(settled.lines, "alert").isEmpty(),
           qPrintable(settled.lines.join("\n") + settled.errors));
  const QString folder = home.filePath("config/Orvantek/Corvex");
  QVERIFY(QFileInfo::exists(folder + "/CorvexPreferences.plist") && QFileInfo::exists(folder + "/CorvexValues.plist"));

  const Ended ended = Run({"unchanged", home.path()});
  const QString said = ended.lines.join("\n") + "\nstandard error: " + ended.errors;
  QVERIFY2(ended.status == 0, qPrintable(QString("status %1:\n%2").arg(ended.status).arg(said)));
  QVERIFY2(Starting(ended.lines, "alert").isEmpty(), qPrintable(said));
  QVERIFY2(ended.lines.endsWith("ended"), qPrintable(said));
}

// The settings folder is not made yet, and the configuration folder is on a read-only disk (a
// read-only mount of the test's own, where the machine allows one): the quit's one alert names both
// files, tells the disk as read-only, advises making it writable, in the interface language.
void QuitFullDiskTest::aReadOnlyDiskIsToldAsReadOnly_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("quitAnyway");
  QTest::addColumn<QString>("told");
  QTest::newRow("English")
      << "en"
      << "en_US.UTF-8"
      << "Quit Anyway"
      << "Reason: the disk is read-only. The changes since the last save are not kept on the disk. "
         "/  / Go back to make the disk writable, then quit again; or quit anyway and lose these "
         "changes. | ";
  QTest::newRow("German") << "de"
                          << "de_DE.UTF-8"
                          << "Trotzdem beenden"
                          << "Grund: der Datenträger ist schreibgeschützt. Die Änderungen seit dem letzten Sichern "
                             "bleiben nicht auf dem Datenträger erhalten. /  / Gehen Sie zurück, um den Datenträger "
                             "beschreibbar zu machen, und beenden Sie dann erneut; oder beenden Sie trotzdem und "
                             "verlieren diese Änderungen. | ";
}

void QuitFullDiskTest::aReadOnlyDiskIsToldAsReadOnly() {
  QFETCH(QString, language);
  QFETCH(QString, locale);
  QFETCH(QString, quitAnyway);
  QFETCH(QString, told);
  QTemporaryDir home;
  QVERIFY(home.isValid());
  const QString config = home.filePath("config");
  QVERIFY(QDir().mkpath(config));
  QString why;
  const QStringList readOnly = restricted::WithReadOnlyFolder(config, why);
  if (readOnly.isEmpty()) QSKIP(qPrintable(why));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LANGUAGE", language);
  environment.insert("LC_ALL", locale);
  environment.insert("LANG", locale);
  const Ended ended = Run({"read-only", quitAnyway, home.path()}, readOnly, environment);
  const QString said = ended.lines.join("\n") + "\nstandard error: " + ended.errors;
  QVERIFY2(ended.status == 0 && ended.lines.endsWith("ended"), qPrintable(said));
  const QStringList alerts = Starting(ended.lines, "alert");
  QCOMPARE(alerts.size(), 1);
  const QString folder = config + "/Orvantek/Corvex";
  for (const QString& file : {QString("CorvexPreferences.plist"), QString("CorvexValues.plist")})
    QVERIFY2(alerts.front().contains(file) && alerts.front().contains(folder), qPrintable(alerts.front()));
  QVERIFY2(alerts.front().contains(" | " + told), qPrintable(alerts.front()));
  QVERIFY(!QFileInfo::exists(config + "/Orvantek"));
}

int main(int argc, char** argv) {
  if (argc >= 4 && QByteArray(argv[1]) == "--program") {
    int programArgc = 1;
    QStringList answers;
    for (int k = 3; k < argc - 1; ++k) answers << QString::fromUtf8(argv[k]);
    return RunProgram(programArgc, argv, argv[2], answers, QString::fromLocal8Bit(argv[argc - 1]));
  }
  // This test and the programs it starts speak English unless a row says otherwise.
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANG", "C.UTF-8");
  qputenv("LANGUAGE", "en");
  QApplication application(argc, argv);
  QuitFullDiskTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_quitfulldisk.moc"
