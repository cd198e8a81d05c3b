#include "mainwindow/printing/textsize.h"

#include <algorithm>

#include "base/utf8.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "widgets/detailtable.h"

std::int32_t SetPrintDetailsSize(WMain& w) {
  if (!w.values->DetailShown) return kPrintNormalSize;
  const DetailTable& list = w.DetailField;
  if (list.ListCount() == 0) return kPrintNormalSize;
  int longest = 0;
  for (int row = 0; row < list.ListCount(); ++row)
    for (int column = 0; column < list.ColumnCount(); ++column)
      longest = std::max(longest, platform::utf8::Length(list.Cell(row, column)));
  if (w.values->Calculation == Calc::YearFraction) return kPrintNormalSize;
  return longest > kPrintLongestNormalCell ? kPrintReducedSize : kPrintNormalSize;
}
