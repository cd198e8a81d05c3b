// The window host's rules for dialogs: sheets modal to their owner only, the default and cancel
// buttons, keys that no control takes, size limits that apply at once, and the font sizes that
// every window shares.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "platform/kinds.h"
#include "platform/window.h"
#include "qt/customcanvasview.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "qt/windowhosts.h"

namespace {
// A click as the window system delivers it, so that modality can refuse it.
void SystemClick(QWidget* widget) {
  QWidget* top = widget->window();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
}

struct Dialog {
  platform::Window window;
  platform::PushButton& ok;
  platform::PushButton& cancel;
  platform::TextField& field;
  int okPresses = 0;
  int cancelPresses = 0;
  std::vector<std::string> windowKeys;
  explicit Dialog(const std::string& name)
      : window(name),
        ok(window.Add<platform::PushButton>("OK")),
        cancel(window.Add<platform::PushButton>("Cancel")),
        field(window.Add<platform::TextField>("Field")) {
    window.SetBounds(100, 100, 300, 120);
    ok.SetBounds(200, 80, 80, 20);
    ok.SetCaption("OK");
    ok.SetDefault(true);
    cancel.SetBounds(100, 80, 80, 20);
    cancel.SetCaption("Cancel");
    cancel.SetCancel(true);
    field.SetBounds(20, 20, 260, 22);
    ok.Action.Handle([this] { ++okPresses; });
    cancel.Action.Handle([this] { ++cancelPresses; });
    window.KeyDown.Handle([this](const std::string& key) {
      windowKeys.push_back(key);
      return false;
    });
  }
};
}  // namespace

class WindowHostTest : public QObject {
  Q_OBJECT
private slots:
  void sheetBlocksOnlyItsOwnerUntilItCloses();
  void eachSheetIsPlacedOverItsOwnOwner();
  void modalWindowBlocksEveryOtherWindowUntilItCloses();
  void refusedCloseKeepsWindowAndSheet();
  void openingGivesTheModelsFocusAtOnce();
  void returnAndEscapePressTheDefaultAndCancelButtonsOnce();
  void disabledDefaultButtonMakesReturnDoNothing();
  void textAreaKeepsReturn();
  void unhandledKeysReachTheWindowOnce();
  void newMaximumHeightLimitsTheUsersResizeAtOnce();
  void aWindowMovedByTheUserStaysWhereItWasPut();
  void standardFontSizesAreTheSameForViewsAndDrawnControls();
  void aOneLineTextTooWideForItsLabelIsDrawnSmaller();
  void aPopupsListOpensInThePopupsFont();

private:
  qtui::QtServices services_;
};

void WindowHostTest::sheetBlocksOnlyItsOwnerUntilItCloses() {
  qtui::WindowHosts hosts;
  Dialog a("A"), b("B"), sheet("Sheet");
  b.window.SetBounds(500, 100, 300, 120);
  sheet.window.SetFrame(platform::WindowFrame::Sheet);
  a.window.Show();
  b.window.Show();
  a.window.Show();
  sheet.window.ShowModalWithin(a.window);
  qtui::WindowHost* hostA = hosts.HostOf(a.window);
  qtui::WindowHost* hostSheet = hosts.HostOf(sheet.window);
  QVERIFY(hostA && hostSheet);
  QCOMPARE(hostSheet->parentWidget(), hostA);
  QCOMPARE(hostSheet->windowModality(), Qt::WindowModal);
  QVERIFY(QTest::qWaitForWindowExposed(hostSheet));

  SystemClick(hostA->ViewOf(a.ok)->Widget());
  QCOMPARE(a.okPresses, 0);
  SystemClick(hosts.HostOf(b.window)->ViewOf(b.ok)->Widget());
  QCOMPARE(b.okPresses, 1);
  SystemClick(hostSheet->ViewOf(sheet.ok)->Widget());
  QCOMPARE(sheet.okPresses, 1);

  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(hostSheet));
  QVERIFY(sheet.window.Close());
  QVERIFY(!hostSheet->isVisible());
  QCOMPARE(platform::Desktop::Front(), &a.window);
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(hostA));
  SystemClick(hostA->ViewOf(a.ok)->Widget());
  QCOMPARE(a.okPresses, 1);
}

void WindowHostTest::eachSheetIsPlacedOverItsOwnOwner() {
  qtui::WindowHosts hosts;
  Dialog a("A"), b("B"), sheetA("SheetA"), sheetB("SheetB");
  a.window.SetBounds(40, 60, 500, 300);
  // Both wholly on the 800 x 600 screen, where the host keeps every window.
  b.window.SetBounds(380, 200, 400, 300);
  sheetA.window.SetFrame(platform::WindowFrame::Sheet);
  sheetB.window.SetFrame(platform::WindowFrame::Sheet);
  a.window.Show();
  b.window.Show();
  sheetB.window.ShowModalWithin(b.window);
  sheetA.window.ShowModalWithin(a.window);
  QCOMPARE(hosts.HostOf(sheetB.window)->parentWidget(), hosts.HostOf(b.window));
  QCOMPARE(hosts.HostOf(sheetA.window)->parentWidget(), hosts.HostOf(a.window));
  // Centred on the owner; the sheet's title bar, as tall as the owner's, begins where the
  // owner's content does.
  const int title = hosts.HostOf(b.window)->geometry().top() - hosts.HostOf(b.window)->frameGeometry().top();
  QCOMPARE(hosts.HostOf(sheetB.window)->geometry(), QRect(380 + (400 - 300) / 2, 200 + title, 300, 120));
  QCOMPARE(hosts.HostOf(sheetA.window)->geometry(), QRect(40 + (500 - 300) / 2, 60 + title, 300, 120));
  QCOMPARE(sheetB.window.Left(), 430);
  QCOMPARE(sheetB.window.Top(), 200 + title);
}

void WindowHostTest::modalWindowBlocksEveryOtherWindowUntilItCloses() {
  qtui::WindowHosts hosts;
  Dialog a("A"), b("B"), modal("Modal");
  b.window.SetBounds(500, 100, 300, 120);
  modal.window.SetFrame(platform::WindowFrame::Modal);
  b.window.Show();
  a.window.Show();
  modal.window.Show();
  qtui::WindowHost* hostA = hosts.HostOf(a.window);
  qtui::WindowHost* hostModal = hosts.HostOf(modal.window);
  QCOMPARE(hostModal->windowModality(), Qt::ApplicationModal);
  QVERIFY(QTest::qWaitForWindowExposed(hostModal));
  SystemClick(hostA->ViewOf(a.ok)->Widget());
  SystemClick(hosts.HostOf(b.window)->ViewOf(b.ok)->Widget());
  QCOMPARE(a.okPresses + b.okPresses, 0);
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(hostModal));
  QVERIFY(modal.window.Close());
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(hostA));
  SystemClick(hostA->ViewOf(a.ok)->Widget());
  QCOMPARE(a.okPresses, 1);
}

void WindowHostTest::refusedCloseKeepsWindowAndSheet() {
  qtui::WindowHosts hosts;
  Dialog a("A"), sheet("Sheet");
  sheet.window.SetFrame(platform::WindowFrame::Sheet);
  int asked = 0;
  a.window.CancelClose.Handle([&](bool) {
    ++asked;
    return true;
  });
  a.window.Show();
  sheet.window.ShowModalWithin(a.window);
  QVERIFY(!hosts.HostOf(a.window)->close());
  QCOMPARE(asked, 1);
  QVERIFY(a.window.Visible() && sheet.window.Visible());
  QVERIFY(hosts.HostOf(a.window)->isVisible());
  QVERIFY(hosts.HostOf(sheet.window)->isVisible());
  QCOMPARE(hosts.HostOf(sheet.window)->parentWidget(), hosts.HostOf(a.window));
}

// The window's activation puts the focus straight into the control the model focused, never
// first on the buttons ahead of it in Qt's focus chain (each would show its focus ring).
void WindowHostTest::openingGivesTheModelsFocusAtOnce() {
  struct FocusLog : QObject {
    std::vector<QObject*> focused;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::FocusIn && watched->isWidgetType()) focused.push_back(watched);
      return false;
    }
  } log;
  // The model focuses the field before the window has a host, as a window model does while it
  // is made.
  Dialog d("D");
  d.field.SetFocus();
  qtui::WindowHost host(d.window);
  qApp->installEventFilter(&log);
  d.window.Show();
  QVERIFY(QTest::qWaitForWindowActive(&host));
  QWidget* edit = host.ViewOf(d.field)->Widget();
  QTRY_COMPARE(QApplication::focusWidget(), edit);
  qApp->removeEventFilter(&log);
  QCOMPARE(log.focused, std::vector<QObject*>{edit});
  QCOMPARE(d.window.Focus(), static_cast<platform::Control*>(&d.field));
}

void WindowHostTest::returnAndEscapePressTheDefaultAndCancelButtonsOnce() {
  Dialog d("D");
  qtui::WindowHost host(d.window);
  d.window.Show();
  auto* edit = qobject_cast<QLineEdit*>(host.ViewOf(d.field)->Widget());
  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(d.okPresses, 1);
  QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(d.okPresses, 2);
  QTest::keyClick(edit, Qt::Key_Escape);
  QCOMPARE(d.cancelPresses, 1);
  // With the focus on the default button itself, Return still presses it once: the button's
  // model leaves the key to the window's, whose default button it is.
  auto* okButton = qobject_cast<QPushButton*>(host.ViewOf(d.ok)->Widget());
  QVERIFY(okButton->isDefault());
  QTest::keyClick(okButton, Qt::Key_Return);
  QCOMPARE(d.okPresses, 3);
  // With nothing focused the window takes the key.
  QTest::keyClick(&host, Qt::Key_Escape);
  QCOMPARE(d.cancelPresses, 2);
  QCOMPARE(d.windowKeys, (std::vector<std::string>{"\x0D", "\x03", "\x1B", "\x0D", "\x1B"}));
}

void WindowHostTest::disabledDefaultButtonMakesReturnDoNothing() {
  Dialog d("D");
  d.ok.SetEnabled(false);
  qtui::WindowHost host(d.window);
  d.window.Show();
  auto* edit = qobject_cast<QLineEdit*>(host.ViewOf(d.field)->Widget());
  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(d.okPresses, 0);
  QCOMPARE(d.cancelPresses, 0);
  d.ok.SetEnabled(true);
  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(d.okPresses, 1);
}

void WindowHostTest::textAreaKeepsReturn() {
  Dialog d("D");
  auto& area = d.window.Add<platform::TextArea>("Notes");
  area.SetBounds(20, 44, 260, 30);
  qtui::WindowHost host(d.window);
  d.window.Show();
  auto* text = qobject_cast<QPlainTextEdit*>(host.ViewOf(area)->Widget());
  QVERIFY(text);
  QTest::keyClicks(text, "ab");
  QTest::keyClick(text, Qt::Key_Return);
  QTest::keyClicks(text, "c");
  QCOMPARE(text->toPlainText(), QString("ab\nc"));
  QCOMPARE(d.okPresses, 0);
  QVERIFY(d.windowKeys.empty());
  QTest::keyClick(text, Qt::Key_Escape);  // the area has no use for Escape
  QCOMPARE(d.cancelPresses, 1);
}

void WindowHostTest::unhandledKeysReachTheWindowOnce() {
  Dialog d("D");
  auto& list = d.window.Add<platform::ListBox>("List");
  list.SetBounds(20, 44, 260, 30);
  list.AddRow({"one"});
  qtui::WindowHost host(d.window);
  d.window.Show();
  auto* edit = qobject_cast<QLineEdit*>(host.ViewOf(d.field)->Widget());
  QTest::keyClicks(edit, "ab");  // the field takes these
  QVERIFY(d.windowKeys.empty());
  QCOMPARE(d.field.Text(), std::string("ab"));
  // The Delete key of the table editor: a list takes neither Backspace nor Delete.
  QWidget* table = host.ViewOf(list)->Widget();
  QTest::keyClick(table, Qt::Key_Backspace);
  QTest::keyClick(table, Qt::Key_Delete);
  QCOMPARE(d.windowKeys, (std::vector<std::string>{"\x08", "\x7F"}));
  QCOMPARE(d.okPresses + d.cancelPresses, 0);
}

void WindowHostTest::newMaximumHeightLimitsTheUsersResizeAtOnce() {
  platform::Window w("W");
  w.SetLimits(200, 150, 800, 600);
  w.SetBounds(50, 50, 400, 500);
  qtui::WindowHost host(w);
  w.Show();
  QCOMPARE(host.minimumSize(), QSize(200, 150));
  QCOMPARE(host.maximumSize(), QSize(800, 600));
  w.SetMaxHeight(300);
  QCOMPARE(host.maximumHeight(), 300);
  QCOMPARE(host.height(), 300);
  QCOMPARE(w.Height(), 300);
  host.resize(600, 450);  // the user drags the corner
  QCOMPARE(host.size(), QSize(600, 300));
  QCOMPARE(w.Width(), 600);
  QCOMPARE(w.Height(), 300);
  w.SetLimits(293, 293, 293, 293);
  QCOMPARE(host.size(), QSize(293, 293));
  QCOMPARE(host.minimumSize(), host.maximumSize());
}

// The window's rectangle is its client area; the user moves the frame. The offscreen platform
// draws a frame of a few pixels around every window, as window managers do.
void WindowHostTest::aWindowMovedByTheUserStaysWhereItWasPut() {
  platform::Window w("W");
  w.SetBounds(50, 60, 400, 300);
  qtui::WindowHost host(w);
  w.Show();
  QVERIFY(QTest::qWaitForWindowExposed(&host));
  QTRY_COMPARE(host.geometry().topLeft(), QPoint(50, 60));
  const QPoint frame = host.geometry().topLeft() - host.pos();
  for (const QPoint& place : {QPoint(120, 90), QPoint(140, 110)}) {
    host.move(place);  // the user drags the title bar
    QTRY_COMPARE(host.pos(), place);
    QCOMPARE(host.geometry().topLeft(), place + frame);
    QCOMPARE(QPoint(w.Left(), w.Top()), place + frame);
  }
  w.SetBounds(70, 80, 400, 300);
  QCOMPARE(host.geometry().topLeft(), QPoint(70, 80));
}

void WindowHostTest::standardFontSizesAreTheSameForViewsAndDrawnControls() {
  struct Case {
    const char* face;
    double size;
    int pixels;
  } cases[] = {{"SmallSystem", 0, 11}, {"System", 0, 13}, {"SmallSystem", 12, 12}, {"System", 10, 10}};
  for (const auto& c : cases) {
    platform::Window w("W");
    auto& label = w.Add<platform::Label>("Label");
    label.SetText("Label");
    label.SetTextFont(platform::Font{c.face, c.size, false, false});
    qtui::WindowHost host(w);
    const QFont viewFont = host.ViewOf(label)->Widget()->font();
    const QFont drawnFont = qtui::CanvasFont(c.face, c.size, false);
    const QString what = QString("%1 size %2").arg(c.face).arg(c.size);
    QVERIFY2(viewFont.pixelSize() == c.pixels, qPrintable(what + QString(": label %1 px").arg(viewFont.pixelSize())));
    QVERIFY2(drawnFont.pixelSize() == c.pixels, qPrintable(what + QString(": drawn %1 px").arg(drawnFont.pixelSize())));
    QCOMPARE(viewFont.family(), drawnFont.family());
  }
}

void WindowHostTest::aOneLineTextTooWideForItsLabelIsDrawnSmaller() {
  platform::Window w("W");
  w.SetBounds(0, 0, 500, 100);
  auto& label = w.Add<platform::Label>("Label");
  label.SetBounds(10, 10, 120, 21);
  label.SetTextFont(platform::Font{"System", 13, true, false});
  const QString name = "Zahlungen einer lebenslangen Leibrente";
  label.SetText(name.toStdString());
  qtui::WindowHost host(w);
  host.show();
  QVERIFY(QTest::qWaitForWindowExposed(&host));
  const auto* view = qobject_cast<const QLabel*>(host.ViewOf(label)->Widget());
  QVERIFY(view);
  auto pixels = [&] { return view->font().pixelSize(); };
  auto advance = [&] { return view->fontMetrics().horizontalAdvance(view->text()); };
  QVERIFY2(pixels() < 13 && pixels() >= 9, qPrintable(QString("%1 px").arg(pixels())));
  QVERIFY2(pixels() == 9 || advance() <= 120,
           qPrintable(QString("%1 px, %2 wide in 120").arg(pixels()).arg(advance())));
  QVERIFY(view->font().bold());
  // Room enough, by a wider label or a shorter text, gives the label's own size back.
  label.SetBounds(10, 10, 480, 21);
  QCOMPARE(pixels(), 13);
  label.SetBounds(10, 10, 120, 21);
  QVERIFY(pixels() < 13);
  label.SetText("Annuity");
  QCOMPARE(pixels(), 13);
  // A new font for the label is fitted as well.
  label.SetText(name.toStdString());
  label.SetTextFont(platform::Font{"System", 12, false, false});
  QVERIFY2(pixels() < 12 && !view->font().bold(), qPrintable(QString("%1 px").arg(pixels())));
  // A text of several lines wraps instead.
  label.SetMultiline(true);
  label.SetText(name.toStdString());
  QCOMPARE(pixels(), 12);
}

// A pop-up's list is built when it first opens, and shows in the pop-up's font then and after the
// model's font changes, whether or not the list was asked for before.
void WindowHostTest::aPopupsListOpensInThePopupsFont() {
  for (const bool askedBefore : {false, true}) {
    platform::Window w("W");
    w.SetBounds(0, 0, 300, 100);
    auto& popup = w.Add<platform::PopupMenu>("Popup");
    popup.SetBounds(10, 10, 200, 22);
    popup.AddRow("Monthly");
    popup.AddRow("Yearly");
    popup.SetListIndex(0);
    popup.SetTextFont(platform::Font{"SmallSystem", 0, false, false});
    qtui::WindowHost host(w);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto* combo = qobject_cast<QComboBox*>(host.ViewOf(popup)->Widget());
    QVERIFY(combo);
    const QString what = askedBefore ? "list asked for before" : "list built on opening";
    QVERIFY2(askedBefore || !combo->findChild<QAbstractItemView*>(), qPrintable(what));
    if (askedBefore) QVERIFY(combo->view());
    QCOMPARE(combo->font().pixelSize(), 11);
    combo->showPopup();
    QVERIFY2(combo->view()->isVisible(), qPrintable(what));
    QVERIFY2(combo->view()->font().pixelSize() == 11, qPrintable(what));
    QCOMPARE(combo->view()->model()->rowCount(), 2);
    combo->hidePopup();
    popup.SetTextFont(platform::Font{"System", 12, false, false});
    QCOMPARE(combo->font().pixelSize(), 12);
    combo->showPopup();
    QVERIFY2(combo->view()->font().pixelSize() == 12, qPrintable(what));
    combo->hidePopup();
  }
}

QTEST_MAIN(WindowHostTest)
#include "tst_windowhost.moc"
