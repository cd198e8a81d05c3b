// The calculator as a person uses it: the real program started in a temporary home with the
// shipped bundle, driven only through what is on screen (the Calculation menu, keys typed into
// the rendered fields, choices in the rendered pop-ups, clicks on the result buttons and the
// details triangle) and read only from what a person sees (the result buttons, the details
// rows, the clipboard).
#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QtTest>

#include "calculatorcases.h"
#include "calculatordriver.h"
#include "temporaryhome.h"

using namespace calculator;

class CalculatorTest : public QObject {
  Q_OBJECT
public:
  // Before the application starts, so that it reads these settings.
  static void initMain();

private slots:
  void initTestCase();
  void cleanupTestCase();
  void eachGroupCalculatesAsTheWorkedExamples_data();
  void eachGroupCalculatesAsTheWorkedExamples();
  void switchingAwayAndBackKeepsTheTypedInputs();

private:
  QTemporaryDir home_;
  Driver app_;
};

void CalculatorTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  QVERIFY(app_.Start());
}

void CalculatorTest::cleanupTestCase() { app_.Quit(); }

void CalculatorTest::eachGroupCalculatesAsTheWorkedExamples_data() {
  QTest::addColumn<int>("index");
  for (size_t i = 0; i < Cases().size(); ++i) QTest::newRow(Cases()[i].group) << static_cast<int>(i);
}

void CalculatorTest::eachGroupCalculatesAsTheWorkedExamples() {
  QFETCH(int, index);
  const Case& c = Cases()[static_cast<size_t>(index)];
  app_.ChooseCalculation(c.id);
  if (QTest::currentTestFailed()) return;
  app_.GiveAll(c.inputs);
  if (QTest::currentTestFailed()) return;
  for (int k = 0; k < 4; ++k) QTRY_COMPARE_WITH_TIMEOUT(app_.ResultText(k), QString::fromUtf8(c.results[k]), 5000);

  // A click on the first result puts its caption and text on the clipboard.
  QApplication::clipboard()->clear();
  QTest::mouseClick(app_.WidgetOf(app_.Main().BevelButtonResult(0)), Qt::LeftButton);
  QTRY_VERIFY(!QApplication::clipboard()->text().isEmpty());
  QCOMPARE(QApplication::clipboard()->text(), QString(c.copied));

  if (c.detailRows < 0) return;
  app_.ShowDetails(true);
  QTableView* table = app_.Details();
  QVERIFY(table);
  // The schedule fills after the 500 ms wait.
  QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), c.detailRows, 5000);
  const QAbstractItemModel& rows = *table->model();
  QStringList tail;
  for (int column = 1; column < rows.columnCount(); ++column)
    tail << rows.data(rows.index(rows.rowCount() - 1, column)).toString();
  QCOMPARE(tail.join(" | "), QString(c.lastRowAfterFirstColumn));
  app_.ShowDetails(false);
}

// The typed inputs are saved when the calculation is left and written back when it is chosen
// again, with the same results.
void CalculatorTest::switchingAwayAndBackKeepsTheTypedInputs() {
  const Case* loan = FindCase("loans");
  QVERIFY(loan);
  QCOMPARE(loan->id, Calc::Amortization);
  app_.ChooseCalculation(loan->id);
  if (QTest::currentTestFailed()) return;
  app_.GiveAll(loan->inputs);
  if (QTest::currentTestFailed()) return;
  QTRY_COMPARE(app_.ResultText(0), QString::fromUtf8(loan->results[0]));
  for (std::int32_t other : {Calc::BSOptionPricing, Calc::Factors}) {
    app_.ChooseCalculation(other);
    if (QTest::currentTestFailed()) return;
  }
  app_.ChooseCalculation(loan->id);
  for (const Input& input : loan->inputs) {
    if (input.field >= 0) {
      // Written back in the field's own format: "6" comes back as "6.0000".
      const QString shown = app_.Field(input.field)->text();
      QCOMPARE(QString(shown).remove(',').toDouble(), QString(input.keys).remove(',').toDouble());
    } else {
      QCOMPARE(app_.Popup(input.popup, input.popupIndex)->currentText(), input.choice);
    }
  }
  for (int k = 0; k < 4; ++k) QTRY_COMPARE(app_.ResultText(k), QString::fromUtf8(loan->results[k]));
}

// The system's number format decides the separators typed and shown: the test runs under the
// plain "C" locale ("," thousands, "." decimals) in English, whatever the machine's settings.
void CalculatorTest::initMain() {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANGUAGE", "en");
}

QTEST_MAIN(CalculatorTest)
#include "tst_calculator.moc"
