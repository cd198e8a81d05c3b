// The capitalized cost and the depreciation schedules on the calculation bench. The capitalized
// costs are worked out from cost + (cost - salvage) / ((1 + i)^life - 1) + maintenance / i; the
// classic schedules are compared with spreadsheet SLN, SYD and DDB values, the MACRS schedule
// with the published 5-year half-year percentages.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "finance/depreciation.h"
#include "mainwindow/calculate/calculatebench.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/form/mminmax.h"
#include "testpaths.h"
#include "texts/popuplists.h"

namespace {

using Texts = std::array<std::string, 4>;

constexpr std::int32_t kStraightLine = 0;
constexpr std::int32_t kFixedPercentage = 1;
constexpr std::int32_t kSumOfDigits = 2;
constexpr std::int32_t kSinkingFund = 3;
constexpr std::int32_t kDecliningBalance = 4;
constexpr std::int32_t kDecliningToStraightLine = 5;

constexpr std::int32_t kMACRS200 = 10;
constexpr std::int32_t kMACRSReal = 13;
constexpr std::int32_t kMidYear = 0;
constexpr std::int32_t kMidQuarter = 1;

struct AssetCalculations : ::testing::Test, CalculateBench {
  // The preference defaults: 3 significant digits, typed decimals kept, 4 percentage decimals.
  AssetCalculations() {
    MGlobalsAndConstants::gPrecision = {true, true, false, false};
    MGlobalsAndConstants::gPercentageRounding = 4;
    // The start pop-up's rows come from the language's lists (put back before every test).
    MGlobalsAndConstants::gPopupQuarter = {"", "Q1", "Q2", "Q3", "Q4"};
    MGlobalsAndConstants::gPopupMonth = {""};
    for (int m = 1; m <= 12; ++m) MGlobalsAndConstants::gPopupMonth.push_back("M" + std::to_string(m));
  }
  void Amount(std::int32_t k, const std::string& text, double minimum = 0) {
    Number(k, text, minimum, MMinMax::gMaxAmt, kAmount);
  }
  // Id 22: rate, cost, useful life, salvage value, maintenance and units a year.
  void CapitalizedCost(const std::string& cost, const std::string& salvage, const std::string& maintenance,
                       const std::string& life, const std::string& units = "0", const std::string& rate = "10") {
    Calculation(Calc::CapitalizedCost);
    Number(0, rate, 0.01, 100, kPercent);
    Amount(1, cost, 0.01);
    Number(2, life, 0, 100, kCount);
    Amount(3, salvage);
    Amount(4, maintenance);
    Number(5, units, 0, 1e9, kCount, true);
  }
  // Id 28: the method, cost, useful life, salvage value and the method's figure in percent.
  void Classic(std::int32_t method, const std::string& cost, const std::string& salvage, const std::string& life,
               const std::string& figure = "") {
    Calculation(Calc::DepreciationClassic);
    w().values->DepreciationTypeClassic = method;
    Amount(1, cost, 0.01);
    Number(2, life, 1, 100, kCount, true);
    Amount(3, salvage);
    Number(4, figure, 0.01, 1000, kPercent);
  }
  // Id 33: the method, recovery period and start pop-ups on their codes, the convention, cost.
  void MACRS(std::int32_t method, std::int32_t period, std::int32_t convention, std::int32_t start,
             const std::string& cost) {
    Calculation(Calc::DepreciationMACRS);
    w().DoingUpdate = true;
    w().PopupDepreciationType.SetupPeriodsDepreciationMACRS();
    w().PopupDepreciationType.SetValue(method);
    PopupChoices& life = w().PopupDepreciationMACRSLife;
    if (method == kMACRSReal)
      life.SetupPeriodsDepreciationMACRS_SLM();
    else
      life.SetupPeriodsDepreciationMACRS_DB150();
    life.SetValue(period);
    if (method == kMACRSReal)
      w().PopupMACRSStart.SetupPeriodsDepreciationMACRSStartMonth();
    else
      w().PopupMACRSStart.SetupPeriodsDepreciationMACRSStartQuarter();
    w().PopupMACRSStart.SetValue(start);
    w().DoingUpdate = false;
    // As the method pop-up's handler keeps it.
    w().values->DepreciationTypeMACRS = method;
    w().values->DepreciationMACRSConvention = convention;
    Amount(1, cost, 0.01);
  }
  // The depreciation of each year, from year 0 (none) to the last, as the schedule the
  // calculation bound lists it (its year column 3).
  std::vector<double> YearlyDepreciation() {
    const calculations::Schedule s = ScheduleOfJob();
    std::vector<double> years{0};
    for (std::int32_t row = 1; row < s.RowCount(); ++row) years.push_back(s.Cell(row, 2).value);
    return years;
  }
  // The decimals of the schedule's amounts.
  std::int32_t ScheduleDecimals() { return ScheduleOfJob().Cell(1, 2).decimals; }
};

}  // namespace

TEST_F(AssetCalculations, CapitalizedCost) {
  struct Case {
    const char* cost;
    const char* salvage;
    const char* maintenance;
    const char* life;
    const char* units;
    Texts expected;
  };
  for (const Case& c : {Case{"10,000.00", "0", "0", "10", "0", {"16,274.54 $", "not applicable", "", ""}},
                        Case{"10,000.00", "10,000.00", "500.00", "10", "100", {"15,000.00 $", "150.00 $", "", ""}},
                        Case{"10,000.00", "10,000.00", "500.00", "10", "0", {"15,000.00 $", "not applicable", "", ""}},
                        // A life with decimals counts to the nearest whole year.
                        Case{"10,000.00", "0", "0", "2.5", "0", {"40,211.48 $", "not applicable", "", ""}},
                        Case{"10,000.00", "0", "0", "3", "0", {"40,211.48 $", "not applicable", "", ""}}}) {
    CapitalizedCost(c.cost, c.salvage, c.maintenance, c.life, c.units);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe();
  }
}

TEST_F(AssetCalculations, AUsefulLifeOfZeroHasNoCapitalizedCost) {
  for (const char* units : {"100", "0"}) {
    CapitalizedCost("10,000.00", "0", "500.00", "0", units);
    Compute();
    const std::string perUnit = std::string(units) == "0" ? "not applicable" : "? $";
    EXPECT_EQ(Results(), (Texts{"? $", perUnit, "", ""})) << Describe();
  }
}

TEST_F(AssetCalculations, TheFixedPercentageIsSolvedOtherMethodsPointToTheSchedule) {
  struct Case {
    std::int32_t method;
    const char* salvage;
    const char* figure;
    const char* first;
  };
  for (const Case& c :
       {Case{kFixedPercentage, "1,000.00", "10", "36.9043 % "}, Case{kFixedPercentage, "0", "10", "100.0000 % "},
        Case{kStraightLine, "1,000.00", "", ""}, Case{kSumOfDigits, "1,000.00", "", ""},
        Case{kSinkingFund, "1,000.00", "10", ""}, Case{kDecliningBalance, "1,000.00", "200", ""},
        Case{kDecliningToStraightLine, "1,000.00", "200", ""}}) {
    Classic(c.method, "10,000.00", c.salvage, "5", c.figure);
    ASSERT_FALSE(w().values->DetailShown);
    Compute();
    EXPECT_EQ(Results(), (Texts{c.first, "see details", "", ""})) << Describe();
  }
}

TEST_F(AssetCalculations, EachClassicRunBindsItsOwnScheduleWithTheTypedDecimals) {
  // Declining balance at 200 % over 5 years: 40 % of 10,000 in the first year.
  Classic(kDecliningBalance, "10,000.000", "1,000", "5", "200");
  Compute();
  const std::vector<double> first = YearlyDepreciation();
  ASSERT_EQ(first.size(), 6u) << Describe();
  EXPECT_EQ(first.at(1), 4000);
  EXPECT_EQ(ScheduleDecimals(), 3);

  // No currency minimum: whole amounts typed give a schedule without decimals.
  Classic(kStraightLine, "10,000", "0", "3");
  Compute();
  EXPECT_EQ(ScheduleDecimals(), 0);
  EXPECT_EQ(YearlyDepreciation(), (std::vector<double>{0, 3333, 3333, 3334}));
}

TEST_F(AssetCalculations, ClassicSchedulesAgreeWithTheSpreadsheetFunctions) {
  std::ifstream in(CORVEX_TEST_DATA_DIR "/mainwindow/depreciation_spreadsheet_reference.txt");
  ASSERT_TRUE(in) << "reference table missing";
  std::string line;
  int compared = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string function, cost, salvage;
    int life = 0, period = 0;
    double factor = 0, value = 0;
    ASSERT_TRUE(fields >> function >> cost >> salvage >> life >> period >> factor >> value) << line;
    const std::int32_t method = function == "SLN"   ? kStraightLine
                                : function == "SYD" ? kSumOfDigits
                                                    : kDecliningBalance;
    Classic(method, cost + ".00", salvage + ".00", std::to_string(life),
            function == "DDB" ? std::to_string(factor * 100) : "");
    Compute();
    // Every year is rounded to cents, so the book value, and the next year, drifts by a cent or so.
    EXPECT_NEAR(YearlyDepreciation().at(static_cast<std::size_t>(period)), value, 0.01 * period)
        << Describe() << "; spreadsheet: " << line;
    ++compared;
  }
  EXPECT_EQ(compared, 104);
}

TEST_F(AssetCalculations, AMACRSScheduleFromThePopUps) {
  MACRS(kMACRS200, 50, kMidYear, 1, "10,000.00");
  Compute();
  EXPECT_EQ(Results(), (Texts{"", "see details", "", ""})) << Describe();
  // 5-year property, 200 % declining balance, half a year in the first: 20 %, 32 %, 19.2 %,
  // 11.52 %, 11.52 %, 5.76 % of the cost.
  EXPECT_EQ(YearlyDepreciation(), (std::vector<double>{0, 2000, 3200, 1920, 1152, 1152, 576}));
  EXPECT_EQ(ScheduleDecimals(), 2) << "at least the currency decimals";

  // Mid-quarter, placed in service in the fourth quarter: 1.5 of 12 months at 40 %, 5 %.
  MACRS(kMACRS200, 50, kMidQuarter, 4, "10,000.000");
  Compute();
  EXPECT_EQ(YearlyDepreciation().at(1), 500) << Describe();
  EXPECT_EQ(ScheduleDecimals(), 3);
}

TEST_F(AssetCalculations, RealPropertyTakesTheMidMonthConvention) {
  for (const std::int32_t convention : {kMidYear, kMidQuarter}) {
    MACRS(kMACRSReal, 275, convention, 7, "100,000");
    Compute();
    EXPECT_EQ(Results(), (Texts{"", "see details", "", ""})) << Describe();
    // Mid-month from July: 5.5 of 12 months of 100,000 / 27.5 in the first year, a whole year's
    // 3,636.36 in the second.
    const std::vector<double> years = YearlyDepreciation();
    ASSERT_GE(years.size(), 3u) << "convention " << convention;
    EXPECT_NEAR(years[1], 1666.67, 1e-9) << "convention " << convention;
    EXPECT_NEAR(years[2], 3636.36, 1e-9) << "convention " << convention;
    EXPECT_EQ(ScheduleDecimals(), 2);
  }
}
