// The editor's period operations: the arrays, the file written at once and read back the same,
// the list rows; the delete question; the lock.
#include <gtest/gtest.h>

#include "formatting/globalsandconstants.h"
#include "platform/kinds.h"
#include "tables/edittablemodel.h"
#include "tablestestsupport.h"
#include "texts/lochelp.h"
#include "texts/locmessage.h"
#include "texts/locsavedstate.h"
#include "widgets/cficonbutton.h"
#include "widgets/systemseparators.h"

using namespace MTables;
using tablestest::Image;
using tablestest::kDefault;
using tablestest::Records;
namespace fs = std::filesystem;

namespace {

class Editing : public tablestest::TablesTest {
protected:
  Editing() {
    list.SetColumnCount(4);
    model.CheckEditPeriodButtons = [this] { ++buttonChecks; };
    model.ShowTableNameDialog = [this] { dialogModes.push_back(model.actionFilename); };
    CurrentEditTableName(tables) = "T";
  }
  // Starts from a table file of these records, read as the editor reads it.
  void Open(const Records& records) {
    Put("T", Image(records));
    ReadEditTable(tables, "T", model.table);
    model.EditTableToList();
    model.count = list.ListCount();
  }
  // The arrays, the file and a fresh read of the file agree on these records.
  void ExpectTable(const Records& records) {
    EXPECT_EQ(RecordsOf(model.table), records);
    EXPECT_EQ(Get("T"), Image(records));
    const bool locked = model.table.locked;
    model.table.startDay = {0};
    model.table.rate = {0.0};
    ReadEditTable(tables, "T", model.table);
    EXPECT_EQ(RecordsOf(model.table), records);
    EXPECT_EQ(model.table.locked, locked);
    EXPECT_TRUE(Alerts().empty());
  }
  std::vector<std::vector<std::string>> Rows() {
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < list.ListCount(); ++r)
      out.push_back({list.Cell(r, 0), list.Cell(r, 1), list.Cell(r, 2), list.Cell(r, 3)});
    return out;
  }

  platform::ListBox list{"EditTableList"};
  CFIconButton lock{"ButtonLock"};
  EditTableModel model{tables, list, lock};
  int buttonChecks = 0;
  std::vector<std::int32_t> dialogModes;
};

const Records kThreePeriods{{0, 0.0}, {1000, 1.0}, {1100, 2.0}, {1200, 3.0}, {1300, 0.0}};

}  // namespace

TEST_F(Editing, ListRowsShowDaysCountAndRate) {
  MGlobalsAndConstants::gPercentageRounding = 2;
  Open({{0, 0.0}, {366, 10.0}, {40000, 5.125}, {108477, 0.0}});
  // Day 366 is 1 January 1905; day 40000 is 7 July 2013; 108476 is 30 December 2200.
  EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{
                        {"01/01/1905", "07/06/2013", "39,634", "10.00"},
                        {"07/07/2013", "12/30/2200", "68,477", "5.13"},
                    }));
  fakes.numberFormat.thousands = ".";
  fakes.numberFormat.decimal = ",";
  MNumberFormatting::ReadSystemSeparators();
  model.EditTableToList();
  EXPECT_EQ(list.Cell(0, 2), "39.634");
  EXPECT_EQ(list.Cell(1, 3), "5,13");
  MGlobalsAndConstants::gPercentageRounding = 4;
}

TEST_F(Editing, AddFirstPeriodToEmptyTable) {
  Open({{0, 0.0}, {0, 0.0}});
  EXPECT_EQ(list.ListCount(), 0);
  model.PeriodAdd(1000, 1999, 4.5);
  ExpectTable({{0, 0.0}, {1000, 4.5}, {2000, 0.0}});
  ASSERT_EQ(list.ListCount(), 1);
  EXPECT_EQ(list.Cell(0, 2), "1,000");
  EXPECT_EQ(model.selected, 0);
  EXPECT_EQ(buttonChecks, 1);
}

TEST_F(Editing, AddAtTheEndOfTheDefaultTable) {
  Open(kDefault);
  model.PeriodAdd(model.table.startDay[2], 108477, 8.0);
  ExpectTable({{0, 0.0}, {366, 10.0}, {108477, 8.0}, {108478, 0.0}});
  EXPECT_EQ(model.selected, 1);
}

TEST_F(Editing, SplitTheDefaultTable) {
  Open(kDefault);
  model.index = 1;
  list.SetScrollPosition(0);
  model.PeriodSplit(40000, 5.0, 6.0);
  ExpectTable({{0, 0.0}, {366, 5.0}, {40000, 6.0}, {108477, 0.0}});
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.ScrollPosition(), 1);
}

TEST_F(Editing, EditMovesNeighboursOnlyAsTheRulesSay) {
  struct Case {
    const char* what;
    std::int32_t k, a, b;
    double x;
    Records expected;
  };
  const std::vector<Case> cases{
      {"middle period: the end passed is ignored",
       2,
       1050,
       1111,
       7.0,
       {{0, 0.0}, {1000, 1.0}, {1050, 7.0}, {1200, 3.0}, {1300, 0.0}}},
      {"first period moves the table's start",
       1,
       990,
       1000,
       1.5,
       {{0, 0.0}, {990, 1.5}, {1100, 2.0}, {1200, 3.0}, {1300, 0.0}}},
      {"last period moves the end record",
       3,
       1200,
       1499,
       3.5,
       {{0, 0.0}, {1000, 1.0}, {1100, 2.0}, {1200, 3.5}, {1500, 0.0}}},
  };
  for (const auto& c : cases) {
    Open(kThreePeriods);
    model.index = c.k;
    model.PeriodEdit(c.a, c.b, c.x);
    ExpectTable(c.expected);
    EXPECT_EQ(list.ScrollPosition(), 1) << c.what;
  }
}

TEST_F(Editing, DeleteByPosition) {
  struct Case {
    const char* what;
    Records start;
    std::int32_t k;
    Records expected;
  };
  const std::vector<Case> cases{
      {"middle: the period before runs on", kThreePeriods, 2, {{0, 0.0}, {1000, 1.0}, {1200, 3.0}, {1300, 0.0}}},
      {"first: the table begins later", kThreePeriods, 1, {{0, 0.0}, {1100, 2.0}, {1200, 3.0}, {1300, 0.0}}},
      {"last: the table ends before it", kThreePeriods, 3, {{0, 0.0}, {1000, 1.0}, {1100, 2.0}, {1200, 0.0}}},
      {"only: the empty table", kDefault, 1, {{0, 0.0}, {0, 0.0}}},
  };
  for (const auto& c : cases) {
    Open(c.start);
    model.index = c.k;
    model.PeriodDelete();
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << c.what;
    EXPECT_EQ(fakes.alerts.shown[0].explanation, LocMessage::SureToDeletePeriod()) << c.what;
    fakes.alerts.shown.clear();
    ExpectTable(c.expected);
    EXPECT_EQ(list.ListCount(), static_cast<int>(c.expected.size()) - 2) << c.what;
  }
  // The emptied table no longer serves for calculations.
  EXPECT_FALSE(ValidTable(tables, "T"));
}

TEST_F(Editing, CancelOrNoSelectionChangesNothing) {
  Open(kThreePeriods);
  model.index = 2;
  list.RemoveRow(0);
  fakes.alerts.answers.push_back(2);
  model.PeriodDelete();
  EXPECT_EQ(list.ListCount(), 3);  // the list was filled again
  EXPECT_EQ(list.ListIndex(), 1);  // with the period still selected
  EXPECT_EQ(list.SelCount(), 1);
  EXPECT_EQ(buttonChecks, 0);
  model.index = 0;
  model.PeriodDelete();
  model.index = 4;
  model.PeriodDelete();
  Alerts();
  ExpectTable(kThreePeriods);
}

TEST_F(Editing, FailedWriteStillShowsTheChange) {
  Open(kDefault);
  fs::remove_all(Folder());
  model.index = 1;
  model.PeriodSplit(40000, 5.0, 6.0);
  const std::vector<std::string> alerts = Alerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_TRUE(alerts[0].starts_with("The table \"")) << alerts[0];
  EXPECT_NE(alerts[0].find("in the folder \"" + Folder().string() + "\""), std::string::npos) << alerts[0];
  EXPECT_TRUE(alerts[0].ends_with("Reason: the file or folder does not exist.")) << alerts[0];
  EXPECT_EQ(list.ListCount(), 2);
}

TEST_F(Editing, LockTogglesOnlyThePermissionAndClearsTheSelection) {
  Open(kThreePeriods);
  const std::string before = Get("T");
  const auto written = fs::last_write_time(Folder() / "T");
  list.SetListIndex(1);
  model.ToggleLock();
  EXPECT_TRUE(model.table.locked);
  EXPECT_TRUE(IsLocked(tables, "T"));
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(lock.Icon(), 0);
  model.SetLockTags();
  EXPECT_EQ(lock.HelpTag(), LocHelp::ClickUnLock());
  list.SetListIndex(2);
  model.ToggleLock();
  EXPECT_FALSE(model.table.locked);
  EXPECT_FALSE(IsLocked(tables, "T"));
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(lock.Icon(), 1);
  model.SetLockTags();
  EXPECT_EQ(lock.HelpTag(), LocHelp::ClickLock());
  EXPECT_EQ(Get("T"), before);
  EXPECT_EQ(fs::last_write_time(Folder() / "T"), written);
  EXPECT_EQ(buttonChecks, 2);
  EXPECT_TRUE(Alerts().empty());
}

TEST_F(Editing, TableActionsOpenTheNameDialogInTheirMode) {
  model.TableNew();
  model.TableDuplicate();
  model.TableRename();
  model.TableDelete();
  EXPECT_EQ(dialogModes, (std::vector<std::int32_t>{1, 2, 3, 4}));
}
