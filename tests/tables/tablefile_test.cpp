// The table file image: byte order, the checks that make a file sound, the names that can stand
// for an item of the tables folder.
#include <gtest/gtest.h>

#include <cmath>

#include "tables/tablefile.h"
#include "tablestestsupport.h"

using namespace MTables;
using tablestest::Image;
using tablestest::Records;

namespace {

// Checks the table file format in memory, with no folder involved. The images come from a separate
// byte writer, Image, so the encoder and the decoder are measured against something other than
// each other. Decoded pairs the decoder's two parallel arrays back into records for comparison and
// needs a rate for each day. The later tests cover which names can be used for a table and when
// two names count as the same.
Records Decoded(const TableRecords& t) {
  Records out;
  for (size_t k = 0; k < t.days.size(); ++k) out.emplace_back(t.days[k], t.rates[k]);
  return out;
}

}  // namespace

TEST(TableFile, DefaultTableIsFortyBytesBigEndian) {
  const std::string bytes = EncodeTable({0, 366, 108477}, {0.0, 10.0, 0.0});
  // Four bytes of count and three records of 4 + 8 bytes: 4 + 3 * 12 = 40.
  ASSERT_EQ(bytes.size(), 40u);
  // N = 2, then (0, 0.0), (366, 10.0), (108477, 0.0); 10.0 is 0x4024000000000000.
  const std::string expected(
      "\x00\x00\x00\x02"
      "\x00\x00\x00\x00"
      "\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x00\x00\x01\x6E"
      "\x40\x24\x00\x00\x00\x00\x00\x00"
      "\x00\x01\xA7\xBD"
      "\x00\x00\x00\x00\x00\x00\x00\x00",
      40);
  EXPECT_EQ(bytes, expected);
  // The literal bytes above vouch for Image too, on which the other tests build their files.
  EXPECT_EQ(bytes, Image(tablestest::kDefault));
}

TEST(TableFile, ReadsEitherByteOrder) {
  const Records table{{0, 0.0}, {1000, 4.5}, {1100, 5.25}, {1200, 0.0}};
  // The decoder isn't told the order and has to find it from the count and the file's length. A
  // count of 3 read the wrong way round is 0x03000000, which can't fit these 52 bytes.
  for (bool big : {true, false}) {
    TableRecords out;
    ASSERT_TRUE(DecodeTable(Image(table, big), out)) << "big-endian " << big;
    EXPECT_EQ(Decoded(out), table) << "big-endian " << big;
  }
}

TEST(TableFile, PrefersBigEndianWhenBothCountsMatch) {
  // A count of 0 reads the same both ways, so both orders match a 16-byte file.
  EXPECT_EQ(DetectByteOrder(std::string(16, '\0')), TableByteOrder::Big);
  EXPECT_EQ(DetectByteOrder(Image(tablestest::kDefault, false)), TableByteOrder::Little);
  EXPECT_EQ(DetectByteOrder(Image(tablestest::kDefault, true)), TableByteOrder::Big);
}

// Each refused table with its reason: out of order when the days do not rise and every day and
// rate lies within the dialog's limits, damaged otherwise.
TEST(TableFile, RefusesDamagedFilesWithTheirReasonAndLeavesTheTargetAlone) {
  struct Case {
    const char* what;
    std::string bytes;
    TableFault fault;
  };
  const auto damaged = TableFault::Damaged;
  const auto outOfOrder = TableFault::OutOfOrder;
  const std::string good = Image(tablestest::kDefault);
  // Wrong sizes come first, then wrong contents in files of the right size. The count of -1 has
  // exactly the 4 bytes that 4 + 12 * (N + 1) gives, so the length alone doesn't expose it. The
  // cases named "out of order and" have two faults at once and fix which one is reported: a value
  // outside the limits outranks the order.
  const std::vector<Case> cases{
      {"empty file", "", damaged},
      {"shorter than its count", good.substr(0, good.size() - 1), damaged},
      {"longer than its count", good + "x", damaged},
      {"negative count", Image(-1, {}), damaged},
      {"huge count", Image(0x7FFFFFFF, {{0, 0.0}, {366, 1.0}}), damaged},
      {"count 0", Image(0, {{0, 0.0}}), damaged},
      {"days not rising", Image({{0, 0.0}, {1000, 1.0}, {1000, 2.0}, {1200, 0.0}}), outOfOrder},
      {"days falling", Image({{0, 0.0}, {1000, 1.0}, {900, 0.0}}), outOfOrder},
      // 31 December 2030 then 1 January 2020, both within 1905 to 2200.
      {"the closing day before the start", Image({{0, 0.0}, {46387, 5.0}, {42369, 0.0}}), outOfOrder},
      {"a middle period back in time", Image({{0, 0.0}, {1000, 1.0}, {3000, 2.0}, {2000, 3.0}, {4000, 0.0}}),
       outOfOrder},
      {"first day before 1905", Image({{0, 0.0}, {365, 1.0}, {900, 0.0}}), damaged},
      {"out of order and a day before 1905", Image({{0, 0.0}, {1000, 1.0}, {300, 0.0}}), damaged},
      {"out of order and a day after 2200", Image({{0, 0.0}, {120000, 1.0}, {1000, 0.0}}), damaged},
      {"out of order and a rate of 150 %", Image({{0, 0.0}, {2000, 150.0}, {1000, 0.0}}), damaged},
      {"out of order and a NaN rate", Image({{0, 0.0}, {2000, std::nan("")}, {1000, 0.0}}), damaged},
      {"N = 1 not the empty table", Image({{0, 0.0}, {366, 10.0}}), damaged},
  };
  for (const auto& c : cases) {
    TableRecords out;
    // Recognisable values, so that a decoder that fills the target before it refuses the file is
    // caught.
    out.days = {7};
    out.rates = {7.0};
    // Starts as the opposite of the expected reason, so a decoder that leaves it unset fails.
    TableFault fault = c.fault == damaged ? outOfOrder : damaged;
    EXPECT_FALSE(DecodeTable(c.bytes, out, &fault)) << c.what;
    EXPECT_EQ(fault, c.fault) << c.what << ": expected " << (c.fault == damaged ? "damaged" : "out of order");
    EXPECT_EQ(out.days, std::vector<std::int32_t>{7}) << c.what;
  }
}

TEST(TableFile, EmptyTableAndOneDayTableAreSound) {
  TableRecords out;
  EXPECT_TRUE(DecodeTable(Image({{0, 0.0}, {0, 0.0}}), out));
  EXPECT_EQ(out.days.size(), 2u);
  // The closing day is the first day after the last period, so 5000 to 5001 is a period of one
  // day.
  EXPECT_TRUE(DecodeTable(Image({{0, 0.0}, {5000, 3.0}, {5001, 0.0}}), out));
  EXPECT_EQ(out.days[2], 5001);
}

TEST(TableFile, NamesThatCannotReachOutsideTheFolder) {
  // The name with a zero byte is given its length of 3, as it would otherwise end at "a", which is
  // a valid name.
  const std::vector<std::pair<std::string, bool>> cases{
      {"Default Table", true},
      {"My table 2009", true},
      {".hidden", true},
      {"a.b", true},
      {"", false},
      {".", false},
      {"..", false},
      {"a/b", false},
      {"/etc", false},
      {"a:b", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto& [name, valid] : cases) EXPECT_EQ(IsValidTableName(name), valid) << "'" << name << "'";
}

TEST(TableFile, NamesCompareWithoutLetterCase) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // Letters are matched one to one, so "ß" doesn't equal "SS". Names cut off inside a UTF-8 letter
  // still compare: equal when the stray byte is the same, different when one side has the complete
  // letter.
  const std::vector<Case> cases{
      {"Rates 2009", "RATES 2009", true},
      {"Zinsätze", "ZINSÄTZE", true},
      {"Œuvre", "œuvre", true},
      {"Ÿ", "ÿ", true},
      {"Łódź", "łÓDŹ", true},
      {"Ставки", "ставки", true},
      {"Τόκος", "τόκος", true},
      {"abc", "abd", false},
      {"abc", "abcd", false},
      {"", "", true},
      {"ß", "SS", false},
      {"a\xC3", "A\xC3", true},
      {"\xC3\xA4", "\xC3", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameTableName(c.a, c.b), c.same) << "'" << c.a << "' and '" << c.b << "'";
    // Asked both ways round, so a shorter name is tried on either side.
    EXPECT_EQ(SameTableName(c.b, c.a), c.same) << "'" << c.b << "' and '" << c.a << "'";
  }
}
