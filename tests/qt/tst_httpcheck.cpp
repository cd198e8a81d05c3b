// The HTTP client and the update-feed check against a local server on 127.0.0.1.
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "app/macpadversioncheck.h"
#include "qt/qtservices.h"

namespace {

const QByteArray kFeed =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
    "\t<key>productVersion</key>\n\t<string>3.4</string>\n"
    "\t<key>productFileSize</key>\n\t<string>9 MB</string>\n</dict>\n</plist>\n";

QByteArray Answer(const QByteArray& status, const QByteArray& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// Answers every request with what the test set, or misbehaves on purpose.
class FeedServer : public QObject {
public:
  enum Mode { Reply, DropAfterHeader, DropAtOnce, Silent };
  Mode mode = Reply;
  QByteArray reply;
  QTcpServer server;
  QList<QTcpSocket*> held;

  FeedServer() {
    server.listen(QHostAddress::LocalHost, 0);
    connect(&server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server.nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, s, [this, s] {
          if (!s->readAll().contains("\r\n\r\n")) return;
          switch (mode) {
            case Reply: s->write(reply); s->disconnectFromHost(); break;
            case DropAfterHeader:
              s->write("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n<?xml version");
              s->flush();
              s->abort();
              break;
            case DropAtOnce: s->abort(); break;
            case Silent: held << s; break;
          }
        });
      }
    });
  }
  QString Url() const { return QString("http://127.0.0.1:%1/updates/corvex.plist").arg(server.serverPort()); }
};

}  // namespace

class HttpCheckTest : public QObject {
  Q_OBJECT
private slots:
  void resultCodes_data();
  void resultCodes();
  void refusedConnection();
  void plainHttpToAnotherHostIsRefused();
  void aNewCheckIgnoresTheOldAnswer();

private:
  int RunCheck(const QString& url, int timeoutMs = 5000);
  qtui::QtServices services_;
};

int HttpCheckTest::RunCheck(const QString& url, int timeoutMs) {
  MacPADVersionCheckSocket socket;
  socket.SetLimits(timeoutMs, 64 * 1024);
  int code = -1, calls = 0;
  socket.Finished.Handle([&](int c) {
    code = c;
    ++calls;
  });
  socket.CheckVersion(url.toStdString(), "3.3.5");
  [&] { QTRY_VERIFY_WITH_TIMEOUT(calls > 0, 10000); }();
  QTest::qWait(20);
  [&] { QCOMPARE(calls, 1); }();
  return code;
}

void HttpCheckTest::resultCodes_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QByteArray>("reply");
  QTest::addColumn<int>("code");
  QTest::newRow("newer version") << int(FeedServer::Reply) << Answer("200 OK", kFeed) << 5;
  QByteArray same = kFeed;
  same.replace("3.4", "3.3.5");
  QTest::newRow("same version") << int(FeedServer::Reply) << Answer("200 OK", same) << 0;
  QTest::newRow("404") << int(FeedServer::Reply) << Answer("404 Not Found", kFeed) << 3;
  QTest::newRow("500 page") << int(FeedServer::Reply) << Answer("500 Internal Server Error", "<html>oops</html>") << 3;
  QTest::newRow("html page") << int(FeedServer::Reply) << Answer("200 OK", "<html><body>Moved</body></html>") << 3;
  QTest::newRow("empty body") << int(FeedServer::Reply) << Answer("200 OK", "") << 3;
  QByteArray missing = kFeed;
  missing.replace("productVersion", "productName");
  QTest::newRow("missing key") << int(FeedServer::Reply) << Answer("200 OK", missing) << 4;
  QTest::newRow("oversized body") << int(FeedServer::Reply) << Answer("200 OK", kFeed + QByteArray(200 * 1024, ' ')) << 2;
  QTest::newRow("dropped mid-answer") << int(FeedServer::DropAfterHeader) << QByteArray() << 2;
  QTest::newRow("dropped before answer") << int(FeedServer::DropAtOnce) << QByteArray() << 2;
  QTest::newRow("timeout") << int(FeedServer::Silent) << QByteArray() << 2;
}

void HttpCheckTest::resultCodes() {
  QFETCH(int, mode);
  QFETCH(QByteArray, reply);
  QFETCH(int, code);
  FeedServer server;
  server.mode = FeedServer::Mode(mode);
  server.reply = reply;
  QCOMPARE(RunCheck(server.Url(), server.mode == FeedServer::Silent ? 300 : 5000), code);
}

void HttpCheckTest::refusedConnection() {
  quint16 port;
  {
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
  FeedServer slow;
  slow.mode = FeedServer::Silent;
  FeedServer fast;
  QByteArray same = kFeed;
  same.replace("3.4", "3.3.5");
  fast.reply = Answer("200 OK", same);
  MacPADVersionCheckSocket socket;
  QList<int> codes;
  socket.Finished.Handle([&](int c) { codes << c; });
  socket.CheckVersion(slow.Url().toStdString(), "3.3.5");
  socket.CheckVersion(fast.Url().toStdString(), "3.3.5");
  QTRY_COMPARE(codes.size(), 1);
  QTest::qWait(100);
  QCOMPARE(codes, QList<int>{0});
}

QTEST_GUILESS_MAIN(HttpCheckTest)
#include "tst_httpcheck.moc"
