// Damaged rate tables, the small ones seeds of the fuzz corpus (fuzz/corpus/ratetable/): each
// is refused as corrupt by the editor's, the calculation's and the check's readers, which show
// their alerts and change neither their tables nor the file.
#include <gtest/gtest.h>

#include "tablestestsupport.h"
#include "testpaths.h"
#include "texts/locmessage.h"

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

TEST_F(DamagedTables, EachIsRefusedAsCorruptAndLeftAsItWas) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases{
      {"nan_rate.tabl: a NaN rate", ReadCorpus("nan_rate.tabl")},
      {"infinite_rate.tabl: an infinite rate", ReadCorpus("infinite_rate.tabl")},
      {"minus_infinite_closing_rate.tabl: the closing record's rate -infinity",
       ReadCorpus("minus_infinite_closing_rate.tabl")},
      {"100,001 one-day periods, more than any real table", DailyPeriods(kMaxTablePeriods + 1)},
  };
  const Records sound{{0, 0.0}, {1000, 1.0}, {1100, 0.0}};
  for (const Case& c : cases) {
    ASSERT_GT(c.bytes.size(), 4u) << c.what;
    Put("Sound", Image(sound));
    mainTable.ReadMainTable("Sound", tables);
    ReadEditTable("Sound", edit);
    Put("T", c.bytes);
    TableRecords out;
    EXPECT_FALSE(DecodeTable(c.bytes, out)) << c.what;
    ReadEditTable("T", edit);
    EXPECT_EQ(Alerts(), std::vector<std::string>{LocMessage::ErrorReadEditTable()}) << c.what;
    EXPECT_EQ(EditRecords(), sound) << c.what << ": the editor keeps its table";
    mainTable.ReadMainTable("T", tables);
    EXPECT_EQ(Alerts(), std::vector<std::string>{LocMessage::ErrorReadMainTable()}) << c.what;
    EXPECT_EQ(MainRecords(), sound) << c.what << ": calculations keep their table";
    EXPECT_FALSE(ValidTable("T")) << c.what;
    EXPECT_EQ(Alerts(), std::vector<std::string>{LocMessage::ErrorValidTable()}) << c.what;
    EXPECT_EQ(Get("T"), c.bytes) << c.what << ": the file is unchanged";
  }
}

TEST_F(DamagedTables, TheLargestSoundTableIsRead) {
  Put("T", DailyPeriods(kMaxTablePeriods));
  ReadEditTable("T", edit);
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
  ReadEditTable("Huge", edit);
  EXPECT_EQ(Alerts(), std::vector<std::string>{LocMessage::ErrorReadEditTable()});
}

}  // namespace
