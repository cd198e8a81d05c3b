#include "tables/tablesprefs.h"

namespace MTables {

namespace {
std::int32_t gLocationCode = 0;
std::string gEditTableName;
}  // namespace

std::int32_t TablesFolderLocationCode() { return gLocationCode; }
void SetTablesFolderLocationCode(std::int32_t code) { gLocationCode = code; }
std::string& CurrentEditTableName() { return gEditTableName; }

}  // namespace MTables
