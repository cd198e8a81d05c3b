// The samples of the preferences window: the precision try-out grid, the copy-format samples
// and the percentage sample, each with the system's separators as they are and swapped.
#include <gtest/gtest.h>

#include <string>

#include "currencies/currencystrings.h"
#include "currencies/mcurrencies.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "prefs/prefssamples.h"
#include "prefs/prefstest.h"
#include "texts/localizedstring.h"
#include "widgets/systemseparators.h"

namespace {

namespace G = MGlobalsAndConstants;
namespace C = MCurrencies;
namespace S = MPrefsSamples;

// The test currency list: 1 no currency, 6 CHF without a symbol, 15 EUR with "€".
constexpr std::int32_t kNoCurrency = 1, kFranc = 6, kEuro = 15;

// The expected texts are written with a point for decimals and a comma for thousands; with the
// separators swapped the two trade places.
struct Separators {
  const char* decimal;
  const char* thousands;
};

// Each TEST_P below runs twice, once for each Separators value, so a sample that ignores the
// system's separators fails in the swapped run.
class PrefsSamples : public ::testing::TestWithParam<Separators> {
protected:
  // The Env member is built before SetUp runs, so the start-up defaults are already in place. The
  // fake separators must be set before SetupNumberFormattingFromSystem, which takes them over into
  // the formatting module.
  void SetUp() override {
    env.fakes.numberFormat.decimal = GetParam().decimal;
    env.fakes.numberFormat.thousands = GetParam().thousands;
    MNumberFormatting::SetupNumberFormattingFromSystem();
    C::SetupCurrencyStrings(env.currencies);
    texts::SetCurrentLanguage("en");
    C::gCurrency = kEuro;
  }
  // Puts the point and comma back and has the formatting module read them again, so swapped
  // separators do not reach a later test. The fakes are still alive here, as env is destroyed only
  // after TearDown.
  void TearDown() override {
    env.fakes.numberFormat.decimal = ".";
    env.fakes.numberFormat.thousands = ",";
    MNumberFormatting::SetupNumberFormattingFromSystem();
  }

  std::string Local(std::string text) const {
    if (std::string(GetParam().decimal) == ".") return text;
    // Both characters are exchanged in one pass: "1,234.56" becomes "1.234,56". Two replacements
    // in a row would turn both into the same character.
    for (char& c : text) c = c == '.' ? ',' : c == ',' ? '.' : c;
    return text;
  }

  // Decimals shown in a text: the characters after the decimal separator.
  int DecimalsOf(const std::string& text) const {
    // Counts everything after the separator, so it suits bare numbers without a unit: in "0.00123"
    // the separator is at 1 and the size is 7, which gives 5.
    const auto at = text.find(GetParam().decimal);
    return at == std::string::npos ? 0 : static_cast<int>(text.size() - at - 1);
  }

  prefstest::Env env;
};

TEST_P(PrefsSamples, TryoutColumnsUseTheirDecimals) {
  // Default preferences: minimum significant digits on with 3 digits, input override on.
  struct Case {
    bool significantDigits;
    std::int32_t input;
    int rounded[5], digits[5], override[5];
  };
  // The last column expects the greater of the digits column and the input's decimals. With input
  // 4, a row showing 5 decimals keeps 5 and one showing 2 goes up to 4; with input 0 the digits
  // column stands unchanged.
  const Case cases[] = {
      {true, 4, {2, 2, 2, 2, 2}, {5, 4, 3, 2, 2}, {5, 4, 4, 4, 4}},
      {false, 4, {2, 2, 2, 2, 2}, {2, 1, 2, 2, 2}, {4, 4, 4, 4, 4}},
      {true, 6, {2, 2, 2, 2, 2}, {5, 4, 3, 2, 2}, {6, 6, 6, 6, 6}},
      {true, 0, {2, 2, 2, 2, 2}, {5, 4, 3, 2, 2}, {5, 4, 3, 2, 2}},
  };
  for (const auto& c : cases) {
    // Element 0 switches the minimum significant digits. It is a global that outlasts each pass,
    // so every case sets it.
    G::gPrecision[0] = c.significantDigits;
    const S::TryoutGrid grid = S::PrecisionTryout(S::kTryoutValues, c.input);
    for (size_t r = 0; r < 5; ++r) {
      const auto& row = grid.text[r];
      const std::string where = "row " + std::to_string(r) + ", digits " + (c.significantDigits ? "on" : "off") +
                                ", input " + std::to_string(c.input) + ": " + row[1] + " | " + row[2] + " | " + row[3];
      EXPECT_EQ(DecimalsOf(row[1]), c.rounded[r]) << where;
      EXPECT_EQ(DecimalsOf(row[2]), c.digits[r]) << where;
      EXPECT_EQ(DecimalsOf(row[3]), c.override[r]) << where;
    }
  }
}

TEST_P(PrefsSamples, TryoutTexts) {
  const S::TryoutGrid grid = S::PrecisionTryout(S::kTryoutValues, 4);
  // With both settings on and input 4, 0.12345 goes from "0.123" to "0.1235" and 12.345 is filled
  // up to "12.3450", while "0.00123" already has more decimals and stays.
  const std::array<std::array<const char*, 4>, 5> expected = {{
      {"0.0012345", "0.00", "0.00123", "0.00123"},
      {"0.012345", "0.01", "0.0123", "0.0123"},
      {"0.12345", "0.12", "0.123", "0.1235"},
      {"1.2345", "1.23", "1.23", "1.2345"},
      {"12.345", "12.35", "12.35", "12.3450"},
  }};
  for (size_t r = 0; r < 5; ++r)
    for (size_t c = 0; c < 4; ++c) EXPECT_EQ(grid.text[r][c], Local(expected[r][c])) << "row " << r << " column " << c;
  EXPECT_TRUE(grid.digitsActive);
  EXPECT_TRUE(grid.overrideActive);
}

TEST_P(PrefsSamples, OverrideOffMakesColumnFourColumnThree) {
  G::gPrecision[1] = false;
  // Input 6 is more than the decimals of any row in column three, so an override still at work
  // would make the columns differ.
  const S::TryoutGrid grid = S::PrecisionTryout(S::kTryoutValues, 6);
  EXPECT_FALSE(grid.overrideActive);
  for (const auto& row : grid.text) EXPECT_EQ(row[3], row[2]);
}

TEST_P(PrefsSamples, SampleRoundingZeroShowsWholeNumbers) {
  // The rounded column takes its decimals from the current currency, which SetUp made the euro.
  C::gCurrencyRounding[kEuro] = 0;
  const S::TryoutGrid grid = S::PrecisionTryout(S::kTryoutValues, 4);
  EXPECT_EQ(grid.text[3][1], "1");
  EXPECT_EQ(grid.text[4][1], "12");
}

TEST_P(PrefsSamples, CopyFormats) {
  G::gPercentageRounding = 4;
  // The index is the format number. Format 3 writes the rate as a fraction, which needs two
  // decimals more than the percentage: 12.3456 % is 0.123456.
  const std::pair<const char*, const char*> expected[] = {
      {"1,234.56", "12.3456"},
      {"1,234.56 €", "12.3456 %"},
      {"€ 1,234.56", "% 12.3456"},
      {"Present value: 1,234.56", "Effective annual rate: 0.123456"},
      {"Present value: 1,234.56 €", "Effective annual rate: 12.3456 %"},
      {"Present value: € 1,234.56", "Effective annual rate: % 12.3456"},
  };
  for (int format = 0; format < 6; ++format) {
    const auto samples = S::CopyFormatSamples(format, env.currencies);
    ASSERT_TRUE(samples) << format;
    EXPECT_EQ(samples->amount, Local(expected[format].first)) << "format " << format;
    EXPECT_EQ(samples->rate, Local(expected[format].second)) << "format " << format;
  }
  // 6 and -1 lie just outside the valid formats 0 to 5 and must give no samples.
  EXPECT_FALSE(S::CopyFormatSamples(6, env.currencies));
  EXPECT_FALSE(S::CopyFormatSamples(-1, env.currencies));
}

TEST_P(PrefsSamples, AmountUnitOfTheCurrency) {
  struct Case {
    std::int32_t currency;
    const char* unit;
  };
  // The symbol comes first, then the code for a currency without one; the other three numbers fall
  // back on USD.
  const Case cases[] = {{kEuro, "€"}, {kFranc, "CHF"}, {kNoCurrency, "USD"}, {184, "USD"}, {0, "USD"}};
  for (const auto& c : cases) {
    C::gCurrency = c.currency;
    EXPECT_EQ(S::AmountUnit(env.currencies), c.unit) << "currency " << c.currency;
  }
  C::gCurrency = kFranc;
  // Formats 0 and 3 are left out because they show the amount without a unit.
  for (int format : {1, 2, 4, 5})
    EXPECT_NE(S::CopyFormatSamples(format, env.currencies)->amount.find("CHF"), std::string::npos) << format;
}

TEST_P(PrefsSamples, NoPercentageDecimals) {
  G::gPercentageRounding = 0;
  EXPECT_EQ(S::PercentageSample(), "1 %");
  // Even with no percentage decimals the fraction keeps two, so 12 % still reads 0.12.
  EXPECT_EQ(S::CopyFormatSamples(3, env.currencies)->rate, Local("Effective annual rate: 0.12"));
  EXPECT_EQ(S::CopyFormatSamples(1, env.currencies)->rate, "12 %");
  // Changing the rounding within the test shows that the sample follows the present value.
  G::gPercentageRounding = 4;
  EXPECT_EQ(S::PercentageSample(), Local("1.2346 %"));
}

TEST_P(PrefsSamples, PopupRows) {
  const auto inputs = S::TryoutInputRows();
  // Row n shows n decimals, with zeros after the digits of 1.23 run out. The loop runs over the
  // returned rows, so a new row needs an entry here.
  const char* expected[] = {"1", "1.2", "1.23", "1.230", "1.2300", "1.23000", "1.230000"};
  for (size_t n = 0; n < inputs.size(); ++n) EXPECT_EQ(inputs[n], Local(expected[n])) << n;
  const auto formats = S::CopyFormatRows();
  EXPECT_EQ(formats[0], "<result>");
  EXPECT_EQ(formats[5], "<label> <iso/sym/pct> <result>");
}

// The suffix Point or Comma names each run. The decimal is wrapped in a std::string so that the
// text is compared, not the pointer.
INSTANTIATE_TEST_SUITE_P(SystemSeparators, PrefsSamples, ::testing::Values(Separators{".", ","}, Separators{",", "."}),
                         [](const auto& info) { return std::string(info.param.decimal) == "." ? "Point" : "Comma"; });

}  // namespace
