/*
 * Stores a control's properties and tells observers of changes through Changed. Most setters
 * return early on an equal value, and otherwise store first and notify last, so that an observer
 * reads the new state; SetLocks only stores. The focus itself is kept by the window, which is
 * asked to recheck it when the control is hidden or disabled.
 */
#include "platform/control.h"

#include "platform/kinds.h"
#include "platform/window.h"

namespace platform {

Control::Control(std::string name, int index) : name_(std::move(name)), index_(index) {}

Control::~Control() {
  // Keeps the window's focus from pointing at a destroyed control.
  if (window_ && window_->Focus() == this) window_->ClearFocus();
}

void Control::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify(Prop::Geometry);
}

void Control::SetLocks(bool left, bool top, bool right, bool bottom) {
  lockLeft_ = left;
  lockTop_ = top;
  lockRight_ = right;
  lockBottom_ = bottom;
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  // Hiding a panel hides the controls on its panes too.
  if (!v && window_) window_->RecheckFocus();
  Notify(Prop::Visible);
}

void Control::SetPanel(TabPanel* panel, int pane) {
  // A panel placed on itself would make Shown call itself without end.
  if (panel == this) return;
  panel_ = panel;
  pane_ = pane;
  // visible_ has not changed, but Shown may now answer differently.
  Notify(Prop::Visible);
}

bool Control::Shown() const {
  if (!visible_) return false;
  if (!panel_) return true;
  // Panels are followed outward: a control on pane 1 of an inner panel shows only if the inner
  // panel's value is 1 and that panel is itself shown.
  return panel_->Value() == pane_ && panel_->Shown();
}

void Control::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  if (!v && window_) window_->RecheckFocus();
  Notify(Prop::Enabled);
}

void Control::SetHelpTag(std::string tag) {
  if (tag == helpTag_) return;
  helpTag_ = std::move(tag);
  Notify(Prop::HelpTag);
}

void Control::SetTabIndex(int v) {
  if (v == tabIndex_) return;
  tabIndex_ = v;
  Notify(Prop::TabOrder);
}

void Control::SetTabStop(bool v) {
  if (v == tabStop_) return;
  tabStop_ = v;
  Notify(Prop::TabOrder);
}

void Control::SetTextFont(platform::Font f) {
  if (f == font_) return;
  font_ = std::move(f);
  Notify(Prop::Font);
}

bool Control::HasFocus() const { return window_ && window_->Focus() == this; }

void Control::SetFocus() {
  if (window_) window_->SetFocus(this);
}

}  // namespace platform
