#include "texts/locmenus.h"

namespace LocMenuApple {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocMenuApple.About", "About Corvex..."},
};
constexpr texts::TextModule kModule{"LocMenuApple", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string About(std::string_view lang) { return kModule.Text(kModule.Row("About"), lang); }

}  // namespace LocMenuApple

namespace LocMenuFile {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocMenuFile.NewTable", "New Table"},
    {"LocMenuFile.DuplicateTable", "Duplicate Table"},
    {"LocMenuFile.RenameTable", "Rename Table"},
    {"LocMenuFile.DeleteTable", "Delete Table"},
    {"LocMenuFile.SaveResults", "Save Results..."},
    {"LocMenuFile.SaveTable", "Save Table..."},
    {"LocMenuFile.File", "File"},
    {"LocMenuFile.PageSetup", "Page Setup..."},
    {"LocMenuFile.PrintResults", "Print Results..."},
    {"LocMenuFile.PrintTable", "Print Table..."},
    {"LocMenuFile.SaveAsExcel", "Save as Excel Document..."},
    {"LocMenuFile.SaveAsWord", "Save as Word Document..."},
    {"LocMenuFile.QuitCorvex", "Quit Corvex"},
    {"LocMenuFile.VariableInterestTables", "Variable Interest Tables..."},
    {"LocMenuFile.MenuLifeTables", "Life Tables"},
    {"LocMenuFile.TextFileType", "Text"},
    {"LocMenuFile.WorkbookFileType", "Excel Workbook"},
    {"LocMenuFile.RichTextFileType", "Rich Text Format"},
};
constexpr texts::TextModule kModule{"LocMenuFile", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string NewTable(std::string_view lang) { return kModule.Text(kModule.Row("NewTable"), lang); }
std::string DuplicateTable(std::string_view lang) { return kModule.Text(kModule.Row("DuplicateTable"), lang); }
std::string RenameTable(std::string_view lang) { return kModule.Text(kModule.Row("RenameTable"), lang); }
std::string DeleteTable(std::string_view lang) { return kModule.Text(kModule.Row("DeleteTable"), lang); }
std::string SaveResults(std::string_view lang) { return kModule.Text(kModule.Row("SaveResults"), lang); }
std::string SaveTable(std::string_view lang) { return kModule.Text(kModule.Row("SaveTable"), lang); }
std::string File(std::string_view lang) { return kModule.Text(kModule.Row("File"), lang); }
std::string PageSetup(std::string_view lang) { return kModule.Text(kModule.Row("PageSetup"), lang); }
std::string PrintResults(std::string_view lang) { return kModule.Text(kModule.Row("PrintResults"), lang); }
std::string PrintTable(std::string_view lang) { return kModule.Text(kModule.Row("PrintTable"), lang); }
std::string SaveAsExcel(std::string_view lang) { return kModule.Text(kModule.Row("SaveAsExcel"), lang); }
std::string SaveAsWord(std::string_view lang) { return kModule.Text(kModule.Row("SaveAsWord"), lang); }
std::string QuitCorvex(std::string_view lang) { return kModule.Text(kModule.Row("QuitCorvex"), lang); }
std::string VariableInterestTables(std::string_view lang) {
  return kModule.Text(kModule.Row("VariableInterestTables"), lang);
}
std::string MenuLifeTables(std::string_view lang) { return kModule.Text(kModule.Row("MenuLifeTables"), lang); }
std::string TextFileType(std::string_view lang) { return kModule.Text(kModule.Row("TextFileType"), lang); }
std::string WorkbookFileType(std::string_view lang) { return kModule.Text(kModule.Row("WorkbookFileType"), lang); }
std::string RichTextFileType(std::string_view lang) { return kModule.Text(kModule.Row("RichTextFileType"), lang); }

}  // namespace LocMenuFile

namespace LocMenuEdit {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocMenuEdit.Edit", "Edit"},
    {"LocMenuEdit.Undo", "Undo"},
    {"LocMenuEdit.Cut", "Cut"},
    {"LocMenuEdit.Copy", "Copy"},
    {"LocMenuEdit.Paste", "Paste"},
    {"LocMenuEdit.Clear", "Clear"},
    {"LocMenuEdit.Preferences", "Preferences..."},
    {"LocMenuEdit.SelectAll", "Select All"},
    {"LocMenuEdit.StartDate", "Start Date..."},
    {"LocMenuEdit.ResetValues", "Reset Values"},
    {"LocMenuEdit.ShowDates", "Show Dates"},
    {"LocMenuEdit.ShowPeriods", "Show Periods"},
    {"LocMenuEdit.Today", "Today"},
};
constexpr texts::TextModule kModule{"LocMenuEdit", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string Edit(std::string_view lang) { return kModule.Text(kModule.Row("Edit"), lang); }
std::string Undo(std::string_view lang) { return kModule.Text(kModule.Row("Undo"), lang); }
std::string Cut(std::string_view lang) { return kModule.Text(kModule.Row("Cut"), lang); }
std::string Copy(std::string_view lang) { return kModule.Text(kModule.Row("Copy"), lang); }
std::string Paste(std::string_view lang) { return kModule.Text(kModule.Row("Paste"), lang); }
std::string Clear(std::string_view lang) { return kModule.Text(kModule.Row("Clear"), lang); }
std::string Preferences(std::string_view lang) { return kModule.Text(kModule.Row("Preferences"), lang); }
std::string SelectAll(std::string_view lang) { return kModule.Text(kModule.Row("SelectAll"), lang); }
std::string StartDate(std::string_view lang) { return kModule.Text(kModule.Row("StartDate"), lang); }
std::string ResetValues(std::string_view lang) { return kModule.Text(kModule.Row("ResetValues"), lang); }
std::string ShowDates(std::string_view lang) { return kModule.Text(kModule.Row("ShowDates"), lang); }
std::string ShowPeriods(std::string_view lang) { return kModule.Text(kModule.Row("ShowPeriods"), lang); }
std::string Today(std::string_view lang) { return kModule.Text(kModule.Row("Today"), lang); }

}  // namespace LocMenuEdit

namespace LocMenuWindow {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocMenuWindow.Window", "Window"},
    {"LocMenuWindow.Minimize", "Minimize"},
    {"LocMenuWindow.Zoom", "Zoom"},
    {"LocMenuWindow.BringAllToFront", "Bring All to Front"},
};
constexpr texts::TextModule kModule{"LocMenuWindow", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string Window(std::string_view lang) { return kModule.Text(kModule.Row("Window"), lang); }
std::string Minimize(std::string_view lang) { return kModule.Text(kModule.Row("Minimize"), lang); }
std::string Zoom(std::string_view lang) { return kModule.Text(kModule.Row("Zoom"), lang); }
std::string BringAllToFront(std::string_view lang) { return kModule.Text(kModule.Row("BringAllToFront"), lang); }

}  // namespace LocMenuWindow

namespace LocLinks {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocLinks.EmailSupport", "Email Support"},
    {"LocLinks.Orvantek", "Orvantek Web Site"},
    {"LocLinks.MenuHelp", "Help"},
};
constexpr texts::TextModule kModule{"LocLinks", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string EmailSupport(std::string_view lang) { return kModule.Text(kModule.Row("EmailSupport"), lang); }
std::string Orvantek(std::string_view lang) { return kModule.Text(kModule.Row("Orvantek"), lang); }
std::string MenuHelp(std::string_view lang) { return kModule.Text(kModule.Row("MenuHelp"), lang); }

}  // namespace LocLinks
