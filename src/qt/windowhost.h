#pragma once
// Shows a window model as a top-level QWidget with one view per control, placed at the model's
// geometry. The model's title, geometry, size limits, frame, owner, visibility and focus are
// pushed to the widget; the user's moves, resizes, activation, focus, close requests and the keys
// that no control takes go back to the model.
//
// A sheet (WindowFrame::Sheet with an owner) is a child window of its owner's host, modal to that
// window only and placed centred under its title; a modal window (WindowFrame::Modal) blocks the
// whole program. A window that hides while it has the input hands it to the model's front window.
#include <QWidget>
#include <memory>
#include <vector>

#include "controls/window.h"
#include "qt/controlview.h"

namespace qtui {

class WindowHost : public QWidget {
  Q_OBJECT
public:
  explicit WindowHost(platform::Window& model, QWidget* parent = nullptr);
  ~WindowHost() override;

  platform::Window& Model() const { return model_; }
  // The view of a control of the window, or nullptr.
  ControlView* ViewOf(const platform::Control& control) const;
  // The host that shows the window model, or nullptr.
  static WindowHost* Of(const platform::Window& window);
  // The model is going away: the host lets go of it and of its controls and hides. The host
  // itself may then be deleted later, once the event that destroyed the model has returned.
  void Detach();

protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;

private:
  void AddView(platform::Control& control);
  void SyncWindow(platform::WindowProp p);
  void SyncParent();
  void SyncLimits();
  void PlaceSheet();
  void GiveInputBack();

  platform::Window& model_;
  std::vector<std::unique_ptr<ControlView>> views_;
  int windowObserver_ = 0;
  int addObserver_ = 0;
  bool syncing_ = false;
  bool detached_ = false;
};

}  // namespace qtui
