#pragma once
// The rate-table editor with its period and table-name dialogs, and the life-table
// viewer with its year and gender pop-up.
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace LocWindowTables {
std::string TableTitle(std::string_view lang = "");
std::string Table(std::string_view lang = "");
std::string Periods(std::string_view lang = "");
std::string AddButton(std::string_view lang = "");
std::string EditButton(std::string_view lang = "");
std::string SplitButton(std::string_view lang = "");
std::string DeleteButton(std::string_view lang = "");
std::string FromDate(std::string_view lang = "");
std::string Days(std::string_view lang = "");
std::string Rate(std::string_view lang = "");
std::string NewTableTitle(std::string_view lang = "");
std::string EnterNameNewTable(std::string_view lang = "");
std::string DuplicateTableTitle(std::string_view lang = "");
std::string Duplicate(std::string_view lang = "");
std::string CurrentTable(std::string_view lang = "");
std::string RenameTableTitle(std::string_view lang = "");
std::string Rename(std::string_view lang = "");
std::string DeleteTableTitle(std::string_view lang = "");
std::string SelectTableToDelete(std::string_view lang = "");
std::string ExistingTables(std::string_view lang = "");
std::string FirstPeriodTitle(std::string_view lang = "");
std::string AddPeriodTitle(std::string_view lang = "");
std::string EditPeriodTitle(std::string_view lang = "");
std::string SplitPeriodTitle(std::string_view lang = "");
std::string StartDate(std::string_view lang = "");
std::string EndDate(std::string_view lang = "");
std::string RateBeforeSplit(std::string_view lang = "");
std::string SplitStartDate(std::string_view lang = "");
std::string RateAfterSplit(std::string_view lang = "");
std::string DefaultTableName(std::string_view lang = "");
std::string ErrorExists(std::string_view lang = "");
std::string EditingEmpty(std::string_view lang = "");
std::string EditingLast(std::string_view lang = "");
std::string EditingPeriod(std::string_view lang = "");
std::string ErrorInvalidName(std::string_view lang = "");
std::string EditingPeriodAt(std::string_view lang = "");
std::string AskSaveTable(std::string_view lang = "");
std::string Description(std::string_view lang = "");
std::string Source(std::string_view lang = "");
std::string Age(std::string_view lang = "");
std::string DefaultLifeTableName(std::string_view lang = "");
std::string ToDate(std::string_view lang = "");
std::string East(std::string_view lang = "");
std::string West(std::string_view lang = "");
std::string NonMaori(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocWindowTables
