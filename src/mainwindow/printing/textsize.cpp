/*
 * Chooses the body size from the longest cell of the details table. Measure keeps its row and the
 * longest length between calls, and Size is final once Measure has returned false.
 */
#include "mainwindow/printing/textsize.h"

#include <algorithm>

#include "base/utf8.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "widgets/detailtable.h"

namespace {
// Whether the table's cells choose the size at all.
bool SizedByCells(WMain& w) {
  return w.values->DetailShown && w.DetailField.ListCount() > 0 && w.values->Calculation != Calc::YearFraction;
}
}  // namespace

bool PrintDetailsSizing::Measure(int rows) {
  if (!SizedByCells(w_)) return false;
  const DetailTable& list = w_.DetailField;
  // The cells where they stand, without a copy.
  const platform::ListRows& cells = list.Rows();
  // The remainder caps the step: 2500 rows read 1000 at a time stop at 1000, 2000 and 2500, and
  // the third call returns false.
  const int end = row_ + std::min(rows, list.ListCount() - row_);
  for (; row_ < end; ++row_)
    for (int column = 0; column < list.ColumnCount(); ++column)
      longest_ = std::max(longest_, platform::utf8::Length(cells.Cell(row_, column)));
  return row_ < list.ListCount();
}

std::int32_t PrintDetailsSizing::Size() const {
  if (!SizedByCells(w_)) return kPrintNormalSize;
  // A longest cell of 17 characters gives 9 points, one of 18 gives 8.
  return longest_ > kPrintLongestNormalCell ? kPrintReducedSize : kPrintNormalSize;
}

std::int32_t SetPrintDetailsSize(WMain& w) {
  PrintDetailsSizing sizing(w);
  while (sizing.Measure(w.DetailField.ListCount())) {
  }
  return sizing.Size();
}
