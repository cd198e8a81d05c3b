#pragma once
// One running program per user configuration. The first program to start listens on a local
// socket in the user's runtime folder ($XDG_RUNTIME_DIR, or the fallback Qt gives when it is
// not set), named after the folders where the configuration lives; a program started while one
// runs asks that one to bring its main window to the front and then ends with status 0, so two
// programs never overwrite each other's preferences and values. A socket left behind by a
// program that crashed answers nobody and is taken over. A lock file beside the socket makes
// the check and the listening one step when two programs start at the same moment.
// The socket is a plain Unix-domain socket watched by the event loop, so the program needs no
// network library at start.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace qtui {

class SingleInstance : public QObject {
  Q_OBJECT
public:
  // The socket of this user's configuration, from the application's names and its folders.
  SingleInstance();
  explicit SingleInstance(QString socketPath);
  ~SingleInstance() override;

  enum class Claim { First, OtherRunning, Unavailable };
  // First: this program listens now. OtherRunning: the running program was asked to come to
  // the front and answered. Unavailable: no socket could be made or reached; the program runs
  // as it did without this guard.
  Claim ClaimConfiguration();

  // Called when a later program asks this one to come to the front.
  std::function<void()> bringToFront;

  const QString& SocketPath() const { return socketPath_; }
  static QString DefaultSocketPath();

private:
  void Answer();
  bool Listen();
  QString socketPath_;
  int listening_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace qtui
