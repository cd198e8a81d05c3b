#include "qt/customcanvasview.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QWidget>

#include "qt/controlview.h"
#include "qt/edgeguard.h"
#include "qt/pictures.h"
#include "qt/progressbarview.h"
#include "qt/qttext.h"
#include "widgets/cficonbutton.h"
#include "widgets/otprogressbar.h"
#include "widgets/tbbevelbuttonresult.h"

namespace qtui {

QFont CanvasFont(const std::string& font, double size, bool bold) {
  platform::Font f;
  f.name = font.empty() ? "System" : font;
  f.size = size;
  f.bold = bold;
  return ToQFont(f, QApplication::font());
}

namespace {
// The metrics of the fonts that drawn controls use, made once each: a paint measures its texts.
const QFontMetricsF& CanvasMetrics(const std::string& font, double size, bool bold) {
  static QHash<QString, QFontMetricsF> metrics;
  const QString key = QString("%1|%2|%3").arg(QString::fromStdString(font)).arg(size).arg(bold);
  auto it = metrics.find(key);
  if (it == metrics.end()) it = metrics.insert(key, QFontMetricsF(CanvasFont(font, size, bold)));
  return *it;
}
}  // namespace

// The widths of the texts measured lately, in a table that starts again when it grows large: the
// captions of the buttons are measured at every paint and seldom change.
double QtTextMeasure::StringWidth(const std::string& text, const std::string& font, double size, bool bold) {
  static QHash<QString, double> widths;
  constexpr qsizetype kMostWidths = 4096;
  const QString key = QString("%1|%2|%3|").arg(QString::fromStdString(font)).arg(size).arg(bold) + ToQ(text);
  auto it = widths.find(key);
  if (it != widths.end()) return *it;
  if (widths.size() >= kMostWidths) widths.clear();
  return *widths.insert(key, CanvasMetrics(font, size, bold).horizontalAdvance(ToQ(text)));
}
double QtTextMeasure::Ascent(const std::string& font, double size, bool bold) {
  return CanvasMetrics(font, size, bold).ascent();
}
double QtTextMeasure::TextHeight(const std::string& font, double size, bool bold) {
  return CanvasMetrics(font, size, bold).height();
}

namespace {
// The keys that an open menu of a picture button lacks: Home, End, Page Up, Page Down and a
// letter or digit choose the row that the button's model names (OTButtonClass::MenuRowForKey),
// which the menu then highlights, for Return to take as it takes a row reached with the arrows.
class MenuKeys : public QObject {
public:
  MenuKeys(const OTButtonClass& button, QMenu& menu, const std::vector<QAction*>& actions)
      : button_(button), menu_(menu), actions_(actions) {
    menu.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &menu_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const auto at = std::find(actions_.begin(), actions_.end(), menu_.activeAction());
    const std::int32_t current = at != actions_.end() ? static_cast<std::int32_t>(at - actions_.begin()) + 1 : 0;
    const std::optional<std::int32_t> row =
        Guard("menu", [&] { return button_.MenuRowForKey(ModelKey(key->key(), key->text()), current); });
    if (!row) return false;
    if (*row >= 1 && *row <= static_cast<std::int32_t>(actions_.size()))
      menu_.setActiveAction(actions_[static_cast<size_t>(*row - 1)]);
    return true;
  }

private:
  const OTButtonClass& button_;
  QMenu& menu_;
  const std::vector<QAction*>& actions_;
};
}  // namespace

std::int32_t QtPopupMenuPresenter::PopUp(const OTButtonClass& button, std::int32_t top, std::int32_t left,
                                         std::int32_t placedRow) {
  QMenu menu;
  std::vector<QAction*> actions;
  for (const auto& row : button.MenuRows()) {
    QAction* a = nullptr;
    if (row.separator) {
      a = menu.addSeparator();
    } else {
      std::string text = row.text;
      std::erase(text, '\x1C');
      a = menu.addAction(ToQ(text));
      a->setCheckable(row.checked);
      a->setChecked(row.checked);
      a->setEnabled(row.enabled);
    }
    actions.push_back(a);
  }
  const MenuKeys keys(button, menu, actions);
  QAction* at = placedRow >= 1 && placedRow <= static_cast<int>(actions.size())
                    ? actions[static_cast<size_t>(placedRow - 1)]
                    : nullptr;
  QAction* chosen = menu.exec(QPoint(left, top), at);
  const auto it = std::find(actions.begin(), actions.end(), chosen);
  return chosen && it != actions.end() ? static_cast<std::int32_t>(it - actions.begin()) + 1 : 0;
}

std::int32_t QtPopupMenuPresenter::MenuHeight(const OTButtonClass& button) {
  QMenu menu;
  for (const auto& row : button.MenuRows()) {
    if (row.separator)
      menu.addSeparator();
    else
      menu.addAction(ToQ(row.text));
  }
  return menu.sizeHint().height();
}

namespace {

class CanvasWidget : public QWidget {
public:
  CanvasWidget(CustomCanvas& m, QWidget* parent) : QWidget(parent), m_(m) { setAttribute(Qt::WA_Hover); }

  // Whether the model would draw now what the widget shows from its last paint.
  bool ShowsTheModel() {
    if (!painted_) return false;
    QtTextMeasure measure;
    return Guard("drawn control", [&] { return m_.Paint(measure); }) == *painted_;
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QtTextMeasure measure;
    painted_ = Guard("drawn control", [&] { return m_.Paint(measure); });
    const CanvasDrawing::Painting& painting = *painted_;
    QPainter p(this);
    if (painting.theme) DrawTheme(p, *painting.theme);
    for (const auto& step : painting.pictures) p.drawPixmap(step.x, step.y, PictureToPixmap(step.picture));
    for (const auto& step : painting.texts) {
      p.setFont(CanvasFont(step.font, step.size, step.bold));
      p.setPen(QColor::fromRgb(step.color));
      p.drawText(QPointF(step.x, step.y), ToQ(step.text));
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    const QPoint at = e->position().toPoint();
    tracking_ = Guard("drawn control", [&] { return m_.HandleMouseDown(at.x(), at.y()); });
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!tracking_ || !(e->buttons() & Qt::LeftButton)) return;
    const QPoint at = e->position().toPoint();
    Guard("drawn control", [&] { m_.HandleMouseDrag(at.x(), at.y()); });
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!tracking_ || e->button() != Qt::LeftButton) return;
    tracking_ = false;
    const QPoint at = e->position().toPoint();
    Guard("drawn control", [&] { m_.HandleMouseUp(at.x(), at.y()); });
  }
  void enterEvent(QEnterEvent*) override {
    Guard("drawn control", [&] { m_.HandleMouseEnter(); });
  }
  void leaveEvent(QEvent*) override {
    Guard("drawn control", [&] { m_.HandleMouseExit(); });
  }

private:
  // The theme's bevel button: pressed when the state is 2, inactive when it is 0, on when the
  // value is 1.
  void DrawTheme(QPainter& p, const CanvasDrawing::ThemeButtonStep& step) {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = QRect(QPoint(step.left, step.top), QPoint(step.right, step.bottom));
    option.state = QStyle::State_Raised;
    if (step.state != 0) option.state |= QStyle::State_Enabled | QStyle::State_Active;
    if (step.state == 2) option.state = (option.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
    if (step.value == 1) option.state |= QStyle::State_On;
    option.features = QStyleOptionButton::None;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
  }

  CustomCanvas& m_;
  bool tracking_ = false;
  std::optional<CanvasDrawing::Painting> painted_;
};

class CanvasView : public ControlView {
public:
  CanvasView(CustomCanvas& m, QWidget* parent) : ControlView(m, new CanvasWidget(m, parent)) {
    SetRoundRing([&m] { return m.RoundFace(); });
  }
  bool DrawsFromModel() const override { return true; }
  // The window's redraw paints again only a control whose drawing changed: redrawing the same
  // steps would change no pixel. A control's own request to redraw (Refresh) always paints.
  void RedrawFromModel() override {
    auto* w = static_cast<CanvasWidget*>(Widget());
    if (w->isVisible() && w->ShowsTheModel()) return;
    w->update();
  }

protected:
  void Sync(platform::Prop p) override {
    if (p == CustomCanvas::kRepaint)
      Widget()->update();
    else
      ControlView::Sync(p);
  }
};

// The main window's heading canvas draws nothing and takes no clicks: what lies under it (the
// help button of a window made wider) gets them.
class HeaderView : public CanvasView {
public:
  HeaderView(CustomCanvas& m, QWidget* parent) : CanvasView(m, parent) {
    Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // Its paint is where the window measures its headings: each redraw paints it.
  void RedrawFromModel() override { Widget()->update(); }
};

// The main window's bar: the standard bar that can also be made to draw at once.
class ProgressView : public ProgressBarView {
public:
  ProgressView(OTProgressBar& m, QWidget* parent) : ProgressBarView(m, parent) {}

protected:
  void Sync(platform::Prop p) override {
    // The schedule is computed on this thread: a bar that counts must draw now, not when the
    // loop runs. The busy bar waits in the loop, which draws it with the next frame.
    if (p == OTProgressBar::kRedraw) {
      if (static_cast<QProgressBar*>(Widget())->maximum() > 0)
        Widget()->repaint();
      else
        Widget()->update();
    } else
      ProgressBarView::Sync(p);
  }
};

template <class Model, class View>
void Register(const char* kind) {
  RegisterViewFactory(kind, [](platform::Control& c, QWidget* parent) -> std::unique_ptr<ControlView> {
    return std::make_unique<View>(static_cast<Model&>(c), parent);
  });
}

}  // namespace

void InstallQtTextMeasure() {
  static QtTextMeasure measure;
  CanvasDrawing::InstallRendererMeasure(&measure);
}

void RegisterCustomCanvasViews() {
  static QtPopupMenuPresenter presenter;
  if (!InstalledPopupMenuPresenter()) InstallPopupMenuPresenter(&presenter);
  InstallQtTextMeasure();
  Register<CustomCanvas, CanvasView>("OTButtonClass");
  Register<CustomCanvas, CanvasView>("TBBevelButtonResult");
  Register<CustomCanvas, CanvasView>("CFIconButton");
  Register<CustomCanvas, CanvasView>("LogoCanvas");
  Register<CustomCanvas, HeaderView>("HeaderCanvas");
  Register<CustomCanvas, CanvasView>("BackdropCanvas");
  Register<OTProgressBar, ProgressView>("OTProgressBar");
}

}  // namespace qtui
