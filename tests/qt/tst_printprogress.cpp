// A printout from the print dialog prints its pages from the event loop, a page at a time: the
// windows keep drawing while a long schedule prints, its progress shows with Cancel, a cancel
// stops the job and leaves no file (an older file of the name stays as it was), a job left to
// run prints every page, the same pages as a job drawn at once, and a job whose file cannot be
// written whole (a full disk) keeps the older file and says why.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "installmentloan.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "mainwindow/printing/printjob.h"
#include "menuactions.h"
#include "pdfprinting.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include "plist/safefile.h"
#include "qt/printhold.h"
#include "qt/program.h"
#include "qt/qtdesktop.h"
#include "qt/qtmenubar.h"
#include "qt/qtprinting.h"
#include "qt/windowhost.h"
#include "temporaryhome.h"
#include "texts/localizedstring.h"
#include "widgets/mprinting.h"

namespace {

using pdfprinting::PdfJobs;

int PdfPageCount(const QString& pdf) {
  const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(pdfprinting::RunTool("pdfinfo", {pdf}));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QProgressDialog* ProgressDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

// Counts the paint events of a window's widgets.
class PaintCounter : public QObject {
public:
  explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int paints = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        (watched == window_ || window_->isAncestorOf(static_cast<QWidget*>(watched))))
      ++paints;
    return QObject::eventFilter(watched, event);
  }

private:
  QWidget* window_;
};

}  // namespace

class PrintProgressTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void thePrintCommandLeavesEveryStepToTheEventLoop();
  void aCancelAfterTheFirstPagesStopsThePrinting();
  void theWindowThatPrintsTakesNoInputButWhatEndsIt();
  void aMenuOpenAsThePrintoutEndsShowsItsItemsAsTheyNowAre();
  void aJobLeftToRunPrintsEveryPage();
  void aCancelledPrintToAFileLeavesNoFile_data();
  void aCancelledPrintToAFileLeavesNoFile();
  void aJobInSlicesPrintsThePagesOfAJobDrawnAtOnce();
  void theProgressIsInTheUsersLanguage();
  void aPrintIntoAFolderThatFillsKeepsTheEarlierFile_data();
  void aPrintIntoAFolderThatFillsKeepsTheEarlierFile();

private:
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }
  qtui::WindowHost& Host() { return *program_->Hosts().HostOf(Main()); }
  // The window's schedule as `rows` rows of the details table.
  void ScheduleOf(int rows);
  // The temporary files of printouts left in the home folder.
  QStringList Temporaries() const {
    return QDir(home_.path()).entryList({"*.corvexsave-*"}, QDir::Files | QDir::Hidden);
  }
  // Starts a long printout into file and cancels it once a few pages are done.
  void PrintAndCancel(const QString& file);

  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
  PdfJobs printing_;
  int countedPages_ = 0;
};

void PrintProgressTest::initTestCase() {
  QVERIFY2(!QStandardPaths::findExecutable("pdfinfo").isEmpty(), "pdfinfo (poppler-utils) is missing");
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  program_ = std::make_unique<qtui::Program>([this](WMainSteps& steps) {
    BindMainWindowSteps(steps);
    // The page total of each printout, as its count leaves it in the run's page.
    steps.PrintCountPages.Bind([this](WMain& w, MPrinting::PrintPage& page) {
      PrintCountPages(w, page);
      countedPages_ = page.totalPages;
    });
  });
  QVERIFY(program_->Start());
  QVERIFY(QTest::qWaitForWindowExposed(&Host()));
  MPrinting::InstallPrintingSystem(&printing_);
  App::Application::Current()->Output().pageSetup =
      qtui::QtPrintingSystem::SetupOf(*pdfprinting::PdfPrinting::Printer(home_.filePath("setup.pdf")));

  WMain& w = Main();
  TypeInstallmentLoan(w);
  QTRY_VERIFY_WITH_TIMEOUT(w.cv->ResultsCalculated, 10000);
}

void PrintProgressTest::cleanupTestCase() {
  MPrinting::InstallPrintingSystem(nullptr);
  program_.reset();
}

void PrintProgressTest::ScheduleOf(int rows) { PutLongSchedule(Main(), rows); }

// The print dialog's Print returns to the event loop at once, even for a printout of one page:
// the text size, the page count and every page come from the event loop, after the windows had
// their turn. The window takes no input from the click on: the progress shows at once.
void PrintProgressTest::thePrintCommandLeavesEveryStepToTheEventLoop() {
  ScheduleOf(10);
  printing_.file = home_.filePath("later.pdf");
  countedPages_ = 0;
  Main().PrintResults();
  QCOMPARE(qtui::QtPrintJob::Running(), 1);
  QCOMPARE(countedPages_, 0);
  QVERIFY(!QFile::exists(printing_.file));
  QVERIFY(ProgressDialog() != nullptr);
  QVERIFY(qtui::PrintHold::Holds(&Host()));
  QTRY_VERIFY_WITH_TIMEOUT(qtui::QtPrintJob::Running() == 0, 10000);
  QCOMPARE(countedPages_, 1);
  QCOMPARE(PdfPageCount(printing_.file), 1);
  QVERIFY(ProgressDialog() == nullptr);
  Main().values->DetailShown = false;
}

void PrintProgressTest::aCancelAfterTheFirstPagesStopsThePrinting() {
  ScheduleOf(20000);
  printing_.file = home_.filePath("cancelled.pdf");
  countedPages_ = 0;
  Main().PrintResults();
  // The first slice is done; the pages are still to print. They are counted in the job's first
  // steps, which a slow machine may not finish in its first slice.
  QCOMPARE(qtui::QtPrintJob::Running(), 1);
  QTRY_VERIFY_WITH_TIMEOUT(countedPages_ > 0, 10000);
  const int total = countedPages_;
  QVERIFY2(total > 100, qPrintable(QString("pages: %1").arg(total)));

  // The window draws while the pages print.
  PaintCounter counter(&Host());
  QTimer redraw;
  connect(&redraw, &QTimer::timeout, &Host(), [this] { Host().update(); });
  redraw.start(50);
  QTRY_VERIFY_WITH_TIMEOUT(ProgressDialog() != nullptr, 10000);
  QProgressDialog* progress = ProgressDialog();
  QTRY_VERIFY_WITH_TIMEOUT(progress->value() >= 3, 10000);
  QTRY_VERIFY2_WITH_TIMEOUT(counter.paints > 0, "the window did not draw while printing", 10000);
  QCOMPARE(qtui::QtPrintJob::Running(), 1);
  QVERIFY(progress->maximum() == total);
  QVERIFY(progress->labelText().contains(QString("of %1").arg(total)));

  auto* cancel = progress->findChild<QPushButton*>();
  QVERIFY(cancel);
  QTest::mouseClick(cancel, Qt::LeftButton);
  QTRY_COMPARE(qtui::QtPrintJob::Running(), 0);
  redraw.stop();
  QVERIFY(ProgressDialog() == nullptr);
  // The job was stopped, not finished: it left no file, and no temporary one.
  QVERIFY(!QFile::exists(printing_.file));
  QCOMPARE(Temporaries(), QStringList());
  Main().values->DetailShown = false;
}

// What the window's fields show, on one line.
std::string FieldTexts(WMain& w) {
  std::string line;
  for (int k = 0; k < 6; ++k) line += w.FieldInput(k).Text() + "|";
  return line;
}

// The names of the enabled items of a menu.
QStringList EnabledItems(const QMenu& menu) {
  QStringList names;
  for (const QAction* action : menu.actions())
    if (action->isEnabled() && !action->isSeparator()) names << action->objectName();
  return names;
}

// While a printout prints, the window it prints from takes no input, as its pages read what it
// shows: keys and clicks that come through the window system change nothing, and its menus offer
// Quit alone. Once the printout ends, the window takes them again.
void PrintProgressTest::theWindowThatPrintsTakesNoInputButWhatEndsIt() {
  WMain& w = Main();
  QWindow* window = Host().windowHandle();
  QMenu* file = program_->Menus().MenuOf("FileMenu");
  QMenu* calculation = program_->Menus().MenuOf("CalculationMenu");
  QWidget* years = Host().ViewOf(w.FieldInput(3))->Widget();
  const QPoint inYears = years->mapTo(&Host(), years->rect().center());
  ScheduleOf(400);
  printing_.file = home_.filePath("held.pdf");
  printing_.held = true;
  auto release = qScopeGuard([this] { printing_.held = false; });
  Main().PrintResults();
  QTRY_VERIFY_WITH_TIMEOUT(ProgressDialog() && ProgressDialog()->value() >= pdfprinting::HeldJob::kPagesBeforeHeld,
                           10000);
  QVERIFY(qtui::PrintHold::Holds(&Host()));
  // The window stays the active one under its progress, as under a dialog: its activation steps
  // (which may calculate anew) do not run when the printout ends.
  QVERIFY(!w.DeActivated);

  const std::string fields = FieldTexts(w);
  const platform::Control* focused = w.Focus();
  QVERIFY(focused != &w.FieldInput(3));
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inYears);
  for (const Qt::Key key : {Qt::Key_7, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Delete}) QTest::keyClick(window, key);
  // A command's key does nothing there but quit or close: Ctrl+P would print the window anew.
  for (const Qt::Key key : {Qt::Key_A, Qt::Key_P}) QTest::keyClick(window, key, Qt::ControlModifier);
  QCOMPARE(FieldTexts(w), fields);
  QCOMPARE(qtui::QtPrintJob::Running(), 1);
  // The window brought to the front (its title bar, a window switcher) gives the keyboard back to
  // the progress.
  QSignalSpy keys(qApp, &QGuiApplication::focusWindowChanged);
  Host().activateWindow();
  QTRY_VERIFY(std::any_of(keys.begin(), keys.end(), [window](const QList<QVariant>& change) {
    return change.value(0).value<QWindow*>() == window;
  }));
  QTRY_VERIFY(QApplication::activeWindow() == ProgressDialog());
  // Where the window system keeps the keyboard from the progress, the window has it: nothing
  // changes when the keys are in its menubar either, as Alt alone puts them in the active window.
  const QPointer<QWindow> progress = ProgressDialog()->windowHandle();
  progress->setFlag(Qt::WindowDoesNotAcceptFocus);
  auto acceptFocus = qScopeGuard([progress] {
    if (progress) progress->setFlag(Qt::WindowDoesNotAcceptFocus, false);
  });
  Host().activateWindow();
  QTRY_VERIFY(QApplication::activeWindow() == &Host());
  QTest::qWait(50);
  QVERIFY(QApplication::activeWindow() == &Host());
  QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(window, Qt::Key_Alt, Qt::AltModifier);
  QVERIFY(Host().MenuBar()->hasFocus());
  QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(qtui::QtPrintJob::Running(), 1);
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(w.Focus() == focused);
  QVERIFY(Temporaries().size() == 1);

  QMenu* open = OpenedFromMenuBar(Host(), *file);
  QVERIFY(open == file);
  QCOMPARE(EnabledItems(*open), QStringList{"FileQuit"});
  QTest::keyClick(open->windowHandle(), Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(qtui::QtPrintJob::Running(), 1);
  open->close();
  open = OpenedFromMenuBar(Host(), *calculation);
  QVERIFY(open == calculation);
  QCOMPARE(EnabledItems(*open), QStringList());
  open->close();

  printing_.held = false;
  QTRY_VERIFY_WITH_TIMEOUT(qtui::QtPrintJob::Running() == 0, 60000);
  QVERIFY(!qtui::PrintHold::Holds(&Host()));
  open = OpenedFromMenuBar(Host(), *file);
  QVERIFY(open == file);
  QVERIFY(EnabledItems(*open).contains("FilePrintResults"));
  open->close();
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inYears);
  QVERIFY(w.Focus() == &w.FieldInput(3));
  Main().values->DetailShown = false;
}

// A menu opened while the printout prints, still open when the printout ends, offers what it
// offers without a printout: the main window's File menu, which offered Quit alone, and the
// Miscellaneous submenu of the currencies window's Calculation menu, whose calculations were
// disabled.
void PrintProgressTest::aMenuOpenAsThePrintoutEndsShowsItsItemsAsTheyNowAre() {
  QMenu* file = program_->Menus().MenuOf("FileMenu");
  QMenu* calculation = program_->Menus().MenuOf("CalculationMenu");
  App::Application& application = program_->Application();
  for (const bool inCurrencies : {false, true}) {
    ScheduleOf(400);
    printing_.file = home_.filePath("menu.pdf");
    printing_.held = true;
    auto release = qScopeGuard([this] { printing_.held = false; });
    QWidget* currencies = nullptr;
    if (inCurrencies) {
      application.Router().Choose("EditCurrencies");
      currencies = program_->Hosts().HostOf(*application.CurrenciesWindow().OpenWindow());
      QVERIFY(currencies);
      QTRY_VERIFY(currencies->isActiveWindow());
    }
    Host().activateWindow();
    QTRY_VERIFY(Host().isActiveWindow());
    Main().PrintResults();
    QTRY_VERIFY_WITH_TIMEOUT(ProgressDialog() && ProgressDialog()->value() >= pdfprinting::HeldJob::kPagesBeforeHeld,
                             10000);
    QMenu* shown = nullptr;
    const char* item = "FilePrintResults";
    if (inCurrencies) {
      // The user goes to the currencies window, whose menus offer what does not change the printout.
      currencies->activateWindow();
      QTRY_VERIFY(currencies->isActiveWindow());
      QVERIFY(OpenedFromMenuBar(*currencies, *calculation) == calculation);
      QAction* group = ActionNamed(calculation, "CalculationSubMiscellaneous");
      QVERIFY(group && group->isEnabled() && group->menu());
      ClickItem(*calculation, *group);
      QTRY_VERIFY(group->menu()->isVisible());
      shown = group->menu();
      item = "CalculationPerpetuity";
    } else {
      QVERIFY(OpenedFromMenuBar(Host(), *file) == file);
      shown = file;
      QCOMPARE(EnabledItems(*shown), QStringList{"FileQuit"});
    }
    QVERIFY2(!EnabledItems(*shown).contains(item), qPrintable(EnabledItems(*shown).join(' ')));
    printing_.held = false;
    QTRY_VERIFY_WITH_TIMEOUT(qtui::QtPrintJob::Running() == 0, 60000);
    QVERIFY(shown->isVisible());
    QTRY_VERIFY2(EnabledItems(*shown).contains(item), qPrintable(EnabledItems(*shown).join(' ')));
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (currencies) application.CurrenciesWindow().OpenWindow()->Close();
  }
  Main().values->DetailShown = false;
}

void PrintProgressTest::aJobLeftToRunPrintsEveryPage() {
  ScheduleOf(3000);
  printing_.file = home_.filePath("whole.pdf");
  countedPages_ = 0;
  Main().PrintResults();
  QTRY_VERIFY_WITH_TIMEOUT(qtui::QtPrintJob::Running() == 0, 60000);
  const int total = countedPages_;
  QVERIFY(total > 10);
  QCOMPARE(PdfPageCount(printing_.file), total);
  const QStringList pages = pdfprinting::RunTool("pdftotext", {"-layout", printing_.file, "-"}).split('\f');
  QVERIFY(pages.size() >= total);
  for (int p : {1, total / 2, total}) {
    QVERIFY2(pages[p - 1].contains(QString("Page: %1 of %2").arg(p).arg(total)), qPrintable(pages[p - 1].left(400)));
  }
  QCOMPARE(pages[total - 1].contains("Details (continued)"), true);
  QCOMPARE(Temporaries(), QStringList());
  Main().values->DetailShown = false;
}

void PrintProgressTest::PrintAndCancel(const QString& file) {
  ScheduleOf(20000);
  printing_.file = file;
  Main().PrintResults();
  QCOMPARE(qtui::QtPrintJob::Running(), 1);
  QTRY_VERIFY_WITH_TIMEOUT(ProgressDialog() != nullptr && ProgressDialog()->value() >= 3, 10000);
  // Pages are written: into a temporary file beside the one asked for.
  QCOMPARE(Temporaries().size(), 1);
  auto* cancel = ProgressDialog()->findChild<QPushButton*>();
  QVERIFY(cancel);
  QTest::mouseClick(cancel, Qt::LeftButton);
  QTRY_COMPARE(qtui::QtPrintJob::Running(), 0);
  Main().values->DetailShown = false;
}

void PrintProgressTest::aCancelledPrintToAFileLeavesNoFile_data() {
  QTest::addColumn<QByteArray>("older");
  QTest::newRow("a new file") << QByteArray();
  QTest::newRow("over an older file") << QByteArray("%PDF-1.4 the older printout\n");
}

void PrintProgressTest::aCancelledPrintToAFileLeavesNoFile() {
  QFETCH(QByteArray, older);
  const QString file = home_.filePath("schedule.pdf");
  QFile::remove(file);
  if (!older.isEmpty()) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(older);
  }
  PrintAndCancel(file);
  if (QTest::currentTestFailed()) return;
  if (older.isEmpty()) {
    QVERIFY2(!QFile::exists(file), "a cancelled printout left a file");
  } else {
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), older);
  }
  QCOMPARE(Temporaries(), QStringList());
}

// The pages printed a slice at a time from the event loop are those of the same printout drawn
// on the printer at once, text for text.
void PrintProgressTest::aJobInSlicesPrintsThePagesOfAJobDrawnAtOnce() {
  ScheduleOf(3000);
  printing_.file = home_.filePath("slices.pdf");
  Main().PrintResults();
  QTRY_VERIFY_WITH_TIMEOUT(qtui::QtPrintJob::Running() == 0, 60000);
  const QString atOnce = home_.filePath("at once.pdf");
  pdfprinting::PdfPrinting drawnAtOnce(atOnce);
  MPrinting::InstallPrintingSystem(&drawnAtOnce);
  Main().PrintResults();
  MPrinting::InstallPrintingSystem(&printing_);
  const QStringList sliced = pdfprinting::PdfPages(printing_.file), whole = pdfprinting::PdfPages(atOnce);
  QVERIFY(whole.size() > 10);
  QCOMPARE(sliced.size(), whole.size());
  for (int p = 0; p < whole.size(); ++p) QVERIFY2(sliced[p] == whole[p], qPrintable(QString("page %1").arg(p + 1)));
  Main().values->DetailShown = false;
}

// The progress line follows the interface language as the job goes on; its Cancel is in the
// language the job started in.
void PrintProgressTest::theProgressIsInTheUsersLanguage() {
  texts::SetCurrentLanguage("de");
  ScheduleOf(20000);
  printing_.file = home_.filePath("language.pdf");
  printing_.held = true;
  const auto release = qScopeGuard([this] { printing_.held = false; });
  countedPages_ = 0;
  Main().PrintResults();
  // The pages are counted in the job's first steps, which a slow machine may not finish in its
  // first slice.
  QTRY_VERIFY_WITH_TIMEOUT(countedPages_ > 0, 10000);
  const int total = countedPages_;
  QTRY_VERIFY_WITH_TIMEOUT(ProgressDialog() != nullptr, 10000);
  QProgressDialog* progress = ProgressDialog();
  auto* cancel = progress->findChild<QPushButton*>();
  QVERIFY(cancel);
  QCOMPARE(cancel->text(), QString("Abbrechen"));
  struct Wording {
    const char* language;
    const char* pageOf;
  };
  const Wording wordings[] = {
      {"de", "Seite %1 von %2 wird gedruckt"},   {"it", "Stampa della pagina %1 di %2 in corso"},
      {"fr", "Impression de la page %1 sur %2"}, {"nl", "Pagina %1 van %2 wordt afgedrukt"},
      {"en", "Printing page %1 of %2"},
  };
  for (const Wording& w : wordings) {
    texts::SetCurrentLanguage(w.language);
    const QRegularExpression line("^" + QString(w.pageOf).replace("%1", "\\d+").replace("%2", QString::number(total)) +
                                  "$");
    QTRY_VERIFY2_WITH_TIMEOUT(line.match(progress->labelText()).hasMatch(),
                              qPrintable(w.language + QString(": ") + progress->labelText()), 10000);
  }
  QTest::mouseClick(cancel, Qt::LeftButton);
  QTRY_COMPARE(qtui::QtPrintJob::Running(), 0);
  Main().values->DetailShown = false;
}

// The disk fills while the pages are written: through the saves' own fault (the writes fail
// once the file holds 60 KiB), and through the system's limit on the size of a file (ulimit -f),
// which fails the real writes. The earlier file stays byte for byte, no temporary file is left,
// and one alert names the file, its folder and the reason.
void PrintProgressTest::aPrintIntoAFolderThatFillsKeepsTheEarlierFile_data() {
  QTest::addColumn<bool>("sizeLimit");
  QTest::addColumn<QString>("reason");
  QTest::newRow("a full disk") << false << "no space left on the disk";
  QTest::newRow("a limit on the file size") << true << "the file is too large";
}

void PrintProgressTest::aPrintIntoAFolderThatFillsKeepsTheEarlierFile() {
  QFETCH(bool, sizeLimit);
  QFETCH(QString, reason);
  const QString file = home_.filePath("print.pdf");
  const QByteArray earlier = "%PDF-1.4 the earlier printout\n";
  {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(earlier);
  }
  platform::FakeAlertPresenter alerts;
  const platform::ServiceSet previous = platform::InstalledServices();
  platform::ServiceSet set = previous;
  set.alerts = &alerts;
  platform::InstallServices(set);
  constexpr std::uintmax_t kFull = 60 * 1024;
  std::optional<plistfiles::SaveFault> fault;
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  if (sizeLimit) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = kFull;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
  } else {
    fault.emplace(plistfiles::SaveFault::Step::Write, ENOSPC, "print.pdf", kFull);
  }
  ScheduleOf(3000);
  printing_.file = file;
  Main().PrintResults();
  QTRY_VERIFY_WITH_TIMEOUT(qtui::QtPrintJob::Running() == 0, 60000);
  setrlimit(RLIMIT_FSIZE, &before);
  fault.reset();
  platform::InstallServices(previous);
  Main().values->DetailShown = false;

  QFile f(file);
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), earlier);
  QCOMPARE(Temporaries(), QStringList());
  QCOMPARE(int(alerts.shown.size()), 1);
  QCOMPARE(QString::fromStdString(alerts.shown[0].explanation),
           QString("The file \"print.pdf\" could not be saved in the folder \"%1\".\rReason: %2.")
               .arg(QFileInfo(file).absolutePath(), reason));
}

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANGUAGE", "en");
  QApplication application(argc, argv);
  PrintProgressTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_printprogress.moc"
