#include "qt/windowhost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <map>

#include "platform/kinds.h"
#include "qt/customcanvasview.h"
#include "qt/edgeguard.h"
#include "qt/listboxview.h"
#include "qt/onscreen.h"
#include "qt/printhold.h"
#include "qt/programicon.h"
#include "qt/qttext.h"
#include "qt/standardviews.h"

namespace qtui {

namespace {
std::map<const platform::Window*, WindowHost*>& Hosts() {
  static std::map<const platform::Window*, WindowHost*> hosts;
  return hosts;
}

// Syncs may nest (placing a sheet moves the model, which pushes its geometry back).
class Syncing {
public:
  explicit Syncing(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~Syncing() { flag_ = was_; }
  Syncing(const Syncing&) = delete;
  Syncing& operator=(const Syncing&) = delete;

private:
  bool& flag_;
  bool was_;
};

// One-line fields lie above every other control: a caption or pop-up that reaches over a field
// never takes a click meant for it.
bool LiesOnTop(const platform::Control& c) {
  return dynamic_cast<const platform::TextField*>(&c) && !dynamic_cast<const platform::TextArea*>(&c);
}

bool HasMenuBar(platform::WindowFrame frame) {
  return frame == platform::WindowFrame::Document || frame == platform::WindowFrame::Floating;
}

// The views of every kind of control, registered once, before the first host makes a view.
void RegisterViews() {
  static const bool registered = (RegisterStandardViews(), RegisterListBoxViews(), RegisterCustomCanvasViews(), true);
  (void)registered;
}
}  // namespace

WindowHost::WindowHost(platform::Window& model, MenuBars* menus, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model) {
  RegisterViews();
  // Made here, once every member holds its value: a new child sends the host an event, and the
  // host's event handler reads its flags.
  content_ = new QWidget(this);
  Hosts()[&model_] = this;
  setFont(ToQFont(platform::Font{}, font()));
  if (menus && HasMenuBar(model_.Frame())) menuBar_ = menus->CreateMenuBar(this);
  resizeRest_.setSingleShot(true);
  resizeRest_.setInterval(kResizeRestMs);
  connect(&resizeRest_, &QTimer::timeout, this, [this] {
    if (!detached_) Guard("window's size", [&] { model_.Resized(); });
  });
  // The fields are raised once, over all the controls, rather than after each control. The
  // views of controls out of sight wait until they show: most of a window's pop-ups, fields and
  // lists are hidden until a calculation or pane needs them.
  for (auto& c : model_.Controls()) {
    if (c->Visible())
      KeepView(*c);
    else
      WaitToShow(*c);
  }
  RaiseFieldsOnTop();
  windowObserver_ = model_.Changed.Add([this](platform::WindowProp p) { SyncWindow(p); });
  addObserver_ = model_.ControlAdded.Add([this](platform::Control& c) { AddView(c); });
  for (auto p : {platform::WindowProp::Title, platform::WindowProp::Frame, platform::WindowProp::Limits,
                 platform::WindowProp::Geometry, platform::WindowProp::Modified, platform::WindowProp::Visible})
    SyncWindow(p);
}

WindowHost::~WindowHost() { Detach(); }

void WindowHost::Detach() {
  if (detached_) return;
  detached_ = true;
  model_.Changed.Remove(windowObserver_);
  model_.ControlAdded.Remove(addObserver_);
  auto it = Hosts().find(&model_);
  if (it != Hosts().end() && it->second == this) Hosts().erase(it);
  for (auto& [control, waiting] : waiting_) waiting.control->Changed.Remove(waiting.observer);
  waiting_.clear();
  // Hosts of sheets belong to whoever made them, not to this widget: Qt must not delete them.
  for (auto* sheet : findChildren<WindowHost*>(Qt::FindDirectChildrenOnly))
    sheet->setParent(nullptr, (sheet->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
  views_.clear();
  resizeRest_.stop();
  hide();
}

int WindowHost::BarHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void WindowHost::PushGeometry() {
  const int bar = BarHeight();
  const QRect wanted(model_.Left(), model_.Top(), model_.Width(), model_.Height() + bar);
  if (geometry() != wanted) setGeometry(wanted);
  if (menuBar_) menuBar_->setGeometry(0, 0, model_.Width(), bar);
  content_->setGeometry(0, bar, model_.Width(), model_.Height());
}

// The model's rectangle is the host's client area, as PushGeometry places it: x() and y() of a
// top-level widget are its frame's corner, which would move the window by the frame's width at
// each move the user makes.
void WindowHost::PullGeometry(bool live) {
  const int bar = BarHeight();
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), bar);
  content_->setGeometry(0, bar, width(), height() - bar);
  const QPoint corner = geometry().topLeft();
  Guard("window's size", [&] {
    if (live)
      model_.SetBoundsLive(corner.x(), corner.y(), width(), height() - bar);
    else
      model_.SetBounds(corner.x(), corner.y(), width(), height() - bar);
  });
}

WindowHost* WindowHost::Of(const platform::Window& window) {
  auto it = Hosts().find(&window);
  return it == Hosts().end() ? nullptr : it->second;
}

ControlView* WindowHost::ViewOf(const platform::Control& control) const {
  for (auto& v : views_)
    if (&v->Model() == &control) return v.get();
  return ShowWaiting(control);
}

void WindowHost::WaitToShow(platform::Control& control) {
  const int observer = control.Changed.Add([this, &control](platform::Prop p) {
    if (p == platform::Prop::Visible && control.Visible()) ShowWaiting(control);
  });
  waiting_[&control] = Waiting{&control, observer};
}

ControlView* WindowHost::ShowWaiting(const platform::Control& control) const {
  const auto found = waiting_.find(&control);
  if (found == waiting_.end() || detached_) return nullptr;
  platform::Control& model = *found->second.control;
  model.Changed.Remove(found->second.observer);
  waiting_.erase(found);
  auto made = MakeView(model, content_);
  if (!made) return nullptr;
  ControlView* view = made.get();
  // The model's order of the views, and the widget under the first later one of its layer.
  std::map<const platform::Control*, std::size_t> order;
  for (const auto& c : model_.Controls()) order.emplace(c.get(), order.size());
  const auto rank = [&](const ControlView& v) {
    const auto at = order.find(&v.Model());
    return at == order.end() ? order.size() : at->second;
  };
  const std::size_t place = rank(*view);
  const bool field = LiesOnTop(model);
  QWidget* above = nullptr;
  for (const auto& v : views_) {
    const bool vField = LiesOnTop(v->Model());
    if (vField == field && rank(*v) > place) {
      above = v->Widget();
      break;
    }
    if (!field && vField && !above) above = v->Widget();
  }
  views_.insert(std::find_if(views_.begin(), views_.end(), [&](const auto& v) { return rank(*v) > place; }),
                std::move(made));
  if (above)
    view->Widget()->stackUnder(above);
  else
    view->Widget()->raise();
  return view;
}

void WindowHost::AddView(platform::Control& control) {
  if (KeepView(control) && !LiesOnTop(control)) RaiseFieldsOnTop();
}

bool WindowHost::KeepView(platform::Control& control) {
  auto view = MakeView(control, content_);
  if (!view) return false;
  views_.push_back(std::move(view));
  return true;
}

void WindowHost::RaiseFieldsOnTop() {
  for (auto& v : views_)
    if (LiesOnTop(v->Model())) v->Widget()->raise();
}

void WindowHost::SyncWindow(platform::WindowProp p) {
  const Syncing syncing(syncing_);
  switch (p) {
    case platform::WindowProp::Title: setWindowTitle(ToQ(model_.Title()) + "[*]"); break;
    case platform::WindowProp::Modified: setWindowModified(model_.Modified()); break;
    case platform::WindowProp::Geometry: PushGeometry(); break;
    case platform::WindowProp::Limits: SyncLimits(); break;
    case platform::WindowProp::Frame:
      SyncParent();
      switch (model_.Frame()) {
        case platform::WindowFrame::Modal: setWindowModality(Qt::ApplicationModal); break;
        case platform::WindowFrame::Sheet: setWindowModality(Qt::WindowModal); break;
        default: setWindowModality(Qt::NonModal); break;
      }
      break;
    case platform::WindowProp::Owner: SyncParent(); break;
    case platform::WindowProp::Visible:
      if (model_.Visible()) {
        const bool opening = !isVisible();
        if (opening) {
          PlaceSheet();
          // The model's focus goes to its widget before the window shows, so that the activation
          // gives it that widget at once rather than the first of Qt's focus chain (a pop-up or
          // button, whose focus ring would show and go again).
          PushFocus();
          // The window system's window is made before the program's picture becomes its icon,
          // so that the picture is sent once rather than at the making and again at the icon.
          if (isWindow() && !testAttribute(Qt::WA_WState_Created)) create();
          SetProgramIcon();
        }
        setVisible(true);
        if (opening) KeepOnScreen();
        raise();
        activateWindow();
      } else {
        // The input of a window that goes passes to the model's front window when this window
        // had it, and also when the program's active window is one already gone (the alert that
        // this window's close asked, answered a moment ago) or none: the window system may not
        // yet have told where the input went, and without a window manager it goes nowhere.
        const QWidget* active = QApplication::activeWindow();
        const bool hadInput = active == this || !active || !active->isVisible();
        setVisible(false);
        if (hadInput) GiveInputBack();
      }
      break;
    case platform::WindowProp::Focus: PushFocus(); break;
    case platform::WindowProp::Cursor:
      setCursor(model_.Cursor() == platform::MouseCursor::PointingHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
      break;
    case platform::WindowProp::Controls: break;
    case platform::WindowProp::Repaint:
      // The model asks for a redraw at once; the next frame draws it, so that the several
      // requests of one keystroke cost one paint rather than one each. Only the widgets that
      // draw from the model need it: the others repainted already as their properties changed.
      for (auto& v : views_)
        if (v->DrawsFromModel()) v->RedrawFromModel();
      break;
  }
}

void WindowHost::PushFocus() {
  if (platform::Control* c = model_.Focus())
    if (ControlView* v = ViewOf(*c))
      if (!v->Widget()->hasFocus()) v->Widget()->setFocus(Qt::OtherFocusReason);
}

void WindowHost::KeysBackToFocusedControl() {
  if (detached_) return;
  platform::Control* focused = model_.Focus();
  if (ControlView* view = focused ? ViewOf(*focused) : nullptr)
    view->Widget()->setFocus(Qt::OtherFocusReason);
  else if (QWidget* keys = focusWidget())
    keys->clearFocus();
}

// A sheet is a child window of its owner's host, so that window-modality blocks the owner (and
// only the owner); every other window is a top-level window of its own.
void WindowHost::SyncParent() {
  WindowHost* owner = nullptr;
  if (model_.Frame() == platform::WindowFrame::Sheet && model_.Owner()) owner = Of(*model_.Owner());
  if (owner == this) owner = nullptr;
  const Qt::WindowType type = owner ? Qt::Sheet : Qt::Window;
  if (parentWidget() == owner && windowType() == type) return;
  const bool shown = isVisible();
  // A new parent hides the widget; it comes back as it was.
  setParent(owner, (windowFlags() & ~Qt::WindowType_Mask) | type);
  if (shown) show();
}

void WindowHost::SyncLimits() {
  // The minimum holds where it exceeds the maximum, as in the model.
  const int minW = std::max(0, model_.MinWidth()), minH = std::max(0, model_.MinHeight());
  const int maxW = std::clamp(model_.MaxWidth(), minW, QWIDGETSIZE_MAX);
  const int maxH = std::clamp(model_.MaxHeight(), minH, QWIDGETSIZE_MAX);
  // The host is taller than the content area by the menubar.
  const int bar = BarHeight();
  setMinimumSize(minW, minH + bar);
  setMaximumSize(maxW, std::min(maxH + bar, QWIDGETSIZE_MAX));
}

// Centred on the owner, its top edge under the owner's title bar.
void WindowHost::PlaceSheet() {
  auto* owner = qobject_cast<WindowHost*>(parentWidget());
  if (!owner || model_.Frame() != platform::WindowFrame::Sheet) return;
  const QRect content = owner->geometry();
  // The sheet's own title bar (as tall as the owner's) starts where the owner's content does.
  const int title = content.top() - owner->frameGeometry().top();
  model_.SetBounds(content.left() + (content.width() - model_.Width()) / 2, content.top() + title, model_.Width(),
                   model_.Height());
}

// The model places content areas and allows for a title bar of its own height; the frame the
// window manager draws and the menubar (which grows with the scale factor) are known only here.
void WindowHost::KeepOnScreen() {
  if (parentWidget() || !screen()) return;
  const QRect area = screen()->availableGeometry();
  const QRect frame = frameGeometry();
  const int decoration = frame.height() - height();
  if (frame.height() > area.height()) {
    const int fitting = std::max(minimumHeight(), area.height() - decoration);
    if (fitting < height()) resize(width(), fitting);
  }
  MoveOntoScreen(*this);
  PullGeometry(false);
}

// The model has already made the next window the front one and activated it; Qt follows, so the
// keys go where the model says the user is.
void WindowHost::GiveInputBack() {
  platform::Window* front = platform::Desktop::Front();
  WindowHost* next = front ? Of(*front) : nullptr;
  if (next && next != this && next->isVisible()) next->activateWindow();
}

void WindowHost::closeEvent(QCloseEvent* e) {
  // The model decides: CancelClose may refuse. The model may be destroyed by its own close.
  if (detached_ || Guard("window's close", [&] { return model_.IsClosed() || model_.Close(false); }))
    e->accept();
  else
    e->ignore();
}

void WindowHost::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (detached_ || syncing_ || !isVisible()) return;
  const int width = model_.Width(), height = model_.Height();
  PullGeometry(true);
  if (!detached_ && (model_.Width() != width || model_.Height() != height)) resizeRest_.start();
}

void WindowHost::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (!detached_ && !syncing_ && isVisible()) PullGeometry(false);
}

// Keys reach the window when no control took them: the focused widget ignored them, or nothing
// has the focus.
void WindowHost::keyPressEvent(QKeyEvent* e) {
  SetKeyboardState(e->modifiers());
  const std::string key = ModelKey(e->key(), e->text());
  // A default or cancel button's action may close and release the window: e is Qt's, this is
  // not touched after the model answered.
  if (!detached_ && !key.empty() && Guard("window's key", [&] { return model_.TypeKey(key); })) {
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

bool WindowHost::event(QEvent* e) {
  if (!detached_ && e->type() == QEvent::WindowActivate)
    Guard("window's activation", [&] { platform::Desktop::PlatformActivated(model_); });
  // An alert of the program (a message box without a window model) takes the input only while
  // it is answered, and a printout's progress while the window prints: the window stays active
  // under it, so the activation steps do not run again after every alert or printout.
  if (!detached_ && e->type() == QEvent::WindowDeactivate) {
    QWidget* modal = QApplication::activeModalWidget();
    if ((!modal || qobject_cast<WindowHost*>(modal)) && !PrintHold::Holds(this))
      Guard("window's deactivation", [&] { platform::Desktop::PlatformDeactivated(model_); });
  }
  return QWidget::event(e);
}

// Tab and Backtab move the focus in the model's keyboard order; the views follow the model. Qt
// also moves the focus on from a focused widget as it hides (already hidden then): only the user's
// Tab and Backtab come from a widget on the screen.
bool WindowHost::focusNextPrevChild(bool next) {
  if (detached_) return QWidget::focusNextPrevChild(next);
  const QWidget* from = QApplication::focusWidget();
  const auto reason = from && from->isVisible() ? platform::FocusReason::Tab : platform::FocusReason::Other;
  Guard("focus", [&] { model_.FocusNext(!next, reason); });
  return true;
}

}  // namespace qtui
