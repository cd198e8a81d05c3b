// The number, date and table-name fields on screen: typing, Ctrl+V, the context menu's Paste
// and drops all pass the model's rules, the model's colour shows, and standard shortcuts and
// modifier keys never beep.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QtTest>

#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "formatting/globalsandconstants.h"
#include "platform/fakes.h"
#include "platform/window.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "widgets/oteditdatefield.h"
#include "widgets/oteditfilenamefield.h"
#include "widgets/oteditnumberfield.h"
#include "widgets/systemdates.h"

namespace G = MGlobalsAndConstants;

// Runs one window with three edit fields through Qt Test, sending key, clipboard, menu and drag
// events to the real line edits and comparing what the widget shows with what the model holds. The
// window, the fields and the counting sound are built once and shared by the tests, so each test
// relies on init to empty them first. Typing refuses single characters with a beep, while a paste
// or drop is taken or refused as a whole.
class FieldsTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  // Qt Test calls this before each test function and before each data row, so no row sees the text
  // or beeps of the one before.
  void init();
  void cleanupTestCase();
  void numberFieldTyping();
  void dateFieldTyping();
  void filenameFieldTyping();
  void caretAndSelectionKeys_data();
  void caretAndSelectionKeys();
  void pasteByShortcut();
  void pasteByContextMenu();
  void pasteByDrop();
  void shortcutsAndModifiersNeverBeep();
  void backgroundFollowsTheModel();

private:
  // Works only after host_ is built, and for a control the host has a view for. The cast gives
  // null if the widget is not a QLineEdit.
  QLineEdit* Edit(platform::Control& c) { return qobject_cast<QLineEdit*>(host_->ViewOf(c)->Widget()); }
  void ContextMenuPaste(QLineEdit* edit);
  // Drags text onto the field and drops it; returns whether the drop was taken.
  bool Drop(QLineEdit* edit, const QString& text);

  qtui::QtServices services_;
  platform::FakeSound sound_;
  platform::FakeDateFormat dates_;
  platform::Window window_{"W"};
  // These three point at controls added to window_ and are not deleted here.
  OTEditNumberField* number_ = nullptr;
  OTEditDateField* date_ = nullptr;
  OTEditFilenameField* name_ = nullptr;
  // Declared after window_, so it is also destroyed before it.
  std::unique_ptr<qtui::WindowHost> host_;
};

void FieldsTest::initTestCase() {
  // Starts from the services already installed and swaps just the sound and the date format, so
  // the rest stay in place.
  platform::ServiceSet set = platform::InstalledServices();
  set.sound = &sound_;
  set.dateFormat = &dates_;
  platform::InstallServices(set);
  MToday::ConnectDatesToSystem();
  // The day comes first, which is why texts such as 15/6-2020 and 30.4.2020 can be valid below.
  // The order is set before the system format is read from it.
  dates_.order = "DMY";
  G::gSystemFormat = MDates::SystemDateFormat();
  G::gDecSep = ".";
  G::gThouSep = ",";
  G::gSameDecThouSep = false;
  number_ = &window_.Add<OTEditNumberField>("FieldInput", 0);
  number_->SetBounds(10, 10, 120, 22);
  // The limits matter to the background test: 200000 lies above 100000 and must show as invalid.
  number_->Properties(true, false, -100000, 100000, 1);
  date_ = &window_.Add<OTEditDateField>("FieldDate", 0);
  date_->SetBounds(10, 40, 120, 22);
  date_->PropertiesDaynumber(true, 366, 108477);
  name_ = &window_.Add<OTEditFilenameField>("FilenameField");
  name_->SetBounds(10, 70, 120, 22);
  host_ = std::make_unique<qtui::WindowHost>(window_);
  window_.Show();
}

void FieldsTest::init() {
  for (platform::TextField* f : std::initializer_list<platform::TextField*>{number_, date_, name_}) f->SetText("");
  // Reset after the texts are cleared, so a sound made by the clearing would not count.
  sound_.beeps = 0;
}

void FieldsTest::cleanupTestCase() {
  // The host goes first, while the window and its fields still exist.
  host_.reset();
  G::gThouSep.clear();
  G::gSystemFormat.clear();
}

void FieldsTest::numberFieldTyping() {
  QLineEdit* edit = Edit(*number_);
  QVERIFY(edit);
  // The x and the last point are refused one by one and typing carries on, so "-1x2,0.5." ends as
  // "-12,0.5".
  QTest::keyClicks(edit, "-1x2,0.5.");
  QCOMPARE(edit->text(), QString("-12,0.5"));
  QCOMPARE(number_->Text(), std::string("-12,0.5"));
  QCOMPARE(sound_.beeps, 2);  // the letter and the second decimal separator
  QVERIFY(number_->IsValid);
  // The thousands separator is skipped wherever it stands, not just before groups of three:
  // "-12,0.5" reads as -120.5.
  QCOMPARE(number_->Value, -120.5);
  QCOMPARE(number_->Precision, 1);
  // A minus sign after the start: the key is refused at the caret's place.
  QTest::keyClick(edit, Qt::Key_Minus);
  QCOMPARE(sound_.beeps, 3);
  QCOMPARE(edit->text(), QString("-12,0.5"));
}

void FieldsTest::dateFieldTyping() {
  QLineEdit* edit = Edit(*date_);
  // Only the letter is refused. Slash and hyphen may be mixed in one date.
  QTest::keyClicks(edit, "15a/6-2020");
  QCOMPARE(edit->text(), QString("15/6-2020"));
  QCOMPARE(sound_.beeps, 1);
  QVERIFY(date_->IsValid);
  // The Command key makes no difference to the date field.
  QTest::keyClick(edit, Qt::Key_B, Qt::ControlModifier);
  // The count runs on from the a above: one beep for that, one for Ctrl+B, which is refused like a
  // plain letter.
  QCOMPARE(sound_.beeps, 2);
  QCOMPARE(edit->text(), QString("15/6-2020"));
}

void FieldsTest::caretAndSelectionKeys_data() {
  QTest::addColumn<bool>("date");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("caret");        // where the caret is put before the keys
  QTest::addColumn<QList<int>>("keys");  // each key, with Shift where it is negative
  QTest::addColumn<QString>("typed");    // typed after the keys
  QTest::addColumn<QString>("after");
  QTest::addColumn<QString>("selected");
  // Qt key codes are positive, so the sign is free to carry Shift: -1 * Key_Left means Shift+Left.
  const int shift = -1;
  QTest::newRow("Home, then typing") << false << "123" << 3 << QList<int>{Qt::Key_Home} << "9"
                                     << "9123"
                                     << "";
  QTest::newRow("End, then typing") << false << "123" << 0 << QList<int>{Qt::Key_End} << "9"
                                    << "1239"
                                    << "";
  QTest::newRow("Shift+Left twice") << false << "1234" << 4 << QList<int>{shift * Qt::Key_Left, shift * Qt::Key_Left}
                                    << ""
                                    << "1234"
                                    << "34";
  QTest::newRow("Shift+Right twice") << false << "1234" << 1 << QList<int>{shift * Qt::Key_Right, shift * Qt::Key_Right}
                                     << ""
                                     << "1234"
                                     << "23";
  // From caret 2, Shift+Home selects "12"; the 9 replaces it and leaves "934".
  QTest::newRow("Shift+Home replaced by typing") << false << "1234" << 2 << QList<int>{shift * Qt::Key_Home} << "9"
                                                 << "934"
                                                 << "";
  QTest::newRow("Shift+End") << false << "1234" << 1 << QList<int>{shift * Qt::Key_End} << ""
                             << "1234"
                             << "234";
  // Home puts the caret at 0, and the refused x must not move it, so the 5 lands in front and
  // gives "512".
  QTest::newRow("a refused letter after Home") << false << "12" << 2 << QList<int>{Qt::Key_Home} << "x5"
                                               << "512"
                                               << "";
  QTest::newRow("date: Home, then typing") << true << "1/6/2020" << 8 << QList<int>{Qt::Key_Home} << "1"
                                           << "11/6/2020"
                                           << "";
  QTest::newRow("date: Shift+Left twice")
      << true << "1/6/2020" << 8 << QList<int>{shift * Qt::Key_Left, shift * Qt::Key_Left} << ""
      << "1/6/2020"
      << "20";
  QTest::newRow("date: Shift+Home") << true << "1/6/2020" << 3 << QList<int>{shift * Qt::Key_Home} << ""
                                    << "1/6/2020"
                                    << "1/6";
  // End must drop the selection "1/6" as well as move the caret. If it stayed selected, the 5
  // would replace it instead of being added at the end.
  QTest::newRow("date: End after Shift+Home")
      << true << "1/6/2020" << 3 << QList<int>{shift * Qt::Key_Home, Qt::Key_End} << "5"
      << "1/6/20205"
      << "";
}

void FieldsTest::caretAndSelectionKeys() {
  QFETCH(bool, date);
  QFETCH(QString, text);
  QFETCH(int, caret);
  QFETCH(QList<int>, keys);
  QFETCH(QString, typed);
  QFETCH(QString, after);
  QFETCH(QString, selected);
  // The cast gives both branches the common base type; the two field classes do not convert to
  // each other.
  platform::TextField& field = date ? static_cast<platform::TextField&>(*date_) : *number_;
  QLineEdit* edit = Edit(field);
  field.SetText(text.toStdString());
  // Set through the model and then read from the widget, which proves the caret travels from one
  // to the other before any key is sent.
  field.SetSelection(caret, 0);
  QCOMPARE(edit->cursorPosition(), caret);
  for (int key : keys)
    QTest::keyClick(edit, static_cast<Qt::Key>(std::abs(key)), key < 0 ? Qt::ShiftModifier : Qt::NoModifier);
  QTest::keyClicks(edit, typed);
  QCOMPARE(edit->text(), after);
  QCOMPARE(QString::fromStdString(field.Text()), after);
  QCOMPARE(edit->selectedText(), selected);
  QCOMPARE(QString::fromStdString(field.SelText()), selected);
  // Only the letter is refused: the caret and selection keys never beep.
  QCOMPARE(sound_.beeps, typed.contains('x') ? 1 : 0);
}

void FieldsTest::filenameFieldTyping() {
  QLineEdit* edit = Edit(*name_);
  // The colon and the slash are refused with a beep each; the point is allowed.
  QTest::keyClicks(edit, "a:b/c.d");
  QCOMPARE(edit->text(), QString("abc.d"));
  QCOMPARE(sound_.beeps, 2);
  QVERIFY(name_->IsValid);
}

void FieldsTest::pasteByShortcut() {
  QApplication::clipboard()->setText("12a");
  QTest::keySequence(Edit(*number_), QKeySequence::Paste);
  // Nothing of "12a" is kept, not even the 12, unlike typing. The field is therefore still empty
  // for the next paste.
  QCOMPARE(number_->Text(), std::string());
  QApplication::clipboard()->setText("1234.5");
  QTest::keySequence(Edit(*number_), QKeySequence::Paste);
  QCOMPARE(Edit(*number_)->text(), QString("1234.5"));
  QVERIFY(number_->IsValid);

  // April has 30 days, so this complete date does not exist and is refused, while 30.4.2020 is
  // taken, points included.
  QApplication::clipboard()->setText("31/4/2020");
  QTest::keySequence(Edit(*date_), QKeySequence::Paste);
  QCOMPARE(date_->Text(), std::string());
  QApplication::clipboard()->setText("30.4.2020");
  QTest::keySequence(Edit(*date_), QKeySequence::Paste);
  QCOMPARE(Edit(*date_)->text(), QString("30.4.2020"));
  QVERIFY(date_->IsValid);

  QApplication::clipboard()->setText("../rates");
  QTest::keySequence(Edit(*name_), QKeySequence::Paste);
  QCOMPARE(name_->Text(), std::string());
  QApplication::clipboard()->setText("rates");
  QTest::keySequence(Edit(*name_), QKeySequence::Paste);
  QCOMPARE(Edit(*name_)->text(), QString("rates"));
}

void FieldsTest::ContextMenuPaste(QLineEdit* edit) {
  bool triggered = false;
  // Queued before the event is sent, because it has to run while the menu is open inside
  // sendEvent: the flag is checked as soon as that call returns. With no popup open the flag stays
  // false and the check fails.
  QTimer::singleShot(0, this, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* a : menu->actions()) {
      // Finds the action by the shortcut shown after the tab, so the match does not depend on the
      // label's language or its mnemonic.
      if (a->text().endsWith(u'\t' + pasteKey)) {
        a->trigger();
        triggered = true;
      }
    }
    // Triggering an action from code does not close the popup, so it is closed here to let
    // sendEvent return.
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(edit, &event);
  QVERIFY2(triggered, "the context menu offered no Paste");
}

void FieldsTest::pasteByContextMenu() {
  // The refused text comes first and must leave the field empty, so the taken text is then
  // compared exactly. "15/6" fails for want of a year.
  struct Case {
    platform::TextField* field;
    const char* refused;
    const char* taken;
  } cases[] = {
      {number_, "-1-2x", "99"},
      {date_, "15/6", "1/2/2003"},
      {name_, "a:b", "my rates"},
  };
  for (const auto& c : cases) {
    QLineEdit* edit = Edit(*c.field);
    QApplication::clipboard()->setText(c.refused);
    ContextMenuPaste(edit);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(c.field->Text(), std::string());
    QApplication::clipboard()->setText(c.taken);
    ContextMenuPaste(edit);
    QCOMPARE(edit->text(), QString(c.taken));
    QCOMPARE(c.field->Text(), std::string(c.taken));
  }
  // The fields still hold the taken texts from the loop: 99, 1/2/2003 and "my rates".
  QVERIFY(number_->IsValid && date_->IsValid && name_->IsValid);
}

// Sends enter, move and drop in the order of a real drag. sendEvent handles each at once, so the
// mime data on the stack outlives its use. Only the drop event's own accepted flag is returned.
bool FieldsTest::Drop(QLineEdit* edit, const QString& text) {
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &enter);
  QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &move);
  QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &event);
  return event.isAccepted();
}

void FieldsTest::pasteByDrop() {
  // A refused drop is not taken, so that a move leaves the text at its source.
  QVERIFY(!Drop(Edit(*number_), "12345678901234567"));  // 17 digits
  QCOMPARE(number_->Text(), std::string());
  QVERIFY(Drop(Edit(*number_), "-20"));
  QCOMPARE(Edit(*number_)->text(), QString("-20"));
  // A one-digit year is refused here, while 2/2/2002 is taken.
  Drop(Edit(*date_), "2/2/2");
  QCOMPARE(date_->Text(), std::string());
  Drop(Edit(*date_), "2/2/2002");
  QCOMPARE(Edit(*date_)->text(), QString("2/2/2002"));
  Drop(Edit(*name_), "x/y");
  QCOMPARE(name_->Text(), std::string());
  Drop(Edit(*name_), "xy");
  QCOMPARE(Edit(*name_)->text(), QString("xy"));
  // Three drops were refused above without a sound, whereas a refused key beeps.
  QCOMPARE(sound_.beeps, 0);
}

void FieldsTest::shortcutsAndModifiersNeverBeep() {
  for (platform::TextField* f : std::initializer_list<platform::TextField*>{number_, date_, name_}) {
    QLineEdit* edit = Edit(*f);
    // The date field gets a real date, so that its validity can be checked at the end.
    f->SetText(f == date_ ? "1/2/2003" : "12");
    const std::string text = f->Text();
    for (int key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_CapsLock})
      QTest::keyClick(edit, Qt::Key(key));
    // Each shortcut builds on the last: select all, copy the selection, cut it to empty the field,
    // then undo to bring the text back into the model too.
    QTest::keySequence(edit, QKeySequence::SelectAll);
    QCOMPARE(edit->selectedText(), QString::fromStdString(text));
    QTest::keySequence(edit, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(text));
    QTest::keySequence(edit, QKeySequence::Cut);
    QCOMPARE(f->Text(), std::string());
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(f->Text(), text);
    QCOMPARE(sound_.beeps, 0);
  }
  QVERIFY(date_->IsValid);
}

void FieldsTest::backgroundFollowsTheModel() {
  // Reads the palette of the widget itself, so the colour compared is the one on screen.
  auto base = [this](platform::Control& c) { return Edit(c)->palette().color(QPalette::Base); };
  number_->SetText("200000");
  QCOMPARE(base(*number_), QColor(255, 200, 100));
  number_->SetText("2");
  QCOMPARE(base(*number_), QColor(255, 255, 255));
  // Every character is allowed, so typing can produce a date that does not exist; it stays and is
  // coloured. Pasting the same text is refused.
  QTest::keyClicks(Edit(*date_), "31/4/2020");
  QCOMPARE(base(*date_), QColor(255, 200, 100));
  name_->SetText("a:b");  // set by code: kept, but invalid and coloured
  QCOMPARE(Edit(*name_)->text(), QString("a:b"));
  QCOMPARE(base(*name_), QColor(255, 200, 100));
  QVERIFY(!name_->IsValid);
}

// Creates the QApplication before the test object, since the widgets and clipboard need one. The
// moc output is included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(FieldsTest)
#include "tst_fields.moc"
