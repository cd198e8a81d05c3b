// Control state kept in property lists, read from and written to the control models.
#include <gtest/gtest.h>

#include "platform/kinds.h"
#include "platform/window.h"
#include "plisttest.h"

using namespace plisttest;

namespace {

using ControlsTest = TreeTest;

// Each row gets three cells whatever the column count, and row 1, "Beta", is selected. With the
// default index of -1 the entry's key is the bare name, "Tables"; an index of 0 or more is added
// to it.
platform::ListBox& FilledList(platform::Window& w, int columns, int index = -1) {
  auto& box = w.Add<platform::ListBox>("Tables", index);
  box.SetColumnCount(columns);
  box.AddRow({"Alpha", "a1", "a2"});
  box.AddRow({"Beta", "b1", "b2"});
  box.AddRow({"Gamma", "g1", "g2"});
  box.SetListIndex(1);
  return box;
}

// The entry of a stored list, as written lines.
TEST_F(ControlsTest, AListBoxIsStoredWithAllRowsAndItsSelection) {
  platform::Window w("W");
  FilledList(w, 1, 2);
  // The key joins the control's name and index with a dot, so "Tables" and 2 give "Tables.2". Find
  // returns a more general type, hence the cast.
  root.SetListbox(*static_cast<platform::ListBox*>(w.Find("Tables", 2)));
  // With one column each row is stored as a plain string, and "default" holds the text of the
  // selected row, not its number.
  EXPECT_EQ(Written(root),
            "\t<key>Tables.2</key>\n\t<dict>\n"
            "\t\t<key>default</key>\n\t\t<string>Beta</string>\n"
            "\t\t<key>elements</key>\n\t\t<array>\n"
            "\t\t\t<string>Alpha</string>\n\t\t\t<string>Beta</string>\n\t\t\t<string>Gamma</string>\n"
            "\t\t</array>\n\t</dict>\n");
}

TEST_F(ControlsTest, ListBoxesRoundTripWithRowsCellsAndSelection) {
  // The root is not emptied between the two passes. The second one stores its three-column rows
  // under the same key, so the count of 1 also shows that an entry of the other form is replaced.
  for (int columns : {1, 3}) {
    SCOPED_TRACE(columns);
    platform::Window from("From"), to("To");
    auto& source = FilledList(from, columns);
    root.SetListbox(source);
    root.SetListbox(source);  // stored twice: one entry, the second state
    EXPECT_EQ(root.count(), 1);

    plist back(folder / "none.plist");
    ReadBody(back, Written(root));
    auto& restored = to.Add<platform::ListBox>("Tables");
    // The column count has to be set before the restore, which fills only the columns the control
    // has at that moment.
    restored.SetColumnCount(columns);
    int changes = 0;
    // Counts the events of the whole restore: adding three rows and selecting one of them must
    // raise Change once, not once per row.
    restored.Change.Handle([&] { ++changes; });
    back.root.GetListbox(restored, true);
    ASSERT_EQ(restored.ListCount(), 3);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < columns; ++c) EXPECT_EQ(restored.Cell(r, c), source.Cell(r, c)) << r << "," << c;
    EXPECT_EQ(restored.ListIndex(), 1);
    EXPECT_EQ(changes, 1);
  }
}

TEST_F(ControlsTest, StoredCellsFillOnlyTheColumnsThereAre) {
  platform::Window from("From"), narrowWindow("N"), widerWindow("V");
  root.SetListbox(FilledList(from, 3));
  auto& narrow = narrowWindow.Add<platform::ListBox>("Tables");
  narrow.SetColumnCount(2);
  root.GetListbox(narrow, false);
  EXPECT_EQ(narrow.ListCount(), 3);
  // The stored row is "Gamma", "g1", "g2"; two columns take the first two cells and the third is
  // dropped.
  EXPECT_EQ(narrow.Cell(2, 1), "g1");
  EXPECT_EQ(narrow.Cell(2, 2), "") << "no third column";
  EXPECT_EQ(narrow.ListIndex(), -1) << "select false leaves the selection";

  auto& wider = widerWindow.Add<platform::ListBox>("Tables");
  wider.SetColumnCount(4);
  root.GetListbox(wider, true);
  EXPECT_EQ(wider.Cell(0, 2), "a2");
  // The rows were stored with three cells, so the fourth column has nothing to read and stays
  // empty.
  EXPECT_EQ(wider.Cell(0, 3), "");
  EXPECT_EQ(wider.ListIndex(), 1);
}

TEST_F(ControlsTest, AOneColumnRestoreOfSeveralColumnsGivesEmptyRows) {
  platform::Window from("From"), to("To");
  root.SetListbox(FilledList(from, 3));
  auto& single = to.Add<platform::ListBox>("Tables");
  // A control with one column reads each stored row as a string, but these rows were stored as
  // groups of cells. Every read fails and adds an empty row, so the row count is still right; the
  // message left over is that of the last row, key 2.
  root.GetListbox(single, true);
  ASSERT_EQ(single.ListCount(), 3);
  EXPECT_EQ(single.Cell(0, 0), "");
  EXPECT_EQ(p->errorMessage, "Key 2 does not exist");
}

TEST_F(ControlsTest, RestoringWithoutAnEntryStoresTheControlFirst) {
  platform::Window w("W");
  auto& empty = w.Add<platform::PopupMenu>("Sizes", 2);
  // With no entry to read, the control's present state is stored first and then read back, so an
  // empty menu stays empty and the tree gains a complete entry.
  root.GetPopup(empty, true);
  EXPECT_EQ(empty.ListCount(), 0);
  // The fallback "x" would come back if "default" were missing, so the empty result shows that the
  // key was written.
  EXPECT_EQ(root.child("Sizes.2").GetString("default", "x"), "");
  EXPECT_EQ(root.child("Sizes.2").child("elements").count(), 0);
  EXPECT_TRUE(root.child("Sizes.2").child("elements").isArray);
}

TEST_F(ControlsTest, PopupMenusRoundTripAndTheLastEqualRowIsSelected) {
  platform::Window w("W");
  auto& menu = w.Add<platform::PopupMenu>("Sizes", 0);
  for (const char* s : {"small", "LARGE", "medium", "large"}) menu.AddRow(s);
  // Selects "LARGE", which is stored as the default. On the way back rows 1 and 3 both equal it
  // when case is ignored, and row 3 is chosen because the later match replaces the earlier one.
  menu.SetListIndex(1);
  root.SetPopup(menu);
  platform::Window other("Other");
  auto& back = other.Add<platform::PopupMenu>("Sizes", 0);
  root.GetPopup(back, true);
  ASSERT_EQ(back.ListCount(), 4);
  EXPECT_EQ(back.List(3), "large");
  EXPECT_EQ(back.ListIndex(), 3) << "rows equal to the default (case ignored): the last wins";
}

TEST_F(ControlsTest, AppendsNeedAnArray) {
  platform::Window w("W");
  auto& menu = w.Add<platform::PopupMenu>("Sizes", 0);
  plistDict& general = root.child("General");
  general.AppendPopup(menu);
  EXPECT_EQ(p->errorMessage, "General is not an array");
  EXPECT_EQ(general.count(), 0);
  root.AddArray("Controls");
  root.child("Controls").AppendPopup(menu);
  // The appended element is filed under the control's key, "Sizes.0", not under its position as
  // other appended elements are.
  EXPECT_TRUE(root.child("Controls").Exists("Sizes.0"));
  // The element is written without its key, as in any array. The menu has no rows and no
  // selection, which gives an empty default and an empty array.
  EXPECT_EQ(Written(root.child("Controls"), 0),
            "<dict>\n\t<key>default</key>\n\t<string></string>\n"
            "\t<key>elements</key>\n\t<array/>\n</dict>\n");
}

TEST_F(ControlsTest, ListsOfStrings) {
  const std::vector<std::string> list = {"a", "b", "c"};
  struct Case {
    int first, last;
    std::vector<std::string> stored;
  };
  // Both bounds are inclusive. A last index past the end is cut to the end, so 1..9 gives "b",
  // "c". A first index outside the list counts as 0, so 5..1 gives "a", "b" and -3..0 gives "a". A
  // valid first index above the last, as in 2..1, stores an empty array.
  const Case cases[] = {{0, 2, {"a", "b", "c"}}, {1, 9, {"b", "c"}}, {5, 1, {"a", "b"}}, {2, 1, {}}, {-3, 0, {"a"}}};
  for (const Case& c : cases) {
    root.SetList("L", list, c.first, c.last);
    // The old content must be gone after the read, since GetList replaces the vector and does not
    // add to it.
    std::vector<std::string> read = {"old"};
    root.GetList("L", read, 0);
    EXPECT_EQ(read, c.stored) << c.first << ".." << c.last;
  }
  root.SetList("L", list, 0, 2);
  std::vector<std::string> read;
  root.GetList("L", read, 1);
  // The last argument of GetList is the position of the first element read; with 1, position 0 is
  // filled with an empty string.
  EXPECT_EQ(read, (std::vector<std::string>{"", "a", "b", "c"}));
  root.SetList("E", {}, 0, 5);
  EXPECT_TRUE(root.child("E").isArray);
  EXPECT_EQ(root.child("E").count(), 0);

  root.GetList("Missing", read, 0);
  EXPECT_TRUE(read.empty());
  root.GetList("Missing2", read, 7);
  // For a missing key a start of 7 gives a single empty string, not seven.
  EXPECT_EQ(read, std::vector<std::string>{""});
  // The read is not free of effects: it leaves an entry of type dict under the key that was
  // missing.
  EXPECT_EQ(root.GetType("Missing"), "dict");

  root.AddArray("Rows");
  plistDict& rows = root.child("Rows");
  for (int i = 0; i < 3; ++i) rows.AppendInteger(i);
  rows.AppendList(list, 1, 2);
  ASSERT_EQ(rows.count(), 4);
  // The list goes in as one nested array at position 3, after the three integers. It holds "b" and
  // "c", numbered again from 0, so key "1" is "c".
  EXPECT_EQ(rows.index(3)->GetString("1"), "c");
  root.child("General").AppendList(list, 0, 2);
  EXPECT_EQ(p->errorMessage, "General is not an array");
}

TEST_F(ControlsTest, SimpleControlsShareOneEntryPerName) {
  platform::Window w("W");
  auto& box0 = w.Add<platform::CheckBox>("Option", 0);
  auto& box1 = w.Add<platform::CheckBox>("Option", 1);
  box0.SetValue(true);
  root.SetCheckbox(box0);
  // Unlike list boxes and menus, a check box is stored under its name alone. This call therefore
  // overwrites the true of box0 with the false of box1.
  root.SetCheckbox(box1);
  EXPECT_EQ(root.count(), 1);
  box0.SetValue(true);
  root.GetCheckbox(box0);
  EXPECT_FALSE(box0.Value()) << "the value stored last";

  auto& missing = w.Add<platform::CheckBox>("Fresh");
  missing.SetValue(true);
  // No entry exists yet, so the control keeps its value and that value is stored under its name.
  root.GetCheckbox(missing);
  EXPECT_TRUE(missing.Value());
  EXPECT_EQ(root.RawValue("Fresh"), "true");

  auto& field = w.Add<platform::TextField>("Amount");
  field.SetText("12.5");
  root.SetTextField(field);
  field.SetText("");
  root.GetTextField(field);
  EXPECT_EQ(field.Text(), "12.5");
  root.SetEditField(field);
  root.GetEditField(field);
  EXPECT_EQ(field.Text(), "12.5");

  auto& label = w.Add<platform::Label>("Caption");
  label.SetText("Hello");
  root.SetStaticText(label);
  label.SetText("x");
  root.GetStaticText(label);
  EXPECT_EQ(label.Text(), "Hello");

  auto& radio = w.Add<platform::RadioButton>("Choice");
  radio.SetValue(true);
  root.SetRadio(radio);
  root.SetString("Choice2", "text");
  auto& radio2 = w.Add<platform::RadioButton>("Choice2");
  radio2.SetValue(true);
  // A value of another type is not converted: the button is set to false, though it was true
  // before, and the mismatch is reported.
  root.GetRadio(radio2);
  EXPECT_FALSE(radio2.Value());
  EXPECT_EQ(p->errorMessage, "Type Mismatch: Choice2 is a string");
  root.GetRadio(radio);
  EXPECT_TRUE(radio.Value());

  // Makes a dictionary under the name of the field. The field finds no text to read there and is
  // emptied instead of keeping what it showed.
  root.AddChild("Amount2");
  auto& field2 = w.Add<platform::TextField>("Amount2");
  field2.SetText("keep?");
  root.GetTextField(field2);
  EXPECT_EQ(field2.Text(), "");
  EXPECT_EQ(p->errorMessage, "Key Amount2 does not exist");
}

}  // namespace
