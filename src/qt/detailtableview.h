#pragma once
// The details list in a QTableView over a table model that reads the list model's cells on
// demand, so that tens of thousands of rows fill and scroll without a widget or item per cell.
#include <QAbstractTableModel>

#include "controls/custom/detailtable.h"

namespace qtui {

class DetailTableItems : public QAbstractTableModel {
public:
  explicit DetailTableItems(platform::ListBox& list, QObject* parent = nullptr) : QAbstractTableModel(parent), list_(list) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : columns_; }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // Takes the list's row and column counts afresh.
  void Reset();
  // Every cell may have changed, the counts have not.
  void CellsChanged();

private:
  platform::ListBox& list_;
  int rows_ = 0;
  int columns_ = 0;
};

void RegisterDetailTableView();

}  // namespace qtui
