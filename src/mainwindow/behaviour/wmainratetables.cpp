// The main window as the user of the rate tables: the compound interest between dates reads the
// table that the document values name, in the text form its pop-up shows. The table editor
// carries that name along when it renames the table, and says that the table is in use before
// it deletes it.
#include <cstdint>
#include <string>

#include "formatting/textconverters.h"
#include "mainwindow/behaviour/wmain.h"
#include "tables/tablesfolder.h"

namespace {

// A table file's name as the table pop-up shows it.
std::string TableText(const std::string& file) {
  const auto& convert = MGlobalsAndConstants::gConvertFilenameToText;
  return convert ? convert->Convert(file) : file;
}

class RateTableUsers : public MTables::TableUsers {
public:
  explicit RateTableUsers(WMain& w) : w_(w) {}

  // The table named, with variable interest chosen: with fixed interest no result depends on it.
  bool UsesTable(const std::string& name) const override {
    return Names(name) && w_.values->FixedVariableInterest != kFixedInterest;
  }

  bool RemembersTable(const std::string& name) const override { return Names(name); }

  // The name follows whichever interest is chosen; the pop-up follows at the window's next
  // activation, which reads the table under its new name.
  void TableRenamed(const std::string& from, const std::string& to) override {
    if (Names(from)) w_.values->MainWindowInterestTablename = TableText(to);
  }

private:
  static constexpr std::int32_t kFixedInterest = 0;  // CXDocValues::FixedVariableInterest

  bool Names(const std::string& name) const {
    return w_.values && !name.empty() && w_.values->MainWindowInterestTablename == TableText(name);
  }

  WMain& w_;
};

}  // namespace

void WMain::InstallRateTableUsers() {
  rateTableUsers_ = std::make_unique<RateTableUsers>(*this);
  tables_.users.Install(*rateTableUsers_);
}

void WMain::RemoveRateTableUsers() {
  if (rateTableUsers_) tables_.users.Remove(*rateTableUsers_);
}
