#pragma once
// What the tests of the table editor and its dialogs share: the tables folder of
// tablestestsupport.h, fake screens and push buttons whose best width follows their caption, a
// menubar with the items the editor enables and handles, and the editor's module state reset
// around each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatting/globalsandconstants.h"
#include "platform/keyboard.h"
#include "platform/kinds.h"
#include "platform/menu.h"
#include "prefs/preferences.h"
#include "tables/edittablemodel.h"
#include "tables/wvariableinterestedittable.h"
#include "tablestestsupport.h"
#include "texts/localizedstring.h"
#include "widgets/captionwidths.h"
#include "widgets/desktopfakes.h"
#include "widgets/mwindowstuff.h"

namespace tablestest {

class EditorTest : public TablesTest {
protected:
  EditorTest() {
    platform::InstallDesktopServices({&desktop.screens, &widths});
    texts::SetCurrentLanguage("en");
    Reset();
    auto& file = bar.Append("FileMenu");
    for (const char* name :
         {"FileVariableInterestTables", "FileNewTable", "FileDuplicateTable", "FileRenameTable", "FileDeleteTable",
          "FileSaveResults", "FileSaveAsExcelDocument", "FileSaveAsWordDocument", "FilePrintResults", "FileQuit"})
      file.Append(name, name);
    auto& edit = bar.Append("EditMenu");
    for (const char* name : {"EditCopy", "EditPaste", "EditClear", "EditSelectAll", "EditToday"})
      edit.Append(name, name);
  }
  ~EditorTest() override {
    Reset();
    platform::InstallDesktopServices(savedDesktop);
    texts::SetCurrentLanguage("en");
  }

  static void Reset() {
    MGlobalsAndConstants::gPercentageRounding = 4;
    platform::Keyboard() = {};
    WVariableInterestEditTable::SetMenuBar(nullptr);
  }

  // The items' enabled states after an enabling pass with the front window.
  bool Enabled(const std::string& name) {
    router.PrepareMenus();
    return bar.Find(name)->Enabled();
  }
  bool Choose(const std::string& name) { return router.Choose(name); }

  // The four cells of every row of the list.
  static std::vector<std::vector<std::string>> Rows(const platform::ListBox& list) {
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < list.ListCount(); ++r)
      out.push_back({list.Cell(r, 0), list.Cell(r, 1), list.Cell(r, 2), list.Cell(r, 3)});
    return out;
  }
  static std::vector<int> SelectedRows(const platform::ListBox& list) {
    std::vector<int> out;
    for (int r = 0; r < list.ListCount(); ++r)
      if (list.Selected(r)) out.push_back(r);
    return out;
  }

  platform::FakeDesktopServices desktop;
  // The application's page setup and export folders and its preferences (the editor's window
  // place), handed to the editors the tests make.
  OutputSettings output;
  Preferences prefs;
  platform::CaptionWidths widths;
  platform::DesktopServiceSet savedDesktop = platform::InstalledDesktopServices();
  platform::MenuBar bar{"Menu"};
  platform::MenuResponder application;
  platform::CommandRouter router{bar, application};
};

}  // namespace tablestest
