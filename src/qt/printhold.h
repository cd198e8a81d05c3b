#pragma once
// While a printout prints from a window, that window takes no input: its pages read what it
// shows. The model holds the window's commands meanwhile (platform::PrintoutHold: its menus offer
// Quit alone); this hold keeps the user's keys, clicks and wheel from the window. Its menubar, and
// the menus open from it, take their clicks and keys, and a command key typed in the window goes
// to the menus (MenuBarRenderer), which run only what the model enables and drop the rest. Ctrl+W
// and the close box (the window system's close requests are not held) close the window as ever:
// the main window, the one that prints page by page, quits as it closes.
//
// The printout's progress shows over the window and takes the keyboard: Escape and its Cancel
// stop the printout, and so do Ctrl+W and its close box; the menus' keys work there as in the
// window (Ctrl+Q quits). A click held in the window, a menu of the window's that closes, and the
// window brought to the front by the window manager give the keyboard back to the progress.
//
// Qt's window modality cannot do this: it drops every key, click and close request of a blocked
// window before any filter sees it, so a quit asked for in the window would be lost. The progress
// is therefore an ordinary window over the one that prints, which the hold keeps from input; the
// window stays the active one in the model under its progress, as under a dialog.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace qtui {

class PrintHold : public QObject {
public:
  // Holds `window` while the hold lives; `progress` is the printout's progress over it.
  PrintHold(QWidget* window, QWidget* progress);
  ~PrintHold() override;
  PrintHold(const PrintHold&) = delete;
  PrintHold& operator=(const PrintHold&) = delete;

  // Whether a printout holds the window.
  static bool Holds(const QWidget* window);
  // The progress shown over a held window, or nullptr.
  static QWidget* ProgressOver(const QWidget* window);
  // Whether the window is the progress of a printout.
  static bool IsProgress(const QWidget* window);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The progress, shown, takes the keyboard.
  void KeysToProgress();
  QPointer<QWidget> window_;
  QPointer<QWidget> progress_;
};

}  // namespace qtui
