// The details list: cells from 1 with a beep for a wrong address, bulk rows, selection, the
// copy text of the Edit menu, and the column under a mouse position.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "platform/fakes.h"
#include "platform/menu.h"
#include "widgets/detailtable.h"
#include "widgets/mextendlistbox.h"

using platform::FakeServices;

namespace {

// A list of rows x columns whose cells read "r<row>c<column>", counted from 1.
void Fill(DetailTable& list, int rows, int columns) {
  // Columns and rows come before the cells, because SetCell refuses an address outside the list.
  // Call Fill on an empty list, since the loop writes from row 1.
  list.SetColumns(columns, "");
  list.AddRows(rows);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) list.SetCell(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
}

}  // namespace

// The fakes are declared before the list, so they outlive it.
TEST(DetailTable, CellAddressesCountFromOneAndWrongOnesBeep) {
  FakeServices fakes;
  DetailTable list("DetailField");
  list.SetColumns(3, "90, 90, 50");
  list.AddRows(2);
  // In a list of 2 rows and 3 columns {2, 3} is the last cell, while {3, 1} and {1, 4} lie just
  // one step outside.
  struct Case {
    int row, column;
    bool written;
  } cases[] = {{1, 1, true}, {2, 3, true}, {0, 1, false}, {1, 0, false}, {3, 1, false}, {1, 4, false}, {-1, -1, false}};
  for (const auto& c : cases) {
    // The beep counter runs on through the cases, so only the difference belongs to this one.
    const int beepsBefore = fakes.sound.beeps;
    list.SetCell(c.row, c.column, "x");
    EXPECT_EQ(fakes.sound.beeps - beepsBefore, c.written ? 0 : 1) << "SetCell(" << c.row << ", " << c.column << ")";
    // A refused write leaves nothing to read: the same wrong address gives an empty text.
    EXPECT_EQ(list.GetCell(c.row, c.column), c.written ? "x" : "") << "GetCell(" << c.row << ", " << c.column << ")";
  }
  // Cell counts from 0 where GetCell and SetCell count from 1.
  EXPECT_EQ(list.Cell(0, 0), "x") << "row 1, column 1 is the top-left cell";
  const int beeps = fakes.sound.beeps;
  EXPECT_EQ(list.GetCell(3, 1), "");
  EXPECT_EQ(fakes.sound.beeps, beeps) << "reading outside the list does not beep";
}

TEST(DetailTable, RowsAddedAndRemovedInBulk) {
  FakeServices fakes;
  DetailTable list("DetailField");
  list.SetColumns(5, "90, 90, 50, 80, 80");
  EXPECT_EQ(list.ColumnCount(), 5);
  EXPECT_EQ(list.ColumnWidths(), "90, 90, 50, 80, 80");
  // A count of zero or less adds no row.
  list.AddRows(0);
  list.AddRows(-3);
  EXPECT_EQ(list.ListCount(), 0);
  list.AddRows(4);
  EXPECT_EQ(list.ListCount(), 4);
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(list.GetCell(4, c), "") << "new rows are empty";
  EXPECT_EQ(list.ListIndex(), -1) << "adding rows selects nothing";
  list.RemoveAllRows();
  EXPECT_EQ(list.ListCount(), 0);
  // A second removal finds an empty list and must leave it so.
  list.RemoveAllRows();
  EXPECT_EQ(list.ListCount(), 0);
}

TEST(DetailTable, RemovingSelectedRowsRaisesChangeOnce) {
  DetailTable list("ListFindCurrency");
  // Two rows must be selected together, or one Change for the call could not be told from one per
  // row.
  list.SetMultipleSelection(true);
  Fill(list, 3, 1);
  int changes = 0, countSeen = -1;
  // The handler notes the row count at the moment of the event. Starting from -1, which no count
  // can be, a 0 proves that it ran after the rows were gone.
  list.Change.Handle([&] {
    ++changes;
    countSeen = list.ListCount();
  });
  list.RemoveAllRows();
  EXPECT_EQ(changes, 0) << "no row was selected";
  Fill(list, 3, 1);
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  // Selecting the rows may have raised Change too, so the count starts afresh for the removal.
  changes = 0;
  list.RemoveAllRows();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(countSeen, 0) << "the owner sees the empty list";
}

TEST(DetailTable, CopyTextHasTheSelectedRowsOnly) {
  FakeServices fakes;
  DetailTable list("DetailField");
  list.SetMultipleSelection(true);
  Fill(list, 3, 2);
  // SetSelected counts rows from 0: rows 0 and 2 hold the cells "r1..." and "r3...".
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  platform::MenuItem copy("EditCopy");
  EXPECT_TRUE(list.HandleMenu(copy));
  // A tab follows every cell, the last one of a row too, and a line feed ends each row.
  EXPECT_EQ(fakes.clipboard.text, "r1c1\tr1c2\t\nr3c1\tr3c2\t\n");
}

TEST(DetailTable, EmptySelectedRowStillCopiesItsTabs) {
  FakeServices fakes;
  DetailTable list("DetailField");
  list.SetColumns(3, "");
  list.AddRows(2);
  // Index 1 is the second row; its three empty cells give three tabs.
  list.SetListIndex(1);
  EXPECT_EQ(list.CopyText(), "\t\t\t\n");
}

TEST(DetailTable, CopyWithoutSelectionLeavesTheClipboard) {
  FakeServices fakes;
  // The text set beforehand would be lost if an empty copy were written over it.
  fakes.clipboard.text = "before";
  DetailTable list("DetailField");
  Fill(list, 3, 2);
  platform::MenuItem copy("EditCopy");
  EXPECT_TRUE(list.HandleMenu(copy)) << "handled although nothing was copied";
  EXPECT_EQ(fakes.clipboard.text, "before");
}

TEST(DetailTable, SelectAllNeedsTheFocusAndIsAlwaysHandled) {
  DetailTable list("DetailField");
  list.SetMultipleSelection(true);
  Fill(list, 4, 2);
  platform::MenuItem selectAll("EditSelectAll");
  EXPECT_TRUE(list.HandleMenu(selectAll));
  EXPECT_EQ(list.SelCount(), 0) << "without the focus nothing is selected";
  list.SetHasFocus(true);
  EXPECT_TRUE(list.HandleMenu(selectAll));
  EXPECT_EQ(list.SelCount(), 4);
  list.DeSelectAll();
  EXPECT_EQ(list.SelCount(), 0);
}

TEST(DetailTable, SelectAllOnASingleSelectionListKeepsOneRow) {
  DetailTable list("ListFindCurrency");
  Fill(list, 3, 1);
  // Each row selected replaces the one before, so of rows 0 to 2 only row 2 remains.
  list.SelectAll();
  EXPECT_EQ(list.SelCount(), 1);
  EXPECT_EQ(list.ListIndex(), 2) << "the last row selected wins";
}

TEST(DetailTable, TouchKeepsTheSize) {
  DetailTable list("DetailField");
  list.SetBounds(10, 20, 400, 200);
  std::vector<int> widths;
  // The listener is added after SetBounds, so it records only the widths that Touch sets.
  list.Changed.Add([&](platform::Prop p) {
    if (p == platform::Prop::Geometry) widths.push_back(list.Width());
  });
  list.Touch();
  EXPECT_EQ(widths, (std::vector<int>{401, 400})) << "one pixel wider, then back";
  EXPECT_EQ(list.Width(), 400);
}

TEST(ExtendListbox, ColumnUnderAPosition) {
  platform::ListBox list("EditTableList");
  list.SetBounds(0, 0, 300, 100);
  list.SetColumnCount(3);
  list.SetColumnWidths("90, 90, 50");
  // The columns end at 90, 180 and 230, and the end itself still belongs to the column. The scroll
  // is added to x first: 20 + 70 = 90 is column 0, 20 + 71 = 91 is column 1. Left of the list
  // counts as column 0, right of the last column gives -1.
  struct Case {
    int scroll, x, column;
  } cases[] = {
      {0, -40, 0}, {0, 0, 0},    {0, 90, 0},  {0, 91, 1},  {0, 180, 1},  {0, 181, 2},
      {0, 230, 2}, {0, 231, -1}, {20, 70, 0}, {20, 71, 1}, {20, 210, 2}, {20, 211, -1},
  };
  for (const auto& c : cases) {
    list.SetScrollPositionX(c.scroll);
    EXPECT_EQ(MExtendListbox::ColumnClicked(list, c.x), c.column) << "scroll " << c.scroll << ", x " << c.x;
    EXPECT_EQ(MExtendListbox::MouseOverColumn(list, c.x), c.column) << "scroll " << c.scroll << ", x " << c.x;
  }
}

TEST(ExtendListbox, ColumnWidthsOfEveryForm) {
  // Of 400 pixels fixed widths and percentages go first, and the stars share the rest by weight:
  // "25%, *, 2*" takes 100, then splits 300 into 100 and 200. A missing or unreadable width counts
  // as one star, and a star with nothing left gets 0.
  struct Case {
    const char* widths;
    int columns;
    std::vector<std::int32_t> pixels;
  } cases[] = {
      {"90, 90, 50, 80, 80", 5, {90, 90, 50, 80, 80}},
      {"100,*", 2, {100, 300}},
      {"25%, *, 2*", 3, {100, 100, 200}},
      {"", 4, {100, 100, 100, 100}},
      {"50", 3, {50, 175, 175}},
      {"60, x, 40", 3, {60, 300, 40}},
      {"500, *", 2, {500, 0}},
  };
  for (const auto& c : cases) {
    platform::ListBox list("L");
    list.SetBounds(0, 0, 400, 100);
    list.SetColumnCount(c.columns);
    list.SetColumnWidths(c.widths);
    EXPECT_EQ(MExtendListbox::ColumnWidthsInPixels(list), c.pixels) << "widths \"" << c.widths << "\"";
  }
}

namespace {

// Two rows of three cells kept outside the list.
class KeptRows final : public platform::ListRows {
public:
  int Count() const override { return 2; }
  // The views point into static texts, so they stay valid after the call.
  std::string_view Cell(int row, int column) const override {
    static const char* const cells[2][3] = {{"1", "03/15/2009", "100.00"}, {"2", "04/15/2009", ""}};
    return row >= 0 && row < 2 && column >= 0 && column < 3 ? cells[row][column] : "";
  }
};

}  // namespace

TEST(DetailTable, CopyAndDragReadTheRowsTheListIsGiven) {
  FakeServices fakes;
  DetailTable list("DetailField");
  list.SetColumns(3, "75, 80, 80");
  list.SetRows(std::make_shared<KeptRows>());
  // Row 1, column 2 of the list is Cell(0, 1) of the kept rows.
  EXPECT_EQ(list.GetCell(1, 2), "03/15/2009");
  EXPECT_EQ(list.CopyText(), "") << "nothing selected";
  list.SetSelected(1, true);
  EXPECT_EQ(list.CopyText(), "2\t04/15/2009\t\t\n");
  // Here tabs stand only between cells, so the empty third cell leaves one tab after the date
  // where CopyText leaves two.
  EXPECT_EQ(MExtendListbox::SelectedRowsText(list), "2\t04/15/2009\t\n");
  // Select all from the Edit menu needs the focus, and both rows stay selected only with multiple
  // selection.
  list.SetHasFocus(true);
  list.SetMultipleSelection(true);
  list.EditSelectAll();
  EXPECT_EQ(list.CopyText(), "1\t03/15/2009\t100.00\t\n2\t04/15/2009\t\t\n");
}
