#pragma once
// The timer model: Mode 0 off, 1 fires once after Period milliseconds (then turns itself off),
// 2 fires every Period milliseconds. Its Action event runs on the scheduler of the services,
// which is QTimer in the program and a virtual clock in tests.
#include "platform/control.h"

namespace platform {

class Timer : public Control {
public:
  enum { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };
  using Control::Control;
  ~Timer() override;
  std::string_view Kind() const override { return "Timer"; }

  int Mode() const { return mode_; }
  // Setting the mode restarts the count of the period.
  void SetMode(int mode);
  int Period() const { return period_; }
  void SetPeriod(int ms);
  // Starts the count of the period anew.
  void Reset();
  // A timer stops for good when its window closes.
  void Closing() override { SetMode(ModeOff); }
  Event<void()> Action;

private:
  void Arm();
  void Disarm();
  void Fire();
  int mode_ = ModeOff;
  int period_ = 1000;
  int scheduled_ = 0;
};

}  // namespace platform
