// The started program shows in a calculation that arrives only values typed for its own
// quantities: a text that an option hid in the calculation left (the sinking fund's rate once the
// depreciation method is the sum of the years' digits, the absolute minimum payment once a credit
// card is paid by a fixed amount) is not shown, and not computed with, as the face value of a
// bond or the balloon of a loan. Driven and read as a person does, through the Calculation menu,
// the rendered fields and pop-ups and the result buttons.
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>
#include <string>
#include <vector>

#include "calculatordriver.h"
#include "temporaryhome.h"

using namespace calculator;

class ArrivingFieldsTest : public QObject {
  Q_OBJECT
public:
  // Before the application starts, so that it reads these settings.
  static void initMain();

private slots:
  void initTestCase();
  void cleanupTestCase();
  // The balloon first: the depreciation's salvage value is the same quantity as the balloon.
  void theBalloonLoanAfterTheCreditCardHasNoBalloon();
  void theBondAfterTheDepreciationHasNoFaceValue_data();
  void theBondAfterTheDepreciationHasNoFaceValue();

private:
  // In calculation `id`, the row with code `shows` picked in the pop-up named `popup`, the inputs
  // typed and the calculation computed; then the row with code `hides`, which hides `field`
  // while it keeps its text. The rows are picked by the texts they show.
  void TypeThenHide(std::int32_t id, const char* popup, std::int32_t shows, std::int32_t hides,
                    const std::vector<Input>& typed, int field);
  // The text of the row with `code` in the choice pop-up named `popup`; empty for none.
  std::string RowText(const char* popup, std::int32_t code);
  QString Shown(int field) { return app_.Field(field)->text(); }
  // What a rendered field shows read as a number, in whatever decimals it is written.
  double Number(int field) { return OTEditNumberField::NumberOfText(Shown(field).toStdString()); }
  // Every result button as it reads, joined.
  QString Results();
  bool AnyResult() { return !QString(Results()).remove(" | ").trimmed().isEmpty(); }

  QTemporaryDir home_;
  Driver app_;
};

void ArrivingFieldsTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  QVERIFY(app_.Start());
}

void ArrivingFieldsTest::cleanupTestCase() { app_.Quit(); }

std::string ArrivingFieldsTest::RowText(const char* popup, std::int32_t code) {
  const auto* choices = dynamic_cast<const PopupChoices*>(app_.Main().Find(popup));
  for (int row = 0; choices && row < choices->ListCount(); ++row)
    if (choices->Values[static_cast<size_t>(row)] == code) return choices->List(row);
  return {};
}

void ArrivingFieldsTest::TypeThenHide(std::int32_t id, const char* popup, std::int32_t shows, std::int32_t hides,
                                      const std::vector<Input>& typed, int field) {
  app_.ChooseCalculation(id);
  const std::string showing = RowText(popup, shows);
  const std::string hiding = RowText(popup, hides);
  QVERIFY(!showing.empty() && !hiding.empty());
  app_.Give(Pick(popup, showing.c_str()));
  app_.GiveAll(typed);
  if (QTest::currentTestFailed()) return;
  QTRY_VERIFY2(AnyResult(), qPrintable(Results()));
  app_.Give(Pick(popup, hiding.c_str()));
  QTRY_VERIFY(!app_.Field(field)->isVisible());
  QVERIFY2(!app_.Main().FieldInput(field).Text().empty(), "the hidden field keeps its text");
}

QString ArrivingFieldsTest::Results() {
  QStringList texts;
  for (int k = 0; k < 4; ++k) texts << app_.ResultText(k);
  return texts.join(" | ");
}

// A credit card paid by a percentage with an absolute minimum of 37.50, then by a fixed amount,
// which hides the minimum; the balloon payment loan shows the card's rate and debt but no
// balloon, and is computed only once a balloon is typed.
void ArrivingFieldsTest::theBalloonLoanAfterTheCreditCardHasNoBalloon() {
  TypeThenHide(Calc::CreditCards, "PopupCreditCardPayment", 0, 1,
               {Type(0, "18"), Type(3, "5,000.00"), Type(4, "3"), Type(5, "37.50")}, 5);
  if (QTest::currentTestFailed()) return;

  app_.ChooseCalculation(Calc::Balloon);
  if (QTest::currentTestFailed()) return;
  QTRY_VERIFY(app_.Field(5)->isVisible());
  QCOMPARE(Shown(5), QString(""));
  QCOMPARE(Number(0), 18.0);
  QCOMPARE(Number(4), 5000.0);

  app_.Give(Type(3, "5"));
  if (QTest::currentTestFailed()) return;
  QApplication::processEvents();
  QVERIFY2(!AnyResult(), qPrintable(Results()));
  app_.Give(Type(5, "1,000.00"));
  QTRY_VERIFY2(AnyResult(), qPrintable(Results()));
}

void ArrivingFieldsTest::theBondAfterTheDepreciationHasNoFaceValue_data() {
  QTest::addColumn<std::vector<std::int32_t>>("path");
  QTest::newRow("straight") << std::vector<std::int32_t>{Calc::BondBookValue};
  QTest::newRow("through MACRS") << std::vector<std::int32_t>{Calc::DepreciationMACRS, Calc::BondBookValue};
}

// Sinking fund at 5.3 %, then the sum of the years' digits, which hides the rate; in the bond's
// book value the required yield is that rate (one quantity) and the face value is empty: with the
// dates, the coupon and the redemption value the bond is not computed, and the face value typed
// completes it. Back in the depreciation, the sinking fund shows its rate again.
void ArrivingFieldsTest::theBondAfterTheDepreciationHasNoFaceValue() {
  QFETCH(std::vector<std::int32_t>, path);
  TypeThenHide(Calc::DepreciationClassic, "PopupDepreciationType", 3, 2,
               {Type(1, "47,250"), Type(2, "7"), Type(3, "2,900"), Type(4, "5.3")}, 4);
  if (QTest::currentTestFailed()) return;

  for (std::int32_t id : path) {
    app_.ChooseCalculation(id);
    if (QTest::currentTestFailed()) return;
  }
  QTRY_VERIFY(app_.Field(4)->isVisible());
  QCOMPARE(Shown(4), QString(""));
  QCOMPARE(Number(0), 5.3);

  app_.GiveAll({TypeDate(0, "15/03/2009"), TypeDate(1, "15/03/2019"), Type(3, "6"), Type(5, "100.00")});
  if (QTest::currentTestFailed()) return;
  QApplication::processEvents();
  QVERIFY2(!AnyResult(), qPrintable(Results()));
  app_.Give(Type(4, "100.00"));
  QTRY_VERIFY2(AnyResult(), qPrintable(Results()));

  // The next row starts without a face value again.
  app_.Give(Type(4, ""));
  app_.ChooseCalculation(Calc::DepreciationClassic);
  app_.Give(Pick("PopupDepreciationType", RowText("PopupDepreciationType", 3).c_str()));
  QTRY_VERIFY(app_.Field(4)->isVisible());
  QCOMPARE(Number(4), 5.3);
}

// The system's number and date formats decide what is typed and shown: the plain "C" locale
// ("," thousands, "." decimals, day/month/year) in English, whatever the machine's settings.
void ArrivingFieldsTest::initMain() {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANGUAGE", "en");
}

QTEST_MAIN(ArrivingFieldsTest)
#include "tst_arrivingfields.moc"
