#include "qt/windowhost.h"

#include <QCloseEvent>
#include <QEvent>

#include "qt/edgeguard.h"
#include "qt/qtservices.h"

namespace qtui {

WindowHost::WindowHost(platform::Window& model, QWidget* parent) : QWidget(parent, Qt::Window), model_(model) {
  setFont([] {
    QFont f;
    f.setPixelSize(13);
    return f;
  }());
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
  hide();
}

ControlView* WindowHost::ViewOf(const platform::Control& control) const {
  for (auto& v : views_)
    if (&v->Model() == &control) return v.get();
  return nullptr;
}

void WindowHost::AddView(platform::Control& control) {
  if (auto view = MakeView(control, this)) views_.push_back(std::move(view));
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
      if (geometry() != QRect(model_.Left(), model_.Top(), model_.Width(), model_.Height()))
        setGeometry(model_.Left(), model_.Top(), model_.Width(), model_.Height());
      setMinimumSize(model_.MinWidth, model_.MinHeight);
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
  if (!detached_ && !syncing_ && isVisible())
    Guard("window's size", [&] { model_.SetBounds(x(), y(), width(), height()); });
}

void WindowHost::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (!detached_ && !syncing_ && isVisible())
    Guard("window's position", [&] { model_.SetBounds(x(), y(), width(), height()); });
}

bool WindowHost::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !detached_)
    Guard("window's activation", [&] {
      if (model_.Visible()) platform::Desktop::BringToFront(model_);
    });
  return QWidget::event(e);
}

}  // namespace qtui
