#include "tables/tablesinuse.h"

namespace MTables {

bool InstalledTableUsers::TableInUse(const std::string& name) const { return users_ && users_->UsesTable(name); }

bool InstalledTableUsers::TableRemembered(const std::string& name) const {
  return users_ && users_->RemembersTable(name);
}

void InstalledTableUsers::TableRenamed(const std::string& from, const std::string& to) {
  if (users_) users_->TableRenamed(from, to);
}

}  // namespace MTables
