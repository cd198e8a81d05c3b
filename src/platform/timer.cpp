#include "platform/timer.h"

#include "platform/services.h"

namespace platform {

Timer::~Timer() { Disarm(); }

void Timer::SetMode(int mode) {
  mode_ = (mode == ModeSingle || mode == ModeMultiple) ? mode : ModeOff;
  Arm();
}

void Timer::SetPeriod(int ms) {
  period_ = ms < 0 ? 0 : ms;
  Arm();
}

void Timer::Reset() { Arm(); }

void Timer::Arm() {
  Disarm();
  if (mode_ == ModeOff) return;
  scheduled_ = TheScheduler().Start(period_, mode_ == ModeMultiple, [this] { Fire(); });
}

void Timer::Disarm() {
  if (scheduled_ != 0) TheScheduler().Stop(scheduled_);
  scheduled_ = 0;
}

void Timer::Fire() {
  if (mode_ == ModeSingle) {
    // A single-shot timer is off once it has fired; its handler may start it again.
    mode_ = ModeOff;
    Disarm();
  }
  Action();
}

}  // namespace platform
