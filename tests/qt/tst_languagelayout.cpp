// The main window laid out for each interface language on screen: the Qt window takes the
// model's minimum width and every option pop-up's widget stands at its model's place.
#include <QApplication>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <string>

#include "controls/fakes.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/popups/popupssteps.h"
#include "qt/controlview.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "texts/localizedstring.h"

namespace {

class NoApplication : public MainWindowApplication {
public:
  void DoQuit() override {}
  bool TryingToQuit() override { return false; }
  void StopQuitting() override {}
  void EnableMenuItems() override {}
};

const char* const kPopups[] = {
    "PopupFixedVariableInterest", "PopupDuration", "PopupAnnuity", "PopupGradient", "PopupMainTable",
    "PopupCreditCardPayment", "PopupFindRatePayment", "PopupFindValue", "PopupBondCouponFrequency",
    "PopupBondYieldQuote", "PopupDateAdjustmentDateSeries", "PopupDayCount", "PopupInvestmentOccurs",
    "PopupFactorCompoundingType", "PopupFactorPaymentType", "PopupDepreciationType", "PopupDepreciationMACRSLife",
    "PopupDepreciationMACRSConvention", "PopupMACRSStart", "PopupLifeAnnuityPPY", "PopupLoanExtraPmtPPY",
    "PopupOptionCallPut", "PopupLifeTableCountry", "PopupLifeTableYear", "PopupYearLength", "PopupHolidayCountry",
};

}  // namespace

class LanguageLayoutTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void eachLanguageOnScreen_data();
  void eachLanguageOnScreen();

private:
  qtui::QtServices services_;
  // The source tree's bundle, wherever the test runs.
  platform::FakeFolders folders_;
  platform::ServiceSet previous_;
  NoApplication application_;
};

void LanguageLayoutTest::initTestCase() {
  previous_ = platform::InstalledServices();
  platform::ServiceSet set = previous_;
  set.folders = &folders_;
  platform::InstallServices(set);
}

void LanguageLayoutTest::cleanupTestCase() {
  texts::SetCurrentLanguage("en");
  platform::InstallServices(previous_);
}

void LanguageLayoutTest::eachLanguageOnScreen_data() {
  QTest::addColumn<QString>("lang");
  QTest::addColumn<int>("minimum");
  for (auto [lang, minimum] : {std::pair{"en", 500}, {"it", 510}, {"fr", 510}, {"de", 500}, {"nl", 510}})
    QTest::newRow(lang) << QString(lang) << minimum;
}

void LanguageLayoutTest::eachLanguageOnScreen() {
  QFETCH(QString, lang);
  QFETCH(int, minimum);
  texts::SetCurrentLanguage(lang.toStdString());
  WMain w([](WMainSteps& s) { BindPopupsSteps(s); }, application_, WMain::Opening::RecordsOnly);
  w.LanguageSpecific();
  for (const char* name : kPopups) w.Find(name)->SetVisible(true);
  qtui::WindowHost host(w);
  host.show();
  QVERIFY(QTest::qWaitForWindowExposed(&host));
  QCOMPARE(w.MinWidth(), minimum);
  QCOMPARE(host.minimumWidth(), minimum);
  QCOMPARE(host.width(), w.Width());
  for (const char* name : kPopups) {
    const platform::Control& popup = *w.Find(name);
    const QWidget* widget = host.ViewOf(popup)->Widget();
    QCOMPARE(widget->geometry(), QRect(popup.Left(), popup.Top(), popup.Width(), popup.Height()));
  }
  // A wider window stretches the table pop-up, in the model and on screen.
  w.SetBounds(w.Left(), w.Top(), w.Width() + 80, w.Height());
  QCoreApplication::processEvents();
  const QWidget* table = host.ViewOf(w.PopupMainTable)->Widget();
  QCOMPARE(table->geometry().right() + 1 + 6, w.PlusRate.Left());
  host.hide();
}

QTEST_MAIN(LanguageLayoutTest)
#include "tst_languagelayout.moc"
