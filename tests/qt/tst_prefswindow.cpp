// The preferences window on screen: it opens application-modal on the pane left last time, the
// dialog's height follows the pane chosen on the tab bar and only that pane's controls show, and
// the shown pane's Save and Cancel buttons end it, Return and Escape as well as a click.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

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

QTEST_MAIN(PrefsWindowTest)
#include "tst_prefswindow.moc"
