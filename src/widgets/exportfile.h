#pragma once
// Saving the export buffer to a file, shared by the main window's details export, the rate-table
// editor and the life-table viewer: the save dialog of the chosen kind, opened in the folder last
// used for that kind; the safe write of the buffer as plain text, as a spreadsheet workbook or as
// an RTF document (exportformats.h); and the alert that names a file that could not be saved.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "widgets/exporttext.h"

namespace ExportFile {

// The export kinds, in the order of the File menu's save commands.
enum Kind { Text = 0, Spreadsheet = 1, WordProcessor = 2 };
inline constexpr int kKinds = 3;

// The extension of each kind: 0 ".txt", 1 ".xlsx", 2 ".rtf"; empty for any other kind.
std::string Extension(int kind);

// The folder the save dialog of each kind last chose a file in (empty: none yet, the dialog
// opens in the documents folder). The preferences keep them between runs (OutputSettings).
using LastFolders = std::array<std::string, kKinds>;

// Asks for the file to save an export of the kind in, proposing proposedName, with the one
// filter of the kind, in the folder of lastFolders last used for the kind; a chosen file's
// folder becomes that folder. The dialog is titled by the File menu's command of the kind without its ellipsis:
// textCommand for plain text ("Save Table..."), the Excel and Word commands for the others.
// Nothing when the user cancels.
std::optional<std::filesystem::path> AskFile(LastFolders& lastFolders, int kind, const std::string& proposedName,
                                             const std::string& prompt, const std::string& textCommand);
// A menu command as a title: "Save Table..." gives "Save Table".
std::string CommandAsTitle(std::string command);

// The stop alert "The file "<name>" could not be saved in the folder "<folder>". Reason: ...":
// the file's name, its folder and the system's error in words; and, for a printout whose temporary
// file could not be removed, that file's name (LocMessage::TemporaryFileLeft).
void ShowNotSaved(const std::filesystem::path& file, const std::error_code& error,
                  const std::filesystem::path& leftBehind = {});
std::string NotSavedText(const std::filesystem::path& file, const std::error_code& error);

// Writes the export text to file in the form of the kind (an existing file is replaced only
// once the new one is whole) and shows ShowNotSaved when that fails. units are the texts that
// may follow a number as its unit besides the percent sign (the calculation's currency), so
// that the spreadsheet reads such cells as numbers. The text is emptied either way. Returns
// whether the file was written.
bool SaveBuffer(ExportText& buffer, const std::filesystem::path& file, int kind,
                const std::vector<std::string>& units = {});

}  // namespace ExportFile
