#include "qt/endsignals.h"

#include <fcntl.h>
#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cerrno>
#include <csignal>

namespace qtui {

namespace {

constexpr std::array<int, 2> kEndSignals{SIGTERM, SIGHUP};

// The object that has the signals (the first of two that live at once), and its pipe's two ends:
// the handler writes into [1], the event loop reads [0].
const EndSignals* gOwner = nullptr;
int gPipe[2] = {-1, -1};
struct sigaction gBefore[kEndSignals.size()];

// Only what is safe in a signal handler: one write, errno kept.
extern "C" void OnEndSignal(int number) {
  const int saved = errno;
  const char byte = static_cast<char>(number);
  [[maybe_unused]] const ssize_t written = write(gPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

EndSignals::EndSignals(std::function<void()> end) : end_(std::move(end)) {
  if (gOwner != nullptr) return;
  if (pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    gPipe[0] = gPipe[1] = -1;
    return;
  }
  gOwner = this;
  notifier_ = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Received(); });
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  // A file being written when the signal comes goes on being written.
  action.sa_flags = SA_RESTART;
  for (std::size_t k = 0; k < kEndSignals.size(); ++k) sigaction(kEndSignals[k], &action, &gBefore[k]);
}

EndSignals::~EndSignals() {
  if (gOwner != this) return;
  gOwner = nullptr;
  for (std::size_t k = 0; k < kEndSignals.size(); ++k) sigaction(kEndSignals[k], &gBefore[k], nullptr);
  notifier_.reset();
  close(gPipe[0]);
  close(gPipe[1]);
  gPipe[0] = gPipe[1] = -1;
}

void EndSignals::Received() {
  char bytes[16];
  while (read(gPipe[0], bytes, sizeof bytes) > 0) {
  }
  if (received_) return;
  received_ = true;
  EndWhenOutermost();
}

void EndSignals::EndWhenOutermost() {
  if (QThread::currentThread()->loopLevel() > 1) {
    // The loop of a menu or dialog runs: it is closed as Escape or Cancel closes it, and the quit
    // is tried again once control came back.
    if (QWidget* popup = QApplication::activePopupWidget())
      popup->close();
    else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
      dialog->reject();
    QTimer::singleShot(10, this, [this] { EndWhenOutermost(); });
    return;
  }
  if (end_) end_();
}

}  // namespace qtui
