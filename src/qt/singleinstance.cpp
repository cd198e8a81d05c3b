#include "qt/singleinstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace qtui {

namespace {
constexpr int kWaitMs = 2000;
constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";

bool Address(const QString& path, sockaddr_un& address) {
  const QByteArray bytes = QFile::encodeName(path);
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (bytes.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, bytes.constData(), static_cast<size_t>(bytes.size()));
  return true;
}

// Waits until fd is ready for events, at most kWaitMs.
bool Ready(int fd, short events) {
  pollfd p{fd, events, 0};
  int n;
  do n = ::poll(&p, 1, kWaitMs);
  while (n < 0 && errno == EINTR);
  return n > 0 && (p.revents & events) != 0;
}

bool WriteAll(int fd, const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    if (!Ready(fd, POLLOUT)) return false;
    const ssize_t n = ::send(fd, text, left, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// One line from fd, at most a few bytes, within the wait.
QByteArray ReadLine(int fd) {
  QByteArray line;
  char c;
  while (line.size() < 16 && !line.endsWith('\n') && Ready(fd, POLLIN)) {
    const ssize_t n = ::recv(fd, &c, 1, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    line += c;
  }
  return line;
}

// An advisory lock on a file, held while the object lives. The system lets go of it when the
// process ends, however it ends, so a crash leaves no lock behind; nothing is written into the
// file and nothing waits for the disk, as the lock only gives two starts their turns.
class TurnLock {
public:
  explicit TurnLock(const QString& path)
      : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}
  ~TurnLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  TurnLock(const TurnLock&) = delete;
  TurnLock& operator=(const TurnLock&) = delete;

  // Waits at most ms for the lock; false when it could not be taken.
  bool Take(int ms) {
    if (fd_ < 0) return false;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
      if (errno != EWOULDBLOCK && errno != EINTR) return false;
      if (clock.elapsed() >= ms) return false;
      QThread::msleep(10);
    }
  }

private:
  int fd_;
};

// Asks the program listening on path to come to the front; true when it answered.
bool AskRunning(const QString& path) {
  sockaddr_un address;
  if (!Address(path, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool answered = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                        WriteAll(fd, kRaise) && ReadLine(fd) == kRaised;
  ::close(fd);
  return answered;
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

SingleInstance::SingleInstance(QString socketPath) : socketPath_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() {
  notifier_.reset();
  if (listening_ >= 0) {
    ::close(listening_);
    QFile::remove(socketPath_);
  }
}

SingleInstance::Claim SingleInstance::ClaimConfiguration() {
  QDir().mkpath(QFileInfo(socketPath_).absolutePath());
  TurnLock lock(socketPath_ + ".lock");
  if (!lock.Take(4 * kWaitMs)) return AskRunning(socketPath_) ? Claim::OtherRunning : Claim::Unavailable;
  if (AskRunning(socketPath_)) return Claim::OtherRunning;
  // Nobody answers: a socket that is still there was left by a crash.
  QFile::remove(socketPath_);
  return Listen() ? Claim::First : Claim::Unavailable;
}

bool SingleInstance::Listen() {
  sockaddr_un address;
  if (!Address(socketPath_, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  // Only this user may ask the program to come to the front.
  const mode_t old = ::umask(0077);
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::umask(old);
  if (!bound || ::listen(fd, 4) != 0) {
    ::close(fd);
    return false;
  }
  listening_ = fd;
  notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &SingleInstance::Answer);
  return true;
}

void SingleInstance::Answer() {
  for (;;) {
    const int client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (ReadLine(client) == kRaise) {
      if (bringToFront) bringToFront();
      WriteAll(client, kRaised);
    }
    ::close(client);
  }
}

}  // namespace qtui
