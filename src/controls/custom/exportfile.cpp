#include "controls/custom/exportfile.h"

#include "controls/custom/malerts.h"
#include "controls/custom/wsavedetailsdata.h"
#include "controls/services.h"
#include "texts/locmessage.h"

namespace ExportFile {

namespace {
// The alert whose explanation is the caller's text.
constexpr std::int32_t kOwnTextAlert = 21;
}  // namespace

std::string Extension(int kind) {
  switch (kind) {
    case 0: return ".txt";
    case 1: return ".xls";
    case 2: return ".doc";
    default: return "";
  }
}

std::optional<std::filesystem::path> AskFile(const std::string& proposedName, const std::string& prompt) {
  platform::SaveFileRequest request;
  request.proposedName = proposedName;
  request.prompt = prompt;
  request.filterName = "text";
  request.extensions = {"txt", "xls", "doc"};
  return platform::TheFileDialogs().AskSaveFile(request);
}

void ShowNotSaved(const std::filesystem::path& file) {
  std::string message = LocMessage::ErrorFileNotSaved();
  const size_t at = message.find('#');
  if (at != std::string::npos) message.replace(at, 1, file.filename().string());
  MAlerts::ShowTableAlert(kOwnTextAlert, message);
}

bool SaveBuffer(const std::filesystem::path& file) {
  StyledTextArea& buffer = WSaveDetailsData::Instance().OutField;
  const bool written = buffer.Save(file, true);
  if (!written) ShowNotSaved(file);
  buffer.SetText("");
  return written;
}

}  // namespace ExportFile
