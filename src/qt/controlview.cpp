#include "qt/controlview.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <algorithm>

#include "base/convert.h"
#include "platform/keyboard.h"
#include "platform/window.h"

#include "qt/edgeguard.h"
#include "qt/qttext.h"

namespace qtui {

namespace {
// Tells the model that the user put the focus into the widget. The window pushes the model's
// focus back to the widget only when the widget lacks it, so the two never echo.
class FocusReporter : public QObject {
public:
  FocusReporter(platform::Control& model, QObject* parent) : QObject(parent), model_(model) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn)
      Guard("focus", [&] {
        if (model_.HasFocus()) return;
        // Qt gives a window that is shown or becomes active the first widget of its focus chain;
        // the model's Tab order starts in a field or list instead of on a pop-up or button.
        platform::Window* window = model_.Parent();
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && model_.FocusFromKeysOnly() && window &&
            !window->Focus()) {
          window->FocusNext();
          if (window->Focus()) return;
        }
        // Nor does a pop-up or button take the focus from the field the model keeps it in.
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && model_.FocusFromKeysOnly() && window &&
            window->Focus() && window->Focus() != &model_) {
          const auto* host = dynamic_cast<const ControlViews*>(static_cast<QWidget*>(watched)->window());
          if (const ControlView* kept = host ? host->ViewOf(*window->Focus()) : nullptr) {
            kept->Widget()->setFocus(Qt::OtherFocusReason);
            return;
          }
        }
        model_.SetFocus();
      });
    return QObject::eventFilter(watched, event);
  }

private:
  platform::Control& model_;
};

// The keys of a focused pop-up, button, check box, disclosure triangle, tab panel's tabs or drawn
// button go to the models, and only there. The keys that turn a tabbed dialog's panes go to the
// window first; the control's model takes those that are its own (OperateKey: a pop-up's arrows,
// Space on a button or check box, the arrows on the tabs); a key that it leaves goes to the
// window's model (TypeKey: its KeyDown, then Return and Escape for its default and cancel
// buttons), never to the widget, whose own meaning for it (Space on a check box, the arrows on a
// button, a letter in a pop-up) would be a second one. The keys the view keeps for the widget go
// on to it (Space opens a pop-up's list), and so do Tab and Shift+Tab, which Qt hands to the
// window host, which moves the model's focus. A held Space presses once.
class KeyOperator : public QObject {
public:
  KeyOperator(const ControlView& view, QObject* parent) : QObject(parent), view_(view) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat() && key->key() == Qt::Key_Space) return true;
    SetKeyboardState(key->modifiers());
    const std::string typed = ModelKey(key->key(), key->text());
    if (typed.empty()) return false;
    platform::Control& model = view_.Model();
    platform::Window* window = model.Parent();
    const bool commands = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if ((key->modifiers() & Qt::ControlModifier) && window && Guard("key", [&] { return window->TypePaneKey(typed); }))
      return true;
    if (!commands && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) return false;
    if (view_.KeepsKey(*key)) return false;
    if (!commands && Guard("key", [&] { return model.OperateKey(typed); })) return true;
    // The window's own keys. The window may close and go in its handlers: nothing is touched after.
    if (window) Guard("window's key", [&] { window->TypeKey(typed); });
    return true;
  }

private:
  const ControlView& view_;
};

// The keys that turn the panes of a tabbed dialog (Ctrl+Tab, Ctrl+Page Down and the like) go to
// the window before a focused field or list, which would read some of them as its own.
class PaneKeys : public QObject {
public:
  PaneKeys(platform::Control& model, QObject* parent) : QObject(parent), model_(model) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    platform::Window* window = model_.Parent();
    if (!window || !(key->modifiers() & Qt::ControlModifier)) return false;
    SetKeyboardState(key->modifiers());
    const std::string typed = ModelKey(key->key(), key->text());
    return !typed.empty() && Guard("key", [&] { return window->TypePaneKey(typed); });
  }

private:
  platform::Control& model_;
};

// Tells the model that the pointer entered the widget, before the widget's tool tip shows: the
// owner may build the help tag then.
class EnterReporter : public QObject {
public:
  EnterReporter(platform::Control& model, QObject* parent) : QObject(parent), model_(model) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Enter) Guard("pointer", [&] { model_.MouseEnter(); });
    return QObject::eventFilter(watched, event);
  }

private:
  platform::Control& model_;
};

// Fields and pop-ups report the pointer; drawn controls report it through their own view.
bool ReportsEnter(std::string_view kind) {
  for (std::string_view k : {"TextField", "NumberField", "DateField", "FilenameField", "PopupMenu"})
    if (kind == k) return true;
  return false;
}
}  // namespace

ControlView::ControlView(platform::Control& model, QWidget* widget) : model_(model), widget_(widget) {
  observer_ = model_.Changed.Add([this](platform::Prop p) {
    if (widget_) Sync(p);
  });
  if (model_.AcceptsFocus()) {
    // A widget that hands its focus to a part of it (a tab widget to its tab bar) has the keys there.
    QWidget* keys = widget->focusProxy() ? widget->focusProxy() : widget;
    keys_ = keys;
    focusReporter_ = new FocusReporter(model_, keys);
    keys->installEventFilter(focusReporter_);
    // Tab leaves a list for the window's next control rather than walking its cells; a list
    // draws the focus on its current row itself.
    if (auto* items = qobject_cast<QAbstractItemView*>(widget))
      items->setTabKeyNavigation(false);
    else
      ring_ = new FocusRing(keys);
    if (model_.FocusFromKeysOnly()) {
      keys->setFocusPolicy(Qt::TabFocus);
      keys->installEventFilter(new KeyOperator(*this, keys));
    } else {
      keys->installEventFilter(new PaneKeys(model_, keys));
    }
  } else {
    widget->setFocusPolicy(Qt::NoFocus);
  }
  if (ReportsEnter(model_.Kind())) widget->installEventFilter(new EnterReporter(model_, widget));
}

ControlView::~ControlView() {
  model_.Changed.Remove(observer_);
  if (keys_ && focusReporter_) keys_->removeEventFilter(focusReporter_);
  delete focusReporter_.data();
  delete widget_.data();
}

void ControlView::SetRoundRing(std::function<bool()> round) {
  if (ring_) ring_->SetRound(std::move(round));
}

void ControlView::SyncAll() {
  for (auto p : {platform::Prop::Geometry, platform::Prop::Visible, platform::Prop::Enabled, platform::Prop::HelpTag,
                 platform::Prop::Font, platform::Prop::Caption, platform::Prop::Text, platform::Prop::Selection,
                 platform::Prop::ReadOnly, platform::Prop::BackColor, platform::Prop::TextColor, platform::Prop::Value,
                 platform::Prop::Rows, platform::Prop::ListIndex, platform::Prop::Cells, platform::Prop::Columns,
                 platform::Prop::Range, platform::Prop::Limit})
    Sync(p);
}

void ControlView::Sync(platform::Prop p) {
  QWidget* w = widget_;
  switch (p) {
    case platform::Prop::Geometry: w->setGeometry(model_.Left(), model_.Top(), model_.Width(), model_.Height()); break;
    case platform::Prop::Visible:
      // A control on a tab panel shows only while its pane does.
      w->setVisible(model_.Shown());
      break;
    case platform::Prop::Enabled: w->setEnabled(model_.Enabled()); break;
    case platform::Prop::HelpTag: w->setToolTip(ToQLines(model_.HelpTag())); break;
    case platform::Prop::Font:
      w->setFont(ToQFont(model_.TextFont(), w->parentWidget() ? w->parentWidget()->font() : w->font()));
      break;
    default: break;
  }
}

namespace {
std::map<std::string, ViewFactory>& Factories() {
  static std::map<std::string, ViewFactory> factories;
  return factories;
}
}  // namespace

void RegisterViewFactory(const std::string& kind, ViewFactory factory) { Factories()[kind] = std::move(factory); }

std::unique_ptr<ControlView> MakeView(platform::Control& control, QWidget* parent) {
  auto it = Factories().find(std::string(control.Kind()));
  if (it == Factories().end()) return nullptr;
  auto view = it->second(control, parent);
  if (view) view->SyncAll();
  return view;
}

namespace {
class HoverForwarder : public QObject {
public:
  HoverForwarder(QWidget* widget, platform::Control& model) : QObject(widget), model_(model) {
    widget->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Enter)
      Guard("mouse", [&] { model_.MouseEnter(); });
    else if (event->type() == QEvent::Leave)
      Guard("mouse", [&] { model_.MouseExit(); });
    return QObject::eventFilter(watched, event);
  }

private:
  platform::Control& model_;
};
}  // namespace

void ForwardHover(QWidget* widget, platform::Control& model) { new HoverForwarder(widget, model); }

Qt::Alignment ToQAlign(platform::Align a) {
  switch (a) {
    case platform::Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case platform::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

int StandardFontSize(const std::string& face) { return face == "SmallSystem" ? 11 : 13; }

QFont ToQFont(const platform::Font& font, const QFont& base) {
  QFont f = base;
  if (!font.name.empty() && font.name != "System" && font.name != "SmallSystem")
    f.setFamily(QString::fromStdString(font.name));
  const int pixels = font.size > 0 ? platform::CInt32(font.size + 0.5) : StandardFontSize(font.name);
  f.setPixelSize(std::max(1, pixels));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  return f;
}

void SetKeyboardState(Qt::KeyboardModifiers m) {
  auto& k = platform::Keyboard();
  k.command = m.testFlag(Qt::ControlModifier);
  k.shift = m.testFlag(Qt::ShiftModifier);
  k.option = m.testFlag(Qt::AltModifier);
  k.control = m.testFlag(Qt::MetaModifier);
}

std::string ModelKey(int qtKey, const QString& text) {
  switch (qtKey) {
    case Qt::Key_Backspace: return "\x08";
    case Qt::Key_Delete: return "\x7F";
    case Qt::Key_Left: return "\x1C";
    case Qt::Key_Right: return "\x1D";
    case Qt::Key_Up: return "\x1E";
    case Qt::Key_Down: return "\x1F";
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return "\x09";
    case Qt::Key_Return: return "\x0D";
    case Qt::Key_Enter: return "\x03";
    case Qt::Key_Home: return "\x01";
    case Qt::Key_End: return "\x04";
    case Qt::Key_PageUp: return "\x0B";
    case Qt::Key_PageDown: return "\x0C";
    case Qt::Key_Escape: return "\x1B";
    case Qt::Key_Help: return "\x05";
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return "";
    default: break;
  }
  // With Ctrl a letter's text is a control character (Ctrl+C gives 3, Ctrl+M 13): no key of the
  // framework's, which would read it as Enter or Return.
  if (text.size() == 1 && (text.front().unicode() < 0x20 || text.front().unicode() == 0x7F)) return "";
  return FromQ(text);
}

}  // namespace qtui
