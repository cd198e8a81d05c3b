#pragma once
// One running program per user configuration. The first program to start takes the lock of the
// settings folder (prefs/settingslock.h: a lock file beside the preferences and the values, so that
// every start that would write them meets it, whatever runtime, temporary or data folder it sees),
// holds it for its whole life, listens on a local socket in the user's runtime folder and records
// the socket's path in the lock file. A program started while the lock is held asks the holder,
// through the socket it recorded, to bring its main window to the front and then ends with status 0,
// so two programs never overwrite each other's preferences and values; when the holder does not
// answer within a generous wait (stopped, or its main thread busy), cannot be asked because its
// socket cannot be used or reached from this start, or names no socket and cannot be found by the
// socket's usual name, the new start says so and ends with status 0 too: it never runs beside a
// program that holds the lock. The system lets go of the lock when its
// program ends, however it ends, so a socket left by a crash answers nobody and is taken over by the
// next start that gets the lock. A program removes the socket at its end only while it is still the
// one it made.
//
// The socket is named after the folders where the configuration lives, as the system resolves them
// (links followed, "." and ".." and doubled or trailing slashes gone; the part of a folder not made
// yet as it is spelled), so that a program of an earlier release, which listens there without this
// lock, is still found. Every path is kept as the bytes that name it.
//
// A lock file that cannot be used (a settings folder where none can be made, a folder or a link
// that leads to no regular file in its place) turns the guard off: the start says so on standard
// error, with the reason and what the user can do about it, and runs as it would without it. A lock
// file the program may only read, or one reached through a symbolic link, still keeps one program,
// but its holder cannot record where it listens (nor can one on a full disk), and says so. A later
// start whose lock names no socket it can ask (nothing recorded, bytes that are no record, a link,
// whose bytes are never a record, a socket gone) asks the socket's usual name in its own runtime folder, where
// the holder listens when the two see the same runtime folder, before it gives up: at once for a
// lock that names no socket, after a second for one that stays empty (its holder may be about to
// record), so that one that sees another runtime folder says within two seconds that it cannot
// reach the running program. Only an absolute path of printable text counts as a record: no other
// byte of the lock file is asked, printed or shown. What a start decides round by round, from what
// the lock holds, what the sockets answered and the time passed, is prefs/lockclaim.h's.
// A start asks each socket once: a program other than Corvex that answers there is not asked again.
// A socket that cannot be used (something else under its name) leaves the lock in force: the
// program runs, and a later start, which cannot bring it to the front, ends. The socket is a plain
// Unix-domain socket watched by the event loop, so the program needs no network library at start;
// each request is read as it arrives, so a client that connects and says nothing holds neither the
// program nor a later start.
#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "prefs/settingslock.h"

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

  // The lock file in the settings folder and the socket in the runtime folder of this user's
  // configuration, from the application's names and the folders where the program keeps its files,
  // as `folders` (the program's own folders service) gives them.
  explicit SingleInstance(platform::Folders& folders);
  SingleInstance(std::filesystem::path lockFile, std::filesystem::path socketPath, int answerWaitMs = kAnswerWaitMs);
  ~SingleInstance() override;

  enum class Claim { First, OtherRunning, NotAnswering, Unreachable, OutOfReach, Unavailable };
  // First: this program holds the lock now, for as long as this object lives, and listens unless
  // its socket cannot be used (Finding() says so). OtherRunning: the program holding the lock was
  // asked to come to the front and answered. NotAnswering: a program holds the lock and did not
  // answer within the wait. Unreachable: a program holds the lock and cannot be asked: the socket
  // its lock names cannot be used or reached from this start, or a program other than Corvex
  // answers there, and the socket's usual name does not answer either. OutOfReach: a program holds
  // the lock, which names no socket (it stays empty, holds bytes that are no record, or is never
  // written), and nothing answers at the socket's usual name in this start's runtime folder: it
  // runs where this start cannot reach it. After these three this start must end without a
  // window. Unavailable: the lock cannot be used; the program runs as it did without this guard.
  // Finding() says why after the last four.
  Claim ClaimConfiguration();

  // Why the last claim did not let this start run, left the guard off or could not record where
  // the program listens, for standard error (where a start that ends without a window can still say
  // it) in the interface language current at the call, with what the user can do about a lock file
  // that cannot be used: the program tells it once its language is chosen. Empty when nothing is to
  // be told.
  std::string Finding() const;
  // The file the finding is about, and why it cannot be used in words of the interface language.
  std::string FoundFile() const;
  std::string FoundReason() const;

  // Called when a later program asks this one to come to the front.
  std::function<void()> bringToFront;

  const std::filesystem::path& SocketPath() const { return socketPath_; }
  const std::filesystem::path& LockFile() const { return lock_.File(); }
  // The settings folder's lock file (the folder is made when missing) and the socket's path in the
  // runtime folder.
  static std::filesystem::path DefaultLockFile(platform::Folders& folders);
  static std::filesystem::path DefaultSocketPath(platform::Folders& folders);

private:
  struct Request;
  void Accept();
  void Expire();
  void Read(Request* request);
  void Drop(Request* request);
  // Listens on the socket: First, or why it cannot (SocketUnusable).
  Claim Listen();
  using Why = MPreferences::SettingsLock::Why;
  Claim Unusable();
  Claim SocketUnusable(const std::filesystem::path& path, Why why, int error = 0);

  MPreferences::SettingsLock lock_;
  std::filesystem::path socketPath_;
  int answerWaitMs_;
  int listening_ = -1;
  // What the last claim found.
  struct Found {
    enum class What {
      Nothing,
      Unusable,
      SocketUnusable,
      NotRecorded,
      NotAnswering,
      Unreachable,
      OutOfReach
    } what = What::Nothing;
    std::filesystem::path path;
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
