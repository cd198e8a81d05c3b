#include "mainwindow/export/savedetails.h"

#include "controls/custom/exportfile.h"
#include "mainwindow/behaviour/wmain.h"
#include "texts/locmessage.h"

namespace exportdocument {

void SaveDetails(WMain& w, std::int32_t kind) {
  w.SaveDetailsSetup();
  const std::string extension = ExportFile::Extension(kind);
  if (extension.empty()) return;
  const auto file = ExportFile::AskFile(LocMessage::DefaultFilename() + extension, "");
  if (!file) return;
  ExportFile::SaveBuffer(*file);
}

}  // namespace exportdocument
