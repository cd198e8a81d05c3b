#pragma once
// Shows a window model as a top-level QWidget with one view per control, placed at the model's
// geometry. The model's title, geometry, size limits, frame, owner, visibility and focus are
// pushed to the widget; the user's moves, resizes, activation, focus, close requests and the keys
// that no control takes go back to the model.
//
// A sheet (WindowFrame::Sheet with an owner) is a child window of its owner's host, modal to that
// window only and placed centred under its title; a modal window (WindowFrame::Modal) blocks the
// whole program. A window that hides while it has the input hands it to the model's front window.
//
// A document window carries the program's menubar at its top: the host is taller than the
// model's content area by the bar, and the controls lie on a content widget below it, so the
// model's geometry stays that of its content area. Dialogs and sheets have no bar.
//
// The user's drag of the size box reaches the model as Resizing at every step and as Resized
// once the size has rested for a moment, since the platform reports no end of the drag. Tab and
// Backtab follow the model's keyboard order.
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "platform/window.h"
#include "qt/controlview.h"

class QMenuBar;

namespace qtui {

// The menus that give a window its menubar (MenuBarRenderer, which comes later: its keys find
// the host of the window they were typed in).
class MenuBars {
public:
  virtual ~MenuBars() = default;
  // A menubar for one window, showing the menus.
  virtual QMenuBar* CreateMenuBar(QWidget* window) = 0;
};

class WindowHost : public QWidget, public ControlViews {
  Q_OBJECT
public:
  // With menus, a window that is not a dialog or a sheet shows their menubar.
  explicit WindowHost(platform::Window& model, MenuBars* menus = nullptr, QWidget* parent = nullptr);
  ~WindowHost() override;

  platform::Window& Model() const { return model_; }
  // A control hidden when the window was made gets its view when it first shows, or when asked
  // for here.
  ControlView* ViewOf(const platform::Control& control) const override;
  // The host that shows the window model, or nullptr.
  static WindowHost* Of(const platform::Window& window);
  // The model is going away: the host lets go of it and of its controls and hides. The host
  // itself may then be deleted later, once the event that destroyed the model has returned.
  void Detach();
  // The keys come back from a part of the window that is no control (its menubar): the widget of
  // the model's focused control takes the focus (becomes the window's focused widget while the
  // window is inactive), or no widget has it when no control has. Nothing once the model has gone.
  void KeysBackToFocusedControl();
  // The window's menubar, or nullptr.
  QMenuBar* MenuBar() const { return menuBar_; }
  // Height of the menubar above the content area; 0 without one.
  int BarHeight() const;
  // How long the size must rest before a drag counts as ended.
  static constexpr int kResizeRestMs = 150;

protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;
  bool focusNextPrevChild(bool next) override;

private:
  // A control added to the shown window: its view, with the one-line fields raised over it.
  void AddView(platform::Control& control);
  // Makes and keeps the control's view; false for a kind that has none.
  bool KeepView(platform::Control& control);
  // A control out of sight waits for its view until it shows.
  void WaitToShow(platform::Control& control);
  // Makes the view of a waiting control, stacked where it would lie had it been made with the
  // window: the controls in their order, the one-line fields over the rest.
  ControlView* ShowWaiting(const platform::Control& control) const;
  void RaiseFieldsOnTop();
  void SyncWindow(platform::WindowProp p);
  // Gives the widget of the model's focused control the keyboard focus (the window's focus
  // widget while the window is hidden or inactive).
  void PushFocus();
  void SyncParent();
  void SyncLimits();
  void PlaceSheet();
  // Moves a shown top-level window (frame, menubar and all) wholly into the available area of
  // its screen, shortening it first where it is taller than that area and its limits allow.
  void KeepOnScreen();
  void GiveInputBack();
  // The model's content area as the host's geometry, and back.
  void PushGeometry();
  void PullGeometry(bool live);

  platform::Window& model_;
  QWidget* content_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QTimer resizeRest_;
  // In the model's order of controls.
  mutable std::vector<std::unique_ptr<ControlView>> views_;
  // The controls without a view yet, with the observer that waits for each to show.
  struct Waiting {
    platform::Control* control;
    int observer;
  };
  mutable std::map<const platform::Control*, Waiting> waiting_;
  int windowObserver_ = 0;
  int addObserver_ = 0;
  bool syncing_ = false;
  bool detached_ = false;
};

}  // namespace qtui
