// SIGTERM and SIGHUP, which a logout or a shutdown sends to the programs still open, end the
// program as its Quit command does, from every place where it waits: status 0, and the next
// start shows what was typed, also what was typed after the start-up's alert returned. The
// program runs in a process of its own, built as the real one is. An alert waiting for its
// answer (one of the start-up, before the main loop, or one in the loop, the currencies window's
// question about its unsaved edits) is answered with its default button and written to standard
// error; the preferences window is cancelled, so its change nobody saved is not there at the
// next start; the date-options sheet, the file dialog and a printout under way close as their
// Cancel closes them; and a second signal at any moment after the first changes nothing.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "app/wprefs.h"
#include "currencies/wcurrencies.h"
#include "installmentloan.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "pdfprinting.h"
#include "platform/services.h"
#include "qt/program.h"
#include "qt/qtprinting.h"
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
// United Arab Emirates dirham and the preference to copy values between calculations.
std::string Kept(App::Application& a) {
  const auto& iso = a.Currencies().iso;
  const auto aed = std::find(iso.begin(), iso.end(), "AED");
  const std::string symbol = aed == iso.end() ? "none" : a.Currencies().symbol[aed - iso.begin()];
  return "AED=" + symbol + " copy=" + (a.Prefs().copyValuesOnSwitch ? "1" : "0");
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
// types the installment loan and writes "typed" with what the window shows and "kept" with
// Kept(); then it goes to the waiting place `place`, writes "ready" there (with the text of the
// alert in front) and waits for the signal. "startup": the waiting place is the alert of the
// start-up (the parent damaged the preferences file), before the loan is typed. "show": writes
// "shown" and "kept" once the window calculated, and ends without the quit sequence.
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
    // The alert's text without the places where it may break a long name (zero-width spaces).
    const QString shown = alert ? alert->text().remove(QChar(0x200B)) : QString();
    Say("ready " + shown.section('\n', 0, 0).toStdString());
  });
  readiness.start(20);
  if (place == "startup") ready = [] { return AlertInFront() != nullptr; };

  qtui::Program program;
  if (!program.Start()) return 1;
  App::Application& a = program.Application();
  WMain& w = MainWindowOf(*a.MainWindow());
  if (place != "show") {
    // The window calculates as the last key is typed.
    TypeInstallmentLoan(w);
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
      a.EditCurrencies();
      WCurrencies* currencies = a.CurrenciesWindow().OpenWindow();
      const auto& iso = a.Currencies().iso;
      currencies->working.symbol[std::find(iso.begin(), iso.end(), "AED") - iso.begin()] = "QQ";
      currencies->SetDirty(true);
      ready = [] { return AlertInFront() != nullptr; };
      currencies->Close();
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
  }
  // The second signal comes while the first one's quit runs or the program goes.
  for (const int gap : {1, 5, 10, 15, 20, 25, 30, 40, 50})
    QTest::addRow("SIGTERM, then %s %d ms later", gap % 2 == 0 ? "SIGHUP" : "SIGTERM", gap)
        << "main" << int(SIGTERM) << (gap % 2 == 0 ? int(SIGHUP) : int(SIGTERM)) << gap;
  QTest::addRow("SIGTERM, then SIGHUP every millisecond until it ended") << "main" << int(SIGTERM) << int(SIGHUP) << -1;
  QTest::addRow("SIGHUP over the currencies window's question, then SIGTERM every millisecond until it ended")
      << "currencies" << int(SIGHUP) << int(SIGTERM) << -1;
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
  // An alert in front was answered as the quit answers the alerts it meets: written to standard
  // error.
  const QString alert = After(ended.lines, "ready");
  if (!alert.isEmpty())
    QVERIFY2(ended.errors.contains("Corvex: " + alert), qPrintable(alert + " not in: " + ended.errors));

  const Ended next = Run("show", home.path(), 0);
  QVERIFY2(next.failure.isEmpty(), qPrintable(next.failure));
  QCOMPARE(After(next.lines, "shown").remove(','), typed);
  // The currency edit was saved as the question's default button saves it; the preference
  // nobody saved went back.
  QString kept = After(ended.lines, "kept");
  if (place == "currencies") kept.replace(QRegularExpression("AED=\\S*"), "AED=QQ");
  QCOMPARE(After(next.lines, "kept"), kept);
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
