#include "texts/locwindowtables.h"

namespace LocWindowTables {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocWindowTables.TableTitle", "Variable Interest Tables"},
    {"LocWindowTables.Table", "Table:"},
    {"LocWindowTables.Periods", "Periods:"},
    {"LocWindowTables.AddButton", "Add"},
    {"LocWindowTables.EditButton", "Edit"},
    {"LocWindowTables.SplitButton", "Split"},
    {"LocWindowTables.DeleteButton", "Delete"},
    {"LocWindowTables.FromDate", "From"},
    {"LocWindowTables.Days", "Actual days"},
    {"LocWindowTables.Rate", "Rate [%]"},
    {"LocWindowTables.NewTableTitle", "Create a new table"},
    {"LocWindowTables.EnterNameNewTable", "Enter a name for the new table:"},
    {"LocWindowTables.DuplicateTableTitle", "Duplicate the current table"},
    {"LocWindowTables.Duplicate", "Enter a name for the duplicate table:"},
    {"LocWindowTables.CurrentTable", "Current table:"},
    {"LocWindowTables.RenameTableTitle", "Rename the current table"},
    {"LocWindowTables.Rename", "Enter a new name for the current table:"},
    {"LocWindowTables.DeleteTableTitle", "Delete a table"},
    {"LocWindowTables.SelectTableToDelete", "Select the table you want to delete:"},
    {"LocWindowTables.ExistingTables", "Existing tables:"},
    {"LocWindowTables.FirstPeriodTitle", "Add first period"},
    {"LocWindowTables.AddPeriodTitle", "Add period"},
    {"LocWindowTables.EditPeriodTitle", "Edit period"},
    {"LocWindowTables.SplitPeriodTitle", "Split period"},
    {"LocWindowTables.StartDate", "Start date "},
    {"LocWindowTables.EndDate", "End date "},
    {"LocWindowTables.RateBeforeSplit", "Rate before split [%]:"},
    {"LocWindowTables.SplitStartDate", "Split start date"},
    {"LocWindowTables.RateAfterSplit", "Rate after split [%]:"},
    {"LocWindowTables.DefaultTableName", "Corvex Table"},
    {"LocWindowTables.ErrorExists", "Table exists!"},
    {"LocWindowTables.EditingEmpty", "Empty table"},
    {"LocWindowTables.EditingLast", "Last period: "},
    {"LocWindowTables.EditingPeriod", "Period: "},
    {"LocWindowTables.ErrorInvalidName", "Invalid name!"},
    {"LocWindowTables.EditingPeriodAt", " at "},
    {"LocWindowTables.AskSaveTable", "Please enter the name and choose the location for the current Table file."},
    {"LocWindowTables.Description", "Description:"},
    {"LocWindowTables.Source", "Source:"},
    {"LocWindowTables.Age", "Age"},
    {"LocWindowTables.DefaultLifeTableName", "Corvex Life Table"},
    {"LocWindowTables.ToDate", " to "},
    {"LocWindowTables.East", "East"},
    {"LocWindowTables.West", "West"},
    {"LocWindowTables.NonMaori", "Non-Maori"},
};
constexpr texts::TextModule kModule{"LocWindowTables", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string TableTitle(std::string_view lang) { return kModule.Text(kModule.Row("TableTitle"), lang); }
std::string Table(std::string_view lang) { return kModule.Text(kModule.Row("Table"), lang); }
std::string Periods(std::string_view lang) { return kModule.Text(kModule.Row("Periods"), lang); }
std::string AddButton(std::string_view lang) { return kModule.Text(kModule.Row("AddButton"), lang); }
std::string EditButton(std::string_view lang) { return kModule.Text(kModule.Row("EditButton"), lang); }
std::string SplitButton(std::string_view lang) { return kModule.Text(kModule.Row("SplitButton"), lang); }
std::string DeleteButton(std::string_view lang) { return kModule.Text(kModule.Row("DeleteButton"), lang); }
std::string FromDate(std::string_view lang) { return kModule.Text(kModule.Row("FromDate"), lang); }
std::string Days(std::string_view lang) { return kModule.Text(kModule.Row("Days"), lang); }
std::string Rate(std::string_view lang) { return kModule.Text(kModule.Row("Rate"), lang); }
std::string NewTableTitle(std::string_view lang) { return kModule.Text(kModule.Row("NewTableTitle"), lang); }
std::string EnterNameNewTable(std::string_view lang) { return kModule.Text(kModule.Row("EnterNameNewTable"), lang); }
std::string DuplicateTableTitle(std::string_view lang) {
  return kModule.Text(kModule.Row("DuplicateTableTitle"), lang);
}
std::string Duplicate(std::string_view lang) { return kModule.Text(kModule.Row("Duplicate"), lang); }
std::string CurrentTable(std::string_view lang) { return kModule.Text(kModule.Row("CurrentTable"), lang); }
std::string RenameTableTitle(std::string_view lang) { return kModule.Text(kModule.Row("RenameTableTitle"), lang); }
std::string Rename(std::string_view lang) { return kModule.Text(kModule.Row("Rename"), lang); }
std::string DeleteTableTitle(std::string_view lang) { return kModule.Text(kModule.Row("DeleteTableTitle"), lang); }
std::string SelectTableToDelete(std::string_view lang) {
  return kModule.Text(kModule.Row("SelectTableToDelete"), lang);
}
std::string ExistingTables(std::string_view lang) { return kModule.Text(kModule.Row("ExistingTables"), lang); }
std::string FirstPeriodTitle(std::string_view lang) { return kModule.Text(kModule.Row("FirstPeriodTitle"), lang); }
std::string AddPeriodTitle(std::string_view lang) { return kModule.Text(kModule.Row("AddPeriodTitle"), lang); }
std::string EditPeriodTitle(std::string_view lang) { return kModule.Text(kModule.Row("EditPeriodTitle"), lang); }
std::string SplitPeriodTitle(std::string_view lang) { return kModule.Text(kModule.Row("SplitPeriodTitle"), lang); }
std::string StartDate(std::string_view lang) { return kModule.Text(kModule.Row("StartDate"), lang); }
std::string EndDate(std::string_view lang) { return kModule.Text(kModule.Row("EndDate"), lang); }
std::string RateBeforeSplit(std::string_view lang) { return kModule.Text(kModule.Row("RateBeforeSplit"), lang); }
std::string SplitStartDate(std::string_view lang) { return kModule.Text(kModule.Row("SplitStartDate"), lang); }
std::string RateAfterSplit(std::string_view lang) { return kModule.Text(kModule.Row("RateAfterSplit"), lang); }
std::string DefaultTableName(std::string_view lang) { return kModule.Text(kModule.Row("DefaultTableName"), lang); }
std::string ErrorExists(std::string_view lang) { return kModule.Text(kModule.Row("ErrorExists"), lang); }
std::string EditingEmpty(std::string_view lang) { return kModule.Text(kModule.Row("EditingEmpty"), lang); }
std::string EditingLast(std::string_view lang) { return kModule.Text(kModule.Row("EditingLast"), lang); }
std::string EditingPeriod(std::string_view lang) { return kModule.Text(kModule.Row("EditingPeriod"), lang); }
std::string ErrorInvalidName(std::string_view lang) { return kModule.Text(kModule.Row("ErrorInvalidName"), lang); }
std::string EditingPeriodAt(std::string_view lang) { return kModule.Text(kModule.Row("EditingPeriodAt"), lang); }
std::string AskSaveTable(std::string_view lang) { return kModule.Text(kModule.Row("AskSaveTable"), lang); }
std::string Description(std::string_view lang) { return kModule.Text(kModule.Row("Description"), lang); }
std::string Source(std::string_view lang) { return kModule.Text(kModule.Row("Source"), lang); }
std::string Age(std::string_view lang) { return kModule.Text(kModule.Row("Age"), lang); }
std::string DefaultLifeTableName(std::string_view lang) {
  return kModule.Text(kModule.Row("DefaultLifeTableName"), lang);
}
std::string ToDate(std::string_view lang) { return kModule.Text(kModule.Row("ToDate"), lang); }
std::string East(std::string_view lang) { return kModule.Text(kModule.Row("East"), lang); }
std::string West(std::string_view lang) { return kModule.Text(kModule.Row("West"), lang); }
std::string NonMaori(std::string_view lang) { return kModule.Text(kModule.Row("NonMaori"), lang); }

}  // namespace LocWindowTables
