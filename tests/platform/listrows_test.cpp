// Rows that a list shows without storing them: reading, selection, the edits that do nothing
// while they are shown, and the way back to stored rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/kinds.h"
#include "platform/window.h"

using namespace platform;

namespace {

// Rows kept by their owner, as a schedule keeps its formatted cells.
class OwnerRows final : public ListRows {
public:
  // Rows may differ in length; nothing is filled up here, so Cell has to answer for the columns a
  // short row lacks.
  explicit OwnerRows(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {}
  int Count() const override { return static_cast<int>(rows_.size()); }
  // The view points into rows_, so it is good only while this object lives. A row outside 0 to
  // Count() - 1 or a negative column gives an empty view.
  std::string_view Cell(int row, int column) const override {
    if (row < 0 || row >= Count() || column < 0) return {};
    const auto& cells = rows_[static_cast<size_t>(row)];
    // The cell is turned into a view inside the conditional on purpose: with a plain string
    // against "", both branches would become a temporary string and the returned view would
    // dangle. Row {"3"} has one cell, so its column 1 answers "".
    return column < static_cast<int>(cells.size()) ? std::string_view(cells[static_cast<size_t>(column)]) : "";
  }

private:
  std::vector<std::vector<std::string>> rows_;
};

// Each call makes a new object, so two results hold equal texts but are different rows to a list
// that compares pointers.
std::shared_ptr<const ListRows> ThreeGivenRows() {
  return std::make_shared<OwnerRows>(std::vector<std::vector<std::string>>{{"1", "a"}, {"2", "b"}, {"3"}});
}

}  // namespace

TEST(ListRows, GivenRowsReplaceTheStoredOnesAndAreReadWhereTheyStand) {
  Window w("W");
  auto& list = w.Add<ListBox>("List");
  list.SetColumnCount(2);
  list.AddRow({"old", "row"});
  // The old row is selected before the handler is attached, so changes counts only what SetRows
  // raises, although it takes the selection from 0 to -1.
  list.SetListIndex(0);
  int changes = 0;
  list.Change.Handle([&] { ++changes; });
  list.SetRows(ThreeGivenRows());
  EXPECT_TRUE(list.ShowsGivenRows());
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.ListIndex(), -1) << "the given rows come unselected";
  EXPECT_EQ(changes, 0) << "showing rows raises no Change";
  // The last four cases read outside the rows: {3, 0} is one past the end, and a negative row or
  // column must come back empty as well.
  struct Case {
    int row, column;
    const char* text;
  } cases[] = {{0, 0, "1"}, {1, 1, "b"}, {2, 0, "3"}, {2, 1, ""}, {3, 0, ""}, {-1, 0, ""}, {0, -1, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(list.Cell(c.row, c.column), c.text) << "Cell(" << c.row << ", " << c.column << ")";
    EXPECT_EQ(list.Rows().Cell(c.row, c.column), c.text) << "Rows().Cell(" << c.row << ", " << c.column << ")";
  }
}

TEST(ListRows, SelectionOverGivenRowsFollowsTheListRules) {
  Window w("W");
  auto& list = w.Add<ListBox>("List");
  list.SetRows(ThreeGivenRows());
  int changes = 0;
  list.Change.Handle([&] { ++changes; });
  list.SetListIndex(1);
  list.SetListIndex(1);
  EXPECT_EQ(changes, 1) << "selecting the row already selected raises nothing";
  // In single selection this moves the selection from row 1 to row 2, which is the second Change.
  list.SetSelected(2, true);
  EXPECT_EQ(list.SelCount(), 1) << "a single-selection list keeps one row";
  EXPECT_EQ(list.ListIndex(), 2);
  list.SetMultipleSelection(true);
  list.SetSelected(0, true);
  EXPECT_EQ(list.SelCount(), 2);
  EXPECT_TRUE(list.Selected(0));
  EXPECT_FALSE(list.Selected(1));
  EXPECT_FALSE(list.Selected(3)) << "past the rows nothing is selected";
  // One Change each for SetListIndex(1), SetSelected(2) and SetSelected(0). The repeated index and
  // the switch to multiple selection add none.
  EXPECT_EQ(changes, 3);
}

TEST(ListRows, RowEditsAndSortingLeaveGivenRowsAloneUntilTheListIsEmptied) {
  Window w("W");
  auto& list = w.Add<ListBox>("List");
  list.SetColumnCount(2);
  list.SetRows(ThreeGivenRows());
  list.AddRow({"added"});
  list.InsertRow(0, {"inserted"});
  list.RemoveRow(0);
  list.SetCell(0, 0, "written");
  list.SetRowBold(0, true);
  list.SetRowPicture(0, "flag");
  list.SetSortedColumn(1);
  // Sorted downwards by column 1, row "b" would come first, so reading "1" and "a" in row 0 below
  // shows that no sort took place.
  list.SetColumnSortDirection(1, -1);
  list.Sort();
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.Cell(0, 0), "1");
  EXPECT_EQ(list.Cell(0, 1), "a");
  EXPECT_FALSE(list.RowBold(0));
  EXPECT_EQ(list.RowPicture(0), "");
  // Unlike the edits above, emptying the list does act on given rows: the list lets go of them and
  // AddRow stores rows again.
  list.DeleteAllRows();
  EXPECT_FALSE(list.ShowsGivenRows());
  EXPECT_EQ(list.ListCount(), 0);
  list.AddRow({"stored"});
  EXPECT_EQ(list.ListCount(), 1);
  EXPECT_EQ(list.Rows().Cell(0, 0), "stored");
}

TEST(ListRows, TheSelectionOfStoredRowsMovesWithInsertedAndRemovedRows) {
  Window w("W");
  auto& list = w.Add<ListBox>("List");
  list.SetMultipleSelection(true);
  for (const char* text : {"a", "b", "c"}) list.AddRow({text});
  list.SetSelected(1, true);
  list.SetSelected(2, true);
  // The rows are now first, a, b, c, with b and c selected at 2 and 3; ListIndex gives the first
  // of them.
  list.InsertRow(0, {"first"});
  EXPECT_EQ(list.ListIndex(), 2) << "b moved down a row";
  EXPECT_TRUE(list.Selected(3));
  int changes = 0;
  list.Change.Handle([&] { ++changes; });
  list.RemoveRow(0);
  EXPECT_EQ(changes, 0) << "removing an unselected row changes no selection";
  // After the first removal the rows are a, b, c again, so row 1 is b. Taking it out leaves a, c,
  // with c selected at 1.
  list.RemoveRow(1);
  EXPECT_EQ(changes, 1) << "b went with its selection";
  EXPECT_EQ(list.ListIndex(), 1) << "c is still selected, one row up";
  EXPECT_EQ(list.SelCount(), 1);
}

TEST(ListRows, GivingTheShownRowsAgainKeepsTheSelectionAndNewRowsDropIt) {
  Window w("W");
  auto& list = w.Add<ListBox>("List");
  list.SetMultipleSelection(true);
  const auto rows = ThreeGivenRows();
  list.SetRows(rows);
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  std::vector<Prop> seen;
  list.Changed.Add([&](Prop p) { seen.push_back(p); });
  // The list gets back the very pointer it holds, which is how an owner tells it that texts
  // changed. It answers with one Cells notice and leaves the selection alone.
  list.SetRows(list.GivenRows());
  EXPECT_EQ(list.GivenRows(), rows);
  EXPECT_EQ(list.SelCount(), 2) << "the same rows again: their texts may have changed, not the rows";
  EXPECT_EQ(seen, std::vector<Prop>{Prop::Cells});
  // The texts are equal to those shown, but the object is new, and that alone drops the selection.
  list.SetRows(ThreeGivenRows());
  EXPECT_EQ(list.SelCount(), 0) << "other rows come unselected";
  // Null takes the given rows away and leaves an empty list of stored rows.
  list.SetRows(nullptr);
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_FALSE(list.ShowsGivenRows());
}
