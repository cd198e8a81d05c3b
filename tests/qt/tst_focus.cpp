// The model's focus follows the user's clicks, commands follow the model's focus, input-method
// text passes the fields' rules, and no exception from the model escapes into Qt.
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <stdexcept>

#include "formatting/globalsandconstants.h"
#include "platform/fakes.h"
#include "platform/kinds.h"
#include "platform/menu.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "qt/qtmenubar.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "qt/windowhosts.h"
#include "widgets/detailtable.h"
#include "widgets/oteditnumberfield.h"

namespace G = MGlobalsAndConstants;

// Builds model windows with platform controls, shows them through Qt widgets, and sends those
// widgets simulated clicks, keys and input-method events. After each step the model's state is
// compared with what the widget shows, and the other way round. The sound and the clipboard are
// fakes, installed once before the tests and shared by them. The beep count runs on from test to
// test, so a test that needs it first notes the value and compares differences. Checks that depend
// on Qt's event loop retry or wait instead of reading once.
class FocusTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void clicksMoveTheModelsFocus();
  void copyOfASelectedDetailsRow();
  void inputMethodTextPassesTheFieldsRules();
  void positionsCountCharacters();
  void limitReachesTheWidget();
  void exceptionsStopAtTheEdge();
  void dialogReleasedInItsCloseEvent();

private:
  // Commits text as an input method does.
  static void Commit(QWidget* w, const QString& text) {
    // The event goes straight to the widget and is handled before sendEvent returns, so the caller
    // can compare at once and the widget needs no focus.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(w, &event);
  }

  qtui::QtServices services_;
  platform::FakeSound sound_;
  platform::FakeClipboard clipboard_;
};

void FocusTest::initTestCase() {
  // Starts from the services already installed and replaces two of them, so the others stay as
  // they were. The set holds pointers to members of this object, which lives through all the
  // tests.
  platform::ServiceSet set = platform::InstalledServices();
  set.sound = &sound_;
  set.clipboard = &clipboard_;
  platform::InstallServices(set);
  G::gDecSep = ".";
  G::gThouSep = ",";
  G::gSameDecThouSep = false;
}

void FocusTest::cleanupTestCase() { G::gThouSep = ""; }

void FocusTest::clicksMoveTheModelsFocus() {
  platform::Window w("W");
  w.SetBounds(100, 100, 420, 360);
  auto& text = w.Add<platform::TextField>("Text");
  text.SetBounds(10, 10, 120, 22);
  auto& number = w.Add<OTEditNumberField>("Number");
  number.SetBounds(10, 40, 120, 22);
  number.Properties(true, false, 0, 100, 1);
  auto& list = w.Add<platform::ListBox>("List");
  list.SetBounds(10, 70, 180, 100);
  list.AddRow({"one"});
  list.AddRow({"two"});
  auto& details = w.Add<DetailTable>("Details");
  details.SetBounds(200, 70, 200, 100);
  details.SetColumns(2, "90, 90");
  details.AddRows(3);
  auto& popup = w.Add<platform::PopupMenu>("Popup");
  popup.SetBounds(10, 190, 120, 22);
  popup.AddRow("Monthly");
  popup.AddRow("Yearly");
  auto& button = w.Add<platform::PushButton>("Button");
  button.SetBounds(10, 230, 100, 22);
  button.SetCaption("OK");
  int pushes = 0;
  button.Action.Handle([&] { ++pushes; });
  qtui::WindowHost host(w);
  w.Show();
  // Qt reports no focus widget while none of the program's windows is active, so the comparisons
  // below need this wait.
  QVERIFY(QTest::qWaitForWindowActive(&host));
  std::vector<std::string> focusLog;
  for (platform::Control* c : std::initializer_list<platform::Control*>{&text, &number, &list, &details}) {
    // The loop variable is captured by value, because each handler outlives its turn of the loop;
    // the log is shared by reference.
    c->GotFocus.Handle([&focusLog, c] { focusLog.push_back(c->Name() + "+"); });
    c->LostFocus.Handle([&focusLog, c] { focusLog.push_back(c->Name() + "-"); });
  }

  auto click = [&](platform::Control& c) {
    QWidget* widget = host.ViewOf(c)->Widget();
    // An item view receives its mouse events through its viewport, so a click sent to the view
    // itself would not select a row.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    else
      QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, widget->height() / 2));
  };
  // The kinds that take the focus get it from a click, once each.
  struct Case {
    platform::Control* clicked;
    platform::Control* focus;
  };
  // The last case goes back to the text field, so that the pop-up and button clicks below start
  // with the focus there.
  const Case cases[] = {{&text, &text}, {&number, &number}, {&list, &list}, {&details, &details}, {&text, &text}};
  for (const Case& c : cases) {
    focusLog.clear();
    // The expected log depends on where the focus was: from Text to Number it is "Text-",
    // "Number+"; a click on the control that already has the focus must log nothing.
    platform::Control* before = w.Focus();
    click(*c.clicked);
    QTRY_COMPARE(w.Focus(), c.focus);
    QCOMPARE(QApplication::focusWidget(), host.ViewOf(*c.focus)->Widget());
    std::vector<std::string> expected;
    if (before && before != c.focus) expected.push_back(before->Name() + "-");
    if (before != c.focus) expected.push_back(c.focus->Name() + "+");
    // The whole log is compared, so a second notice for the same move, such as an echo from the
    // widget, fails the test.
    QCOMPARE(focusLog, expected);
  }
  // A click on a pop-up or a push button takes no focus: the user's field keeps it, on screen and
  // in the model, so that the Edit menu still reaches it.
  click(popup);
  auto* combo = qobject_cast<QComboBox*>(host.ViewOf(popup)->Widget());
  // The click opened the combo box's list, which would otherwise take the next click in place of
  // the button.
  combo->hidePopup();
  click(button);
  QCOMPARE(pushes, 1);
  QCOMPARE(w.Focus(), static_cast<platform::Control*>(&text));
  QTRY_COMPARE(QApplication::focusWidget(), host.ViewOf(text)->Widget());
  // Only Tab focuses them.
  QCOMPARE(combo->focusPolicy(), Qt::TabFocus);
  QCOMPARE(host.ViewOf(button)->Widget()->focusPolicy(), Qt::TabFocus);

  // The model's own focus moves reach the screen without echo.
  focusLog.clear();
  number.SetFocus();
  // Waiting for the widget first gives an echo from Qt the time to show up in the log compared
  // next.
  QTRY_COMPARE(QApplication::focusWidget(), host.ViewOf(number)->Widget());
  QCOMPARE(focusLog, (std::vector<std::string>{"Text-", "Number+"}));
  // Disabling the focused field hands the focus on, on screen too.
  number.SetEnabled(false);
  QCOMPARE(w.Focus(), static_cast<platform::Control*>(&list));
  QTRY_COMPARE(QApplication::focusWidget(), host.ViewOf(list)->Widget());
}

void FocusTest::copyOfASelectedDetailsRow() {
  platform::MenuBar bar("MenuBar");
  platform::MenuResponder app;
  platform::CommandRouter router(bar, app);
  bar.Append("EditMenu", "Edit").Append("EditCopy", "Copy", "Cmd+C");
  platform::Window w("W");
  w.SetBounds(100, 100, 420, 260);
  auto& field = w.Add<platform::TextField>("Field");
  field.SetBounds(10, 10, 120, 22);
  // The field answers Copy too, with its own selection, so a command sent to the wrong control
  // leaves a different text on the clipboard.
  field.SetMenuHandler("EditCopy", [&](platform::MenuItem&) {
    clipboard_.text = field.SelText();
    return true;
  });
  auto& details = w.Add<DetailTable>("Details");
  details.SetBounds(10, 40, 400, 200);
  details.SetColumns(3, "90, 90, 90");
  details.AddRows(3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) details.SetCell(r, c, std::to_string(r) + "." + std::to_string(c));
  qtui::WindowHost host(w);
  w.Show();
  QVERIFY(QTest::qWaitForWindowActive(&host));
  field.SetText("field text");
  // The focus starts on the field, so only the click below can bring it to the table.
  field.SetFocus();
  auto* table = qobject_cast<QTableView*>(host.ViewOf(details)->Widget());
  QTRY_COMPARE(table->model()->rowCount(), 3);
  // The Qt model and ListIndex count rows from 0, while SetCell is called with rows from 1: index
  // 1 here is the row "2.1", "2.2", "2.3".
  const QRect row2 = table->visualRect(table->model()->index(1, 0));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row2.center());
  QTRY_COMPARE(w.Focus(), static_cast<platform::Control*>(&details));
  QCOMPARE(details.ListIndex(), 1);
  clipboard_.text.clear();
  QVERIFY(router.Choose("EditCopy"));
  // A tab follows each cell, the last one included, and a newline ends the row.
  QCOMPARE(clipboard_.text, std::string("2.1\t2.2\t2.3\t\n"));
}

void FocusTest::inputMethodTextPassesTheFieldsRules() {
  platform::Window w("W");
  auto& text = w.Add<platform::TextField>("Text");
  text.SetBounds(10, 10, 120, 22);
  auto& limited = w.Add<platform::TextField>("Limited");
  limited.SetBounds(10, 40, 120, 22);
  limited.SetLimitText(3);
  auto& number = w.Add<OTEditNumberField>("Number");
  number.SetBounds(10, 70, 120, 22);
  number.Properties(true, true, 0, 100, 0);
  int ownerKeys = 0;
  // Counts the keys the owner is shown; the false it returns is the value after the comma.
  number.KeyDown.Handle([&](const std::string&) { return ++ownerKeys, false; });
  qtui::WindowHost host(w);
  w.Show();
  auto edit = [&](platform::Control& c) { return qobject_cast<QLineEdit*>(host.ViewOf(c)->Widget()); };

  const QString grinning = QString::fromUcs4(U"\U0001F600");
  Commit(edit(text), "a" + grinning);
  QCOMPARE(text.Text(), std::string("a\xF0\x9F\x98\x80"));
  // Length counts characters: the letter and the emoji make 2, though they are three UTF-16 units
  // in Qt and five bytes in the model's UTF-8.
  QCOMPARE(text.Length(), 2);
  QCOMPARE(edit(text)->text(), "a" + grinning);

  Commit(edit(limited), "abcdef");
  QCOMPARE(limited.Text(), std::string("abc"));
  QCOMPARE(edit(limited)->text(), QString("abc"));

  const int beeps = sound_.beeps;
  Commit(edit(number), "1a2");
  QCOMPARE(number.Text(), std::string("12"));
  QCOMPARE(sound_.beeps - beeps, 1);
  // Of the three committed characters, "1" and "2" are kept and counted by the owner's handler;
  // the "a" costs one beep and is not counted.
  QCOMPARE(ownerKeys, 2);
  QVERIFY(number.IsValid);

  // A field that takes no input takes no committed text either.
  text.SetEnabled(false);
  Commit(edit(text), "b");
  QCOMPARE(text.Text(), std::string("a\xF0\x9F\x98\x80"));
}

namespace {
// A shown window with one text field.
struct OneField {
  // The members are initialised in this order: the host needs the window, and the edit needs the
  // host's view of the field. They are destroyed in reverse, so the host goes before its window.
  platform::Window w{"W"};
  platform::TextField& text = w.Add<platform::TextField>("Text");
  qtui::WindowHost host{w};
  QLineEdit* edit = qobject_cast<QLineEdit*>(host.ViewOf(text)->Widget());
  OneField() {
    text.SetBounds(10, 10, 160, 22);
    w.Show();
  }
};
}  // namespace

void FocusTest::positionsCountCharacters() {
  OneField one;
  auto& text = one.text;
  QLineEdit* edit = one.edit;
  const QString grinning = QString::fromUcs4(U"\U0001F600");
  // The literal is split because a hex escape takes in all the hex digits that follow, and "b" and
  // "c" are hex digits.
  text.SetText(
      "\xF0\x9F\x98\x80"
      "bc");
  // The caret stands at the end: two units for the emoji and one for each letter.
  QCOMPARE(edit->cursorPosition(), 4);
  text.SetSelection(1, 1);  // "b"
  QCOMPARE(edit->selectedText(), QString("b"));
  edit->setSelection(0, 2);  // the user selects the emoji: two UTF-16 units, one character
  QCOMPARE(text.SelStart(), 0);
  QCOMPARE(text.SelLength(), 1);
  // Unit 3 lies between "b" and "c", which is position 2 in characters; the "x" typed there moves
  // the model's position to 3.
  edit->setCursorPosition(3);
  QCOMPARE(text.SelStart(), 2);
  QTest::keyClick(edit, Qt::Key_X);
  QCOMPARE(text.Text(), std::string("\xF0\x9F\x98\x80"
                                    "bxc"));
  QCOMPARE(text.SelStart(), 3);
  QCOMPARE(edit->text(), grinning + "bxc");
}

void FocusTest::limitReachesTheWidget() {
  OneField one;
  auto& text = one.text;
  QLineEdit* edit = one.edit;
  text.SetLimitText(3);
  QCOMPARE(edit->maxLength(), 3);
  QTest::keyClicks(edit, "12345");
  QCOMPARE(text.Text(), std::string("123"));
  // Code may set a longer text: the widget shows all of it, and the user cannot add to it.
  text.SetText("abcdef");
  // QLineEdit cuts a text set beyond its maxLength, so a widget still held to 3 would show "abc".
  QCOMPARE(edit->text(), QString("abcdef"));
  QTest::keyClicks(edit, "g");
  QCOMPARE(text.Text(), std::string("abcdef"));
  // A limit of 0 means no limit, so the seventh character is taken.
  text.SetLimitText(0);
  QTest::keyClicks(edit, "g");
  QCOMPARE(text.Text(), std::string("abcdefg"));
}

void FocusTest::exceptionsStopAtTheEdge() {
  platform::Window w("W");
  auto& button = w.Add<platform::PushButton>("Button");
  button.SetBounds(10, 10, 100, 22);
  button.Action.Handle([] { throw std::runtime_error("a fault in a handler"); });
  auto& text = w.Add<platform::TextField>("Text");
  text.SetBounds(10, 40, 120, 22);
  text.TextChange.Handle([&] {
    // Throws for the exact text "9" alone, so the "1" typed later gives "91" without a new fault.
    if (text.Text() == "9") throw std::logic_error("a fault in a text handler");
  });
  qtui::WindowHost host(w);
  w.Show();
  const int beeps = sound_.beeps;
  QTest::mouseClick(host.ViewOf(button)->Widget(), Qt::LeftButton);
  // Each caught exception is told by one beep; the differences 1 to 4 below count the faults so
  // far.
  QCOMPARE(sound_.beeps - beeps, 1);
  auto* edit = qobject_cast<QLineEdit*>(host.ViewOf(text)->Widget());
  QTest::keyClicks(edit, "9");
  QCOMPARE(sound_.beeps - beeps, 2);
  // The program goes on: the next input is handled as usual.
  QTest::keyClicks(edit, "1");
  QCOMPARE(text.Text(), std::string("91"));

  // A menu's enabling step that throws while a shortcut is matched.
  platform::MenuBar bar("MenuBar");
  platform::MenuResponder app;
  platform::CommandRouter router(bar, app);
  bar.Append("EditMenu", "Edit").Append("EditCopy", "Copy", "Cmd+C");
  app.EnableMenuItems.Handle([](platform::MenuBar&) { throw std::runtime_error("a fault in an enabling step"); });
  qtui::MenuBarRenderer renderer(router);
  // The model's "Cmd+C" is matched by Control and C here.
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(sound_.beeps - beeps, 3);

  // A timer's handler that throws.
  auto timer = std::make_unique<platform::Window>("T");
  platform::Timer& tick = timer->Add<platform::Timer>("Tick");
  bool fired = false;
  tick.Action.Handle([&] {
    // Set before the throw, or the wait below would never end in success.
    fired = true;
    throw std::runtime_error("a fault in a timer");
  });
  tick.SetPeriod(1);
  // A single run gives a single beep; a repeating timer could add more before the count is
  // compared.
  tick.SetMode(platform::Timer::ModeSingle);
  QTRY_VERIFY(fired);
  QCOMPARE(sound_.beeps - beeps, 4);
}

void FocusTest::dialogReleasedInItsCloseEvent() {
  qtui::WindowHosts hosts;
  platform::Window main("Main");
  main.Show();
  int mainActivations = 0;
  main.Activate.Handle([&] { ++mainActivations; });
  auto dialog = std::make_unique<platform::Window>("Dialog");
  auto& close = dialog->Add<platform::PushButton>("Close");
  close.SetBounds(10, 10, 100, 22);
  // The close handler moves the window out of the unique_ptr, so the later steps reach it through
  // this pointer, which is valid until the delayed release.
  platform::Window* raw = dialog.get();
  close.Action.Handle([raw] { raw->Close(); });
  // This runs inside the window's own Close, called from its button's handler. Destroying the
  // window here would pull both from under the running calls, so ownership is handed over for
  // release later.
  dialog->CloseEvent.Handle([&dialog] { platform::ReleaseLater(std::move(dialog)); });
  raw->Show();
  QVERIFY(QTest::qWaitForWindowActive(hosts.HostOf(*raw)));
  QCOMPARE(platform::Desktop::Front(), raw);
  mainActivations = 0;
  QWidget* button = hosts.HostOf(*raw)->ViewOf(close)->Widget();
  QTest::mouseClick(button, Qt::LeftButton);
  // The move empties the pointer, which shows that the close event ran within the click.
  QVERIFY(!dialog);
  QCOMPARE(mainActivations, 1);
  QCOMPARE(platform::Desktop::Front(), &main);
  // The dialog's host goes only once the event loop runs again, which leaves the main window's.
  QTRY_COMPARE(hosts.Count(), size_t(1));
}

QTEST_MAIN(FocusTest)
#include "tst_focus.moc"
