/*
 * Takes an export from the save dialog to the file on disk. AskFile gives the path and remembers
 * its folder for the kind; SaveBuffer writes the buffer to a path, as it stands for plain text, or
 * split into lines and cells for the workbook and the RTF document. A failed write goes to
 * ShowNotSaved, which words its alert with NotSavedText.
 */
#include "widgets/exportfile.h"

#include "platform/services.h"
#include "plist/safefile.h"
#include "texts/locmenus.h"
#include "texts/locmessage.h"
#include "texts/locsystemreasons.h"
#include "widgets/exportformats.h"
#include "widgets/malerts.h"

namespace ExportFile {

namespace {

// The alert whose explanation is the caller's text.
constexpr std::int32_t kOwnTextAlert = 21;

// The filter of each kind's save dialog: the name of the file format in the interface language
// and its extension.
struct Filter {
  std::string (*name)(std::string_view lang);
  const char* extension;
};
// Indexed by Kind, so the rows must keep the order of that enum.
constexpr Filter kFilters[kKinds] = {
    {LocMenuFile::TextFileType, "txt"},
    {LocMenuFile::WorkbookFileType, "xlsx"},
    {LocMenuFile::RichTextFileType, "rtf"},
};

bool KnownKind(int kind) { return kind >= 0 && kind < kKinds; }
}  // namespace

std::string Extension(int kind) {
  return KnownKind(kind) ? std::string(".") + kFilters[kind].extension : std::string();
}

// Strips endings one at a time until none is left: "Save Table..." loses three dots in three
// rounds, and a space before an ellipsis goes in the round after it. An empty command comes back
// empty.
std::string CommandAsTitle(std::string command) {
  for (;;) {
    if (command.ends_with("\u2026"))
      command.resize(command.size() - std::string_view("\u2026").size());
    else if (!command.empty() && (command.back() == '.' || command.back() == ' '))
      command.pop_back();
    else
      return command;
  }
}

std::optional<std::filesystem::path> AskFile(LastFolders& lastFolders, int kind, const std::string& proposedName,
                                             const std::string& prompt, const std::string& textCommand) {
  // The kind indexes both kFilters and lastFolders below, so an unknown one must stop here.
  if (!KnownKind(kind)) return std::nullopt;
  platform::SaveFileRequest request;
  request.proposedName = proposedName;
  request.title = CommandAsTitle(kind == Text          ? textCommand
                                 : kind == Spreadsheet ? LocMenuFile::SaveAsExcel()
                                                       : LocMenuFile::SaveAsWord());
  request.prompt = prompt;
  request.filterName = kFilters[kind].name("");
  request.extensions = {kFilters[kind].extension};
  request.folder = lastFolders[static_cast<size_t>(kind)];
  auto file = platform::TheFileDialogs().AskSaveFile(request);
  // Cancelling, or a path without a folder, leaves the remembered folder as it was.
  if (file && file->has_parent_path()) lastFolders[static_cast<size_t>(kind)] = file->parent_path().string();
  return file;
}

std::string NotSavedText(const std::filesystem::path& file, const std::error_code& error) {
  // A bare name such as "rates.txt" has no parent path; the alert then names the current folder as
  // ".".
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  return texts::Filled(LocMessage::FileNotSavedIn(),
                       {file.filename().string(), folder.string(), LocSystemReasons::ReasonInWords(error)});
}

void ShowNotSaved(const std::filesystem::path& file, const std::error_code& error,
                  const std::filesystem::path& leftBehind) {
  std::string text = NotSavedText(file, error);
  if (!leftBehind.empty())
    text += "\n" + texts::Filled(LocMessage::TemporaryFileLeft(), {leftBehind.filename().string()});
  MAlerts::ShowTableAlert(kOwnTextAlert, text);
}

bool SaveBuffer(ExportText& buffer, const std::filesystem::path& file, int kind,
                const std::vector<std::string>& units) {
  bool written = false;
  std::string reason;
  std::error_code error;
  if (kind == Spreadsheet || kind == WordProcessor) {
    ExportFormats::Conventions conventions = ExportFormats::CurrentConventions();
    // CurrentConventions sets no units. ReadCell compares everything after the number with these
    // texts, so a unit that follows a space must be given with that space.
    conventions.units = units;
    const std::vector<ExportFormats::Line> lines = ExportFormats::LinesOf(buffer);
    if (kind == Spreadsheet)
      written = ExportFormats::WriteWorkbook(lines, conventions, file, reason, error);
    else
      written = plistfiles::WriteFileSafely(file, ExportFormats::RichText(lines, conventions), reason, error) ==
                plistfiles::WriteResult::Written;
  } else {
    // Any kind other than the two above is written as plain text, even one that AskFile would
    // refuse.
    written = plistfiles::WriteFileSafely(file, buffer.Text(), reason, error) == plistfiles::WriteResult::Written;
  }
  // If the failed write set no error code, a general I/O error takes its place, so that the alert
  // has a reason to put into words.
  if (!written) ShowNotSaved(file, error ? error : std::make_error_code(std::errc::io_error));
  // Comes after both branches have read the buffer; a second attempt after a failure needs it
  // filled again.
  buffer.SetText("");
  return written;
}

}  // namespace ExportFile
