#pragma once
// SIGTERM and SIGHUP, which a logout or a shutdown sends to the programs still open when the
// desktop does not speak its session protocol with them, and which `kill` sends by default, and
// SIGINT, which Ctrl+C in the terminal that started the program sends, end the program the way its
// Quit command does, whenever they come once the handlers are installed. A program started with
// SIGINT ignored (a shell's background job, which Ctrl+C is not meant for) keeps it ignored. The
// signal handler only writes the signal's number into a pipe; the event loop reads it. The quit
// then waits until control is back in the main event loop, the one QApplication::exec runs, with no
// loop of its own over it: a menu is closed; an alert of the program, or a question of Qt's own
// dialogs, is answered as the quit answers the alerts it meets (with the button that keeps what the
// user has, written to standard error with the answer); another dialog (the print or file dialog)
// is closed as its Cancel or Escape closes it; a drag is cancelled; and the quit runs once their
// callers have returned. A signal during the start-up (an alert of the start-up runs a loop of its
// own before the main loop) ends the program as soon as the main loop starts. Later signals change
// nothing: the quit under way ends the program, and the handlers stay until the process ends.
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace qtui {

// Until an EndSignals takes them, SIGTERM, SIGHUP and SIGINT (where it is not ignored) end the process
// at once with status 0: before the program is built (a start that waits for the program holding its
// settings to answer), none of it is there to save. main() calls it first; the EndSignals of the
// program puts it back as it goes when no signal came.
void EndAtOnceOnSignals();

// While it lives, a drag runs its own loop (QDrag::exec): an end signal cancels it. Platforms
// whose drags run no loop need none.
class DragUnderWay {
public:
  DragUnderWay();
  ~DragUnderWay();
  DragUnderWay(const DragUnderWay&) = delete;
  DragUnderWay& operator=(const DragUnderWay&) = delete;
};

class EndSignals : public QObject {
public:
  // `end` runs the quit; it is called once at most. `answerAlert` answers the alert in front (the
  // program's or a question of Qt's dialogs) as the quit answers alerts, and says whether there was
  // one. When no signal came, the handlers the process had before are put back as this object goes;
  // after one, the signals are ignored from then on.
  explicit EndSignals(std::function<void()> end, std::function<bool()> answerAlert = {});
  ~EndSignals() override;
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  // Call just before QApplication::exec: the main loop is the one that starts next.
  void MainLoopStarts();

private:
  void Received();
  void EndWhenOutermost();
  // Closes the menu, alert, dialog or drag whose loop runs over the main loop.
  void CloseInnermost();

  std::function<void()> end_;
  std::function<bool()> answerAlert_;
  std::unique_ptr<QSocketNotifier> notifier_;
  // Tries the quit again while a loop of a menu, dialog or drag, or the start-up, holds it back.
  QTimer retry_;
  bool received_ = false;
  bool mainLoop_ = false;
  bool ended_ = false;
};

}  // namespace qtui
