#include "finance/depreciation.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iomanip>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Inputs {
  int type;
  double cost, scrap, life, pct;
  int precision = 2;
  int convention = 0;
  int start = 0;
};

OTDepreciation Generate(const Inputs& in) {
  OTDepreciation d;
  d.type = in.type;
  d.cost = in.cost;
  d.scrap = in.scrap;
  d.life = in.life;
  d.pct = in.pct;
  d.precision = in.precision;
  d.convention = in.convention;
  d.start = in.start;
  EXPECT_TRUE(d.GenerateTable());
  return d;
}

std::string Describe(const Inputs& in) {
  std::ostringstream s;
  s << "type " << in.type << ", cost " << in.cost << ", scrap " << in.scrap << ", life " << in.life << ", pct "
    << in.pct << ", precision " << in.precision << ", convention " << in.convention << ", start " << in.start;
  return s.str();
}

// Rows 1 ... of one column against the expected values (amounts to a hundredth of a cent).
void ExpectRows(const std::vector<double>& column, const std::vector<double>& expected, const std::string& what) {
  ASSERT_GE(column.size(), expected.size() + 1) << what;
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(column[i + 1], expected[i], 1e-6) << what << ", year " << i + 1;
}

// The rows shown for a MACRS schedule: 1 to the upper bound of the percentages.
int Rows(const OTDepreciation& d) { return static_cast<int>(d.depreciationpct.size()) - 1; }

TEST(Depreciation, ClassicMethods) {
  struct Case {
    Inputs in;
    std::vector<double> depreciation, bookValue;
  } cases[] = {
      {{0, 1000, 100, 3, 0}, {300, 300, 300}, {700, 400, 100}},
      {{0, 1000, 0, 3, 0}, {333.33, 333.33, 333.34}, {666.67, 333.34, 0}},
      {{2, 1000, 100, 3, 0}, {450, 300, 150}, {550, 250, 100}},
      {{1, 1000, 300, 3, 0.4}, {400, 240, 60}, {600, 360, 300}},
      {{4, 1000, 0, 4, 2.0}, {500, 250, 125, 62.5}, {500, 250, 125, 62.5}},
      {{5, 1000, 0, 5, 2.0}, {400, 240, 144, 108, 108}, {600, 360, 216, 108, 0}},
      {{5, 1000, 100, 5, 2.0}, {400, 240, 144, 108, 8}, {600, 360, 216, 108, 100}},
      {{3, 1000, 0, 3, 0.1}, {302.11, 332.33, 365.56}, {697.89, 365.56, 0}},
  };
  for (const auto& c : cases) {
    const auto d = Generate(c.in);
    const std::string what = Describe(c.in);
    ExpectRows(d.depreciationyear, c.depreciation, what + ", depreciation");
    ExpectRows(d.remainingbookvalue, c.bookValue, what + ", book value");
    for (std::size_t i = 1; i <= c.depreciation.size(); ++i) {
      EXPECT_NEAR(d.depreciationaccumulated[i], d.depreciationaccumulated[i - 1] + d.depreciationyear[i], 1e-9)
          << what << ", year " << i;
      EXPECT_DOUBLE_EQ(d.depreciationpct[i], 100 * d.depreciationyear[i] / c.in.cost) << what << ", year " << i;
    }
    // The element after the last year stays 0.
    const std::size_t after = c.depreciation.size() + 1;
    EXPECT_EQ(d.depreciationyear[after], 0) << what;
    EXPECT_EQ(d.remainingbookvalue[after], 0) << what;
    EXPECT_EQ(d.depreciationaccumulated[after], 0) << what;
  }
}

TEST(Depreciation, ClassicSideResults) {
  const auto fixed = Generate({1, 1000, 300, 3, 0.4});
  EXPECT_NEAR(fixed.result1, 33.0567, 5e-5);
  EXPECT_FALSE(fixed.scrapoccured);
  EXPECT_DOUBLE_EQ(Generate({1, 1000, 0, 3, 0.4}).result1, 100);

  const auto switching = Generate({5, 1000, 0, 5, 2.0});
  EXPECT_EQ(switching.crossover, 4);
  EXPECT_TRUE(switching.crossoveroccured);
  EXPECT_FALSE(switching.scrapoccured);
  const auto held = Generate({5, 1000, 100, 5, 2.0});
  EXPECT_TRUE(held.scrapoccured);
  EXPECT_EQ(held.scrapyear, 5);

  const auto flat = Generate({3, 1000, 0, 3, 0});
  for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(flat.depreciationyear[i], 1000.0 / 3) << "year " << i;
  const auto fund = Generate({3, 1000, 0, 3, 0.1});
  ExpectRows(fund.depreciationaccumulated, {302.11, 634.44, 1000}, "sinking fund, accumulated");
}

TEST(Depreciation, MacrsSchedules) {
  struct Case {
    Inputs in;
    std::vector<double> depreciation;
  } cases[] = {
      {{10, 10000, 0, 5, 0, 2, 0, 0}, {2000, 3200, 1920, 1152, 1152, 576}},
      {{10, 10000, 0, 5, 0, 2, 1, 4}, {500, 3800, 2280, 1368, 1094.40, 957.60}},
      {{11, 10000, 0, 2.5, 0, 2, 0, 0}, {3000, 4200, 2800}},
      {{12, 10001, 0, 2.5, 0, 0, 1, 4}, {500, 4000, 4001, 1500}},
  };
  for (const auto& c : cases) {
    const auto d = Generate(c.in);
    const std::string what = Describe(c.in);
    EXPECT_EQ(Rows(d), static_cast<int>(c.depreciation.size())) << what;
    ExpectRows(d.depreciationyear, c.depreciation, what);
    const int last = Rows(d);
    EXPECT_EQ(d.depreciationaccumulated[last], c.in.cost) << what;
    EXPECT_EQ(d.remainingbookvalue[last], 0) << what;
  }
  const auto mid = Generate({12, 10001, 0, 2.5, 0, 0, 1, 4});
  ExpectRows(mid.depreciationaccumulated, {500, 4500, 8501, 10001}, "straight line 2.5 years, accumulated");
  ExpectRows(mid.remainingbookvalue, {9501, 5501, 1500, 0}, "straight line 2.5 years, book value");

  const auto short150 = Generate({11, 10000, 0, 2.5, 0, 2, 0, 0});
  EXPECT_EQ(short150.crossover, 3);
  EXPECT_EQ(short150.pct, 1.5);
  EXPECT_EQ(Generate({10, 10000, 0, 5, 0, 2, 0, 0}).crossover, 4);
}

TEST(Depreciation, RealPropertyRowsByMonth) {
  struct Case {
    double life;
    int month, rows;
    double first, last;
  } cases[] = {
      {27.5, 1, 28, 3484.85, 1969.70},
      {27.5, 7, 29, 1666.67, 151.52},
      {27.5, 12, 29, 151.52, 1666.67},
  };
  for (const auto& c : cases) {
    const Inputs in{13, 100000, 0, c.life, 0, 2, 2, c.month};
    const auto d = Generate(in);
    EXPECT_EQ(Rows(d), c.rows) << Describe(in);
    EXPECT_NEAR(d.depreciationyear[1], c.first, 1e-9) << Describe(in);
    EXPECT_NEAR(d.depreciationyear[Rows(d)], c.last, 1e-9) << Describe(in);
  }
  for (int month = 1; month <= 12; ++month) {
    const Inputs in{13, 100000, 0, 39, 0, 2, 2, month};
    EXPECT_EQ(Rows(Generate(in)), 40) << Describe(in);
  }
}

// Every MACRS schedule pays out the cost: the rows add up to it and each row keeps
// acc(i) = acc(i - 1) + dep(i) and bv(i) = cost - acc(i).
TEST(Depreciation, EveryMacrsScheduleAddsUpToTheCost) {
  int schedules = 0;
  for (int type : {10, 11, 12, 13})
    for (double life = 2.5; life <= 50; life += 0.5)
      for (int convention : {0, 1, 2})
        for (int start = 1; start <= (convention == 2 ? 12 : 4); ++start) {
          if (convention == 0 && start > 1) continue;
          for (double cost : {10001.0, 123456.78}) {
            const Inputs in{type, cost, 0, life, 0, 2, convention, start};
            const auto d = Generate(in);
            const int rows = Rows(d);
            double sum = 0;
            for (int i = 1; i <= rows; ++i) {
              sum += d.depreciationyear[i];
              ASSERT_NEAR(d.depreciationaccumulated[i], d.depreciationaccumulated[i - 1] + d.depreciationyear[i], 1e-6)
                  << Describe(in) << ", year " << i;
              ASSERT_NEAR(d.remainingbookvalue[i], cost - d.depreciationaccumulated[i], 1e-6)
                  << Describe(in) << ", year " << i;
              ASSERT_GE(d.depreciationyear[i], 0) << Describe(in) << ", year " << i;
            }
            ASSERT_NEAR(sum, cost, 1e-6) << Describe(in);
            ASSERT_LE(rows, 52) << Describe(in);
            ++schedules;
          }
        }
  EXPECT_GT(schedules, 3000);
}

TEST(Depreciation, UnknownConventionAndTypeGiveNothing) {
  const auto none = Generate({12, 10000, 0, 5, 0, 2, 7, 1});
  EXPECT_EQ(none.depreciationyear[1], 0);
  const auto unknown = Generate({6, 1000, 100, 3, 0.5});
  for (const auto* column : {&unknown.depreciationyear, &unknown.remainingbookvalue, &unknown.depreciationaccumulated,
                             &unknown.depreciationpct})
    for (double v : *column) EXPECT_EQ(v, 0);
  EXPECT_EQ(unknown.result1, 0);
}

// The computed MACRS percentages against the IRS tables, each computed on a cost of 100 with the
// table's printed decimals, which reproduces the tables' own year-by-year rounding (the
// alternating last digits of the long straight-line runs included).
//
// Only the 39-year table differs, for two reasons of its own: its first and last years are
// 0.214 % a month, the monthly rate rounded before it is multiplied by the months (2.461 % for
// January where 11.5 / 12 / 39 gives 2.457 %), and it prints the years 2 to 39 as one group at
// 2.564 %, where a schedule rounded year by year carries its rounding into some of those years
// (2.565 %). Every other row agrees to the last printed digit.
TEST(Depreciation, AgreesWithTheIrsPercentageTables) {
  std::ifstream in(CORVEX_TEST_DATA_DIR "/finance/irs_macrs_percentages.txt");
  ASSERT_TRUE(in);
  int tables = 0;
  int rows = 0;
  int differing = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string table;
    Inputs inputs{0, 100, 0, 0, 0};
    fields >> table >> inputs.type >> inputs.life >> inputs.convention >> inputs.start >> inputs.precision;
    std::vector<double> printed;
    for (double v; fields >> v;) printed.push_back(v);
    const auto d = Generate(inputs);
    ++tables;
    EXPECT_EQ(Rows(d), static_cast<int>(printed.size())) << line;
    const double unit = std::pow(10.0, -inputs.precision);
    const int years = static_cast<int>(printed.size());
    for (int year = 1; year <= years; ++year) {
      ++rows;
      const double computed = year < static_cast<int>(d.depreciationpct.size()) ? d.depreciationpct[year] : 0;
      const double off = std::round((computed - printed[year - 1]) / unit);
      if (off == 0) continue;
      ++differing;
      const auto at = ::testing::Message()
                      << table << " " << inputs.life << " years, start " << inputs.start << ", year " << year
                      << ": printed " << printed[year - 1] << ", computed " << computed;
      ASSERT_EQ(table, "A-7a") << at;
      if (year == 1 || year == years) {
        const double months = year == 1 ? 12 - inputs.start + 0.5 : inputs.start - 0.5;
        EXPECT_NEAR(printed[year - 1], 0.214 * months, unit / 2) << at;
        EXPECT_LE(std::fabs(off), 4) << at;
      } else {
        EXPECT_EQ(printed[year - 1], 2.564) << at;
        EXPECT_EQ(off, 1) << at;
      }
    }
  }
  EXPECT_EQ(tables, 43);
  EXPECT_EQ(rows, 1013);
  EXPECT_EQ(differing, 62);
}

}  // namespace
