#include "qt/progressbarview.h"

#include <QProgressBar>

namespace qtui {

ProgressBarView::ProgressBarView(platform::ProgressBar& m, QWidget* parent)
    : ControlView(m, new QProgressBar(parent)), m_(m) {
  static_cast<QProgressBar*>(Widget())->setTextVisible(false);
}

void ProgressBarView::Sync(platform::Prop p) {
  if (p == platform::Prop::Range || p == platform::Prop::Value) {
    auto* w = static_cast<QProgressBar*>(Widget());
    w->setRange(0, m_.Maximum());
    w->setValue(m_.Value());
  } else {
    ControlView::Sync(p);
  }
}

}  // namespace qtui
