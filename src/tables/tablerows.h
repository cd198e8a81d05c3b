#pragma once
// The rate tables a pop-up or a list offers, row by row. A row shows its table's name as the
// interface shows every name from the file system (base/shownname.h: a direction control shows
// as a mark), which may read otherwise than the name itself; the names, which find the files,
// are kept here in the rows' order. Whoever reads a choice asks this for the name of the row,
// never the control for the row's text.
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ListBox;
class PopupMenu;
}  // namespace platform

namespace MTables {

// The names of one of the folder scan's lists (tablesfolder.h), which are used from entry 1; none
// when the list holds no entry at all.
std::vector<std::string> ScannedNames(const std::vector<std::string>& list);

class TableRows {
public:
  // Empties the pop-up or the list and gives it one row for each name, in their order; selects
  // nothing, raises nothing.
  void Fill(platform::PopupMenu& popup, std::vector<std::string> names);
  void Fill(platform::ListBox& list, std::vector<std::string> names);
  // The name of a row of the last fill; "" for a row outside them (-1 among them).
  const std::string& Name(int row) const;
  // The first row of a name, -1 when no row has it.
  int Row(std::string_view name) const;
  int Count() const { return static_cast<int>(names_.size()); }

private:
  std::vector<std::string> names_;
};

}  // namespace MTables
