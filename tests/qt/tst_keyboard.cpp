// The keyboard and the mouse over the program's windows: each menu shortcut runs its command once,
// even when the command's dialog took keys meanwhile; a dialog, sheet or alert keeps its keys and
// the windows behind it get none; Escape cancels the dialogs and sheets and Ctrl+W closes the
// window of the key, or cancels a dialog or sheet as Escape does; a click anywhere in a field of
// any calculation lands in that field, and the "?" button opens the calculation's help page. Tab
// reaches every field, pop-up, button, check box and tab panel of each window, a focused pop-up
// takes the arrow keys and a focused button Space, while a click on a pop-up leaves the focus in
// its field. The calculation button's menu checks the current calculation from the first start
// and takes Home, End, Page Up, Page Down and letters, and Alt alone highlights the menubar's
// title that the keys are on, until the next command, click or window takes them back. After each
// way a window closes, with a window manager and without, the next key lands in the window now
// in front, on its focused control.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <qpa/qwindowsysteminterface.h>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "app/wabout.h"
#include "app/wprefs.h"
#include "currencies/wcurrencies.h"
#include "currencies/weditcurrency.h"
#include "lifetables/wlifetable.h"
#include "mainwindow/behaviour/wdateoptions.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include "platform/window.h"
#include "qt/program.h"
#include "qt/qtmenubar.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "tables/tableimage.h"
#include "tables/wvariableinteresteditfilename.h"
#include "tables/wvariableinteresteditperiod.h"
#include "tables/wvariableinterestedittable.h"
#include "temporaryhome.h"
#include "texts/locmenucalculation.h"
#include "typetotheinput.h"
#include "widgets/mprinting.h"
#include "widgets/platformrequests.h"

namespace {

// The key the user still holds when a dialog opens is released while that dialog runs: its
// release passes the program's key filter before the command returns.
void ReleaseHeldKey(Qt::Key key) {
  if (QWidget* w = QApplication::focusWidget()) QTest::keyRelease(w, key, Qt::ControlModifier);
}

// Save and print dialogs that count how often they were asked for, and cancel.
class CountingDialogs : public platform::FileDialogs, public MPrinting::PrintingSystem {
public:
  std::optional<std::filesystem::path> AskSaveFile(const platform::SaveFileRequest&) override {
    ++saves;
    ReleaseHeldKey(Qt::Key_S);
    return std::nullopt;
  }
  // Printing without a page setup asks for one first: cancelling it cancels the printing.
  bool PageSetupDialog(MPrinting::PrinterSetup&) override {
    ++prints;
    ReleaseHeldKey(Qt::Key_P);
    return false;
  }
  std::unique_ptr<MPrinting::Graphics> OpenPrinterDialog(const MPrinting::PrinterSetup&) override {
    ++prints;
    ReleaseHeldKey(Qt::Key_P);
    return nullptr;
  }
  MPrinting::PrinterSetup SetupFromString(const std::string&) override { return {}; }
  int saves = 0;
  int prints = 0;
};

// Installs the counting dialogs for as long as it lives.
class DialogsInstalled {
public:
  explicit DialogsInstalled(CountingDialogs& dialogs) : saved_(platform::InstalledServices()) {
    platform::ServiceSet set = saved_;
    set.fileDialogs = &dialogs;
    platform::InstallServices(set);
    MPrinting::InstallPrintingSystem(&dialogs);
  }
  ~DialogsInstalled() {
    MPrinting::InstallPrintingSystem(nullptr);
    platform::InstallServices(saved_);
  }
  DialogsInstalled(const DialogsInstalled&) = delete;
  DialogsInstalled& operator=(const DialogsInstalled&) = delete;

private:
  platform::ServiceSet saved_;
};

// The widget that has the keys in a window: its focused widget, or the window itself.
QWidget* KeyTarget(QWidget* window) {
  QWidget* focused = QApplication::focusWidget();
  return focused && focused->window() == window ? focused : window;
}

// A control's name with its index, as "Cancel2".
QString ControlName(const platform::Control* c) {
  if (!c) return "nothing";
  return QString::fromStdString(c->Name()) + (c->Index() < 0 ? QString() : QString::number(c->Index()));
}

// The window system as the tests play it, with a window manager or without. A window that goes
// while it has the input (or while the one that had it has just gone, before the window system
// told the program where the input went) leaves the input to the manager's choice, the window
// still shown that had it last, or, without a manager, to no window of the program (the root
// window, where keys reach nothing). The window system tells the program so after what the
// program itself asked for until then, as every message of the window system comes.
class WindowSystem : public QObject {
public:
  explicit WindowSystem(bool manager) : manager_(manager) {
    if (QWindow* input = QGuiApplication::focusWindow()) had_.append(input);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* input) {
      if (!input) return;
      had_.removeAll(input);
      had_.append(input);
    });
    qApp->installEventFilter(this);
  }
  ~WindowSystem() override { qApp->removeEventFilter(this); }
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* gone = qobject_cast<QWindow*>(watched);
    if (event->type() != QEvent::Hide || !gone || gone->type() == Qt::Popup || gone->type() == Qt::ToolTip)
      return false;
    QWindow* input = QGuiApplication::focusWindow();
    if (input && input != gone && input->isVisible()) return false;
    QWindow* next = nullptr;
    for (qsizetype k = had_.size() - 1; manager_ && k >= 0 && !next; --k)
      if (had_[k] && had_[k] != gone && had_[k]->isVisible()) next = had_[k];
    QWindowSystemInterface::handleWindowActivated(next, Qt::ActiveWindowFocusReason);
    return false;
  }

private:
  bool manager_;
  QList<QPointer<QWindow>> had_;
};

// A dialog or sheet on the screen: `gone` tells when it has closed; `owner` is a window opened
// for it, to be closed afterwards.
struct ShownDialog {
  platform::Window* shown = nullptr;
  std::function<bool()> gone;
  platform::Window* owner = nullptr;
};

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void init();
  void cleanupTestCase();
  // First: it looks at the menu as the program starts.
  void theCalculationMenuChecksTheCurrentCalculationFromTheStart();
  void eachShortcutRunsItsCommandOnce_data();
  void eachShortcutRunsItsCommandOnce();
  void noShortcutReachesTheWindowsBehindADialog();
  void aModelDialogKeepsItsKeys();
  void theModalWindowsKeepTheirKeys_data();
  void theModalWindowsKeepTheirKeys();
  void escapeCancelsEveryDialogAndSheet_data();
  void escapeCancelsEveryDialogAndSheet();
  void ctrlWClosesTheWindowOfTheKey_data();
  void ctrlWClosesTheWindowOfTheKey();
  void ctrlWOnTheMainWindowDoesWhatItsCloseBoxDoes();
  void aClickAnywhereInAFieldLandsInThatField();
  void theHelpButtonTakesItsClick();
  void ctrlWCancelsEveryDialogAndSheet_data();
  void ctrlWCancelsEveryDialogAndSheet();
  void tabReachesEveryControlOfEachWindow_data();
  void tabReachesEveryControlOfEachWindow();
  void arrowKeysChooseTheRowOfAFocusedPopup();
  void spacePressesAFocusedButton();
  void aClickOnAPopupLeavesTheFocusInItsField();
  void aClickOnADrawnButtonLeavesTheFocusInItsField();
  void theCalculationMenuTakesHomeEndPagesAndLetters();
  void altAloneHighlightsTheMenuTitleTheKeysAreOn();
  void aClickAnywhereButOnATitleTakesTheKeysOutOfTheMenuBar_data();
  void aClickAnywhereButOnATitleTakesTheKeysOutOfTheMenuBar();
  void theKeysComeBackToTheFieldAfterAWindowOpenedByItsShortcut_data();
  void theKeysComeBackToTheFieldAfterAWindowOpenedByItsShortcut();
  void theNextKeyLandsInTheWindowInFrontAfterEachClose_data();
  void theNextKeyLandsInTheWindowInFrontAfterEachClose();

private:
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }
  qtui::WindowHost* HostOf(const platform::Window& w) { return program_->Hosts().HostOf(w); }
  qtui::WindowHost& Host() { return *HostOf(Main()); }
  // Opens a window ("main", "editor", "viewer", "about") and waits until it has the keys.
  platform::Window* Open(const QString& which);
  bool Activate(platform::Window& w);
  // Shows a dialog or sheet ("date options", "about", "table name", "period", "preferences").
  ShownDialog ShowDialog(const QString& dialog);
  void CancelWithKey(const QString& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers);
  // A key or character as the window system sends it: to the window that has the input.
  // Answers the next alert of the program with the key, once it has the input.
  void AnswerNextAlert(Qt::Key key);
  // A click on the middle of the control, as the window system sends it to its window.
  void Click(const platform::Window& w, const platform::Control& c);

  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
};

void KeyboardTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  program_ = std::make_unique<qtui::Program>([](WMainSteps& steps) {
    BindMainWindowSteps(steps);
    steps.ChangePopups.Bind([](WMain& w) { w.PopupMainTable.SetVisible(false); });
  });
  QVERIFY(program_->Start());
  // A rate table for the editor.
  const std::filesystem::path tables =
      std::filesystem::path(home_.path().toStdString()) / "Documents" / "Corvex Tables";
  std::filesystem::create_directories(tables);
  std::ofstream(tables / "Standard", std::ios::binary) << tablestest::Image(tablestest::kDefault);
}

void KeyboardTest::init() { QVERIFY(Activate(Main())); }

void KeyboardTest::cleanupTestCase() { program_.reset(); }

bool KeyboardTest::Activate(platform::Window& w) {
  platform::Desktop::BringToFront(w);
  qtui::WindowHost* host = HostOf(w);
  if (!host) return false;
  host->activateWindow();
  return QTest::qWaitForWindowActive(host);
}

platform::Window* KeyboardTest::Open(const QString& which) {
  platform::Window* w = nullptr;
  if (which == "main")
    w = &Main();
  else if (which == "editor") {
    program_->Application().TableEditor().ShowEditor();
    w = program_->Application().TableEditor().OpenEditor();
  } else if (which == "viewer")
    w = &WLifeTable::ShowWindow(program_->Application().LifeTables(), program_->Application().Output(),
                                program_->Application().Prefs());
  else if (which == "about") {
    program_->Application().About().Show();
    w = &program_->Application().About();
  }
  if (!w || !Activate(*w)) return nullptr;
  return w;
}

void KeyboardTest::AnswerNextAlert(Qt::Key key) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, key] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || QGuiApplication::focusWindow() != box->windowHandle()) return;
    poll->stop();
    poll->deleteLater();
    QTest::keyClick(box->windowHandle(), key);
  });
  poll->start(0);
}

void KeyboardTest::Click(const platform::Window& w, const platform::Control& c) {
  qtui::WindowHost* host = HostOf(w);
  QWidget* widget = host->ViewOf(c)->Widget();
  QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, widget->mapTo(host, widget->rect().center()));
  QCoreApplication::processEvents();
}

// At the first start, before any other calculation was chosen, the calculation button's menu
// opened by the keys alone (Tab to the button, Space) shows the current calculation checked.
void KeyboardTest::theCalculationMenuChecksTheCurrentCalculationFromTheStart() {
  WMain& w = Main();
  const QString current = QString::fromStdString(LocMenuCalculation::LocCalculationName(w.values->Calculation));
  for (int i = 0; i < 30 && w.Focus() != &w.OTButtonCalcs; ++i) TypeToTheInput(Qt::Key_Tab);
  QCOMPARE(w.Focus(), &w.OTButtonCalcs);
  QStringList checked;
  bool looked = false;
  QTimer::singleShot(0, [&] {
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    for (const QAction* a : menu->actions())
      if (a->isChecked()) checked << a->text();
    looked = true;
    menu->close();
  });
  TypeToTheInput(Qt::Key_Space);
  QVERIFY(looked);
  QCOMPARE(checked, QStringList{current});
}

void KeyboardTest::eachShortcutRunsItsCommandOnce_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("key");
  for (const char* window : {"main", "editor", "viewer"}) {
    QTest::addRow("%s Ctrl+S", window) << window << int(Qt::Key_S);
    QTest::addRow("%s Ctrl+P", window) << window << int(Qt::Key_P);
  }
}

void KeyboardTest::eachShortcutRunsItsCommandOnce() {
  QFETCH(QString, window);
  QFETCH(int, key);
  CountingDialogs dialogs;
  const DialogsInstalled installed(dialogs);
  platform::Window* w = Open(window);
  QVERIFY(w);
  if (w == &Main()) {
    // Results to save and print.
    Main().ChangeCalculation(Calc::EffectiveRates);
    QWidget* rate = Host().ViewOf(Main().FieldInput(0))->Widget();
    rate->setFocus();
    QTest::keyClicks(rate, "5");
    QVERIFY(Main().cv->ResultsCalculated);
  }
  QTest::keyClick(KeyTarget(HostOf(*w)), static_cast<Qt::Key>(key), Qt::ControlModifier);
  QCOMPARE(key == Qt::Key_S ? dialogs.saves : dialogs.prints, 1);
  QCOMPARE(key == Qt::Key_S ? dialogs.prints : dialogs.saves, 0);
  if (w != &Main()) w->Close();
}

// While a dialog of the platform is open (a file or print dialog), its field keeps the standard
// editing keys and the program's shortcuts reach none of the windows behind it.
void KeyboardTest::noShortcutReachesTheWindowsBehindADialog() {
  CountingDialogs dialogs;
  const DialogsInstalled installed(dialogs);
  QDialog dialog(&Host());
  auto* field = new QLineEdit("/tmp/a file.pdf", &dialog);
  (new QVBoxLayout(&dialog))->addWidget(field);
  QString selected;
  bool done = false;
  QTimer::singleShot(0, &dialog, [&] {
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();
    field->setCursorPosition(3);
    for (Qt::Key key : {Qt::Key_S, Qt::Key_P, Qt::Key_Q, Qt::Key_W, Qt::Key_D, Qt::Key_K})
      QTest::keyClick(field, key, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    selected = field->selectedText();
    done = true;
    dialog.reject();
  });
  dialog.exec();
  QVERIFY(done);
  QCOMPARE(selected, QString("/tmp/a file.pdf"));
  QCOMPARE(dialogs.saves, 0);
  QCOMPARE(dialogs.prints, 0);
  QVERIFY(program_->Application().MainWindow());
  QVERIFY(Host().isVisible());
}

// A dialog or sheet of the program keeps its keys too: Ctrl+A selects the text of its field and
// the commands of the windows behind it do not run.
void KeyboardTest::aModelDialogKeepsItsKeys() {
  CountingDialogs dialogs;
  const DialogsInstalled installed(dialogs);
  WMain& w = Main();
  w.ShowDateOptions();
  WDateOptions* sheet = w.DateOptions();
  QVERIFY(sheet);
  qtui::WindowHost* host = HostOf(*sheet);
  QVERIFY(host);
  QTRY_VERIFY(host->isActiveWindow());
  auto* field = qobject_cast<QLineEdit*>(host->ViewOf(sheet->EditStartDateField)->Widget());
  QVERIFY(field);
  field->setFocus();
  sheet->EditStartDateField.SetText("1/2/2020");
  for (Qt::Key key : {Qt::Key_S, Qt::Key_P, Qt::Key_Q, Qt::Key_K}) QTest::keyClick(field, key, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(field->selectedText(), QString("1/2/2020"));
  QCOMPARE(QString::fromStdString(sheet->EditStartDateField.SelText()), QString("1/2/2020"));
  QCOMPARE(dialogs.saves, 0);
  QCOMPARE(dialogs.prints, 0);
  QCOMPARE(w.DateOptions(), sheet);
  QVERIFY(program_->Application().MainWindow());
  sheet->ButtonCancel.Push();
  QVERIFY(!w.DateOptions());
}

void KeyboardTest::theModalWindowsKeepTheirKeys_data() {
  QTest::addColumn<QString>("window");
  for (const char* w : {"preferences", "check for updates"}) QTest::newRow(w) << w;
}

// The preferences and Check for Updates are modal windows: Ctrl+Q, Ctrl+S and Ctrl+P reach none
// of the windows behind them (the program goes on, nothing is saved or printed), and Escape
// cancels them. Ctrl+W cancels them too (ctrlWCancelsEveryDialogAndSheet).
void KeyboardTest::theModalWindowsKeepTheirKeys() {
  QFETCH(QString, window);
  CountingDialogs dialogs;
  const DialogsInstalled installed(dialogs);
  platform::Window* shown = nullptr;
  if (window == "preferences") {
    shown = &WPrefs::EditPrefs(program_->Application().PreferencesFile(), program_->Application().Flags());
  } else {
    program_->Application().Router().Choose("AppleMenuCheckForUpdates");
    shown = &program_->Application().UpdateCheck();
  }
  QVERIFY(shown->Visible());
  qtui::WindowHost* host = HostOf(*shown);
  QVERIFY(host);
  QTRY_VERIFY(host->isActiveWindow());
  for (Qt::Key key : {Qt::Key_Q, Qt::Key_S, Qt::Key_P}) QTest::keyClick(KeyTarget(host), key, Qt::ControlModifier);
  QVERIFY(shown->IsOpen() && shown->Visible() && host->isVisible());
  QVERIFY(program_->Application().MainWindow());
  QCOMPARE(dialogs.saves + dialogs.prints, 0);
  const platform::LifeToken::Watch alive = shown->Watched();
  QTest::keyClick(KeyTarget(host), Qt::Key_Escape);
  QTRY_VERIFY(alive.expired() || !shown->IsOpen() || !shown->Visible());
}

void KeyboardTest::escapeCancelsEveryDialogAndSheet_data() {
  QTest::addColumn<QString>("dialog");
  for (const char* d : {"date options", "about", "table name", "period", "preferences"}) QTest::newRow(d) << d;
}

ShownDialog KeyboardTest::ShowDialog(const QString& dialog) {
  ShownDialog d;
  if (dialog == "date options") {
    Main().ShowDateOptions();
    d.shown = Main().DateOptions();
    d.gone = [this] { return !Main().DateOptions(); };
  } else if (dialog == "about") {
    platform::Window* shown = d.shown = Open("about");
    d.gone = [shown] { return !shown->Visible() || shown->IsClosed(); };
  } else if (dialog == "preferences") {
    d.shown = &WPrefs::EditPrefs(program_->Application().PreferencesFile(), program_->Application().Flags());
    d.gone = [] { return !WPrefs::Current() || !WPrefs::Current()->Visible(); };
  } else if (auto* editor = static_cast<WVariableInterestEditTable*>(Open("editor"))) {
    d.owner = editor;
    if (dialog == "table name") {
      program_->Application().Router().Choose("FileNewTable");
      d.shown = editor->TableNameDialog();
      d.gone = [editor] { return !editor->TableNameDialog() || !editor->TableNameDialog()->IsOpen(); };
    } else {
      editor->AddPeriodButton.Push();
      d.shown = editor->PeriodDialog();
      d.gone = [editor] { return !editor->PeriodDialog() || !editor->PeriodDialog()->IsOpen(); };
    }
  }
  return d;
}

void KeyboardTest::escapeCancelsEveryDialogAndSheet() {
  QFETCH(QString, dialog);
  CancelWithKey(dialog, Qt::Key_Escape, Qt::NoModifier);
}

void KeyboardTest::ctrlWCancelsEveryDialogAndSheet_data() { escapeCancelsEveryDialogAndSheet_data(); }

void KeyboardTest::ctrlWCancelsEveryDialogAndSheet() {
  QFETCH(QString, dialog);
  CancelWithKey(dialog, Qt::Key_W, Qt::ControlModifier);
}

// The key cancels the dialog or sheet, and closes none of the windows behind it.
void KeyboardTest::CancelWithKey(const QString& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  const ShownDialog d = ShowDialog(dialog);
  QVERIFY(d.shown);
  qtui::WindowHost* host = HostOf(*d.shown);
  QVERIFY(host);
  QTRY_VERIFY(host->isActiveWindow());
  QTest::keyClick(KeyTarget(host), key, modifiers);
  QTRY_VERIFY(d.gone());
  QVERIFY(Host().isVisible());
  if (d.owner) {
    QVERIFY(d.owner->IsOpen() && d.owner->Visible());
    d.owner->Close();
  }
}

void KeyboardTest::ctrlWClosesTheWindowOfTheKey_data() {
  QTest::addColumn<QString>("window");
  for (const char* w : {"editor", "viewer", "about"}) QTest::newRow(w) << w;
}

void KeyboardTest::ctrlWClosesTheWindowOfTheKey() {
  QFETCH(QString, window);
  platform::Window* w = Open(window);
  QVERIFY(w);
  const platform::LifeToken::Watch alive = w->Watched();
  QTest::keyClick(KeyTarget(HostOf(*w)), Qt::Key_W, Qt::ControlModifier);
  QVERIFY(alive.expired() || w->IsClosed() || !w->Visible());
  QVERIFY(Host().isVisible());
}

// The main window's close box asks the application what to do; Ctrl+W sends the same request.
void KeyboardTest::ctrlWOnTheMainWindowDoesWhatItsCloseBoxDoes() {
  struct CloseRequests : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() != QEvent::Close) return false;
      ++count;
      e->ignore();
      return true;
    }
  } requests;
  Host().installEventFilter(&requests);
  QTest::keyClick(KeyTarget(&Host()), Qt::Key_W, Qt::ControlModifier);
  Host().removeEventFilter(&requests);
  QCOMPARE(requests.count, 1);
}

// Every point of every field's rectangle, in every calculation, belongs to that field: no caption
// or pop-up lying over it takes the click.
void KeyboardTest::aClickAnywhereInAFieldLandsInThatField() {
  WMain& w = Main();
  QWidget* content = Host().ViewOf(w.FieldInput(0))->Widget()->parentWidget();
  for (std::int32_t id = 1; id <= 57; ++id) {
    if (id == 54 || id == 55) continue;
    w.ChangeCalculation(id);
    QCoreApplication::processEvents();
    std::vector<platform::TextField*> fields;
    for (OTEditNumberField& f : w.FieldInput) fields.push_back(&f);
    for (OTEditDateField& f : w.FieldDate) fields.push_back(&f);
    for (platform::TextField* f : fields) {
      QWidget* widget = Host().ViewOf(*f)->Widget();
      if (!widget->isVisible() || !widget->isEnabled()) continue;
      const QRect r = widget->geometry();
      for (int x = r.left(); x <= r.right(); x += 3)
        for (int y = r.top(); y <= r.bottom(); y += 3) {
          QWidget* hit = content->childAt(x, y);
          QVERIFY2(hit == widget || widget->isAncestorOf(hit),
                   qPrintable(QString("calculation %1, %2 at %3,%4: %5 %6")
                                  .arg(id)
                                  .arg(QString::fromStdString(f->Name()))
                                  .arg(x)
                                  .arg(y)
                                  .arg(hit ? hit->metaObject()->className() : "nothing")
                                  .arg(hit ? hit->objectName() : QString())));
        }
    }
  }
  w.ChangeCalculation(Calc::Amortization);
}

void KeyboardTest::theHelpButtonTakesItsClick() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::BondPrice);
  QWidget* help = Host().ViewOf(w.OTButtonHelp)->Widget();
  QWidget* content = help->parentWidget();
  const QRect r = help->geometry();
  for (int x = r.left(); x <= r.right(); x += 2)
    for (int y = r.top(); y <= r.bottom(); y += 2) {
      QWidget* hit = content->childAt(x, y);
      QString what;
      for (auto& c : w.Controls())
        if (Host().ViewOf(*c) && Host().ViewOf(*c)->Widget() == hit) what = QString::fromStdString(c->Name());
      QVERIFY2(
          hit == help,
          qPrintable(QString("%1,%2: %3 %4").arg(x).arg(y).arg(what).arg(hit ? hit->metaObject()->className() : "")));
    }
  platform::FakeUrlOpener urls;
  const platform::ServiceSet installed = platform::InstalledServices();
  platform::ServiceSet faked = installed;
  faked.urls = &urls;
  platform::InstallServices(faked);
  // The click goes where the user clicks: to the window, which hands it to what lies there.
  const QPoint at = content->mapTo(&Host(), r.center());
  QWidget* under = Host().childAt(at);
  QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&Host(), at));
  platform::InstallServices(installed);
  QCOMPARE(urls.opened.size(), size_t{1});
  QCOMPARE(urls.opened[0], MCarbonDeclares::HelpAddressOf("caBondPrice"));
}

void KeyboardTest::tabReachesEveryControlOfEachWindow_data() {
  QTest::addColumn<QString>("window");
  for (const char* w : {"main", "date options", "about", "table name", "period", "preferences", "editor", "currencies"})
    QTest::newRow(w) << w;
}

// Tab pressed round a window visits each of its shown, enabled fields, lists, pop-ups, buttons,
// check boxes and tab panels, and Qt's focus follows the model's.
void KeyboardTest::tabReachesEveryControlOfEachWindow() {
  QFETCH(QString, window);
  ShownDialog d;
  // The main window stays open for the tests that follow.
  if (window == "main") {
    Main().ChangeCalculation(Calc::Annuity);
    d.shown = d.owner = &Main();
  } else if (window == "editor")
    d.shown = d.owner = Open("editor");
  else if (window == "currencies")
    d.shown = d.owner = &program_->Application().CurrenciesWindow().Window();
  else
    d = ShowDialog(window);
  QVERIFY(d.shown);
  platform::Window& w = *d.shown;
  qtui::WindowHost* host = HostOf(w);
  QVERIFY(host);
  if (d.owner == d.shown) QVERIFY(Activate(w));
  QTRY_VERIFY(host->isActiveWindow());
  QSet<QString> expected, reached;
  for (const auto& c : w.Controls())
    if (c->AcceptsFocus() && c->TabStop() && c->Shown() && c->Enabled()) expected.insert(ControlName(c.get()));
  QVERIFY(!expected.isEmpty());
  for (int i = 0; i < expected.size() + 2; ++i) {
    QTest::keyClick(KeyTarget(host), Qt::Key_Tab);
    const platform::Control* focus = w.Focus();
    QVERIFY2(focus, qPrintable(QString("after %1 Tab: nothing").arg(i + 1)));
    reached.insert(ControlName(focus));
    // The widget that takes the keys: the view's, or the part it hands them to (a tab bar).
    QWidget* view = host->ViewOf(*focus)->Widget();
    QCOMPARE(host->focusWidget(), view->focusProxy() ? view->focusProxy() : view);
  }
  QCOMPARE(reached, expected);
  if (d.shown != d.owner) {
    QTest::keyClick(KeyTarget(host), Qt::Key_Escape);
    QTRY_VERIFY(d.gone());
  }
  if (d.owner && window != "main") d.owner->Close();
}

// The date-adjustment pop-up of the date options, reached with Tab: Down and Up choose the next and
// the previous row, each once, and the focus stays on the pop-up; other keys choose nothing, and
// Space opens the list.
void KeyboardTest::arrowKeysChooseTheRowOfAFocusedPopup() {
  Main().ShowDateOptions();
  WDateOptions* sheet = Main().DateOptions();
  QVERIFY(sheet);
  qtui::WindowHost* host = HostOf(*sheet);
  QTRY_VERIFY(host->isActiveWindow());
  platform::PopupMenu& popup = sheet->PopupDateAdjustmentDetails;
  for (int i = 0; i < 10 && sheet->Focus() != &popup; ++i) QTest::keyClick(KeyTarget(host), Qt::Key_Tab);
  QCOMPARE(sheet->Focus(), &popup);
  auto* combo = qobject_cast<QComboBox*>(host->ViewOf(popup)->Widget());
  QVERIFY(combo && combo->hasFocus());
  // The sheet's own handler stays: the row changes are counted as the renderer hears of them.
  int changes = 0;
  const int watching = popup.Changed.Add([&](platform::Prop p) { changes += p == platform::Prop::ListIndex; });
  const int first = popup.ListIndex();
  QVERIFY(popup.ListCount() > first + 1);
  QTest::keyClick(combo, Qt::Key_Down);
  QCOMPARE(popup.ListIndex(), first + 1);
  QCOMPARE(combo->currentIndex(), first + 1);
  QCOMPARE(changes, 1);
  QTest::keyClick(combo, Qt::Key_Up);
  QCOMPARE(popup.ListIndex(), first);
  QCOMPARE(changes, 2);
  QCOMPARE(sheet->Focus(), &popup);
  QVERIFY(combo->hasFocus());
  // End and Home choose the last and the first row, a letter the next row that begins with it:
  // the model's choices, which the pop-up shows.
  QTest::keyClick(combo, Qt::Key_End);
  QCOMPARE(popup.ListIndex(), popup.ListCount() - 1);
  QCOMPARE(combo->currentIndex(), popup.ListIndex());
  QTest::keyClick(combo, Qt::Key_Home);
  QCOMPARE(popup.ListIndex(), 0);
  QCOMPARE(combo->currentIndex(), 0);
  const QString second = QString::fromStdString(popup.List(1));
  QTest::keyClicks(combo, second.left(1).toLower());
  QVERIFY2(QString::fromStdString(popup.Text()).startsWith(second.left(1)), popup.Text().c_str());
  QCOMPARE(combo->currentIndex(), popup.ListIndex());
  popup.SetListIndex(first);
  changes = 2;
  // Space opens the list, where the arrows and Return choose as the mouse does.
  QTest::keyClick(combo, Qt::Key_Space);
  QTRY_VERIFY(combo->view()->isVisible());
  QTest::keyClick(combo->view(), Qt::Key_Down);
  QTest::keyClick(combo->view(), Qt::Key_Return);
  QTRY_VERIFY(!combo->view()->isVisible());
  QCOMPARE(popup.ListIndex(), first + 1);
  popup.Changed.Remove(watching);
  sheet->ButtonCancel.Push();
  QVERIFY(!Main().DateOptions());
}

// Space presses the button that Tab reached: the About window's OK closes it.
void KeyboardTest::spacePressesAFocusedButton() {
  platform::Window* about = Open("about");
  QVERIFY(about);
  auto& ok = static_cast<WAbout*>(about)->ButtonOK;
  qtui::WindowHost* host = HostOf(*about);
  for (int i = 0; i < 10 && about->Focus() != &ok; ++i) QTest::keyClick(KeyTarget(host), Qt::Key_Tab);
  QCOMPARE(about->Focus(), &ok);
  QTest::keyClick(KeyTarget(host), Qt::Key_Space);
  QTRY_VERIFY(!about->Visible() || about->IsClosed());
}

// A click on a pop-up opens its list and leaves the keyboard in the field it was in.
void KeyboardTest::aClickOnAPopupLeavesTheFocusInItsField() {
  Main().ShowDateOptions();
  WDateOptions* sheet = Main().DateOptions();
  QVERIFY(sheet);
  qtui::WindowHost* host = HostOf(*sheet);
  QTRY_VERIFY(host->isActiveWindow());
  QWidget* field = host->ViewOf(sheet->EditStartDateField)->Widget();
  QTest::mouseClick(field, Qt::LeftButton);
  QCOMPARE(sheet->Focus(), &sheet->EditStartDateField);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&sheet->PopupDateAdjustmentDetails,
                                                                        &sheet->ButtonSave, &sheet->ButtonCancel})
    QCOMPARE(host->ViewOf(*c)->Widget()->focusPolicy(), Qt::TabFocus);
  auto* combo = qobject_cast<QComboBox*>(host->ViewOf(sheet->PopupDateAdjustmentDetails)->Widget());
  QTest::mouseClick(combo, Qt::LeftButton);
  QCOMPARE(sheet->Focus(), &sheet->EditStartDateField);
  combo->hidePopup();
  QTRY_COMPARE(QApplication::focusWidget(), field);
  QCOMPARE(sheet->Focus(), &sheet->EditStartDateField);
  sheet->ButtonCancel.Push();
  QVERIFY(!Main().DateOptions());
}

// A click on a result button of the main window does what it always did and leaves the keyboard
// in the field it was in; the drawn buttons take the focus from Tab only.
void KeyboardTest::aClickOnADrawnButtonLeavesTheFocusInItsField() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::Annuity);
  QWidget* field = Host().ViewOf(w.FieldInput(0))->Widget();
  w.FieldInput(0).SetFocus();
  QTRY_COMPARE(QApplication::focusWidget(), field);
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&w.OTButtonCalcs, &w.OTButtonLeft, &w.OTButtonRight, &w.OTButtonClear,
                                                 &w.OTButtonHelp, &w.BevelButtonResult(0)})
    QCOMPARE(Host().ViewOf(*c)->Widget()->focusPolicy(), Qt::TabFocus);
  QWidget* result = Host().ViewOf(w.BevelButtonResult(0))->Widget();
  QTest::mouseClick(result, Qt::LeftButton);
  QCOMPARE(w.Focus(), &w.FieldInput(0));
  QCOMPARE(QApplication::focusWidget(), field);
  // Qt hands a window that opens or comes to the front the first widget of its chain, the
  // calculation menu button: the focus stays in the model's field, or, with none, goes to the
  // first field.
  QWidget* calcs = Host().ViewOf(w.OTButtonCalcs)->Widget();
  calcs->setFocus(Qt::ActiveWindowFocusReason);
  QCOMPARE(w.Focus(), &w.FieldInput(0));
  QTRY_COMPARE(QApplication::focusWidget(), field);
  w.FieldInput(1).SetFocus();
  w.ClearFocus();
  calcs->setFocus(Qt::OtherFocusReason);
  QCOMPARE(w.Focus(), &w.FieldInput(0));
}

// The calculation button's menu, opened by Space on the button that Tab reached: Home and Page Up
// highlight its first row, End and Page Down its last, a letter the next row whose text begins
// with it, going round; Return then chooses the highlighted row, as a click on it does.
void KeyboardTest::theCalculationMenuTakesHomeEndPagesAndLetters() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::Annuity);
  qtui::WindowHost& host = Host();
  for (int i = 0; i < 30 && w.Focus() != &w.OTButtonCalcs; ++i) QTest::keyClick(KeyTarget(&host), Qt::Key_Tab);
  QCOMPARE(w.Focus(), &w.OTButtonCalcs);
  QString chosen;
  bool looked = false;
  QTimer::singleShot(0, [&] {
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    const auto close = qScopeGuard([menu] {
      if (menu->isVisible()) menu->close();
    });
    QStringList rows;
    for (const QAction* a : menu->actions())
      if (!a->isSeparator() && a->isEnabled()) rows << a->text();
    QVERIFY(rows.size() > 40);
    auto highlighted = [menu] { return menu->activeAction() ? menu->activeAction()->text() : QString(); };
    const std::pair<Qt::Key, QString> ends[] = {{Qt::Key_End, rows.back()},
                                                {Qt::Key_Home, rows.front()},
                                                {Qt::Key_PageDown, rows.back()},
                                                {Qt::Key_PageUp, rows.front()}};
    for (const auto& [key, row] : ends) {
      QTest::keyClick(menu, key);
      QCOMPARE(highlighted(), row);
    }
    // The letter of the last row: the first row after the first one that begins with it, then
    // the next, round to the first such row after the last.
    const QString letter = rows.back().left(1).toLower();
    QStringList beginning;
    for (const QString& row : rows.mid(1) + rows.mid(0, 1))
      if (row.startsWith(letter, Qt::CaseInsensitive)) beginning << row;
    QVERIFY(beginning.size() >= 2);
    for (qsizetype k = 0; k <= beginning.size(); ++k) {
      QTest::keyClicks(menu, letter);
      QCOMPARE(highlighted(), beginning[k % beginning.size()]);
    }
    QTest::keyClick(menu, Qt::Key_Home);
    QTest::keyClicks(menu, letter.toUpper());
    chosen = highlighted();
    QCOMPARE(chosen, beginning.front());
    QTest::keyClick(menu, Qt::Key_Return);
    looked = true;
  });
  QTest::keyClick(KeyTarget(&host), Qt::Key_Space);
  QVERIFY(looked);
  QCOMPARE(QString::fromStdString(w.OTButtonCalcs.List(w.OTButtonCalcs.ListIndex())), chosen);
  QCOMPARE(QString::fromStdString(w.CalculationTitle.Text()), chosen);
}

// Alt alone puts the keys in the menubar, on its first title, which then shows highlighted; the
// arrows move the highlight along the titles, and Escape takes the keys back to the field they
// came from, as does a click elsewhere in the window, and no title is highlighted any more.
void KeyboardTest::altAloneHighlightsTheMenuTitleTheKeysAreOn() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::Annuity);
  QWidget* field = Host().ViewOf(w.FieldInput(0))->Widget();
  w.FieldInput(0).SetFocus();
  QTRY_COMPARE(QApplication::focusWidget(), field);
  QMenuBar* bar = Host().MenuBar();
  QVERIFY(bar);
  const QList<QAction*> titles = bar->actions();
  QVERIFY(titles.size() >= 2);
  auto picture = [bar](QAction* title) {
    QCoreApplication::processEvents();
    return bar->grab(bar->actionGeometry(title)).toImage().convertToFormat(QImage::Format_RGB32);
  };
  // How many of the title's pixels differ from its look without the keys.
  const QImage plain[] = {picture(titles[0]), picture(titles[1])};
  auto marked = [&](int k) {
    const QImage now = picture(titles[k]);
    int differ = 0;
    for (int y = 0; y < now.height(); ++y)
      for (int x = 0; x < now.width(); ++x) differ += now.pixel(x, y) != plain[k].pixel(x, y);
    return differ;
  };
  // Most of a highlighted title's pixels change: its background.
  auto highlighted = [&](int k) { return marked(k) * 2 > plain[k].width() * plain[k].height(); };
  auto alt = [&] {
    QTest::keyPress(KeyTarget(&Host()), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(KeyTarget(&Host()), Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(bar->hasFocus());
  };
  alt();
  QCOMPARE(bar->activeAction(), titles[0]);
  QVERIFY(highlighted(0));
  QCOMPARE(marked(1), 0);
  QTest::keyClick(bar, Qt::Key_Right);
  QCOMPARE(bar->activeAction(), titles[1]);
  QVERIFY(highlighted(1));
  QCOMPARE(marked(0), 0);
  QTest::keyClick(bar, Qt::Key_Escape);
  QTRY_COMPARE(QApplication::focusWidget(), field);
  QCOMPARE(marked(0) + marked(1), 0);

  alt();
  QVERIFY(highlighted(0));
  QWidget* title = Host().ViewOf(w.CalculationTitle)->Widget();
  QTest::mouseClick(title, Qt::LeftButton);
  QTRY_COMPARE(QApplication::focusWidget(), field);
  QCOMPARE(w.Focus(), &w.FieldInput(0));
  QCOMPARE(marked(0) + marked(1), 0);
}

void KeyboardTest::aClickAnywhereButOnATitleTakesTheKeysOutOfTheMenuBar_data() {
  QTest::addColumn<QString>("where");
  for (const char* where : {"the bar beside its titles", "the calculation's title", "another window"})
    QTest::newRow(where) << QString(where);
}

// Alt alone puts the keys in the main window's menubar; a click, sent as the window system sends
// it, anywhere but on a title of the bar takes them out of it, back to the field that had them,
// which the next digit goes into (after a click in another window, once the main window has the
// input again).
void KeyboardTest::aClickAnywhereButOnATitleTakesTheKeysOutOfTheMenuBar() {
  QFETCH(QString, where);
  WMain& w = Main();
  w.ChangeCalculation(Calc::Annuity);
  platform::TextField& field = w.FieldInput(0);
  QWidget* edit = Host().ViewOf(field)->Widget();
  field.SetText("");
  field.SetFocus();
  QTRY_COMPARE(QApplication::focusWidget(), edit);
  platform::Window* other = nullptr;
  if (where == "another window") {
    other = Open("viewer");
    QVERIFY(other);
    QVERIFY(Activate(w));
    QTRY_COMPARE(QApplication::focusWidget(), edit);
  }
  QMenuBar* bar = Host().MenuBar();
  QWindow* input = QGuiApplication::focusWindow();
  QTest::keyPress(input, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(input, Qt::Key_Alt, Qt::AltModifier);
  QVERIFY(bar->hasFocus());
  if (where == "the bar beside its titles") {
    const QList<QAction*> titles = bar->actions();
    const QPoint beside(bar->actionGeometry(titles.back()).right() + 20, bar->height() / 2);
    QVERIFY(beside.x() < bar->width() && !bar->actionAt(beside));
    QTest::mouseClick(Host().windowHandle(), Qt::LeftButton, {}, bar->mapTo(&Host(), beside));
  } else if (where == "the calculation's title") {
    QWidget* title = Host().ViewOf(w.CalculationTitle)->Widget();
    QTest::mouseClick(Host().windowHandle(), Qt::LeftButton, {}, title->mapTo(&Host(), title->rect().center()));
  } else {
    qtui::WindowHost* host = HostOf(*other);
    QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, QPoint(host->width() / 2, host->height() / 2));
    QTRY_VERIFY(!bar->hasFocus());
    other->Close();
  }
  QTRY_COMPARE(QGuiApplication::focusWindow(), Host().windowHandle());
  QTRY_COMPARE(QApplication::focusWidget(), edit);
  QVERIFY(!bar->hasFocus());
  TypeToTheInput('8');
  QCOMPARE(field.Text(), std::string("8"));
  field.SetText("");
}

void KeyboardTest::theKeysComeBackToTheFieldAfterAWindowOpenedByItsShortcut_data() {
  QTest::addColumn<bool>("alt");
  QTest::addColumn<QString>("shortcut");
  QTest::addColumn<QString>("close");
  for (const bool alt : {true, false})
    for (const char* shortcut : {"Ctrl+T", "Ctrl+Alt+C", "Ctrl+Shift+D"})
      for (const char* close : {"Ctrl+W", "Escape"})
        QTest::addRow("%s%s, %s", alt ? "Alt, " : "", shortcut, close) << alt << QString(shortcut) << QString(close);
}

// A value is typed into a field of the main window; Alt alone may put the keys in the menubar;
// a shortcut opens a window (the rate-table editor, the currencies, the date options) and a key
// closes it (Escape leaves the editor, a document window, open with the keys: Ctrl+W then closes
// it), each key sent as the window system sends it, with no window manager. The keys are back in
// the field, which the next digits go on, and no longer in the menubar.
void KeyboardTest::theKeysComeBackToTheFieldAfterAWindowOpenedByItsShortcut() {
  QFETCH(bool, alt);
  QFETCH(QString, shortcut);
  QFETCH(QString, close);
  const WindowSystem noManager(false);
  WMain& w = Main();
  w.ChangeCalculation(Calc::Annuity);
  platform::TextField& field = w.FieldInput(0);
  QWidget* edit = Host().ViewOf(field)->Widget();
  field.SetText("");
  field.SetFocus();
  QTRY_COMPARE(QApplication::focusWidget(), edit);
  TypeToTheInput('5');
  QCOMPARE(field.Text(), std::string("5"));
  QMenuBar* bar = Host().MenuBar();
  if (alt) {
    QWindow* input = QGuiApplication::focusWindow();
    QTest::keyPress(input, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(input, Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(bar->hasFocus());
  }
  platform::Window* opened = nullptr;
  if (shortcut == "Ctrl+T") {
    TypeToTheInput(Qt::Key_T, Qt::ControlModifier);
    opened = program_->Application().TableEditor().OpenEditor();
  } else if (shortcut == "Ctrl+Alt+C") {
    TypeToTheInput(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    opened = program_->Application().CurrenciesWindow().OpenWindow();
  } else {
    TypeToTheInput(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    opened = w.DateOptions();
  }
  QVERIFY2(opened, "the shortcut opened no window");
  QTRY_COMPARE(QGuiApplication::focusWindow(), HostOf(*opened)->windowHandle());
  const platform::LifeToken::Watch alive = opened->Watched();
  auto gone = [&] { return alive.expired() || !opened->IsOpen() || !opened->Visible(); };
  if (close == "Escape") {
    TypeToTheInput(Qt::Key_Escape);
    if (shortcut == "Ctrl+T") {
      QVERIFY(!gone());
      QCOMPARE(QGuiApplication::focusWindow(), HostOf(*opened)->windowHandle());
      TypeToTheInput(Qt::Key_W, Qt::ControlModifier);
    }
  } else {
    TypeToTheInput(Qt::Key_W, Qt::ControlModifier);
  }
  QTRY_VERIFY(gone());
  QTRY_COMPARE(QGuiApplication::focusWindow(), Host().windowHandle());
  QTRY_COMPARE(QApplication::focusWidget(), edit);
  QVERIFY(!bar->hasFocus());
  TypeToTheInput('1');
  TypeToTheInput('2');
  QCOMPARE(field.Text(), std::string("512"));
  field.SetText("");
}

void KeyboardTest::theNextKeyLandsInTheWindowInFrontAfterEachClose_data() {
  QTest::addColumn<QString>("close");
  QTest::addColumn<bool>("manager");
  for (const char* close :
       {"about: its OK clicked", "currencies: its Cancel clicked", "currencies: Escape",
        "currencies: Ctrl+W, Save Changes in the question", "editor: Ctrl+W", "viewer: Ctrl+W", "date options: Escape",
        "date options: Ctrl+W", "period: Escape", "table name: Escape", "table name, delete: OK, OK in the question",
        "edit currency: Escape", "edit currency: its OK clicked"})
    for (const bool manager : {false, true})
      QTest::addRow("%s, %s", close, manager ? "window manager" : "no window manager") << QString(close) << manager;
}

// A window or dialog of the program closes, by its own button, by the answer to a question it
// asked, by Ctrl+W or by Escape, each key and click sent as the window system sends it, with or
// without a window manager: the window now in front has the input, with the keys on its focused
// control; in the main window the next digit goes into the field that had the keys.
void KeyboardTest::theNextKeyLandsInTheWindowInFrontAfterEachClose() {
  QFETCH(QString, close);
  QFETCH(bool, manager);
  WMain& w = Main();
  w.ChangeCalculation(Calc::Annuity);
  platform::TextField& field = w.FieldInput(0);
  field.SetText("");
  field.SetFocus();
  QTRY_COMPARE(QApplication::focusWidget(), Host().ViewOf(field)->Widget());
  App::Application& app = program_->Application();
  const std::filesystem::path tables =
      std::filesystem::path(home_.path().toStdString()) / "Documents" / "Corvex Tables";
  const QString what = close.section(": ", 0, 0);
  const QString how = close.section(": ", 1);
  platform::Window* shown = nullptr;
  platform::Window* front = &w;
  platform::Window* owner = nullptr;
  if (what == "about" || what == "editor" || what == "viewer") {
    shown = Open(what);
  } else if (what.startsWith("currencies") || what == "edit currency") {
    app.Router().Choose("EditCurrencies");
    shown = app.CurrenciesWindow().OpenWindow();
    QVERIFY(shown && Activate(*shown));
    auto& currencies = static_cast<WCurrencies&>(*shown);
    if (what == "edit currency") {
      owner = front = shown;
      platform::ListBox& list = currencies.List(currencies.TabPanelCurrencies.Value());
      list.SetFocus();
      list.SetListIndex(1);
      list.DoubleClick();
      shown = currencies.Sheet();
    } else if (how.contains("question")) {
      currencies.SetDirty(true);
    }
  } else if (what == "date options") {
    TypeToTheInput(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    shown = w.DateOptions();
  } else {
    if (what == "table name, delete")
      std::ofstream(tables / "Doomed", std::ios::binary) << tablestest::Image(tablestest::kDefault);
    auto* editor = static_cast<WVariableInterestEditTable*>(Open("editor"));
    QVERIFY(editor);
    owner = front = editor;
    if (what == "period") {
      editor->AddPeriodButton.Push();
      shown = editor->PeriodDialog();
    } else {
      app.Router().Choose(what == "table name" ? "FileNewTable" : "FileDeleteTable");
      auto* sheet = editor->TableNameDialog();
      shown = sheet;
      if (sheet && what == "table name, delete")
        for (int r = 0; r < sheet->FilenameList.ListCount(); ++r)
          if (sheet->FilenameList.Cell(r, 0) == "Doomed") sheet->FilenameList.SetListIndex(r);
    }
  }
  QVERIFY2(shown, "nothing to close");
  QTRY_COMPARE(QGuiApplication::focusWindow(), HostOf(*shown)->windowHandle());
  const platform::LifeToken::Watch alive = shown->Watched();
  {
    const WindowSystem windowSystem(manager);
    if (how.contains("question")) AnswerNextAlert(Qt::Key_Return);
    if (how.startsWith("Escape"))
      TypeToTheInput(Qt::Key_Escape);
    else if (how.startsWith("Ctrl+W"))
      TypeToTheInput(Qt::Key_W, Qt::ControlModifier);
    else if (how.startsWith("OK"))
      TypeToTheInput(Qt::Key_Return);
    else if (what == "about")
      Click(*shown, static_cast<WAbout&>(*shown).ButtonOK);
    else if (what == "edit currency")
      Click(*shown, static_cast<WEditCurrency&>(*shown).ButtonOK);
    else {
      auto& currencies = static_cast<WCurrencies&>(*shown);
      Click(*shown, *currencies.ButtonCancel[static_cast<size_t>(currencies.TabPanelCurrencies.Value())]);
    }
    QTRY_VERIFY2(alive.expired() || !shown->IsOpen() || !shown->Visible(), "the window did not close");
    QCOMPARE(platform::Desktop::Front(), front);
    QTRY_VERIFY2(QGuiApplication::focusWindow() == HostOf(*front)->windowHandle(),
                 qPrintable(QString("the input is on %1")
                                .arg(QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->title()
                                                                    : QString("no window of the program"))));
    if (const platform::Control* focused = front->Focus()) {
      const qtui::ControlView* view = HostOf(*front)->ViewOf(*focused);
      QWidget* keys = view->Widget()->focusProxy() ? view->Widget()->focusProxy() : view->Widget();
      QTRY_COMPARE(QApplication::focusWidget(), keys);
    }
    if (front == &w) {
      TypeToTheInput('4');
      QCOMPARE(field.Text(), std::string("4"));
    }
    if (what == "table name, delete") QVERIFY(!std::filesystem::exists(tables / "Doomed"));
  }
  if (owner) owner->Close();
  field.SetText("");
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
