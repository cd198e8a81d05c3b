/*
 * ScannedNames drops the unused entry 0 of a scan list, Fill stores the names and builds the
 * control's rows from that stored copy, and Name and Row then translate between row number and
 * name purely by position.
 */
#include "tables/tablerows.h"

#include <algorithm>

#include "base/shownname.h"
#include "platform/kinds.h"

namespace MTables {

std::vector<std::string> ScannedNames(const std::vector<std::string>& list) {
  // The size is tested first because begin() + 1 is undefined on an empty vector.
  return list.size() > 1 ? std::vector<std::string>(list.begin() + 1, list.end()) : std::vector<std::string>();
}

void TableRows::Fill(platform::PopupMenu& popup, std::vector<std::string> names) {
  names_ = std::move(names);
  popup.DeleteAllRows();
  for (const std::string& name : names_) popup.AddRow(platform::ShownName(name));
}

void TableRows::Fill(platform::ListBox& list, std::vector<std::string> names) {
  names_ = std::move(names);
  list.DeleteAllRows();
  for (const std::string& name : names_) list.AddRow({platform::ShownName(name)});
}

const std::string& TableRows::Name(int row) const {
  // Static because a reference is returned; a reference to a stored name lasts only until the next
  // Fill.
  static const std::string none;
  return row >= 0 && row < Count() ? names_[static_cast<size_t>(row)] : none;
}

int TableRows::Row(std::string_view name) const {
  const auto at = std::find(names_.begin(), names_.end(), name);
  return at == names_.end() ? -1 : static_cast<int>(at - names_.begin());
}

}  // namespace MTables
