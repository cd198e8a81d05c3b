#include "tables/tablesprefs.h"

#include "prefs/mpreferences.h"

namespace MTables {

std::int32_t TablesFolderLocationCode() { return MPreferences::ProgramPreferences().tablesLocation; }
void SetTablesFolderLocationCode(std::int32_t code) { MPreferences::ProgramPreferences().tablesLocation = code; }
std::string& CurrentEditTableName() { return MPreferences::ProgramPreferences().interestTable; }

}  // namespace MTables
