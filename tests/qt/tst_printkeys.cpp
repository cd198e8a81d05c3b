// What a user's keys and clicks do while a long printout into a PDF file prints, through X events
// on a real X server (Xvfb), without a window manager and under Openbox: the keys are typed and the
// clicks made with xdotool, and the program runs on Qt's X11 platform in a process of its own, as
// the real one does. The printout's progress takes the keyboard as it shows, with or without a
// window manager, and again after a click in the window that prints or after a menu of that window
// (which offers Quit alone) closed: Escape and Ctrl+W there stop the printout, which leaves the
// earlier file as it was, and Ctrl+Q there quits. Another window's menus offer nothing that changes
// what prints: in the currencies window, Calculation > Miscellaneous > Perpetuity and a row of the
// Currency menu are disabled, a click on them changes nothing, and the printout prints every page.
//
// The test needs Xvfb, Openbox, xdotool and xprop (the packages xvfb, openbox, xdotool and
// x11-utils), and skips, saying which is missing, without them. It runs each X server on a display
// number the server finds free, or on the first free one of CORVEX_TEST_DISPLAYS ("64-69").
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "currencies/wcurrencies.h"
#include "installmentloan.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "pdfprinting.h"
#include "platform/window.h"
#include "qt/program.h"
#include "qt/windowhost.h"
#include "temporaryhome.h"

namespace {

const QByteArray kEarlierPrintout = "%PDF-1.4 the earlier printout\n";

void Tell(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

// The texts of the inputs and results the main window shows, on one line.
QString ShownBy(WMain& w) {
  std::string line = std::to_string(w.values->Calculation) + "|";
  for (int k = 0; k < 6; ++k) line += w.FieldInput(k).Text() + "|";
  for (int k = 0; k < 4; ++k) line += w.BevelButtonResult(k).Result() + "|";
  return QString::fromStdString(line);
}

QProgressDialog* ShownProgress() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

QString CentreOf(const QWidget& widget, const QRect& rect) {
  const QPoint at = widget.mapToGlobal(rect.center());
  return QString("%1,%2").arg(at.x()).arg(at.y());
}

// In the program: writes, for each key pressed, the window it reaches ("key Escape in progress"),
// and for each menu that opens its items with whether they are enabled and where they lie on the
// screen ("menu CalculationMenu CalculationMiscellaneous=1@412,480 ...", an array's item with its
// index, "CurrencyItem#3=0@...", a checked one with "c" after its state).
class Reporter : public QObject {
public:
  Reporter(QWidget& main, QWidget* currencies) : main_(main), currencies_(currencies) {
    qApp->installEventFilter(this);
  }
  ~Reporter() override { qApp->removeEventFilter(this); }

protected:
  // A key reaches the window that has the keyboard, or first the widget there with the focus when
  // it may be a shortcut (Escape in the progress is its Cancel's).
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool shortcut = event->type() == QEvent::ShortcutOverride && watched->isWidgetType();
    if ((event->type() == QEvent::KeyPress && watched->isWindowType()) || shortcut) {
      const auto* key = static_cast<QKeyEvent*>(event);
      QObject* window = shortcut ? static_cast<QWidget*>(watched)->window()->windowHandle() : watched;
      if (key->key() != Qt::Key_Control)
        Tell("key " + QKeySequence(key->keyCombination()).toString() + " in " + Where(window));
    }
    if (event->type() == QEvent::Show)
      if (auto* menu = qobject_cast<QMenu*>(watched)) QTimer::singleShot(100, menu, [menu] { TellItems(*menu); });
    return false;
  }

private:
  QString Where(QObject* window) const {
    if (QProgressDialog* progress = ShownProgress(); progress && progress->windowHandle() == window) return "progress";
    if (main_.windowHandle() == window) return "main";
    if (currencies_ && currencies_->windowHandle() == window) return "currencies";
    return "another window";
  }
  static void TellItems(QMenu& menu) {
    QString line = "menu " + menu.objectName();
    for (QAction* action : menu.actions()) {
      if (action->isSeparator() || action->objectName().isEmpty() || !action->isVisible()) continue;
      QString name = action->objectName();
      if (action->data().toInt() >= 0) name += "#" + QString::number(action->data().toInt());
      line += " " + name + "=" + (action->isEnabled() ? "1" : "0") + (action->isChecked() ? "c" : "") + "@" +
              CentreOf(menu, menu.actionGeometry(action));
    }
    Tell(line);
  }
  QWidget& main_;
  QWidget* currencies_;
};

// The program in the child process, on the X server of DISPLAY: the installment loan typed
// ("typed" and what the window shows), the currencies window open at the top left of the screen
// for the menus' cases, then a schedule of 20,000 rows printed into `file` from the main window;
// its pages wait after the third until the parent writes "release" to the standard input. Once
// the progress has shown for a moment: the places of the currencies window's menu titles ("title
// CalculationMenu 120,40"), a place in the main window beside the progress ("window 30,300"), the
// main window's X window ("id 4194317") and its File menu's title ("file 20,270"), the
// window that has the keyboard ("keys progress"), then "printing".
// Once the printout has ended: "ended" and what the window shows, and the program ends with
// status 0 a moment later (a quit ends it first). Anything that takes a minute ends it with 3.
int RunProgram(int argc, char** argv, const QString& how, const QString& home, const QString& file) {
  QApplication application(argc, argv);
  UseTemporaryHome(home);
  pdfprinting::PdfJobs printing;
  printing.file = file;
  printing.held = true;
  qtui::Program program;
  if (!program.Start()) return 1;
  MPrinting::InstallPrintingSystem(&printing);
  App::Application::Current()->Output().pageSetup =
      qtui::QtPrintingSystem::SetupOf(*pdfprinting::PdfPrinting::Printer(file));
  WMain& w = MainWindowOf(*program.Application().MainWindow());
  QWidget& main = *program.Hosts().HostOf(w);
  TypeInstallmentLoan(w);

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char line[64] = {};
    const ssize_t got = ::read(STDIN_FILENO, line, sizeof line - 1);
    if (got <= 0) {
      input.setEnabled(false);
      return;
    }
    if (QByteArray(line).contains("release")) printing.held = false;
  });

  QWidget* currencies = nullptr;
  std::unique_ptr<Reporter> reporter;
  enum class Step { Typing, Currencies, Activating, Printing, Told, Ended } step = Step::Typing;
  QElapsedTimer since;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    switch (step) {
      case Step::Typing:
        if (!w.cv->ResultsCalculated || !main.isActiveWindow()) return;
        Tell("typed " + ShownBy(w));
        if (how.endsWith("menu")) {
          program.Application().Router().Choose("EditCurrencies");
          WCurrencies* window = program.Application().CurrenciesWindow().OpenWindow();
          if (!window) {
            Tell("no currencies window");
            QCoreApplication::exit(2);
            return;
          }
          window->SetBounds(20, 40, window->Width(), window->Height());
          currencies = program.Hosts().HostOf(*window);
        }
        since.start();
        step = Step::Currencies;
        return;
      case Step::Currencies:
        if (currencies && !currencies->isActiveWindow() && since.isValid() && since.elapsed() < 3000) return;
        main.raise();
        main.activateWindow();
        step = Step::Activating;
        return;
      case Step::Activating:
        if (!main.isActiveWindow()) return;
        reporter = std::make_unique<Reporter>(main, currencies);
        PutLongSchedule(w, 20000);
        w.PrintResults();
        since.start();
        step = Step::Printing;
        return;
      case Step::Printing: {
        QProgressDialog* progress = ShownProgress();
        if (!progress || progress->value() < pdfprinting::HeldJob::kPagesBeforeHeld) return;
        // The window system has had its moment to give the keyboard to a window.
        if (since.elapsed() < 1500) return;
        if (currencies) {
          const auto* bar = currencies->findChild<QMenuBar*>();
          for (QAction* title : bar->actions())
            if (title->menu())
              Tell("title " + title->menu()->objectName() + " " + CentreOf(*bar, bar->actionGeometry(title)));
        }
        Tell("window " + CentreOf(main, QRect(10, 50, 20, 20)));
        Tell("id " + QString::number(main.winId()));
        const auto* mainBar = main.findChild<QMenuBar*>();
        Tell("file " + CentreOf(*mainBar, mainBar->actionGeometry(mainBar->actions().value(0))));
        QWindow* keys = QGuiApplication::focusWindow();
        Tell(QString("keys ") + (keys && keys == progress->windowHandle() ? "progress"
                                 : keys == main.windowHandle()            ? "main"
                                                                          : "elsewhere"));
        Tell("printing");
        step = Step::Told;
        return;
      }
      case Step::Told:
        if (qtui::QtPrintJob::Running() > 0) return;
        Tell("ended " + ShownBy(w));
        step = Step::Ended;
        QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
        return;
      case Step::Ended: return;
    }
  });
  watch.start(20);
  QTimer::singleShot(60000, [] {
    Tell("still running");
    QCoreApplication::exit(3);
  });
  const int status = program.Run();
  reporter.reset();
  return status;
}

// A program of the test machine, by name; empty when it is not installed.
QString Tool(const char* name) { return QStandardPaths::findExecutable(name); }

// An X server of the test's own, with or without Openbox, ended with the test.
class XServer {
public:
  ~XServer() {
    for (QProcess* p : {&wm_, &server_}) {
      if (p->state() == QProcess::NotRunning) continue;
      p->terminate();
      if (!p->waitForFinished(5000)) {
        p->kill();
        p->waitForFinished(5000);
      }
    }
  }
  // Starts the server, and Openbox when asked; the reason it could not, or empty.
  QString Start(bool withOpenbox) {
    const QStringList arguments{"-nolisten", "tcp", "-screen", "0", "1280x1024x24", "-displayfd", "1"};
    const QByteArray wanted = qgetenv("CORVEX_TEST_DISPLAYS");
    if (wanted.isEmpty()) {
      if (!Launch(arguments)) return "Xvfb did not start";
    } else {
      const QList<QByteArray> range = wanted.split('-');
      const int first = range.value(0).toInt(), last = range.value(range.size() - 1).toInt();
      bool started = false;
      for (int n = first; n <= last && !started; ++n) {
        if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
          continue;
        started = Launch(QStringList{QString(":%1").arg(n)} + arguments);
      }
      if (!started) return "no display of CORVEX_TEST_DISPLAYS (" + QString(wanted) + ") is free";
    }
    if (!withOpenbox) return {};
    QProcessEnvironment env = Environment();
    env.insert("HOME", home_.path());
    env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
    env.insert("XDG_CACHE_HOME", home_.filePath("cache"));
    env.insert("XDG_DATA_HOME", home_.filePath("data"));
    wm_.setProcessEnvironment(env);
    wm_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    wm_.start(Tool("openbox"), {});
    if (!wm_.waitForStarted()) return "Openbox did not start";
    // Openbox is there once the root window names its supporting window.
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
      QProcess xprop;
      xprop.setProcessEnvironment(Environment());
      xprop.start(Tool("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
      xprop.waitForFinished(5000);
      if (xprop.readAllStandardOutput().contains("window id")) return {};
      QThread::msleep(100);
    }
    return "Openbox did not take the screen";
  }
  // The environment of a program on this server.
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    env.insert("QT_QPA_PLATFORM", "xcb");
    return env;
  }
  // Runs xdotool on the server with these arguments.
  bool Xdotool(const QStringList& arguments) const {
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.start(Tool("xdotool"), arguments);
    return p.waitForFinished(10000) && p.exitCode() == 0;
  }

private:
  // The server started and told its display.
  bool Launch(const QStringList& arguments) {
    server_.start(Tool("Xvfb"), arguments);
    if (!server_.waitForStarted()) return false;
    QDeadlineTimer deadline(20000);
    while (!server_.canReadLine() && server_.state() == QProcess::Running && !deadline.hasExpired())
      server_.waitForReadyRead(100);
    if (!server_.canReadLine()) {
      server_.kill();
      server_.waitForFinished();
      return false;
    }
    display_ = ":" + QString::fromUtf8(server_.readLine()).trimmed();
    return true;
  }
  QProcess server_, wm_;
  QString display_;
  QTemporaryDir home_;
};

// The item `name` of a menu's line ("menu ... name=1@x,y ..."): its state and place.
struct MenuItemSeen {
  bool found = false;
  bool enabled = false;
  bool checked = false;
  QString at;
};
MenuItemSeen ItemOf(const QString& line, const std::function<bool(const QString& name, bool checked)>& wanted) {
  for (const QString& word : line.split(' ')) {
    const auto eq = word.indexOf('='), atSign = word.indexOf('@');
    if (eq < 0 || atSign < 0) continue;
    const QString state = word.mid(eq + 1, atSign - eq - 1);
    const bool checked = state.contains('c');
    if (!wanted(word.left(eq), checked)) continue;
    return {true, state.startsWith('1'), checked, word.mid(atSign + 1)};
  }
  return {};
}

}  // namespace

class PrintKeysTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void whileAPrintoutPrints_data();
  void whileAPrintoutPrints();

private:
  // The server of the case, started at its first use.
  XServer* ServerFor(bool withOpenbox);
  // The child's lines so far, read until one starts with `start` or the child ended or a
  // deadline passed; with no `start`, until the child ended.
  QStringList ReadUntil(const QString& start = {}, int ms = 60000);
  QString LineStartingWith(const QString& start) const;
  void Click(const QString& at);

  std::unique_ptr<XServer> bare_, managed_;
  XServer* server_ = nullptr;
  QProcess child_;
  QStringList lines_;
};

void PrintKeysTest::initTestCase() {
  for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "pdfinfo"})
    if (Tool(tool).isEmpty())
      QSKIP(qPrintable(
          QString("%1 is not installed (packages xvfb, openbox, xdotool, x11-utils, poppler-utils)").arg(tool)));
}

void PrintKeysTest::cleanupTestCase() {
  bare_.reset();
  managed_.reset();
}

XServer* PrintKeysTest::ServerFor(bool withOpenbox) {
  std::unique_ptr<XServer>& server = withOpenbox ? managed_ : bare_;
  if (!server) {
    auto made = std::make_unique<XServer>();
    const QString failed = made->Start(withOpenbox);
    if (!failed.isEmpty()) {
      QTest::qFail(qPrintable(failed), __FILE__, __LINE__);
      return nullptr;
    }
    server = std::move(made);
  }
  return server.get();
}

QStringList PrintKeysTest::ReadUntil(const QString& start, int ms) {
  QDeadlineTimer deadline(ms);
  for (;;) {
    while (child_.canReadLine()) lines_ << QString::fromUtf8(child_.readLine()).trimmed();
    if ((!start.isNull() && !LineStartingWith(start).isNull()) || child_.state() != QProcess::Running ||
        deadline.hasExpired())
      return lines_;
    child_.waitForReadyRead(50);
  }
}

QString PrintKeysTest::LineStartingWith(const QString& start) const {
  for (const QString& line : lines_)
    if (line == start || line.startsWith(start + " ")) return line;
  return {};
}

void PrintKeysTest::Click(const QString& at) {
  const QStringList xy = at.split(',');
  QVERIFY2(server_->Xdotool({"mousemove", xy.value(0), xy.value(1), "click", "1"}), qPrintable(at));
}

void PrintKeysTest::whileAPrintoutPrints_data() {
  QTest::addColumn<bool>("openbox");
  QTest::addColumn<QString>("how");
  for (const bool openbox : {false, true})
    for (const char* how : {"Escape", "ctrl+w", "ctrl+q", "a click in the window, Escape",
                            "the window brought to the front by the window manager, Escape",
                            "its File menu opened and closed, Escape", "calculation menu", "currency menu"})
      if (openbox || !QByteArray(how).contains("window manager"))
        QTest::addRow("%s, %s", how, openbox ? "under Openbox" : "without a window manager") << openbox << QString(how);
}

void PrintKeysTest::whileAPrintoutPrints() {
  QFETCH(bool, openbox);
  QFETCH(QString, how);
  server_ = ServerFor(openbox);
  if (!server_) return;
  QTemporaryDir home;
  QVERIFY(home.isValid());
  const QString file = home.filePath("print.pdf");
  {
    QFile earlier(file);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write(kEarlierPrintout);
  }
  lines_.clear();
  child_.setProcessEnvironment(server_->Environment());
  child_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child_.start(QCoreApplication::applicationFilePath(), {"--program", how, home.path(), file});
  QVERIFY2(child_.waitForStarted(), qPrintable(child_.errorString()));
  auto end = qScopeGuard([this] {
    if (child_.state() == QProcess::NotRunning) return;
    child_.kill();
    child_.waitForFinished();
  });
  ReadUntil("printing");
  QVERIFY2(!LineStartingWith("printing").isNull(), qPrintable("it did not print; it said: " + lines_.join(" / ")));
  const QString typed = LineStartingWith("typed").mid(6);

  if (!how.endsWith("menu")) {
    // The keyboard is the progress's: the key lands there and does what it does there, also after
    // a click in the window that prints, which a window manager would give the keyboard to, and
    // after the window manager brought that window to the front, as its title bar or a window
    // switcher does.
    const QString key = how.section(", ", -1);
    if (how.startsWith("a click")) {
      Click(LineStartingWith("window").section(' ', 1, 1));
      QTest::qWait(500);
    }
    if (how.startsWith("the window brought")) {
      const QString id = LineStartingWith("id").section(' ', 1, 1);
      QVERIFY(server_->Xdotool({"windowactivate", "--sync", id}));
      QTest::qWait(500);
    }
    if (how.startsWith("its File menu")) {
      Click(LineStartingWith("file").section(' ', 1, 1));
      ReadUntil("menu FileMenu", 10000);
      QVERIFY2(!LineStartingWith("menu FileMenu").isNull(), qPrintable("no menu opened: " + lines_.join(" / ")));
      // What it offers while the printout prints: Quit alone.
      const QString menu = LineStartingWith("menu FileMenu");
      QVERIFY2(ItemOf(menu, [](const QString& name, bool) { return name == "FileQuit"; }).enabled, qPrintable(menu));
      QVERIFY2(!ItemOf(menu, [](const QString& name, bool) { return name == "FilePrintResults"; }).enabled,
               qPrintable(menu));
      QVERIFY(server_->Xdotool({"mousemove", "1270", "1010", "click", "1"}));
      QTest::qWait(500);
    }
    QVERIFY(server_->Xdotool({"key", key}));
    ReadUntil(key == "ctrl+q" ? QString() : "ended", 10000);
    const QString landed = LineStartingWith("key");
    if (child_.state() == QProcess::Running && LineStartingWith("ended").isNull()) child_.write("release\n");
    ReadUntil();
    QVERIFY2(child_.state() == QProcess::NotRunning || child_.waitForFinished(60000), "the program did not end");
    QVERIFY2(landed.endsWith(" in progress"),
             qPrintable("the key did not reach the progress; it said: " + lines_.join(" / ")));
    QVERIFY2(child_.exitStatus() == QProcess::NormalExit && child_.exitCode() == 0,
             qPrintable(QString("status %1; it said: %2").arg(child_.exitCode()).arg(lines_.join(" / "))));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY2(f.readAll() == kEarlierPrintout,
             qPrintable("the printout was not stopped; it said: " + lines_.join(" / ")));
    QCOMPARE(QDir(home.path()).entryList({"*.corvexsave-*"}, QDir::Files | QDir::Hidden), QStringList());
    return;
  }

  // Calculation > Miscellaneous > Perpetuity, or a row of the Currency menu other than the
  // currency the main window uses, in the currencies window's menubar.
  const bool calculation = how.startsWith("calculation");
  const QString menu = calculation ? "CalculationMenu" : "CurrencyMenu";
  const QString title = LineStartingWith("title " + menu);
  QVERIFY2(!title.isNull(), qPrintable(lines_.join(" / ")));
  Click(title.section(' ', 2, 2));
  ReadUntil("menu " + menu, 10000);
  QString shown = LineStartingWith("menu " + menu);
  QVERIFY2(!shown.isNull(), qPrintable("the menu did not open; it said: " + lines_.join(" / ")));
  // Where the menu offers Miscellaneous, its submenu is where Perpetuity is.
  MenuItemSeen item;
  if (calculation) {
    item = ItemOf(shown, [](const QString& name, bool) { return name == "CalculationSubMiscellaneous"; });
    QVERIFY2(item.found, qPrintable(shown));
    Click(item.at);
    if (item.enabled) {
      ReadUntil("menu CalculationSubMiscellaneous", 10000);
      shown = LineStartingWith("menu CalculationSubMiscellaneous");
      QVERIFY2(!shown.isNull(), qPrintable("the submenu did not open; it said: " + lines_.join(" / ")));
    }
  }
  if (!calculation || item.enabled)
    item = ItemOf(shown, [calculation](const QString& name, bool checked) {
      return calculation ? name == "CalculationPerpetuity" : name.startsWith("CurrencyItem#") && !checked;
    });
  QVERIFY2(item.found, qPrintable(shown));
  Click(item.at);
  // A disabled item leaves its menu open: a click beside every window closes it.
  QTest::qWait(500);
  QVERIFY(server_->Xdotool({"mousemove", "1270", "1010", "click", "1"}));
  QTest::qWait(500);
  child_.write("release\n");
  ReadUntil();
  QVERIFY2(child_.state() == QProcess::NotRunning || child_.waitForFinished(60000), "the program did not end");
  QVERIFY2(child_.exitStatus() == QProcess::NormalExit && child_.exitCode() == 0,
           qPrintable(QString("status %1; it said: %2").arg(child_.exitCode()).arg(lines_.join(" / "))));
  QVERIFY2(!item.enabled, qPrintable("the menu offered it: " + shown));
  QCOMPARE(LineStartingWith("ended").mid(6), typed);
  QVERIFY2(pdfprinting::PdfPageCount(file) > 100,
           qPrintable("the printout did not print every page; it said: " + lines_.join(" / ")));
}

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANGUAGE", "en");
  if (argc == 5 && QByteArray(argv[1]) == "--program") {
    int programArgc = 1;
    return RunProgram(programArgc, argv, argv[2], QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
  }
  QApplication application(argc, argv);
  PrintKeysTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_printkeys.moc"
