// The rows of a table pop-up or list show the tables' names as names from the file system show,
// and give back the names themselves; a scan's list gives its names from entry 1, none when the
// scan left no entry at all (no tables folder).
#include "tables/tablerows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kinds.h"

namespace {

struct RowsCase {
  const char* what;
  std::vector<std::string> list;  // as the folder's scan leaves it, entry 0 unused
  std::vector<std::string> shown;
  std::vector<std::string> names;
};

TEST(TableRows, RowsShowTheNamesAndGiveThemBack) {
  const RowsCase cases[] = {
      {"no entry at all", {}, {}, {}},
      {"only the unused entry", {""}, {}, {}},
      {"plain names", {"", "A", "Prime"}, {"A", "Prime"}, {"A", "Prime"}},
      {"a name with an override",
       {"", "Default Table", "\u202Egnp.exe"},
       {"Default Table", "[U+202E]gnp.exe"},
       {"Default Table", "\u202Egnp.exe"}},
  };
  for (const RowsCase& c : cases) {
    platform::PopupMenu popup("Popup");
    platform::ListBox list("List");
    popup.AddRow("stale");
    list.AddRow({"stale"});
    MTables::TableRows popupRows, listRows;
    popupRows.Fill(popup, MTables::ScannedNames(c.list));
    listRows.Fill(list, MTables::ScannedNames(c.list));
    std::vector<std::string> popupShown, listShown, popupNames, listNames;
    for (int r = 0; r < popup.ListCount(); ++r) {
      popupShown.push_back(popup.List(r));
      popupNames.push_back(popupRows.Name(r));
    }
    for (int r = 0; r < list.ListCount(); ++r) {
      listShown.push_back(list.Cell(r, 0));
      listNames.push_back(listRows.Name(r));
    }
    EXPECT_EQ(popupShown, c.shown) << c.what;
    EXPECT_EQ(listShown, c.shown) << c.what;
    EXPECT_EQ(popupNames, c.names) << c.what;
    EXPECT_EQ(listNames, c.names) << c.what;
    EXPECT_EQ(popup.ListIndex(), -1) << c.what << ": nothing selected";
    EXPECT_EQ(popupRows.Name(-1), "") << c.what;
    EXPECT_EQ(popupRows.Name(popupRows.Count()), "") << c.what;
    for (size_t k = 0; k < c.names.size(); ++k)
      EXPECT_EQ(popupRows.Row(c.names[k]), static_cast<int>(k)) << c.what << ": " << c.names[k];
    EXPECT_EQ(popupRows.Row("[U+202E]gnp.exe"), -1) << c.what << ": a shown text is no name";
  }
}

}  // namespace
