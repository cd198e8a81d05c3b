// The HTTP client and the update-feed check against a local server on 127.0.0.1.
#include <QNetworkProxy>
#include <QTcpServer>
#include <QtTest>

#include "app/updatefeedcheck.h"
#include "localhttpserver.h"
#include "qt/qtservices.h"

namespace {

// The feed offers 3.4, which is newer than the 3.3.5 the tests pass as the running version. The
// tests derive their variants by text replacement, so "3.4" and "productVersion" must each occur
// just once here: a second "3.4" would be rewritten along with the version.
const QByteArray kFeed =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
    "\t<key>productVersion</key>\n\t<string>3.4</string>\n"
    "\t<key>productFileSize</key>\n\t<string>9 MB</string>\n</dict>\n</plist>\n";

}  // namespace

// Qt Test runs the private slots in order and calls a test once for each row of the slot with the
// same name plus _data. Each test starts servers of its own, so no connection or reply carries
// over from one row to the next.
class HttpCheckTest : public QObject {
  Q_OBJECT
private slots:
  void resultCodes_data();
  void resultCodes();
  void refusedConnection();
  void plainHttpToAnotherHostIsRefused();
  void aNewCheckIgnoresTheOldAnswer();
  void aRequestThatEndsClosesItsConnection_data();
  void aRequestThatEndsClosesItsConnection();

private:
  int RunCheck(const QString& url, int timeoutMs = 5000);
  // As a member it exists before the first slot runs and until the last has ended; no test calls
  // it by name.
  qtui::QtServices services_;
};

// Runs one check to its end and returns the code given to Finished, or -1 if none came.
int HttpCheckTest::RunCheck(const QString& url, int timeoutMs) {
  MacPADVersionCheckSocket socket;
  // The body limit of 65536 bytes is what the "oversized body" row exceeds.
  socket.SetLimits(timeoutMs, 64 * 1024);
  int code = -1, calls = 0;
  socket.Finished.Handle([&](int c) {
    code = c;
    ++calls;
  });
  socket.CheckVersion(url.toStdString(), "3.3.5");
  // The Qt Test macros leave the enclosing function with a plain return, which a function
  // returning int can't compile; the lambda takes that return. After a failure here RunCheck goes
  // on and returns -1, which matches no expected code.
  [&] { QTRY_VERIFY_WITH_TIMEOUT(calls > 0, 10000); }();
  // Leaves time for a wrong second Finished, which the count below would catch.
  QTest::qWait(20);
  [&] { QCOMPARE(calls, 1); }();
  return code;
}

void HttpCheckTest::resultCodes_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QByteArray>("reply");
  QTest::addColumn<int>("code");
  QTest::newRow("newer version") << int(testhttp::LocalServer::Reply) << testhttp::Answer("200 OK", kFeed) << 5;
  QByteArray same = kFeed;
  same.replace("3.4", "3.3.5");
  QTest::newRow("same version") << int(testhttp::LocalServer::Reply) << testhttp::Answer("200 OK", same) << 0;
  // The body is a valid feed with a newer version, so only the status can lead to 3 instead of 5.
  QTest::newRow("404") << int(testhttp::LocalServer::Reply) << testhttp::Answer("404 Not Found", kFeed) << 3;
  QTest::newRow("500 page") << int(testhttp::LocalServer::Reply)
                            << testhttp::Answer("500 Internal Server Error", "<html>oops</html>") << 3;
  QTest::newRow("html page") << int(testhttp::LocalServer::Reply)
                             << testhttp::Answer("200 OK", "<html><body>Moved</body></html>") << 3;
  QTest::newRow("empty body") << int(testhttp::LocalServer::Reply) << testhttp::Answer("200 OK", "") << 3;
  QByteArray missing = kFeed;
  // The plist stays well formed and lacks just the version key, which sets code 4 apart from the 3
  // of an unreadable body.
  missing.replace("productVersion", "productName");
  QTest::newRow("missing key") << int(testhttp::LocalServer::Reply) << testhttp::Answer("200 OK", missing) << 4;
  // The complete feed comes first and 204800 spaces follow, so the answer must fail on its size
  // although its start could be read.
  QTest::newRow("oversized body") << int(testhttp::LocalServer::Reply)
                                  << testhttp::Answer("200 OK", kFeed + QByteArray(200 * 1024, ' ')) << 2;
  QTest::newRow("dropped mid-answer") << int(testhttp::LocalServer::DropAfterHeader) << QByteArray() << 2;
  QTest::newRow("dropped before answer") << int(testhttp::LocalServer::DropAtOnce) << QByteArray() << 2;
  QTest::newRow("timeout") << int(testhttp::LocalServer::Silent) << QByteArray() << 2;
}

void HttpCheckTest::resultCodes() {
  QFETCH(int, mode);
  QFETCH(QByteArray, reply);
  QFETCH(int, code);
  testhttp::LocalServer server;
  server.mode = testhttp::LocalServer::Mode(mode);
  server.reply = reply;
  // The silent server always costs the whole time limit, so that row gets 300 ms.
  QCOMPARE(RunCheck(server.Url("/updates/corvex.plist"), server.mode == testhttp::LocalServer::Silent ? 300 : 5000),
           code);
}

void HttpCheckTest::refusedConnection() {
  quint16 port;
  {
    // Port 0 lets the system pick a free port. The probe closes at the end of the block, so
    // nothing listens there when the check connects.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    port = probe.serverPort();
  }
  QCOMPARE(RunCheck(QString("http://127.0.0.1:%1/updates/corvex.plist").arg(port)), 2);
}

void HttpCheckTest::plainHttpToAnotherHostIsRefused() {
  bool done = false;
  platform::HttpResponse got;
  platform::TheHttp().Get("http://www.orvantek.example/updates/corvex.plist", {}, [&](const platform::HttpResponse& r) {
    got = r;
    done = true;
  });
  QVERIFY(!done);  // reported on the event loop, never inside the call
  QTRY_VERIFY(done);
  QCOMPARE(int(got.error), int(platform::HttpResponse::Error::NotAllowed));
}

void HttpCheckTest::aNewCheckIgnoresTheOldAnswer() {
  testhttp::LocalServer slow;
  slow.mode = testhttp::LocalServer::Silent;
  testhttp::LocalServer fast;
  QByteArray same = kFeed;
  same.replace("3.4", "3.3.5");
  fast.reply = testhttp::Answer("200 OK", same);
  MacPADVersionCheckSocket socket;
  QList<int> codes;
  socket.Finished.Handle([&](int c) { codes << c; });
  socket.CheckVersion(slow.Url("/updates/corvex.plist").toStdString(), "3.3.5");
  socket.CheckVersion(fast.Url("/updates/corvex.plist").toStdString(), "3.3.5");
  QTRY_COMPARE(codes.size(), 1);
  // The size is already 1 here; the wait gives a late answer of the first check time to add a
  // second code, which the comparison of the whole list would show.
  QTest::qWait(100);
  QCOMPARE(codes, QList<int>{0});
}

void HttpCheckTest::aRequestThatEndsClosesItsConnection_data() {
  QTest::addColumn<QString>("end");        // "limit", "cancel" or "too large"
  QTest::addColumn<bool>("throughProxy");  // the server is the proxy of an https request
  QTest::newRow("limit") << "limit" << false;
  QTest::newRow("limit, through a proxy") << "limit" << true;
  QTest::newRow("cancel") << "cancel" << false;
  QTest::newRow("cancel, through a proxy") << "cancel" << true;
  QTest::newRow("too large") << "too large" << false;
}

// A request that ends, by its time limit, a Cancel or an error, leaves no connection open, and the
// next request connects anew, also through a proxy that never answers the request to connect. The
// connection is closed by the time the answer is handled, also while its handler keeps the event
// loop running (as the alert of a failed update does).
void HttpCheckTest::aRequestThatEndsClosesItsConnection() {
  QFETCH(QString, end);
  QFETCH(bool, throughProxy);
  testhttp::LocalServer server;
  server.mode = end == "too large" ? testhttp::LocalServer::Flood : testhttp::LocalServer::Silent;
  // The application proxy is shared by the whole process, so the old one is kept and put back
  // after the loop.
  const QNetworkProxy proxyBefore = QNetworkProxy::applicationProxy();
  if (throughProxy)
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", server.server.serverPort()));
  const std::string url = throughProxy ? std::string("https://www.orvantek.example/updates/corvex.plist")
                                       : server.Url("/updates/corvex.plist").toStdString();
  platform::Http::Options options;
  // Only the "limit" rows may run out of time; 30 seconds is longer than the other rows wait for
  // anything.
  options.timeoutMs = end == "limit" ? 300 : 30000;
  options.maxBytes = 1024;
  // The second round shows that nothing is reused: accepted must grow from 1 to 2.
  for (int n = 1; n <= 2; ++n) {
    // The -1 tells a handler that never ran from one that saw 0 open connections.
    int answers = 0, openWhileAnswered = -1;
    platform::HttpResponse got;
    const int id = platform::TheHttp().Get(url, options, [&](const platform::HttpResponse& r) {
      got = r;
      ++answers;
      // This inner loop plays the alert: it looks every 10 ms and ends once no connection is open,
      // or after 5 seconds, when the count left over fails the test.
      QEventLoop alert;
      QTimer look;
      QObject::connect(&look, &QTimer::timeout, &alert, [&] {
        if (server.OpenConnections() == 0) alert.quit();
      });
      look.start(10);
      QTimer::singleShot(5000, &alert, &QEventLoop::quit);
      alert.exec();
      openWhileAnswered = server.OpenConnections();
    });
    // Each request has a connection of its own: the first, and the second too.
    QTRY_COMPARE(server.accepted.size(), n);
    QTRY_COMPARE(server.held.size(), n);
    if (end == "cancel") {
      // The server already holds the connection, so the cancel meets a request under way; its
      // handler must then never run, hence the 0 answers expected below.
      platform::TheHttp().Abort(id);
    } else {
      // The handler runs inside this wait's event processing, so the count is looked at again only
      // after the handler has returned and openWhileAnswered is set.
      QTRY_COMPARE(answers, 1);
      QCOMPARE(int(got.error),
               int(end == "limit" ? platform::HttpResponse::Error::Timeout : platform::HttpResponse::Error::TooLarge));
      QCOMPARE(openWhileAnswered, 0);
    }
    QTRY_COMPARE(server.OpenConnections(), 0);
    QCOMPARE(answers, end == "cancel" ? 0 : 1);
  }
  QNetworkProxy::setApplicationProxy(proxyBefore);
}

QTEST_GUILESS_MAIN(HttpCheckTest)
#include "tst_httpcheck.moc"
