#include "tables/tablesinuse.h"

namespace MTables {

bool TableInUse(const std::string& name) { return gTableUsers && gTableUsers->UsesTable(name); }

bool TableRemembered(const std::string& name) { return gTableUsers && gTableUsers->RemembersTable(name); }

void TableRenamed(const std::string& from, const std::string& to) {
  if (gTableUsers) gTableUsers->TableRenamed(from, to);
}

}  // namespace MTables
