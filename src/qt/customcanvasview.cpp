#include "qt/customcanvasview.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QWidget>

#include "qt/controlview.h"
#include "qt/edgeguard.h"
#include "qt/progressbarview.h"
#include "qt/qtservices.h"
#include "widgets/cficonbutton.h"
#include "widgets/otprogressbar.h"
#include "widgets/tbbevelbuttonresult.h"

namespace qtui {

namespace {

// Sheets are read once; a sheet that cannot be read is remembered as a null image.
const QImage& Sheet(const std::filesystem::path& file) {
  static QHash<QString, QImage> sheets;
  const QString key = QString::fromStdString(file.string());
  auto it = sheets.find(key);
  if (it == sheets.end()) it = sheets.insert(key, ReadSheet(file));
  return *it;
}

// The pixmap of a picture, cut and masked from its sheet.
QPixmap CutPicture(const LoadPictures::Picture& picture) {
  return QPixmap::fromImage(CutPictureImage(picture, picture.Blank() ? QImage() : Sheet(picture.sheet)));
}

}  // namespace

QImage ReadSheet(const std::filesystem::path& file) {
  return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_ARGB32);
}

QImage CutPictureImage(const LoadPictures::Picture& picture, const QImage& sheet) {
  QImage cell(picture.width, picture.height, QImage::Format_ARGB32);
  cell.fill(Qt::transparent);
  if (!sheet.isNull()) {
    cell = sheet.copy(picture.sourceX, 0, picture.width, picture.height);
    if (picture.hasMask) {
      const QImage mask = sheet.copy(picture.maskX, 0, picture.width, picture.height);
      for (int y = 0; y < cell.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
        const auto* maskLine = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < cell.width(); ++x) {
          const QRgb m = maskLine[x];
          const int keep = (255 - qGray(m)) * qAlpha(m) / 255;
          line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x]) * keep / 255);
        }
      }
    }
  }
  return cell;
}

namespace {

// The pictures cut so far, by sheet and place. Pixmaps go before the application does.
QHash<QString, QPixmap>& CutPictures() {
  static QHash<QString, QPixmap> cut;
  static QPointer<QCoreApplication> watched;
  if (qApp && watched != qApp) {
    watched = qApp;
    QObject::connect(qApp, &QObject::destroyed, [] { cut.clear(); });
  }
  return cut;
}

}  // namespace

// Each picture is cut once: the buttons draw theirs at every paint.
QPixmap PictureToPixmap(const LoadPictures::Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  QHash<QString, QPixmap>& cut = CutPictures();
  const QString key = QString("%1|%2|%3|%4|%5|%6")
                          .arg(QString::fromStdString(picture.sheet.string()))
                          .arg(picture.sourceX)
                          .arg(picture.width)
                          .arg(picture.height)
                          .arg(picture.hasMask ? picture.maskX : -1);
  auto it = cut.find(key);
  if (it == cut.end()) it = cut.insert(key, CutPicture(picture));
  return *it;
}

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
  CanvasView(CustomCanvas& m, QWidget* parent) : ControlView(m, new CanvasWidget(m, parent)) {}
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
