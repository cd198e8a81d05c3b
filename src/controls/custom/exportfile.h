#pragma once
// Saving the export buffer to a file, shared by the main window's details export, the rate-table
// editor and the life-table viewer: the save dialog with the filter of the export files, the
// safe write of the buffer's plain text, and the alert that names a file that could not be saved.
#include <filesystem>
#include <optional>
#include <string>

namespace ExportFile {

// The extensions of the three export kinds, in the order of the File menu's save commands: 0
// ".txt", 1 ".xls", 2 ".doc"; empty for any other kind.
std::string Extension(int kind);

// Asks for the file to save an export in, proposing proposedName; the one filter of every export
// matches the three extensions. Nothing when the user cancels.
std::optional<std::filesystem::path> AskFile(const std::string& proposedName, const std::string& prompt);

// The stop alert "The file "<name>" could not be saved." with the file's name.
void ShowNotSaved(const std::filesystem::path& file);

// Writes the export buffer's plain text to file (an existing file is replaced only once the new
// one is whole) and shows ShowNotSaved when that fails. The buffer is emptied either way.
// Returns whether the file was written.
bool SaveBuffer(const std::filesystem::path& file);

}  // namespace ExportFile
