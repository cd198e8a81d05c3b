#pragma once
// A fixture for the life-table viewer: English, an index built on tables that the test writes,
// a menu bar with the viewer's commands, and the viewer destroyed at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatting/globalsandconstants.h"
#include "lifetableindexfixture.h"
#include "lifetables/lifetablereaders.h"
#include "lifetables/wlifetable.h"
#include "platform/menu.h"
#include "prefs/preferences.h"
#include "texts/popuplists.h"
#include "widgets/desktopfakes.h"
#include "widgets/mwindowstuff.h"

using Strings = std::vector<std::string>;

// A table of the given number of ages with all seven columns.
inline std::string TableFile(int rows, const std::string& source = "Source S",
                             const std::string& description = "Desc D") {
  std::string text = source + "\n" + description + "\n\nAge\tlx\tdx\tqx\tLx\tTx\tex\n";
  for (int age = 0; age < rows; ++age)
    text += std::to_string(age) + "\t100000\t500\t0.00" + std::to_string(5 + age) + "\t99500\t7000000\t75.25\n";
  return text;
}

class WLifeTableTest : public LifeTableIndexTest {
protected:
  void SetUp() override {
    LifeTableIndexTest::SetUp();
    platform::InstallDesktopServices({&desktop.screens, nullptr});
    savedNames_ = MGlobalsAndConstants::gPopupLifeTableCountryName;
    savedIDs_ = MGlobalsAndConstants::gPopupLifeTableCountryID;
    MGlobalsAndConstants::gPopupLifeTableCountryName = {"", "Australia", "Italy", "United States", "France"};
    MGlobalsAndConstants::gPopupLifeTableCountryID = {"", "AU", "IT", "US", "FR"};
    prefs.lifeTable.clear();
    prefs.windowPosition = {};
    prefs.windowPlaces.windowSize = {};
    auto& file = bar.Append("FileMenu");
    for (const char* name :
         {"FileLifeTables", "FileSaveResults", "FileSaveAsExcelDocument", "FileSaveAsWordDocument", "FilePrintResults"})
      file.Append(name, name);
    auto& edit = bar.Append("EditMenu");
    for (const char* name : {"EditCopy", "EditSelectAll"}) edit.Append(name, name);
    WLifeTable::SetMenuBar(&bar);
  }
  void TearDown() override {
    WLifeTable::ResetForTests();
    WLifeTable::SetMenuBar(nullptr);
    prefs.lifeTable.clear();
    prefs.windowPlaces.lifeTableNamesShown = false;
    MGlobalsAndConstants::gPopupLifeTableCountryName = savedNames_;
    MGlobalsAndConstants::gPopupLifeTableCountryID = savedIDs_;
    platform::InstallDesktopServices(savedDesktop_);
    LifeTableIndexTest::TearDown();
  }

  // Writes seven-column tables of the names (two rows each) and builds the index on them.
  void Tables(const Strings& names, int rows = 2) {
    for (const std::string& name : names) folder.Write(name, TableFile(rows));
    lifeTables.Rebuild();
  }
  WLifeTable& Open() { return WLifeTable::ShowWindow(lifeTables, output, prefs); }
  bool Enabled(const std::string& name) {
    router.PrepareMenus();
    return bar.Find(name)->Enabled();
  }
  // The country and year pop-ups' texts, and the remembered name.
  std::string Choice(const WLifeTable& w) const {
    return w.PopupLifeTableCountry.Text() + " | " + w.PopupLifeTableYear.Text() + " | " + prefs.lifeTable;
  }

  platform::FakeDesktopServices desktop;
  // The application's page setup and export folders and its preferences, handed to the viewer.
  OutputSettings output;
  Preferences prefs;
  platform::MenuBar bar{"Menu"};
  platform::MenuResponder application;
  platform::CommandRouter router{bar, application};

private:
  platform::DesktopServiceSet savedDesktop_ = platform::InstalledDesktopServices();
  Strings savedNames_;
  Strings savedIDs_;
};
