#pragma once
// The application's own folders, the types of its files and the file-name converters.
#include <filesystem>
#include <string>
#include <vector>

namespace App {

// The maker's folder "Orvantek" in the user's application-data folder, created when missing.
std::filesystem::path OrvantekFolder();
// The data folder "Corvex" of the maker's folder "Orvantek" in the user's configuration folder,
// created (with "Orvantek") when missing. The preferences and the document values live here;
// the rate tables stay in the application-data folder. A folder that cannot be created is not
// reported: the files opened in it then fail and their owners go on with defaults.
std::filesystem::path DataFolder();

// Creates the two file-name converters.
void SetupTextConverters();

}  // namespace App

// A kind of file the program reads or writes. Files keep the names the user gives them; only
// exported documents carry an extension.
struct FileType {
  std::string Name;
  // With the dot (".txt"); empty for the program's own files, which have none.
  std::vector<std::string> Extensions;
};

// The program's own files.
namespace FileTypes {
extern const FileType CorvexTable;  // variable-interest rate tables
extern const FileType CorvexPrefs;  // the preferences file
extern const FileType LifeTable;    // life tables
}  // namespace FileTypes

// Exported documents.
namespace TextTypes {
extern const FileType rtf;
// Text documents: the type that the details save proposes for all three export formats.
extern const FileType text;
}  // namespace TextTypes
