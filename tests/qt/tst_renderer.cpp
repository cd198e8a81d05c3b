// The renderer passes user input to the models once and pushes model changes back without echo.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "platform/kinds.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "qt/windowhosts.h"

namespace {
// A field that takes only digits from the clipboard, as validating fields do.
class DigitsField : public platform::TextField {
public:
  using TextField::TextField;
  // An empty text is allowed too, as find_first_not_of then finds nothing and returns npos; "abc"
  // is refused at position 0.
  bool PasteAllowed(const std::string& text) const override {
    return text.find_first_not_of("0123456789") == std::string::npos;
  }
};
}  // namespace

class RendererTest : public QObject {
  Q_OBJECT
private slots:
  void typingReachesTheModelOncePerKeystroke();
  void modelTextReachesTheWidgetWithoutEcho();
  void keyDownMaySwallowAKey();
  void pasteGoesThroughTheModel();
  void userChoiceRaisesChangeButRebuildDoesNot();
  void timerRunsOnTheEventLoop();
  void closeCanBeRefusedByTheModel();
  void openedWindowsAreHostedUntilTheyGo();

private:
  // One instance serves all the cases. QTEST_MAIN creates the QApplication before the test object,
  // so an application exists when this member is constructed.
  qtui::QtServices services_;
};

void RendererTest::typingReachesTheModelOncePerKeystroke() {
  platform::Window w("W");
  auto& field = w.Add<platform::TextField>("Field");
  field.SetBounds(10, 10, 120, 22);
  QStringList seen;
  // The handler reads the text back from the model, so each entry shows what the field held when
  // the change was raised.
  field.TextChange.Handle([&] { seen << QString::fromStdString(field.Text()); });
  qtui::WindowHost host(w);
  w.Show();
  auto* edit = qobject_cast<QLineEdit*>(host.ViewOf(field)->Widget());
  QVERIFY(edit);
  QCOMPARE(edit->geometry(), QRect(10, 10, 120, 22));
  QTest::keyClicks(edit, "123");
  QTest::keyClick(edit, Qt::Key_Backspace);
  // Typing "123" gives three entries and the Backspace a fourth; a keystroke passed on twice would
  // show as an extra entry.
  QCOMPARE(seen, (QStringList{"1", "12", "123", "12"}));
  QCOMPARE(field.Text(), std::string("12"));
  QCOMPARE(field.SelStart(), 2);
}

void RendererTest::modelTextReachesTheWidgetWithoutEcho() {
  platform::Window w("W");
  auto& field = w.Add<platform::TextField>("Field");
  int changes = 0;
  field.TextChange.Handle([&] { ++changes; });
  qtui::WindowHost host(w);
  w.Show();
  auto* edit = qobject_cast<QLineEdit*>(host.ViewOf(field)->Widget());
  field.SetText("4,5");
  QCOMPARE(edit->text(), QString("4,5"));
  // The widget's text has changed as well by now; had it reported that back to the model as input,
  // the count would be 2.
  QCOMPARE(changes, 1);
  field.SetText("4,5");  // the same text raises again in the model, and only there
  QCOMPARE(changes, 2);
  field.SetEnabled(false);
  QVERIFY(!edit->isEnabled());
  field.SetHelpTag("Enter a value");
  QCOMPARE(edit->toolTip(), QString("Enter a value"));
}

void RendererTest::keyDownMaySwallowAKey() {
  platform::Window w("W");
  auto& field = w.Add<platform::TextField>("Field");
  int beeps = 0;
  // Returning true swallows the key before it changes the text, and false lets it through. Of
  // "1x2" only the x is counted and dropped.
  field.KeyDown.Handle([&](const std::string& key) {
    if (key == "x") {
      ++beeps;
      return true;
    }
    return false;
  });
  qtui::WindowHost host(w);
  w.Show();
  auto* edit = qobject_cast<QLineEdit*>(host.ViewOf(field)->Widget());
  QTest::keyClicks(edit, "1x2");
  QCOMPARE(edit->text(), QString("12"));
  QCOMPARE(field.Text(), std::string("12"));
  QCOMPARE(beeps, 1);
}

void RendererTest::pasteGoesThroughTheModel() {
  platform::Window w("W");
  auto& field = w.Add<DigitsField>("Field");
  qtui::WindowHost host(w);
  w.Show();
  auto* edit = qobject_cast<QLineEdit*>(host.ViewOf(field)->Widget());
  // The refused paste has to leave both sides empty: a widget that pasted by itself would show
  // "abc" while the model held nothing.
  QApplication::clipboard()->setText("abc");
  QTest::keySequence(edit, QKeySequence::Paste);
  QCOMPARE(field.Text(), std::string());
  QCOMPARE(edit->text(), QString());
  QApplication::clipboard()->setText("42");
  QTest::keySequence(edit, QKeySequence::Paste);
  QCOMPARE(field.Text(), std::string("42"));
  QCOMPARE(edit->text(), QString("42"));
}

void RendererTest::userChoiceRaisesChangeButRebuildDoesNot() {
  platform::Window w("W");
  auto& popup = w.Add<platform::PopupMenu>("Popup");
  int changes = 0;
  popup.Change.Handle([&] { ++changes; });
  qtui::WindowHost host(w);
  w.Show();
  auto* combo = qobject_cast<QComboBox*>(host.ViewOf(popup)->Widget());
  popup.AddRow("Monthly", 12);
  popup.AddRow("Yearly", 1);
  popup.SetListIndex(0);
  // Adding the two rows raised nothing; the one change comes from SetListIndex.
  QCOMPARE(changes, 1);
  QCOMPARE(combo->count(), 2);
  QCOMPARE(combo->currentIndex(), 0);
  // Qt emits activated only for a user's choice, not for a change made by code. Emitting it by
  // hand does not move the combo box's own index, so the model's index is checked next.
  emit combo->activated(1);  // the user's choice
  QCOMPARE(changes, 2);
  QCOMPARE(popup.ListIndex(), 1);
  popup.DeleteAllRows();
  popup.AddRow("Weekly", 52);
  QCOMPARE(changes, 2);
  // A QComboBox by itself makes the first item put into an empty list current, so -1 shows that
  // the widget follows the model, where no row is chosen.
  QCOMPARE(combo->currentIndex(), -1);
}

void RendererTest::timerRunsOnTheEventLoop() {
  platform::Window w("W");
  auto& timer = w.Add<platform::Timer>("Wait");
  int fired = 0;
  timer.Action.Handle([&] { ++fired; });
  timer.SetPeriod(10);
  timer.SetMode(platform::Timer::ModeSingle);
  // Spins the event loop until the count is 1 or the macro's timeout passes.
  QTRY_COMPARE(fired, 1);
  // Five periods of 10 ms: a timer that repeated would have fired again by then.
  QTest::qWait(50);
  QCOMPARE(fired, 1);
  QCOMPARE(timer.Mode(), int(platform::Timer::ModeOff));
}

void RendererTest::closeCanBeRefusedByTheModel() {
  platform::Window w("W");
  bool refuse = true;
  // The flag is captured by reference, so the same handler first refuses the close and later lets
  // it pass.
  w.CancelClose.Handle([&](bool) { return refuse; });
  qtui::WindowHost host(w);
  w.Show();
  QVERIFY(!host.close());
  QVERIFY(w.Visible());
  refuse = false;
  QVERIFY(host.close());
  QVERIFY(w.IsClosed());
}

void RendererTest::openedWindowsAreHostedUntilTheyGo() {
  // No WindowHost is made by hand here: hosts has to exist before Show, which is when the window
  // gets its host.
  qtui::WindowHosts hosts;
  auto w = std::make_unique<platform::Window>("W");
  auto& area = w->Add<platform::TextArea>("Info");
  area.SetText("one\rtwo");
  QVERIFY(!hosts.HostOf(*w));
  w->Show();
  qtui::WindowHost* host = hosts.HostOf(*w);
  QVERIFY(host);
  QVERIFY(host->isVisible());
  QVERIFY(host->ViewOf(area));
  QCOMPARE(hosts.Count(), size_t(1));
  // Destroying the model ends its hosting, so neither host nor area may be used after this line.
  w.reset();
  QCOMPARE(hosts.Count(), size_t(0));
}

QTEST_MAIN(RendererTest)
#include "tst_renderer.moc"
