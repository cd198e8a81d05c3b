#include "qt/singleinstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace qtui {

namespace {
constexpr int kWaitMs = 2000;
const QByteArray kRaise = "raise\n";
const QByteArray kRaised = "raised\n";

// Asks the program listening on path to come to the front; true when it answered.
bool AskRunning(const QString& path) {
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(kRaise);
  if (!socket.waitForBytesWritten(kWaitMs)) return false;
  QByteArray reply;
  while (!reply.endsWith('\n') && socket.waitForReadyRead(kWaitMs)) reply += socket.readAll();
  return reply == kRaised;
}
}  // namespace

QString SingleInstance::DefaultSocketPath() {
  // The configuration is where the program keeps its files: the data and config folders.
  const QString where = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '\n' +
                        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '\n' +
                        QCoreApplication::organizationName() + '/' + QCoreApplication::applicationName();
  const QByteArray key = QCryptographicHash::hash(where.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder + "/corvex-" + QString::fromLatin1(key) + ".socket";
}

SingleInstance::SingleInstance() : SingleInstance(DefaultSocketPath()) {}

SingleInstance::SingleInstance(QString socketPath) : socketPath_(std::move(socketPath)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Answer);
}

SingleInstance::Claim SingleInstance::ClaimConfiguration() {
  QDir().mkpath(QFileInfo(socketPath_).absolutePath());
  // A lock left by a program that died is taken over once its process is gone.
  QLockFile lock(socketPath_ + ".lock");
  lock.setStaleLockTime(0);
  if (!lock.tryLock(4 * kWaitMs)) return AskRunning(socketPath_) ? Claim::OtherRunning : Claim::Unavailable;
  if (AskRunning(socketPath_)) return Claim::OtherRunning;
  // Nobody answers: a socket that is still there was left by a crash.
  QLocalServer::removeServer(socketPath_);
  return server_.listen(socketPath_) ? Claim::First : Claim::Unavailable;
}

void SingleInstance::Answer() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) return;
      const QByteArray line = socket->readLine();
      if (line == kRaise) {
        if (bringToFront) bringToFront();
        socket->write(kRaised);
        socket->flush();
      }
      socket->disconnectFromServer();
    });
  }
}

}  // namespace qtui
