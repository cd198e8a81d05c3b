#include "platform/window.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "base/startvalues.h"
#include "platform/focushandon.h"
#include "platform/keyboard.h"
#include "platform/kinds.h"
#include "platform/services.h"

namespace platform {

namespace {

bool gHandingOn = false;
// Put back before every test (base/startvalues.h).
const StartValues kStart{gHandingOn};
std::vector<Window*>& Order() {
  static std::vector<Window*> order;  // front first
  return order;
}

// Where a control stands in reading order: its row, then its left edge (then its top, for a
// column of controls beside a tall one). Rows run top to bottom: a control joins the row of the
// control above it when its middle lies above that control's bottom edge, so that a pop-up and a
// field a pixel or two apart in height share a row.
struct WindowReadingPlace {
  int row = 0;
  int left = 0;
  int top = 0;
  bool operator<(const WindowReadingPlace& o) const {
    return row != o.row ? row < o.row : left != o.left ? left < o.left : top < o.top;
  }
};

std::map<const Control*, WindowReadingPlace> WindowReadingPlaces(const std::vector<Control*>& controls) {
  std::vector<Control*> byTop = controls;
  std::stable_sort(byTop.begin(), byTop.end(), [](const Control* a, const Control* b) {
    return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
  });
  std::map<const Control*, WindowReadingPlace> places;
  int row = -1, rowBottom = 0;
  for (const Control* c : byTop) {
    // A tab panel stands where the keyboard reaches it, on its row of tabs above its panes.
    const int height = dynamic_cast<const TabPanel*>(c) ? std::min(c->Height(), TabPanel::kTabRowHeight) : c->Height();
    if (row < 0 || c->Top() + height / 2 >= rowBottom) {
      ++row;
      rowBottom = c->Top() + height;
    }
    places[c] = {row, c->Left(), c->Top()};
  }
  return places;
}

// The Tab order of a window is the reading order of the controls Tab reaches, fields, lists,
// pop-ups and buttons alike, as they lie now: a calculation or a language that moves a control
// moves it in the Tab cycle too, whatever tab index it was given where it lay before. Controls
// in the same place keep the order of their tab indexes, then of their creation.
std::vector<Control*> WindowTabOrder(std::vector<Control*> controls) {
  std::stable_sort(controls.begin(), controls.end(),
                   [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
  const auto places = WindowReadingPlaces(controls);
  std::stable_sort(controls.begin(), controls.end(),
                   [&places](Control* a, Control* b) { return places.at(a) < places.at(b); });
  return controls;
}
}  // namespace

Window::Window(std::string name) : name_(std::move(name)), title_(name_) {}

Window::~Window() {
  focus_ = nullptr;
  // Quietly: the window's own watchers may be gone already.
  if (owner_) std::erase(owner_->sheets_, this);
  owner_ = nullptr;
  ReleaseSheets();
  Desktop::Destroyed().Notify(*this);
  const bool wasFront = visible_ && Desktop::Front() == this;
  Desktop::Unregister(*this);
  // The window's own Deactivate is not raised: its handlers may reach the parts of a derived
  // window that are gone already. The window behind it still becomes the active one.
  if (wasFront)
    if (Window* next = Desktop::Front()) next->ActivateOnce();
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

void Window::SetBounds(int left, int top, int width, int height) { Place(left, top, width, height, false); }

void Window::SetBoundsLive(int left, int top, int width, int height) { Place(left, top, width, height, true); }

void Window::Place(int left, int top, int width, int height, bool live) {
  width = std::clamp(width, minWidth_, std::max(minWidth_, maxWidth_));
  height = std::clamp(height, minHeight_, std::max(minHeight_, maxHeight_));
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
        if (c->LockLeft())
          w += dw;
        else
          l += dw;
      }
      if (c->LockBottom()) {
        if (c->LockTop())
          h += dh;
        else
          t += dh;
      }
      c->SetBounds(l, t, w, h);
    }
  }
  Changed.Notify(WindowProp::Geometry);
  if (moved) Moved();
  if (dw == 0 && dh == 0) return;
  if (live)
    Resizing();
  else
    Resized();
}

void Window::ActivateOnce() {
  if (active_) return;
  active_ = true;
  Activate();
}

void Window::GiveFocusBack() {
  Control* left = std::exchange(focusOnLeaving_, nullptr);
  if (left && left != focus_ && focusHandedOn_ && active_) SetFocus(left);
}

void Window::DeactivateOnce() {
  if (!active_) return;
  active_ = false;
  focusOnLeaving_ = focus_;
  Deactivate();
}

void Window::SetLimits(int minWidth, int minHeight, int maxWidth, int maxHeight) {
  if (minWidth == minWidth_ && minHeight == minHeight_ && maxWidth == maxWidth_ && maxHeight == maxHeight_) return;
  minWidth_ = minWidth;
  minHeight_ = minHeight;
  maxWidth_ = maxWidth;
  maxHeight_ = maxHeight;
  Changed.Notify(WindowProp::Limits);
  SetBounds(left_, top_, width_, height_);
}

void Window::SetOwner(Window* owner) {
  if (owner == owner_ || owner == this) return;
  if (owner_) std::erase(owner_->sheets_, this);
  owner_ = owner;
  if (owner_) owner_->sheets_.push_back(this);
  Changed.Notify(WindowProp::Owner);
}

void Window::ReleaseSheets() {
  // SetOwner edits the list: walk a copy.
  const std::vector<Window*> sheets = sheets_;
  for (Window* sheet : sheets) sheet->SetOwner(nullptr);
}

void Window::ShowModalWithin(Window& owner) {
  SetOwner(&owner);
  Show();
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

void Window::SetCursor(MouseCursor c) {
  if (c == cursor_) return;
  cursor_ = c;
  Changed.Notify(WindowProp::Cursor);
}

void Window::OpenHidden() {
  if (closed_ || opened_) return;
  opened_ = true;
  const LifeToken::Watch alive = life_.Watched();
  for (size_t i = 0; i < controls_.size(); ++i) {
    controls_[i]->Opening();
    if (alive.expired() || closed_) return;
  }
  Open();
  if (alive.expired() || closed_) return;
  Desktop::Opened().Notify(*this);
}

void Window::Show() {
  if (closed_) return;
  const LifeToken::Watch alive = life_.Watched();
  OpenHidden();
  if (alive.expired() || closed_) return;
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
  // A sheet is part of its owner's window: the input goes back there, whatever window the user
  // visited while the sheet showed. The order is final before the renderer hears of the hiding.
  if (wasFront && frame_ == WindowFrame::Sheet && owner_ && owner_->Visible()) {
    auto& order = Order();
    std::erase(order, owner_);
    order.insert(order.begin(), owner_);
    Desktop::OrderChanged().Notify();
  }
  Changed.Notify(WindowProp::Visible);
  if (wasFront) {
    const LifeToken::Watch alive = life_.Watched();
    DeactivateOnce();
    if (alive.expired()) return;
    if (Window* next = Desktop::Front()) {
      const LifeToken::Watch nextAlive = next->Watched();
      next->ActivateOnce();
      // The window under a sheet or a modal window could not be used meanwhile: what its focus
      // lost while the dialog did its work comes back.
      if (!nextAlive.expired() && (frame_ == WindowFrame::Sheet || frame_ == WindowFrame::Modal)) next->GiveFocusBack();
    }
  }
}

bool Window::Close(bool appQuitting) {
  if (closed_) return true;
  if (closing_ != CloseStep::None) return closing_ == CloseStep::Decided;
  const LifeToken::Watch alive = life_.Watched();
  closing_ = CloseStep::Asking;
  const bool refused = CancelClose(appQuitting);
  if (alive.expired()) return true;
  if (closed_) return true;  // released while it was asked
  if (refused) {
    closing_ = CloseStep::None;
    return false;
  }
  closing_ = CloseStep::Decided;
  CloseEvent();
  if (alive.expired()) return true;
  Shut();
  if (alive.expired()) return true;
  closing_ = CloseStep::None;
  return true;
}

void Window::Shut() {
  if (closed_) return;
  const LifeToken::Watch alive = life_.Watched();
  for (size_t i = 0; i < controls_.size(); ++i) {
    controls_[i]->Closing();
    if (alive.expired() || closed_) return;
  }
  Hide();
  if (alive.expired()) return;
  closed_ = true;
}

void ReleaseLater(std::unique_ptr<Window> window) {
  if (!window) return;
  Window* w = window.get();
  std::shared_ptr<Window> held(std::move(window));
  TheScheduler().Start(0, false, [held]() mutable { held.reset(); });
  w->Shut();
}

void Window::SetFocus(Control* c, FocusReason reason) {
  if (c == focus_) return;
  if (c && (c->Parent() != this || !c->Shown() || !c->Enabled())) return;
  Control* old = focus_;
  focus_ = c;
  focusHandedOn_ = gHandingOn;
  if (old) old->LostFocus();
  if (focus_ == c && c) c->FocusArriving(reason);
  if (focus_ == c && c) c->GotFocus();
  Changed.Notify(WindowProp::Focus);
}

void Window::FocusNext(bool backwards, FocusReason reason) {
  // A focused control that hides or is disabled hands the focus on to a field or list, as it
  // always has: never to a pop-up or button, which only the user's keys focus.
  auto takesTab = [this](const Control* c) {
    return c->AcceptsFocus() && c->Shown() && c->Enabled() && c->TabStop() && InSight(*c) &&
           !(gHandingOn && c->FocusFromKeysOnly());
  };
  // The controls that Tab reaches, and the focused control to count from even when Tab would
  // not reach it (it is being hidden or disabled).
  std::vector<Control*> reached;
  for (auto& c : controls_)
    if (c.get() == focus_ || takesTab(c.get())) reached.push_back(c.get());
  const std::vector<Control*> order = WindowTabOrder(std::move(reached));
  const size_t n = order.size();
  const auto it = std::find(order.begin(), order.end(), focus_);
  if (it == order.end()) {
    if (n == 0) return;
    // With nothing focused (a window that opens), Tab starts in the first field or list, where a
    // click would put the focus; a window with none starts on its first pop-up or button.
    const auto first = std::find_if(order.begin(), order.end(), [](Control* c) { return !c->FocusFromKeysOnly(); });
    SetFocus(backwards ? order.back() : first != order.end() ? *first : order.front(), reason);
    return;
  }
  const size_t cur = static_cast<size_t>(it - order.begin());
  for (size_t step = 1; step < n; ++step) {
    Control* next = order[backwards ? (cur + n - step) % n : (cur + step) % n];
    if (takesTab(next)) {
      SetFocus(next, reason);
      return;
    }
  }
  if (!focus_->Shown() || !focus_->Enabled()) ClearFocus();
}

bool Window::InSight(const Control& c) const {
  if (c.Width() <= 0 || c.Height() <= 0) return false;
  return c.Left() < width_ && c.Top() < height_ && c.Left() + c.Width() > 0 && c.Top() + c.Height() > 0;
}

void Window::RecheckFocus() {
  if (!focus_ || (focus_->Shown() && focus_->Enabled())) return;
  struct Mark {
    bool outer = gHandingOn;
    Mark() { gHandingOn = true; }
    ~Mark() { gHandingOn = outer; }
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;
  } mark;
  FocusNext(false);
}

bool HandingOnFocus() { return gHandingOn; }

bool Window::TypeKey(const std::string& key) {
  const LifeToken::Watch alive = life_.Watched();
  if (KeyDown(key)) return true;
  if (alive.expired() || closed_) return true;
  if (TypePaneKey(key)) return true;
  const bool accept = key == "\x0D" || key == "\x03";
  const bool cancel = key == "\x1B";
  if (!accept && !cancel) return false;
  for (auto& c : controls_) {
    auto* button = dynamic_cast<PushButton*>(c.get());
    if (!button || !button->Shown() || !(accept ? button->Default() : button->Cancel())) continue;
    button->Push();
    return true;
  }
  return false;
}

bool Window::TypePaneKey(const std::string& key) {
  const KeyboardState& keys = Keyboard();
  if (!keys.command) return false;
  int step = 0;
  if (key == "\x09")
    step = keys.shift ? -1 : 1;
  else if (key == "\x0C")
    step = 1;
  else if (key == "\x0B")
    step = -1;
  if (step == 0) return false;
  for (auto& c : controls_) {
    auto* panel = dynamic_cast<TabPanel*>(c.get());
    if (!panel || !panel->TakesInput()) continue;
    panel->TurnPane(step);
    return true;
  }
  return false;
}

PrintoutHold::PrintoutHold(Window& window) : window_(window), alive_(window.Watched()) {
  ++window_.printoutHolds_;
  Desktop::HoldChanged().Notify();
}

PrintoutHold::~PrintoutHold() {
  if (alive_.expired()) return;
  --window_.printoutHolds_;
  Desktop::HoldChanged().Notify();
  if (window_.HeldByPrintout()) return;
  TheScheduler().Start(0, false, [&window = window_, alive = alive_] {
    if (!alive.expired() && !window.HeldByPrintout()) window.PrintoutEnded();
  });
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
  if (old) old->DeactivateOnce();
  w.ActivateOnce();
  OrderChanged().Notify();
}

void PlatformActivated(Window& w) {
  if (!w.Visible()) return;
  if (Front() != &w)
    BringToFront(w);
  else
    w.ActivateOnce();
}

void PlatformDeactivated(Window& w) { w.DeactivateOnce(); }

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

Observers<>& HoldChanged() {
  static Observers<> observers;
  return observers;
}

}  // namespace Desktop

}  // namespace platform
