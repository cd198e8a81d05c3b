/*
 * Checks that a bond price is written as a whole number and a fraction in eighths, with the whole
 * part grouped by the system's thousands separator. The separators are global, so the fixture sets
 * known ones before each test and puts the old ones back afterwards.
 */
#include "finance/bondquote.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formatting/globalsandconstants.h"
#include "formatting/maskformat.h"
#include "formatting/numberformatting.h"
#include "platform/fakes.h"

namespace {

namespace G = MGlobalsAndConstants;

class BondQuoteTest : public ::testing::Test {
protected:
  void SetUp() override {
    MNumberFormatting::SetSystemSeparators({".", ","});
    MNumberFormatting::SetDecSep();
  }
  void TearDown() override {
    G::gDecSep = decSep_;
    G::gThouSep = thouSep_;
    G::gSameDecThouSep = same_;
  }
  platform::FakeServices fakes;

private:
  // These initialisers run when the fixture is constructed, before SetUp, and so catch the
  // separators as they were.
  std::string decSep_ = G::gDecSep;
  std::string thouSep_ = G::gThouSep;
  bool same_ = G::gSameDecThouSep;
};

// The price is rounded to the nearest eighth and the fraction reduced: 102.3 * 8 = 818.4 gives
// 818, that is 102 2/8 or 102 1/4, while 99.95 rounds up to 100 and shows no fraction.
TEST_F(BondQuoteTest, PriceInEighths) {
  struct Case {
    double price;
    const char* quote;
  } cases[] = {
      {101.25, "101 1/4"}, {99.375, "99 3/8"},  {99.95, "100"},     {100.04, "100"},    {1234.5, "1,234 1/2"},
      {98.125, "98 1/8"},  {97.75, "97 3/4"},   {96.625, "96 5/8"}, {95.875, "95 7/8"}, {100, "100"},
      {102.3, "102 1/4"},  {102.32, "102 3/8"}, {0.1, "0 1/8"},
  };
  for (const auto& c : cases) EXPECT_EQ(MCalcsFinancial::bondQuote(c.price), c.quote) << "price " << c.price;
}

TEST_F(BondQuoteTest, SeparatorsOfTheSystem) {
  MNumberFormatting::SetSystemSeparators({",", "."});
  MNumberFormatting::SetDecSep();
  EXPECT_EQ(MCalcsFinancial::bondQuote(12345.5), "12.345 1/2");
}

// Prices beyond the integer range saturate instead of wrapping around.
TEST_F(BondQuoteTest, HugeAndUndefinedPricesStayDefined) {
  // Only the start is compared; the space after the number shows that a fraction still follows.
  EXPECT_EQ(MCalcsFinancial::bondQuote(1e12).rfind("2,147,483,647 ", 0), 0u) << MCalcsFinancial::bondQuote(1e12);
  EXPECT_EQ(MCalcsFinancial::bondQuote(std::nan("")), "0");
}

}  // namespace
