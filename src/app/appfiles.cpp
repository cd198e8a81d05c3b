#include "app/appfiles.h"

#include "formatting/textconverters.h"
#include "prefs/mpreferences.h"

namespace App {

// The preferences reader needs the folders before the application exists; they are made there.
std::filesystem::path OrvantekFolder() { return MPreferences::OrvantekFolder(); }
std::filesystem::path DataFolder() { return MPreferences::DataFolder(); }

void SetupTextConverters() {
  MGlobalsAndConstants::gConvertFilenameToText.emplace();
  MGlobalsAndConstants::gConvertTextToFilename.emplace();
}

}  // namespace App

namespace FileTypes {
const FileType CorvexTable{"CorvexTable", {}};
const FileType CorvexPrefs{"CorvexPrefs", {}};
const FileType LifeTable{"LifeTable", {}};
}  // namespace FileTypes

namespace TextTypes {
const FileType rtf{"rtf", {".rtf"}};
const FileType text{"text", {".txt"}};
}  // namespace TextTypes
