// Interest between dates and the compound-interest factors on the calculation bench. The worked
// cases are computed by hand from the interest formulas (simple 1 + r n / m + r s / L, actuarial
// (1 + r / m)^n (1 + r s / L), compound (1 + e)^t with e = (1 + r / m)^m - 1); the table tests
// compare the compound interest with QuantLib's year fractions and the factors with spreadsheet
// PV, FV and PMT values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dates/daynumbers.h"
#include "dates/quantlibyearfractions.h"
#include "mainwindow/calculate/calculatebench.h"
#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/calculate/resultwriter.h"
#include "mainwindow/calculationids.h"
#include "tables/maintable.h"
#include "testpaths.h"
#include "widgets/oteditnumberfield.h"

namespace {

using Texts = std::array<std::string, 4>;

constexpr double kMaxAmount = 1e13;
constexpr std::int32_t kFixed = 0;
constexpr std::int32_t kVariable = 1;

std::int32_t InterestDay(std::int32_t day, std::int32_t month, std::int32_t year) {
  return MDates::DaynumberFromDayMonthYear(day, month, year);
}

struct InterestCalculations : ::testing::Test, CalculateBench {
  InterestCalculations() { MGlobalsAndConstants::gPercentageRounding = 4; }

  // The two date fields, open from 1904 to 2200, with their texts (month/day/year).
  void Dates(const std::string& start, const std::string& end) {
    w().DoingUpdate = true;
    for (std::int32_t k = 0; k < 2; ++k) w().FieldDate(k).PropertiesDaynumber(true, 0, InterestDay(31, 12, 2200));
    w().FieldDate(0).SetText(start);
    w().FieldDate(1).SetText(end);
    w().DoingUpdate = false;
    span_ = " from " + start + " to " + end;
  }
  // The compounding pop-up with every code (never, the periods, continuously) on `code`.
  void Compounding(std::int32_t code) {
    w().DoingUpdate = true;
    w().PopupPeriods(0).SetupPeriodsNoneNormalContinuous();
    w().PopupPeriods(0).SetValue(code);
    w().DoingUpdate = false;
    w().carried.CompoundingType = code == 0 ? 1 : code == 999 ? 3 : 2;
    span_ += " code " + std::to_string(code);
  }
  // Ids 12, 11 and 10: the rate, the periods code, the dates and the start value.
  void Span(std::int32_t id, const std::string& rate, std::int32_t code, const std::string& start,
            const std::string& end, const std::string& value = "1,000.00") {
    Calculation(id);
    Number(0, rate, 0.0001, 100, kPercent);
    Number(4, value, 0.01, kMaxAmount, kAmount);
    Dates(start, end);
    Compounding(code);
  }
  // Id 10 under the day-count code, at the fixed rate or over the table.
  void Compound(const std::string& rate, std::int32_t code, std::int32_t dayCount, const std::string& start,
                const std::string& end, std::int32_t fixedVariable = kFixed) {
    w().values->DayCountMethod = dayCount;
    w().values->FixedVariableInterest = fixedVariable;
    Span(Calc::CompoundInterestDates, rate, code, start, end);
    span_ += " day count " + std::to_string(dayCount) + (fixedVariable == kFixed ? " fixed" : " variable");
  }
  // Id 32: the rate per period, the periods, the family and the compounding.
  void Factors(const std::string& rate, const std::string& periods, std::int32_t family, std::int32_t compounding) {
    Calculation(Calc::Factors);
    w().values->FactorPaymentTypeValue = family;
    w().values->FactorCompoundingType = compounding;
    Number(0, rate, 0.0001, 25, kPercent);
    Number(3, periods, 1, 400, kCount, true);
    span_ = " family " + std::to_string(family) + " compounding " + std::to_string(compounding);
  }
  std::string Said() { return Describe() + span_; }

  std::string span_;
};

// The significant-digits and keep-input-decimals preferences as the program starts.
struct FactorCalculations : InterestCalculations {
  FactorCalculations() {
    MGlobalsAndConstants::gPrecision = {true, true, false, false};
    MGlobalsAndConstants::gPrecisionDigits = 3;
  }
};

}  // namespace

TEST_F(InterestCalculations, SimpleAndActuarialInterestOverWholePeriodsAndStubDays) {
  struct Case {
    std::int32_t id;
    std::int32_t code;
    const char* start;
    const char* end;
    std::int32_t yearLength;
    Texts expected;
  };
  const Case cases[] = {
      {Calc::SimpleInterestDates, 1, "3/1/2007", "3/1/2009", 365, {"1,200.00 $", "200.00 $", "2", "0"}},
      {Calc::ActuarialInterestDates, 1, "3/1/2007", "3/1/2009", 365, {"1,210.00 $", "210.00 $", "2", "0"}},
      // A stub of exactly 365 days, in a year that holds 29 February, is one more whole year.
      {Calc::SimpleInterestDates, 1, "3/1/2007", "2/29/2008", 365, {"1,100.00 $", "100.00 $", "1", "0"}},
      {Calc::ActuarialInterestDates, 1, "3/1/2007", "2/29/2008", 365, {"1,100.00 $", "100.00 $", "1", "0"}},
      // One quarter back from 1 July to 1 April, then 76 stub days from 15 January.
      {Calc::SimpleInterestDates, 4, "1/15/2009", "7/1/2009", 365, {"1,045.82 $", "45.82 $", "1", "76"}},
      {Calc::SimpleInterestDates, 4, "1/15/2009", "7/1/2009", 360, {"1,046.11 $", "46.11 $", "1", "76"}},
      {Calc::ActuarialInterestDates, 4, "1/15/2009", "7/1/2009", 365, {"1,046.34 $", "46.34 $", "1", "76"}},
      // The dates in either order.
      {Calc::ActuarialInterestDates, 4, "7/1/2009", "1/15/2009", 365, {"1,046.34 $", "46.34 $", "1", "76"}},
      // Every day a period.
      {Calc::SimpleInterestDates, 365, "1/1/2009", "1/1/2010", 365, {"1,100.00 $", "100.00 $", "365", "0"}},
      {Calc::ActuarialInterestDates, 365, "1/1/2009", "1/1/2010", 365, {"1,105.16 $", "105.16 $", "365", "0"}},
      // Continuously: e^0.1 over one year of 365 days.
      {Calc::ActuarialInterestDates, 999, "1/1/2009", "1/1/2010", 365, {"1,105.17 $", "105.17 $", "-", "-"}},
  };
  for (const Case& c : cases) {
    w().values->YearLength = c.yearLength;
    Span(c.id, "10", c.code, c.start, c.end);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Said() << " year length " << c.yearLength;
    // The schedule's one row holds the same interest, unrounded by the display.
    EXPECT_EQ(calculate::ResultFormatOf(w()).Amount(ScheduleOfJob().Cell(0, 4).value, 2).text, Result(1)) << Said();
    EXPECT_EQ(w().scheduleJob.rowCount, 1) << Said();
  }
}

TEST_F(InterestCalculations, EqualDatesGiveTheStartValueAndNoInterest) {
  struct Case {
    std::int32_t id;
    std::int32_t code;
    Texts expected;
  };
  const Case cases[] = {
      {Calc::SimpleInterestDates, 12, {"1,000.00 $", "0.00 $", "0", "0"}},
      {Calc::ActuarialInterestDates, 1, {"1,000.00 $", "0.00 $", "0", "0"}},
      {Calc::ActuarialInterestDates, 999, {"1,000.00 $", "0.00 $", "-", "-"}},
      {Calc::CompoundInterestDates, 12, {"1,000.00 $", "0.00 $", "0", "0"}},
  };
  for (const Case& c : cases) {
    Span(c.id, "10", c.code, "2/29/2008", "2/29/2008");
    Compute();
    EXPECT_EQ(Results(), c.expected) << Said();
  }
}

TEST_F(InterestCalculations, TheInterestRoundingModeRoundsTheEndValueBeforeTheInterest) {
  struct Case {
    std::int32_t mode;
    const char* value;
    const char* interest;
    double stored;
  };
  // 1,000 (1 + 0.1 / 12)^6 = 1,051.0533.
  const Case cases[] = {
      {0, "1,051.05 $", "51.05 $", 1051.053313320165},
      {1, "1,051.05 $", "51.05 $", 1051.05},
      {2, "1,051.06 $", "51.06 $", 1051.06},
      {3, "1,051.05 $", "51.05 $", 1051.05},
  };
  for (const Case& c : cases) {
    w().values->RoundInterestType = c.mode;
    Compound("10", 12, 3, "1/15/2009", "7/15/2009");
    Compute();
    EXPECT_EQ(Results(), (Texts{c.value, c.interest, "180", "0"})) << Said() << " rounding mode " << c.mode;
    // The schedule takes the interest of the rounded end value.
    EXPECT_NEAR(ScheduleOfJob().Cell(0, 4).value, c.stored - 1000, 1e-9) << Said() << " rounding mode " << c.mode;
  }
  // The typed decimals of the start value raise the decimals the value is rounded to.
  w().values->RoundInterestType = 2;
  Compound("10", 12, 3, "1/15/2009", "7/15/2009");
  Number(4, "1,000.0000", 0.01, kMaxAmount, kAmount);
  Compute();
  EXPECT_EQ(Result(0), "1,051.0534 $") << Said();
}

TEST_F(InterestCalculations, InterestDaysUnderEachKindOfDayCountAndTheLeapDaysUnderEvery) {
  struct Case {
    std::int32_t dayCount;
    const char* start;
    const char* end;
    const char* days;
    const char* leapDays;
    const char* value;
  };
  const Case cases[] = {
      // Act/365 NL leaves no day out when the 29 February ends the span: its interest days stay
      // 365 times its year fraction, while the leap-day count takes the end day in.
      {21, "3/1/2007", "2/29/2008", "365", "1", "1,100.00 $"}, {21, "2/1/2008", "3/1/2008", "28", "1", "1,007.34 $"},
      {0, "2/1/2008", "3/1/2008", "29", "1", "1,007.60 $"},    {3, "2/1/2008", "3/1/2008", "30", "1", "1,007.97 $"},
      {0, "3/1/2007", "2/29/2008", "365", "1", "1,100.00 $"},  {2, "1/1/2009", "1/1/2010", "365", "0", "1,100.00 $"},
  };
  for (const Case& c : cases) {
    Compound("10", 1, c.dayCount, c.start, c.end);
    Compute();
    EXPECT_EQ(Results(), (Texts{c.value, Result(1), c.days, c.leapDays})) << Said();
  }
}

TEST_F(InterestCalculations, CompoundingNeverIsSimpleInterestAndDailyCompoundsOnTheEffectiveRate) {
  struct Case {
    std::int32_t code;
    const char* value;
  };
  // Half a year on 30-day months at 10 %: 1,000 (1 + 0.1 x 0.5), 1,000 (1 + 0.1 / 365)^182.5,
  // 1,000 (1 + 0.1 / 12)^6.
  const Case cases[] = {{0, "1,050.00 $"}, {365, "1,051.26 $"}, {12, "1,051.05 $"}, {1, "1,048.81 $"}};
  for (const Case& c : cases) {
    Compound("10", c.code, 3, "1/15/2009", "7/15/2009");
    Compute();
    EXPECT_EQ(Result(0), c.value) << Said();
  }
}

TEST_F(InterestCalculations, AVariableRateWithinOnePeriodGrowsAsTheFixedRatePlusTheRateAdded) {
  // One period from 1 January 2000 to 31 December 2019 at 5 %.
  w().mainTable.startDay = {0, InterestDay(1, 1, 2000), InterestDay(1, 1, 2020)};
  w().mainTable.rate = {0, 5, 0};
  struct Case {
    std::int32_t code;
    std::int32_t dayCount;
    std::int32_t rounding;
    const char* start;
    const char* end;
  };
  const Case cases[] = {
      {1, 0, 1, "3/1/2007", "2/29/2008"},
      {12, 3, 2, "1/15/2009", "7/15/2009"},
      {0, 21, 3, "2/1/2008", "3/1/2012"},
      {365, 2, 0, "5/31/2001", "12/31/2011"},
  };
  for (const Case& c : cases) {
    w().values->RoundInterestType = c.rounding;
    Compound("6", c.code, c.dayCount, c.start, c.end);
    Compute();
    const Texts fixed = Results();
    const double fixedInterest = ScheduleOfJob().Cell(0, 4).value;
    Compound("1", c.code, c.dayCount, c.start, c.end, kVariable);
    Compute();
    EXPECT_EQ(Results(), fixed) << Said() << " rounding " << c.rounding;
    // The schedule's one row: the span's interest days and the whole interest at 5 % + 1 %.
    const calculations::Schedule s = ScheduleOfJob();
    ASSERT_EQ(s.RowCount(), 1) << Said();
    EXPECT_EQ(calculate::CountResult(s.Cell(0, 2).value).text, Result(2)) << Said();
    EXPECT_NEAR(s.Cell(0, 3).value, 6, 1e-12) << Said();
    EXPECT_NEAR(s.Cell(0, 4).value, fixedInterest, 1e-9) << Said();
  }
}

TEST_F(InterestCalculations, CompoundingNeverOverARateTableTakesEachPeriodsInterestOnTheStartValue) {
  // Three periods from 1 January 2009: 50 days at 4 %, 200 days at 5 %, 100 days at 6 %, the
  // table ending on 1 January 2010.
  const std::int32_t first = InterestDay(1, 1, 2009);
  w().mainTable.startDay = {0, first, first + 50, first + 250, InterestDay(1, 1, 2010)};
  w().mainTable.rate = {0, 4, 5, 6, 0};
  // 10,000 from 1/1/2009 to 12/17/2009 (350 days) on act/365 fixed, no margin added, each
  // period's interest rounded to the nearest cent. Compounding never is simple interest period
  // by period on the start value: 10,000 x 0.04 x 50 / 365 = 54.79, 10,000 x 0.05 x 200 / 365 =
  // 273.97, 10,000 x 0.06 x 100 / 365 = 164.38; 493.14 in all. Compounded, each period would
  // take its interest on the value grown by the periods before: 54.79 + 275.47 + 169.81 = 500.07.
  w().values->RoundInterestType = 1;
  Compound("0", 0, 0, "1/1/2009", "12/17/2009", kVariable);
  // The margin field over a table, as the fixed-or-variable pop-up sets it.
  Number(0, "0", 0, 10, kPercent);
  Number(4, "10,000.00", 0.01, kMaxAmount, kAmount);
  Compute();
  EXPECT_EQ(Results(), (Texts{"10,493.14 $", "493.14 $", "350", "0"})) << Said();
  const calculations::Schedule s = ScheduleOfJob();
  ASSERT_EQ(s.RowCount(), 3) << Said();
  const double interest[] = {54.79, 273.97, 164.38};
  for (std::int32_t row = 0; row < 3; ++row)
    EXPECT_NEAR(s.Cell(row, 4).value, interest[row], 1e-9) << Said() << " period " << row + 1;
}

TEST_F(InterestCalculations, CompoundInterestAgreesWithQuantLibsYearFractions) {
  // Codes whose year fractions are QuantLib's: the end value at 10 % compounded yearly is
  // 1,000 x 1.1^t, the interest days the actual days or 360 t.
  struct Code {
    std::int32_t code;
    const char* column;
    bool actual;
  };
  const Code codes[] = {{0, "act365f", true},    {1, "act360", true},     {2, "actactisda", true},
                        {22, "actactafb", true}, {3, "bondbasis", false}, {4, "european", false},
                        {8, "german", false},    {21, "act365nl", true}};
  const std::vector<quantlib::YearFractions>& table = quantlib::YearFractionTable();
  ASSERT_FALSE(table.empty()) << "missing quantlib_yearfractions.txt";
  auto dateText = [](long v) {
    return std::to_string(v / 100 % 100) + "/" + std::to_string(v % 100) + "/" + std::to_string(v / 10000);
  };
  int compared = 0;
  // Spans of up to 40 years at 10 % stay well within the amounts shown with two decimals.
  for (std::size_t row = 0; row < table.size() && compared < 400; ++row) {
    const quantlib::YearFractions& pair = table[row];
    const std::string line = std::to_string(pair.startText) + " " + std::to_string(pair.endText);
    // QuantLib's act/365 NL leaves out the 29 Februaries in (start, end], ours those in
    // [start, end): the two agree unless a 29 February starts or ends the span.
    const bool leapDayEnd = pair.startText % 10000 == 229 || pair.endText % 10000 == 229;
    for (const Code& c : codes) {
      if (c.code == 21 && leapDayEnd) continue;
      const double t = pair.reference.at(c.column);
      Compound("10", 1, c.code, dateText(pair.startText), dateText(pair.endText));
      Compute();
      const double expected = 1000 * std::pow(1.1, t);
      EXPECT_NEAR(OTEditNumberField::NumberOfText(Result(0)), expected, 0.0051)
          << Said() << "; QuantLib " << c.column << " " << t << " from " << line;
      const double days = c.code == 21 ? 365 * t : c.actual ? 365 * pair.reference.at("act365f") : 360 * t;
      EXPECT_EQ(Result(2), calculate::CountResult(std::round(days)))
          << Said() << "; QuantLib " << c.column << " " << t << " from " << line;
      ++compared;
    }
  }
  EXPECT_GT(compared, 300);
}

TEST_F(FactorCalculations, TheFactorsOfEachFamily) {
  struct Case {
    const char* rate;
    const char* periods;
    std::int32_t family;
    std::int32_t compounding;
    Texts expected;
  };
  const Case cases[] = {
      {"10", "10", 0, 0, {"0.385543", "2.593742", "", ""}},
      {"10", "10", 1, 0, {"0.162745", "6.144567", "0.062745", "15.937425"}},
      {"10", "10", 2, 0, {"3.725461", "22.891342", "", ""}},
      {"10", "1", 0, 1, {"0.904837", "1.105171", "", ""}},
      {"10", "1", 1, 0, {"1.100000", "0.909091", "1.000000", "1.000000"}},
      // Every factor keeps the decimals of a rate typed with 8.
      {"10.00000000", "10", 1, 0, {"0.16274539", "6.14456711", "0.06274539", "15.93742460"}},
      {"10.00000000", "10", 2, 0, {"3.72546051", "22.89134211", "", ""}},
  };
  for (const Case& c : cases) {
    Factors(c.rate, c.periods, c.family, c.compounding);
    for (std::int32_t k = 0; k < 4; ++k) w().BevelButtonResult(k).SetResult("");
    Compute();
    EXPECT_EQ(Results(), c.expected) << Said();
    EXPECT_EQ(w().scheduleJob.rowCount, std::stoi(c.periods)) << Said();
  }
}

TEST_F(FactorCalculations, WithoutTheTypedDecimalsOnlyTheGradientsAGKeepsTheRatesDecimals) {
  MGlobalsAndConstants::gPrecision[1] = false;
  Factors("10", "10", 2, 0);
  Compute();
  EXPECT_EQ(Results(), (Texts{"3.725461", "22.89", "", ""})) << Said();
  Factors("10", "10", 1, 0);
  Compute();
  EXPECT_EQ(Results(), (Texts{"0.163", "6.14", "0.0627", "15.94"})) << Said();
}

TEST_F(FactorCalculations, AFamilyOfTwoLeavesTheLastTwoFactorsOfTheUniformSeries) {
  Factors("10", "10", 1, 0);
  Compute();
  const Texts uniform = Results();
  for (const std::int32_t family : {0, 2}) {
    Factors("5", "20", family, 1);
    Compute();
    EXPECT_EQ(Result(2), uniform[2]) << Said();
    EXPECT_EQ(Result(3), uniform[3]) << Said();
    EXPECT_NE(Result(0), uniform[0]) << Said();
    EXPECT_EQ(w().scheduleJob.rowCount, 20) << Said();
  }
}

TEST_F(FactorCalculations, EveryRunRenewsTheCaptionsBeforeItWritesTheFactors) {
  for (const std::int32_t family : {0, 1, 2}) {
    for (const std::int32_t compounding : {0, 1}) {
      Factors("10", "10", family, compounding);
      for (std::int32_t k = 0; k < 4; ++k) w().BevelButtonResult(k).SetResult("");
      std::string firstAtCall = "not called";
      log.watch = [&](WMain& window, const std::string& call) {
        if (call.rfind("ChangeLabelsFactors", 0) == 0) firstAtCall = window.BevelButtonResult(0).Result();
      };
      log.Clear();
      Compute();
      log.watch = nullptr;
      const std::string call =
          "ChangeLabelsFactors(" + std::to_string(compounding) + ", " + std::to_string(family) + ")";
      EXPECT_EQ(log.Count("ChangeLabelsFactors"), 1) << Said();
      EXPECT_EQ(log.Count(call), 1) << Said();
      EXPECT_EQ(firstAtCall, "") << Said();
      EXPECT_NE(Result(0), "") << Said();
    }
  }
}

TEST_F(FactorCalculations, TheFactorsAgreeWithTheSpreadsheetsPvFvAndPmt) {
  // P/F = PV(i, n, 0, -1), F/P = FV(i, n, 0, -1), A/P = PMT(i, n, -1), P/A = PV(i, n, -1),
  // F/A = FV(i, n, -1) and A/F = 1 / F/A, all with payments at the end of the periods.
  struct Wanted {
    const char* function;
    std::int32_t family;
    std::int32_t button;
    bool inverse;
  };
  const Wanted wanted[] = {{"PV1", 0, 0, false}, {"FV1", 0, 1, false}, {"PMT", 1, 0, false},
                           {"PV", 1, 1, false},  {"FV", 1, 3, false},  {"FV", 1, 2, true}};
  const std::pair<double, const char*> rates[] = {
      {0.0001, "0.01"}, {0.001, "0.1"}, {0.01, "1"}, {0.05, "5"}, {0.1, "10"}};
  std::ifstream in(CORVEX_TEST_DATA_DIR "/finance/tvm_spreadsheet_reference.txt");
  ASSERT_TRUE(in) << "missing tvm_spreadsheet_reference.txt";
  int compared = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string fn;
    double i = 0, value = 0;
    int n = 0, type = 0;
    if (!(fields >> fn >> i >> n)) continue;
    if (fn == "PV1" || fn == "FV1")
      fields >> value;
    else if (!(fields >> type >> value) || type != 0)
      continue;
    for (const Wanted& want : wanted) {
      if (fn != want.function) continue;
      for (const auto& [rate, typed] : rates) {
        if (rate != i) continue;
        Factors(typed, std::to_string(n), want.family, 0);
        Compute();
        const std::string& text = Result(want.button);
        if (text == "Too big!") continue;
        const std::size_t point = text.find('.');
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
        const double expected = want.inverse ? 1 / value : value;
        EXPECT_NEAR(OTEditNumberField::NumberOfText(text), expected, 0.5 * std::pow(10.0, -decimals) + 1e-12 * expected)
            << Said() << " button " << want.button << "; spreadsheet: " << line;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 100);
}
