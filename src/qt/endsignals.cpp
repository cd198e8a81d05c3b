#include "qt/endsignals.h"

#include <fcntl.h>
#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QDrag>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cerrno>
#include <csignal>

namespace qtui {

namespace {

constexpr std::array<int, 3> kEndSignals{SIGTERM, SIGHUP, SIGINT};

// Whether the program takes the signal: SIGINT only where the process did not start with it
// ignored. A shell ignores it for the programs it starts in the background, so that Ctrl+C in the
// terminal reaches only the one in the foreground, which has it as the system gives it.
bool Taken(int signal) {
  if (signal != SIGINT) return true;
  struct sigaction now {};
  return sigaction(signal, nullptr, &now) == 0 && now.sa_handler != SIG_IGN;
}

// The object that has the signals (the first of two that live at once), and its pipe's two ends:
// the handler writes into [1], the event loop reads [0].
const EndSignals* gOwner = nullptr;
int gPipe[2] = {-1, -1};
struct sigaction gBefore[kEndSignals.size()];
bool gTaken[kEndSignals.size()] = {};

// Only what is safe in a signal handler: one write, errno kept.
extern "C" void OnEndSignal(int number) {
  const int saved = errno;
  const char byte = static_cast<char>(number);
  [[maybe_unused]] const ssize_t written = write(gPipe[1], &byte, 1);
  errno = saved;
}

extern "C" void EndAtOnce(int) { _exit(0); }

// The drags under way (DragUnderWay).
int gDrags = 0;

// Empties the pipe; true when a signal had written into it.
bool DrainPipe() {
  bool any = false;
  char bytes[16];
  while (read(gPipe[0], bytes, sizeof bytes) > 0) any = true;
  return any;
}

}  // namespace

void EndAtOnceOnSignals() {
  if (gOwner != nullptr) return;
  struct sigaction action {};
  action.sa_handler = EndAtOnce;
  sigemptyset(&action.sa_mask);
  for (const int signal : kEndSignals)
    if (Taken(signal)) sigaction(signal, &action, nullptr);
}

DragUnderWay::DragUnderWay() { ++gDrags; }
DragUnderWay::~DragUnderWay() { --gDrags; }

EndSignals::EndSignals(std::function<void()> end, std::function<bool()> answerAlert)
    : end_(std::move(end)), answerAlert_(std::move(answerAlert)) {
  retry_.setSingleShot(true);
  retry_.setInterval(10);
  QObject::connect(&retry_, &QTimer::timeout, this, [this] { EndWhenOutermost(); });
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
  for (std::size_t k = 0; k < kEndSignals.size(); ++k) {
    gTaken[k] = Taken(kEndSignals[k]);
    if (gTaken[k]) sigaction(kEndSignals[k], &action, &gBefore[k]);
  }
}

EndSignals::~EndSignals() {
  if (gOwner != this) return;
  gOwner = nullptr;
  // The program ends after a signal: one more, while the rest of it goes, must not end the
  // process with the signal's status.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  const bool ending = DrainPipe() || received_;
  for (std::size_t k = 0; k < kEndSignals.size(); ++k)
    if (gTaken[k]) sigaction(kEndSignals[k], ending ? &ignore : &gBefore[k], nullptr);
  notifier_.reset();
  close(gPipe[0]);
  close(gPipe[1]);
  gPipe[0] = gPipe[1] = -1;
}

void EndSignals::MainLoopStarts() {
  // Nothing runs a loop between this call and QApplication::exec, so this runs in the main loop.
  QTimer::singleShot(0, this, [this] {
    mainLoop_ = true;
    if (received_) EndWhenOutermost();
  });
}

void EndSignals::Received() {
  DrainPipe();
  // A later signal finds the quit on its way.
  if (received_) return;
  received_ = true;
  EndWhenOutermost();
}

void EndSignals::EndWhenOutermost() {
  if (ended_) return;
  if (!mainLoop_ || QThread::currentThread()->loopLevel() > 1) {
    // The quit is tried again once control came back.
    CloseInnermost();
    retry_.start();
    return;
  }
  ended_ = true;
  if (end_) end_();
}

void EndSignals::CloseInnermost() {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
    return;
  }
  if (answerAlert_ && answerAlert_()) return;
  if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    dialog->reject();
    return;
  }
  if (gDrags > 0) QDrag::cancel();
}

}  // namespace qtui
