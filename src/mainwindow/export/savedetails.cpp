/*
 * Composes the export document of the current calculation, asks for a file and hands the buffer
 * over for writing.
 */
#include "mainwindow/export/savedetails.h"

#include <string>
#include <vector>

#include "mainwindow/behaviour/wmain.h"
#include "texts/locmenus.h"
#include "texts/locmessage.h"
#include "widgets/exportfile.h"

namespace exportdocument {

void SaveDetails(WMain& w, std::int32_t kind) {
  w.SaveDetailsSetup();
  const std::string extension = ExportFile::Extension(kind);
  // A kind without an extension ends here, before any dialog.
  if (extension.empty()) return;
  const auto file = ExportFile::AskFile(w.Application().Output().lastFolders, kind,
                                        LocMessage::DefaultFilename() + extension, "", LocMenuFile::SaveResults());
  if (!file) return;
  // The spreadsheet reads the amounts with the calculation's currency suffix as numbers.
  std::vector<std::string> units;
  // With no currency the list stays empty instead of holding an empty unit.
  if (!w.cv->CurString.empty()) units.push_back(w.cv->CurString);
  ExportFile::SaveBuffer(w.ExportBuffer, *file, kind, units);
}

}  // namespace exportdocument
