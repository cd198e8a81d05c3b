#include "qt/progressbarview.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionProgressBar>

namespace qtui {

BusyProgressBar::BusyProgressBar(QWidget* parent) : QProgressBar(parent) {
  setTextVisible(false);
  frames_.setInterval(kFrameMs);
  connect(&frames_, &QTimer::timeout, this, [this] { update(); });
  clock_.start();
}

// The style's own busy animation repaints the bar and what lies under it at the screen's rate;
// this one repaints the bar alone, at its own frame rate, only while it is shown and busy.
void BusyProgressBar::Animate() {
  if (Busy() && isVisible()) {
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    if (!frames_.isActive()) frames_.start();
  } else {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    frames_.stop();
  }
}

bool BusyProgressBar::event(QEvent* e) {
  const bool handled = QProgressBar::event(e);
  switch (e->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Paint: Animate(); break;
    default: break;
  }
  return handled;
}

void BusyProgressBar::paintEvent(QPaintEvent* e) {
  if (!Busy()) {
    QProgressBar::paintEvent(e);
    return;
  }
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  QStyleOptionProgressBar option;
  initStyleOption(&option);
  style()->drawControl(QStyle::CE_ProgressBarGroove, &option, &p, this);
  // A block a quarter of the groove wide, sliding from left to right and starting again.
  const QRect groove = rect().adjusted(2, 2, -2, -2);
  const int block = std::max(4, groove.width() / 4);
  const qint64 phase = clock_.elapsed() % kSweepMs;
  const int x = groove.left() - block + static_cast<int>(phase * (groove.width() + block) / kSweepMs);
  p.setClipRect(groove);
  p.fillRect(QRect(x, groove.top(), block, groove.height()), palette().highlight());
}

ProgressBarView::ProgressBarView(platform::ProgressBar& m, QWidget* parent)
    : ControlView(m, new BusyProgressBar(parent)), m_(m) {}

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
