#pragma once
// While a printout prints from a window, that window takes no input: its pages read what it
// shows. What ends the program gets through, and the quit stops the printout as its Cancel does
// (MPrinting::PrintingSystem::StopJobs): the Quit command's keys, the window's menubar, whose
// menus then offer Quit alone (MenuBarRenderer), and Ctrl+W and the close box (the window system's
// close requests are not held), which close the window as ever: the main window, the one that
// prints page by page, quits as it closes. The printout's progress takes its keys as any dialog,
// and the Quit command's keys as well, since it is where the keys are once the printout starts.
//
// Qt's window modality cannot do this: it drops every key, click and close request of a blocked
// window before any filter sees it, so a quit asked for in the window would be lost. The progress
// is therefore an ordinary window over the one that prints, which the hold keeps from input; the
// window stays the active one under its progress, as under a dialog.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class QKeyEvent;
class QMenu;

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
  // Whether the menu opens from the menubar of a held window.
  static bool HoldsMenu(const QMenu& menu);
  // What the keys typed in a held window or its progress may still do: the key's command when it
  // is Quit, run for the window of `keys`, or, where `closes`, Ctrl+W closing that window. True
  // when the key was one of them (a disabled Quit takes its key and does nothing). The menus set
  // it for their lifetime.
  using QuitKeys = std::function<bool(const QKeyEvent& event, QWidget* keys, bool closes)>;
  static void SetQuitKeys(QuitKeys keys);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // Whether a menu from the held window's menubar is open.
  bool MenuOpen() const;
  QPointer<QWidget> window_;
  QPointer<QWidget> progress_;
};

}  // namespace qtui
