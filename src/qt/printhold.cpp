#include "qt/printhold.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace qtui {

namespace {

std::vector<PrintHold*>& Registry() {
  static std::vector<PrintHold*> holds;
  return holds;
}

// What the user does to a window, as opposed to what the window system or the program tells it:
// its painting, size, activation, focus and close requests are not held.
bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    default: return false;
  }
}

bool IsPointer(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove || type == QEvent::Wheel;
}

bool InMenuBar(const QWidget& widget) {
  for (const QWidget* w = &widget; w && !w->isWindow(); w = w->parentWidget())
    if (qobject_cast<const QMenuBar*>(w)) return true;
  return false;
}

}  // namespace

PrintHold::PrintHold(QWidget* window, QWidget* progress) : window_(window), progress_(progress) {
  Registry().push_back(this);
  qApp->installEventFilter(this);
}

PrintHold::~PrintHold() {
  std::erase(Registry(), this);
  if (qApp) qApp->removeEventFilter(this);
}

bool PrintHold::Holds(const QWidget* window) {
  const std::vector<PrintHold*>& holds = Registry();
  return window &&
         std::any_of(holds.begin(), holds.end(), [window](const PrintHold* h) { return h->window_ == window; });
}

QWidget* PrintHold::ProgressOver(const QWidget* window) {
  for (const PrintHold* hold : Registry())
    if (window && hold->window_ == window && hold->progress_ && hold->progress_->isVisible()) return hold->progress_;
  return nullptr;
}

bool PrintHold::IsProgress(const QWidget* window) {
  const std::vector<PrintHold*>& holds = Registry();
  return window && std::any_of(holds.begin(), holds.end(),
                               [window](const PrintHold* h) { return h->progress_ && h->progress_ == window; });
}

void PrintHold::KeysToProgress() {
  if (!progress_ || !progress_->isVisible()) return;
  progress_->raise();
  progress_->activateWindow();
}

// A click or the wheel is held as it reaches the window, before Qt gives the focus to the widget
// under it; keys reach the widget that has the focus.
bool PrintHold::eventFilter(QObject* watched, QEvent* event) {
  if (!window_) return false;
  // The window itself may get the keyboard: a menu of its that closes leaves the keyboard with it,
  // and a window manager gives it the keyboard when the user brings it to the front (its title
  // bar, a window switcher). The keyboard goes back to the progress once no menu is open.
  if ((event->type() == QEvent::Hide && qobject_cast<QMenu*>(watched)) ||
      (event->type() == QEvent::WindowActivate && watched == window_)) {
    QTimer::singleShot(0, this, [this] {
      if (QApplication::activePopupWidget() || QApplication::activeWindow() != window_) return;
      KeysToProgress();
    });
  }
  if (!IsInput(event->type())) return false;
  if (watched == window_->windowHandle() && IsPointer(event->type())) {
    const QWidget* at = window_->childAt(static_cast<QSinglePointEvent*>(event)->position().toPoint());
    if (at && InMenuBar(*at)) return false;
    if (event->type() == QEvent::MouseButtonPress) KeysToProgress();
    return true;
  }
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != window_) return false;
  // A command key goes on to the menus, which answer it as the model enables its command.
  if (event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier))
    return false;
  // The menubar takes its keys and clicks.
  return !InMenuBar(*widget);
}

}  // namespace qtui
