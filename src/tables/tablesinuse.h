#pragma once
// The rate tables that calculations use, as the table editor sees them. The calculations belong
// to the main window, whose library comes after this one: the window installs itself here while
// it exists. Renaming a table carries the calculations that use it along to the new name, and
// deleting one that a calculation uses says so before the table goes.
#include <string>

#include "base/startvalues.h"

namespace MTables {

class TableUsers {
public:
  virtual ~TableUsers() = default;
  // Whether a calculation reads the table of that name.
  virtual bool UsesTable(const std::string& name) const = 0;
  // Whether the users keep that name as their table's, read by a calculation now or not.
  virtual bool RemembersTable(const std::string& name) const = 0;
  // The table `from` is now called `to`: the calculations that used it go on using it.
  virtual void TableRenamed(const std::string& from, const std::string& to) = 0;
};

// The users installed, or nullptr.
inline TableUsers* gTableUsers = nullptr;

// Put back before every test (base/startvalues.h).
inline const platform::StartValues kTablesInUseStart{gTableUsers};

// Whether an installed user reads the table of that name.
bool TableInUse(const std::string& name);
// Whether an installed user keeps the name as its table's.
bool TableRemembered(const std::string& name);
// Tells the installed users that a table was renamed.
void TableRenamed(const std::string& from, const std::string& to);

}  // namespace MTables
