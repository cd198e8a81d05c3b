// A choice pop-up shown in a QComboBox: the user's choice reaches the model once with its code,
// separators show as separators, and neither opening nor rebuilding the list raises Change.
#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QStandardItemModel>
#include <QtTest>

#include "platform/window.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "widgets/popupchoices.h"

class PopupChoicesTest : public QObject {
  Q_OBJECT
private slots:
  void userChoiceRaisesOneChangeWithItsCode();
  void rebuildAndOpeningRaiseNothing();
  void aLongRowIsElidedInTheMiddle();

private:
  qtui::QtServices services_;
};

void PopupChoicesTest::userChoiceRaisesOneChangeWithItsCode() {
  platform::Window w("W");
  auto& popup = w.Add<PopupChoices>("PopupDayCount");
  popup.SetBounds(10, 10, 160, 22);
  std::vector<int> seen;
  popup.Change.Handle([&] { seen.push_back(popup.ValueSet); });
  qtui::WindowHost host(w);
  w.Show();
  auto* combo = qobject_cast<QComboBox*>(host.ViewOf(popup)->Widget());
  QVERIFY(combo);
  popup.SetupPeriodsDaycount();
  QCOMPARE(combo->count(), 18);
  QCOMPARE(combo->itemText(0), QString("act/act"));
  // Rows 6 and 12 are separators in the widget too, so row indexes agree with the model.
  auto* items = qobject_cast<QStandardItemModel*>(combo->model());
  QVERIFY(items);
  QCOMPARE(combo->itemData(6, Qt::AccessibleDescriptionRole).toString(), QString("separator"));
  QCOMPARE(combo->itemText(7), QString("30/360"));
  QVERIFY(seen.empty());

  emit combo->activated(2);  // the user picks act/365 F
  QCOMPARE(seen, (std::vector<int>{0}));
  QCOMPARE(popup.ListIndex(), 2);

  QTest::keyClick(combo, Qt::Key_Down);  // the keyboard chooses the next row: act/365 L
  QCOMPARE(seen, (std::vector<int>{0, 23}));
  QCOMPARE(combo->currentIndex(), 3);

  popup.SetValue(23);  // the row already selected: nothing
  QCOMPARE(seen.size(), size_t(2));
  popup.SetValue(12);  // code sets another row: the widget follows, the owner hears once
  QCOMPARE(combo->currentIndex(), 11);
  QCOMPARE(seen, (std::vector<int>{0, 23, 12}));
}

void PopupChoicesTest::rebuildAndOpeningRaiseNothing() {
  platform::Window w("W");
  auto& popup = w.Add<PopupChoices>("PopupPeriods", 0);
  int changes = 0;
  popup.Change.Handle([&] { ++changes; });
  popup.Open.Handle([&] {
    popup.SetupPeriodsNoneNormal();
    popup.SetDefaultIndex();
  });
  qtui::WindowHost host(w);
  w.Show();
  auto* combo = qobject_cast<QComboBox*>(host.ViewOf(popup)->Widget());
  QVERIFY(combo);
  QCOMPARE(changes, 0);
  QCOMPARE(combo->currentIndex(), 2);
  QCOMPARE(combo->currentText(), QString("annually"));

  popup.SetupPeriodsNormalContinuous();  // a rebuild: no row, no Change
  QCOMPARE(changes, 0);
  QCOMPARE(combo->count(), 12);
  QCOMPARE(combo->currentIndex(), -1);
  popup.SetValue(999);
  QCOMPARE(changes, 1);
  QCOMPARE(combo->currentText(), QString("continuously"));
  emit combo->activated(0);
  QCOMPARE(changes, 2);
  QCOMPARE(popup.ValueSet, 1);
}

// A rate table named with 250 characters: the list keeps a reading width, the row shows the
// name's beginning and end, and the whole name is the row's tip; a short name shows whole.
void PopupChoicesTest::aLongRowIsElidedInTheMiddle() {
  platform::Window w("W");
  w.SetBounds(40, 40, 400, 200);
  auto& popup = w.Add<platform::PopupMenu>("PopupMainTable");
  popup.SetBounds(10, 10, 150, 22);
  const std::string name = "Start " + std::string(237, 'x') + " ending";
  QCOMPARE(name.size(), size_t(250));
  popup.AddRow("Default Table");
  popup.AddRow(name);
  popup.SetListIndex(1);
  qtui::WindowHost host(w);
  w.Show();
  QVERIFY(QTest::qWaitForWindowExposed(&host));
  auto* combo = qobject_cast<QComboBox*>(host.ViewOf(popup)->Widget());
  QVERIFY(combo);
  QCOMPARE(combo->itemText(0), QString("Default Table"));
  const QString shown = combo->itemText(1);
  QVERIFY2(shown.startsWith("Start xx") && shown.endsWith("xx ending") && shown.contains(QChar(0x2026)),
           qPrintable(shown));
  QVERIFY2(combo->fontMetrics().horizontalAdvance(shown) <= 400, qPrintable(shown));
  QCOMPARE(combo->itemData(1, Qt::ToolTipRole).toString(), QString::fromStdString(name));
  QVERIFY(!combo->itemData(0, Qt::ToolTipRole).isValid());
  QCOMPARE(combo->currentIndex(), 1);
  combo->showPopup();
  QWidget* list = combo->view()->window();
  QTRY_VERIFY(list->isVisible());
  const int screen = combo->screen()->availableGeometry().width();
  QVERIFY2(list->width() <= 450,
           qPrintable(QString("the list is %1 px wide, the screen %2").arg(list->width()).arg(screen)));
  combo->hidePopup();
  // The user's choice still reaches the model by its row.
  emit combo->activated(0);
  QCOMPARE(popup.ListIndex(), 0);
}

QTEST_MAIN(PopupChoicesTest)
#include "tst_popupchoices.moc"
