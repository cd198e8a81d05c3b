// The result texts and decimals recipes that every calculation uses, the maximum terms the
// open-ended calculations carry over, and the writer of the result buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mainwindow/calculate/calculatebench.h"
#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/calculate/resultwriter.h"
#include "mainwindow/rules/calculationhelpers.h"

namespace {

struct ResultFormats : ::testing::Test, CalculateBench {};

}  // namespace

TEST_F(ResultFormats, EachKindOfResultHasItsText) {
  using namespace calculate;
  const ResultFormat f = ResultFormatOf(w());
  // The text the button shows, and what a saved workbook keeps: the number with the format that
  // shows it the same way (thousands grouped where the text groups them), or (format "text") the
  // text.
  struct Case {
    ResultText actual;
    const char* expected;
    double number;
    const char* format;
  };
  const Case cases[] = {
      {f.Percent(0.0525, 2), "5.25 % ", 0.0525, "0.00 %"},
      {f.Amount(1234.5, 2), "1,234.50 $", 1234.5, "#,##0.00\" $\""},
      {CountResult(364.6), "365", 365, "0"},
      {FactorResult(0.123456, 4), "0.1235", 0.1235, "0.0000"},
      {UndefinedResult(" % "), "? % ", 0, "text"},
      {AboveResult(1200, 0, ""), "> 1,200", 1200, "\"> \"#,##0"},
      {AboveResult(100, 2, " % "), "> 100.00 % ", 1, "\"> \"0.00 %"},
      {BelowResult(0, 2, " % "), "< 0.00 % ", 0, "\"< \"0.00 %"},
      {InfiniteResult(" $"), "\u221E $", 0, "text"},
      {f.Pair(10, 2.5, 2), "10.00/2.50 $", 0, "text"},
      // 13 whole digits leave room for 2 decimals of the 4 asked.
      {f.Amount(1234567890123.4567, 4), "1,234,567,890,123.46 $", 1234567890123.46, "#,##0.00\" $\""},
      // 16 whole characters, the sign included: the too-big text, still with its suffix here.
      {f.Amount(-123456789012345.0, 2), "Too big! $", 0, "text"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.actual.text, c.expected);
    const bool text = std::string(c.format) == "text";
    EXPECT_EQ(c.actual.value.type, text ? ExportFormats::CellValue::Type::Text : ExportFormats::CellValue::Type::Number)
        << c.expected;
    if (text) continue;
    EXPECT_DOUBLE_EQ(c.actual.value.number, c.number) << c.expected;
    EXPECT_EQ(c.actual.value.format, c.format) << c.expected;
  }

  // Without a currency an amount has no suffix.
  w().cv->CurString = "";
  EXPECT_EQ(ResultFormatOf(w()).Amount(1, 2).text, "1.00");
}

TEST_F(ResultFormats, InputsAreReadInTheSystemsFormatAndCountsRoundToTheNearest) {
  using namespace calculate;
  Number(4, "1,234.567", 0, 1e6, kAmount);
  Number(0, "5.25", 0, 100, kPercent);
  EXPECT_DOUBLE_EQ(NumberInput(w(), 4), 1234.567);
  EXPECT_EQ(TypedDecimals(w(), 4), 3);
  EXPECT_DOUBLE_EQ(PercentInput(w(), 0), 0.0525);
  // Whole up to rounding error: truncation would lose one.
  EXPECT_EQ(NearestInt32(0.1 * 3 * 10), 3);
  EXPECT_EQ(NearestInt32(359.99999999999994), 360);
  EXPECT_EQ(NearestInt32(-2.5), -3);
  EXPECT_EQ(NearestInt32(1e12), 2147483647);

  // Decimals: typed decimals raise the result's only under the keep-input-decimals preference.
  EXPECT_EQ(AmountDecimals(w(), {4, 0}, 599.55), 2);
  EXPECT_EQ(RateDecimals(w(), 0, 0.0525), 2);
  MGlobalsAndConstants::gPrecision = {false, true, false, false};
  EXPECT_EQ(AmountDecimals(w(), {4, 0}, 599.55), 3);
  EXPECT_EQ(PercentageDecimals(w(), {4}, 0.0525), 3);
}

TEST_F(ResultFormats, TheMaximumTermFollowsThePaymentsAYearAndOtherwiseCarriesOver) {
  using namespace calculate;
  struct Case {
    std::int32_t paymentsPerYear;
    std::int32_t maxTerm;
  };
  const Case cases[] = {{1, 100},
                        {2, 200},
                        {4, 400},
                        {6, 600},
                        {12, 1200},
                        {24, 2400},
                        {26, 2600},
                        {52, 2600},
                        {360, 3600},
                        {365, 3650},
                        // Codes outside the table keep what the previous calculation left.
                        {0, 3650},
                        {999, 3650},
                        {3, 3650}};
  for (const Case& c : cases) {
    EXPECT_EQ(MaxTermCarriedOver(w(), c.paymentsPerYear), c.maxTerm) << c.paymentsPerYear << " payments a year";
    EXPECT_EQ(w().carried.MaxTerm, c.maxTerm) << c.paymentsPerYear << " payments a year";
  }
  EXPECT_EQ(rules::MaxTermFor(0, 1200), 1200);
}

TEST_F(ResultFormats, TheWriterKeepsTheButtonsLeftOpen) {
  using namespace calculate;
  WriteResults(w(), {"a", "b", "c", "d"});
  WriteResults(w(), {"1", std::nullopt, "3", std::nullopt});
  EXPECT_EQ(Results(), (std::array<std::string, 4>{"1", "b", "3", "d"}));
}
