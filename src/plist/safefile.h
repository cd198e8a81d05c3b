#pragma once
// Whole-file reading and safe writing. A file is never rewritten in place: the new content goes
// to a temporary file in the same folder, every write is checked, the data reach the disk, and
// only then is the temporary file renamed over the old one. A failure at any step leaves the old
// file as it was, so a crash or a full disk in the middle of a save costs the new content only.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace plistfiles {

// The whole file; false with the reason when it cannot be read.
bool ReadFile(const std::filesystem::path& file, std::string& bytes, std::string& reason);

enum class WriteResult { Written, CannotCreate, WriteFailed };

// Replaces file by bytes as described above. The new file keeps the old one's permissions.
WriteResult WriteFileSafely(const std::filesystem::path& file, std::string_view bytes, std::string& reason);
// The same, with the system's error of a failed step as well (for the reason in the user's words).
WriteResult WriteFileSafely(const std::filesystem::path& file, std::string_view bytes, std::string& reason,
                            std::error_code& error);

// A name beside file that no file has yet: the file's name followed by suffix, then by suffix
// and " 2", " 3" ...
std::filesystem::path FreeNameBeside(const std::filesystem::path& file, std::string_view suffix);

}  // namespace plistfiles
