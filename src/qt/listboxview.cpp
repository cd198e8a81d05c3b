#include "qt/listboxview.h"

#include <QApplication>
#include <QDrag>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <iterator>
#include <string_view>

#include "qt/controlview.h"
#include "qt/edgeguard.h"
#include "qt/endsignals.h"
#include "qt/pictures.h"
#include "qt/qttext.h"
#include "widgets/detailtable.h"
#include "widgets/menuicons.h"
#include "widgets/mextendlistbox.h"

namespace qtui {

namespace {

// A cell's background as the list's paint handler draws on it, in the cell's coordinates.
class CellPainter : public platform::CellGraphics {
public:
  CellPainter(QPainter& painter, const QRect& cell) : painter_(painter), cell_(cell) {}
  int Width() const override { return cell_.width(); }
  int Height() const override { return cell_.height(); }
  void SetForeColor(platform::Color c) override { color_ = QColor::fromRgb(c); }
  void DrawLine(int x1, int y1, int x2, int y2) override {
    painter_.save();
    painter_.setPen(QPen(color_, 0));
    painter_.drawLine(cell_.topLeft() + QPoint(x1, y1), cell_.topLeft() + QPoint(x2, y2));
    painter_.restore();
  }

private:
  QPainter& painter_;
  QRect cell_;
  QColor color_ = Qt::black;
};

// The standard arrow pointer drawn as a picture, for a drag that asks for it: the desktop shows
// its own drag pointers otherwise, and a pointer shape cannot be given to a drag.
QPixmap ArrowPointer() {
  QPixmap arrow(12, 19);
  arrow.fill(Qt::transparent);
  QPainter p(&arrow);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF outline[] = {{0.5, 0.5}, {0.5, 16.5}, {4.5, 12.5}, {7.5, 18.5}, {9.5, 17.5}, {6.5, 11.5}, {11.5, 11.5}};
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::black);
  p.drawPolygon(outline, int(std::size(outline)));
  return arrow;
}

// The table view of a list: drags carry the pointer the list's DragRow asks for. While it has the
// keyboard focus, a ring in the focus colour goes round its current row, the row the arrow keys
// move from and Return opens (round the whole list while no row is current).
class ListTableView : public QTableView {
public:
  using QTableView::QTableView;

protected:
  void paintEvent(QPaintEvent* e) override {
    QTableView::paintEvent(e);
    if (!hasFocus()) return;
    QRect ring = viewport()->rect();
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
      const QRect cell = visualRect(current);
      ring = QRect(0, cell.top(), viewport()->width(), cell.height());
    }
    QPainter painter(viewport());
    DrawFocusRing(painter, ring, palette());
  }
  // The ring goes with the current row and with the focus, whichever cell was current.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    QTableView::currentChanged(current, previous);
    viewport()->update();
  }
  // Qt makes the first row current as the keys come to a list with none, though it stays
  // unselected: Down would then select the second row, and nothing in a list of one. The keyboard
  // is on the model's selected row, and on none while none is selected, so that Down and Up
  // select the first row.
  void focusInEvent(QFocusEvent* e) override {
    QTableView::focusInEvent(e);
    if (!selectionModel()->hasSelection() && currentIndex().isValid())
      selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QTableView::focusOutEvent(e);
    viewport()->update();
  }

  void startDrag(Qt::DropActions actions) override {
    auto* items = static_cast<ListBoxItems*>(model());
    QModelIndexList indexes;
    for (const QModelIndex& index : selectedIndexes())
      if (items->flags(index) & Qt::ItemIsDragEnabled) indexes.append(index);
    if (indexes.isEmpty()) return;
    QMimeData* data = items->mimeData(indexes);
    if (!data) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (items->DragCursor() == platform::MouseCursor::Arrow) {
      const QPixmap arrow = ArrowPointer();
      for (const Qt::DropAction a : {Qt::CopyAction, Qt::MoveAction, Qt::LinkAction, Qt::IgnoreAction})
        drag->setDragCursor(arrow, a);
    }
    const DragUnderWay running;
    drag->exec(actions, Qt::CopyAction);
  }
};

class CellDelegate : public QStyledItemDelegate {
public:
  CellDelegate(platform::ListBox& list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    CellPainter g(*painter, option.rect);
    const bool ownBackground = list_.CellBackgroundPaint.IsHandled() &&
                               Guard("list", [&] { return list_.CellBackgroundPaint(g, index.row(), index.column()); });
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    // Lists select whole rows: no cell of its own is marked as the current one.
    cell.state &= ~QStyle::State_HasFocus;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (ownBackground) {
      cell.state &= ~QStyle::State_Selected;
      cell.features &= ~QStyleOptionViewItem::Alternate;
      cell.backgroundBrush = Qt::NoBrush;
    } else {
      // The whole cell's background first: the text's offset below must not move it.
      style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    }
    const int offset = list_.ColumnAlignmentOffset(index.column());
    if (offset > 0)
      cell.rect.adjust(offset, 0, 0, 0);
    else if (offset < 0)
      cell.rect.adjust(0, 0, offset, 0);
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
  }

private:
  platform::ListBox& list_;
};

// Filling a list sets every cell one by one: the view gathers the changes and applies them once,
// when the event loop next runs.
class ListBoxView : public ControlView, public QObject {
public:
  // fitColumns: the columns share the visible width (a scroll bar takes its room from the last
  // column); the details list keeps the widths its owner computed.
  ListBoxView(platform::ListBox& m, QWidget* parent, bool fitColumns)
      : ControlView(m, new ListTableView(parent)), m_(m), fitColumns_(fitColumns) {
    auto* w = Table();
    items_ = new ListBoxItems(m_, w);
    w->setModel(items_);
    w->setItemDelegate(new CellDelegate(m_, w));
    w->verticalHeader()->hide();
    w->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w->verticalHeader()->setMinimumSectionSize(1);
    w->verticalHeader()->setDefaultSectionSize(m_.DefaultRowHeight());
    w->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w->horizontalHeader()->setHighlightSections(false);
    // A click on a heading sorts the list as the platform's list does, unless the owner's
    // MouseDown takes the press over or its HeaderPressed the click; the model sorts and the rows
    // come back. Headings select nothing.
    w->horizontalHeader()->setSectionsClickable(true);
    w->horizontalHeader()->setSortIndicatorClearable(true);
    QObject::connect(w->horizontalHeader(), &QHeaderView::sectionClicked, this,
                     [this](int column) { Guard("list", [&] { m_.ClickHeading(column); }); });
    w->setShowGrid(false);
    w->setWordWrap(false);
    // Lists that draw their own line under each cell show no alternating rows.
    w->setAlternatingRowColors(!fitColumns_ && !m_.CellBackgroundPaint.IsHandled());
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w->setSelectionBehavior(QAbstractItemView::SelectRows);
    w->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // One step of the vertical scroll bar is one row, so its value is the model's top row.
    w->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    w->setDragDropMode(QAbstractItemView::DragOnly);
    w->setDragEnabled(m_.DragRow.IsHandled());
    // The pointer's movement reaches the owner, which may change the help tag as it goes.
    w->viewport()->setMouseTracking(true);
    w->horizontalHeader()->viewport()->setMouseTracking(true);
    w->viewport()->installEventFilter(this);
    w->horizontalHeader()->viewport()->installEventFilter(this);
    w->installEventFilter(this);
    QObject::connect(w->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                     [this](int x) { Guard("list", [&] { m_.SetScrollPositionX(x); }); });
    QObject::connect(w->verticalScrollBar(), &QScrollBar::valueChanged, this,
                     [this](int row) { Guard("list", [&] { UserScrolled(row); }); });
    QObject::connect(w->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                     [this] { Guard("list", [&] { UserSelected(); }); });
    // The keyboard state was set as the double-click's press came in.
    QObject::connect(w, &QTableView::doubleClicked, this,
                     [this](const QModelIndex&) { Guard("list", [&] { m_.DoubleClick(); }); });
    items_->SetFont(w->font());
  }

  // The cells are read from the model as they are drawn.
  bool DrawsFromModel() const override { return true; }

protected:
  void Sync(platform::Prop p) override {
    switch (p) {
      case platform::Prop::Rows:
      case platform::Prop::Columns: Schedule(kReset); break;
      case platform::Prop::Cells: Schedule(kCells); break;
      case platform::Prop::ListIndex:
        // A selection the user made is on screen already.
        if (!fromUser_) Schedule(kSelection);
        break;
      case platform::Prop::ScrollPosition:
        if (!userScrolled_) Schedule(kScroll);
        break;
      case platform::Prop::Geometry:
        ControlView::Sync(p);
        ApplyColumnWidths();
        break;
      case platform::Prop::Font:
        ControlView::Sync(p);
        items_->SetFont(Widget()->font());
        Schedule(kCells);
        break;
      default: ControlView::Sync(p);
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    return Guard("list", [&] { return Filter(watched, event); }) || QObject::eventFilter(watched, event);
  }

private:
  bool Filter(QObject* watched, QEvent* event) {
    auto* w = Table();
    const bool inRows = watched == w->viewport();
    const bool inHeading = watched == w->horizontalHeader()->viewport();
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!(inRows || inHeading) || e->button() != Qt::LeftButton) break;
        SetKeyboardState(e->modifiers());
        const QPoint at = ModelPoint(watched, e->position().toPoint());
        pressTaken_ = m_.MouseDown.IsHandled() && m_.MouseDown(at.x(), at.y());
        if (pressTaken_) return true;
        if (inRows) items_->SetDragRow(w->rowAt(e->position().toPoint().y()));
        break;
      }
      case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!(inRows || inHeading) || e->button() != Qt::LeftButton || !pressTaken_) break;
        pressTaken_ = false;
        SetKeyboardState(e->modifiers());
        const QPoint at = ModelPoint(watched, e->position().toPoint());
        m_.MouseUp(at.x(), at.y());
        return true;
      }
      case QEvent::MouseMove: {
        if (!(inRows || inHeading)) break;
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint at = ModelPoint(watched, e->position().toPoint());
        m_.MouseMove(at.x(), at.y());
        break;
      }
      case QEvent::ToolTip: {
        // The list's help tag, over its rows and its heading alike.
        if (!(inRows || inHeading)) break;
        auto* e = static_cast<QHelpEvent*>(event);
        const QString tip = w->toolTip();
        if (tip.isEmpty())
          QToolTip::hideText();
        else
          QToolTip::showText(e->globalPos(), tip, static_cast<QWidget*>(watched));
        return true;
      }
      case QEvent::Enter:
        if (watched == w) m_.MouseEnter();
        break;
      case QEvent::Leave:
        if (watched == w) m_.MouseExit();
        break;
      case QEvent::Resize:
        if (inRows) ApplyColumnWidths();
        break;
      case QEvent::Show:
        if (watched == w && pending_ != 0) Flush();
        break;
      case QEvent::KeyPress: {
        // Return and Enter open the current row, when the list's owner opens rows; otherwise they
        // go on to the window, whose default button they press.
        auto* e = static_cast<QKeyEvent*>(event);
        if (watched != w || (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)) break;
        if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) break;
        SetKeyboardState(e->modifiers());
        // The row the keyboard is on follows what the model selected just before.
        if (pending_ != 0) Flush();
        const QModelIndex current = w->currentIndex();
        const int row = current.isValid() ? current.row() : m_.ListIndex();
        return m_.OperateRowKey(ModelKey(e->key(), e->text()), row);
      }
      default: break;
    }
    return false;
  }

  // A point of the rows or of the heading as the list's owner measures it: from the list's top
  // left, the heading one row high (0 to the row height less one, however tall it is drawn),
  // the rows starting one pixel below the row height; x as the columns lie, before scrolling.
  QPoint ModelPoint(QObject* watched, QPoint p) const {
    auto* w = Table();
    const int rowHeight = m_.DefaultRowHeight();
    const int headingHeight = w->horizontalHeader()->isVisible() ? w->horizontalHeader()->height() : 0;
    int y = p.y();
    if (watched == w->viewport()) y += headingHeight;
    if (y < 0) return {p.x(), y};
    if (y < headingHeight) return {p.x(), std::min(y, rowHeight - 1)};
    return {p.x(), rowHeight + 1 + (y - headingHeight)};
  }

  enum : unsigned { kReset = 1, kCells = 2, kSelection = 4, kScroll = 8 };

  QTableView* Table() const { return static_cast<QTableView*>(Widget()); }

  // A list out of sight keeps its changes until it shows: the details lists of a window that opens
  // with them closed lay out no rows and measure no heading before the window's first paint.
  void Schedule(unsigned what) {
    const bool first = pending_ == 0;
    pending_ |= what;
    if (first)
      QTimer::singleShot(0, Widget(), [this] {
        Guard("list", [&] {
          if (Table()->isVisible()) Flush();
        });
      });
  }

  void Flush() {
    const unsigned what = pending_;
    pending_ = 0;
    applying_ = true;
    auto* w = Table();
    if (what & kReset) {
      w->setSelectionMode(m_.MultipleSelection() ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
      w->horizontalHeader()->setVisible(m_.HasHeading());
      w->verticalHeader()->setDefaultSectionSize(m_.DefaultRowHeight());
      w->setDragEnabled(m_.DragRow.IsHandled());
      items_->Reset();
      ApplyColumnWidths();
    } else if (what & kCells) {
      items_->CellsChanged();
    }
    if (what & (kReset | kCells)) {
      const int sorted = m_.SortedColumn();
      w->horizontalHeader()->setSortIndicator(
          sorted, m_.ColumnSortDirection(sorted) < 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
      w->horizontalHeader()->setSortIndicatorShown(sorted >= 0);
    }
    if (what & (kReset | kSelection)) ApplySelection();
    if (what & (kReset | kScroll)) {
      // The scroll bar's range follows the rows only once the view lays them out.
      w->doItemsLayout();
      w->verticalScrollBar()->setValue(m_.ScrollPosition());
    }
    applying_ = false;
  }

  void UserScrolled(int row) {
    if (applying_) return;
    userScrolled_ = true;
    m_.SetScrollPosition(row);
    userScrolled_ = false;
  }

  // The widths the model computes from its column-widths text, so that the column under a
  // mouse position is the same on screen and in the model.
  void ApplyColumnWidths() {
    auto widths = MExtendListbox::ColumnWidthsInPixels(m_);
    auto* w = Table();
    auto* header = w->horizontalHeader();
    // Columns that only share out the list's width ("75*,80*") have nothing to scroll to
    // sideways: the pixels that rounding or the frame leave over are no reason for a scroll bar.
    const bool shared = !fitColumns_ && SharesWidth(m_.ColumnWidths());
    w->setHorizontalScrollBarPolicy(shared ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (!widths.empty()) {
      // A vertical scroll bar takes its room from the last column, and so does the list's frame
      // in a list whose columns fit the visible width; columns wider than the list scroll.
      std::int64_t sum = 0;
      for (auto v : widths) sum += v;
      std::int64_t room = w->viewport()->width();
      if (!fitColumns_) room += 2 * w->frameWidth();
      const std::int64_t excess = sum - room;
      if (excess > 0 && sum <= m_.Width())
        widths.back() = static_cast<std::int32_t>(std::max<std::int64_t>(0, widths.back() - excess));
    }
    for (int c = 0; c < static_cast<int>(widths.size()) && c < header->count(); ++c)
      header->resizeSection(c, widths[static_cast<size_t>(c)]);
  }

  // Whether every column of a column-widths text is a share of the list's width ("2*").
  static bool SharesWidth(const std::string& text) {
    bool any = false;
    for (const QString& entry : ToQ(text).split(',')) {
      const QString e = entry.trimmed();
      if (e.isEmpty()) continue;
      if (!e.endsWith('*')) return false;
      any = true;
    }
    return any;
  }

  // The model's selection as runs of rows.
  void ApplySelection() {
    QItemSelection selection;
    const int rows = m_.ListCount();
    const int last = std::max(0, items_->columnCount() - 1);
    for (int r = 0; r < rows;) {
      if (!m_.Selected(r)) {
        ++r;
        continue;
      }
      int end = r;
      while (end + 1 < rows && m_.Selected(end + 1)) ++end;
      selection.select(items_->index(r, 0), items_->index(end, last));
      r = end + 1;
    }
    QItemSelectionModel* selected = Table()->selectionModel();
    selected->select(selection, QItemSelectionModel::ClearAndSelect);
    // The keyboard goes on from the model's selected row: it becomes the current row, without a
    // scroll (the model's top row stays); with none selected no row is current.
    const int first = m_.ListIndex();
    if (first < 0 && selected->currentIndex().isValid())
      selected->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    if (first >= 0 && selected->currentIndex().row() != first) {
      const bool scrolls = Table()->hasAutoScroll();
      Table()->setAutoScroll(false);
      selected->setCurrentIndex(items_->index(first, 0), QItemSelectionModel::NoUpdate);
      Table()->setAutoScroll(scrolls);
    }
  }

  void UserSelected() {
    if (applying_) return;
    fromUser_ = true;
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{fromUser_};
    std::vector<char> selected(static_cast<size_t>(m_.ListCount()), 0);
    for (const auto& range : Table()->selectionModel()->selection())
      for (int r = range.top(); r <= range.bottom(); ++r)
        if (r >= 0 && r < m_.ListCount()) selected[static_cast<size_t>(r)] = 1;
    if (!m_.MultipleSelection()) {
      const auto it = std::find(selected.begin(), selected.end(), 1);
      m_.SetListIndex(it == selected.end() ? -1 : static_cast<int>(it - selected.begin()));
    } else {
      for (int r = 0; r < m_.ListCount(); ++r)
        if (m_.Selected(r) != static_cast<bool>(selected[static_cast<size_t>(r)]))
          m_.SetSelected(r, selected[static_cast<size_t>(r)] != 0);
    }
    // The owner may have changed the selection the user made (a list that keeps no selection).
    for (int r = 0; r < m_.ListCount() && r < static_cast<int>(selected.size()); ++r)
      if (m_.Selected(r) != static_cast<bool>(selected[static_cast<size_t>(r)])) {
        Schedule(kSelection);
        break;
      }
  }

  platform::ListBox& m_;
  ListBoxItems* items_ = nullptr;
  bool fitColumns_;
  unsigned pending_ = 0;
  bool applying_ = false;
  bool fromUser_ = false;
  bool userScrolled_ = false;
  bool pressTaken_ = false;
};

}  // namespace

QVariant ListBoxItems::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole: {
      // Read as the row is painted: the view keeps no text of its own.
      const std::string_view text = list_.Rows().Cell(index.row(), index.column());
      return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    case Qt::TextAlignmentRole: return int(ToQAlign(list_.ColumnAlignment(index.column())));
    case Qt::DecorationRole: return index.column() == 0 ? Picture(list_.RowPicture(index.row())) : QVariant();
    case Qt::FontRole:
      if (list_.RowBold(index.row())) {
        QFont bold = font_;
        bold.setBold(true);
        return bold;
      }
      return {};
    default: return {};
  }
}

// A row's picture by its name, cut once.
QVariant ListBoxItems::Picture(const std::string& name) const {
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

QVariant ListBoxItems::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return ToQ(list_.Heading(section));
  if (role == Qt::TextAlignmentRole) return int(ToQAlign(list_.ColumnAlignment(section)));
  return {};
}

Qt::ItemFlags ListBoxItems::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.isValid() && list_.DragRow.IsHandled()) f |= Qt::ItemIsDragEnabled;
  return f;
}

QStringList ListBoxItems::mimeTypes() const { return {"text/plain"}; }

QMimeData* ListBoxItems::mimeData(const QModelIndexList& indexes) const {
  int row = dragRow_;
  if (row < 0 && !indexes.isEmpty()) row = indexes.front().row();
  platform::DragItem item;
  dragCursor_.reset();
  if (!Guard("list", [&] { return list_.DragRow(item, row); })) return nullptr;
  dragCursor_ = item.cursor;
  auto* mime = new QMimeData;
  mime->setText(ToQ(item.text));
  return mime;
}

void ListBoxItems::Reset() {
  beginResetModel();
  rows_ = list_.ListCount();
  columns_ = list_.ColumnCount();
  endResetModel();
}

void ListBoxItems::CellsChanged() {
  if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

void RegisterListBoxViews() {
  RegisterViewFactory("ListBox", [](platform::Control& c, QWidget* parent) -> std::unique_ptr<ControlView> {
    return std::make_unique<ListBoxView>(static_cast<platform::ListBox&>(c), parent, true);
  });
  RegisterViewFactory("DetailTable", [](platform::Control& c, QWidget* parent) -> std::unique_ptr<ControlView> {
    return std::make_unique<ListBoxView>(static_cast<DetailTable&>(c), parent, false);
  });
}

}  // namespace qtui
