#include "tables/tablesprefs.h"

#include "prefs/prefsglobals.h"

namespace MTables {

std::int32_t TablesFolderLocationCode() { return MGlobalsAndConstants::gCorvexTablesFolderLocation; }
void SetTablesFolderLocationCode(std::int32_t code) { MGlobalsAndConstants::gCorvexTablesFolderLocation = code; }
std::string& CurrentEditTableName() { return MGlobalsAndConstants::gInterestTablesWindowInterestTablename; }

}  // namespace MTables
