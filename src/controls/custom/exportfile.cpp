#include "controls/custom/exportfile.h"

#include "controls/custom/exportformats.h"
#include "controls/custom/malerts.h"
#include "controls/custom/wsavedetailsdata.h"
#include "controls/services.h"
#include "controls/startvalues.h"
#include "plist/safefile.h"
#include "texts/locmessage.h"

namespace ExportFile {

std::array<std::string, kKinds> gLastFolders;

namespace {
// Put back before every test (controls/startvalues.h).
const platform::StartValues kStart{gLastFolders};

// The alert whose explanation is the caller's text.
constexpr std::int32_t kOwnTextAlert = 21;

// The filter of each kind's save dialog: the name of the file format and its extension.
struct Filter {
  const char* name;
  const char* extension;
};
constexpr Filter kFilters[kKinds] = {
    {"Text", "txt"},
    {"Excel Workbook", "xlsx"},
    {"Rich Text Format", "rtf"},
};

bool KnownKind(int kind) { return kind >= 0 && kind < kKinds; }
}  // namespace

std::string Extension(int kind) {
  return KnownKind(kind) ? std::string(".") + kFilters[kind].extension : std::string();
}

std::optional<std::filesystem::path> AskFile(int kind, const std::string& proposedName, const std::string& prompt) {
  if (!KnownKind(kind)) return std::nullopt;
  platform::SaveFileRequest request;
  request.proposedName = proposedName;
  request.prompt = prompt;
  request.filterName = kFilters[kind].name;
  request.extensions = {kFilters[kind].extension};
  request.folder = gLastFolders[static_cast<size_t>(kind)];
  auto file = platform::TheFileDialogs().AskSaveFile(request);
  if (file && file->has_parent_path()) gLastFolders[static_cast<size_t>(kind)] = file->parent_path().string();
  return file;
}

void ShowNotSaved(const std::filesystem::path& file) {
  std::string message = LocMessage::ErrorFileNotSaved();
  const size_t at = message.find('#');
  if (at != std::string::npos) message.replace(at, 1, file.filename().string());
  MAlerts::ShowTableAlert(kOwnTextAlert, message);
}

bool SaveBuffer(const std::filesystem::path& file, int kind, const std::vector<std::string>& units) {
  StyledTextArea& buffer = WSaveDetailsData::Instance().OutField;
  bool written = false;
  if (kind == Spreadsheet || kind == WordProcessor) {
    ExportFormats::Conventions conventions = ExportFormats::CurrentConventions();
    conventions.units = units;
    const std::vector<ExportFormats::Line> lines = ExportFormats::LinesOf(buffer);
    std::string bytes, reason;
    if (kind == Spreadsheet) {
      written = ExportFormats::WorkbookBytes(lines, conventions, bytes, reason);
    } else {
      bytes = ExportFormats::RichText(lines, conventions);
      written = true;
    }
    written = written && plistfiles::WriteFileSafely(file, bytes, reason) == plistfiles::WriteResult::Written;
  } else {
    written = buffer.Save(file, true);
  }
  if (!written) ShowNotSaved(file);
  buffer.SetText("");
  return written;
}

}  // namespace ExportFile
