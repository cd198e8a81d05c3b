// Rate tables the user keeps: a table cut short stays in the folder and is told once, naming it
// and its folder; a table that cannot be written names its folder and the system's reason.
#include <gtest/gtest.h>

#include <cerrno>

#include "plist/safefile.h"
#include "tables/edittablefiles.h"
#include "tables/tablesfolder.h"
#include "tablestestsupport.h"
#include "texts/locsavedstate.h"

using namespace MTables;
using tablestest::Image;
using tablestest::kDefault;
namespace fs = std::filesystem;

namespace {

class KeptTables : public tablestest::TablesTest {};

TEST_F(KeptTables, ATableCutShortIsToldOnceAndStaysInTheFolder) {
  const std::string whole = Image({{0, 0.0}, {1000, 4.0}, {1100, 3.0}, {2000, 0.0}});
  Put("Rates", Image(kDefault));
  Put("Cut big-endian", whole.substr(0, whole.size() - 5));
  Put("Cut little-endian", Image({{0, 0.0}, {1000, 4.0}, {2000, 0.0}}, false).substr(0, 20));
  Put("notes.txt", "some notes, no table");
  Put(".hidden", whole.substr(0, 9));
  CheckTablesFolder();
  ASSERT_EQ(fakes.alerts.shown.size(), 2u);
  for (const auto& [alert, name] : {std::pair{fakes.alerts.shown[0], "Cut big-endian"},
                                    std::pair{fakes.alerts.shown[1], "Cut little-endian"}}) {
    EXPECT_NE(alert.message.find(std::string("\"") + name + "\""), std::string::npos) << alert.message;
    EXPECT_NE(alert.message.find("\"" + Folder().string() + "\""), std::string::npos) << alert.message;
    EXPECT_EQ(alert.explanation, LocSavedState::TableNotRead());
  }
  EXPECT_EQ(Get("Cut big-endian"), whole.substr(0, whole.size() - 5));
  fakes.alerts.shown.clear();
  CheckTablesFolder();
  EXPECT_TRUE(fakes.alerts.shown.empty()) << "told once";
}

TEST_F(KeptTables, AFailedWriteNamesTheFolderAndTheReason) {
  Put("T", Image(kDefault));
  ASSERT_TRUE(ReadEditTable("T"));
  gTableRate[1] = 5.0;
  for (const auto& [step, error, reason] :
       {std::tuple{plistfiles::SaveFault::Step::Create, EACCES, "permission denied"},
        std::tuple{plistfiles::SaveFault::Step::Write, ENOSPC, "no space left on the disk"}}) {
    SCOPED_TRACE(reason);
    fakes.alerts.shown.clear();
    plistfiles::SaveFault fault(step, error);
    EXPECT_FALSE(WriteEditTable("T"));
    ASSERT_EQ(fakes.alerts.shown.size(), 1u);
    const platform::AlertRequest& alert = fakes.alerts.shown[0];
    const std::string text = alert.message + "\r" + alert.explanation;
    EXPECT_NE(text.find("\"T\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"" + Folder().string() + "\""), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("Reason: ") + reason + "."), std::string::npos) << text;
    EXPECT_EQ(Get("T"), Image(kDefault));
  }
}

}  // namespace
