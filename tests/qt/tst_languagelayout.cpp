// The main window laid out for each interface language on screen: the Qt window takes the
// model's minimum width, every option pop-up's widget stands at its model's place, and in English
// and German every row of a pop-up fits its width with the renderer's fonts.
#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <string>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/popups/popupsetups.h"
#include "mainwindow/popups/popupssteps.h"
#include "platform/fakes.h"
#include "qt/controlview.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "textfit.h"
#include "texts/localizedstring.h"

namespace {

// Builds the main window model for one language at a time, hosts it in Qt and compares the widgets
// with the model. One test shows the window and checks the minimum width, the pop-ups' geometry
// and the stretching of the table pop-up. The other leaves the host unshown, fills the pop-ups in
// several ways and collects the rows that are too wide. Both take their window's application from
// a stub that only hands out its own records. The language and the installed services are global,
// so the fixture replaces them before the tests and sets them again at the end.
class NoApplication : public MainWindowApplication {
public:
  void DoQuit() override {}
  bool TryingToQuit() override { return false; }
  void StopQuitting() override {}
  void EnableMenuItems() override {}
  Preferences& Prefs() override { return prefs; }
  Preferences prefs;
  OutputSettings& Output() override { return output; }
  OutputSettings output;
  App::ApplicationFlags& Flags() override { return flags; }
  App::ApplicationFlags flags;
  MCurrencies::CurrencyTable& Currencies() override { return currencies; }
  MCurrencies::CurrencyTable currencies;
  Menu& MenuBar() override { return menuBar; }
  Menu menuBar;
};

// Every name has to be one that WMain::Find knows, since both tests use its result directly.
const char* const kPopups[] = {
    "PopupFixedVariableInterest",
    "PopupDuration",
    "PopupAnnuity",
    "PopupGradient",
    "PopupMainTable",
    "PopupCreditCardPayment",
    "PopupFindRatePayment",
    "PopupFindValue",
    "PopupBondCouponFrequency",
    "PopupBondYieldQuote",
    "PopupDateAdjustmentDateSeries",
    "PopupDayCount",
    "PopupInvestmentOccurs",
    "PopupFactorCompoundingType",
    "PopupFactorPaymentType",
    "PopupDepreciationType",
    "PopupDepreciationMACRSLife",
    "PopupDepreciationMACRSConvention",
    "PopupMACRSStart",
    "PopupLifeAnnuityPPY",
    "PopupLoanExtraPmtPPY",
    "PopupOptionCallPut",
    "PopupLifeTableCountry",
    "PopupLifeTableYear",
    "PopupYearLength",
    "PopupHolidayCountry",
};

// "PopupAnnuity: "Periodische Zahlung:" needs 145, has 136" for each row that does not fit.
QStringList RowsThatDoNotFit(const QComboBox& combo, const char* name) {
  QStringList out;
  for (int r = 0; r < combo.count(); ++r) {
    const QString text = combo.itemText(r);
    const int needed = textfit::ComboNeeds(combo, text);
    // A row that needs exactly the combo's width still fits: with a width of 136, a need of 136
    // adds nothing and 137 adds a line.
    if (needed > combo.width())
      out << QString("%1: \"%2\" needs %3, has %4").arg(name, text).arg(needed).arg(combo.width());
  }
  return out;
}

}  // namespace

class LanguageLayoutTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void eachLanguageOnScreen_data();
  void eachLanguageOnScreen();
  void everyRowFitsItsPopup_data();
  void everyRowFitsItsPopup();

private:
  qtui::QtServices services_;
  // The source tree's bundle, wherever the test runs.
  platform::FakeFolders folders_;
  platform::ServiceSet previous_;
  // Shared by all data rows: each row builds a new WMain, but a change to these records would
  // carry over to the next one.
  NoApplication application_;
  MTables::RateTableFolder rateTables_;
  OTLifeTablesDictionary lifeTables_;
};

void LanguageLayoutTest::initTestCase() {
  previous_ = platform::InstalledServices();
  // Work on a copy, so that only the folders differ from the services already installed.
  platform::ServiceSet set = previous_;
  // The set keeps a pointer to this member, so cleanupTestCase has to put the old set back while
  // the fixture still exists.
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
  // Only the first element names std::pair; the type deduced from it, a pair of const char* and
  // int, lets the bare braces after it convert.
  for (auto [lang, minimum] : {std::pair{"en", 500}, {"it", 510}, {"fr", 510}, {"de", 500}, {"nl", 510}})
    QTest::newRow(lang) << QString(lang) << minimum;
}

void LanguageLayoutTest::eachLanguageOnScreen() {
  QFETCH(QString, lang);
  QFETCH(int, minimum);
  // The language is chosen before the window is built, so that the constructor and
  // LanguageSpecific work with the same one.
  texts::SetCurrentLanguage(lang.toStdString());
  WMain w([](WMainSteps& s) { BindPopupsSteps(s); }, application_, rateTables_, lifeTables_,
          WMain::Opening::RecordsOnly);
  w.LanguageSpecific();
  // Shown whatever the window opens with, so that the geometry check covers every listed pop-up
  // and not just those of one calculation.
  for (const char* name : kPopups) w.Find(name)->SetVisible(true);
  qtui::WindowHost host(w);
  host.show();
  // A window system may show and size a window with a delay; geometry read before the exposure
  // might not be final.
  QVERIFY(QTest::qWaitForWindowExposed(&host));
  QCOMPARE(w.MinWidth(), minimum);
  // The line above checks the model against the data row, this one checks that the host passed the
  // value on: 510 for Italian has to arrive as 510.
  QCOMPARE(host.minimumWidth(), minimum);
  QCOMPARE(host.width(), w.Width());
  for (const char* name : kPopups) {
    const platform::Control& popup = *w.Find(name);
    const QWidget* widget = host.ViewOf(popup)->Widget();
    // Model units are widget pixels, without scaling: a pop-up at left 10 and 160 wide has to
    // cover x from 10 to 169.
    QCOMPARE(widget->geometry(), QRect(popup.Left(), popup.Top(), popup.Width(), popup.Height()));
  }
  // A wider window stretches the table pop-up, in the model and on screen.
  w.SetBounds(w.Left(), w.Top(), w.Width() + 80, w.Height());
  // Lets pending resize and layout events run before the widget's geometry is read.
  QCoreApplication::processEvents();
  const QWidget* table = host.ViewOf(w.PopupMainTable)->Widget();
  // QRect::right() is left + width - 1, hence the + 1. A table at 100 with width 200 has right()
  // 299, so its edge is 300 and PlusRate has to start at 306, after a gap of 6.
  QCOMPARE(table->geometry().right() + 1 + 6, w.PlusRate.Left());
  host.hide();
}

void LanguageLayoutTest::everyRowFitsItsPopup_data() {
  QTest::addColumn<QString>("lang");
  for (const char* lang : {"en", "de"}) QTest::newRow(lang) << QString(lang);
}

// The pop-ups filled as the window opens, the term-unit pop-up with the rows of each kind of term,
// and the other row sets of the pop-ups whose rows change with the calculation.
void LanguageLayoutTest::everyRowFitsItsPopup() {
  QFETCH(QString, lang);
  texts::SetCurrentLanguage(lang.toStdString());
  WMain w([](WMainSteps& s) { BindPopupsSteps(s); }, application_, rateTables_, lifeTables_,
          WMain::Opening::RecordsOnly);
  w.LanguageSpecific();
  qtui::WindowHost host(w);
  // Misfits are gathered over all fillings and judged once at the end, so one run reports them
  // all.
  QStringList cut;
  int rows = 0;
  for (const char* name : kPopups) {
    const auto* combo = qobject_cast<const QComboBox*>(host.ViewOf(*w.Find(name))->Widget());
    QVERIFY2(combo, name);
    rows += combo->count();
    cut << RowsThatDoNotFit(*combo, name);
  }
  // An empty combo has no row that could be too wide, so without this check unfilled pop-ups would
  // pass. The count is a sum over the pop-ups: 31 passes, 30 fails, and a single empty pop-up goes
  // unnoticed.
  QVERIFY2(rows > 30, qPrintable(QString("only %1 rows filled").arg(rows)));
  const auto* duration = qobject_cast<const QComboBox*>(host.ViewOf(w.PopupDuration)->Widget());
  // The same widget is refilled for each kind and read without running events, so the rows have to
  // reach the combo before the setup returns.
  for (int kind : {1, 2, 3}) {
    popups::PopupDurationSetup(w, kind);
    QVERIFY(duration->count() > 0);
    cut << RowsThatDoNotFit(*duration, "PopupDuration");
  }
  // The row sets that the calculations put into the pop-ups later.
  struct Filling {
    // A member pointer beside the pop-up lets the table list several fillings for one pop-up; the
    // name serves only the messages.
    PopupChoices& popup;
    void (PopupChoices::*setup)();
    const char* name;
  };
  const Filling fillings[] = {
      {w.PopupDepreciationType, &PopupChoices::SetupPeriodsDepreciationClassic, "PopupDepreciationType"},
      {w.PopupDepreciationType, &PopupChoices::SetupPeriodsDepreciationMACRS, "PopupDepreciationType"},
      {w.PopupDepreciationMACRSConvention, &PopupChoices::SetupPeriodsDepreciationMACRSConvention_MY_MQ,
       "PopupDepreciationMACRSConvention"},
      {w.PopupDepreciationMACRSConvention, &PopupChoices::SetupPeriodsDepreciationMACRSConvention_MQ_MM,
       "PopupDepreciationMACRSConvention"},
      {w.PopupDateAdjustmentDateSeries, &PopupChoices::SetupPeriodsAdjustDateSimple, "PopupDateAdjustmentDateSeries"},
      {w.PopupDateAdjustmentDateSeries, &PopupChoices::SetupPeriodsAdjustDateExtended, "PopupDateAdjustmentDateSeries"},
      {w.PopupDayCount, &PopupChoices::SetupPeriodsDaycount, "PopupDayCount"},
      {w.PopupYearLength, &PopupChoices::SetupPeriodsYearLength, "PopupYearLength"},
      {w.PopupInvestmentOccurs, &PopupChoices::SetupPeriodsInvestmentStart, "PopupInvestmentOccurs"},
  };
  // Each filling is measured before the next one runs, because several of them share a pop-up.
  for (const Filling& f : fillings) {
    (f.popup.*f.setup)();
    const auto* combo = qobject_cast<const QComboBox*>(host.ViewOf(f.popup)->Widget());
    QVERIFY2(combo && combo->count() > 0, f.name);
    cut << RowsThatDoNotFit(*combo, f.name);
  }
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

QTEST_MAIN(LanguageLayoutTest)
#include "tst_languagelayout.moc"
