#pragma once
// List boxes (the framework's list and the details list) in a QTableView over a table model that
// reads the list model's cells on demand, so that tens of thousands of rows fill and scroll
// without a widget or item per cell. The view gathers the model's changes of one run and applies
// them once, when the event loop next runs. The model's top row (ScrollPosition) is the first row
// shown, and the user's scrolling goes back to it.
//
// What the list's owner handles reaches it from the view: presses (heading included) through
// MouseDown, which may take a press over, and then the release of that press through MouseUp;
// the pointer's movement through MouseMove, the list's help tag showing over rows and heading;
// heading clicks, which sort the list unless the owner takes them; double-clicks with the
// modifier keys; dragged rows through DragRow as plain text, with the pointer it asks for;
// each cell's background through CellBackgroundPaint; the mouse entering and leaving. Rows may be
// bold and carry a picture, columns are aligned with an offset.
#include <QAbstractTableModel>
#include <QFont>
#include <QPixmap>
#include <map>
#include <optional>
#include <string>

#include "platform/kinds.h"

namespace qtui {

class ListBoxItems : public QAbstractTableModel {
public:
  explicit ListBoxItems(platform::ListBox& list, QObject* parent = nullptr)
      : QAbstractTableModel(parent), list_(list) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : columns_; }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  // The text that the list's DragRow handler puts on the drag; none when it refuses the drag.
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
  // Takes the list's row and column counts afresh.
  void Reset();
  // Every cell may have changed, the counts have not.
  void CellsChanged();
  // The font of the view, which bold rows make bold.
  void SetFont(const QFont& font) { font_ = font; }
  // The row under the mouse as a drag starts.
  void SetDragRow(int row) { dragRow_ = row; }
  // The pointer that the last drag asked for; none for the desktop's own.
  std::optional<platform::MouseCursor> DragCursor() const { return dragCursor_; }

private:
  QVariant Picture(const std::string& name) const;

  platform::ListBox& list_;
  mutable std::map<std::string, QPixmap> pictures_;
  int rows_ = 0;
  int columns_ = 0;
  int dragRow_ = -1;
  mutable std::optional<platform::MouseCursor> dragCursor_;
  QFont font_;
};

void RegisterListBoxViews();

}  // namespace qtui
