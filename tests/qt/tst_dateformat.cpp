// The system's date format as the Qt layer reports it, and the date-order probe on top of it.
#include <QtTest>

#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "qt/qtservices.h"
#include "widgets/systemdates.h"

// Checks date patterns and long dates against a locale forced into services_. Each test sets
// dateFormat.locale, reads the result either from the service or through MDates, then resets the
// locale so the next test starts without an override. The MDates calls take no service argument,
// so initTestCase has to connect them to the system once before any test runs.
class DateFormatTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { MToday::ConnectDatesToSystem(); }
  void shortDatesOfKnownLocales_data();
  void shortDatesOfKnownLocales();
  void everyLocaleGivesAKnownOrder();
  void longDateIsTheLocalesOwn();

private:
  qtui::QtServices services_;
};

void DateFormatTest::shortDatesOfKnownLocales_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("probe");
  QTest::addColumn<QString>("pattern");
  QTest::newRow("en_US") << "en_US"
                         << "1/2/04"
                         << "[mm/dd/yyyy]";
  // The probe date is 2 January 1904, whose day, month and year all differ. In "02.01.04" the 02
  // is the day, 01 the month and 04 the year, which with the dots gives [dd.mm.yyyy].
  QTest::newRow("de_DE") << "de_DE"
                         << "02.01.04"
                         << "[dd.mm.yyyy]";
  QTest::newRow("ja_JP") << "ja_JP"
                         << "1904/01/02"
                         << "[yyyy/mm/dd]";
  // Short dates that end in a separator or are written in other digits fall back to
  // year-month-day.
  QTest::newRow("ko_KR") << "ko_KR"
                         << "1904-01-02"
                         << "[yyyy-mm-dd]";
  QTest::newRow("ar_EG") << "ar_EG"
                         << "1904-01-02"
                         << "[yyyy-mm-dd]";
}

void DateFormatTest::shortDatesOfKnownLocales() {
  QFETCH(QString, locale);
  QFETCH(QString, probe);
  QFETCH(QString, pattern);
  services_.dateFormat.locale = QLocale(locale);
  QCOMPARE(QString::fromStdString(services_.dateFormat.ShortDate(1904, 1, 2)), probe);
  QCOMPARE(QString::fromStdString(MDates::SystemDateFormat()), pattern);
  services_.dateFormat.locale.reset();
}

void DateFormatTest::everyLocaleGivesAKnownOrder() {
  const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  // Keeps the loop from passing on an empty or very short locale list.
  QVERIFY(locales.size() > 100);
  for (const QLocale& l : locales) {
    services_.dateFormat.locale = l;
    const std::string pattern = MDates::SystemDateFormat();
    QVERIFY2(MDates::IsKnownDateOrder(pattern, MGlobalsAndConstants::gSystemDateFields[0]),
             qPrintable(l.name() + ": probe '" + QString::fromStdString(services_.dateFormat.ShortDate(1904, 1, 2)) +
                        "' gives " + QString::fromStdString(pattern)));
  }
  services_.dateFormat.locale.reset();
}

void DateFormatTest::longDateIsTheLocalesOwn() {
  services_.dateFormat.locale = QLocale("en_US");
  // 29 February exists only in leap years such as 2008, and the weekday has to be worked out from
  // the date.
  QCOMPARE(QString::fromStdString(services_.dateFormat.LongDate(2008, 2, 29)), QString("Friday, February 29, 2008"));
  services_.dateFormat.locale.reset();
}

QTEST_GUILESS_MAIN(DateFormatTest)
#include "tst_dateformat.moc"
