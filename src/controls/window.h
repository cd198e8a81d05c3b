#pragma once
// The window model: owns its controls in creation order, raises the window events of the
// desktop framework, keeps the keyboard focus, and takes part in the desktop's window order.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "controls/control.h"
#include "controls/event.h"
#include "controls/menu.h"

namespace platform {

enum class WindowFrame { Document, Modal, Sheet, Floating, Plain };

enum class WindowProp { Title, Geometry, Visible, Frame, Controls, Focus, Modified, Repaint };

class Window : public MenuResponder {
public:
  explicit Window(std::string name);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& Name() const { return name_; }

  // Creates a control owned by the window; controls keep their creation order.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    static_assert(std::is_base_of_v<Control, T>);
    auto control = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *control;
    Adopt(std::move(control));
    return ref;
  }
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  // The control with this name and array index (-1 for a single control), or nullptr.
  Control* Find(const std::string& name, int index = -1) const;

  const std::string& Title() const { return title_; }
  void SetTitle(std::string t);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Moves and sizes the content area; raises Resized when the size changed, Moved when the
  // position did, and moves locked controls with the right and bottom edges.
  void SetBounds(int left, int top, int width, int height);
  int MinWidth = 0, MinHeight = 0, MaxWidth = 32000, MaxHeight = 32000;
  WindowFrame Frame() const { return frame_; }
  void SetFrame(WindowFrame f);
  bool Modified() const { return modified_; }
  void SetModified(bool m);

  bool Visible() const { return visible_; }
  // Opening runs the controls' Open events in creation order, then the window's Open, once;
  // the first Show opens the window, unless OpenHidden did already.
  void Show();
  // Opens the window as its first Show would, and leaves it hidden: a window that prepares
  // itself while hidden and is shown later. Does nothing once the window is open or closed.
  void OpenHidden();
  void Hide();
  bool IsOpen() const { return opened_ && !closed_; }
  // Asks CancelClose (appQuitting as given); when it does not refuse, raises Close, hides the
  // window and takes it off the desktop. Returns true when the window closed.
  bool Close(bool appQuitting = false);
  bool IsClosed() const { return closed_; }
  // Asks the renderer to redraw the window's controls at once (the framework's UpdateNow); the
  // model itself draws nothing.
  void UpdateNow() { Changed.Notify(WindowProp::Repaint); }

  // Keyboard focus.
  Control* Focus() const { return focus_; }
  void SetFocus(Control* c);
  void ClearFocus() { SetFocus(nullptr); }
  // Moves the focus to the next (or previous) visible, enabled control that takes the focus,
  // in tab order.
  void FocusNext(bool backwards = false);

  Event<void()> Open;
  Event<void()> Activate;
  Event<void()> Deactivate;
  Event<bool(bool appQuitting)> CancelClose;  // true refuses the close
  Event<void()> CloseEvent;                   // the window's Close event
  Event<void()> Resized;
  Event<void()> Moved;
  Event<bool(const std::string& key)> KeyDown;  // true swallows the key

  // For renderers.
  Observers<WindowProp> Changed;
  // For renderers: a control was added after the window was first shown.
  Observers<Control&> ControlAdded;

private:
  void Adopt(std::unique_ptr<Control> control);

  std::string name_;
  std::string title_;
  int left_ = 100, top_ = 100, width_ = 400, height_ = 300;
  WindowFrame frame_ = WindowFrame::Document;
  bool visible_ = false;
  bool opened_ = false;
  bool closed_ = false;
  bool modified_ = false;
  Control* focus_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
};

// The program's windows in front-to-back order, as the desktop shows them.
namespace Desktop {
// The front visible window, or nullptr.
Window* Front();
// Visible windows, front first.
std::vector<Window*> Windows();
// Brings the window to the front (shows it when hidden), raising Deactivate on the old front
// window and Activate on the new one.
void BringToFront(Window& w);
// Called by windows as they show, hide and go away.
void Register(Window& w);
void Unregister(Window& w);
// Raised after the order of windows changed (renderers raise their widgets).
Observers<>& OrderChanged();
// Raised when a window opens (is shown for the first time), so that a renderer can host it.
Observers<Window&>& Opened();
// Raised as a window model is destroyed.
Observers<Window&>& Destroyed();
}  // namespace Desktop

}  // namespace platform
