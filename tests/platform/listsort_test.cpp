// Cell tags, row pictures and sorting of the list box, and controls on the panes of a tab panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kinds.h"
#include "platform/window.h"

using namespace platform;

namespace {

// Reads through Cell in the order shown, so comparing two columns tells whether whole rows moved
// together.
std::vector<std::string> Column(const ListBox& list, int column) {
  std::vector<std::string> out;
  for (int r = 0; r < list.ListCount(); ++r) out.push_back(list.Cell(r, column));
  return out;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string out;
  // The space goes in only once out holds something, so empty texts at the front leave no mark:
  // {"", "a"} gives "a".
  for (const auto& t : texts) out += (out.empty() ? "" : " ") + t;
  return out;
}

}  // namespace

TEST(ListBoxSort, TextsCompareWithoutLetterCaseAndEqualRowsKeepTheirOrder) {
  Window w("W");
  auto& list = w.Add<ListBox>("List");
  list.SetColumnCount(2);
  // Column 1 numbers the rows as they were added, which makes the order of rows with equal texts
  // in column 0 visible.
  for (auto [a, b] : {std::pair{"b", "1"}, {"A", "2"}, {"a", "3"}, {"10", "4"}, {"2.5", "5"}, {"B", "6"}})
    list.AddRow({a, b});
  list.Sort();
  EXPECT_EQ(Joined(Column(list, 0)), "b A a 10 2.5 B") << "no column chosen: nothing moves";
  list.SetSortedColumn(0);
  list.Sort();
  // Texts compare character by character, so "10" comes before "2.5". A and a are equal, as are b
  // and B, and each pair stays as it was added: 2 before 3, 1 before 6.
  EXPECT_EQ(Joined(Column(list, 0)), "10 2.5 A a b B");
  EXPECT_EQ(Joined(Column(list, 1)), "4 5 2 3 1 6");
  list.SetColumnSortDirection(0, -1);
  list.Sort();
  // Descending is not the ascending order read backwards, which would give "B b a A 2.5 10": equal
  // rows keep their order in this direction too.
  EXPECT_EQ(Joined(Column(list, 0)), "b B A a 2.5 10");
}

TEST(ListBoxSort, RowsTakeTheirTagsPictureAndSelectionWithThemWithoutChange) {
  Window w("W");
  auto& list = w.Add<ListBox>("List");
  list.SetColumnCount(2);
  const char* names[] = {"c", "a", "b"};
  for (int i = 0; i < 3; ++i) {
    list.AddRow({names[i]});
    // The braces fix the tag's type as a 64-bit integer, which std::get must name exactly when the
    // tag is read. Column 0 gets 1, 2, 3 and column 1 gets 0.0, 0.5, 1.0.
    list.SetCellTag(i, 0, std::int64_t{i + 1});
    list.SetCellTag(i, 1, 0.5 * i);
    list.SetRowPicture(i, std::string("flag") + names[i]);
  }
  list.SetListIndex(0);
  int changes = 0;
  list.Change.Handle([&] { ++changes; });
  list.SetSortedColumn(0);
  list.Sort();
  EXPECT_EQ(Joined(Column(list, 0)), "a b c");
  // Row a was added second, so its tag 2 is now on top; c was added first and has taken its tag
  // 0.0 to row 2.
  EXPECT_EQ(std::get<std::int64_t>(list.CellTag(0, 0)), 2);
  EXPECT_EQ(std::get<double>(list.CellTag(2, 1)), 0.0);
  EXPECT_EQ(list.RowPicture(1), "flagb");
  EXPECT_EQ(list.ListIndex(), 2) << "the selected row moved to the end";
  EXPECT_EQ(changes, 0);
  // A column or row the list does not have reads as an empty tag, and such a row as an empty
  // picture, instead of failing.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(list.CellTag(0, 5)));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(list.CellTag(7, 0)));
  EXPECT_EQ(list.RowPicture(7), "");
}

TEST(ListBoxSort, CompareRowsDecidesWhereItAnswersAndTextsElsewhere) {
  Window w("W");
  auto& list = w.Add<ListBox>("List");
  list.SetColumnCount(2);
  // As texts these would sort 10, 100, 2.5, 2.50; as values 2.5 comes first, and twice, so the two
  // orders cannot be confused.
  const double values[] = {10, 2.5, 100, 2.5};
  const char* texts[] = {"10", "2.5", "100", "2.50"};
  for (int i = 0; i < 4; ++i) {
    list.AddRow({std::string(1, static_cast<char>('d' - i)), texts[i]});
    list.SetCellTag(i, 1, values[i]);
  }
  // The handler looks a and b up in the list while the sort runs, so they must be row numbers that
  // CellTag answers for at that moment. Returning false leaves the pair to the text comparison,
  // and result then goes unused.
  list.CompareRows.Handle([&](int a, int b, int column, int& result) {
    if (column != 1) return false;
    const double x = std::get<double>(list.CellTag(a, 1)), y = std::get<double>(list.CellTag(b, 1));
    result = x < y ? -1 : (x > y ? 1 : 0);
    return true;
  });
  list.SetSortedColumn(1);
  list.Sort();
  EXPECT_EQ(Joined(Column(list, 1)), "2.5 2.50 10 100") << "by value, ties in their order";
  // The sort by value left column 0 as c a d b. The handler declines this column, so the texts
  // alone put it in order.
  list.SetSortedColumn(0);
  list.Sort();
  EXPECT_EQ(Joined(Column(list, 0)), "a b c d");
}

TEST(ListBoxSort, HeadingClicksChooseTheColumnAndTurnItsDirection) {
  Window w("W");
  auto& list = w.Add<ListBox>("List");
  list.SetColumnCount(2);
  for (auto [a, b] : {std::pair{"b", "x"}, {"c", "z"}, {"a", "y"}}) list.AddRow({a, b});
  list.SetColumnSortDirection(1, -1);
  struct Case {
    int column;
    const char* column0;
    int sorted;
    int direction;
  };
  // The cases build on each other: each click sorts the order left by the one before and relies on
  // the directions kept per column, so they cannot be reordered or run alone.
  const Case cases[] = {
      {0, "a b c", 0, 1},                        // another column: its own direction, ascending
      {0, "c b a", 0, -1},                       // the sorted column again: turned round
      {1, "c a b", 1, -1},                       // column 1 starts descending: z y x
      {1, "b a c", 1, 1},  {0, "c b a", 0, -1},  // back to column 0: the direction it was left in
  };
  for (const Case& c : cases) {
    list.ClickHeading(c.column);
    EXPECT_EQ(Joined(Column(list, 0)), c.column0) << "click on heading " << c.column;
    EXPECT_EQ(list.SortedColumn(), c.sorted);
    EXPECT_EQ(list.ColumnSortDirection(c.column), c.direction);
  }
  // Returning true takes the press over: neither the rows nor the sorted column change.
  list.HeaderPressed.Handle([](int) { return true; });
  list.ClickHeading(1);
  EXPECT_EQ(Joined(Column(list, 0)), "c b a") << "a heading press taken over sorts nothing";
  EXPECT_EQ(list.SortedColumn(), 0);
  // The handler has to go first, or it would take over the next click and the missing column would
  // never be tried.
  list.HeaderPressed.Handle(nullptr);
  list.ClickHeading(5);
  EXPECT_EQ(list.SortedColumn(), 0) << "no such column";
}

TEST(TabPanelPanes, ControlsShowOnlyOnTheirPaneAndKeepTheirVisibleProperty) {
  Window w("W");
  auto& panel = w.Add<TabPanel>("Panel");
  panel.SetCaptions({"one", "two"});
  auto& first = w.Add<TextField>("First");
  auto& second = w.Add<TextField>("Second");
  auto& everywhere = w.Add<TextField>("Everywhere");
  first.SetPanel(&panel, 0);
  second.SetPanel(&panel, 1);
  int notices = 0;
  // The comparison adds 1 for a Visible notice and 0 for other properties.
  second.Changed.Add([&](Prop p) { notices += p == Prop::Visible; });
  EXPECT_TRUE(first.Shown());
  EXPECT_FALSE(second.Shown());
  // Visible is the control's own setting, while Shown also needs its pane to be in front. Hiding
  // by pane must leave the setting alone, or it would be lost when the pane returns.
  EXPECT_TRUE(second.Visible());
  EXPECT_TRUE(everywhere.Shown());
  panel.SetValue(1);
  EXPECT_FALSE(first.Shown());
  EXPECT_TRUE(second.Shown());
  EXPECT_EQ(notices, 1) << "the renderer hears of the pane change";
  second.SetVisible(false);
  EXPECT_FALSE(second.Shown());
  second.SetVisible(true);

  // Tab moves only among the panel itself and the controls of the pane shown.
  w.SetFocus(&everywhere);
  // Focus wraps round from Everywhere, the last control added, to the panel; the next step passes
  // over First, whose pane is hidden.
  w.FocusNext();
  EXPECT_EQ(w.Focus(), &panel);
  w.FocusNext();
  EXPECT_EQ(w.Focus(), &second);
  w.FocusNext();
  EXPECT_EQ(w.Focus(), &everywhere);
}

TEST(TabPanelPanes, APanelOnAPaneHidesItsOwnControlsWithIt) {
  Window w("W");
  auto& outer = w.Add<TabPanel>("Outer");
  auto& inner = w.Add<TabPanel>("Inner");
  auto& field = w.Add<TextField>("Field");
  outer.SetCaptions({"a", "b"});
  inner.SetCaptions({"c", "d"});
  // Field is shown only when both panels agree: Inner must show pane 0, and Outer must show pane
  // 1, where Inner stands.
  inner.SetPanel(&outer, 1);
  field.SetPanel(&inner, 0);
  EXPECT_FALSE(field.Shown());
  int notices = 0;
  field.Changed.Add([&](Prop p) { notices += p == Prop::Visible; });
  // Only the outer panel changes, yet Field, two levels down, must hear of it, and just once.
  outer.SetValue(1);
  EXPECT_TRUE(field.Shown());
  EXPECT_EQ(notices, 1);
}
