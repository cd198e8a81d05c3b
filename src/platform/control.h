#pragma once
// The base of every control model: what a widget of the desktop framework holds (geometry,
// visibility, enabling, help tag, tab order, font) and a change channel for the renderer.
#include <string>
#include <string_view>

#include "base/color.h"
#include "platform/event.h"
#include "platform/menu.h"

namespace platform {

class Window;
class TabPanel;

// What changed, for the renderer. Kinds of control add their own codes from Custom upward.
enum class Prop {
  Geometry,
  Visible,
  Enabled,
  HelpTag,
  TabOrder,
  Font,
  Caption,
  Text,
  Selection,
  ReadOnly,
  BackColor,
  TextColor,
  Value,
  Rows,
  ListIndex,
  Cells,
  Columns,
  Range,
  Limit,
  ScrollPosition,
  Custom = 100,
};

struct Font {
  std::string name = "System";
  double size = 0;  // points; 0 is the system's size
  bool bold = false;
  bool italic = false;
  bool operator==(const Font&) const = default;
};

// How the keyboard focus came to a control: the user's Tab or Shift+Tab, or any other way (a
// click, the window's activation, a dialog that closed giving it back, the window's own code).
enum class FocusReason { Other, Tab };

// The mouse pointer, over a window or carried by a drag.
enum class MouseCursor { Arrow, PointingHand };

class Control : public MenuResponder {
public:
  // name: the control's name on its window form; index: its place in a control array, or -1.
  explicit Control(std::string name, int index = -1);
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // The kind of control, for the renderer ("Label", "TextField", "NumberField" ...).
  virtual std::string_view Kind() const = 0;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  Window* Parent() const { return window_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  void SetBounds(int left, int top, int width, int height);

  // Which edges keep their distance to the window's edges when it is resized.
  bool LockLeft() const { return lockLeft_; }
  bool LockTop() const { return lockTop_; }
  bool LockRight() const { return lockRight_; }
  bool LockBottom() const { return lockBottom_; }
  void SetLocks(bool left, bool top, bool right, bool bottom);

  bool Visible() const { return visible_; }
  // Hiding or disabling the focused control moves the focus on as Tab would, or to nothing
  // when no other control can take it.
  void SetVisible(bool v);
  // A control placed on a pane of a tab panel shows only while that pane is the panel's value;
  // its own Visible property stays as it was set.
  void SetPanel(TabPanel* panel, int pane);
  TabPanel* Panel() const { return panel_; }
  int PanelIndex() const { return pane_; }
  // Visible, and on the pane now shown of every tab panel it lies on.
  bool Shown() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // Whether the user's input reaches the control: a hidden (not shown) or disabled control
  // ignores typing, paste and clicks, whatever a renderer sends.
  bool TakesInput() const { return enabled_ && Shown(); }
  const std::string& HelpTag() const { return helpTag_; }
  void SetHelpTag(std::string tag);
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int v);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v);
  const platform::Font& TextFont() const { return font_; }
  void SetTextFont(platform::Font f);

  // Whether the control can take the keyboard focus at all (text fields, lists, pop-ups, push
  // buttons, disclosure triangles).
  virtual bool AcceptsFocus() const { return false; }
  // Whether only the keyboard gives the control the focus: a click operates a pop-up or a button
  // and leaves the focus where it was; Tab reaches it in reading order (Window::FocusNext).
  virtual bool FocusFromKeysOnly() const { return false; }
  // A keystroke of the user while the control has the focus, for the kinds that the keyboard
  // operates (a pop-up's arrows, a button's Space), as TextField::TypeKey names keys. True when
  // the control took the key; a control that takes no input (hidden, disabled) takes none.
  virtual bool OperateKey(const std::string& key) {
    (void)key;
    return false;
  }

  // The window calls these as it opens and as it closes. Kinds of control with steps of their
  // own at those moments override them; opening raises Open by default, closing does nothing.
  virtual void Opening() { Open(); }
  virtual void Closing() {}
  bool HasFocus() const;
  void SetFocus();

  Event<void()> GotFocus;
  Event<void()> LostFocus;
  Event<void()> MouseEnter;
  Event<void()> MouseExit;
  Event<void()> Open;

  // Property changes, for renderers and watching tests.
  Observers<Prop> Changed;

protected:
  void Notify(Prop p) const { Changed.Notify(p); }
  // The control has just taken the focus, before its GotFocus is raised. Kinds whose state
  // follows how the focus came (a field entered by Tab selects its text) override it.
  virtual void FocusArriving(FocusReason reason) { (void)reason; }

private:
  friend class Window;
  friend class TabPanel;
  std::string name_;
  int index_;
  Window* window_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 80, height_ = 22;
  bool lockLeft_ = true, lockTop_ = true, lockRight_ = false, lockBottom_ = false;
  bool visible_ = true;
  TabPanel* panel_ = nullptr;
  int pane_ = 0;
  bool enabled_ = true;
  std::string helpTag_;
  int tabIndex_ = 0;
  bool tabStop_ = true;
  platform::Font font_;
};

}  // namespace platform
