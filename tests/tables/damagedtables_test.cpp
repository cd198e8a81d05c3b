// Damaged rate tables, the small ones seeds of the fuzz corpus (fuzz/corpus/ratetable/), and
// tables of the right size holding values the editor would refuse or periods out of order: each
// is told once, naming the file, its folder and what is wrong, stays on disk as it was, and is
// used neither by the editor nor by the calculations.
#include <gtest/gtest.h>

#include "tablestestsupport.h"
#include "testpaths.h"
#include "texts/locsavedstate.h"

using namespace MTables;
using namespace tablestest;

namespace {

const std::filesystem::path kCorpus = std::filesystem::path(CORVEX_SOURCE_DIR) / "fuzz" / "corpus" / "ratetable";

std::string ReadCorpus(const std::string& name) {
  std::ifstream in(kCorpus / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A sound table of n one-day periods from day 366 on.
std::string DailyPeriods(std::int32_t n) {
  Records records{{0, 0.0}};
  for (std::int32_t k = 0; k <= n; ++k) records.emplace_back(366 + k, k < n ? 5.0 : 0.0);
  return Image(records);
}

class DamagedTables : public TablesTest {};

TEST_F(DamagedTables, EachIsToldOnceWithItsReasonKeptOnDiskAndNotUsed) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string explanation;
  };
  const std::string damaged = LocSavedState::TableDamaged();
  const std::string outOfOrder = LocSavedState::TableOutOfOrder();
  const std::vector<Case> cases{
      {"nan_rate.tabl: a NaN rate", ReadCorpus("nan_rate.tabl"), damaged},
      {"infinite_rate.tabl: an infinite rate", ReadCorpus("infinite_rate.tabl"), damaged},
      {"minus_infinite_closing_rate.tabl: the closing record's rate -infinity",
       ReadCorpus("minus_infinite_closing_rate.tabl"), damaged},
      {"100,001 one-day periods, more than any real table", DailyPeriods(kMaxTablePeriods + 1), damaged},
      // Values the period dialog refuses: rates from 0.01 % to 100 %, days from 1905 to 2200.
      {"a rate of -50 %", Image({{0, 0.0}, {1000, -50.0}, {2000, 0.0}}), damaged},
      {"a rate of 0 %", Image({{0, 0.0}, {1000, 0.0}, {2000, 0.0}}), damaged},
      {"a rate of 150 %", Image({{0, 0.0}, {1000, 4.0}, {1100, 150.0}, {2000, 0.0}}), damaged},
      {"an end date in the year 5,881,514", Image({{0, 0.0}, {1000, 4.0}, {2147441278, 0.0}}), damaged},
      {"a start in 1904", Image({{0, 0.0}, {365, 4.0}, {2000, 0.0}}), damaged},
      // Periods out of order, every date within 1905 to 2200: from 31 December 2030 to 1 January
      // 2020; two periods starting the same day.
      {"the closing day before the start", Image({{0, 0.0}, {46387, 5.0}, {42369, 0.0}}), outOfOrder},
      {"two periods on one day", Image({{0, 0.0}, {1000, 1.0}, {1000, 2.0}, {1200, 0.0}}), outOfOrder},
  };
  const Records sound{{0, 0.0}, {1000, 1.0}, {1100, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tables.toldUnreadable.clear();
    Put("Sound", Image(sound));
    mainTable.ReadMainTable("Sound", tables);
    ReadEditTable(tables, "Sound", edit);
    Put("T", c.bytes);
    TableRecords out;
    EXPECT_FALSE(DecodeTable(c.bytes, out));

    tables.CheckTablesFolder();
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << "one alert for the one cause";
    const platform::AlertRequest& alert = fakes.alerts.shown[0];
    EXPECT_NE(alert.message.find("\"T\" in the folder \"" + Folder().string() + "\""), std::string::npos)
        << alert.message;
    EXPECT_EQ(alert.explanation, c.explanation);
    Alerts();
    EXPECT_EQ(std::vector<std::string>(tables.editTables.begin() + 1, tables.editTables.end()),
              std::vector<std::string>{"Sound"})
        << "the editor does not offer it";
    EXPECT_EQ(std::vector<std::string>(tables.mainTables.begin() + 1, tables.mainTables.end()),
              std::vector<std::string>{"Sound"})
        << "nor do the calculations";
    tables.CheckTablesFolder();
    EXPECT_TRUE(Alerts().empty()) << "told once";

    EXPECT_FALSE(ValidTable(tables, "T"));
    mainTable.ReadMainTable("T", tables);
    EXPECT_TRUE(Alerts().empty()) << "the calculation's reader adds nothing to what was told";
    EXPECT_EQ(MainRecords(), sound) << "calculations keep their table";

    // Read by name all the same, the editor names the file, its folder and what is wrong.
    ReadEditTable(tables, "T", edit);
    ASSERT_EQ(fakes.alerts.shown.size(), 1u);
    EXPECT_NE(fakes.alerts.shown[0].message.find("\"T\" in the folder \"" + Folder().string() + "\""),
              std::string::npos);
    EXPECT_EQ(Alerts(), std::vector<std::string>{c.explanation});
    EXPECT_EQ(EditRecords(), sound) << "the editor keeps its table";
    EXPECT_EQ(Get("T"), c.bytes) << "the file is unchanged";
  }
}

// The alert names a damaged table as names show: a right-to-left override in its name shows as
// a mark, and the name reads as stored.
TEST_F(DamagedTables, TheAlertNamesTheFileAsItsNameIsStored) {
  Put("Sound", Image({{0, 0.0}, {1000, 1.0}, {1100, 0.0}}));
  Put("\u202Egnp.exe", Image({{0, 0.0}, {1000, -50.0}, {2000, 0.0}}));
  tables.CheckTablesFolder();
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  const std::string& message = fakes.alerts.shown[0].message;
  EXPECT_NE(message.find("\"[U+202E]gnp.exe\" in the folder \"" + Folder().string() + "\""), std::string::npos)
      << message;
  EXPECT_EQ(message.find("\u202E"), std::string::npos) << message;
  EXPECT_TRUE(std::filesystem::exists(Folder() / "\u202Egnp.exe")) << "the file stays as it is";
}

// The limits themselves are sound.
TEST_F(DamagedTables, TheEditorsLimitsAreRead) {
  const Records edges{
      {0, 0.0}, {kFirstTableDay, kMinimumTableRate}, {5000, kMaximumTableRate}, {kLastTableDay + 1, 0.0}};
  Put("T", Image(edges));
  ASSERT_TRUE(ReadEditTable(tables, "T", edit));
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(EditRecords(), edges);
}

TEST_F(DamagedTables, TheLargestSoundTableIsRead) {
  Put("T", DailyPeriods(kMaxTablePeriods));
  ReadEditTable(tables, "T", edit);
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(edit.startDay.size(), static_cast<size_t>(kMaxTablePeriods) + 2);
}

TEST_F(DamagedTables, AHugeFileIsRefusedBeforeItIsRead) {
  // 201 MB whose count matches its size; sparse, so that it costs no disk. Its records are
  // zeros, which no reader would accept either, but it is refused by its size alone.
  const std::int32_t n = 16750000;
  Put("Huge", Image(n, {}));
  std::filesystem::resize_file(Folder() / "Huge", 4 + 12 * (static_cast<std::uintmax_t>(n) + 1));
  ASSERT_TRUE(IsTableFile(Folder() / "Huge"));
  TableRecords out;
  EXPECT_FALSE(ReadTableFile(Folder() / "Huge", out));
  EXPECT_TRUE(out.days.empty());
  ReadEditTable(tables, "Huge", edit);
  EXPECT_EQ(Alerts(), std::vector<std::string>{LocSavedState::TableDamaged()});
}

}  // namespace
