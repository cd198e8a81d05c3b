#include "finance/depreciation.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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

// The declining-balance percentage tables of the US tax authority (Publication 946, Appendix A:
// for 3- to 20-year property, A-14 to A-18 for 150 % and every class life from 2.5 to
// 50 years, half-year and mid-quarter conventions) are all built by one rule:
// - the rate is the factor (2 or 1.5) divided by the recovery period;
// - the first year takes the rate times the cost times the part of the year after the
//   convention's mid-point: 1/2 under half-year, 7/8, 5/8, 3/8 or 1/8 for an asset placed in
//   service in quarter 1 to 4;
// - each later year that starts with more than one year of the recovery period left takes the
//   larger of the rate times the book value and the book value spread evenly over the time left
//   (the recovery period less the first year's part and the full years since);
// - the year that starts with one year or less left takes the remaining book value, so a schedule
//   has 1 + the time left after the first year, rounded up, years;
// - each year's percentage is rounded to the table's decimals and the next year starts from the
//   rounded book value.
// DecliningBalanceTable builds a table that way in whole units of its last decimal, with every
// ratio exact, independently of the model's arithmetic. It is checked below against every printed
// row at hand before the model is checked against it.
struct TableKey {
  int factorHalves;  // 4 for 200 %, 3 for 150 %
  int lifeHalves;    // the recovery period in half years
  int firstEighths;  // the first year's part in eighths: 4 half-year, 7, 5, 3, 1 quarters 1 to 4
  int decimals;
};

std::vector<double> DecliningBalanceTable(const TableKey& k) {
  // Rounds num / den (both positive) to the nearest whole unit, halves up.
  const auto nearest = [](std::int64_t num, std::int64_t den) { return (2 * num + den) / (2 * den); };
  std::int64_t unit = 1;
  for (int i = 0; i < k.decimals; ++i) unit *= 10;
  std::int64_t book = 100 * unit;
  // rate = factor / life = (factorHalves / 2) / (lifeHalves / 2) = factorHalves / lifeHalves.
  std::vector<std::int64_t> years{nearest(book * k.factorHalves * k.firstEighths, 8LL * k.lifeHalves)};
  book -= years.back();
  // The time left at the start of the year, in eighths of a year.
  for (std::int64_t left = 4LL * k.lifeHalves - k.firstEighths; left > 8; left -= 8) {
    // The declining balance is the larger when factorHalves / lifeHalves >= 8 / left.
    const bool declining = k.factorHalves * left >= 8LL * k.lifeHalves;
    years.push_back(declining ? nearest(book * k.factorHalves, k.lifeHalves) : nearest(book * 8, left));
    book -= years.back();
  }
  years.push_back(book);
  std::vector<double> percent;
  for (std::int64_t y : years) percent.push_back(static_cast<double>(y) / static_cast<double>(unit));
  return percent;
}

std::string Describe(const TableKey& k) {
  std::ostringstream s;
  s << (k.factorHalves == 4 ? "200 %" : "150 %") << ", " << k.lifeHalves / 2.0 << " years, "
    << (k.firstEighths == 4 ? std::string("half-year") : "quarter " + std::to_string((9 - k.firstEighths) / 2));
  return s.str();
}

std::string Row(const std::vector<double>& percent) {
  std::ostringstream s;
  for (double p : percent) s << " " << p;
  return s.str();
}

// Printed rows against a table: as many years, and each year within one unit of the last printed
// decimal (the printed tables adjust a last digit here and there: 17.85 % for the first year of
// 7-year property placed in service in the second quarter, where 2 / 7 x 5 / 8 is 17.857 %).
void ExpectPrinted(const TableKey& k, const std::vector<double>& printed, const std::string& source) {
  const auto table = DecliningBalanceTable(k);
  const std::string what = source + ", " + Describe(k) + "\n  printed:" + Row(printed) + "\n  built:  " + Row(table);
  const double unit = std::pow(10.0, -k.decimals);
  EXPECT_GE(table.size(), printed.size()) << what;
  for (std::size_t y = 0; y < printed.size() && y < table.size(); ++y)
    EXPECT_LE(std::fabs(table[y] - printed[y]), unit * 1.001) << what << "\n  year " << y + 1;
}

TEST(Depreciation, TheTableRuleGivesThePrintedTables) {
  // The rows of the tables at hand in the data file (types 10 and 11, half-year and mid-quarter).
  std::ifstream in(CORVEX_TEST_DATA_DIR "/finance/irs_macrs_percentages.txt");
  ASSERT_TRUE(in);
  int rows = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string table;
    int type = 0, convention = 0, start = 0, decimals = 0;
    double life = 0;
    fields >> table >> type >> life >> convention >> start >> decimals;
    if (type != 10 && type != 11) continue;
    std::vector<double> printed;
    for (double v; fields >> v;) printed.push_back(v);
    const TableKey k{type == 10 ? 4 : 3, static_cast<int>(life * 2), convention == 0 ? 4 : 9 - 2 * start, decimals};
    ExpectPrinted(k, printed, "Table " + table);
    EXPECT_EQ(DecliningBalanceTable(k).size(), printed.size()) << "Table " << table << ", " << Describe(k);
    ++rows;
  }
  EXPECT_EQ(rows, 19);

  // Tables A-3 and A-5 (second and fourth quarter), the first five years of 3-, 5- and 7-year
  // property as reprinted in a textbook's table of mid-quarter percentages ("Table 8.4,
  // Accelerated Depreciation for Personal Property Assuming Mid-Quarter Convention").
  const struct {
    TableKey key;
    std::vector<double> printed;
  } reprinted[] = {
      {{4, 6, 5, 2}, {41.67, 38.89, 14.14, 5.30}},         {{4, 10, 5, 2}, {25.00, 30.00, 18.00, 11.37, 11.37}},
      {{4, 14, 5, 2}, {17.85, 23.47, 16.76, 11.97, 8.87}}, {{4, 6, 1, 2}, {8.33, 61.11, 20.37, 10.19}},
      {{4, 10, 1, 2}, {5.00, 38.00, 22.80, 13.68, 10.94}}, {{4, 14, 1, 2}, {3.57, 27.55, 19.68, 14.06, 10.04}},
  };
  for (const auto& r : reprinted) ExpectPrinted(r.key, r.printed, "Table A-3 or A-5 as reprinted");
  EXPECT_EQ(DecliningBalanceTable({4, 6, 5, 2}).size(), 4U);
  EXPECT_EQ(DecliningBalanceTable({4, 6, 1, 2}).size(), 4U);

  // Table A-17 (150 %, third quarter), 2.5 years, as quoted by a user: 60 % a year, 4.5 months in
  // the first year, straight line over the 1.125 years left from year 3 on.
  ExpectPrinted({3, 5, 3, 2}, {22.50, 46.50, 27.56, 3.44}, "Table A-17");
  EXPECT_EQ(DecliningBalanceTable({3, 5, 3, 2}).size(), 4U);
  // Table A-18 (150 %, fourth quarter), 6.5 years, worked by hand: the rate is 1.5 / 6.5 =
  // 23.0769 %; year 1 is 1/8 of it, 2.88; year 2 23.0769 % of 97.12 = 22.41 (straight line over
  // the 6.375 years left: 15.23); year 3 17.24 of 74.71 (13.90); year 4 13.26 of 57.47 (13.14);
  // year 5 straight line, 44.21 / 3.375 = 13.10 (declining balance 10.20); year 6 31.11 / 2.375
  // = 13.10; year 7 18.01 / 1.375 = 13.10; year 8 starts with 0.375 years left and takes 4.91.
  ExpectPrinted({3, 13, 1, 2}, {2.88, 22.41, 17.24, 13.26, 13.10, 13.10, 13.10, 4.91}, "Table A-18 by hand");
  EXPECT_EQ(DecliningBalanceTable({3, 13, 1, 2}).size(), 8U);
}

// The model's percentages, on a cost of 100 with the tables' decimals, against the tables for
// every recovery period that the MACRS window offers the two declining-balance methods (200 %:
// 3, 5, 7 and 10 years; 150 %: the class lives from 2.5 to 50 years), under the half-year
// convention and for each quarter under the mid-quarter convention. The tables are built with two
// decimals below 18 years and three from 18 years on (Table A-1 prints its 15-year column with
// two and its 20-year column with three); each year agrees within one unit of the last decimal,
// and the number of years agrees exactly.
TEST(Depreciation, DecliningBalanceAgreesWithTheTablesForEveryOfferedLife) {
  const std::vector<int> lives150{25,  30,  35,  40,  50,  60,  65,  70,  75,  80,  85,  90,  95,
                                  100, 105, 110, 115, 120, 125, 130, 135, 140, 150, 160, 165, 170,
                                  180, 190, 200, 220, 240, 250, 265, 280, 300, 350, 400, 450, 500};
  const std::vector<int> lives200{30, 50, 70, 100};
  int tables = 0;
  int differing = 0;
  for (int type : {10, 11})
    for (int code : type == 10 ? lives200 : lives150)
      for (int start = 0; start <= 4; ++start) {
        const double life = code / 10.0;
        const int decimals = life < 18 ? 2 : 3;
        const TableKey k{type == 10 ? 4 : 3, code / 5, start == 0 ? 4 : 9 - 2 * start, decimals};
        const auto table = DecliningBalanceTable(k);
        const Inputs in{type, 100, 0, life, 0, decimals, start == 0 ? 0 : 1, start};
        const auto d = Generate(in);
        ++tables;
        std::vector<double> model(d.depreciationpct.begin() + 1, d.depreciationpct.end());
        const std::string what = Describe(k) + "\n  table:" + Row(table) + "\n  model:" + Row(model);
        EXPECT_EQ(model.size(), table.size()) << what;
        if (model.size() != table.size()) {
          ++differing;
          continue;
        }
        const double unit = std::pow(10.0, -decimals);
        for (std::size_t y = 0; y < table.size(); ++y) {
          EXPECT_LE(std::fabs(model[y] - table[y]), unit * 1.001) << what << "\n  year " << y + 1;
          if (std::round((model[y] - table[y]) / unit) != 0) ++differing;
        }
      }
  EXPECT_EQ(tables, 215);
  EXPECT_EQ(differing, 0);
}

// The two schedules of the fault report at the user's cost: 150 %, mid-quarter, 100,000.
TEST(Depreciation, HalfYearClassLivesLateInTheYearRunTheirFullRecoveryPeriod) {
  const auto third = Generate({11, 100000, 0, 2.5, 0, 2, 1, 3});
  ASSERT_EQ(Rows(third), 4);
  ExpectRows(third.depreciationyear, {22500, 46500, 27555.56, 3444.44}, "2.5 years, quarter 3");
  EXPECT_EQ(third.remainingbookvalue[4], 0);
  EXPECT_EQ(third.depreciationaccumulated[4], 100000);

  const auto fourth = Generate({11, 100000, 0, 6.5, 0, 2, 1, 4});
  ASSERT_EQ(Rows(fourth), 8);
  EXPECT_NEAR(fourth.depreciationpct[7], 13.0974, 5e-5);
  EXPECT_NEAR(fourth.depreciationpct[8], 4.9115, 5e-5);
  EXPECT_EQ(fourth.remainingbookvalue[8], 0);
  EXPECT_EQ(fourth.depreciationaccumulated[8], 100000);
  // The straight-line switch is recorded once, in the year it first pays (year 5 here).
  EXPECT_EQ(fourth.crossover, 5);
}

// The straight-line methods end when the recovery period does, not when a rounded year first
// covers the book value: amounts in whole units, worked by hand.
// - 3.5 years, third quarter, cost 22: year 1 is 22 x 0.375 / 3.5 = 2.36, so 2; then 20 / 3.125 =
//   6.4, so 6; 14 / 2.125 = 6.59, so 7; 7 / 1.125 = 6.22, so 6; the last 0.125 years take 1.
// - real property, 31.5 years, placed in service in July (5.5 months in year 1), cost 750: the
//   recovery period ends 0.5 months into year 33, which takes 1.
TEST(Depreciation, StraightLineRowsFollowTheTimeLeft) {
  const auto quarter = Generate({12, 22, 0, 3.5, 0, 0, 1, 3});
  ASSERT_EQ(Rows(quarter), 5);
  ExpectRows(quarter.depreciationyear, {2, 6, 7, 6, 1}, "straight line, 3.5 years, quarter 3, cost 22");

  const auto july = Generate({13, 750, 0, 31.5, 0, 0, 2, 7});
  ASSERT_EQ(Rows(july), 33);
  EXPECT_EQ(july.depreciationyear[33], 1);
  EXPECT_EQ(july.depreciationaccumulated[33], 750);
  EXPECT_EQ(july.remainingbookvalue[33], 0);
}

}  // namespace
