/*
 * Shows a DetailTable in a QTableView, through an item model that reads cells and headings from
 * the list on demand and keeps only the row and column counts. Changes in the list arrive at Sync,
 * most of them gathered as bits of a pending mask that Flush applies in one go from the event
 * loop. The user's scrolling, selecting and double clicks go straight to the list. Flags mark
 * which side is changing the other, so that neither answers its own change.
 */
#include "qt/detailtableview.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>

#include "controls/custom/mextendlistbox.h"
#include "qt/controlview.h"
#include "qt/edgeguard.h"
#include "qt/qtservices.h"

namespace qtui {

// Nothing is cached, so a changed cell shows once the view asks again; CellsChanged makes it ask.
QVariant DetailTableItems::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) return ToQ(list_.Cell(index.row(), index.column()));
  if (role == Qt::TextAlignmentRole) {
    switch (list_.ColumnAlignment(index.column())) {
      case platform::Align::Center: return int(Qt::AlignHCenter | Qt::AlignVCenter);
      case platform::Align::Right: return int(Qt::AlignRight | Qt::AlignVCenter);
      default: return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
  return {};
}

QVariant DetailTableItems::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return ToQ(list_.Heading(section));
  return {};
}

void DetailTableItems::Reset() {
  // Qt lets a model's shape change only between these two calls, so both counts are taken here and
  // nowhere else in step with the list.
  beginResetModel();
  rows_ = list_.ListCount();
  columns_ = list_.ColumnCount();
  endResetModel();
}

void DetailTableItems::CellsChanged() {
  // The corners are inclusive: 5 rows of 3 columns announce (0,0) to (4,2). An empty table has no
  // such corners and announces nothing.
  if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::DisplayRole});
}

namespace {

// Filling a schedule sets every cell one by one: the view gathers the changes and applies them
// once, when the event loop next runs.
class DetailTableView : public ControlView {
public:
  DetailTableView(DetailTable& m, QWidget* parent) : ControlView(m, new QTableView(parent)), m_(m) {
    auto* w = Table();
    items_ = new DetailTableItems(m_, w);
    w->setModel(items_);
    w->verticalHeader()->hide();
    w->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w->verticalHeader()->setDefaultSectionSize(16);
    w->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w->horizontalHeader()->setHighlightSections(false);
    w->setShowGrid(false);
    w->setWordWrap(false);
    w->setAlternatingRowColors(true);
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w->setSelectionBehavior(QAbstractItemView::SelectRows);
    w->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // One step of the vertical scroll bar is one row, so its value is the model's top row.
    w->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    QObject::connect(w->horizontalScrollBar(), &QScrollBar::valueChanged, [this](int x) {
      Guard("details list", [&] { m_.SetScrollPositionX(x); });
    });
    QObject::connect(w->verticalScrollBar(), &QScrollBar::valueChanged, [this](int row) {
      Guard("details list", [&] { UserScrolled(row); });
    });
    // This must follow setModel, which gives the table a new selection model.
    QObject::connect(w->selectionModel(), &QItemSelectionModel::selectionChanged, [this] {
      Guard("details list", [&] { UserSelected(); });
    });
    QObject::connect(w, &QTableView::doubleClicked, [this](const QModelIndex&) {
      Guard("details list", [&] { m_.DoubleClick(); });
    });
  }

protected:
  void Sync(platform::Prop p) override {
    switch (p) {
      case platform::Prop::Rows:
      case platform::Prop::Columns:
        Schedule(kReset);
        break;
      case platform::Prop::Cells:
        Schedule(kCells);
        break;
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
      default:
        ControlView::Sync(p);
    }
  }

private:
  // Bits, so that several changes fit one Flush: SyncAll's Rows, ListIndex, Cells and Columns make
  // 1 | 4 | 2 = 7.
  enum : unsigned { kReset = 1, kCells = 2, kSelection = 4, kScroll = 8 };

  QTableView* Table() const { return static_cast<QTableView*>(Widget()); }

  void Schedule(unsigned what) {
    const bool first = pending_ == 0;
    pending_ |= what;
    // Only the first change starts a timer; later ones join its mask. With the widget as context,
    // the timer's call is dropped if the widget goes first.
    if (first) QTimer::singleShot(0, Widget(), [this] { Guard("details list", [&] { Flush(); }); });
  }

  void Flush() {
    const unsigned what = pending_;
    // Cleared before the work, so that a change raised during it schedules a new Flush.
    pending_ = 0;
    applying_ = true;
    auto* w = Table();
    // A reset makes the view read every cell again, which covers kCells. It also drops Qt's
    // selection and scroll position, so both are applied again below.
    if (what & kReset) {
      w->setSelectionMode(m_.MultipleSelection() ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
      w->horizontalHeader()->setVisible(m_.HasHeading());
      items_->Reset();
      ApplyColumnWidths();
    } else if (what & kCells) {
      items_->CellsChanged();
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
    // Flush moves the scroll bar too, and that is not the user's doing.
    if (applying_) return;
    userScrolled_ = true;
    m_.SetScrollPosition(row);
    userScrolled_ = false;
  }

  // The widths the model computes from its column-widths text, so that the column under a
  // mouse position is the same on screen and in the model.
  void ApplyColumnWidths() {
    const auto widths = MExtendListbox::ColumnWidthsInPixels(m_);
    auto* header = Table()->horizontalHeader();
    // The header may still have the column count of the last reset, so the shorter of the two
    // counts ends the loop.
    for (int c = 0; c < static_cast<int>(widths.size()) && c < header->count(); ++c)
      header->resizeSection(c, widths[static_cast<size_t>(c)]);
  }

  // The model's selection as runs of rows.
  void ApplySelection() {
    QItemSelection selection;
    const int rows = m_.ListCount();
    const int last = std::max(0, items_->columnCount() - 1);
    // Selected rows 1, 2 and 4 give two ranges, 1 to 2 and 4 to 4. With no row selected the empty
    // selection still clears the table's.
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
    Table()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  }

  void UserSelected() {
    if (applying_) return;
    fromUser_ = true;
    // Lowers the flag on every way out, the early return and an exception included.
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{fromUser_};
    // One mark per row of the list. The table may still show rows the list has lost while a reset
    // is pending, hence the bounds check below.
    std::vector<char> selected(static_cast<size_t>(m_.ListCount()), 0);
    for (const auto& range : Table()->selectionModel()->selection())
      for (int r = range.top(); r <= range.bottom(); ++r)
        if (r >= 0 && r < m_.ListCount()) selected[static_cast<size_t>(r)] = 1;
    if (!m_.MultipleSelection()) {
      const auto it = std::find(selected.begin(), selected.end(), 1);
      // The first marked row, counted from 0, or -1 when nothing is selected.
      m_.SetListIndex(it == selected.end() ? -1 : static_cast<int>(it - selected.begin()));
      return;
    }
    // Only rows that differ are set: going from rows 1 and 2 to rows 2 and 3 touches 1 and 3.
    for (int r = 0; r < m_.ListCount(); ++r)
      if (m_.Selected(r) != static_cast<bool>(selected[static_cast<size_t>(r)]))
        m_.SetSelected(r, selected[static_cast<size_t>(r)] != 0);
  }

  DetailTable& m_;
  DetailTableItems* items_ = nullptr;
  unsigned pending_ = 0;
  // True while Flush changes the table, whose signals then count as no user input.
  bool applying_ = false;
  bool fromUser_ = false;
  bool userScrolled_ = false;
};

}  // namespace

// Must run before MakeView is asked for a "DetailTable"; the cast relies on that kind belonging to
// DetailTable models alone.
void RegisterDetailTableView() {
  RegisterViewFactory("DetailTable", [](platform::Control& c, QWidget* parent) -> std::unique_ptr<ControlView> {
    return std::make_unique<DetailTableView>(static_cast<DetailTable&>(c), parent);
  });
}

}  // namespace qtui
