// The preferences window on screen: it opens application-modal on the pane left last time, the
// dialog's height follows the pane chosen on the tab bar and only that pane's controls show, and
// the shown pane's Save and Cancel buttons end it, Return and Escape as well as a click. The
// keyboard alone reaches and sets every preference of every pane, and the keys that turn the
// panes go round from the last pane to the first and back.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <array>
#include <set>

#include "app/wprefs.h"
#include "currencies/currencystrings.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "prefs/mpreferences.h"
#include "prefs/prefspanes.h"
#include "prefs/prefstest.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "qt/windowhosts.h"
#include "texts/localizedstring.h"
#include "widgets/systemseparators.h"

namespace G = MGlobalsAndConstants;

class PrefsWindowTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void panesShowTheirControlsAtTheirHeight();
  void saveAndCancelRunFromTheShownPane();
  void returnSavesAndEscapeCancelsOnEveryPane();
  void theKeyboardAloneSetsEveryPreference();
  void thePaneKeysTurnRoundFromTheLastPaneToTheFirst();

private:
  template <class W>
  W* WidgetOf(const platform::Control& control) const {
    qtui::WindowHost* host = hosts_->HostOf(*WPrefs::Current());
    return host && host->ViewOf(control) ? qobject_cast<W*>(host->ViewOf(control)->Widget()) : nullptr;
  }
  void ChoosePane(int pane);

  qtui::QtServices services_;
  // The application's flags that the window clears at opening and its Save sets.
  App::ApplicationFlags appFlags_;
  std::unique_ptr<prefstest::Env> env_;
  std::unique_ptr<qtui::WindowHosts> hosts_;
};

void PrefsWindowTest::init() {
  env_ = std::make_unique<prefstest::Env>();
  std::filesystem::create_directories(env_->fakes.folders.Documents());
  std::filesystem::create_directories(env_->fakes.folders.ApplicationFolder());
  texts::SetCurrentLanguage("en");
  MNumberFormatting::SetupNumberFormattingFromSystem();
  MCurrencies::SetupCurrencyStrings(env_->currencies);
  hosts_ = std::make_unique<qtui::WindowHosts>();
}

void PrefsWindowTest::cleanup() {
  WPrefs::ResetForTests();
  QApplication::processEvents();
  hosts_.reset();
  env_.reset();
}

void PrefsWindowTest::ChoosePane(int pane) {
  auto* panel = WidgetOf<QTabWidget>(WPrefs::Current()->PrefsPane);
  QVERIFY(panel);
  QTabBar* tabs = panel->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(pane).center());
}

void PrefsWindowTest::panesShowTheirControlsAtTheirHeight() {
  WPrefs& w = WPrefs::EditPrefs(env_->store, appFlags_);
  qtui::WindowHost* host = hosts_->HostOf(w);
  QVERIFY(host);
  QVERIFY(host->isVisible());
  QCOMPARE(host->windowModality(), Qt::ApplicationModal);
  QCOMPARE(host->height(), 270);
  QCOMPARE(host->width(), 480);
  const int heights[] = {270, 228, 394, 514};
  for (int pane : {3, 1, 2, 0}) {
    ChoosePane(pane);
    QCOMPARE(w.PrefsPane.Value(), pane);
    QCOMPARE(host->height(), heights[pane]);
    QCOMPARE(host->width(), 480);
    QCOMPARE(host->minimumSize(), QSize(480, heights[pane]));
    QCOMPARE(host->maximumSize(), QSize(480, heights[pane]));
    // Only the pane's own button row shows.
    for (int p = 0; p < 4; ++p) {
      auto* save = WidgetOf<QPushButton>(*w.Save[static_cast<size_t>(p)]);
      QVERIFY(save);
      QCOMPARE(save->isVisible(), p == pane);
    }
  }
  // The try-out grid's one-pixel line under its headings shows on the rectangle's white.
  ChoosePane(3);
  const QImage shot = host->grab().toImage();
  const QColor line = shot.pixelColor(200, 362), below = shot.pixelColor(200, 364);
  QVERIFY2(below.lightness() > 240, qPrintable(below.name()));
  QVERIFY2(line.lightness() < 200, qPrintable(line.name()));
}

void PrefsWindowTest::saveAndCancelRunFromTheShownPane() {
  env_->prefs.copyFormat = 0;
  {
    WPrefs& w = WPrefs::EditPrefs(env_->store, appFlags_);
    int writes = 0;
    w.WritePreferences = [&] { ++writes; };
    ChoosePane(3);
    auto* digits = WidgetOf<QComboBox>(w.PopupPrecisionDigits);
    QVERIFY(digits);
    digits->setCurrentIndex(4);
    emit digits->activated(4);
    QCOMPARE(G::gPrecisionDigits, 5);
    QTest::mouseClick(WidgetOf<QPushButton>(*w.Cancel[3]), Qt::LeftButton);
    QCOMPARE(G::gPrecisionDigits, 3);  // the value before the window opened
    QVERIFY(!w.Visible());
    QCOMPARE(writes, 0);
    QCOMPARE(env_->prefs.lastPrefsPane, 3);
  }
  {
    WPrefs& w = WPrefs::EditPrefs(env_->store, appFlags_);
    int writes = 0;
    w.WritePreferences = [&] { ++writes; };
    qtui::WindowHost* host = hosts_->HostOf(w);
    QVERIFY(host);
    QCOMPARE(host->height(), 514);  // the pane left by Cancel
    ChoosePane(1);
    auto* format = WidgetOf<QComboBox>(w.PopupCopyResults);
    QVERIFY(format);
    format->setCurrentIndex(4);
    emit format->activated(4);
    QTest::mouseClick(WidgetOf<QPushButton>(*w.Save[1]), Qt::LeftButton);
    QCOMPARE(writes, 1);
    QVERIFY(w.IsClosed());
    QCOMPARE(env_->prefs.copyFormat, 4);
    QCOMPARE(env_->prefs.lastPrefsPane, 1);
    QVERIFY(appFlags_.currencyChangePending);
  }
}

void PrefsWindowTest::returnSavesAndEscapeCancelsOnEveryPane() {
  for (int pane = 0; pane < 4; ++pane) {
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
      env_->prefs.copyFormat = 0;
      WPrefs& w = WPrefs::EditPrefs(env_->store, appFlags_);
      int writes = 0;
      w.WritePreferences = [&] { ++writes; };
      ChoosePane(pane);
      w.PopupCopyResults.SetListIndex(2);
      qtui::WindowHost* host = hosts_->HostOf(w);
      QVERIFY(host);
      QTest::keyClick(host, key);
      const QByteArray where =
          QByteArray("pane ") + QByteArray::number(pane) + (key == Qt::Key_Return ? " Return" : " Escape");
      QVERIFY2(env_->prefs.lastPrefsPane == pane, where);
      if (key == Qt::Key_Return) {
        QVERIFY2(writes == 1 && w.IsClosed() && env_->prefs.copyFormat == 2, where);
      } else {
        QVERIFY2(writes == 0 && !w.Visible() && env_->prefs.copyFormat == 0, where);
      }
    }
  }
}

namespace {

// A control's name with its array index, as "CheckPrecision(2)".
QString Named(const platform::Control* c) {
  if (!c) return "nothing";
  return QString::fromStdString(c->Name()) + (c->Index() < 0 ? QString() : QString("(%1)").arg(c->Index()));
}

}  // namespace

// Tab from the tabs round each pane reaches each of its check boxes, which Space toggles, and its
// preference pop-ups, which Down sets to the next row; Ctrl+Tab, the tab bar's Right arrow and
// Ctrl+Page Down change the pane, and Return saves. Every preference of the four panes changed.
void PrefsWindowTest::theKeyboardAloneSetsEveryPreference() {
  Preferences& prefs = env_->prefs;
  prefs.lastPrefsPane = 0;
  prefs.saveValuesOnQuit = false;
  prefs.copyValuesOnSwitch = true;
  prefs.tablesLocation = 0;
  prefs.copyFormat = 1;
  G::gPercentageRounding = 2;
  // Minimum digits off, so that checking it enables the digits pop-up after it.
  G::gPrecision = {false, true, false, true};
  G::gPrecisionDigits = 3;
  WPrefs& w = WPrefs::EditPrefs(env_->store, appFlags_);
  int writes = 0;
  w.WritePreferences = [&] { ++writes; };
  qtui::WindowHost* host = hosts_->HostOf(w);
  QVERIFY(host);
  host->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(host));
  auto keys = [host] {
    QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == host ? focused : static_cast<QWidget*>(host);
  };
  // The pop-ups that hold a preference; the try-out's two only show samples.
  const std::set<const platform::Control*> settings = {&w.PopupCorvexTablesFolder, &w.PopupCopyResults,
                                                       &w.PopupPDecimals, &w.PopupPrecisionDigits};
  // Tab round the shown pane from the tabs: Space on each check box, Down on each preference
  // pop-up. Returns the check boxes reached.
  auto walkPane = [&](int pane) {
    QStringList checked;
    [&] {
      QCOMPARE(w.Focus(), &w.PrefsPane);
      QCOMPARE(w.PrefsPane.Value(), pane);
      for (int i = 0; i < 20; ++i) {
        QTest::keyClick(keys(), Qt::Key_Tab);
        const platform::Control* focus = w.Focus();
        QVERIFY2(focus && focus->Shown(), qPrintable(QString("pane %1: %2").arg(pane).arg(Named(focus))));
        // Qt's focus follows the model's, on the widget that takes the keys.
        QWidget* view = host->ViewOf(*focus)->Widget();
        QCOMPARE(QApplication::focusWidget(), view->focusProxy() ? view->focusProxy() : view);
        if (focus == &w.PrefsPane) return;
        if (auto* check = dynamic_cast<const platform::CheckBox*>(focus)) {
          QTest::keyClick(keys(), Qt::Key_Space);
          checked << Named(check);
        } else if (settings.count(focus)) {
          QTest::keyClick(keys(), Qt::Key_Down);
        }
      }
      QFAIL(qPrintable(QString("pane %1: Tab does not come back to the tabs").arg(pane)));
    }();
    return checked;
  };
  // The window comes up with the keys on its tabs, the first of its controls.
  QCOMPARE(w.Focus(), &w.PrefsPane);
  QCOMPARE(walkPane(0), QStringList({"CheckSaveValues", "CheckCopyValues"}));
  // Ctrl+Tab from a control of the pane: the focus leaves with the pane, to the tabs.
  QTest::keyClick(keys(), Qt::Key_Tab);
  QCOMPARE(w.Focus(), &w.CheckSaveValues);
  QTest::keyClick(keys(), Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(walkPane(1), QStringList());
  QTest::keyClick(keys(), Qt::Key_Right);
  QCOMPARE(walkPane(2), QStringList());
  // Ctrl+Page Down from a focused pop-up turns the pane and leaves the pop-up's row.
  QTest::keyClick(keys(), Qt::Key_Tab);
  QCOMPARE(w.Focus(), &w.PopupPDecimals);
  QTest::keyClick(keys(), Qt::Key_PageDown, Qt::ControlModifier);
  QCOMPARE(host->height(), 514);
  QCOMPARE(walkPane(3),
           QStringList({"CheckPrecision(0)", "CheckPrecision(1)", "CheckPrecision(2)", "CheckPrecision(3)"}));
  // Return on a focused check box presses Save.
  QTest::keyClick(keys(), Qt::Key_Tab);
  QCOMPARE(w.Focus(), w.CheckPrecision[0]);
  QTest::keyClick(keys(), Qt::Key_Return);
  QVERIFY(w.IsClosed());
  QCOMPARE(writes, 1);
  QCOMPARE(prefs.lastPrefsPane, 3);
  QCOMPARE(prefs.saveValuesOnQuit, true);
  QCOMPARE(prefs.copyValuesOnSwitch, false);
  QVERIFY(prefs.tablesLocation != 0);
  QCOMPARE(prefs.copyFormat, 2);
  QCOMPARE(G::gPercentageRounding, 3);
  QCOMPARE(G::gPrecision, (std::array<bool, 4>{true, false, true, false}));
  QCOMPARE(G::gPrecisionDigits, 4);
}

// Ctrl+Tab and Ctrl+Page Down on the last pane show the first, Ctrl+Shift+Tab and Ctrl+Page Up on
// the first show the last, typed on the tabs and on a control of the pane alike; the focus that
// left with its pane goes to the tabs.
void PrefsWindowTest::thePaneKeysTurnRoundFromTheLastPaneToTheFirst() {
  env_->prefs.lastPrefsPane = 3;
  WPrefs& w = WPrefs::EditPrefs(env_->store, appFlags_);
  qtui::WindowHost* host = hosts_->HostOf(w);
  QVERIFY(host);
  host->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(host));
  QTRY_VERIFY(host->isActiveWindow());
  auto keys = [host] {
    QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == host ? focused : static_cast<QWidget*>(host);
  };
  struct Case {
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool onTheTabs;
    int to;
  };
  const Case cases[] = {
      {3, Qt::Key_Tab, Qt::ControlModifier, true, 0},
      {0, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, true, 3},
      {3, Qt::Key_PageDown, Qt::ControlModifier, false, 0},
      {0, Qt::Key_PageUp, Qt::ControlModifier, false, 3},
      {3, Qt::Key_Tab, Qt::ControlModifier, false, 0},
      {0, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, false, 3},
  };
  for (const Case& c : cases) {
    const QString what = QString("from pane %1, %2 on %3")
                             .arg(c.from)
                             .arg(QKeySequence(c.key | c.modifiers).toString())
                             .arg(c.onTheTabs ? "the tabs" : "a control");
    QCOMPARE(w.PrefsPane.Value(), c.from);
    w.PrefsPane.SetFocus();
    if (!c.onTheTabs) QTest::keyClick(keys(), Qt::Key_Tab);
    QVERIFY2(c.onTheTabs == (w.Focus() == &w.PrefsPane), qPrintable(what));
    QTest::keyClick(keys(), c.key, c.modifiers);
    QVERIFY2(w.PrefsPane.Value() == c.to, qPrintable(what + QString(": pane %1").arg(w.PrefsPane.Value())));
    QVERIFY2(w.Focus() == &w.PrefsPane, qPrintable(what));
    QVERIFY2(WidgetOf<QTabWidget>(w.PrefsPane)->currentIndex() == c.to, qPrintable(what));
  }
  QVERIFY(w.IsOpen() && w.Visible());
}

QTEST_MAIN(PrefsWindowTest)
#include "tst_prefswindow.moc"
