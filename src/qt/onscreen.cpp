#include "qt/onscreen.h"

#include <QScreen>
#include <QWidget>

namespace qtui {

void MoveOntoScreen(QWidget& window) {
  if (!window.screen()) return;
  const QRect area = window.screen()->availableGeometry();
  QRect moved = window.frameGeometry();
  if (moved.right() > area.right()) moved.moveRight(area.right());
  if (moved.left() < area.left()) moved.moveLeft(area.left());
  if (moved.bottom() > area.bottom()) moved.moveBottom(area.bottom());
  // Last, so that the title bar stays reachable when the window cannot fit.
  if (moved.top() < area.top()) moved.moveTop(area.top());
  if (moved.topLeft() != window.frameGeometry().topLeft()) window.move(moved.topLeft());
}

}  // namespace qtui
