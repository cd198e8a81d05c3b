#pragma once
// What the table tests share: fake services with the tables folder in a private Documents
// folder, the rate-table folder, an editor's copy of a table and a main window's table, the
// preferences' table state reset around each test, table files written byte by byte and the
// explanations of the alerts shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "platform/fakes.h"
#include "tableimage.h"
#include "tables/edittablefiles.h"
#include "tables/maintable.h"
#include "tables/tablefile.h"
#include "tables/tablesfolder.h"
#include "tables/tablesprefs.h"
#include "widgets/systemdates.h"

namespace tablestest {

class TablesTest : public ::testing::Test {
protected:
  TablesTest() {
    MToday::ConnectDatesToSystem();
    MTables::SetTablesFolderLocationCode(tables, 0);
    MTables::CurrentEditTableName(tables).clear();
    std::filesystem::create_directories(fakes.folders.Documents());
    fakes.dateFormat.order = "MDY";
    fakes.dateFormat.separator = "/";
    fakes.dateFormat.leadingZeros = true;
    fakes.dateFormat.fourDigitYear = true;
    MGlobalsAndConstants::gSystemFormat = MDates::SystemDateFormat();
  }
  ~TablesTest() override {
    MTables::SetTablesFolderLocationCode(tables, 0);
    MTables::CurrentEditTableName(tables).clear();
  }

  std::filesystem::path Folder() { return fakes.folders.Documents() / "Corvex Tables"; }
  void Put(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(Folder());
    std::ofstream(Folder() / name, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string Get(const std::string& name) {
    std::ifstream in(Folder() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The explanations shown since the last call, oldest first.
  std::vector<std::string> Alerts() {
    std::vector<std::string> out;
    for (const auto& a : fakes.alerts.shown) out.push_back(a.explanation);
    fakes.alerts.shown.clear();
    return out;
  }
  static Records RecordsOf(const MTables::EditTable& table) {
    Records out;
    for (size_t k = 0; k < table.startDay.size(); ++k)
      out.emplace_back(table.startDay[k], k < table.rate.size() ? table.rate[k] : -1.0);
    return out;
  }
  Records EditRecords() const { return RecordsOf(edit); }
  Records MainRecords() const {
    Records out;
    for (size_t k = 0; k < mainTable.startDay.size(); ++k) out.emplace_back(mainTable.startDay[k], mainTable.rate[k]);
    return out;
  }

  platform::FakeServices fakes;
  MTables::RateTableFolder tables;
  // A copy of a table as the editor keeps it, and a table as the main window keeps it.
  MTables::EditTable edit;
  MTables::MainTable mainTable;
};

}  // namespace tablestest
