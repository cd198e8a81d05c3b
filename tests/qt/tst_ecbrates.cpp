// The euro reference-rate download against a local server on 127.0.0.1: the Qt HTTP client,
// the rates request and the applying of the document, all or nothing.
#include <QtTest>

#include "currencies/currencystrings.h"
#include "currencies/ecbrates.h"
#include "currencies/httpsocketecb.h"
#include "currencies/workingcurrencies.h"
#include "ecbdocument.h"
#include "localhttpserver.h"
#include "platform/fakes.h"
#include "qt/qtservices.h"

namespace {

// Positions in the currency table: the same index finds a currency's code, its rate and its date,
// so both must stay below the 185 entries that init() makes.
constexpr int kUsd = 20, kJpy = 21;

}  // namespace

// init() resets the tables before each data row; outcomes() then serves that row's reply from a
// server of its own, downloads it and checks what reached `working`.
class EcbRatesTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void outcomes_data();
  void outcomes();

private:
  qtui::QtServices services_;
  platform::FakeAlertPresenter alerts_;
  // The live table, whose ISO codes name the rates, and the currencies window's working copy,
  // which a download fills.
  MCurrencies::CurrencyTable live_;
  // Built from live_, so it must be declared after it.
  MCurrencies::WorkingCurrencies working{live_};
};

void EcbRatesTest::init() {
  // Message boxes go to a recorder, so a test never waits for a click.
  platform::ServiceSet set = platform::InstalledServices();
  // Only the alert presenter is exchanged; the other installed services stay as they are.
  set.alerts = &alerts_;
  platform::InstallServices(set);
  alerts_.shown.clear();
  // All other codes stay empty, so the document's rates can match only these two currencies.
  live_.iso.assign(185, std::string());
  live_.iso[kUsd] = "USD";
  live_.iso[kJpy] = "JPY";
  // A refused download must leave exactly these values, which outcomes() checks.
  working.conversion.assign(185, 1.0);
  working.date.assign(185, 0);
  working.ecbDate = 0;
}

void EcbRatesTest::cleanup() {
  working.Clear();
  live_.iso.clear();
}

void EcbRatesTest::outcomes_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QByteArray>("reply");
  QTest::addColumn<int>("error");      // the number reported, 0 for a page
  QTest::addColumn<bool>("applied");   // the rates reached the working copies
  QTest::addColumn<int>("messages");   // "XML Error: " boxes
  QTest::addColumn<int>("connected");  // the answer's headers were reported
  QTest::newRow("good document") << int(testhttp::LocalServer::Reply)
                                 << testhttp::Answer("200 OK", testhttp::kRatesDocument) << 0 << true << 0 << 1;
  QTest::newRow("html page") << int(testhttp::LocalServer::Reply)
                             << testhttp::Answer("200 OK", "<html><body>Moved<br></body></html>") << 0 << false << 1
                             << 1;
  // The body is a good rates document, so the status alone must keep the rates out.
  QTest::newRow("404") << int(testhttp::LocalServer::Reply)
                       << testhttp::Answer("404 Not Found", testhttp::kRatesDocument) << 404 << false << 0 << 1;
  QTest::newRow("500") << int(testhttp::LocalServer::Reply)
                       << testhttp::Answer("500 Internal Server Error", "<html>oops</html>") << 500 << false << 0 << 1;
  // No message box is expected because the handler in outcomes() doesn't hand an empty body to the
  // parser.
  QTest::newRow("empty body") << int(testhttp::LocalServer::Reply) << testhttp::Answer("200 OK", "") << 0 << false << 0
                              << 1;
  // 80 KB of spaces after a good document pass the 64 KB limit set in outcomes(), so only the size
  // is at fault.
  QTest::newRow("oversized body") << int(testhttp::LocalServer::Reply)
                                  << testhttp::Answer("200 OK", testhttp::kRatesDocument + QByteArray(80 * 1024, ' '))
                                  << 105 << false << 0 << 1;
  // Only the yen's rate is unreadable, yet the dollar must stay at 1.0 too.
  QByteArray bad = testhttp::kRatesDocument;
  bad.replace("rate='160.86'", "rate='n/a'");
  QTest::newRow("one bad rate") << int(testhttp::LocalServer::Reply) << testhttp::Answer("200 OK", bad) << 0 << false
                                << 0 << 1;
  QTest::newRow("dropped connection") << int(testhttp::LocalServer::DropAfterHeader) << QByteArray() << 102 << false
                                      << 0 << 1;
  // The server never answers, so this is the one row without a Connected event.
  QTest::newRow("timeout") << int(testhttp::LocalServer::Silent) << QByteArray() << 104 << false << 0 << 0;
}

void EcbRatesTest::outcomes() {
  QFETCH(int, mode);
  QFETCH(QByteArray, reply);
  QFETCH(int, error);
  QFETCH(bool, applied);
  QFETCH(int, messages);
  QFETCH(int, connected);
  testhttp::LocalServer server;
  server.mode = testhttp::LocalServer::Mode(mode);
  server.reply = reply;

  HTTPSocketECB socket;
  // The silent server gets a short limit to keep the test quick; the others get 5 seconds, so that
  // a slow machine doesn't run into it.
  socket.SetLimits(server.mode == testhttp::LocalServer::Silent ? 300 : 5000, 64 * 1024);
  int events = 0, reported = 0, connects = 0, connectsBeforeOutcome = 0;
  bool parsed = false;
  socket.Connected.Handle([&] { ++connects; });
  socket.Error.Handle([&](int n) {
    // Keeps the count as it stood when the outcome came, so a Connected reported only afterwards
    // fails the test.
    connectsBeforeOutcome = connects;
    ++events;
    reported = n;
  });
  socket.PageReceived.Handle([&](const std::string&, int status, const std::string& body) {
    ++events;
    connectsBeforeOutcome = connects;
    // A failed comparison leaves only this handler, so `parsed` stays false and the test function
    // runs on.
    QCOMPARE(status, 200);
    parsed = !body.empty() && MCurrencies::ParseECBRatesXML(body, working);
  });
  socket.Get(server.Url("/stats/eurofxref/eurofxref-daily.xml").toStdString());
  QTRY_VERIFY_WITH_TIMEOUT(events > 0, 10000);
  // Leaves time for a second outcome to arrive, since each request must report exactly one.
  QTest::qWait(20);
  QCOMPARE(events, 1);
  QCOMPARE(reported, error);
  QCOMPARE(parsed, applied);
  QCOMPARE(int(alerts_.shown.size()), messages);
  QCOMPARE(connects, connected);
  QCOMPARE(connectsBeforeOutcome, connected);
  if (applied) {
    QCOMPARE(working.conversion[kUsd], 1.5469);
    QCOMPARE(working.conversion[kJpy], 160.86);
    QVERIFY(working.ecbDate != 0);
    // The currency's own date must be the one stored for the whole document.
    QCOMPARE(working.date[kUsd], working.ecbDate);
  } else {
    QCOMPARE(working.conversion[kUsd], 1.0);
    QCOMPARE(working.conversion[kJpy], 1.0);
    QCOMPARE(working.ecbDate, 0);
    QCOMPARE(working.date[kUsd], 0);
  }
}

// No GUI application is needed, as message boxes go to the recorder.
QTEST_GUILESS_MAIN(EcbRatesTest)
#include "tst_ecbrates.moc"
