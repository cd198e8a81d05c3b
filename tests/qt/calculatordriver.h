#pragma once
// Drives the real program the way a person does: the Calculation menu, keys typed into the
// rendered fields, choices in the rendered pop-ups, clicks on the result buttons and the details
// triangle; and reads what a person sees: the result buttons and the details rows. Used by the
// QtTests of the calculator as a whole.
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "app/calculationmenu.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "qt/program.h"
#include "qt/windowhost.h"

namespace calculator {

// One input as a person gives it: keys typed into number field `field`, or the row with text
// `choice` picked in the pop-up named `popup` (with its index for a control array), or keys
// typed into date field `date`.
struct Input {
  int field = -1;
  QString keys;
  QString popup;
  int popupIndex = -1;
  QString choice;
  int date = -1;
};

inline Input Type(int field, const char* keys) { return {field, keys, {}, -1, {}}; }
inline Input Pick(const char* popup, int index, const char* choice) { return {-1, {}, popup, index, choice}; }
inline Input Pick(const char* popup, const char* choice) { return {-1, {}, popup, -1, choice}; }
inline Input TypeDate(int date, const char* keys) { return {-1, keys, {}, -1, {}, date}; }

// The program started as `corvex` starts, in whatever home the test has set up.
class Driver {
public:
  bool Start() {
    program_ = std::make_unique<qtui::Program>([](WMainSteps& steps) { BindMainWindowSteps(steps); });
    return program_->Start() && QTest::qWaitForWindowExposed(&Host());
  }
  void Quit() { program_.reset(); }
  qtui::Program& Program() { return *program_; }

  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }
  qtui::WindowHost& Host() { return *program_->Hosts().HostOf(Main()); }
  QWidget* WidgetOf(const platform::Control& control) { return Host().ViewOf(control)->Widget(); }
  QLineEdit* Field(int field) { return qobject_cast<QLineEdit*>(WidgetOf(Main().FieldInput(field))); }
  QComboBox* Popup(const QString& name, int index = -1) {
    const platform::Control* popup = Main().Find(name.toStdString(), index);
    return popup ? qobject_cast<QComboBox*>(WidgetOf(*popup)) : nullptr;
  }
  QTableView* Details() { return qobject_cast<QTableView*>(WidgetOf(Main().DetailField)); }

  // An item of the menubar, searched through the submenus.
  QAction* MenuAction(const QString& name) {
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

  void ChooseCalculation(std::int32_t id) {
    QAction* item = MenuAction(QString::fromStdString(MCalculationMenu::ItemNameOf(id)));
    QVERIFY2(item, MCalculationMenu::ItemNameOf(id).c_str());
    QVERIFY(item->isEnabled());
    item->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(Main().values->Calculation, id);
  }

  // Typing replaces what the field holds: a click into it, Select All and Backspace, then the
  // keys. A choice opens the pop-up's list and takes the row with Return.
  void Give(const Input& input) {
    if (input.date >= 0) {
      GiveDate(input.date, input.keys);
      return;
    }
    if (input.field >= 0) {
      QLineEdit* field = Field(input.field);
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
    QComboBox* combo = Popup(input.popup, input.popupIndex);
    QVERIFY2(combo, qPrintable(input.popup));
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

  // Every input in turn; stops at the first that fails.
  void GiveAll(const std::vector<Input>& inputs) {
    for (const Input& input : inputs) {
      Give(input);
      if (QTest::currentTestFailed()) return;
    }
  }

  // A pop-up list that closes leaves the window inactive on some platforms; a person clicks into it.
  void ActivateWindow() {
    if (QApplication::activeWindow() == &Host()) return;
    Host().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Host()));
  }

  // The text a result button draws.
  QString ResultText(int k) {
    const auto& button = Main().BevelButtonResult(k);
    return button.Visible() ? QString::fromStdString(button.Result()) : QString();
  }

  void ShowDetails(bool show) {
    auto* triangle = qobject_cast<QToolButton*>(WidgetOf(Main().PopupArrowDetails));
    QVERIFY(triangle);
    QTRY_VERIFY(triangle->isVisible());
    if (Main().PopupArrowDetails.Value() != show) QTest::mouseClick(triangle, Qt::LeftButton);
    QCOMPARE(Main().PopupArrowDetails.Value(), show);
    // Opening the details calculates again and fills the schedule after the 500 ms wait, with
    // the progress bar shown meanwhile; until then the list may still hold the rows of the
    // calculation before, emptied.
    if (show) QTRY_VERIFY_WITH_TIMEOUT(!WidgetOf(Main().ProgressBarCalculating)->isVisible(), 5000);
  }

  // Dates
  QLineEdit* DateField(int k) { return qobject_cast<QLineEdit*>(WidgetOf(Main().FieldDate(k))); }
  // Replaces what date field `k` holds with the keys, as a person types a date: a click into the
  // field, Select All and Backspace, then the day, month and year with their separators. The
  // date may lie outside its limits until the other date of the pair is typed, so its validity
  // shows in the results, not here.
  void GiveDate(int k, const QString& keys) {
    QLineEdit* field = DateField(k);
    QVERIFY(field);
    QVERIFY2(field->isVisible(), qPrintable(QString("date field %1").arg(k)));
    ActivateWindow();
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY2(field->text().isEmpty(), qPrintable(QString("date field %1 holds %2").arg(k).arg(field->text())));
    QTest::keyClicks(field, keys);
    QCOMPARE(field->text(), keys);
  }

private:
  std::unique_ptr<qtui::Program> program_;
};

}  // namespace calculator
