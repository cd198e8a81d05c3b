#include "qt/printhold.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace qtui {

namespace {

std::vector<PrintHold*>& Registry() {
  static std::vector<PrintHold*> holds;
  return holds;
}

PrintHold::QuitKeys& QuitKeysOfMenus() {
  static PrintHold::QuitKeys keys;
  return keys;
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

bool PrintHold::HoldsMenu(const QMenu& menu) {
  for (const PrintHold* hold : Registry()) {
    if (!hold->window_) continue;
    for (const QMenuBar* bar : hold->window_->findChildren<QMenuBar*>())
      if (bar->activeAction() && bar->activeAction() == menu.menuAction()) return true;
  }
  return false;
}

void PrintHold::SetQuitKeys(QuitKeys keys) { QuitKeysOfMenus() = std::move(keys); }

bool PrintHold::MenuOpen() const {
  for (const QMenuBar* bar : window_->findChildren<QMenuBar*>())
    if (const QAction* title = bar->activeAction(); title && title->menu() && title->menu()->isVisible()) return true;
  return false;
}

// A click or the wheel is held as it reaches the window, before Qt gives the focus to the widget
// under it; keys reach the widget that has the focus.
bool PrintHold::eventFilter(QObject* watched, QEvent* event) {
  if (!window_ || !IsInput(event->type())) return false;
  if (watched == window_->windowHandle() && IsPointer(event->type())) {
    const QWidget* at = window_->childAt(static_cast<QSinglePointEvent*>(event)->position().toPoint());
    return !at || !InMenuBar(*at);
  }
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  const bool inWindow = widget->window() == window_;
  const bool inBar = inWindow && InMenuBar(*widget);
  // The menubar, and the menus open from it, take their keys and clicks; a command key there or
  // anywhere in the window runs only when it quits or closes.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool command = key->modifiers() & Qt::ControlModifier;
    // The progress is a dialog, which takes no menu keys: the Quit command's keys there quit as
    // in the window it prints from. Its other keys are its own (Escape cancels the printout).
    if (command && progress_ && widget->window() == progress_) {
      const QuitKeys keys = QuitKeysOfMenus();
      return keys && keys(*key, window_, false);
    }
    const bool inMenu = !inWindow && qobject_cast<QMenu*>(widget) && MenuOpen();
    if (!(inWindow && (!inBar || command)) && !(inMenu && command)) return false;
    // The command may end this hold, and the program.
    const QuitKeys keys = QuitKeysOfMenus();
    if (keys) keys(*key, widget, true);
    return true;
  }
  return inWindow && !inBar;
}

}  // namespace qtui
