// The calculator as a person uses it: the real program started in a temporary home with the
// shipped bundle, driven only through what is on screen (the Calculation menu, keys typed into
// the rendered fields, choices in the rendered pop-ups, clicks on the result buttons and the
// details triangle) and read only from what a person sees (the result buttons, the details
// rows, the clipboard).
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "app/calculationmenu.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowapp.h"
#include "mainwindow/mainwindowsteps.h"
#include "qt/program.h"
#include "qt/windowhost.h"
#include "temporaryhome.h"

namespace {

// One input as a person gives it: keys typed into number field `field`, or the row with text
// `choice` picked in the pop-up named `popup` (with its index for a control array).
struct Input {
  int field = -1;
  QString keys;
  QString popup;
  int popupIndex = -1;
  QString choice;
};

Input Type(int field, const char* keys) { return {field, keys, {}, -1, {}}; }
Input Pick(const char* popup, int index, const char* choice) { return {-1, {}, popup, index, choice}; }
Input Pick(const char* popup, const char* choice) { return {-1, {}, popup, -1, choice}; }

struct Case {
  const char* group;
  std::int32_t id;
  std::vector<Input> inputs;
  std::array<const char*, 4> results;  // the four result buttons, "" where a button shows none
  const char* copied;                  // what a click on the first result puts on the clipboard
  int detailRows;                      // rows of the details list; -1: the calculation has none
  // The cells of the last row after the first, which is a date for the schedules that start today.
  const char* lastRowAfterFirstColumn;
};

// The worked examples, typed with the default preferences and "," / "." separators.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"rates",
       Calc::EffectiveRates,
       {Type(0, "12"), Pick("PopupPeriods", 0, "monthly")},
       {"12.6825 % ", "1.0000 % ", "", ""},
       "12.6825",
       -1, ""},
      {"payments",
       Calc::SinglePayment,
       {Type(0, "10"), Pick("PopupPeriods", 0, "annually"), Pick("PopupPeriods", 1, "annual"),
        Pick("PopupDuration", "years:"), Type(3, "5"), Type(4, "1,000.00")},
       {"620.92 €", "1,610.51 €", "1,000.00 €", "610.51 €"},
       "620.92",
       6, " | 610.51 | 1,610.51 | 620.92"},
      {"loans",
       Calc::Amortization,
       {Type(0, "6"), Pick("PopupPeriods", 0, "monthly"), Pick("PopupPeriods", 1, "monthly"),
        Pick("PopupDuration", "years:"), Type(3, "30"), Type(4, "100,000.00")},
       {"599.55 €", "602,257.52 €", "215,838.19 €", "115,838.19 €"},
       "599.55",
       31, "7,194.61 | 228.47 | 6,966.14 | 0.00"},
      {"interest and factors",
       Calc::Factors,
       {Type(0, "10"), Pick("PopupFactorCompoundingType", "discrete"), Pick("PopupFactorPaymentType", "uniform series"),
        Type(3, "10")},
       {"0.162745", "6.144567", "0.062745", "15.937425"},
       "0.162745",
       10, "0.162745 | 6.144567 | 0.062745 | 15.937425"},
      {"options",
       Calc::BSOptionPricing,
       {Type(0, "5"), Type(1, "1"), Type(2, "100"), Type(3, "0"), Type(4, "100"), Type(5, "20")},
       {"10.450576 €", "5.573518 €", "", ""},
       "10.450576",
       -1, ""},
      {"assets",
       Calc::CapitalizedCost,
       {Type(0, "10"), Type(1, "10,000.00"), Type(2, "10"), Type(3, "10,000.00"), Type(4, "500.00"), Type(5, "100")},
       {"15,000.00 €", "150.00 €", "", ""},
       "15,000.00",
       -1, ""},
  };
  return cases;
}

}  // namespace

class CalculatorTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void eachGroupCalculatesAsTheWorkedExamples_data();
  void eachGroupCalculatesAsTheWorkedExamples();
  void switchingAwayAndBackKeepsTheTypedInputs();

private:
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }
  qtui::WindowHost& Host() { return *program_->Hosts().HostOf(Main()); }
  QWidget* WidgetOf(const platform::Control& control) { return Host().ViewOf(control)->Widget(); }
  QAction* MenuAction(const QString& name);
  void ChooseCalculation(std::int32_t id);
  void Give(const Input& input);
  QString ResultText(int k);
  void ShowDetails(bool show);
  void ActivateWindow();

  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
};

void CalculatorTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  program_ = std::make_unique<qtui::Program>([](WMainSteps& steps) { BindMainWindowSteps(steps); });
  QVERIFY(program_->Start());
  QVERIFY(QTest::qWaitForWindowExposed(&Host()));
}

void CalculatorTest::cleanupTestCase() { program_.reset(); }

// An item of the menubar, searched through the submenus.
QAction* CalculatorTest::MenuAction(const QString& name) {
  std::vector<QMenu*> menus;
  for (QAction* top : Host().MenuBar()->actions())
    if (top->menu()) menus.push_back(top->menu());
  while (!menus.empty()) {
    QMenu* menu = menus.back();
    menus.pop_back();
    for (QAction* a : menu->actions()) {
      if (a->objectName() == name) return a;
      if (a->menu()) menus.push_back(a->menu());
    }
  }
  return nullptr;
}

void CalculatorTest::ChooseCalculation(std::int32_t id) {
  QAction* item = MenuAction(QString::fromStdString(MCalculationMenu::ItemNameOf(id)));
  QVERIFY2(item, MCalculationMenu::ItemNameOf(id).c_str());
  QVERIFY(item->isEnabled());
  item->trigger();
  QCoreApplication::processEvents();
  QCOMPARE(Main().values->Calculation, id);
}

// Typing replaces what the field holds: a click into it, Select All and Backspace, then the
// keys. A choice opens the pop-up's list and takes the row with Return.
void CalculatorTest::Give(const Input& input) {
  WMain& w = Main();
  if (input.field >= 0) {
    auto* field = qobject_cast<QLineEdit*>(WidgetOf(w.FieldInput(input.field)));
    QVERIFY(field);
    QVERIFY2(field->isVisible(), qPrintable(QString("field %1").arg(input.field)));
    ActivateWindow();
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    // Select All, then Backspace: the number fields take no Home or End key.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY2(field->text().isEmpty(), qPrintable(QString("field %1 holds %2").arg(input.field).arg(field->text())));
    QTest::keyClicks(field, input.keys);
    QCOMPARE(field->text(), input.keys);
    return;
  }
  platform::Control* popup = w.Find(input.popup.toStdString(), input.popupIndex);
  QVERIFY2(popup, qPrintable(input.popup));
  auto* combo = qobject_cast<QComboBox*>(WidgetOf(*popup));
  QVERIFY(combo);
  QVERIFY2(combo->isVisible(), qPrintable(input.popup));
  const int row = combo->findText(input.choice);
  QStringList texts;
  for (int r = 0; r < combo->count(); ++r) texts << combo->itemText(r);
  QVERIFY2(row >= 0, qPrintable(input.popup + ": no row " + input.choice + " in " + texts.join("|")));
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  QTRY_VERIFY(list->isVisible());
  list->setCurrentIndex(combo->model()->index(row, 0));
  QTest::keyClick(list, Qt::Key_Return);
  QTRY_VERIFY(!list->isVisible());
  QCOMPARE(combo->currentText(), input.choice);
}

// A pop-up list that closes leaves the window inactive on some platforms; a person clicks into it.
void CalculatorTest::ActivateWindow() {
  if (QApplication::activeWindow() == &Host()) return;
  Host().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Host()));
}

// The text a result button draws.
QString CalculatorTest::ResultText(int k) {
  const auto& button = Main().BevelButtonResult(k);
  return button.Visible() ? QString::fromStdString(button.Result()) : QString();
}

void CalculatorTest::ShowDetails(bool show) {
  WMain& w = Main();
  auto* triangle = qobject_cast<QToolButton*>(WidgetOf(w.PopupArrowDetails));
  QVERIFY(triangle);
  QTRY_VERIFY(triangle->isVisible());
  if (w.PopupArrowDetails.Value() != show) QTest::mouseClick(triangle, Qt::LeftButton);
  QCOMPARE(w.PopupArrowDetails.Value(), show);
}

void CalculatorTest::eachGroupCalculatesAsTheWorkedExamples_data() {
  QTest::addColumn<int>("index");
  for (size_t i = 0; i < Cases().size(); ++i) QTest::newRow(Cases()[i].group) << static_cast<int>(i);
}

void CalculatorTest::eachGroupCalculatesAsTheWorkedExamples() {
  QFETCH(int, index);
  const Case& c = Cases()[static_cast<size_t>(index)];
  ChooseCalculation(c.id);
  if (QTest::currentTestFailed()) return;
  for (const Input& input : c.inputs) {
    Give(input);
    if (QTest::currentTestFailed()) return;
  }
  for (int k = 0; k < 4; ++k) QTRY_COMPARE_WITH_TIMEOUT(ResultText(k), QString::fromUtf8(c.results[k]), 5000);

  // A click on the first result puts its caption and text on the clipboard.
  QApplication::clipboard()->clear();
  QTest::mouseClick(WidgetOf(Main().BevelButtonResult(0)), Qt::LeftButton);
  QTRY_VERIFY(!QApplication::clipboard()->text().isEmpty());
  QCOMPARE(QApplication::clipboard()->text(), QString(c.copied));

  if (c.detailRows < 0) return;
  ShowDetails(true);
  auto* table = qobject_cast<QTableView*>(WidgetOf(Main().DetailField));
  QVERIFY(table);
  // The schedule fills after the 500 ms wait.
  QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), c.detailRows, 5000);
  const QAbstractItemModel& rows = *table->model();
  QStringList tail;
  for (int column = 1; column < rows.columnCount(); ++column)
    tail << rows.data(rows.index(rows.rowCount() - 1, column)).toString();
  QCOMPARE(tail.join(" | "), QString(c.lastRowAfterFirstColumn));
  ShowDetails(false);
}

// The typed inputs are saved when the calculation is left and written back when it is chosen
// again, with the same results.
void CalculatorTest::switchingAwayAndBackKeepsTheTypedInputs() {
  const Case& loan = Cases()[2];
  QCOMPARE(loan.id, Calc::Amortization);
  ChooseCalculation(loan.id);
  if (QTest::currentTestFailed()) return;
  for (const Input& input : loan.inputs) {
    Give(input);
    if (QTest::currentTestFailed()) return;
  }
  QTRY_COMPARE(ResultText(0), QString::fromUtf8(loan.results[0]));
  for (std::int32_t other : {Calc::BSOptionPricing, Calc::Factors}) {
    ChooseCalculation(other);
    if (QTest::currentTestFailed()) return;
  }
  ChooseCalculation(loan.id);
  WMain& w = Main();
  for (const Input& input : loan.inputs) {
    if (input.field >= 0) {
      // Written back in the field's own format: "6" comes back as "6.0000".
      const QString shown = qobject_cast<QLineEdit*>(WidgetOf(w.FieldInput(input.field)))->text();
      QCOMPARE(QString(shown).remove(',').toDouble(), QString(input.keys).remove(',').toDouble());
    } else {
      const platform::Control* popup = w.Find(input.popup.toStdString(), input.popupIndex);
      QCOMPARE(qobject_cast<QComboBox*>(WidgetOf(*popup))->currentText(), input.choice);
    }
  }
  for (int k = 0; k < 4; ++k) QTRY_COMPARE(ResultText(k), QString::fromUtf8(loan.results[k]));
}

// The system's number format decides the separators typed and shown: the test runs under the
// plain "C" locale ("," thousands, "." decimals) in English, whatever the machine's settings.
int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANGUAGE", "en");
  QApplication application(argc, argv);
  CalculatorTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_calculator.moc"
