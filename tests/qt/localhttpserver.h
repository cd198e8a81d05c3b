#pragma once
// A small HTTP server on 127.0.0.1 for the download tests: it answers every request with the
// reply the test set, or misbehaves on purpose (drops the connection, never answers, sends more
// than any cap and holds the connection). It counts the connections it took and those still open;
// as a proxy it takes a CONNECT as any other request.
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

namespace testhttp {

// A complete answer with the status line, the length and the body.
inline QByteArray Answer(const QByteArray& status, const QByteArray& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

class LocalServer : public QObject {
public:
  enum Mode { Reply, DropAfterHeader, DropAtOnce, Silent, Flood };
  Mode mode = Reply;
  QByteArray reply;
  QTcpServer server;
  QList<QTcpSocket*> held;
  // Every connection taken, in order.
  QList<QPointer<QTcpSocket>> accepted;

  // The connections that the client has not closed (nor this server).
  int OpenConnections() const {
    return static_cast<int>(std::count_if(accepted.begin(), accepted.end(), [](const QPointer<QTcpSocket>& s) {
      return s && s->state() == QAbstractSocket::ConnectedState;
    }));
  }

  LocalServer() {
    server.listen(QHostAddress::LocalHost, 0);
    connect(&server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server.nextPendingConnection()) {
        accepted << s;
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
            case Flood:
              s->write("HTTP/1.1 200 OK\r\nContent-Length: 10000000\r\n\r\n" + QByteArray(300 * 1024, ' '));
              held << s;
              break;
          }
        });
      }
    });
  }
  // The address of path on this server.
  QString Url(const QString& path) const { return QString("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path); }
};

}  // namespace testhttp
