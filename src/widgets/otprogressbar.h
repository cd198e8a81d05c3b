#pragma once
// The progress bar that the main window shows in place of its details caption while a schedule
// is computed. It redraws only at every tenth of its range and only for runs of more than 48
// rows; when done it hides itself and starts the window's timer for the details arrow.
#include <cstdint>

#include "platform/kinds.h"
#include "platform/timer.h"

class OTProgressBar : public platform::ProgressBar {
public:
  using ProgressBar::ProgressBar;
  std::string_view Kind() const override { return "OTProgressBar"; }

  // The window's details caption, hidden by start, and its single-shot timer for the details
  // arrow, started by done. Either may be absent.
  void SetCompanions(platform::Label* detailString, platform::Timer* arrowTimer) {
    detailString_ = detailString;
    arrowTimer_ = arrowTimer;
  }

  // The redraw step: a tenth of the range, truncated.
  std::int32_t tenth = 0;

  // An indeterminate bar: hides the details caption, range 0, shown and redrawn.
  void start();
  // A bar from 0 to n, shown.
  void reset(std::int32_t n);
  // Moves the bar to k only when it is visible, k is a multiple of tenth (only 0 when tenth is
  // 0) and the range passes 48 rows.
  void increment(std::int32_t k);
  // Sets the value without any test and without redrawing.
  void incrementone(std::int32_t k);
  // Full and redrawn when the range passes 48 rows; then hidden, and the arrow timer fires once.
  void done();

  // The change code of a request to draw the bar at once.
  static constexpr platform::Prop kRedraw = static_cast<platform::Prop>(static_cast<int>(platform::Prop::Custom) + 2);

private:
  void Redraw() const { Notify(kRedraw); }
  platform::Label* detailString_ = nullptr;
  platform::Timer* arrowTimer_ = nullptr;
};
