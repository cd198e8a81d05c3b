// The calculation table: its span, what each kind of failure leaves behind, which tables serve
// for calculations, and the modification time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "tablestestsupport.h"
#include "texts/locmessage.h"
#include "texts/locsavedstate.h"

using namespace MTables;
using tablestest::Image;
using tablestest::kDefault;
using tablestest::Records;
namespace fs = std::filesystem;

namespace {
class MainTableRead : public tablestest::TablesTest {};
}  // namespace

TEST_F(MainTableRead, SpanOfSoundTables) {
  struct Case {
    Records records;
    std::int32_t minimum, maximum;
  };
  const std::vector<Case> cases{
      {kDefault, 366, 108476},
      {{{0, 0.0}, {1000, 1.0}, {1100, 2.0}, {1200, 3.0}, {1300, 0.0}}, 1000, 1299},
      {{{0, 0.0}, {5000, 3.0}, {5001, 0.0}}, 5000, 5000},
  };
  for (const auto& c : cases) {
    Put("T", Image(c.records));
    mainTable.ReadMainTable("T", tables);
    EXPECT_TRUE(Alerts().empty());
    EXPECT_EQ(MainRecords(), c.records);
    EXPECT_EQ(mainTable.minimumDay, c.minimum);
    EXPECT_EQ(mainTable.maximumDay, c.maximum);
  }
  Put("L", Image(kDefault, false));
  mainTable.ReadMainTable("L", tables);
  EXPECT_EQ(MainRecords(), kDefault);
}

TEST_F(MainTableRead, VanishedFileKeepsTheTableAndEmptiesTheSpan) {
  Put("T", Image(kDefault));
  mainTable.ReadMainTable("T", tables);
  mainTable.ReadMainTable("Gone", tables);
  EXPECT_EQ(Alerts(), std::vector<std::string>{LocMessage::ErrorFNReadMainNotFound() + "Gone'."});
  EXPECT_EQ(MainRecords(), kDefault);
  EXPECT_EQ(mainTable.minimumDay, 366);
  EXPECT_EQ(mainTable.maximumDay, -1);
  // An item that is not a table: no alert, the same empty span.
  Put("note", "text");
  mainTable.ReadMainTable("T", tables);
  mainTable.ReadMainTable("note", tables);
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(mainTable.maximumDay, -1);
  mainTable.ReadMainTable("../T", tables);
  EXPECT_EQ(Alerts(), std::vector<std::string>{LocMessage::ErrorFNReadMainInvalid() + "../T'."});
  EXPECT_EQ(mainTable.maximumDay, -1);
}

TEST_F(MainTableRead, SpanAfterAFailureNeverOverflows) {
  // Found by fuzzing: record 0 may hold the smallest day number, and a failed read then takes
  // that day minus one as the span's end.
  Put("T", Image({{INT32_MIN, 0.0}, {1000, 1.0}, {1100, 0.0}}));
  mainTable.ReadMainTable("T", tables);
  mainTable.ReadMainTable("Gone", tables);
  EXPECT_EQ(mainTable.maximumDay, INT32_MIN);
}

TEST_F(MainTableRead, MissingFileBeforeAnyReadGivesTwoAlerts) {
  Put("x", "");
  mainTable.ReadMainTable("Gone", tables);
  EXPECT_EQ(Alerts(), (std::vector<std::string>{LocMessage::ErrorFNReadMainNotFound() + "Gone'.",
                                                LocMessage::ErrorReadMainTable()}));
  EXPECT_EQ(mainTable.minimumDay, 0);
  EXPECT_EQ(mainTable.maximumDay, 0);
}

TEST_F(MainTableRead, DamagedTableChangesNothing) {
  Put("T", Image({{0, 0.0}, {1000, 1.0}, {1100, 0.0}}));
  mainTable.ReadMainTable("T", tables);
  Put("Bad", Image({{0, 0.0}, {1000, 1.0}, {1000, 2.0}, {1200, 0.0}}));
  Put("HalfEmpty", Image({{0, 0.0}, {0, 3.0}}));
  const std::pair<std::string, std::string> cases[] = {{"Bad", LocSavedState::TableOutOfOrder()},
                                                       {"HalfEmpty", LocSavedState::TableDamaged()}};
  for (const auto& [name, explanation] : cases) {
    mainTable.ReadMainTable(name, tables);
    EXPECT_EQ(Alerts(), std::vector<std::string>{explanation}) << name;
    mainTable.ReadMainTable(name, tables);
    EXPECT_TRUE(Alerts().empty()) << name << ": told once";
    EXPECT_EQ(MainRecords(), (Records{{0, 0.0}, {1000, 1.0}, {1100, 0.0}})) << name;
    EXPECT_EQ(mainTable.minimumDay, 1000) << name;
    EXPECT_EQ(mainTable.maximumDay, 1099) << name;
  }
}

TEST_F(MainTableRead, ValidTable) {
  Put("Default", Image(kDefault));
  Put("Empty", Image({{0, 0.0}, {0, 0.0}}));
  Put("Other", "plain text");
  Put("Bad", Image({{0, 0.0}, {1000, 1.0}, {900, 0.0}}));
  const std::vector<std::pair<std::string, bool>> silent{
      {"Default", true}, {"Empty", false}, {"Other", false}, {"Missing", false}};
  for (const auto& [name, valid] : silent) {
    EXPECT_EQ(ValidTable(tables, name), valid) << name;
    EXPECT_TRUE(Alerts().empty()) << name;
  }
  // The folder's scan tells of a damaged table.
  EXPECT_FALSE(ValidTable(tables, "Bad"));
  EXPECT_TRUE(Alerts().empty());
  EXPECT_FALSE(ValidTable(tables, ""));
  EXPECT_EQ(Alerts(), std::vector<std::string>{LocMessage::ErrorFNValidInvalid() + "'."});
}

TEST_F(MainTableRead, ModificationDateCountsFrom1904) {
  Put("T", Image(kDefault));
  Put("Other", "plain text");
  // 1 January 2009 00:00 UTC is 1230768000 s after 1970 and 2082844800 s more after 1904.
  const struct timespec times[2] = {{1230768000, 0}, {1230768000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (Folder() / "T").c_str(), times, 0), 0);
  EXPECT_DOUBLE_EQ(TableModificationDate(tables, "T"), 3313612800.0);
  EXPECT_EQ(TableModificationDate(tables, "Other"), 0.0);
  EXPECT_EQ(TableModificationDate(tables, "Missing"), 0.0);
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(TableModificationDate(tables, ""), 0.0);
  EXPECT_EQ(Alerts(), std::vector<std::string>{LocMessage::ErrorFNTableModification() + "'."});
}
