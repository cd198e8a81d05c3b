#pragma once
// One of Qt's own dialogs (an alert, page setup, print, save file) opens over the window the user
// chose its command in: that window has the keyboard again once the dialog closes, whatever the
// window system does with the input of a window that goes away (without a window manager, or
// offscreen, it goes nowhere). A dialog that follows another at once (the print dialog after the
// page setup it asked for) comes back to the same window, which the window system may not have
// made active again yet.
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace qtui {

class KeysComeBack {
public:
  KeysComeBack() : window_(QApplication::activeWindow()) {
    if (!window_ && LastWindow() && LastWindow()->isVisible()) window_ = LastWindow();
  }
  // Another modal window that is still open (not the one the dialog came over) keeps the keys.
  ~KeysComeBack() {
    if (!window_ || !window_->isVisible()) return;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window_) return;
    LastWindow() = window_;
    window_->activateWindow();
  }
  KeysComeBack(const KeysComeBack&) = delete;
  KeysComeBack& operator=(const KeysComeBack&) = delete;
  // The window the dialog belongs to, nullptr when none was active.
  QWidget* Window() const { return window_; }

private:
  // The window the last dialog gave the keyboard back to.
  static QPointer<QWidget>& LastWindow() {
    static QPointer<QWidget> window;
    return window;
  }
  QPointer<QWidget> window_;
};

}  // namespace qtui
