#pragma once
// What the tables take from the preferences: the tables-folder location code and the table
// editor's current table name (the fields tablesLocation and interestTable of the preferences
// the rate-table folder is handed, the application's, read from and written to the preferences
// file). A name from the file is used as it is: every table operation refuses a name that could
// reach outside the tables folder.
#include <cstdint>
#include <string>

namespace MTables {

class RateTableFolder;

// The tables-folder location code: 0 the Documents folder, 1 the maker's folder in the
// application-data folder, 2 the folder that holds the application.
std::int32_t TablesFolderLocationCode(const RateTableFolder& folder);
void SetTablesFolderLocationCode(const RateTableFolder& folder, std::int32_t code);

// The table editor's current table name, kept between runs by the preferences.
std::string& CurrentEditTableName(const RateTableFolder& folder);

}  // namespace MTables
