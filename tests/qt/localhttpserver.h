#pragma once
// A small HTTP server on 127.0.0.1 for the download tests: it answers every request with the
// reply the test set, or misbehaves on purpose (drops the connection, never answers).
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace testhttp {

// A complete answer with the status line, the length and the body.
inline QByteArray Answer(const QByteArray& status, const QByteArray& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

class LocalServer : public QObject {
public:
  enum Mode { Reply, DropAfterHeader, DropAtOnce, Silent };
  Mode mode = Reply;
  QByteArray reply;
  QTcpServer server;
  QList<QTcpSocket*> held;

  LocalServer() {
    server.listen(QHostAddress::LocalHost, 0);
    connect(&server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server.nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, s, [this, s] {
          if (!s->readAll().contains("\r\n\r\n")) return;
          switch (mode) {
            case Reply:
              s->write(reply);
              s->disconnectFromHost();
              break;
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
  // The address of path on this server.
  QString Url(const QString& path) const { return QString("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path); }
};

}  // namespace testhttp
