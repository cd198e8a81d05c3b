#pragma once
// The view of a progress bar model: a bar without text whose range and value follow the model.
// A range of 0 is the indeterminate (busy) bar.
#include "controls/kinds.h"
#include "qt/controlview.h"

namespace qtui {

class ProgressBarView : public ControlView {
public:
  ProgressBarView(platform::ProgressBar& m, QWidget* parent);

protected:
  void Sync(platform::Prop p) override;

private:
  platform::ProgressBar& m_;
};

}  // namespace qtui
