#include "qt/singleinstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/services.h"
#include "platform/userfolders.h"
#include "prefs/lockclaim.h"
#include "prefs/mpreferences.h"
#include "texts/locmessage.h"
#include "texts/textmodule.h"

namespace qtui {

namespace {
// How long a later start waits for the answer of a program of an earlier release, which keeps no
// lock while it runs.
constexpr int kReplyWaitMs = 2000;
constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";

bool Address(const std::filesystem::path& path, sockaddr_un& address) {
  const std::string& bytes = path.native();
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (bytes.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, bytes.data(), bytes.size());
  return true;
}

// Waits until fd is ready for events, at most until the deadline.
bool Ready(int fd, short events, const QDeadlineTimer& deadline) {
  pollfd p{fd, events, 0};
  int n;
  do n = ::poll(&p, 1, static_cast<int>(std::max<qint64>(0, deadline.remainingTime())));
  while (n < 0 && errno == EINTR);
  return n > 0 && (p.revents & events) != 0;
}

bool WriteAll(int fd, const char* text, const QDeadlineTimer& deadline) {
  size_t left = std::strlen(text);
  while (left > 0) {
    if (!Ready(fd, POLLOUT, deadline)) return false;
    const ssize_t n = ::send(fd, text, left, MSG_NOSIGNAL);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;
    text += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// One line from fd, at most a few bytes, within the deadline.
QByteArray ReadLine(int fd, const QDeadlineTimer& deadline) {
  QByteArray line;
  char c;
  while (line.size() < 16 && !line.endsWith('\n') && Ready(fd, POLLIN, deadline)) {
    const ssize_t n = ::recv(fd, &c, 1, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    line += c;
  }
  return line;
}

using Asked = MPreferences::SocketAnswer;

// Asks the program listening on path to come to the front: Answered when it answered before the
// deadline; Refused (with the system's reason in `error`) when no connection was made (nothing
// listens there, a name too long for a socket); Other when the other end closed the connection or
// said something else before the deadline (a program other than Corvex, or one that is ending);
// NoAnswer when the deadline passed first. The socket does not block: a program that is stopped
// accepts nobody, and a connect to its full queue would otherwise wait for ever.
Asked AskRunning(const std::filesystem::path& path, const QDeadlineTimer& deadline, int* error = nullptr) {
  const auto refused = [error](int why) {
    if (error) *error = why;
    return Asked::Refused;
  };
  sockaddr_un address;
  if (!Address(path, address)) return refused(ENAMETOOLONG);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return refused(errno);
  int connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  while (connected != 0 && (errno == EAGAIN || errno == EINTR) && !deadline.hasExpired()) {
    QThread::msleep(20);
    connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  if (connected != 0 && errno != EINPROGRESS && errno != EAGAIN && errno != EINTR) {
    const int why = errno;
    ::close(fd);
    return refused(why);
  }
  if (connected != 0 && errno == EINPROGRESS && Ready(fd, POLLOUT, deadline)) {
    int pending = 0;
    socklen_t size = sizeof pending;
    connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &size) == 0 && pending == 0 ? 0 : -1;
  }
  Asked asked = Asked::NoAnswer;
  if (connected == 0 && WriteAll(fd, kRaise, deadline)) {
    const QByteArray line = ReadLine(fd, deadline);
    if (line == kRaised)
      asked = Asked::Answered;
    else if (!deadline.hasExpired() || !QByteArray(kRaised).startsWith(line))
      asked = Asked::Other;
  } else if (connected == 0 && !deadline.hasExpired()) {
    asked = Asked::Other;
  }
  ::close(fd);
  return asked;
}

// The folder's path as the system resolves it, in the system's bytes: links followed, "." and ".."
// and doubled or trailing slashes gone. Only the part that exists can be resolved; the rest, not
// made yet and so holding no link, is added as spelled (a first start makes the folder later, and
// its name then resolves to the same path).
QByteArray Resolved(const std::filesystem::path& folder) {
  QByteArray head = QByteArray::fromStdString(folder.native());
  QList<QByteArray> rest;
  QByteArray path;
  for (;;) {
    if (char* resolved = ::realpath(head.isEmpty() ? "/" : head.constData(), nullptr)) {
      path = resolved;
      std::free(resolved);
      break;
    }
    const qsizetype slash = head.lastIndexOf('/');
    if (slash < 0) return QByteArray::fromStdString(folder.native());
    rest.prepend(head.mid(slash + 1));
    head.truncate(slash);
  }
  for (const QByteArray& part : rest) {
    if (part.isEmpty() || part == ".") continue;
    if (part == "..")
      path.truncate(std::max<qsizetype>(path.lastIndexOf('/'), 1));
    else
      path += (path.endsWith('/') ? "" : "/") + part;
  }
  return path;
}
}  // namespace

std::filesystem::path SingleInstance::DefaultSocketPath(platform::Folders& folders) {
  // The configuration is where the program keeps its files: the data and config folders, however
  // their paths are spelled.
  const QByteArray where = Resolved(folders.ApplicationData()) + '\n' + Resolved(folders.Preferences()) + '\n' +
                           (QCoreApplication::organizationName() + '/' + QCoreApplication::applicationName()).toUtf8();
  const QByteArray key = QCryptographicHash::hash(where, QCryptographicHash::Sha256).toHex().left(16);
  return platform::RuntimeFolder() / ("corvex-" + key.toStdString() + ".socket");
}

std::filesystem::path SingleInstance::DefaultLockFile(platform::Folders& folders) {
  return MPreferences::DataFolderOf(folders) / MPreferences::kLockFileName;
}

SingleInstance::SingleInstance(platform::Folders& folders)
    : SingleInstance(DefaultLockFile(folders), DefaultSocketPath(folders)) {}

SingleInstance::SingleInstance(std::filesystem::path lockFile, std::filesystem::path socketPath, int answerWaitMs)
    : lock_(std::move(lockFile)), socketPath_(std::move(socketPath)), answerWaitMs_(answerWaitMs) {}

// A later start's connection, whose request is read as it arrives, within its time.
struct SingleInstance::Request {
  int fd = -1;
  std::unique_ptr<QSocketNotifier> notifier;
  QDeadlineTimer deadline;
  QByteArray received;
};

SingleInstance::~SingleInstance() {
  for (const std::unique_ptr<Request>& request : requests_) {
    request->notifier.reset();
    ::close(request->fd);
  }
  requests_.clear();
  notifier_.reset();
  if (listening_ >= 0) {
    ::close(listening_);
    // A later program may have put its own socket under the name (after this one was stopped
    // for long, by an earlier release): that one stays.
    struct stat st;
    if (::lstat(socketPath_.c_str(), &st) == 0 && st.st_dev == socketDevice_ && st.st_ino == socketInode_)
      ::unlink(socketPath_.c_str());
  }
}

SingleInstance::Claim SingleInstance::Unusable() {
  found_ = {Found::What::Unusable, lock_.File(), lock_.WhyUnusable(), lock_.Error()};
  return Claim::Unavailable;
}

SingleInstance::Claim SingleInstance::SocketUnusable(const std::filesystem::path& path, Why why, int error) {
  found_ = {Found::What::SocketUnusable, path, why, error};
  return Claim::First;
}

std::string SingleInstance::FoundFile() const { return found_.path.native(); }

std::string SingleInstance::FoundReason() const { return MPreferences::GuardReasonInWords(found_.why, found_.error); }

std::string SingleInstance::Finding() const {
  const std::string path = FoundFile();
  switch (found_.what) {
    case Found::What::Nothing: return {};
    case Found::What::Unusable: {
      std::string told = "Corvex: " + texts::Filled(LocMessage::GuardUnusable(), {path, FoundReason()});
      if (const std::string what = MPreferences::GuardWhatToDo(found_.why, found_.error); !what.empty())
        told += " " + texts::Filled(LocMessage::GuardKeepOne(), {what});
      return told;
    }
    case Found::What::SocketUnusable:
      return "Corvex: " + texts::Filled(LocMessage::GuardSocketUnusable(), {path, FoundReason()});
    case Found::What::NotRecorded:
      return "Corvex: " +
             texts::Filled(LocMessage::GuardNotRecorded(), {path, FoundReason(), socketPath_.parent_path().native()});
    // A start that ends says what its alert says the user can do.
    case Found::What::NotAnswering:
      return "Corvex: " + texts::Filled(LocMessage::GuardNotAnswering(), {path, std::to_string(answerWaitMs_ / 1000)}) +
             " " + LocMessage::GuardNotAnsweringWhat();
    case Found::What::Unreachable:
      return "Corvex: " + texts::Filled(LocMessage::GuardUnreachable(), {path, FoundReason()}) + " " +
             LocMessage::GuardUnreachableWhat();
    case Found::What::OutOfReach:
      return "Corvex: " + texts::Filled(LocMessage::GuardOutOfReach(), {path, socketPath_.parent_path().native()}) +
             " " + LocMessage::GuardOutOfReachWhat();
  }
  return {};
}

SingleInstance::Claim SingleInstance::ClaimConfiguration() {
  found_ = {};
  using Taken = MPreferences::SettingsLock::Taken;
  using Do = MPreferences::ClaimStep::Do;
  const QDeadlineTimer deadline(answerWaitMs_);
  QElapsedTimer clock;
  clock.start();
  // What the rounds before found (MPreferences::DecideClaim has the rules): this loop only looks,
  // asks and waits.
  MPreferences::ClaimMemory memory;
  for (Taken taken; (taken = lock_.Take()) != Taken::Held;) {
    if (taken == Taken::Unusable) return Unusable();
    MPreferences::ClaimRound round;
    round.atMs = clock.elapsed();
    round.reading = lock_.Recorded();
    round.usual = socketPath_.native();
    struct stat st;
    round.usualIsSocket = ::lstat(socketPath_.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
    if (round.reading.what == MPreferences::SettingsLock::Reading::What::Address) {
      sockaddr_un address;
      if (::lstat(round.reading.address.c_str(), &st) == 0)
        round.recorded = S_ISSOCK(st.st_mode) ? MPreferences::SocketName::Socket : MPreferences::SocketName::NotASocket;
      if (round.recorded != MPreferences::SocketName::NotASocket && !Address(round.reading.address, address))
        round.recorded = MPreferences::SocketName::TooLong;
    }
    for (;;) {
      const MPreferences::ClaimStep step = MPreferences::DecideClaim(round, memory, answerWaitMs_);
      if (step.what == Do::Ask) {
        int error = 0;
        const Asked answer = AskRunning(step.socket, deadline, &error);
        round.asked.push_back({step.socket, answer, error, clock.elapsed()});
        continue;
      }
      if (step.what == Do::Wait) {
        memory = step.memory;
        break;
      }
      // The claim ends: this start does not run beside the holder.
      lock_.Release();
      switch (step.what) {
        case Do::OtherRunning: return Claim::OtherRunning;
        case Do::NotAnswering: found_ = {Found::What::NotAnswering, lock_.File()}; return Claim::NotAnswering;
        case Do::OutOfReach: found_ = {Found::What::OutOfReach, lock_.File()}; return Claim::OutOfReach;
        default: found_ = {Found::What::Unreachable, step.socket, step.why, step.error}; return Claim::Unreachable;
      }
    }
    QThread::msleep(50);
  }
  // A program of an earlier release keeps no lock in the settings folder: it listens under this
  // socket's name.
  if (AskRunning(socketPath_, QDeadlineTimer(kReplyWaitMs)) == Asked::Answered) {
    lock_.Release();
    return Claim::OtherRunning;
  }
  // A socket that cannot be used leaves the lock held: a later start, which reads where to ask
  // this program, then ends without a window. A lock that cannot record where the program listens
  // leaves it to be found by the socket's usual name.
  const Claim claim = Listen();
  if (!lock_.Record(socketPath_.native()) && found_.what == Found::What::Nothing)
    found_ = {Found::What::NotRecorded, lock_.File(), lock_.NotRecordedWhy(), lock_.NotRecordedError()};
  return claim;
}

SingleInstance::Claim SingleInstance::Listen() {
  struct stat st;
  if (::lstat(socketPath_.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode)) return SocketUnusable(socketPath_, Why::NotASocket);
    // Nobody answers behind it, and the lock was free: a crashed program left it.
    ::unlink(socketPath_.c_str());
  }
  sockaddr_un address;
  if (!Address(socketPath_, address)) return SocketUnusable(socketPath_, Why::SystemError, ENAMETOOLONG);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return SocketUnusable(socketPath_, Why::SystemError, errno);
  // Only this user may ask the program to come to the front.
  const mode_t old = ::umask(0077);
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::umask(old);
  if (!bound || ::listen(fd, 4) != 0 || ::lstat(address.sun_path, &st) != 0) {
    const int error = errno;
    ::close(fd);
    return SocketUnusable(socketPath_, Why::SystemError, error);
  }
  listening_ = fd;
  socketDevice_ = st.st_dev;
  socketInode_ = st.st_ino;
  notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &SingleInstance::Accept);
  expiry_.setSingleShot(true);
  connect(&expiry_, &QTimer::timeout, this, &SingleInstance::Expire);
  return Claim::First;
}

void SingleInstance::Accept() {
  for (;;) {
    const int client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (requests_.size() >= kRequestsHeld) Drop(requests_.front().get());
    auto request = std::make_unique<Request>();
    Request* added = request.get();
    added->fd = client;
    added->deadline = QDeadlineTimer(kRequestWaitMs);
    added->notifier = std::make_unique<QSocketNotifier>(client, QSocketNotifier::Read);
    connect(added->notifier.get(), &QSocketNotifier::activated, this, [this, added] { Read(added); });
    requests_.push_back(std::move(request));
    if (!expiry_.isActive()) expiry_.start(static_cast<int>(requests_.front()->deadline.remainingTime()));
  }
}

void SingleInstance::Expire() {
  while (!requests_.empty() && requests_.front()->deadline.hasExpired()) Drop(requests_.front().get());
  if (!requests_.empty()) expiry_.start(static_cast<int>(requests_.front()->deadline.remainingTime()));
}

void SingleInstance::Read(Request* request) {
  char bytes[16];
  ssize_t n;
  while ((n = ::recv(request->fd, bytes, sizeof bytes, 0)) > 0) {
    request->received.append(bytes, n);
    // Only the request is read; anything else, or more, ends the connection.
    if (!QByteArray(kRaise).startsWith(request->received)) return Drop(request);
  }
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
    if (request->received != kRaise) return;
  } else if (request->received != kRaise) {
    return Drop(request);
  }
  // The answer fits the empty buffer of a new connection, so it is sent without waiting, and the
  // request is done before the window comes to the front (which may open an alert of its own).
  ::send(request->fd, kRaised, std::strlen(kRaised), MSG_DONTWAIT | MSG_NOSIGNAL);
  Drop(request);
  if (bringToFront) bringToFront();
}

void SingleInstance::Drop(Request* request) {
  const auto found = std::find_if(requests_.begin(), requests_.end(),
                                  [request](const std::unique_ptr<Request>& held) { return held.get() == request; });
  if (found == requests_.end()) return;
  std::unique_ptr<Request> dropped = std::move(*found);
  requests_.erase(found);
  // A request may be dropped from within its own notifier's signal: the notifier goes once the
  // signal has returned.
  dropped->notifier->setEnabled(false);
  dropped->notifier.release()->deleteLater();
  ::close(dropped->fd);
}

}  // namespace qtui
