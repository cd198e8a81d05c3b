// SIGTERM and SIGHUP, which a logout or a shutdown sends to the programs still open, and SIGINT,
// which Ctrl+C sends to the program in the foreground of its terminal, end the
// program as its Quit command does, from every place where it waits: status 0, and the next
// start shows what was typed, also what was typed after the start-up's alert returned. The
// program runs in a process of its own, built as the real one is. An alert or a question waiting
// for its answer (one of the start-up, before the main loop, or one in the loop: the currencies
// window's question about its unsaved edits, the rate-table editor's questions whether to delete
// a period or a table, the file and print dialogs' questions whether to replace a file, the
// quit's failed save) is answered with the button that keeps what the user has and carries out
// nothing the user has not confirmed, and written once to standard error with its answer: the
// edits are saved, also those kept by Review Changes, and nothing is deleted or replaced. The
// preferences window is cancelled, so its change nobody saved is not there at the next start; the
// date-options sheet, the file dialog and a printout under way close as their Cancel closes them;
// and a second signal at any moment after the first changes nothing.
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "alertmarks.h"
#include "app/application.h"
#include "app/appmainwindow.h"
#include "app/wprefs.h"
#include "currencies/wcurrencies.h"
#include "installmentloan.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "pdfprinting.h"
#include "platform/services.h"
#include "plist/safefile.h"
#include "qt/program.h"
#include "qt/qtprinting.h"
#include "tables/tablesfolder.h"
#include "tables/wvariableinteresteditfilename.h"
#include "tables/wvariableinterestedittable.h"
#include "temporaryhome.h"

namespace {

// The texts of the inputs and the results the main window shows, on one line.
std::string Shown(WMain& w) {
  std::string line;
  for (int k = 0; k < 6; ++k) line += w.FieldInput(k).Text() + "|";
  for (int k = 0; k < 4; ++k) line += w.BevelButtonResult(k).Result() + "|";
  return line;
}

// What the program keeps besides the window's values that a row changes: the symbol of the
// United Arab Emirates dirham, the preference to copy values between calculations and the rate
// tables, each with its size.
std::string Kept(App::Application& a) {
  const auto& iso = a.Currencies().iso;
  const auto aed = std::find(iso.begin(), iso.end(), "AED");
  const std::string symbol = aed == iso.end() ? "none" : a.Currencies().symbol[aed - iso.begin()];
  std::string tables;
  if (const auto folder = MTables::GetTablesFolderLocation(a.RateTables())) {
    const QStringList names = QDir(QString::fromStdString(folder->string())).entryList(QDir::Files);
    for (const QString& name : names)
      tables += (tables.empty() ? "" : ",") + name.toStdString() + ":" +
                std::to_string(std::filesystem::file_size(*folder / name.toStdString()));
  }
  return "AED=" + symbol + " copy=" + (a.Prefs().copyValuesOnSwitch ? "1" : "0") + " tables=" + tables;
}

// The currencies window of Ctrl+Alt+C with the dirham's symbol changed to "QQ" and not saved.
WCurrencies* CurrencyEdited(App::Application& a) {
  a.EditCurrencies();
  WCurrencies* currencies = a.CurrenciesWindow().OpenWindow();
  const auto& iso = a.Currencies().iso;
  currencies->working.symbol[std::find(iso.begin(), iso.end(), "AED") - iso.begin()] = "QQ";
  currencies->SetDirty(true);
  return currencies;
}

// Calls `act` once a dialog of the kind is in front, from the loop that runs it.
template <class Dialog>
void WhenInFront(std::function<void(Dialog*)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll->stop();
    poll->deleteLater();
    act(dialog);
  });
  poll->start(20);
}

// The file of the home folder that a save or a printout is asked to replace, with what it held.
constexpr char kThere[] = "what the file held";
void PutThere(const QString& file) {
  QFile there(file);
  if (there.open(QIODevice::WriteOnly)) there.write(kThere);
}
// What a save or a printout that went ahead writes into the file.
void Replace(const QString& file) {
  QFile replaced(file);
  if (replaced.open(QIODevice::WriteOnly)) replaced.write("replaced");
}

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// The alert of the program in front, or nullptr.
QMessageBox* AlertInFront() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

// A long schedule that prints into a file of the home folder and waits after its first pages.
struct HeldPrintout {
  explicit HeldPrintout(const QString& home) {
    printing.file = home + "/print.pdf";
    printing.held = true;
  }
  void Print(WMain& w) {
    MPrinting::InstallPrintingSystem(&printing);
    App::Application::Current()->Output().pageSetup =
        qtui::QtPrintingSystem::SetupOf(*pdfprinting::PdfPrinting::Printer(printing.file));
    PutLongSchedule(w, 400);
    w.PrintResults();
  }
  static bool Waiting() {
    if (qtui::QtPrintJob::Running() == 0) return false;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* progress = qobject_cast<QProgressDialog*>(widget); progress && progress->isVisible())
        return progress->value() >= pdfprinting::HeldJob::kPagesBeforeHeld;
    return false;
  }
  pdfprinting::PdfJobs printing;
};

// The program in the child process, in `home`, as main() runs it. Once the start-up returned it
// types the installment loan, prepares what the place needs (a table "Mine", a file to be
// replaced), and writes "typed" with what the window shows and "kept" with Kept(); then it goes
// to the waiting place `place`, writes "ready" there (with the text of the alert in front) and
// waits for the signal. "startup": the waiting place is the alert of the start-up (the parent
// damaged the preferences file), before the loan is typed. "show": writes "shown" and "kept" once
// the window calculated, and ends without the quit sequence.
int RunProgram(int argc, char** argv, const QString& place, const QString& home) {
  QApplication application(argc, argv);
  UseTemporaryHome(home);
  // Outlives the program, as the program's own printing system does.
  HeldPrintout printout(home);
  std::function<bool()> ready;
  QTimer readiness;
  QObject::connect(&readiness, &QTimer::timeout, [&] {
    if (!ready || !ready()) return;
    ready = nullptr;
    QMessageBox* alert = AlertInFront();
    // The alert's text without the marks of where its lines may break.
    const QString shown = alert ? alertmarks::WithoutMarks(alert->text()) : QString();
    Say("ready " + shown.section('\n', 0, 0).toStdString());
  });
  readiness.start(20);
  if (place == "startup") ready = [] { return AlertInFront() != nullptr; };

  qtui::Program program;
  if (!program.Start()) return 1;
  App::Application& a = program.Application();
  WMain& w = MainWindowOf(*a.MainWindow());
  // The saves of the preferences fail as on a full disk, from the quit of place "failedsave" on.
  std::unique_ptr<plistfiles::SaveFault> diskFull;
  if (place != "show") {
    // The window calculates as the last key is typed.
    TypeInstallmentLoan(w);
    if (place == "table") {
      // A table of the user's beside the default one, as Ctrl+N in the editor makes it.
      const auto tables = MTables::GetTablesFolderLocation(a.RateTables());
      const std::filesystem::path defaultTable = std::filesystem::directory_iterator(*tables)->path();
      std::filesystem::copy_file(defaultTable, *tables / "Mine");
    } else if (place == "replace") {
      PutThere(home + "/Loan.txt");
    } else if (place == "printreplace") {
      PutThere(home + "/Loan.pdf");
    }
    Say("typed " + Shown(w));
    Say("kept " + Kept(a));
  }

  // The waiting place is entered from the main loop.
  QTimer watch;
  bool told = false;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (told || !w.cv->ResultsCalculated) return;
    told = true;
    if (place == "show") {
      Say("shown " + Shown(w));
      Say("kept " + Kept(a));
      QCoreApplication::exit(0);
    } else if (place == "main") {
      ready = [] { return true; };
    } else if (place == "alert") {
      ready = [] { return AlertInFront() != nullptr; };
      platform::AlertRequest alert;
      alert.message = "A question in the loop";
      alert.cancelCaption = "Cancel";
      platform::Alerts().Show(alert);
    } else if (place == "sheet") {
      ready = [] { return true; };
      w.ShowDateOptions();
    } else if (place == "currencies") {
      // Ctrl+W over an edit not saved: the window asks about it.
      WCurrencies* currencies = CurrencyEdited(a);
      ready = [] { return AlertInFront() != nullptr; };
      currencies->Close();
    } else if (place == "reviewed") {
      // The same question answered Review Changes: the window stays open with the edit.
      WCurrencies* currencies = CurrencyEdited(a);
      WhenInFront<QMessageBox>([](QMessageBox* question) {
        for (QAbstractButton* button : question->buttons())
          if (button->text() == "Review Changes") button->click();
      });
      ready = [&a] { return AlertInFront() == nullptr && a.CurrenciesWindow().OpenWindow() != nullptr; };
      currencies->Close();
    } else if (place == "period") {
      // Ctrl+T, the default table's period, Delete: the editor asks whether to delete it.
      a.Router().Choose("FileVariableInterestTables");
      WVariableInterestEditTable* editor = a.TableEditor().OpenEditor();
      editor->EditTableList.SetListIndex(0);
      ready = [] { return AlertInFront() != nullptr; };
      editor->DeletePeriodButton.Push();
    } else if (place == "table") {
      // File > Delete Table, "Mine", Return: the dialog asks whether to delete it.
      a.Router().Choose("FileVariableInterestTables");
      a.Router().Choose("FileDeleteTable");
      WVariableInterestEditFilename* dialog = a.TableEditor().OpenEditor()->TableNameDialog();
      const auto& names = a.RateTables().editTables;
      dialog->FilenameList.SetListIndex(
          static_cast<int>(std::find(names.begin(), names.end(), "Mine") - names.begin()) - 1);
      ready = [] { return AlertInFront() != nullptr; };
      dialog->OKButton.Push();
    } else if (place == "replace") {
      // A save over a file that is there: the file dialog asks whether to replace it.
      WhenInFront<QFileDialog>([](QFileDialog* dialog) { QMetaObject::invokeMethod(dialog, "accept"); });
      ready = [] { return AlertInFront() != nullptr; };
      platform::SaveFileRequest request;
      request.proposedName = "Loan.txt";
      request.folder = home.toStdString();
      if (const auto file = platform::TheFileDialogs().AskSaveFile(request))
        Replace(QString::fromStdString(file->string()));
    } else if (place == "printreplace") {
      // A printout into a file that is there: the print dialog asks whether to overwrite it.
      QPrinter printer;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(home + "/Loan.pdf");
      QPrintDialog dialog(&printer);
      WhenInFront<QPrintDialog>([](QPrintDialog* shown) {
        if (auto* buttons = shown->findChild<QDialogButtonBox*>()) buttons->button(QDialogButtonBox::Ok)->click();
      });
      ready = [] { return AlertInFront() != nullptr; };
      if (dialog.exec() == QDialog::Accepted) Replace(printer.outputFileName());
    } else if (place == "failedsave") {
      // Ctrl+Q over a full disk: the quit's failed save asks whether to go back or quit anyway.
      diskFull = std::make_unique<plistfiles::SaveFault>(plistfiles::SaveFault::Step::Write, ENOSPC,
                                                         "CorvexPreferences.plist");
      ready = [] { return AlertInFront() != nullptr; };
      a.Router().Choose("FileQuit");
    } else if (place == "preferences") {
      const bool before = a.Prefs().copyValuesOnSwitch;
      a.Router().Choose("EditPreferences");
      WPrefs::Current()->CheckCopyValues.SetValue(!before);
      ready = [&a, before] {
        return WPrefs::Current() && WPrefs::Current()->Visible() && a.Prefs().copyValuesOnSwitch != before;
      };
    } else if (place == "file") {
      ready = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; };
      platform::SaveFileRequest request;
      request.proposedName = "Loan.txt";
      platform::TheFileDialogs().AskSaveFile(request);
    } else if (place == "print") {
      ready = &HeldPrintout::Waiting;
      printout.Print(w);
    }
  });
  watch.start(20);
  return program.Run();
}

// The first line of `lines` after `word`, without the word.
QString After(const QStringList& lines, const QString& word) {
  for (const QString& line : lines)
    if (line.startsWith(word + " ") || line == word) return line.mid(word.size() + 1);
  return "(no " + word + ")";
}

// A preferences file cut to half its length, as a crash in its write would leave it.
void DamagePreferences(const QString& home) {
  const QString folder = home + "/config/Orvantek/Corvex";
  QDir().mkpath(folder);
  const QByteArray whole =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n\t<key>General</key>\n\t<dict>\n\t\t<key>CopyValues</key>\n\t\t<true/>\n"
      "\t</dict>\n</dict>\n</plist>\n";
  QFile file(folder + "/CorvexPreferences.plist");
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(whole.left(whole.size() / 2));
}

}  // namespace

class EndSignalsTest : public QObject {
  Q_OBJECT
private slots:
  void anEndSignalKeepsWhatWasTypedAndEndsWithStatusZero_data();
  void anEndSignalKeepsWhatWasTypedAndEndsWithStatusZero();
  void aProgramStartedWithSigintIgnoredKeepsItIgnored();

private:
  struct Ended {
    // Empty when the program said "ready" and then ended by itself with status 0.
    QString failure;
    QStringList lines;
    QString errors;
  };
  // Runs the program at `place` in `home`; once it is ready, sends it `first` (none: 0) and, when
  // given, `second` gapMs later, or every -gapMs until it ends when gapMs is negative; then waits
  // until it ends.
  static Ended Run(const QString& place, const QString& home, int first, int second = 0, int gapMs = 0);
};

EndSignalsTest::Ended EndSignalsTest::Run(const QString& place, const QString& home, int first, int second, int gapMs) {
  Ended ended;
  QProcess child;
  // SIGINT as a terminal gives its program in the foreground, whatever this test was given (a
  // script's background job has it ignored).
  child.setChildProcessModifier([] { std::signal(SIGINT, SIG_DFL); });
  child.start(QCoreApplication::applicationFilePath(), {"--program", place, home});
  if (!child.waitForStarted()) {
    ended.failure = "not started: " + child.errorString();
    return ended;
  }
  auto readLines = [&] {
    while (child.canReadLine()) ended.lines << QString::fromUtf8(child.readLine()).trimmed();
  };
  const QString waitFor = first != 0 ? "ready" : "shown";
  QDeadlineTimer deadline(60000);
  while (
      !deadline.hasExpired() && child.state() == QProcess::Running &&
      !std::any_of(ended.lines.begin(), ended.lines.end(), [&](const QString& l) { return l.startsWith(waitFor); })) {
    child.waitForReadyRead(100);
    readLines();
  }
  if (deadline.hasExpired()) child.kill();
  if (first != 0 && child.state() == QProcess::Running) {
    ::kill(static_cast<pid_t>(child.processId()), first);
    if (second != 0 && gapMs >= 0) {
      QThread::msleep(static_cast<unsigned long>(gapMs));
      ::kill(static_cast<pid_t>(child.processId()), second);
    }
    // Over the whole of the ending, up to the process's exit.
    while (second != 0 && gapMs < 0 && !deadline.hasExpired() && !child.waitForFinished(-gapMs))
      ::kill(static_cast<pid_t>(child.processId()), second);
  }
  if (child.state() != QProcess::NotRunning && !child.waitForFinished(60000)) {
    child.kill();
    child.waitForFinished();
    ended.failure = "did not end";
  }
  readLines();
  ended.lines << QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  ended.errors = QString::fromUtf8(child.readAllStandardError());
  if (ended.failure.isEmpty() && (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0))
    ended.failure = QString("ended with status %1 (%2)")
                        .arg(child.exitCode())
                        .arg(child.exitStatus() == QProcess::NormalExit ? "normal" : "crash");
  if (ended.failure.isEmpty() && After(ended.lines, waitFor).startsWith("(no ")) ended.failure = "never " + waitFor;
  if (!ended.failure.isEmpty())
    ended.failure += "; it said: " + ended.lines.join(" / ") + "; standard error: " + ended.errors;
  return ended;
}

void EndSignalsTest::anEndSignalKeepsWhatWasTypedAndEndsWithStatusZero_data() {
  QTest::addColumn<QString>("place");
  QTest::addColumn<int>("first");
  QTest::addColumn<int>("second");
  QTest::addColumn<int>("gapMs");
  const struct {
    const char* place;
    const char* words;
  } places[] = {
      {"main", "the main window alone"},
      {"startup", "an alert of the start-up, before the main loop"},
      {"alert", "an alert waiting for its answer"},
      {"currencies", "the currencies window's question about its edit"},
      {"reviewed", "the currencies window's edit kept by Review Changes"},
      {"period", "the rate-table editor's question whether to delete a period"},
      {"table", "File > Delete Table's question whether to delete a table"},
      {"replace", "the file dialog's question whether to replace a file"},
      {"printreplace", "the print dialog's question whether to overwrite its file"},
      {"failedsave", "the quit's failed save of the preferences"},
      {"preferences", "the preferences window with a change not saved"},
      {"sheet", "the date-options sheet open"},
      {"file", "the file dialog open"},
      {"print", "a printout under way"},
  };
  // A drag of schedule rows has no row: under the offscreen platform a drag ends as it starts,
  // without the loop of its own that the signal cancels on a desktop.
  for (const auto& p : places) {
    QTest::addRow("SIGTERM, %s", p.words) << p.place << int(SIGTERM) << 0 << 0;
    QTest::addRow("SIGHUP, %s", p.words) << p.place << int(SIGHUP) << 0 << 0;
    QTest::addRow("SIGINT, %s", p.words) << p.place << int(SIGINT) << 0 << 0;
  }
  // The second signal comes while the first one's quit runs or the program goes.
  for (const int gap : {1, 5, 10, 15, 20, 25, 30, 40, 50})
    QTest::addRow("SIGTERM, then %s %d ms later", gap % 2 == 0 ? "SIGHUP" : "SIGTERM", gap)
        << "main" << int(SIGTERM) << (gap % 2 == 0 ? int(SIGHUP) : int(SIGTERM)) << gap;
  for (const int gap : {1, 10, 30})
    QTest::addRow("SIGTERM, then SIGINT %d ms later", gap) << "main" << int(SIGTERM) << int(SIGINT) << gap;
  QTest::addRow("SIGTERM, then SIGHUP every millisecond until it ended") << "main" << int(SIGTERM) << int(SIGHUP) << -1;
  QTest::addRow("SIGINT, then SIGINT every millisecond until it ended") << "main" << int(SIGINT) << int(SIGINT) << -1;
  QTest::addRow("SIGHUP over the currencies window's question, then SIGTERM every millisecond until it ended")
      << "currencies" << int(SIGHUP) << int(SIGTERM) << -1;
  QTest::addRow("SIGTERM over the quit's failed save, then SIGHUP every millisecond until it ended")
      << "failedsave" << int(SIGTERM) << int(SIGHUP) << -1;
}

void EndSignalsTest::anEndSignalKeepsWhatWasTypedAndEndsWithStatusZero() {
  QFETCH(QString, place);
  QFETCH(int, first);
  QFETCH(int, second);
  QFETCH(int, gapMs);
  QTemporaryDir home;
  QVERIFY(home.isValid());
  if (place == "startup") DamagePreferences(home.path());

  const Ended ended = Run(place, home.path(), first, second, gapMs);
  QVERIFY2(ended.failure.isEmpty(), qPrintable(ended.failure));
  // The field typed into last shows its number without thousands separators until it is left.
  const QString typed = After(ended.lines, "typed").remove(',');
  QVERIFY2(typed.contains("599.55"), qPrintable(typed));
  // The file that the save or the printout would have replaced holds what it held.
  for (const QString& there : {QString("Loan.txt"), QString("Loan.pdf")}) {
    QFile file(home.filePath(there));
    if (file.open(QIODevice::ReadOnly)) QCOMPARE(file.readAll(), QByteArray(kThere));
  }

  const Ended next = Run("show", home.path(), 0);
  QVERIFY2(next.failure.isEmpty(), qPrintable(next.failure));
  QCOMPARE(After(next.lines, "shown").remove(','), typed);
  // The currency edit was saved as the question's Save Changes saves it, also after Review
  // Changes; the preference nobody saved went back; no table or period was deleted.
  QString kept = After(ended.lines, "kept");
  if (place == "currencies" || place == "reviewed") kept.replace(QRegularExpression("AED=\\S*"), "AED=QQ");
  QCOMPARE(After(next.lines, "kept"), kept);
  // The settings' folder holds no temporary file of a save.
  const QStringList left =
      QDir(home.filePath("config/Orvantek/Corvex")).entryList({"*.corvexsave-*"}, QDir::Files | QDir::Hidden);
  QCOMPARE(left, QStringList());

  // An alert in front was answered as the quit answers the alerts it meets: written to standard
  // error once, with the answer that keeps what the user has.
  const QString alert = After(ended.lines, "ready");
  if (!alert.isEmpty())
    QVERIFY2(ended.errors.count("Corvex: " + alert) == 1,
             qPrintable(QString("\"%1\" not written once in: %2").arg(alert, ended.errors)));
  const QHash<QString, QString> answers{
      {"startup", "OK"},
      {"alert", "Cancel"},
      {"currencies", "Save Changes"},
      {"reviewed", "Save Changes"},
      {"period", "Cancel"},
      {"table", "Cancel"},
      {"replace", "No"},
      {"printreplace", "No"},
      {"failedsave", "Quit Anyway"},
  };
  if (answers.contains(place)) {
    const QString answered = "Corvex: answered \"" + answers[place] + "\"";
    QVERIFY2(ended.errors.count(answered) == 1, qPrintable(answered + " not written once in: " + ended.errors));
  }
}

// A program that a shell starts in the background has SIGINT ignored, so that Ctrl+C in the
// terminal reaches only the program in its foreground: it keeps it ignored and runs on, and
// SIGTERM then ends it as always.
void EndSignalsTest::aProgramStartedWithSigintIgnoredKeepsItIgnored() {
  QTemporaryDir home;
  QVERIFY(home.isValid());
  QProcess child;
  child.setChildProcessModifier([] { std::signal(SIGINT, SIG_IGN); });
  child.start(QCoreApplication::applicationFilePath(), {"--program", "main", home.path()});
  QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
  QStringList lines;
  QDeadlineTimer deadline(60000);
  while (!lines.join('\n').contains("ready") && child.state() == QProcess::Running && !deadline.hasExpired()) {
    child.waitForReadyRead(100);
    while (child.canReadLine()) lines << QString::fromUtf8(child.readLine()).trimmed();
  }
  QVERIFY2(lines.join('\n').contains("ready"), qPrintable(lines.join(" / ")));
  QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGINT), 0);
  QVERIFY2(!child.waitForFinished(500), "SIGINT, ignored as the program started, ended it");
  QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGTERM), 0);
  QVERIFY(child.waitForFinished(60000));
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), 0);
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
