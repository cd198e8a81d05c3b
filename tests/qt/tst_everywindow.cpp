// Every window and dialog that the program opens, used by the keyboard alone, with real key events
// through the windows. In each, Tab goes round the controls: each control it reaches shows in its
// window (its widget is not hidden, has a size, lies inside the window and under no other
// control), Tab reaches every control of the model that takes the focus and lies in sight, and
// each control reached draws a ring of the focus: its picture with the focus differs from its
// picture without by at least a one-pixel ring's worth of pixels at 3.5:1 contrast or more (a list
// on its current row, a tab panel round its current tab, a round button round its face), and so
// does each button of the program's alerts, which Left and Right go along; the ring itself is 2
// pixels wide in that contrast, round a face a pixel clear of its rim. After a dialog opened
// by keys closes, the keyboard is back on the control that opened it, and each dialog's Escape
// cancels it and its Return accepts it. What is typed into a field replaces its text when Tab or
// Shift+Tab entered it, and goes where a click put the caret; a field given the keys back as a
// dialog closes keeps its text, with nothing selected.
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "app/wabout.h"
#include "app/wcheckforupdates.h"
#include "app/wprefs.h"
#include "currencies/wcurrencies.h"
#include "currencies/weditcurrency.h"
#include "dates/datetexts.h"
#include "lifetables/wlifetable.h"
#include "mainwindow/behaviour/wdateoptions.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include "platform/window.h"
#include "plist/plist.h"
#include "prefs/cxdocvalues.h"
#include "prefs/savedfilealerts.h"
#include "qt/focusring.h"
#include "qt/program.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "tables/tableimage.h"
#include "tables/wvariableinteresteditfilename.h"
#include "tables/wvariableinteresteditperiod.h"
#include "tables/wvariableinterestedittable.h"
#include "temporaryhome.h"
#include "typetotheinput.h"
#include "widgets/malerts.h"

namespace {

// The relative luminance of a colour and the contrast of two, by the accessibility guidelines'
// formula: (lighter + 0.05) / (darker + 0.05).
double EveryWindowLuminance(QRgb c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double EveryWindowContrast(QRgb a, QRgb b) {
  const double la = EveryWindowLuminance(a), lb = EveryWindowLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast the ring of the focus promises against what it is drawn over and beside.
constexpr double kRingContrast = 3.5;

// How many pixels of the two pictures differ at the ring's contrast or more.
int EveryWindowStrongChanges(const QImage& with, const QImage& without) {
  int strong = 0;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (EveryWindowContrast(with.pixel(x, y), without.pixel(x, y)) >= kRingContrast) ++strong;
  return strong;
}

QString EveryWindowName(const platform::Control* c) {
  if (!c) return "nothing";
  return QString::fromStdString(c->Name()) + (c->Index() < 0 ? QString() : QString::number(c->Index()));
}

// A window or dialog on the screen, and how to close it and what was opened for it.
struct Shown {
  platform::Window* window = nullptr;
  std::function<void()> close;
};

// The windows and dialogs, by the names of the table rows.
QStringList EveryWindowNames() {
  QStringList names;
  for (std::int32_t id = 1; id <= 57; ++id)
    if (id != 54 && id != 55) names << QString("main, calculation %1").arg(id);
  names << "main, details open"
        << "date options"
        << "about"
        << "check for updates"
        << "life-table viewer"
        << "table editor"
        << "period, first"
        << "period, add"
        << "period, edit"
        << "period, split"
        << "table name, new"
        << "table name, duplicate"
        << "table name, rename"
        << "table name, delete"
        << "edit currency, online"
        << "edit currency, EMU"
        << "find currency"
        << "default currency";
  for (int pane = 0; pane < 4; ++pane) names << QString("preferences, pane %1").arg(pane);
  for (int pane = 0; pane < 4; ++pane) names << QString("currencies, pane %1").arg(pane);
  return names;
}

}  // namespace

class EveryWindowTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void init();
  void cleanup();
  void cleanupTestCase();
  void tabReachesOnlyControlsInSight_data();
  void tabReachesOnlyControlsInSight();
  void everyFocusedControlShowsItsRing_data();
  void everyFocusedControlShowsItsRing();
  void theButtonsOfEachAlertShowTheRing_data();
  void theButtonsOfEachAlertShowTheRing();
  void theRingIsTwoPixelsInTheFocusColour_data();
  void theRingIsTwoPixelsInTheFocusColour();
  void theFocusComesBackAfterEachDialog_data();
  void theFocusComesBackAfterEachDialog();
  void escapeCancelsAndReturnAcceptsEachDialog_data();
  void escapeCancelsAndReturnAcceptsEachDialog();
  void typingOverAFieldFollowsHowItWasEntered_data();
  void typingOverAFieldFollowsHowItWasEntered();

private:
  App::Application& App() { return program_->Application(); }
  WMain& Main() { return MainWindowOf(*App().MainWindow()); }
  qtui::WindowHost* HostOf(const platform::Window& w) { return program_->Hosts().HostOf(w); }
  bool Activate(platform::Window& w);
  // Waits until the window is the active one and Qt's focus is on the model's focused control.
  bool Active(const platform::Window& w);
  // The widget that takes the keys in the window: its focused widget, or the window itself.
  QWidget* Keys(const platform::Window& w);
  void Type(const platform::Window& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // A key as the window system sends it: to the window that has the input, whichever that is.
  // Runs what raises one of the program's own alerts, shown by its presenter, and types Escape as
  // the window system sends it once the alert has the keys.
  void EscapeAlert(const std::function<void()>& raise);
  // The widget of a control that takes its keys (a tab panel's tab bar).
  QWidget* KeysOf(const platform::Window& w, const platform::Control& c);
  // Puts the focus on the control, in the model and on the screen.
  void FocusOn(platform::Window& w, platform::Control& c);
  // Runs what opens one of Qt's modal dialogs, and types Escape into the dialog once it has the
  // keys.
  void EscapeQtDialog(const std::function<void()>& open);
  // What the user sees of the widget: the window's picture of the widget's place and the few
  // pixels round it.
  QImage Picture(const platform::Window& w, const platform::Control& c);
  WVariableInterestEditTable& Editor(const char* table);
  WCurrencies& Currencies(int pane);
  Shown Open(const QString& name);
  // The controls of the model that Tab must reach.
  QSet<QString> TabStops(const platform::Window& w);
  // Tabs once round the window, and one more time, calling each with the control reached.
  void TabRound(const platform::Window& w, const std::function<void(const platform::Control&)>& each);

  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
  platform::FakeAlertPresenter alerts_;
  platform::FakeUrlOpener urls_;
  platform::ServiceSet programServices_;
};

void EveryWindowTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  program_ = std::make_unique<qtui::Program>([](WMainSteps& steps) { BindMainWindowSteps(steps); });
  // Two rate tables for the editor and the main window's table pop-up: three periods, and none.
  const std::filesystem::path tables =
      std::filesystem::path(home_.path().toStdString()) / "Documents" / "Corvex Tables";
  std::filesystem::create_directories(tables);
  std::ofstream(tables / "Standard", std::ios::binary) << tablestest::Image(tablestest::kThree);
  std::ofstream(tables / "Empty", std::ios::binary) << tablestest::Image({{0, 0.0}, {0, 0.0}});
  QVERIFY(program_->Start());
  // Alerts and the browser are answered by recorders: a row never waits for a click.
  programServices_ = platform::InstalledServices();
  platform::ServiceSet set = programServices_;
  set.alerts = &alerts_;
  set.urls = &urls_;
  platform::InstallServices(set);
}

void EveryWindowTest::init() {
  alerts_.shown.clear();
  alerts_.answers.clear();
  QVERIFY(Activate(Main()));
}

// Whatever a row left open closes.
void EveryWindowTest::cleanup() {
  // The preferences close only by Save or Cancel.
  if (WPrefs* prefs = WPrefs::Current(); prefs && prefs->Visible()) prefs->CancelAtQuit();
  if (WDateOptions* sheet = Main().DateOptions()) sheet->ButtonCancel.Push();
  if (WVariableInterestEditTable* editor = App().TableEditor().OpenEditor()) {
    if (auto* d = editor->PeriodDialog(); d && d->IsOpen()) d->CancelButton.Push();
    if (auto* d = editor->TableNameDialog(); d && d->IsOpen()) d->CancelButton.Push();
    editor->Close();
  }
  if (WCurrencies* w = App().CurrenciesWindow().OpenWindow()) {
    if (platform::Window* sheet = w->Sheet(); sheet && sheet->IsOpen()) sheet->Close();
    w->SetDirty(false);
    w->reviewingchanges = false;
    w->Close();
  }
  QCoreApplication::processEvents();
}

void EveryWindowTest::cleanupTestCase() {
  platform::InstallServices(programServices_);
  program_.reset();
}

bool EveryWindowTest::Activate(platform::Window& w) {
  platform::Desktop::BringToFront(w);
  qtui::WindowHost* host = HostOf(w);
  if (!host) return false;
  host->activateWindow();
  return Active(w);
}

bool EveryWindowTest::Active(const platform::Window& w) {
  qtui::WindowHost* host = HostOf(w);
  if (!host || !QTest::qWaitForWindowActive(host)) return false;
  // The window system's activation reaches the widgets a little later, and with it the focus.
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 5000) {
    const platform::Control* focus = w.Focus();
    if (host->isActiveWindow() && (!focus || QApplication::focusWidget() == KeysOf(w, *focus))) return true;
    QTest::qWait(10);
  }
  return false;
}

QWidget* EveryWindowTest::Keys(const platform::Window& w) {
  QWidget* host = HostOf(w);
  QWidget* focused = QApplication::focusWidget();
  return focused && focused->window() == host ? focused : host;
}

void EveryWindowTest::Type(const platform::Window& w, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(Keys(w), key, modifiers);
  QCoreApplication::processEvents();
}

void EveryWindowTest::EscapeAlert(const std::function<void()>& raise) {
  platform::ServiceSet set = platform::InstalledServices();
  set.alerts = programServices_.alerts;
  platform::InstallServices(set);
  bool escaped = false;
  QTimer::singleShot(0, [&] {
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) && box->isActiveWindow());
    TypeToTheInput(Qt::Key_Escape);
    escaped = true;
  });
  raise();
  set.alerts = &alerts_;
  platform::InstallServices(set);
  QVERIFY(escaped);
  QVERIFY(!qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
}

QWidget* EveryWindowTest::KeysOf(const platform::Window& w, const platform::Control& c) {
  qtui::ControlView* view = HostOf(w)->ViewOf(c);
  if (!view) return nullptr;
  QWidget* widget = view->Widget();
  return widget->focusProxy() ? widget->focusProxy() : widget;
}

void EveryWindowTest::FocusOn(platform::Window& w, platform::Control& c) {
  c.SetFocus();
  QCOMPARE(w.Focus(), &c);
  QTRY_COMPARE(QApplication::focusWidget(), KeysOf(w, c));
}

void EveryWindowTest::EscapeQtDialog(const std::function<void()>& open) {
  bool escaped = false;
  QTimer::singleShot(0, [&] {
    QTRY_VERIFY(QApplication::activeModalWidget());
    QWidget* modal = QApplication::activeModalWidget();
    QTRY_VERIFY(modal->isActiveWindow());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal, Qt::Key_Escape);
    escaped = true;
  });
  open();
  QVERIFY(escaped);
  QVERIFY(!QApplication::activeModalWidget());
}

QImage EveryWindowTest::Picture(const platform::Window& w, const platform::Control& c) {
  qtui::WindowHost* host = HostOf(w);
  QWidget* widget = KeysOf(w, c);
  QCoreApplication::processEvents();
  const int reach = qtui::kRoundRingReach;
  return host->grab(QRect(widget->mapTo(host, QPoint(0, 0)), widget->size()).adjusted(-reach, -reach, reach, reach))
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

WVariableInterestEditTable& EveryWindowTest::Editor(const char* table) {
  App().TableEditor().ShowEditor();
  WVariableInterestEditTable& editor = *App().TableEditor().OpenEditor();
  [&] { QVERIFY(Activate(editor)); }();
  for (int r = 0; r < editor.EditTableMenu.ListCount(); ++r)
    if (editor.EditTableMenu.List(r) == table) editor.EditTableMenu.SetListIndex(r);
  QCoreApplication::processEvents();
  return editor;
}

WCurrencies& EveryWindowTest::Currencies(int pane) {
  App().Router().Choose("EditCurrencies");
  WCurrencies& w = *App().CurrenciesWindow().OpenWindow();
  [&] { QVERIFY(Activate(w)); }();
  w.TabPanelCurrencies.SetValue(pane);
  QCoreApplication::processEvents();
  return w;
}

Shown EveryWindowTest::Open(const QString& name) {
  Shown s;
  const QStringList words = name.split(", ");
  const QString& kind = words.front();
  const QString detail = words.size() > 1 ? words[1] : QString();
  if (kind == "main") {
    WMain& w = Main();
    if (detail == "details open") {
      w.ChangeCalculation(Calc::Amortization);
      if (!w.PopupArrowDetails.Value()) w.PopupArrowDetails.Click();
      s.close = [&w] {
        if (w.PopupArrowDetails.Value()) w.PopupArrowDetails.Click();
      };
    } else {
      w.ChangeCalculation(detail.split(' ').last().toInt());
    }
    s.window = &w;
  } else if (kind == "date options") {
    Main().ShowDateOptions();
    s.window = Main().DateOptions();
  } else if (kind == "about") {
    App().About().Show();
    s.window = &App().About();
    s.close = [this] { App().About().Close(); };
  } else if (kind == "check for updates") {
    App().Router().Choose("AppleMenuCheckForUpdates");
    s.window = &App().UpdateCheck();
    s.close = [this] { App().UpdateCheck().ButtonClose.Push(); };
  } else if (kind == "life-table viewer") {
    WLifeTable& viewer = WLifeTable::ShowWindow(App().LifeTables(), App().Output(), App().Prefs());
    s.window = &viewer;
    s.close = [&viewer] { viewer.Close(); };
  } else if (kind == "preferences") {
    WPrefs& prefs = WPrefs::EditPrefs(App().PreferencesFile(), App().Flags());
    prefs.PrefsPane.SetValue(detail.split(' ').last().toInt());
    s.window = &prefs;
  } else if (kind == "table editor") {
    s.window = &Editor("Standard");
  } else if (kind == "period") {
    WVariableInterestEditTable& editor = Editor(detail == "first" ? "Empty" : "Standard");
    editor.EditTableList.SetListIndex(detail == "edit" || detail == "split" ? 1 : -1);
    (detail == "edit"    ? editor.EditPeriodButton
     : detail == "split" ? editor.SplitPeriodButton
                         : editor.AddPeriodButton)
        .Push();
    s.window = editor.PeriodDialog();
  } else if (kind == "table name") {
    WVariableInterestEditTable& editor = Editor("Standard");
    const std::string command = detail == "new"         ? "FileNewTable"
                                : detail == "duplicate" ? "FileDuplicateTable"
                                : detail == "rename"    ? "FileRenameTable"
                                                        : "FileDeleteTable";
    App().Router().Choose(command);
    s.window = editor.TableNameDialog();
  } else if (kind == "currencies") {
    s.window = &Currencies(detail.split(' ').last().toInt());
  } else if (kind == "edit currency") {
    WCurrencies& w = Currencies(detail == "EMU" ? 0 : 1);
    platform::ListBox& list = w.List(w.TabPanelCurrencies.Value());
    list.SetListIndex(1);
    list.DoubleClick();
    s.window = w.Sheet();
  } else if (kind == "find currency") {
    WCurrencies& w = Currencies(1);
    w.ButtonFind[1]->Push();
    s.window = w.Sheet();
  } else if (kind == "default currency") {
    // Nothing shows the Default buttons; the sheet is looked at all the same.
    WCurrencies& w = Currencies(2);
    w.ButtonDefault[2]->SetVisible(true);
    w.ButtonDefault[2]->Push();
    s.window = w.Sheet();
  }
  if (s.window && !Active(*s.window)) s.window = nullptr;
  return s;
}

// Every control that takes the focus, shows and is in sight (the round help buttons among them),
// but for the list of existing names of the table-name dialog while a name is typed, which the
// keyboard needs not (the field has the keys).
QSet<QString> EveryWindowTest::TabStops(const platform::Window& w) {
  QSet<QString> stops;
  for (const auto& c : w.Controls()) {
    if (!c->AcceptsFocus() || !c->Shown() || !c->Enabled() || !w.InSight(*c)) continue;
    const bool aside = c->Name() == "FilenameList" && !c->TabStop();
    if (!aside) stops.insert(EveryWindowName(c.get()));
  }
  return stops;
}

void EveryWindowTest::TabRound(const platform::Window& w, const std::function<void(const platform::Control&)>& each) {
  const int stops = static_cast<int>(TabStops(w).size());
  for (int i = 0; i < stops + 2 && !QTest::currentTestFailed(); ++i) {
    Type(w, Qt::Key_Tab);
    const platform::Control* focus = w.Focus();
    QVERIFY2(focus, qPrintable(QString("after %1 Tab: nothing focused").arg(i + 1)));
    each(*focus);
  }
}

void EveryWindowTest::tabReachesOnlyControlsInSight_data() {
  QTest::addColumn<QString>("window");
  for (const QString& name : EveryWindowNames()) QTest::newRow(qPrintable(name)) << name;
}

// The widget that Tab gave the keys is the control's, shown in its window: visible, with a size,
// some of it inside the window's content, and, where it lies, no other widget over it.
void EveryWindowTest::tabReachesOnlyControlsInSight() {
  QFETCH(QString, window);
  const Shown s = Open(window);
  QVERIFY(s.window);
  const platform::Window& w = *s.window;
  qtui::WindowHost* host = HostOf(w);
  const QSet<QString> expected = TabStops(w);
  QVERIFY(!expected.isEmpty());
  QSet<QString> reached;
  TabRound(w, [&](const platform::Control& c) {
    const QString name = EveryWindowName(&c);
    reached.insert(name);
    QWidget* keys = KeysOf(w, c);
    QVERIFY2(keys, qPrintable(name + ": no widget"));
    QCOMPARE(QApplication::focusWidget(), keys);
    QVERIFY2(keys->isVisible(), qPrintable(name + ": hidden"));
    QVERIFY2(keys->width() > 0 && keys->height() > 0, qPrintable(name + ": no size"));
    // The content area: the window without its menubar.
    QWidget* content = keys;
    while (content->parentWidget() && content->parentWidget() != host) content = content->parentWidget();
    const QRect place(keys->mapTo(content, QPoint(0, 0)), keys->size());
    const QRect seen = place & content->rect();
    QVERIFY2(!seen.isEmpty(),
             qPrintable(QString("%1 lies outside its window, at %2,%3").arg(name).arg(place.left()).arg(place.top())));
    // Points across what shows of it: most of them are the control's, none under another control.
    int own = 0, points = 0;
    QString over;
    for (int x = seen.left() + 1; x < seen.right(); x += 3)
      for (int y = seen.top() + 1; y < seen.bottom(); y += 3) {
        ++points;
        QWidget* hit = content->childAt(x, y);
        QWidget* view = HostOf(w)->ViewOf(c)->Widget();
        if (hit && (hit == view || view->isAncestorOf(hit)))
          ++own;
        else if (over.isEmpty())
          over = hit ? QString(hit->metaObject()->className()) : QString("nothing");
      }
    QVERIFY2(points == 0 || own * 2 > points,
             qPrintable(QString("%1 lies under %2 (%3 of %4 points its own)").arg(name, over).arg(own).arg(points)));
  });
  QCOMPARE(reached, expected);
  if (s.close) s.close();
}

void EveryWindowTest::everyFocusedControlShowsItsRing_data() { tabReachesOnlyControlsInSight_data(); }

// The control's picture while it has the focus against its picture once Tab has moved on: the
// pixels that changed with at least 3.5:1 contrast are at least as many as the pixels of a
// one-pixel ring round the control (round a list's current row, a tab panel's current tab). The
// pictures take in the few pixels round the control where the ring of a round button goes.
void EveryWindowTest::everyFocusedControlShowsItsRing() {
  QFETCH(QString, window);
  const Shown s = Open(window);
  QVERIFY(s.window);
  const platform::Window& w = *s.window;
  std::map<const platform::Control*, QImage> focused, unfocused;
  std::map<const platform::Control*, QSize> ringed;
  const platform::Control* before = nullptr;
  TabRound(w, [&](const platform::Control& c) {
    QWidget* keys = KeysOf(w, c);
    QVERIFY(keys);
    focused[&c] = Picture(w, c);
    QSize area = keys->size();
    if (auto* tabs = qobject_cast<QTabBar*>(keys)) area = tabs->tabRect(tabs->currentIndex()).size();
    if (auto* list = qobject_cast<QAbstractItemView*>(keys)) {
      const QModelIndex current = list->currentIndex();
      area = current.isValid() ? QSize(list->viewport()->width(), list->visualRect(current).height())
                               : list->viewport()->size();
    }
    ringed[&c] = area;
    if (before && before != &c) unfocused[before] = Picture(w, *before);
    before = &c;
  });
  QVERIFY(!focused.empty());
  // A control that Tab never leaves (the only one of its window) is seen without the focus once
  // the window's focus widget has let it go.
  for (const auto& [c, with] : focused) {
    if (unfocused.count(c)) continue;
    QWidget* keys = KeysOf(w, *c);
    keys->clearFocus();
    unfocused[c] = Picture(w, *c);
    keys->setFocus(Qt::TabFocusReason);
  }
  for (const auto& [c, with] : focused) {
    const QString name = EveryWindowName(c);
    const QImage& without = unfocused[c];
    QCOMPARE(with.size(), without.size());
    const int strong = EveryWindowStrongChanges(with, without);
    const int ring = 2 * (ringed[c].width() + ringed[c].height());
    QVERIFY2(
        strong >= ring,
        qPrintable(
            QString("%1: %2 pixels changed at %3:1, a ring is %4").arg(name).arg(strong).arg(kRingContrast).arg(ring)));
  }
  if (s.close) s.close();
}

// The ring itself, as every control and alert button draws it: 2 pixels wide in the focus colour,
// which stands at 3.5:1 or more against the window, just inside a control's edges and, round a
// round face, a pixel clear of the face's rim; the pixels beyond it keep the window's colour.
void EveryWindowTest::theRingIsTwoPixelsInTheFocusColour_data() {
  QTest::addColumn<QRect>("rect");
  QTest::addColumn<bool>("round");
  QTest::newRow("a field") << QRect(6, 6, 120, 22) << false;
  QTest::newRow("a small button") << QRect(6, 6, 21, 22) << false;
  QTest::newRow("a check box") << QRect(6, 6, 14, 14) << false;
  QTest::newRow("a round help button") << QRect(6, 6, 20, 20) << true;
  QTest::newRow("a larger round face") << QRect(6, 6, 32, 32) << true;
}

void EveryWindowTest::theRingIsTwoPixelsInTheFocusColour() {
  QFETCH(QRect, rect);
  QFETCH(bool, round);
  // The width the code promises, as a number of its own: a ring of 1 pixel fails.
  constexpr int kWidth = 2;
  const QPalette palette = QApplication::palette();
  const QRgb window = palette.color(QPalette::Window).rgb();
  QImage image(rect.adjusted(-6, -6, 6, 6).bottomRight().x() + 1, rect.adjusted(-6, -6, 6, 6).bottomRight().y() + 1,
               QImage::Format_RGB32);
  image.fill(window);
  {
    QPainter painter(&image);
    if (round)
      qtui::DrawRoundFocusRing(painter, rect, palette);
    else
      qtui::DrawFocusRing(painter, rect, palette);
  }
  const auto ring = [&](QPoint at) { return EveryWindowContrast(image.pixel(at), window) >= kRingContrast; };
  const auto untouched = [&](QPoint at) { return image.pixel(at) == window; };
  const int midX = rect.center().x(), midY = rect.center().y();
  if (!round) {
    // Along the middle of each side: the ring's pixels inside the edge, then the control's.
    for (int depth = 0; depth < kWidth; ++depth)
      for (const QPoint at : {QPoint(rect.left() + depth, midY), QPoint(rect.right() - depth, midY),
                              QPoint(midX, rect.top() + depth), QPoint(midX, rect.bottom() - depth)})
        QVERIFY2(ring(at),
                 qPrintable(QString("no ring at %1,%2, %3 pixels inside").arg(at.x()).arg(at.y()).arg(depth)));
    for (const QPoint at :
         {QPoint(rect.left() + kWidth, midY), QPoint(rect.right() - kWidth, midY), QPoint(midX, rect.top() + kWidth),
          QPoint(midX, rect.bottom() - kWidth), QPoint(rect.left() - 1, midY), QPoint(midX, rect.top() - 1)})
      QVERIFY2(untouched(at), qPrintable(QString("the ring reaches %1,%2").arg(at.x()).arg(at.y())));
    return;
  }
  // Across the middle of the face, left and right: a pixel of the window's colour by the rim, the
  // ring, then the window again.
  for (const int side : {-1, 1}) {
    const int rim = side < 0 ? rect.left() : rect.right();
    QVERIFY2(!ring(QPoint(rim + side, midY)), "the ring touches the face's rim");
    for (int out = 2; out < 2 + kWidth; ++out)
      QVERIFY2(ring(QPoint(rim + side * out, midY)),
               qPrintable(QString("no ring %1 pixels out from the face's rim").arg(out)));
    QVERIFY2(untouched(QPoint(rim + side * (2 + kWidth), midY)), "the ring reaches too far");
  }
}

void EveryWindowTest::theButtonsOfEachAlertShowTheRing_data() {
  QTest::addColumn<QString>("alert");
  for (const char* a : {"quit anyway?", "delete the period?", "save the currency changes?"}) QTest::newRow(a) << a;
}

// The program's own alert, raised as the program raises it and shown by its presenter: from the
// leftmost button Right goes along the buttons one by one, and Left back, and each button's
// picture while it has the focus differs from its picture once the focus moved on by a one-pixel
// ring's worth of pixels at 3.5:1 or more.
void EveryWindowTest::theButtonsOfEachAlertShowTheRing() {
  QFETCH(QString, alert);
  if (alert == "quit anyway?") {
    // The values cannot be saved where a folder has their name.
    const std::filesystem::path values = std::filesystem::path(home_.path().toStdString()) / "blocked" / "values";
    std::filesystem::create_directories(values);
    plist file(values);
    QVERIFY(!file.Save());
    MSavedFileAlerts::AskQuitAnyway({&file});
  } else if (alert == "delete the period?") {
    MAlerts::AskTableAlert(1, "");
  } else {
    platform::Window owner("WCurrencies");
    MCurrencies::AskSaveCurrenciesChanges(owner);
  }
  QCOMPARE(alerts_.shown.size(), size_t{1});
  const platform::AlertRequest request = alerts_.shown.front();
  bool looked = false;
  QTimer::singleShot(0, [&] {
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) && box->isActiveWindow());
    const auto close = qScopeGuard([box] { box->reject(); });
    QList<QAbstractButton*> buttons = box->buttons();
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    QVERIFY(buttons.size() >= 2);
    auto picture = [box](QAbstractButton* b) {
      QCoreApplication::processEvents();
      return box->grab(QRect(b->mapTo(box, QPoint(0, 0)), b->size())).toImage().convertToFormat(QImage::Format_RGB32);
    };
    std::map<QAbstractButton*, QImage> focused, unfocused;
    buttons.front()->setFocus(Qt::TabFocusReason);
    for (qsizetype k = 0; k < buttons.size(); ++k) {
      QTRY_COMPARE(QApplication::focusWidget(), buttons[k]);
      focused[buttons[k]] = picture(buttons[k]);
      if (k > 0) unfocused[buttons[k - 1]] = picture(buttons[k - 1]);
      if (k + 1 < buttons.size()) QTest::keyClick(buttons[k], Qt::Key_Right);
    }
    QTest::keyClick(buttons.back(), Qt::Key_Left);
    QTRY_COMPARE(QApplication::focusWidget(), buttons[buttons.size() - 2]);
    unfocused[buttons.back()] = picture(buttons.back());
    for (QAbstractButton* b : buttons) {
      const int strong = EveryWindowStrongChanges(focused[b], unfocused[b]);
      const int ring = 2 * (b->width() + b->height());
      QVERIFY2(strong >= ring, qPrintable(QString("%1: %2 pixels changed at %3:1, a ring is %4")
                                              .arg(b->text())
                                              .arg(strong)
                                              .arg(kRingContrast)
                                              .arg(ring)));
    }
    looked = true;
  });
  qtui::QtAlertPresenter presenter;
  presenter.Show(request);
  QVERIFY(looked);
}

void EveryWindowTest::theFocusComesBackAfterEachDialog_data() {
  QTest::addColumn<QString>("dialog");
  QTest::addColumn<bool>("accept");
  for (const char* d : {"add period", "edit period", "edit period by its button", "split period", "edit currency",
                        "table name", "date options"})
    for (const bool accept : {false, true})
      QTest::addRow("%s, %s", d, accept ? "accepted" : "cancelled") << QString(d) << accept;
  QTest::newRow("page setup, cancelled") << QString("page setup") << false;
  QTest::newRow("alert, cancelled") << QString("alert") << false;
}

// The opener gets the focus by keys, the dialog opens by keys, is filled in and left by keys
// (Escape, or Return once filled in), and the opener has the keyboard again, in the model and on
// the screen.
void EveryWindowTest::theFocusComesBackAfterEachDialog() {
  QFETCH(QString, dialog);
  QFETCH(bool, accept);
  platform::Window* owner = nullptr;
  const platform::Control* opener = nullptr;
  std::function<platform::Window*()> dialogShown;
  // Tabs in the owner until the control has the focus.
  auto tabTo = [&](const platform::Control& c) {
    for (int i = 0; i < 30 && owner->Focus() != &c; ++i) Type(*owner, Qt::Key_Tab);
    QCOMPARE(owner->Focus(), &c);
    opener = &c;
  };
  std::function<void(platform::Window&)> fillIn = [](platform::Window&) {};
  if (dialog.contains("period") || dialog == "table name") {
    WVariableInterestEditTable& editor = Editor("Standard");
    owner = &editor;
    dialogShown = [&editor]() -> platform::Window* {
      if (editor.PeriodDialog() && editor.PeriodDialog()->IsOpen()) return editor.PeriodDialog();
      if (editor.TableNameDialog() && editor.TableNameDialog()->IsOpen()) return editor.TableNameDialog();
      return nullptr;
    };
    if (dialog == "add period") {
      editor.EditTableList.SetListIndex(-1);
      tabTo(editor.AddPeriodButton);
      Type(editor, Qt::Key_Space);
      fillIn = [this](platform::Window& d) {
        auto& period = static_cast<WVariableInterestEditPeriod&>(d);
        QCOMPARE(period.Focus(), &period.pdate(2));
        QTest::keyClicks(Keys(d), QString::fromStdString(MDates::DaynumberToDateString(1400)));
        Type(d, Qt::Key_Tab);
        QTest::keyClicks(Keys(d), "5");
      };
    } else if (dialog == "edit period") {
      tabTo(editor.EditTableList);
      Type(editor, Qt::Key_Down);
      Type(editor, Qt::Key_Return);
      fillIn = [this](platform::Window& d) {
        auto& period = static_cast<WVariableInterestEditPeriod&>(d);
        FocusOn(d, period.prate(1));
        QTest::keyClicks(Keys(d), "7");
      };
    } else if (dialog == "edit period by its button" || dialog == "split period") {
      editor.EditTableList.SetListIndex(1);
      tabTo(dialog == "split period" ? editor.SplitPeriodButton : editor.EditPeriodButton);
      Type(editor, Qt::Key_Space);
      fillIn = [this](platform::Window& d) {
        auto& period = static_cast<WVariableInterestEditPeriod&>(d);
        FocusOn(d, period.prate(1));
        QTest::keyClicks(Keys(d), "7");
        if (period.pdate(2).Visible()) {
          FocusOn(d, period.pdate(2));
          Type(d, Qt::Key_A, Qt::ControlModifier);
          QTest::keyClicks(Keys(d), QString::fromStdString(MDates::DaynumberToDateString(1150)));
        }
      };
    } else {
      tabTo(editor.EditTableMenu);
      Type(editor, Qt::Key_N, Qt::ControlModifier);
      fillIn = [this](platform::Window& d) { QTest::keyClicks(Keys(d), "Fresh"); };
    }
  } else if (dialog == "edit currency") {
    WCurrencies& w = Currencies(1);
    owner = &w;
    tabTo(w.ListBoxECB);
    Type(w, Qt::Key_Down);
    Type(w, Qt::Key_Return);
    dialogShown = [&w] { return w.sheetshown ? w.Sheet() : nullptr; };
    fillIn = [this](platform::Window& d) {
      auto& edit = static_cast<WEditCurrency&>(d);
      QCOMPARE(edit.Focus(), &edit.EditSymbolField);
      QTest::keyClicks(Keys(d), "X");
    };
  } else if (dialog == "date options") {
    WMain& w = Main();
    owner = &w;
    w.ChangeCalculation(Calc::Amortization);
    tabTo(w.FieldInput(3));
    Type(w, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    dialogShown = [&w]() -> platform::Window* { return w.DateOptions(); };
  } else if (dialog == "page setup") {
    WMain& w = Main();
    owner = &w;
    w.ChangeCalculation(Calc::Amortization);
    tabTo(w.FieldInput(3));
    EscapeQtDialog([this] { App().Router().Choose("FilePageSetup"); });
  } else if (dialog == "alert") {
    // The program's own alert, a message box: Escape in the list is the window's Cancel, whose
    // question about the changes Escape answers with Review Changes.
    WCurrencies& w = Currencies(1);
    owner = &w;
    tabTo(w.ListBoxECB);
    w.SetDirty(true);
    platform::ServiceSet set = platform::InstalledServices();
    set.alerts = programServices_.alerts;
    platform::InstallServices(set);
    EscapeQtDialog([&] { QTest::keyClick(Keys(w), Qt::Key_Escape); });
    set.alerts = &alerts_;
    platform::InstallServices(set);
    QVERIFY(w.IsOpen() && w.reviewingchanges);
  }
  if (QTest::currentTestFailed()) return;
  QVERIFY(owner && opener);
  if (dialogShown) {
    platform::Window* d = dialogShown();
    QVERIFY2(d, "the dialog did not open");
    QVERIFY(Active(*d));
    if (accept) {
      fillIn(*d);
      if (QTest::currentTestFailed()) return;
      Type(*d, Qt::Key_Return);
    } else {
      Type(*d, Qt::Key_Escape);
    }
    QTRY_VERIFY2(!dialogShown(), "the dialog is still open");
  }
  QTRY_VERIFY(HostOf(*owner)->isActiveWindow());
  QCOMPARE(EveryWindowName(owner->Focus()), EveryWindowName(opener));
  QTRY_COMPARE(QApplication::focusWidget(), KeysOf(*owner, *opener));
  // Whatever the dialog made is undone by the next rows' own set-up: the table editor shows
  // its tables afresh at each activation.
  std::filesystem::remove(std::filesystem::path(home_.path().toStdString()) / "Documents" / "Corvex Tables" / "Fresh");
  if (accept && dialog.contains("period"))
    std::ofstream(std::filesystem::path(home_.path().toStdString()) / "Documents" / "Corvex Tables" / "Standard",
                  std::ios::binary | std::ios::trunc)
        << tablestest::Image(tablestest::kThree);
}

void EveryWindowTest::escapeCancelsAndReturnAcceptsEachDialog_data() {
  QTest::addColumn<QString>("dialog");
  QTest::addColumn<bool>("accept");
  for (const char* d : {"date options", "about", "check for updates", "table name, new", "period, add",
                        "edit currency, online", "find currency", "default currency", "preferences, pane 0"})
    for (const bool accept : {false, true})
      QTest::addRow("%s, %s", d, accept ? "Return" : "Escape") << QString(d) << accept;
}

// Each dialog, opened and filled in: Escape closes it and nothing changes; Return closes it and
// what it was filled in with is kept.
void EveryWindowTest::escapeCancelsAndReturnAcceptsEachDialog() {
  QFETCH(QString, dialog);
  QFETCH(bool, accept);
  const Shown s = Open(dialog);
  QVERIFY(s.window);
  platform::Window& d = *s.window;
  const platform::LifeToken::Watch alive = d.Watched();
  const std::filesystem::path tables =
      std::filesystem::path(home_.path().toStdString()) / "Documents" / "Corvex Tables";
  WCurrencies* currencies = App().CurrenciesWindow().OpenWindow();
  // What the dialog changes when it is accepted, and how it is filled in by keys.
  std::function<std::string()> outcome = [] { return std::string(); };
  std::function<void()> fillIn = [] {};
  if (dialog == "date options") {
    auto& sheet = static_cast<WDateOptions&>(d);
    outcome = [this] { return std::to_string(Main().values->SavedInput.at(35)); };
    fillIn = [&] {
      FocusOn(d, sheet.EditStartDateField);
      Type(d, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(Keys(d), QString::fromStdString(MDates::DaynumberToDateString(45000)));
    };
  } else if (dialog == "table name, new") {
    outcome = [tables] { return std::to_string(std::filesystem::exists(tables / "Made by keys")); };
    fillIn = [&] { QTest::keyClicks(Keys(d), "Made by keys"); };
  } else if (dialog == "period, add") {
    outcome = [tables] { return std::to_string(std::filesystem::file_size(tables / "Standard")); };
    fillIn = [&] {
      QTest::keyClicks(Keys(d), QString::fromStdString(MDates::DaynumberToDateString(1400)));
      Type(d, Qt::Key_Tab);
      QTest::keyClicks(Keys(d), "5");
    };
  } else if (dialog == "edit currency, online") {
    const auto k = static_cast<size_t>(currencies->ActiveCurrency);
    outcome = [currencies, k] { return currencies->working.symbol[k]; };
    fillIn = [&] { QTest::keyClicks(Keys(d), "Q"); };
  } else if (dialog == "find currency" || dialog == "default currency") {
    outcome = [currencies] {
      return std::to_string(currencies->ActiveCurrency) + " " + std::to_string(currencies->working.currency);
    };
    fillIn = [&] { Type(d, Qt::Key_Down); };
  } else if (dialog == "preferences, pane 0") {
    auto& prefs = static_cast<WPrefs&>(d);
    outcome = [this] { return std::to_string(App().Prefs().saveValuesOnQuit); };
    fillIn = [&] {
      FocusOn(d, prefs.CheckSaveValues);
      Type(d, Qt::Key_Space);
    };
  }
  const std::string before = outcome();
  fillIn();
  if (QTest::currentTestFailed()) return;
  Type(d, accept ? Qt::Key_Return : Qt::Key_Escape);
  QTRY_VERIFY2(alive.expired() || !d.IsOpen() || !d.Visible(), "the dialog is still open");
  const bool changes = dialog != "about" && dialog != "check for updates";
  if (changes && accept)
    QVERIFY2(outcome() != before, ("Return kept nothing: " + before).c_str());
  else
    QCOMPARE(outcome(), before);
  if (dialog == "table name, new") std::filesystem::remove(tables / "Made by keys");
  if (dialog == "period, add")
    std::ofstream(tables / "Standard", std::ios::binary | std::ios::trunc) << tablestest::Image(tablestest::kThree);
  if (dialog == "preferences, pane 0") App().Prefs().saveValuesOnQuit = before == "1";
}

void EveryWindowTest::typingOverAFieldFollowsHowItWasEntered_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("way");
  for (const char* w : {"main, calculation 5", "main, calculation 10", "date options", "period, add", "period, edit",
                        "table name, new", "edit currency, online"})
    for (const char* way : {"Tab", "Shift+Tab", "click"}) QTest::addRow("%s, %s", w, way) << QString(w) << QString(way);
  for (const char* w : {"main, calculation 5", "main, calculation 10", "edit currency, online"})
    QTest::addRow("%s, a dialog", w) << QString(w) << QString("a dialog");
}

// Each field of the window that Tab reaches, holding a text, is entered from the control beside
// it by Tab (from the one before), Shift+Tab (from the one after) or a click on its middle, or gets
// the keys back as a dialog closes (the main window's date options, opened by their shortcut and
// closed by Escape, or its page setup; the question about an invalid rate, answered by Escape),
// each key and click
// sent as the window system sends it, and "7" is typed. After Tab or Shift+Tab the field shows its
// whole text selected and "7" replaces it; after a click "7" goes in where the click put the caret;
// after a dialog nothing is selected and "7" goes in at the caret, which the main window puts at
// the end of the text as it comes to the front again after a sheet of its own, and which stays
// where it was after Qt's page setup and in the other windows.
void EveryWindowTest::typingOverAFieldFollowsHowItWasEntered() {
  QFETCH(QString, window);
  QFETCH(QString, way);
  const QString kind = window.split(", ").front();
  const Shown s = Open(window);
  QVERIFY(s.window);
  platform::Window& w = *s.window;
  qtui::WindowHost* host = HostOf(w);
  std::vector<platform::TextField*> fields;
  for (const auto& c : w.Controls()) {
    auto* field = dynamic_cast<platform::TextField*>(c.get());
    if (field && !field->Multiline() && !field->ReadOnly() && field->Shown() && field->Enabled() && field->TabStop() &&
        w.InSight(*field) && (way != "a dialog" || kind != "edit currency" || field->Name() == "EditRate"))
      fields.push_back(field);
  }
  QVERIFY(!fields.empty());
  for (platform::TextField* field : fields) {
    const QString name = EveryWindowName(field);
    // A text with room for one more character (a full date takes no more digits).
    if (way == "click" || way == "a dialog" || field->Text().empty())
      field->SetText(way == "a dialog" && kind == "edit currency" ? "0" : "12");
    FocusOn(w, *field);
    auto* edit = qobject_cast<QLineEdit*>(KeysOf(w, *field));
    QVERIFY(edit);
    std::string expected = "7";
    if (way == "a dialog") {
      field->SetSelection(1, 0);
      expected = field->Text();
      if (window == "main, calculation 5") {
        TypeToTheInput(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Main().DateOptions() && Active(*Main().DateOptions()));
        TypeToTheInput(Qt::Key_Escape);
        QTRY_VERIFY(!Main().DateOptions());
        expected += "7";
      } else if (kind == "main") {
        EscapeQtDialog([this] { App().Router().Choose("FilePageSetup"); });
        expected.insert(1, "7");
      } else {
        // The rate "0" is too low: OK asks whether to take the default rate, and Escape answers
        // Review.
        EscapeAlert([this] { TypeToTheInput(Qt::Key_Return); });
        expected.insert(1, "7");
      }
      QVERIFY(Active(w));
    } else {
      // Away to the control beside the field, and back.
      TypeToTheInput(way == "Shift+Tab" ? Qt::Key_Tab : Qt::Key_Backtab);
      QVERIFY2(w.Focus() != field, qPrintable(name + ": Tab stayed in the field"));
      if (way == "click") {
        const int caret = edit->cursorPositionAt(edit->rect().center());
        QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, edit->mapTo(host, edit->rect().center()));
        QCoreApplication::processEvents();
        expected = field->Text();
        expected.insert(static_cast<size_t>(caret), "7");
      } else {
        TypeToTheInput(way == "Shift+Tab" ? Qt::Key_Backtab : Qt::Key_Tab);
      }
    }
    const std::string before = field->Text();
    QVERIFY2(w.Focus() == field, qPrintable(name + ": " + way + " put the focus on " + EveryWindowName(w.Focus())));
    QCOMPARE(QApplication::focusWidget(), edit);
    const QString selected = way == "Tab" || way == "Shift+Tab" ? QString::fromStdString(before) : QString();
    QVERIFY2(edit->selectedText() == selected,
             qPrintable(QString("%1 shows \"%2\" of \"%3\" selected")
                            .arg(name, edit->selectedText(), QString::fromStdString(before))));
    TypeToTheInput('7');
    QVERIFY2(field->Text() == expected,
             qPrintable(QString("%1: \"%2\", %3, \"7\" gave \"%4\", not \"%5\"")
                            .arg(name, QString::fromStdString(before), way, QString::fromStdString(field->Text()),
                                 QString::fromStdString(expected))));
    if (QTest::currentTestFailed()) break;
  }
  if (s.close) s.close();
  if (window.startsWith("period"))
    std::ofstream(std::filesystem::path(home_.path().toStdString()) / "Documents" / "Corvex Tables" / "Standard",
                  std::ios::binary | std::ios::trunc)
        << tablestest::Image(tablestest::kThree);
}

QTEST_MAIN(EveryWindowTest)
#include "tst_everywindow.moc"
