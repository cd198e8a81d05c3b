#pragma once
// One running program per user configuration. The first program to start takes an advisory lock on
// a file in the user's runtime folder ($XDG_RUNTIME_DIR, or the fallback Qt gives when it is not
// set), named after the folders where the configuration lives, holds it for its whole life and
// listens on a local socket beside it. A program started while the lock is held asks the holder,
// through the socket, to bring its main window to the front and then ends with status 0, so two
// programs never overwrite each other's preferences and values; when the holder does not answer
// within a generous wait (stopped, or its main thread busy), or cannot be asked because its socket
// cannot be used, the new start says so and ends with status 0 too: it never runs beside a program
// that holds the lock. The system lets go of the lock when its program ends, however it ends, so a
// socket left by a crash answers nobody and is taken over by the next start that gets the lock. A
// program removes the socket at its end only while it is still the one it made.
//
// The folders are named as the system resolves them (links followed, "." and ".." and doubled or
// trailing slashes gone), so that a configuration reached through a linked home or a spelling of
// its own ("$HOME/.config/") is still the same configuration; the part of a folder not made yet is
// named as it is spelled.
//
// A lock file that cannot be used (a folder or a symbolic link in its place, a folder that takes no
// file) turns the guard off: the start says so on standard error and runs as it would without it. A
// socket that cannot be used (something else under its name) leaves the lock in force: the program
// runs, and a later start, which cannot bring it to the front, ends. The socket is a plain
// Unix-domain socket watched by the event loop, so the program needs no network library at start;
// each request is read as it arrives, so a client that connects and says nothing holds neither the
// program nor a later start.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

class QSocketNotifier;

namespace platform {
class Folders;
}

namespace qtui {

class SingleInstance : public QObject {
  Q_OBJECT
public:
  // How long a start waits for the program that holds the configuration to answer.
  static constexpr int kAnswerWaitMs = 10000;
  // How long the program waits for a later start's request, and how many such starts it waits for
  // at once; the one waited for longest goes when another comes.
  static constexpr int kRequestWaitMs = 2000;
  static constexpr std::size_t kRequestsHeld = 8;

  // The socket of this user's configuration, from the application's names and the folders where
  // the program keeps its files, as `folders` (the program's own folders service) gives them.
  explicit SingleInstance(platform::Folders& folders);
  explicit SingleInstance(QString socketPath, int answerWaitMs = kAnswerWaitMs);
  ~SingleInstance() override;

  enum class Claim { First, OtherRunning, NotAnswering, Unreachable, Unavailable };
  // First: this program holds the lock now, for as long as this object lives, and listens unless
  // its socket cannot be used (Finding() says so). OtherRunning: the program holding the lock was
  // asked to come to the front and answered. NotAnswering: a program holds the lock and did not
  // answer within the wait. Unreachable: a program holds the lock and cannot be asked, as its
  // socket cannot be used. After these two this start must end without a window. Unavailable: the
  // lock cannot be used; the program runs as it did without this guard. Finding() says why after
  // the last three.
  Claim ClaimConfiguration();

  // Why the last claim did not let this start run, or left the guard off, for standard error
  // (where a start that ends without a window can still say it) in the interface language current
  // at the call: the program tells it once its language is chosen. Empty when nothing is to be told.
  std::string Finding() const;
  // The file the finding is about, and why it cannot be used in words of the interface language.
  std::string FoundFile() const;
  std::string FoundReason() const;

  // Called when a later program asks this one to come to the front.
  std::function<void()> bringToFront;

  const QString& SocketPath() const { return socketPath_; }
  static QString DefaultSocketPath(platform::Folders& folders);

private:
  struct Request;
  void Accept();
  void Expire();
  void Read(Request* request);
  void Drop(Request* request);
  bool Listen();
  // Why a lock file or socket cannot be used: an error of the system, or what has its name.
  enum class Why { SystemError, NotARegularFile, SymbolicLink, NotASocket };
  Claim Unusable(const QString& path, Why why, int error = 0);
  Claim SocketUnusable(Why why, int error = 0);
  Claim Unreachable(Why why, int error = 0);

  QString socketPath_;
  int answerWaitMs_;
  int lock_ = -1;
  int listening_ = -1;
  // What the last claim found.
  struct Found {
    enum class What { Nothing, Unusable, SocketUnusable, NotAnswering, Unreachable } what = What::Nothing;
    QString path;
    Why why = Why::SystemError;
    int error = 0;
  } found_;
  // The socket file this program made: removed at its end only while the name still has it.
  dev_t socketDevice_ = 0;
  ino_t socketInode_ = 0;
  std::unique_ptr<QSocketNotifier> notifier_;
  // The requests being read, the one waited for longest first, and the end of its time.
  std::vector<std::unique_ptr<Request>> requests_;
  QTimer expiry_;
};

}  // namespace qtui
