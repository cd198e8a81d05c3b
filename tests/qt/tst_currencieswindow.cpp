// The currencies window on screen: its panes and lists, a rates download from a local server on
// 127.0.0.1, the close question, and its edit and find sheets, opened by the mouse and by the keys.
#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "currencies/currencystrings.h"
#include "currencies/mcurrencies.h"
#include "currencies/wcurrencies.h"
#include "currencies/weditcurrency.h"
#include "currencies/wfindcurrency.h"
#include "currencies/workingcurrencies.h"
#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "ecbdocument.h"
#include "formatting/numberformatting.h"
#include "localhttpserver.h"
#include "platform/fakes.h"
#include "qt/qtdesktop.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "qt/windowhosts.h"
#include "texts/localizedstring.h"
#include "texts/locmessage.h"
#include "texts/mlocalizedstrings.h"
#include "widgets/loadpictures.h"
#include "widgets/systemseparators.h"

namespace C = MCurrencies;

namespace {

// Looks for the currency code from entry 1 on and gives 0 when it is not there, so 0 means "not
// found" and can never be a match. The tests use the result as an index without checking it, so a
// code absent from the table would silently lead them to entry 0.
int IndexOf(const C::CurrencyTable& table, const std::string& iso) {
  for (size_t i = 1; i < table.iso.size(); ++i)
    if (table.iso[i] == iso) return static_cast<int>(i);
  return 0;
}

// Finds the row by the currency's table index, kept as a 64-bit integer in the tag of column 0,
// because sorting moves rows and a row number does not identify a currency. Tags of another type
// are passed over, since std::get would throw on them. Gives -1 when the currency is not in the
// list.
int RowOf(const platform::ListBox& list, int index) {
  for (int r = 0; r < list.ListCount(); ++r) {
    const auto& tag = list.CellTag(r, 0);
    if (std::holds_alternative<std::int64_t>(tag) && std::get<std::int64_t>(tag) == index) return r;
  }
  return -1;
}

}  // namespace

// Each test, and each data row of a test, runs between init() and cleanup() on the one test
// object, so its members outlive a single test and init() has to put them back. A test gets the
// window from windowSlot_, acts on it through its Qt widgets or the window's own controls, then
// compares four places: the window, the working table, live_ and the recorders. Once a test has
// closed the window, OpenWindow() is null and the reference it held must not be used again.
class CurrenciesWindowTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void panesSortingAndDoubleClick();
  void linksOpenTheirPage();
  void returnAndEscapePressTheShownPanesButtons();
  void downloadThenCloseWithSaveChanges();
  void refusedPagesLeaveTheWindowUnmarked_data();
  void refusedPagesLeaveTheWindowUnmarked();
  void editSheetThenFind();
  void escapeCancelsEverySheet();
  void returnOnARowOpensItsEditSheet();

private:
  qtui::WindowHost* Host(const platform::Window& w) const { return hosts_.HostOf(w); }
  template <class T>
  T* WidgetOf(const platform::Window& w, const platform::Control& c) const {
    // The cast gives null when the control is drawn by another kind of widget, which is why
    // several tests verify the result. The host and the view are followed unchecked, so the window
    // must already have a host and the control must belong to that window.
    return qobject_cast<T*>(Host(w)->ViewOf(c)->Widget());
  }
  QTableView* ListView(WCurrencies& w, int pane) const { return WidgetOf<QTableView>(w, w.List(pane)); }
  // Double-clicks the row as the user does.
  void DoubleClickRow(QTableView* view, int row);

  qtui::QtServices services_;
  qtui::QtDesktopServices desktop_;
  qtui::WindowHosts hosts_;
  platform::FakeAlertPresenter alerts_;
  platform::FakeUrlOpener urls_;
  // The live table the window's owner hands it, and the window as its owner keeps it.
  C::CurrencyTable live_;
  // Initialised from live_, so live_ has to stay declared above it. Members are destroyed in
  // reverse order, so the slot also goes before the table, the hosts and the recorders.
  CurrenciesWindowSlot windowSlot_{live_};
  // Refers to the table held inside the slot, so it must be declared after it. cleanup() still
  // uses it after Reset(), which relies on Reset() dropping the window but not this object.
  MCurrencies::WorkingCurrencies& working = windowSlot_.Working();
  // Counts the calls of the working table's writePreferences, which init() points here: 0 after a
  // cancel, 1 after a save.
  int writes_ = 0;
};

// Prepares the same start for every test, in an order that matters: the recorders go in before a
// window can ask anything, the language and its strings come before the currency names, and the
// live table is filled before the working one is taken.
void CurrenciesWindowTest::init() {
  // Message boxes and the browser go to recorders, so that a test never waits for a click.
  platform::ServiceSet set = platform::InstalledServices();
  // Only the alerts and the URL opener are replaced; the other services in the copied set stay as
  // installed.
  set.alerts = &alerts_;
  set.urls = &urls_;
  platform::InstallServices(set);
  // The recorders are members and keep what an earlier test left, which would upset the counts the
  // tests compare.
  alerts_.shown.clear();
  alerts_.answers.clear();
  urls_.opened.clear();
  // English is chosen before the strings are read, because the tests compare texts such as
  // "Connecting..." and "Update" literally.
  texts::SetCurrentLanguage("en");
  MLocalizedStrings::ReadLocalizedStrings();
  LoadPictures::SetupPictures();
  C::SetupCurrencyStrings(live_);
  C::SetDefaultsCurrency(live_);
  writes_ = 0;
  working.writePreferences = [this] { ++writes_; };
  MNumberFormatting::SetupNumberFormattingFromSystem();
  MGlobalsAndConstants::gSystemFormat = MDates::SystemDateFormat();
  // The tests find a currency's index in live_ and use it on the working table, so both must list
  // the currencies in the same order.
  working.Take();
}

// Runs after a failed test too: a failed check returns from the test at once and can leave the
// window or a sheet open. The window is dropped first, while its table and strings still exist.
void CurrenciesWindowTest::cleanup() {
  windowSlot_.Reset();
  working.Clear();
  MLocalizedStrings::ForgetLocalizedStrings();
}

// Scrolls first, so that the row lies inside the viewport when its rectangle is taken. The
// rectangle is in viewport coordinates, hence the events go to the viewport and not to the view.
// The row must be in the list: -1 gives an invalid index with no cell to hit.
void CurrenciesWindowTest::DoubleClickRow(QTableView* view, int row) {
  view->scrollTo(view->model()->index(row, 0));
  const QRect cell = view->visualRect(view->model()->index(row, 1));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

void CurrenciesWindowTest::panesSortingAndDoubleClick() {
  WCurrencies& w = windowSlot_.Window();
  qtui::WindowHost* host = Host(w);
  QVERIFY(host);
  QVERIFY(QTest::qWaitForWindowExposed(host));
  QCOMPARE(host->size(), QSize(640, 400));
  QVERIFY(host->windowTitle().startsWith("Currencies"));

  // The online pane at first; a click on the first tab shows the EMU list and hides the others.
  auto* tabs = WidgetOf<QTabWidget>(w, w.TabPanelCurrencies);
  QVERIFY(tabs);
  QVERIFY(ListView(w, 1)->isVisible());
  QVERIFY(!ListView(w, 0)->isVisible());
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
  QCOMPARE(w.TabPanelCurrencies.Value(), 0);
  QVERIFY(ListView(w, 0)->isVisible());
  QVERIFY(!ListView(w, 1)->isVisible());
  // The button arrays are indexed by pane, so the first pane shows entry 0 and hides entry 1.
  QVERIFY(WidgetOf<QPushButton>(w, *w.ButtonSave[0])->isVisible());
  QVERIFY(!WidgetOf<QPushButton>(w, *w.ButtonSave[1])->isVisible());
  QVERIFY(!WidgetOf<QPushButton>(w, *w.ButtonDefault[0])->isVisible());

  // Every row shows its currency's flag before the name.
  QTableView* emu = ListView(w, 0);
  QTRY_COMPARE(emu->model()->rowCount(), w.ListBoxEMU.ListCount());
  for (int r = 0; r < w.ListBoxEMU.ListCount(); ++r) {
    const QVariant flag = emu->model()->index(r, 0).data(Qt::DecorationRole);
    QVERIFY2(flag.canConvert<QPixmap>() && flag.value<QPixmap>().size() == QSize(17, 13),
             w.ListBoxEMU.Cell(r, 0).c_str());
  }

  // A click on the Rate heading sorts the EMU list by value.
  QHeaderView* header = emu->horizontalHeader();
  // Aims at the middle of the heading for column 3, since a press near a heading's edge can start
  // a column resize instead of a sort.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(3) + header->sectionSize(3) / 2, header->height() / 2));
  QTRY_COMPARE(w.ListBoxEMU.SortedColumn(), 3);
  // Compares the numbers in the tags, not the shown texts, where "10" would sort before "9". Equal
  // neighbours are allowed.
  for (int r = 1; r < w.ListBoxEMU.ListCount(); ++r)
    QVERIFY(std::get<double>(w.ListBoxEMU.CellTag(r - 1, 3)) <= std::get<double>(w.ListBoxEMU.CellTag(r, 3)));
  QTRY_COMPARE(emu->model()->index(0, 3).data().toString().toStdString(), w.ListBoxEMU.Cell(0, 3));
  QCOMPARE(header->sortIndicatorSection(), 3);

  // A double-click on a row edits that row's currency.
  const int row = 2;
  // Read after the sort, because row 2 may now hold another currency than before.
  const auto expected = static_cast<int>(std::get<std::int64_t>(w.ListBoxEMU.CellTag(row, 0)));
  DoubleClickRow(emu, row);
  QTRY_COMPARE(w.ActiveCurrency, expected);
  auto* sheet = dynamic_cast<WEditCurrency*>(w.Sheet());
  QVERIFY(sheet);
  QVERIFY(w.sheetshown);
  sheet->ButtonCancel.Push();
  QVERIFY(!w.sheetshown);
}

void CurrenciesWindowTest::linksOpenTheirPage() {
  WCurrencies& w = windowSlot_.Window();
  QVERIFY(QTest::qWaitForWindowExposed(Host(w)));
  w.TabPanelCurrencies.SetValue(3);
  auto* link = WidgetOf<QLabel>(w, w.WebsiteECB);
  QVERIFY(link && link->isVisible());
  QCOMPARE(link->text().toStdString(), WCurrencies::WebsiteECBAddress());
  QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(urls_.opened.size(), size_t(1));
  QCOMPARE(urls_.opened[0], WCurrencies::WebsiteECBAddress());
  // A release outside the label opens nothing.
  QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
  // The release goes to the label itself but ten pixels beyond its right edge, so the count stays
  // at the 1 from the first click.
  QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 10, 5));
  QCOMPARE(urls_.opened.size(), size_t(1));
}

void CurrenciesWindowTest::returnAndEscapePressTheShownPanesButtons() {
  // Escape is the shown pane's Cancel: without changes the window closes and asks nothing.
  WCurrencies& w = windowSlot_.Window();
  QVERIFY(QTest::qWaitForWindowExposed(Host(w)));
  w.TabPanelCurrencies.SetValue(2);
  // Sent to the window and not to a button, so it is the window that has to find the button of the
  // shown pane, here pane 2 and below pane 0.
  QTest::keyClick(Host(w), Qt::Key_Escape);
  QVERIFY(!windowSlot_.OpenWindow());
  QVERIFY(alerts_.shown.empty());
  QCOMPARE(writes_, 0);

  // Return is the shown pane's Save: the working rate goes live and the preferences are written.
  working.Take();
  WCurrencies& again = windowSlot_.Window();
  QVERIFY(QTest::qWaitForWindowExposed(Host(again)));
  again.TabPanelCurrencies.SetValue(0);
  const auto usd = static_cast<size_t>(IndexOf(live_, "USD"));
  // Set directly in the working table without the edit sheet, so that only the way from Save to
  // live_ is under test.
  working.conversion[usd] = 2.5;
  QTest::keyClick(Host(again), Qt::Key_Return);
  QVERIFY(!windowSlot_.OpenWindow());
  QVERIFY(alerts_.shown.empty());
  QCOMPARE(live_.conversion[usd], 2.5);
  QCOMPARE(writes_, 1);
}

void CurrenciesWindowTest::downloadThenCloseWithSaveChanges() {
  testhttp::LocalServer server;
  server.reply = testhttp::Answer("200 OK", testhttp::kRatesDocument);
  WCurrencies& w = windowSlot_.Window();
  // Set before the button is clicked, so that the request goes to the local server.
  w.RatesAddress = server.Url("/stats/eurofxref/eurofxref-daily.xml").toStdString();
  QVERIFY(QTest::qWaitForWindowExposed(Host(w)));
  w.TabPanelCurrencies.SetValue(1);
  auto* update = WidgetOf<QPushButton>(w, w.ButtonECB);
  auto* line = WidgetOf<QLabel>(w, w.LabelECB);
  QTest::mouseClick(update, Qt::LeftButton);
  // Checked without waiting: the click sets the text itself, and a wait would run the event loop
  // and could let the reply replace it.
  QCOMPARE(line->text(), QString("Connecting..."));
  QCOMPARE(update->text(), QString("Stop"));
  const int usd = IndexOf(live_, "USD");
  QTRY_COMPARE_WITH_TIMEOUT(working.conversion[static_cast<size_t>(usd)], 1.5469, 10000);
  QTRY_COMPARE(line->text(), QString("Euro exchange rates were last updated online on: ") +
                                 QString::fromStdString(MDates::DaynumberToDateString(working.ecbDate)));
  QCOMPARE(update->text(), QString("Update"));
  QVERIFY(w.Modified());
  QVERIFY(Host(w)->isWindowModified());
  // The row is looked up by currency on each try, as its position depends on the list's sorting.
  QTRY_COMPARE(ListView(w, 1)->model()->index(RowOf(w.ListBoxECB, usd), 3).data().toString(), QString("1.5469"));

  // Closing asks; Save Changes makes the rates live and writes the preferences.
  alerts_.answers = {1};
  Host(w)->close();
  QCOMPARE(alerts_.shown.size(), size_t(1));
  QCOMPARE(alerts_.shown[0].message, LocMessage::CurrenciesUnsaved());
  QVERIFY(!windowSlot_.OpenWindow());
  QCOMPARE(live_.conversion[static_cast<size_t>(usd)], 1.5469);
  QCOMPARE(writes_, 1);
}

void CurrenciesWindowTest::refusedPagesLeaveTheWindowUnmarked_data() {
  QTest::addColumn<QByteArray>("reply");
  QTest::addColumn<QString>("message");
  QByteArray bad = testhttp::kRatesDocument;
  // The replacement is literal and does nothing if the text is not in the document; the row would
  // then send a good page and fail.
  bad.replace("rate='160.86'", "rate='n/a'");
  // The body is the valid rates document, so the status alone must be enough to refuse it.
  QTest::newRow("404") << testhttp::Answer("404 Not Found", testhttp::kRatesDocument)
                       << LocMessage::ConnectionFailed().c_str();
  // Not well-formed XML, as the br element is never closed. Only the start of the message is
  // given, because the parser's own text follows it.
  QTest::newRow("html page") << testhttp::Answer("200 OK", "<html><body>Moved<br></body></html>") << "XML Error: ";
  QTest::newRow("empty body") << testhttp::Answer("200 OK", "") << "XML Error: ";
  // A single unreadable rate refuses the whole document: the test expects none of its good rates
  // to be taken.
  QTest::newRow("one bad rate") << testhttp::Answer("200 OK", bad) << LocMessage::ConnectionFailed().c_str();
}

void CurrenciesWindowTest::refusedPagesLeaveTheWindowUnmarked() {
  QFETCH(QByteArray, reply);
  QFETCH(QString, message);
  testhttp::LocalServer server;
  server.reply = reply;
  WCurrencies& w = windowSlot_.Window();
  w.RatesAddress = server.Url("/stats/eurofxref/eurofxref-daily.xml").toStdString();
  // A copy and not a reference, so that it still holds the old rates after the download.
  const auto rates = working.conversion;
  w.ButtonECB.Push();
  // Waits for the attempt to end before the alerts are counted. This relies on Push() setting
  // gConnecting before it returns; otherwise the wait would be over at once.
  QTRY_VERIFY_WITH_TIMEOUT(!w.gConnecting, 10000);
  QCOMPARE(alerts_.shown.size(), size_t(1));
  QVERIFY2(QString::fromStdString(alerts_.shown[0].message).startsWith(message), alerts_.shown[0].message.c_str());
  QCOMPARE(working.conversion, rates);
  QVERIFY(!w.Modified());
}

void CurrenciesWindowTest::editSheetThenFind() {
  WCurrencies& w = windowSlot_.Window();
  QVERIFY(QTest::qWaitForWindowExposed(Host(w)));
  w.TabPanelCurrencies.SetValue(1);
  const int usd = IndexOf(live_, "USD");
  DoubleClickRow(ListView(w, 1), RowOf(w.ListBoxECB, usd));
  auto* sheet = dynamic_cast<WEditCurrency*>(w.Sheet());
  QVERIFY(sheet);
  qtui::WindowHost* sheetHost = Host(*sheet);
  QVERIFY(sheetHost);
  QVERIFY(QTest::qWaitForWindowExposed(sheetHost));
  auto* rate = WidgetOf<QLineEdit>(*sheet, sheet->EditRate);
  auto* symbol = WidgetOf<QLineEdit>(*sheet, sheet->EditSymbolField);
  QVERIFY(rate && symbol);
  // Selecting the old text makes the typed keys replace it instead of adding to it.
  rate->selectAll();
  QTest::keyClicks(rate, "1.25");
  symbol->selectAll();
  QTest::keyClicks(symbol, "US$");
  QTest::mouseClick(WidgetOf<QPushButton>(*sheet, sheet->ButtonOK), Qt::LeftButton);
  QCOMPARE(working.conversion[static_cast<size_t>(usd)], 1.25);
  QCOMPARE(working.symbol[static_cast<size_t>(usd)], std::string("US$"));
  QVERIFY(!w.sheetshown);
  QVERIFY(Host(w)->isWindowModified());
  // Looked up again after the edit, and used below as the row that Find has to select.
  const int row = RowOf(w.ListBoxECB, usd);
  QTRY_COMPARE(ListView(w, 1)->model()->index(row, 3).data().toString(), QString("1.25"));
  QCOMPARE(ListView(w, 1)->model()->index(row, 2).data().toString(), QString("US$"));

  // Find: the chosen currency's row is selected on its pane.
  w.TabPanelCurrencies.SetValue(2);
  QTest::mouseClick(WidgetOf<QPushButton>(w, *w.ButtonFind[2]), Qt::LeftButton);
  auto* find = dynamic_cast<WFindCurrency*>(w.Sheet());
  QVERIFY(find);
  QVERIFY(QTest::qWaitForWindowExposed(Host(*find)));
  auto* list = WidgetOf<QTableView>(*find, find->ListFindCurrency);
  int findRow = RowOf(find->ListFindCurrency, usd);
  QVERIFY(findRow >= 0);
  DoubleClickRow(list, findRow);
  QTRY_VERIFY(!w.sheetshown);
  QCOMPARE(w.TabPanelCurrencies.Value(), 1);
  QCOMPARE(w.ListBoxECB.ListIndex(), row);
  QTRY_VERIFY(ListView(w, 1)->selectionModel()->isRowSelected(row, QModelIndex()));
}

// Opens the edit, find and default sheets in turn and leaves each by Escape. Escape is also the
// window's own Cancel, so each pass checks that the window is still open once the sheet has gone.
void CurrenciesWindowTest::escapeCancelsEverySheet() {
  WCurrencies& w = windowSlot_.Window();
  QVERIFY(QTest::qWaitForWindowExposed(Host(w)));
  const auto usd = static_cast<size_t>(IndexOf(live_, "USD"));
  const double rate = working.conversion[usd];
  for (const char* which : {"edit", "find", "default"}) {
    if (std::string(which) == "edit") {
      w.TabPanelCurrencies.SetValue(1);
      DoubleClickRow(ListView(w, 1), RowOf(w.ListBoxECB, static_cast<int>(usd)));
    } else {
      w.TabPanelCurrencies.SetValue(2);
      w.ButtonFind[2]->SetVisible(true);
      w.ButtonDefault[2]->SetVisible(true);
      (std::string(which) == "find" ? w.ButtonFind[2] : w.ButtonDefault[2])->Push();
    }
    platform::Window* sheet = w.Sheet();
    QVERIFY2(sheet && w.sheetshown, which);
    qtui::WindowHost* host = Host(*sheet);
    QVERIFY2(host && QTest::qWaitForWindowExposed(host), which);
    // The edit sheet gets the key in its rate field with an unsaved 9.5 typed there, to show that
    // the entry is dropped. The other two get it on the sheet's window.
    if (auto* edit = dynamic_cast<WEditCurrency*>(sheet)) {
      auto* field = WidgetOf<QLineEdit>(*edit, edit->EditRate);
      field->selectAll();
      QTest::keyClicks(field, "9.5");
      QTest::keyClick(field, Qt::Key_Escape);
    } else {
      QTest::keyClick(host, Qt::Key_Escape);
    }
    QTRY_VERIFY2(!w.sheetshown, which);
    QCOMPARE(windowSlot_.OpenWindow(), &w);
  }
  // The edit was cancelled: the rate is what it was.
  QCOMPARE(working.conversion[usd], rate);
}

// By keys alone: Tab to the online list, Down to a row, Return opens the row's currency in the
// edit sheet as a double-click does, and the window stays; Escape leaves the sheet and the keys
// are on the list again, where Enter opens it once more. Return on the Save button saves and
// closes the window: Return presses the default button only where no row has the focus. A row that
// Find shows is the one Return opens next.
void CurrenciesWindowTest::returnOnARowOpensItsEditSheet() {
  WCurrencies& w = windowSlot_.Window();
  qtui::WindowHost* host = Host(w);
  // Qt gives no widget the focus while the application has no active window, and the keys below
  // follow the focus.
  host->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(host));
  QTRY_VERIFY(host->isActiveWindow());
  w.TabPanelCurrencies.SetValue(1);
  // QTest sends a key to the widget it is given, whatever has the focus. This picks the focused
  // widget if it lies in the wanted window and otherwise the window itself, so the keys land where
  // a person's would.
  auto keys = [](QWidget* window) {
    QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == window ? focused : window;
  };
  // Presses Tab until the window reports the control as focused, at most 20 times, so that a
  // control the keys cannot reach fails the test instead of looping for ever.
  auto tabTo = [&](const platform::Control& c) {
    for (int i = 0; i < 20 && w.Focus() != &c; ++i) QTest::keyClick(keys(host), Qt::Key_Tab);
    QCOMPARE(w.Focus(), &c);
  };
  tabTo(w.ListBoxECB);
  QTest::keyClick(keys(host), Qt::Key_Down);
  const int row = w.ListBoxECB.ListIndex();
  QVERIFY(row >= 0);
  const auto expected = static_cast<int>(std::get<std::int64_t>(w.ListBoxECB.CellTag(row, 0)));
  for (const Qt::Key open : {Qt::Key_Return, Qt::Key_Enter}) {
    // Qt has separate codes for the main Return key and the keypad's Enter; the latter is sent
    // with the keypad modifier, as a real keypad sends it.
    QTest::keyClick(keys(host), open, open == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    auto* sheet = dynamic_cast<WEditCurrency*>(w.Sheet());
    QVERIFY(sheet && w.sheetshown);
    QCOMPARE(w.ActiveCurrency, expected);
    QCOMPARE(windowSlot_.OpenWindow(), &w);
    qtui::WindowHost* sheetHost = Host(*sheet);
    QVERIFY(sheetHost && QTest::qWaitForWindowActive(sheetHost));
    // The sheet must be active before the next key, or the focused widget would not yet be one of
    // its own.
    QTRY_VERIFY(sheetHost->isActiveWindow());
    QTest::keyClick(keys(sheetHost), Qt::Key_Escape);
    QVERIFY(!w.sheetshown);
    QTRY_VERIFY(host->isActiveWindow());
    // The focus is checked twice, in the window's own record and in Qt, where it may return only
    // once the window is active again, hence the retry.
    QCOMPARE(w.Focus(), &w.ListBoxECB);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ListView(w, 1)));
    QCOMPARE(w.ListBoxECB.ListIndex(), row);
  }
  // The row that Find shows is the one the keys go on from: Return opens its currency.
  tabTo(*w.ButtonFind[1]);
  // Space presses the focused Find button; Return is kept for the lists and for Save.
  QTest::keyClick(keys(host), Qt::Key_Space);
  auto* find = dynamic_cast<WFindCurrency*>(w.Sheet());
  QVERIFY(find);
  qtui::WindowHost* findHost = Host(*find);
  QVERIFY(findHost && QTest::qWaitForWindowActive(findHost));
  QTRY_VERIFY(findHost->isActiveWindow());
  const int usd = IndexOf(live_, "USD");
  find->ListFindCurrency.SetListIndex(RowOf(find->ListFindCurrency, usd));
  QTest::keyClick(keys(findHost), Qt::Key_Return);
  QVERIFY(!w.sheetshown);
  QTRY_VERIFY(host->isActiveWindow());
  QCOMPARE(w.ListBoxECB.ListIndex(), RowOf(w.ListBoxECB, usd));
  // The keys were left on the Find button, so they have to go back to the list; tabbing there must
  // not change the row that Find selected.
  tabTo(w.ListBoxECB);
  QTest::keyClick(keys(host), Qt::Key_Return);
  QVERIFY(w.sheetshown);
  QCOMPARE(w.ActiveCurrency, usd);
  w.Sheet()->Close();
  QVERIFY(alerts_.shown.empty());
  tabTo(*w.ButtonSave[1]);
  QTest::keyClick(keys(host), Qt::Key_Return);
  QVERIFY(!windowSlot_.OpenWindow());
  // One write in all: opening and leaving the sheets wrote nothing, and Save writes even though no
  // rate was changed.
  QCOMPARE(writes_, 1);
}

// Creates the application object before the test object, which its Qt members and windows need.
// The include after it brings in the meta-object code for a Q_OBJECT class defined in a source
// file.
QTEST_MAIN(CurrenciesWindowTest)
#include "tst_currencieswindow.moc"
