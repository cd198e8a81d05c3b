#pragma once
// The window model: owns its controls in creation order, raises the window events of the
// desktop framework, keeps the keyboard focus, and takes part in the desktop's window order.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/control.h"
#include "platform/event.h"
#include "platform/lifetoken.h"
#include "platform/menu.h"

namespace platform {

class Window;
namespace Desktop {
void BringToFront(Window& w);
void PlatformActivated(Window& w);
void PlatformDeactivated(Window& w);
}  // namespace Desktop

enum class WindowFrame { Document, Modal, Sheet, Floating, Plain };

enum class WindowProp { Title, Geometry, Visible, Frame, Controls, Focus, Modified, Repaint, Cursor, Limits, Owner };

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
  // The same while the user drags the size box: raises Resizing instead of Resized; the renderer
  // raises Resized once the drag has ended.
  void SetBoundsLive(int left, int top, int width, int height);
  // The sizes the user may resize the window to. A new limit applies at once: a window outside
  // it is resized to it (raising Resized). Where a minimum exceeds its maximum, the minimum holds.
  int MinWidth() const { return minWidth_; }
  int MinHeight() const { return minHeight_; }
  int MaxWidth() const { return maxWidth_; }
  int MaxHeight() const { return maxHeight_; }
  void SetMinWidth(int v) { SetLimits(v, minHeight_, maxWidth_, maxHeight_); }
  void SetMinHeight(int v) { SetLimits(minWidth_, v, maxWidth_, maxHeight_); }
  void SetMaxWidth(int v) { SetLimits(minWidth_, minHeight_, v, maxHeight_); }
  void SetMaxHeight(int v) { SetLimits(minWidth_, minHeight_, maxWidth_, v); }
  void SetLimits(int minWidth, int minHeight, int maxWidth, int maxHeight);
  WindowFrame Frame() const { return frame_; }
  void SetFrame(WindowFrame f);
  // The window a sheet belongs to, set by whoever shows the sheet: the sheet is modal to that
  // window only. A window's sheets lose their owner when it goes away.
  Window* Owner() const { return owner_; }
  void SetOwner(Window* owner);
  // Shows the window as a sheet of owner. It returns at once; the sheet's own buttons finish
  // the work.
  void ShowModalWithin(Window& owner);
  bool Modified() const { return modified_; }
  void SetModified(bool m);
  MouseCursor Cursor() const { return cursor_; }
  void SetCursor(MouseCursor c);

  bool Visible() const { return visible_; }
  // Opening runs the controls' Open events in creation order, then the window's Open, once;
  // the first Show opens the window, unless OpenHidden did already. A window that one of these
  // closes stays closed: it is neither shown nor brought to the front.
  void Show();
  // Opens the window as its first Show would, and leaves it hidden: a window that prepares
  // itself while hidden and is shown later. Does nothing once the window is open or closed.
  void OpenHidden();
  void Hide();
  bool IsOpen() const { return opened_ && !closed_; }
  // Asks CancelClose (appQuitting as given); when it does not refuse, raises Close, runs the
  // controls' closing steps (timers stop), hides the window and takes it off the desktop.
  // Returns true when the window closed. A Close asked for while one runs (from CancelClose or
  // from Close) raises nothing and returns at once: false while CancelClose may still refuse,
  // true once the close is decided. The window may be released or destroyed in its own
  // CancelClose or Close: the close then touches nothing of it afterwards.
  bool Close(bool appQuitting = false);
  bool IsClosed() const { return closed_; }
  // Asks the renderer to redraw the window's controls at once (the framework's UpdateNow); the
  // model itself draws nothing.
  void UpdateNow() { Changed.Notify(WindowProp::Repaint); }

  // Keyboard focus. Only a shown, enabled control of this window can have it; a control that
  // is hidden (itself, or with the pane or panel it lies on) or disabled while it has it hands
  // it on (see Control::SetVisible).
  Control* Focus() const { return focus_; }
  // reason: how the focus comes, which the control may follow (Control::FocusArriving).
  void SetFocus(Control* c, FocusReason reason = FocusReason::Other);
  void ClearFocus() { SetFocus(nullptr); }
  // Moves the focus to the next (or previous) shown, enabled control in sight that takes the
  // focus, in reading order of where the controls lie now (rows top to bottom, each row left to
  // right); tab indexes only order controls in the same place. With nothing focused, the first
  // field or list takes the focus, or the first pop-up or button where there is none. When no
  // other control can take it, a focused control that may keep it keeps it, and one that may
  // not (hidden, disabled) loses it. The user's Tab and Shift+Tab come with FocusReason::Tab.
  void FocusNext(bool backwards = false, FocusReason reason = FocusReason::Other);
  // Whether some of the control lies inside the window's content area, with a width and a
  // height: Tab never reaches a control that the layout puts wholly outside the window or gives
  // no size, so that no key changes what the user cannot see.
  bool InSight(const Control& c) const;
  // Called as controls hide or are disabled: a focused control that can no longer have the
  // focus hands it on as Tab would, to a field or list only.
  void RecheckFocus();

  // Lets code that runs the window's handlers learn that one of them destroyed the window.
  LifeToken::Watch Watched() const { return life_.Watched(); }

  // Whether a printout that reads what the window shows holds it (PrintoutHold): while it prints
  // the window takes no input, and no command reaches it or its controls (CommandRouter).
  bool HeldByPrintout() const { return printoutHolds_ > 0; }

  // A keystroke that no control of the window took, as the renderer reports it (the key as
  // TextField::TypeKey takes it). KeyDown is raised first and may swallow it; otherwise Return
  // (13) and Enter (3) press the first shown default button and Escape (27) the first shown
  // cancel button, as a click does (buttons on a pane not shown are passed over). A shown
  // default or cancel button takes its key even while disabled, and then nothing happens.
  // Returns whether the key was handled; a window that KeyDown closed or destroyed is done.
  // The keys of a tabbed dialog come before Return and Escape (TypePaneKey).
  bool TypeKey(const std::string& key);
  // The keys that turn the panes of a tabbed dialog on this platform, which the window takes
  // before its focused control does: Ctrl+Tab and Ctrl+Page Down show the next pane of its first
  // shown tab panel, Ctrl+Shift+Tab and Ctrl+Page Up the one before (TabPanel::TurnPane). The key
  // as TypeKey takes it, with Ctrl and Shift as Keyboard() holds them. True when a panel took it.
  bool TypePaneKey(const std::string& key);

  Event<void()> Open;
  Event<void()> Activate;
  Event<void()> Deactivate;
  Event<bool(bool appQuitting)> CancelClose;  // true refuses the close
  Event<void()> CloseEvent;                   // the window's Close event
  Event<void()> Resized;
  Event<void()> Resizing;
  Event<void()> Moved;
  // The last printout that held the window (PrintoutHold) let it go; raised from the event loop
  // once the printout's job has wound up.
  Event<void()> PrintoutEnded;
  Event<bool(const std::string& key)> KeyDown;  // true swallows the key

  // For renderers.
  Observers<WindowProp> Changed;
  // For renderers: a control was added after the window was first shown.
  Observers<Control&> ControlAdded;

private:
  friend void ReleaseLater(std::unique_ptr<Window> window);
  friend class PrintoutHold;
  friend void Desktop::BringToFront(Window& w);
  friend void Desktop::PlatformActivated(Window& w);
  friend void Desktop::PlatformDeactivated(Window& w);
  // Activate and Deactivate alternate: each is raised only when the other was raised last.
  void ActivateOnce();
  void DeactivateOnce();
  // After a sheet or modal window in front of this one hid: a focus that was handed on while the
  // dialog showed (its work disabled or hid the focused control for a moment) goes back to the
  // control focused when the window was deactivated, when that control can take it again, so
  // that the control that opened the dialog has the keyboard after it.
  void GiveFocusBack();
  void Place(int left, int top, int width, int height, bool live);
  enum class CloseStep { None, Asking, Decided };
  void Adopt(std::unique_ptr<Control> control);
  void ReleaseSheets();
  // The end of every close: the controls' closing steps, hidden, closed.
  void Shut();

  std::string name_;
  std::string title_;
  int left_ = 100, top_ = 100, width_ = 400, height_ = 300;
  WindowFrame frame_ = WindowFrame::Document;
  bool visible_ = false;
  bool opened_ = false;
  bool closed_ = false;
  bool modified_ = false;
  bool active_ = false;
  int printoutHolds_ = 0;
  int minWidth_ = 0, minHeight_ = 0, maxWidth_ = 32000, maxHeight_ = 32000;
  Window* owner_ = nullptr;
  std::vector<Window*> sheets_;  // windows whose owner this is
  MouseCursor cursor_ = MouseCursor::Arrow;
  CloseStep closing_ = CloseStep::None;
  Control* focus_ = nullptr;
  // The focus was last handed on (RecheckFocus) rather than chosen.
  bool focusHandedOn_ = false;
  // The focused control when the window was last deactivated.
  Control* focusOnLeaving_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  LifeToken life_;
};

// Discards a window that its own handlers still run on (a dialog discarded in its Close
// event): the window is closed at once without asking (its controls' closing steps run, it is
// hidden and the next window comes to the front), and destroyed after the current event
// returns, through the scheduler, as the renderer releases its widgets.
void ReleaseLater(std::unique_ptr<Window> window);

// Holds a window for a printout that reads it, from the printout's start to its end: the print
// job makes it and lets it go (Window::HeldByPrintout). The window may go first.
class PrintoutHold {
public:
  explicit PrintoutHold(Window& window);
  ~PrintoutHold();
  PrintoutHold(const PrintoutHold&) = delete;
  PrintoutHold& operator=(const PrintoutHold&) = delete;

private:
  Window& window_;
  LifeToken::Watch alive_;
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
// The platform gave the window the input (the window's host became the active window): another
// window comes to the front; the front window gets Activate again when the platform had taken
// the input from it (the user came back from another program).
void PlatformActivated(Window& w);
// The platform took the input from the window (another program, or another of the program's
// windows, became active): Deactivate, unless it was raised already.
void PlatformDeactivated(Window& w);
// Called by windows as they show, hide and go away.
void Register(Window& w);
void Unregister(Window& w);
// Raised after the order of windows changed (renderers raise their widgets).
Observers<>& OrderChanged();
// Raised after a printout began or ended to hold a window (renderers show the menus anew).
Observers<>& HoldChanged();
// Raised when a window opens (is shown for the first time), so that a renderer can host it.
Observers<Window&>& Opened();
// Raised as a window model is destroyed.
Observers<Window&>& Destroyed();
}  // namespace Desktop

}  // namespace platform
