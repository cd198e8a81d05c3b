#pragma once
// SIGTERM and SIGHUP, which a logout or a shutdown sends to the programs still open when the
// desktop does not speak its session protocol with them, and which `kill` sends by default, end
// the program the way its Quit command does. The signal handler only writes the signal's number
// into a pipe; the event loop reads it. The quit then waits until control is back in the
// outermost event loop: a dialog or menu that runs a loop of its own (an alert, the print or
// file dialog, a context menu) is closed as its Cancel or Escape closes it, and the quit runs
// once its caller has returned.
#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace qtui {

class EndSignals : public QObject {
public:
  // `end` runs the quit; it is called once at most. The handlers the process had before are put
  // back when this object goes.
  explicit EndSignals(std::function<void()> end);
  ~EndSignals() override;
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

private:
  void Received();
  void EndWhenOutermost();

  std::function<void()> end_;
  std::unique_ptr<QSocketNotifier> notifier_;
  bool received_ = false;
};

}  // namespace qtui
