#pragma once
// The application, File, Edit and Window menus and the link items of the Help menu.
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace LocMenuApple {
std::string About(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocMenuApple

namespace LocMenuFile {
std::string NewTable(std::string_view lang = "");
std::string DuplicateTable(std::string_view lang = "");
std::string RenameTable(std::string_view lang = "");
std::string DeleteTable(std::string_view lang = "");
std::string SaveResults(std::string_view lang = "");
std::string SaveTable(std::string_view lang = "");
std::string File(std::string_view lang = "");
std::string PageSetup(std::string_view lang = "");
std::string PrintResults(std::string_view lang = "");
std::string PrintTable(std::string_view lang = "");
std::string SaveAsExcel(std::string_view lang = "");
std::string SaveAsWord(std::string_view lang = "");
std::string QuitCorvex(std::string_view lang = "");
std::string VariableInterestTables(std::string_view lang = "");
std::string MenuLifeTables(std::string_view lang = "");
// The names of the file types that the save dialogs of the three save commands offer, each
// shown with its extension: plain text, the spreadsheet workbook and the RTF document.
std::string TextFileType(std::string_view lang = "");
std::string WorkbookFileType(std::string_view lang = "");
std::string RichTextFileType(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocMenuFile

namespace LocMenuEdit {
std::string Edit(std::string_view lang = "");
std::string Undo(std::string_view lang = "");
std::string Cut(std::string_view lang = "");
std::string Copy(std::string_view lang = "");
std::string Paste(std::string_view lang = "");
std::string Clear(std::string_view lang = "");
std::string Preferences(std::string_view lang = "");
std::string SelectAll(std::string_view lang = "");
std::string StartDate(std::string_view lang = "");
std::string ResetValues(std::string_view lang = "");
std::string ShowDates(std::string_view lang = "");
std::string ShowPeriods(std::string_view lang = "");
std::string Today(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocMenuEdit

namespace LocMenuWindow {
std::string Window(std::string_view lang = "");
std::string Minimize(std::string_view lang = "");
std::string Zoom(std::string_view lang = "");
std::string BringAllToFront(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocMenuWindow

namespace LocLinks {
std::string EmailSupport(std::string_view lang = "");
std::string Orvantek(std::string_view lang = "");
// The title of the Help menu, which holds the links.
std::string MenuHelp(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocLinks
