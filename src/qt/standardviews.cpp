// Views of the framework's standard kinds of control.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QDrag>
#include <QMimeData>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPixmap>
#include <algorithm>
#include <functional>
#include <map>

#include "controls/custom/menuicons.h"
#include "controls/custom/mextendlistbox.h"
#include "controls/kinds.h"
#include "qt/controlview.h"
#include "qt/customcanvasview.h"
#include "qt/edgeguard.h"
#include "qt/fieldviews.h"
#include "qt/progressbarview.h"
#include "qt/qtservices.h"
#include "qt/textfieldview.h"

namespace qtui {

namespace {

Qt::Alignment ToQAlign(platform::Align a) {
  switch (a) {
    case platform::Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case platform::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// A label that passes the mouse to its model: a press it asks to follow (a link) brings the
// release wherever it happens, in the label's coordinates; entering and leaving it are reported.
class ModelLabel : public QLabel {
public:
  ModelLabel(platform::Label& m, QWidget* parent) : QLabel(parent), m_(m) {}

protected:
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
  platform::Label& m_;
  bool tracking_ = false;
};

class LabelView : public ControlView {
public:
  LabelView(platform::Label& m, QWidget* parent) : ControlView(m, new ModelLabel(m, parent)), m_(m) {}

protected:
  void Sync(platform::Prop p) override {
    auto* w = static_cast<QLabel*>(Widget());
    if (p == platform::Prop::Text) {
      // The model keeps carriage returns as the line ends of the original platform.
      QString text = ToQ(m_.Text());
      if (m_.Multiline()) text.replace("\r\n", "\n").replace('\r', '\n');
      w->setText(text);
      w->setWordWrap(m_.Multiline());
      // A multi-line label starts at its top, as a text block does.
      Qt::Alignment align = ToQAlign(m_.Alignment());
      if (m_.Multiline()) align = (align & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
      w->setAlignment(align);
    } else if (p == platform::Prop::TextColor) {
      QPalette pal = w->palette();
      pal.setColor(QPalette::WindowText, QColor::fromRgb(m_.TextColor()));
      w->setPalette(pal);
    } else {
      ControlView::Sync(p);
    }
  }

private:
  platform::Label& m_;
};

class PushButtonView : public ControlView {
public:
  PushButtonView(platform::PushButton& m, QWidget* parent) : ControlView(m, new QPushButton(parent)), m_(m) {
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, [this] { Guard("push button", [&] { m_.Push(); }); });
  }

protected:
  void Sync(platform::Prop p) override {
    auto* w = static_cast<QPushButton*>(Widget());
    if (p == platform::Prop::Caption) w->setText(ToQ(m_.Caption()));
    else if (p == platform::Prop::Value) w->setDefault(m_.Default());
    else ControlView::Sync(p);
  }

private:
  platform::PushButton& m_;
};

class CheckBoxView : public ControlView {
public:
  CheckBoxView(platform::CheckBox& m, QWidget* parent) : ControlView(m, new QCheckBox(parent)), m_(m) {
    QObject::connect(static_cast<QCheckBox*>(Widget()), &QCheckBox::clicked, [this](bool checked) {
      Guard("check box", [&] { m_.SetValue(checked); });
    });
  }

protected:
  void Sync(platform::Prop p) override {
    auto* w = static_cast<QCheckBox*>(Widget());
    const QSignalBlocker block(w);
    if (p == platform::Prop::Caption) w->setText(ToQ(m_.Caption()));
    else if (p == platform::Prop::Value) w->setChecked(m_.Value());
    else ControlView::Sync(p);
  }

private:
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
    if (p == platform::Prop::Caption) w->setText(ToQ(m_.Caption()));
    else if (p == platform::Prop::Value) w->setChecked(m_.Value());
    else ControlView::Sync(p);
  }

private:
  platform::RadioButton& m_;
};

// Sees the events of the object it is installed on (its parent); true consumes one.
class EventHook : public QObject {
public:
  EventHook(QObject* watched, std::function<bool(QEvent*)> hook) : QObject(watched), hook_(std::move(hook)) {
    watched->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    return hook_(event) || QObject::eventFilter(watched, event);
  }

private:
  std::function<bool(QEvent*)> hook_;
};

// A cell's drawing surface for the owner's CellBackgroundPaint, in the cell's own pixels.
class PainterCellGraphics : public platform::CellGraphics {
public:
  PainterCellGraphics(QPainter& painter, const QRect& cell) : painter_(painter), cell_(cell) {}
  int Width() const override { return cell_.width(); }
  int Height() const override { return cell_.height(); }
  void SetForeColor(platform::Color c) override { color_ = QColor::fromRgb(static_cast<QRgb>(c)); }
  void DrawLine(int x1, int y1, int x2, int y2) override {
    painter_.save();
    painter_.setClipRect(cell_);
    painter_.setPen(color_);
    painter_.drawLine(cell_.left() + x1, cell_.top() + y1, cell_.left() + x2, cell_.top() + y2);
    painter_.restore();
  }

private:
  QPainter& painter_;
  QRect cell_;
  QColor color_{Qt::black};
};

// The cells of a list: the owner's CellBackgroundPaint draws under the text of every row that
// is not selected (a selected row keeps the list's highlight), and the text moves by its
// column's alignment offset.
class ListCellDelegate : public QStyledItemDelegate {
public:
  ListCellDelegate(platform::ListBox& list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (list_.CellBackgroundPaint.IsHandled() && !(option.state & QStyle::State_Selected)) {
      PainterCellGraphics g(*painter, option.rect);
      Guard("list", [&] { return list_.CellBackgroundPaint(g, index.row(), index.column()); });
    }
    const int offset = list_.ColumnAlignmentOffset(index.column());
    if (offset == 0) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    // The highlight and the picture fill the cell as usual; only the text moves.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    const QRect room = option.rect.adjusted(std::max(0, offset), 0, std::min(0, offset), 0);
    const QPalette::ColorRole role = (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setFont(cell.font);
    style->drawItemText(painter, room, static_cast<int>(cell.displayAlignment), option.palette, true, text, role);
    painter->restore();
  }

private:
  platform::ListBox& list_;
};

// A list whose rows the owner lets the user drag out as text: the owner's DragRow fills what the
// drag carries; nothing is dropped on the list itself.
class DragRowsTable : public QTableWidget {
public:
  DragRowsTable(platform::ListBox& m, QWidget* parent) : QTableWidget(parent), m_(m) {}

protected:
  void startDrag(Qt::DropActions) override {
    platform::DragItem item;
    const int row = currentRow();
    const bool go = Guard("list", [&] { return m_.DragRow.IsHandled() && m_.DragRow(item, row); });
    if (!go || item.text.empty()) return;
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(item.text));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
  }

private:
  platform::ListBox& m_;
};

class ListBoxView : public ControlView {
public:
  ListBoxView(platform::ListBox& m, QWidget* parent) : ControlView(m, new DragRowsTable(m, parent)), m_(m) {
    auto* w = Table();
    w->verticalHeader()->hide();
    w->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w->verticalHeader()->setMinimumSectionSize(1);
    w->setShowGrid(false);
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One step of the scroll bar is one row, so its value is the model's top row.
    w->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    w->setItemDelegate(new ListCellDelegate(m_, w));
    QObject::connect(w, &QTableWidget::itemSelectionChanged, [this] { Guard("list", [&] { UserSelected(); }); });
    QObject::connect(w, &QTableWidget::cellDoubleClicked, [this](int, int) { Guard("list", [&] { m_.DoubleClick(); }); });
    // A click on a heading sorts the list as the platform's list does, unless the owner's
    // MouseDown takes the press over or its HeaderPressed the click; the model sorts and the
    // rows come back rebuilt.
    auto* header = w->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    header->setSortIndicatorClearable(true);
    new EventHook(header->viewport(), [this, w](QEvent* event) {
      if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() != Qt::LeftButton) return false;
      // The owner measures from the list's top left, its heading one row high.
      const QPoint at = w->horizontalHeader()->viewport()->mapTo(w, e->position().toPoint());
      const int y = std::clamp(at.y(), 0, std::max(0, m_.DefaultRowHeight() - 1));
      return Guard("list", [&] { return m_.MouseDown.IsHandled() && m_.MouseDown(at.x(), y); });
    });
    // A vertical scroll bar that comes or goes changes the room of the last column.
    new EventHook(w->viewport(), [this](QEvent* event) {
      if (event->type() == QEvent::Resize) ApplyColumnWidths();
      return false;
    });
    QObject::connect(header, &QHeaderView::sectionClicked,
                     [this](int column) { Guard("list", [&] { m_.ClickHeading(column); }); });
    QObject::connect(w->verticalScrollBar(), &QScrollBar::valueChanged,
                     [this](int row) { Guard("list", [&] { UserScrolled(row); }); });
  }

protected:
  void Sync(platform::Prop p) override {
    auto* w = Table();
    const QSignalBlocker block(w);
    switch (p) {
      case platform::Prop::Rows:
      case platform::Prop::Cells:
      case platform::Prop::Columns:
        // New rows move the scroll bar; the model's top row stays what it was.
        scrolling_ = true;
        Rebuild();
        ApplyScrollPosition();
        break;
      case platform::Prop::ListIndex:
        SyncSelection();
        break;
      case platform::Prop::Geometry:
        ControlView::Sync(p);
        ApplyColumnWidths();
        break;
      case platform::Prop::ScrollPosition:
        if (!scrolling_) ApplyScrollPosition();
        break;
      default:
        ControlView::Sync(p);
    }
  }

private:
  QTableWidget* Table() const { return static_cast<QTableWidget*>(Widget()); }

  // The scroll bar's range follows the rows only once the view lays them out: lay out first.
  void ApplyScrollPosition() {
    auto* w = Table();
    scrolling_ = true;
    w->doItemsLayout();
    w->verticalScrollBar()->setValue(m_.ScrollPosition());
    scrolling_ = false;
  }

  void UserScrolled(int row) {
    if (scrolling_) return;
    scrolling_ = true;
    m_.SetScrollPosition(row);
    scrolling_ = false;
  }

  void Rebuild() {
    auto* w = Table();
    w->setDragEnabled(m_.DragRow.IsHandled());
    w->setDragDropMode(m_.DragRow.IsHandled() ? QAbstractItemView::DragOnly : QAbstractItemView::NoDragDrop);
    w->setSelectionMode(m_.MultipleSelection() ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
    w->setColumnCount(m_.ColumnCount());
    w->setRowCount(m_.ListCount());
    w->horizontalHeader()->setVisible(m_.HasHeading());
    w->verticalHeader()->setDefaultSectionSize(m_.DefaultRowHeight());
    for (int c = 0; c < m_.ColumnCount(); ++c)
      w->setHorizontalHeaderItem(c, new QTableWidgetItem(ToQ(m_.Heading(c))));
    for (int r = 0; r < m_.ListCount(); ++r)
      for (int c = 0; c < m_.ColumnCount(); ++c) {
        auto* item = new QTableWidgetItem(ToQ(m_.Cell(r, c)));
        item->setTextAlignment(ToQAlign(m_.ColumnAlignment(c)));
        if (c == 0) item->setData(Qt::DecorationRole, Picture(m_.RowPicture(r)));
        w->setItem(r, c, item);
      }
    const int sorted = m_.SortedColumn();
    w->horizontalHeader()->setSortIndicator(
        sorted, m_.ColumnSortDirection(sorted) < 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
    w->horizontalHeader()->setSortIndicatorShown(sorted >= 0);
    ApplyColumnWidths();
    SyncSelection();
  }

  // The widths the model computes from its column-widths text (none set leaves Qt's own); the
  // list's frame and a vertical scroll bar take their room from the last column, so that the
  // columns fit without a horizontal scroll bar.
  void ApplyColumnWidths() {
    if (m_.ColumnWidths().empty()) return;
    auto widths = MExtendListbox::ColumnWidthsInPixels(m_);
    auto* w = Table();
    if (!widths.empty()) {
      std::int64_t sum = 0;
      for (auto v : widths) sum += v;
      const std::int64_t excess = sum - w->viewport()->width();
      if (excess > 0 && sum <= m_.Width())
        widths.back() = static_cast<std::int32_t>(std::max<std::int64_t>(0, widths.back() - excess));
    }
    auto* header = w->horizontalHeader();
    for (int c = 0; c < static_cast<int>(widths.size()) && c < header->count(); ++c)
      header->resizeSection(c, widths[static_cast<size_t>(c)]);
  }

  // A row's picture by its name, cut once.
  QVariant Picture(const std::string& name) {
    if (name.empty()) return {};
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
      QPixmap canvas;
      if (const auto m = MenuIcons::PictureOf(name)) {
        canvas = QPixmap(m->width, m->height);
        canvas.fill(Qt::transparent);
        QPainter p(&canvas);
        p.drawPixmap(0, 0, PictureToPixmap(m->picture));
      }
      it = pictures_.emplace(name, canvas).first;
    }
    if (it->second.isNull()) return {};
    return it->second;
  }

  void SyncSelection() {
    auto* w = Table();
    w->clearSelection();
    for (int r = 0; r < m_.ListCount(); ++r)
      if (m_.Selected(r)) w->selectRow(r);
  }

  void UserSelected() {
    auto* w = Table();
    std::vector<bool> selected(static_cast<size_t>(m_.ListCount()), false);
    for (const auto& range : w->selectedRanges())
      for (int r = range.topRow(); r <= range.bottomRow(); ++r)
        if (r >= 0 && r < m_.ListCount()) selected[static_cast<size_t>(r)] = true;
    if (!m_.MultipleSelection()) {
      int row = -1;
      for (size_t i = 0; i < selected.size(); ++i)
        if (selected[i]) { row = static_cast<int>(i); break; }
      m_.SetListIndex(row);
      return;
    }
    for (int r = 0; r < m_.ListCount(); ++r) m_.SetSelected(r, selected[static_cast<size_t>(r)]);
  }

  platform::ListBox& m_;
  std::map<std::string, QPixmap> pictures_;
  bool scrolling_ = false;
};

class PopupMenuView : public ControlView {
public:
  PopupMenuView(platform::PopupMenu& m, QWidget* parent) : ControlView(m, new QComboBox(parent)), m_(m) {
    QObject::connect(static_cast<QComboBox*>(Widget()), &QComboBox::activated, [this](int row) {
      Guard("pop-up menu", [&] { m_.SetListIndex(row); });
    });
  }

protected:
  void Sync(platform::Prop p) override {
    auto* w = static_cast<QComboBox*>(Widget());
    const QSignalBlocker block(w);
    if (p == platform::Prop::Rows) {
      w->clear();
      for (int r = 0; r < m_.ListCount(); ++r) {
        if (m_.List(r) == "-") w->insertSeparator(r);
        else w->addItem(ToQ(m_.List(r)));
      }
      w->setCurrentIndex(m_.ListIndex());
    } else if (p == platform::Prop::ListIndex) {
      w->setCurrentIndex(m_.ListIndex());
    } else {
      ControlView::Sync(p);
    }
  }

private:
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
    else ControlView::Sync(p);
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
    if (p == platform::Prop::BackColor) Widget()->update();
    else ControlView::Sync(p);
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
      // The model keeps carriage returns as the line ends of the original platform.
      QString text = ToQ(m_.Text());
      text.replace("\r\n", "\n").replace('\r', '\n');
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
  ProgressWheelView(platform::ProgressWheel& m, QWidget* parent) : ControlView(m, new QProgressBar(parent)) {
    auto* w = static_cast<QProgressBar*>(Widget());
    w->setRange(0, 0);  // busy indicator
    w->setTextVisible(false);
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
  Register<platform::ListBox, ListBoxView>("ListBox");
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
