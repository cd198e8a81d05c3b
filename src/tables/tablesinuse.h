#pragma once
// The rate tables that calculations use, as the table editor sees them. The calculations belong
// to the main window, whose library comes after this one: the window installs itself in the
// rate-table folder (tablesfolder.h) while it exists. Renaming a table carries the calculations
// that use it along to the new name, and deleting one that a calculation uses says so before the
// table goes.
#include <string>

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

// The users installed in a rate-table folder: none, or the one that installed itself last.
class InstalledTableUsers {
public:
  void Install(TableUsers& users) { users_ = &users; }
  // Removes the users when they are the ones installed.
  void Remove(const TableUsers& users) {
    if (users_ == &users) users_ = nullptr;
  }
  const TableUsers* Installed() const { return users_; }

  // Whether the installed users read the table of that name.
  bool TableInUse(const std::string& name) const;
  // Whether the installed users keep the name as their table's.
  bool TableRemembered(const std::string& name) const;
  // Tells the installed users that a table was renamed.
  void TableRenamed(const std::string& from, const std::string& to);

private:
  TableUsers* users_ = nullptr;
};

}  // namespace MTables
