#include "qt/windowhost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>

#include "qt/edgeguard.h"
#include "qt/qtmenubar.h"
#include "qt/qtservices.h"

namespace qtui {

namespace {
bool HasMenuBar(platform::WindowFrame frame) {
  return frame == platform::WindowFrame::Document || frame == platform::WindowFrame::Floating;
}
}  // namespace

WindowHost::WindowHost(platform::Window& model, MenuBarRenderer* menus, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model), content_(new QWidget(this)) {
  setFont([] {
    QFont f;
    f.setPixelSize(13);
    return f;
  }());
  if (menus && HasMenuBar(model_.Frame())) menuBar_ = menus->CreateMenuBar(this);
  resizeRest_.setSingleShot(true);
  resizeRest_.setInterval(kResizeRestMs);
  connect(&resizeRest_, &QTimer::timeout, this, [this] {
    if (!detached_) Guard("window's size", [&] { model_.Resized(); });
  });
  for (auto& c : model_.Controls()) AddView(*c);
  windowObserver_ = model_.Changed.Add([this](platform::WindowProp p) { SyncWindow(p); });
  addObserver_ = model_.ControlAdded.Add([this](platform::Control& c) { AddView(c); });
  for (auto p : {platform::WindowProp::Title, platform::WindowProp::Frame, platform::WindowProp::Geometry,
                 platform::WindowProp::Modified, platform::WindowProp::Visible})
    SyncWindow(p);
}

WindowHost::~WindowHost() { Detach(); }

void WindowHost::Detach() {
  if (detached_) return;
  detached_ = true;
  model_.Changed.Remove(windowObserver_);
  model_.ControlAdded.Remove(addObserver_);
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
  setMinimumSize(model_.MinWidth, model_.MinHeight + bar);
}

void WindowHost::PullGeometry(bool live) {
  const int bar = BarHeight();
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), bar);
  content_->setGeometry(0, bar, width(), height() - bar);
  Guard("window's size", [&] {
    if (live) model_.SetBoundsLive(x(), y(), width(), height() - bar);
    else model_.SetBounds(x(), y(), width(), height() - bar);
  });
}

ControlView* WindowHost::ViewOf(const platform::Control& control) const {
  for (auto& v : views_)
    if (&v->Model() == &control) return v.get();
  return nullptr;
}

void WindowHost::AddView(platform::Control& control) {
  if (auto view = MakeView(control, content_)) views_.push_back(std::move(view));
}

void WindowHost::SyncWindow(platform::WindowProp p) {
  syncing_ = true;
  switch (p) {
    case platform::WindowProp::Title:
      setWindowTitle(ToQ(model_.Title()) + "[*]");
      break;
    case platform::WindowProp::Modified:
      setWindowModified(model_.Modified());
      break;
    case platform::WindowProp::Geometry:
      PushGeometry();
      break;
    case platform::WindowProp::Frame:
      switch (model_.Frame()) {
        case platform::WindowFrame::Modal: setWindowModality(Qt::ApplicationModal); break;
        case platform::WindowFrame::Sheet: setWindowModality(Qt::WindowModal); break;
        default: setWindowModality(Qt::NonModal); break;
      }
      break;
    case platform::WindowProp::Visible:
      setVisible(model_.Visible());
      if (model_.Visible()) {
        raise();
        activateWindow();
      }
      break;
    case platform::WindowProp::Focus:
      if (platform::Control* c = model_.Focus())
        if (ControlView* v = ViewOf(*c))
          if (!v->Widget()->hasFocus()) v->Widget()->setFocus(Qt::OtherFocusReason);
      break;
    case platform::WindowProp::Cursor:
      setCursor(model_.Cursor() == platform::MouseCursor::PointingHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
      break;
    case platform::WindowProp::Controls:
      break;
    case platform::WindowProp::Repaint:
      for (auto& v : views_) v->Widget()->repaint();
      break;
  }
  syncing_ = false;
}

void WindowHost::closeEvent(QCloseEvent* e) {
  // The model decides: CancelClose may refuse. The model may be destroyed by its own close.
  if (detached_ || Guard("window's close", [&] { return model_.IsClosed() || model_.Close(false); })) e->accept();
  else e->ignore();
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

bool WindowHost::event(QEvent* e) {
  if (!detached_ && e->type() == QEvent::WindowActivate)
    Guard("window's activation", [&] { platform::Desktop::PlatformActivated(model_); });
  // An alert of the program (a message box without a window model) takes the input only while
  // it is answered: the window stays active under it, so the activation steps do not run again
  // after every alert.
  if (!detached_ && e->type() == QEvent::WindowDeactivate) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || qobject_cast<WindowHost*>(modal))
      Guard("window's deactivation", [&] { platform::Desktop::PlatformDeactivated(model_); });
  }
  return QWidget::event(e);
}

// Tab and Backtab move the focus in the model's keyboard order; the views follow the model.
bool WindowHost::focusNextPrevChild(bool next) {
  if (detached_) return QWidget::focusNextPrevChild(next);
  Guard("focus", [&] { model_.FocusNext(!next); });
  return true;
}

}  // namespace qtui
