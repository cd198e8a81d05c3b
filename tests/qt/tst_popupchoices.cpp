// A choice pop-up shown in a QComboBox: the user's choice reaches the model once with its code,
// separators show as separators, and neither opening nor rebuilding the list raises Change.
#include <QComboBox>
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

QTEST_MAIN(PopupChoicesTest)
#include "tst_popupchoices.moc"
