#pragma once
// A widget bound to one control model. The view pushes model changes into its widget with the
// widget's signals blocked, and sends only real user input back to the model.
//
// The keyboard focus follows the model's kinds: the widget of a kind that accepts the focus
// tells the model when it gets the focus, and the widget of any other kind never takes the
// focus. Fields and lists take it from a click or Tab; pop-ups, buttons, check boxes and a tab
// panel's tabs from Tab only, so that a click on one leaves the focus where it was. Their keys go
// to the models alone: the control's model takes its own, the window's model the rest. The keys
// that turn a tabbed dialog's panes go to the window first. A focused control shows the ring of
// focusring.h just inside its edges (a tab panel round its current tab, a list round its
// current row, a round button round its face).
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/control.h"
#include "platform/kinds.h"
#include "qt/focusring.h"

class QKeyEvent;

namespace qtui {

class ControlView {
public:
  ControlView(platform::Control& model, QWidget* widget);
  virtual ~ControlView();
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  platform::Control& Model() const { return model_; }
  QWidget* Widget() const { return widget_; }
  // Brings the whole widget in line with the model.
  void SyncAll();
  // Whether the widget draws what the model holds when it paints, so that it must be painted
  // again when the model asks for its window to be redrawn. A widget that only shows the
  // properties pushed to it repaints itself whenever one changes.
  virtual bool DrawsFromModel() const { return false; }
  // Draws the widget again, with the next frame, for the model's request to redraw its window.
  virtual void RedrawFromModel() { Widget()->update(); }

  // Whether the widget keeps a key that the control's model leaves, to show something of its own
  // (a pop-up's list); the window's model gets every other such key.
  virtual bool KeepsKey(const QKeyEvent& key) const {
    (void)key;
    return false;
  }

protected:
  // Applies one changed property; the base handles what every control has.
  virtual void Sync(platform::Prop p);
  // Asked as the control takes the focus: true rings its round face rather than its square.
  void SetRoundRing(std::function<bool()> round);

private:
  platform::Control& model_;
  QPointer<QWidget> widget_;
  // The widget that takes the keys: the widget or its focus proxy.
  QPointer<QWidget> keys_;
  QPointer<QObject> focusReporter_;
  QPointer<FocusRing> ring_;
  int observer_ = 0;
};

// The window widget that holds the views of its controls (WindowHost, which comes later): a view
// finds through it the view of another control of its window.
class ControlViews {
public:
  virtual ~ControlViews() = default;
  // The view of a control of the window, or nullptr for a kind that shows nothing.
  virtual ControlView* ViewOf(const platform::Control& control) const = 0;
};

// Makes the view of a control inside the given parent widget; one factory per kind of control.
using ViewFactory = std::function<std::unique_ptr<ControlView>(platform::Control&, QWidget* parent)>;
void RegisterViewFactory(const std::string& kind, ViewFactory factory);
// The view for the control, or nullptr for kinds that show nothing (timers). The views of every
// kind are registered first (WindowHost does it before it makes any).
std::unique_ptr<ControlView> MakeView(platform::Control& control, QWidget* parent);

// Raises the model's MouseEnter and MouseExit as the pointer enters and leaves the widget (the
// owners set help tags there); the forwarding goes with the widget.
void ForwardHover(QWidget* widget, platform::Control& model);

// A text alignment of the model, vertically centred.
Qt::Alignment ToQAlign(platform::Align align);

// The size, in pixels, that size 0 stands for: 11 for "SmallSystem", 13 for "System" and every
// other face.
int StandardFontSize(const std::string& face);
// A font of the model as Qt draws it, for every window and every drawn control alike: sizes in
// the calculator's forms are points of the original platform where one point is one pixel, so
// the pixel size equals the point size. "System" and "SmallSystem" keep base's family.
QFont ToQFont(const platform::Font& font, const QFont& base);

// The key string that the model's key-down events expect for a Qt key event; empty for keys the
// model never sees (modifier keys alone, and the control characters that Ctrl makes of letters).
std::string ModelKey(int qtKey, const QString& text);
// Sets the model's keyboard state from the modifiers of the key event about to be forwarded.
void SetKeyboardState(Qt::KeyboardModifiers modifiers);

}  // namespace qtui
