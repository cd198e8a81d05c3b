#include "qt/focusring.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QTabBar>
#include <algorithm>
#include <cmath>

namespace qtui {

namespace {
// The relative luminance of a colour in the sRGB space.
double RelativeLuminance(const QColor& c) {
  auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FocusRingColor(const QPalette& palette) {
  const QColor window = palette.color(QPalette::Window);
  // What a ring is drawn over: the backgrounds, the outline the style draws round fields and
  // buttons (the window's colour darkened), and a selected row.
  const QColor beside[] = {window,
                           window.darker(140),
                           palette.color(QPalette::Base),
                           palette.color(QPalette::AlternateBase),
                           palette.color(QPalette::Button),
                           palette.color(QPalette::Highlight)};
  const bool light = RelativeLuminance(window) >= 0.5;
  QColor ring = palette.color(QPalette::Highlight);
  for (int step = 0; step < 50; ++step) {
    double least = 21;
    for (const QColor& c : beside) least = std::min(least, ContrastRatio(ring, c));
    if (least >= kFocusRingContrast) break;
    ring = light ? ring.darker(115) : ring.lighter(115);
  }
  return ring;
}

void DrawFocusRing(QPainter& painter, const QRect& rect, const QPalette& palette) {
  const int w = std::min({kFocusRingWidth, rect.width() / 2, rect.height() / 2});
  if (w <= 0) return;
  const QColor color = FocusRingColor(palette);
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), color);
  painter.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), color);
  painter.fillRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w), color);
  painter.fillRect(QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w), color);
}

void DrawRoundFocusRing(QPainter& painter, const QRect& face, const QPalette& palette) {
  // The face's outline runs along the edges of the pixels it covers.
  const QRectF outline(face);
  const double gap = kRoundRingReach - kFocusRingWidth;
  QPainterPath ring;
  ring.setFillRule(Qt::OddEvenFill);
  ring.addEllipse(outline.adjusted(-kRoundRingReach, -kRoundRingReach, kRoundRingReach, kRoundRingReach));
  ring.addEllipse(outline.adjusted(-gap, -gap, gap, gap));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(ring, FocusRingColor(palette));
  painter.restore();
}

FocusRing::FocusRing(QWidget* target, std::function<bool()> round)
    : QWidget(target), target_(target), round_(std::move(round)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  target->installEventFilter(this);
  if (auto* bar = qobject_cast<QTabBar*>(target))
    QObject::connect(bar, &QTabBar::currentChanged, this, [this] { update(); });
  // A ring drawn from the target's parent goes with the target (one drawn from the target goes
  // with it before this is heard).
  QObject::connect(target, &QObject::destroyed, this, [this] {
    hide();
    deleteLater();
  });
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched != target_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn: {
      const bool round = round_ && round_() && target_->parentWidget();
      QWidget* home = round ? target_->parentWidget() : target_.data();
      if (parentWidget() != home) setParent(home);
      Place();
      raise();
      show();
      break;
    }
    case QEvent::FocusOut:
    case QEvent::Hide: hide(); break;
    case QEvent::Move:
    case QEvent::Resize: Place(); break;
    default: break;
  }
  return false;
}

void FocusRing::Place() {
  if (parentWidget() == target_)
    setGeometry(target_->rect());
  else
    setGeometry(target_->geometry().adjusted(-kRoundRingReach, -kRoundRingReach, kRoundRingReach, kRoundRingReach));
}

void FocusRing::paintEvent(QPaintEvent*) {
  if (!target_) return;
  QPainter painter(this);
  if (parentWidget() != target_) {
    DrawRoundFocusRing(painter, rect().adjusted(kRoundRingReach, kRoundRingReach, -kRoundRingReach, -kRoundRingReach),
                       target_->palette());
    return;
  }
  QRect ring = rect();
  if (auto* bar = qobject_cast<QTabBar*>(target_.data())) ring = bar->tabRect(bar->currentIndex());
  DrawFocusRing(painter, ring, target_->palette());
}

}  // namespace qtui
