#pragma once
// The view of a progress bar model: a bar without text whose range and value follow the model.
// A range of 0 is the indeterminate (busy) bar.
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

#include "platform/kinds.h"
#include "qt/controlview.h"

namespace qtui {

// A progress bar whose busy state (range 0) is a block sliding along the groove. It repaints
// only itself, opaquely, once per animation frame while it is shown, and not at all otherwise.
class BusyProgressBar : public QProgressBar {
public:
  explicit BusyProgressBar(QWidget* parent);
  // Milliseconds between two frames of the busy animation.
  static constexpr int kFrameMs = 40;
  // Milliseconds the block takes to cross the groove.
  static constexpr int kSweepMs = 1600;

protected:
  void paintEvent(QPaintEvent* e) override;
  bool event(QEvent* e) override;

private:
  bool Busy() const { return minimum() == 0 && maximum() == 0; }
  void Animate();
  QTimer frames_;
  QElapsedTimer clock_;
};

class ProgressBarView : public ControlView {
public:
  ProgressBarView(platform::ProgressBar& m, QWidget* parent);

protected:
  void Sync(platform::Prop p) override;

private:
  platform::ProgressBar& m_;
};

}  // namespace qtui
