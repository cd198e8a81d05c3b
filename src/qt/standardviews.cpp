#include "qt/standardviews.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "platform/kinds.h"
#include "qt/controlview.h"
#include "qt/edgeguard.h"
#include "qt/fieldviews.h"
#include "qt/progressbarview.h"
#include "qt/qtservices.h"
#include "qt/textfieldview.h"

namespace qtui {

namespace {

// A label that passes the mouse to its model: a press it asks to follow (a link) brings the
// release wherever it happens, in the label's coordinates; entering and leaving it are reported.
//
// A one-line text wider than its label is drawn in a smaller font, a pixel at a time down to
// kSmallestFittedPixels, so that a long caption or calculation name shows whole rather than cut
// at the label's edge; a text that fits keeps the label's own font.
//
// Measuring loads the font at every size it tries, which costs far more than the measure, so a
// label out of sight keeps its own font and is fitted when it shows: a window's labels are
// fitted once, as it opens, rather than at each of the texts its set-up goes through, and a
// hidden label never.
class ModelLabel : public QLabel {
public:
  ModelLabel(platform::Label& m, QWidget* parent) : QLabel(parent), m_(m) {}

  // The font the model asks for, before any fitting.
  void SetOwnFont(const QFont& font) {
    own_ = font;
    hasOwn_ = true;
    FitText();
  }
  void FitText() {
    if (!hasOwn_) return;
    if (!isVisible()) {
      fitPending_ = true;
      if (font() != own_) setFont(own_);
      return;
    }
    fitPending_ = false;
    QFont fitted = own_;
    const int room = contentsRect().width();
    // A label not yet given a width has nothing to fit.
    if (!wordWrap() && fitted.pixelSize() > 0 && room > 0) {
      while (fitted.pixelSize() > kSmallestFittedPixels && QFontMetrics(fitted).horizontalAdvance(text()) > room)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    if (fitted != font()) setFont(fitted);
  }

protected:
  void resizeEvent(QResizeEvent* e) override {
    QLabel::resizeEvent(e);
    FitText();
  }
  // Before the first paint of the shown label.
  void showEvent(QShowEvent* e) override {
    QLabel::showEvent(e);
    if (fitPending_) FitText();
  }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint at = e->position().toPoint();
    bool wanted = false;
    if (e->button() == Qt::LeftButton) Guard("label", [&] { wanted = m_.MouseDown(at.x(), at.y()); });
    tracking_ = wanted;
    if (!wanted) QLabel::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!tracking_ || e->button() != Qt::LeftButton) return QLabel::mouseReleaseEvent(e);
    tracking_ = false;
    const QPoint at = e->position().toPoint();
    Guard("label", [&] { m_.MouseUp(at.x(), at.y()); });
  }
  void enterEvent(QEnterEvent* e) override {
    Guard("label", [&] { m_.MouseEnter(); });
    QLabel::enterEvent(e);
  }
  void leaveEvent(QEvent* e) override {
    Guard("label", [&] { m_.MouseExit(); });
    QLabel::leaveEvent(e);
  }

private:
  static constexpr int kSmallestFittedPixels = 9;
  platform::Label& m_;
  bool tracking_ = false;
  QFont own_;
  bool hasOwn_ = false;
  bool fitPending_ = false;
};

class LabelView : public ControlView {
public:
  LabelView(platform::Label& m, QWidget* parent) : ControlView(m, new ModelLabel(m, parent)), m_(m) {}

protected:
  void Sync(platform::Prop p) override {
    auto* w = static_cast<QLabel*>(Widget());
    if (p == platform::Prop::Text) {
      w->setText(m_.Multiline() ? ToQLines(m_.Text()) : ToQ(m_.Text()));
      w->setWordWrap(m_.Multiline());
      // A multi-line label starts at its top, as a text block does.
      Qt::Alignment align = ToQAlign(m_.Alignment());
      if (m_.Multiline()) align = (align & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
      w->setAlignment(align);
      static_cast<ModelLabel*>(w)->FitText();
    } else if (p == platform::Prop::Font) {
      ControlView::Sync(p);
      static_cast<ModelLabel*>(w)->SetOwnFont(w->font());
    } else if (p == platform::Prop::TextColor) {
      QPalette pal = w->palette();
      pal.setColor(QPalette::WindowText, QColor::fromRgb(m_.TextColor()));
      w->setPalette(pal);
    } else if (p == platform::Prop::Enabled && w->isVisible()) {
      // A shown label takes its enabling once the event that changed it is handled, before the
      // window paints (a posted call runs ahead of the frame's update request). A caption that
      // is disabled and enabled again within one event, as the details caption is while a
      // keystroke calculates, is then not drawn at all. The label takes no input of its own: the
      // model keeps a disabled control from the user's clicks.
      if (enablingPending_) return;
      enablingPending_ = true;
      QMetaObject::invokeMethod(
          w,
          [this, w] {
            enablingPending_ = false;
            w->setEnabled(m_.Enabled());
          },
          Qt::QueuedConnection);
    } else {
      ControlView::Sync(p);
    }
  }

private:
  platform::Label& m_;
  bool enablingPending_ = false;
};

class PushButtonView : public ControlView {
public:
  PushButtonView(platform::PushButton& m, QWidget* parent) : ControlView(m, new QPushButton(parent)), m_(m) {
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked,
                     [this] { Guard("push button", [&] { m_.Push(); }); });
  }

protected:
  void Sync(platform::Prop p) override {
    auto* w = static_cast<QPushButton*>(Widget());
    if (p == platform::Prop::Caption)
      w->setText(ToQ(m_.Caption()));
    else if (p == platform::Prop::Value)
      w->setDefault(m_.Default());
    else
      ControlView::Sync(p);
  }

private:
  platform::PushButton& m_;
};

class CheckBoxView : public ControlView {
public:
  CheckBoxView(platform::CheckBox& m, QWidget* parent) : ControlView(m, new QCheckBox(parent)), m_(m) {
    QObject::connect(static_cast<QCheckBox*>(Widget()), &QCheckBox::clicked,
                     [this](bool checked) { Guard("check box", [&] { m_.SetValue(checked); }); });
  }

protected:
  void Sync(platform::Prop p) override {
    auto* w = static_cast<QCheckBox*>(Widget());
    const QSignalBlocker block(w);
    if (p == platform::Prop::Caption)
      w->setText(ToQ(m_.Caption()));
    else if (p == platform::Prop::Value)
      w->setChecked(m_.Value());
    else
      ControlView::Sync(p);
    if (p == platform::Prop::Caption || p == platform::Prop::Geometry) FitToBox();
  }

private:
  // A check box without a caption shows only its box, and a label beside it names it, lying over
  // the rest of the check box's place: the widget is as wide as the box, so that the focus ring
  // rings the box rather than running through that label.
  void FitToBox() {
    auto* w = static_cast<QCheckBox*>(Widget());
    const int width = m_.Caption().empty() ? std::min(m_.Width(), w->sizeHint().width()) : m_.Width();
    if (w->width() != width) w->resize(width, m_.Height());
  }

  platform::CheckBox& m_;
};

class RadioButtonView : public ControlView {
public:
  RadioButtonView(platform::RadioButton& m, QWidget* parent) : ControlView(m, new QRadioButton(parent)), m_(m) {
    auto* w = static_cast<QRadioButton*>(Widget());
    // The model keeps the group exclusive; Qt's own exclusivity would fight it.
    w->setAutoExclusive(false);
    QObject::connect(w, &QRadioButton::clicked, [this, w] {
      Guard("radio button", [&] { m_.SetValue(true); });
      const QSignalBlocker block(w);
      w->setChecked(m_.Value());
    });
  }

protected:
  void Sync(platform::Prop p) override {
    auto* w = static_cast<QRadioButton*>(Widget());
    const QSignalBlocker block(w);
    if (p == platform::Prop::Caption)
      w->setText(ToQ(m_.Caption()));
    else if (p == platform::Prop::Value)
      w->setChecked(m_.Value());
    else
      ControlView::Sync(p);
  }

private:
  platform::RadioButton& m_;
};

// A pop-up whose list of rows is built when it first opens rather than when it is made. Qt builds
// a combo box's list (a window with its view and scroll bars) as soon as the combo box's font
// changes, and every pop-up takes the model's font as it is made. Until the list is built the
// change is the widget's alone; the list, once built, takes the combo box's font from it.
class ModelComboBox : public QComboBox {
public:
  using QComboBox::QComboBox;

protected:
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::FontChange && !findChild<QAbstractItemView*>()) return QWidget::changeEvent(e);
    QComboBox::changeEvent(e);
  }
};

// A row longer than the list's room shows its beginning and its end with "…" between them (a
// table's name of hundreds of characters would otherwise widen the list to the whole screen); the
// whole text shows as the row's tip. The room is the pop-up's own width, and at least kRowRoom.
class PopupMenuView : public ControlView {
public:
  PopupMenuView(platform::PopupMenu& m, QWidget* parent) : ControlView(m, new ModelComboBox(parent)), m_(m) {
    ForwardHover(Widget(), m_);
    QObject::connect(static_cast<QComboBox*>(Widget()), &QComboBox::activated,
                     [this](int row) { Guard("pop-up menu", [&] { m_.SetListIndex(row); }); });
  }
  // Space and Alt with an arrow open the list, where the user chooses a row as with the mouse.
  bool KeepsKey(const QKeyEvent& key) const override {
    const bool alt = key.modifiers() & Qt::AltModifier;
    return (key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier) ||
           (alt && (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up));
  }

protected:
  void Sync(platform::Prop p) override {
    auto* w = static_cast<QComboBox*>(Widget());
    const QSignalBlocker block(w);
    if (p == platform::Prop::Rows) {
      // The rows go in at once, then the separators at their places in ascending order: one
      // insertion into the combo box's model rather than one per row.
      QStringList rows;
      std::vector<int> separators;
      for (int r = 0; r < m_.ListCount(); ++r) {
        if (m_.List(r) == "-")
          separators.push_back(r);
        else
          rows.push_back(ToQ(m_.List(r)));
      }
      w->clear();
      w->addItems(rows);
      for (int r : separators) w->insertSeparator(r);
      ElideLongRows();
      w->setCurrentIndex(m_.ListIndex());
    } else if (p == platform::Prop::ListIndex) {
      w->setCurrentIndex(m_.ListIndex());
    } else {
      ControlView::Sync(p);
      if (p == platform::Prop::Font || p == platform::Prop::Geometry) ElideLongRows();
    }
  }

private:
  static constexpr int kRowRoom = 400;

  void ElideLongRows() {
    auto* w = static_cast<QComboBox*>(Widget());
    const QFontMetrics metrics(w->font());
    const int room = std::max(w->width(), kRowRoom);
    for (int r = 0; r < w->count() && r < m_.ListCount(); ++r) {
      if (m_.List(r) == "-") continue;
      const QString whole = ToQ(m_.List(r));
      const QString shown = metrics.elidedText(whole, Qt::ElideMiddle, room);
      if (w->itemText(r) != shown) w->setItemText(r, shown);
      w->setItemData(r, shown == whole ? QVariant() : QVariant(whole), Qt::ToolTipRole);
    }
  }

  platform::PopupMenu& m_;
};

class TriangleView : public ControlView {
public:
  TriangleView(platform::DisclosureTriangle& m, QWidget* parent) : ControlView(m, new QToolButton(parent)), m_(m) {
    auto* w = static_cast<QToolButton*>(Widget());
    w->setAutoRaise(true);
    QObject::connect(w, &QToolButton::clicked, [this] { Guard("disclosure triangle", [&] { m_.Click(); }); });
  }

protected:
  void Sync(platform::Prop p) override {
    if (p == platform::Prop::Value)
      static_cast<QToolButton*>(Widget())->setArrowType(m_.Value() ? Qt::DownArrow : Qt::RightArrow);
    else
      ControlView::Sync(p);
  }

private:
  platform::DisclosureTriangle& m_;
};

// Draws the rectangle model: its fill and a one-pixel border, top and left in one colour,
// bottom and right in the other.
class RectangleWidget : public QWidget {
public:
  RectangleWidget(platform::Rectangle& m, QWidget* parent) : QWidget(parent), m_(m) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int r = width() - 1, b = height() - 1;
    p.fillRect(rect(), QColor::fromRgb(m_.FillColor()));
    p.setPen(QColor::fromRgb(m_.TopLeftColor()));
    p.drawLine(0, 0, r, 0);
    p.drawLine(0, 0, 0, b);
    p.setPen(QColor::fromRgb(m_.BottomRightColor()));
    p.drawLine(0, b, r, b);
    p.drawLine(r, 0, r, b);
  }

private:
  platform::Rectangle& m_;
};

class RectangleView : public ControlView {
public:
  RectangleView(platform::Rectangle& m, QWidget* parent) : ControlView(m, new RectangleWidget(m, parent)) {}

protected:
  void Sync(platform::Prop p) override {
    if (p == platform::Prop::BackColor)
      Widget()->update();
    else
      ControlView::Sync(p);
  }
};

class SeparatorView : public ControlView {
public:
  SeparatorView(platform::Separator& m, QWidget* parent) : ControlView(m, new QFrame(parent)), m_(m) {}

protected:
  void Sync(platform::Prop p) override {
    if (p == platform::Prop::Geometry) {
      auto* w = static_cast<QFrame*>(Widget());
      w->setFrameShape(m_.Width() >= m_.Height() ? QFrame::HLine : QFrame::VLine);
      // A sunken line takes two pixels; in one pixel only its light half would show.
      w->setFrameShadow(std::min(m_.Width(), m_.Height()) < 2 ? QFrame::Plain : QFrame::Sunken);
    }
    ControlView::Sync(p);
  }

private:
  platform::Separator& m_;
};

// The tab panel's tabs and the frame of its panes; the controls on the panes are the window's
// own widgets in front of it, shown while their pane is.
class TabPanelView : public ControlView {
public:
  TabPanelView(platform::TabPanel& m, QWidget* parent) : ControlView(m, new QTabWidget(parent)), m_(m) {
    auto* w = static_cast<QTabWidget*>(Widget());
    w->setDocumentMode(false);
    QObject::connect(w->tabBar(), &QTabBar::tabBarClicked, [this](int tab) {
      if (tab >= 0) Guard("tab panel", [&] { m_.SetValue(tab); });
    });
  }

protected:
  void Sync(platform::Prop p) override {
    auto* w = static_cast<QTabWidget*>(Widget());
    const QSignalBlocker block(w);
    const QSignalBlocker blockBar(w->tabBar());
    if (p == platform::Prop::Caption) {
      while (w->count() > 0) {
        QWidget* page = w->widget(0);
        w->removeTab(0);
        delete page;
      }
      for (const auto& c : m_.Captions()) w->addTab(new QWidget, ToQ(c));
      w->setCurrentIndex(m_.Value());
    } else if (p == platform::Prop::Value) {
      w->setCurrentIndex(m_.Value());
    } else if (p == platform::Prop::Font) {
      // The font sizes the tabs' captions only.
      w->tabBar()->setFont(ToQFont(m_.TextFont(), w->parentWidget() ? w->parentWidget()->font() : w->font()));
    } else {
      ControlView::Sync(p);
    }
  }

private:
  platform::TabPanel& m_;
};

class TextAreaView : public ControlView {
public:
  TextAreaView(platform::TextArea& m, QWidget* parent) : ControlView(m, new QPlainTextEdit(parent)), m_(m) {
    auto* w = static_cast<QPlainTextEdit*>(Widget());
    QObject::connect(w, &QPlainTextEdit::textChanged, [this, w] {
      const QString text = w->toPlainText();
      Guard("text area", [&] { m_.UserEdited(FromQ(text), CodePointsBefore(text, w->textCursor().position())); });
    });
  }

protected:
  void Sync(platform::Prop p) override {
    auto* w = static_cast<QPlainTextEdit*>(Widget());
    const QSignalBlocker block(w);
    if (p == platform::Prop::Text) {
      const QString text = ToQLines(m_.Text());
      if (w->toPlainText() != text) w->setPlainText(text);
    } else if (p == platform::Prop::ReadOnly) {
      w->setReadOnly(m_.ReadOnly());
    } else {
      ControlView::Sync(p);
    }
  }

private:
  platform::TextArea& m_;
};

class ProgressWheelView : public ControlView {
public:
  ProgressWheelView(platform::ProgressWheel& m, QWidget* parent) : ControlView(m, new BusyProgressBar(parent)) {
    static_cast<QProgressBar*>(Widget())->setRange(0, 0);  // busy indicator
  }
};

template <class Model, class View>
void Register(const char* kind) {
  RegisterViewFactory(kind, [](platform::Control& c, QWidget* parent) -> std::unique_ptr<ControlView> {
    return std::make_unique<View>(static_cast<Model&>(c), parent);
  });
}

}  // namespace

void RegisterStandardViews() {
  Register<platform::Label, LabelView>("Label");
  Register<platform::PushButton, PushButtonView>("PushButton");
  Register<platform::TextField, TextFieldView>("TextField");
  Register<platform::CheckBox, CheckBoxView>("CheckBox");
  Register<platform::RadioButton, RadioButtonView>("RadioButton");
  Register<platform::PopupMenu, PopupMenuView>("PopupMenu");
  Register<platform::DisclosureTriangle, TriangleView>("DisclosureTriangle");
  Register<platform::ProgressBar, ProgressBarView>("ProgressBar");
  Register<platform::Separator, SeparatorView>("Separator");
  Register<platform::Rectangle, RectangleView>("Rectangle");
  Register<platform::TabPanel, TabPanelView>("TabPanel");
  Register<platform::TextArea, TextAreaView>("TextArea");
  Register<platform::ProgressWheel, ProgressWheelView>("ProgressWheel");
  RegisterFieldViews();
}

}  // namespace qtui
