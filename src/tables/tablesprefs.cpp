#include "tables/tablesprefs.h"

#include "tables/tablesfolder.h"

namespace MTables {

std::int32_t TablesFolderLocationCode(const RateTableFolder& folder) { return folder.Prefs().tablesLocation; }
void SetTablesFolderLocationCode(const RateTableFolder& folder, std::int32_t code) {
  folder.Prefs().tablesLocation = code;
}
std::string& CurrentEditTableName(const RateTableFolder& folder) { return folder.Prefs().interestTable; }

}  // namespace MTables
