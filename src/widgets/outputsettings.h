#pragma once
// What the printouts and the exports keep between runs: the page setup of every printout and the
// folder each kind of export was last saved in. The application's preferences store holds the
// one set of them (its file stores both), and the application hands it to the windows that print
// or export (the main window, the rate-table editor, the life-table viewer).
#include <optional>

#include "widgets/exportfile.h"
#include "widgets/mprinting.h"

struct OutputSettings {
  // None until the user confirms a page setup or the preferences restore one.
  std::optional<MPrinting::PrinterSetup> pageSetup;
  ExportFile::LastFolders lastFolders;
};
