#include "controls/window.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<Window*>& Order() {
  static std::vector<Window*> order;  // front first
  return order;
}
}  // namespace

Window::Window(std::string name) : name_(std::move(name)), title_(name_) {}

Window::~Window() {
  focus_ = nullptr;
  Desktop::Destroyed().Notify(*this);
  Desktop::Unregister(*this);
}

void Window::Adopt(std::unique_ptr<Control> control) {
  control->window_ = this;
  controls_.push_back(std::move(control));
  if (opened_) ControlAdded.Notify(*controls_.back());
  Changed.Notify(WindowProp::Controls);
}

Control* Window::Find(const std::string& name, int index) const {
  for (auto& c : controls_)
    if (c->Name() == name && (index < 0 || c->Index() == index)) return c.get();
  return nullptr;
}

void Window::SetTitle(std::string t) {
  if (t == title_) return;
  title_ = std::move(t);
  Changed.Notify(WindowProp::Title);
}

void Window::SetBounds(int left, int top, int width, int height) {
  width = std::clamp(width, MinWidth, std::max(MinWidth, MaxWidth));
  height = std::clamp(height, MinHeight, std::max(MinHeight, MaxHeight));
  const bool moved = left != left_ || top != top_;
  const int dw = width - width_, dh = height - height_;
  if (!moved && dw == 0 && dh == 0) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (dw != 0 || dh != 0) {
    // Locked edges keep their distance to the window's edges.
    for (auto& c : controls_) {
      int l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
      if (c->LockRight()) {
        if (c->LockLeft()) w += dw;
        else l += dw;
      }
      if (c->LockBottom()) {
        if (c->LockTop()) h += dh;
        else t += dh;
      }
      c->SetBounds(l, t, w, h);
    }
  }
  Changed.Notify(WindowProp::Geometry);
  if (moved) Moved();
  if (dw != 0 || dh != 0) Resized();
}

void Window::SetFrame(WindowFrame f) {
  if (f == frame_) return;
  frame_ = f;
  Changed.Notify(WindowProp::Frame);
}

void Window::SetModified(bool m) {
  if (m == modified_) return;
  modified_ = m;
  Changed.Notify(WindowProp::Modified);
}

void Window::OpenHidden() {
  if (closed_ || opened_) return;
  opened_ = true;
  for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->Opening();
  Open();
  Desktop::Opened().Notify(*this);
}

void Window::Show() {
  if (closed_) return;
  OpenHidden();
  if (!visible_) {
    visible_ = true;
    Changed.Notify(WindowProp::Visible);
  }
  Desktop::BringToFront(*this);
}

void Window::Hide() {
  if (!visible_) return;
  const bool wasFront = Desktop::Front() == this;
  visible_ = false;
  Desktop::Unregister(*this);
  Changed.Notify(WindowProp::Visible);
  if (wasFront) {
    Deactivate();
    if (Window* next = Desktop::Front()) next->Activate();
  }
}

bool Window::Close(bool appQuitting) {
  if (closed_) return true;
  if (CancelClose(appQuitting)) return false;
  CloseEvent();
  for (auto& c : controls_) c->Closing();
  Hide();
  closed_ = true;
  return true;
}

void Window::SetFocus(Control* c) {
  if (c == focus_) return;
  if (c && c->Parent() != this) return;
  Control* old = focus_;
  focus_ = c;
  if (old) old->LostFocus();
  if (focus_ == c && c) c->GotFocus();
  Changed.Notify(WindowProp::Focus);
}

void Window::FocusNext(bool backwards) {
  std::vector<Control*> order;
  for (auto& c : controls_)
    if (c->AcceptsFocus() && c->Shown() && c->Enabled() && c->TabStop()) order.push_back(c.get());
  if (order.empty()) return;
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
  auto it = std::find(order.begin(), order.end(), focus_);
  size_t pos;
  if (it == order.end()) pos = backwards ? order.size() - 1 : 0;
  else {
    size_t cur = static_cast<size_t>(it - order.begin());
    pos = backwards ? (cur + order.size() - 1) % order.size() : (cur + 1) % order.size();
  }
  SetFocus(order[pos]);
}

namespace Desktop {

Window* Front() { return Order().empty() ? nullptr : Order().front(); }

std::vector<Window*> Windows() { return Order(); }

void BringToFront(Window& w) {
  auto& order = Order();
  if (!order.empty() && order.front() == &w) return;
  Window* old = Front();
  std::erase(order, &w);
  order.insert(order.begin(), &w);
  if (old) old->Deactivate();
  w.Activate();
  OrderChanged().Notify();
}

void Register(Window& w) {
  auto& order = Order();
  if (std::find(order.begin(), order.end(), &w) == order.end()) order.push_back(&w);
}

void Unregister(Window& w) {
  auto& order = Order();
  auto before = order.size();
  std::erase(order, &w);
  if (order.size() != before) OrderChanged().Notify();
}

Observers<Window&>& Opened() {
  static Observers<Window&> observers;
  return observers;
}

Observers<Window&>& Destroyed() {
  static Observers<Window&> observers;
  return observers;
}

Observers<>& OrderChanged() {
  static Observers<> observers;
  return observers;
}

}  // namespace Desktop

}  // namespace platform
