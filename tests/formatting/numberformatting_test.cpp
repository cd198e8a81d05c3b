// Number texts, decimals and rounding. Expected values are worked out by hand from the rules in
// formatting/numberformatting.h; the property test compares with an independent rounding in long
// double arithmetic.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "base/utf8.h"
#include "formatting/currencyrounding.h"
#include "formatting/globalsandconstants.h"
#include "formatting/maskformat.h"
#include "formatting/numberformatting.h"
#include "formatting/standardstrings.h"
#include "platform/fakes.h"
#include "texts/localizedstring.h"
#include "texts/locmessage.h"

using namespace MNumberFormatting;
namespace G = MGlobalsAndConstants;

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Installs fake services and keeps every setting the formatting reads or writes, restoring them
// after the test.
class NumberFormattingTest : public ::testing::Test {
protected:
  // The list fills Saved by position, so its order must be that of the struct's fields. Saving has
  // to come before Separators, which already overwrites several of these globals.
  void SetUp() override {
    saved_ = {G::gDecSep,
              G::gThouSep,
              G::gSameDecThouSep,
              G::gDecimalsChoices,
              G::gPercentageRounding,
              G::gPrecision,
              G::gPrecisionDigits,
              MCurrencies::gCurrency,
              MCurrencies::gCurrencyRounding};
    Separators(".", ",");
  }
  // Every global in Saved goes back, because the tests write them directly and a later test would
  // otherwise start from the changed values.
  void TearDown() override {
    G::gDecSep = saved_.decSep;
    G::gThouSep = saved_.thouSep;
    G::gSameDecThouSep = saved_.same;
    G::gDecimalsChoices = saved_.choices;
    G::gPercentageRounding = saved_.pct;
    G::gPrecision = saved_.precision;
    G::gPrecisionDigits = saved_.digits;
    MCurrencies::gCurrency = saved_.currency;
    MCurrencies::gCurrencyRounding = saved_.rounding;
  }
  // The system's separators, then the start-up set-up that reads them.
  void Separators(std::string decimal, std::string thousands) {
    SetSystemSeparators({std::move(decimal), std::move(thousands)});
    SetupNumberFormatting();
  }
  // Makes the given currency current and sets its decimals. at() throws for an index outside the
  // rounding table, so a test of such an index must set gCurrency itself.
  void Currency(int index, int decimals) {
    MCurrencies::gCurrency = index;
    MCurrencies::gCurrencyRounding.at(index) = decimals;
  }

  // GoogleTest builds a new fixture object for each test, so the fakes exist before SetUp runs and
  // last for that one test.
  platform::FakeServices fakes;

private:
  // A plain aggregate filled by position in SetUp: a new setting needs a field here, an entry at
  // the same place there and a line in TearDown.
  struct Saved {
    std::string decSep, thouSep;
    bool same;
    std::array<std::string, 10> choices;
    std::int32_t pct;
    std::array<bool, 4> precision;
    std::int32_t digits;
    std::int32_t currency;
    std::vector<std::int32_t> rounding;
  } saved_;
};

// Counts below 0 act as 0 and counts above 15 as 15. With no decimals the mask ends after the
// grouping comma and has no point.
TEST_F(NumberFormattingTest, DecimalsFormatClampsToNoneAndFifteen) {
  struct Case {
    int n;
    std::string mask;
  } cases[] = {
      {-3, "-#,"}, {0, "-#,"}, {1, "-#,.0"}, {2, "-#,.00"}, {15, "-#,.000000000000000"}, {20, "-#,.000000000000000"}};
  for (const auto& c : cases) EXPECT_EQ(DecimalsFormat(c.n), c.mask) << "n = " << c.n;
}

TEST_F(NumberFormattingTest, MasksTheProgramReliesOn) {
  struct Case {
    double x;
    std::string mask, text;
  } cases[] = {
      {12, "#", "12"},
      {-12, "#", "-12"},
      {0, "#", "0"},
      {1234567, "#", "1234567"},
      {1234.5678, "-#,", "1,235"},
      {-1234567.891, "-#,.00", "-1,234,567.89"},
      {0.5, "-#,.000", "0.500"},
      {0.125, "#.##########", "0.125"},
      {2, "#.##########", "2"},
      {1.0 / 3, "#.##########", "0.3333333333"},
      {1, ".", "."},
      {1000, "#,###", "1,000"},
      {999.9996, "-#,.000", "1,000.000"},
      {12, "0000", "0012"},
      // Year/month/day texts: every place from the first "0" to the point shows a digit.
      {5, "000#", "0005"},
      {2008, "000#", "2008"},
      {12345, "000#", "12345"},
      {7, "0#", "07"},
      {12, "0#", "12"},
      {7, "#0", "7"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.x, c.mask), c.text) << "Format(" << c.x << ", \"" << c.mask << "\")";
}

// The integer part, minus sign included, and the decimals share 15 places; decimals are cut first,
// and 16 integer places give the too-big text. Rounding follows the number as typed: 2.675 gives
// 2.68 although its double lies just below the half. Yet 43053793223332.546875 must end in .5,
// where rounding its shortest form, ending in .55, would give .6.
TEST_F(NumberFormattingTest, FormatDoubleWPWithPointAndComma) {
  const std::string tooBig = LocMessage::TooBig();
  struct Case {
    double x;
    int n;
    std::string text;
  } cases[] = {
      {1234.5678, 2, "1,234.57"},
      {-1234.4, 0, "-1,234"},
      {1e15, 2, tooBig},                                // 16 integer digits
      {999999999999999, 2, "999,999,999,999,999"},      // 15 digits leave no decimals
      {123456789012.345678, 6, "123,456,789,012.346"},  // 12 digits: 3 decimals
      {1234567890123.456, 6, "1,234,567,890,123.46"},   // 13 digits: 2 decimals
      {-99999999999999.4, 2, "-99,999,999,999,999"},    // 14 digits and the sign
      {-99999999999999.6, 2, tooBig},                   // rounds to -100000000000000
      {999999999999999.6, 0, tooBig},
      {0.5, 2, "0.50"},
      {-0.001, 2, "0.00"},  // no minus sign on a shown zero
      {-0.4, 0, "0"},
      {-2.5, 0, "-3"},  // halves away from zero
      {0.125, 2, "0.13"},
      {2.675, 2, "2.68"},  // as typed, not as stored in binary
      {1.005, 2, "1.01"},
      {43053793223332.546875, 10, "43,053,793,223,332.5"},  // its shortest form is ...332.55
      {5, -2, "5"},
      {123, 20, "123.000000000000"},   // 3 + 12 digits
      {1e-7, 15, "0.00000010000000"},  // "0" counts as one integer digit
      {0, 0, "0"},
      {kInf, 2, "\u221E"},
      {-kInf, 2, "-\u221E"},
      {kNaN, 2, "\u221E"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatDoubleWP(c.x, c.n), c.text) << "FormatDoubleWP(" << c.x << ", " << c.n << ")";
}

TEST_F(NumberFormattingTest, FormatDoubleWPWithCommaAndPoint) {
  Separators(",", ".");
  EXPECT_EQ(FormatDoubleWP(1234.5678, 2), "1.234,57");
  EXPECT_EQ(FormatDoubleWP(-1234567.891, 1), "-1.234.567,9");
  EXPECT_EQ(FormatDoubleWP(0.25, 3), "0,250");
  EXPECT_EQ(G::gDecSep, ",");
  EXPECT_EQ(G::gThouSep, ".");
  EXPECT_FALSE(G::gSameDecThouSep);
  // The set-up also rebuilds the texts of the decimals choices with the current decimal separator;
  // entry i shows i decimals.
  const std::array<std::string, 10> choices{"1",       "0,1",      "0,01",      "0,001",      "0,0001",
                                            "0,00001", "0,000001", "0,0000001", "0,00000001", "0,000000001"};
  EXPECT_EQ(G::gDecimalsChoices, choices);
}

TEST_F(NumberFormattingTest, SeparatorsOfSeveralBytesAreWholeCharacters) {
  // This separator takes three bytes in UTF-8. Code that kept or inserted just one byte of it
  // would produce broken text.
  Separators(",", "\u202F");  // narrow no-break space
  EXPECT_EQ(FormatDoubleWP(1234567.5, 1), "1\u202F234\u202F567,5");
  EXPECT_EQ(G::gThouSep, "\u202F");
}

TEST_F(NumberFormattingTest, SystemWithoutGroupingKeepsTheLastThousandsSeparator) {
  // The first set-up on a system that groups nothing leaves the separator empty.
  G::gThouSep.clear();
  Separators(".", "");
  EXPECT_EQ(G::gThouSep, "");
  EXPECT_EQ(FormatDoubleWP(1234567.5, 1), "1234567.5");

  Separators(".", "'");
  EXPECT_EQ(G::gThouSep, "'");
  // An empty system separator does not overwrite the stored "'", but the number below is still
  // written without groups. The stored separator alone therefore does not tell whether texts are
  // grouped.
  Separators(",", "");
  EXPECT_EQ(G::gThouSep, "'");
  EXPECT_EQ(G::gDecSep, ",");
  EXPECT_EQ(FormatDoubleWP(1234.5, 1), "1234,5");
}

TEST_F(NumberFormattingTest, SameSeparatorsAreNoticed) {
  Separators(".", ".");
  EXPECT_TRUE(G::gSameDecThouSep);
  // The flag must be worked out anew at each set-up; one that was only ever switched on would stay
  // true here.
  Separators(",", ".");
  EXPECT_FALSE(G::gSameDecThouSep);
}

TEST_F(NumberFormattingTest, TooBigTextFollowsTheLanguage) {
  texts::SetTranslations("de", {{"LocMessage.TooBig", "Zu groß!"}});
  texts::SetCurrentLanguage("de");
  // The text is built while German is current, and the language and translations are put back
  // before the check. Rounded, -1e15 has 16 digits, one more than fits.
  const std::string text = FormatDoubleWP(-1e15, 0);
  texts::SetCurrentLanguage("en");
  texts::ClearTranslations();
  EXPECT_EQ(text, "Zu groß!");
}

TEST_F(NumberFormattingTest, CurrencyAndPercentageDecimals) {
  Currency(5, 3);
  EXPECT_EQ(FormatDoubleWD(1234.56789), "1,234.568");
  // Thirteen integer digits leave room for two decimals, although the currency asks for three.
  EXPECT_EQ(FormatDoubleWD(1234567890123.456), "1,234,567,890,123.46");  // capped at 15 digits
  Currency(5, 0);
  EXPECT_EQ(FormatDoubleWD(1234.56789), "1,235");
  EXPECT_EQ(PrecisionCur(), 0);
  // Set directly, as the Currency helper would throw for this index. PrecisionCur must answer 0
  // for a currency without an entry.
  MCurrencies::gCurrency = 9999;  // outside the table
  EXPECT_EQ(PrecisionCur(), 0);

  G::gPercentageRounding = 4;
  EXPECT_EQ(FormatPct(12.3456789), "12.3457");
  G::gPercentageRounding = 1;
  EXPECT_EQ(FormatPct(12.3456789), "12.3");
  EXPECT_EQ(FormatPct(1e16), LocMessage::TooBig());
}

// PrecisionInput counts the digits after the current decimal separator, PrecisionInputPoint those
// after a point whatever the settings. With comma decimals, "1.234" thus has no decimals for the
// first and three for the second. A separator with nothing behind it counts as none.
TEST_F(NumberFormattingTest, DecimalsOfTypedAndStoredNumbers) {
  EXPECT_EQ(PrecisionInput("12.345"), 3);
  EXPECT_EQ(PrecisionInput("12"), 0);
  EXPECT_EQ(PrecisionInput("12."), 0);
  EXPECT_EQ(PrecisionInput("1,234.5"), 1);
  EXPECT_EQ(PrecisionInputPoint("1,234.56"), 2);
  Separators(",", ".");
  EXPECT_EQ(PrecisionInput("12,5"), 1);
  EXPECT_EQ(PrecisionInput("1.234"), 0);
  EXPECT_EQ(PrecisionInputPoint("1.234"), 3);  // files always use the point

  // At most ten decimals are looked at: 1/3 gives 10, and 1e-11 vanishes and gives 0. The noise in
  // 0.1 + 0.2, which shows only at the 17th decimal, is dropped as well, leaving 1. Infinity gives
  // 0.
  struct Case {
    double x;
    int decimals;
  } cases[] = {{0.125, 3}, {2, 0}, {-7.5, 1}, {1.0 / 3, 10}, {1e-11, 0}, {0.1 + 0.2, 1}, {1234567.25, 2}, {kInf, 0}};
  for (const auto& c : cases) EXPECT_EQ(PrecisionValue(c.x), c.decimals) << "PrecisionValue(" << c.x << ")";
}

// The result is the larger of k + 3 and a base, where k is the largest exponent with |x| below
// 10^-k. For 0.05, k is 1, as 0.05 < 0.1 but not < 0.01, so 1 + 3 = 4 beats the base 2. For 12345,
// k is -5, and the base wins over -2. The kind picks the base: 0 the currency's decimals, 1 the
// percentage's, others here 0.
TEST_F(NumberFormattingTest, SignificantDigitsRule) {
  G::gPrecision = {true, true, false, false};
  G::gPrecisionDigits = 3;
  G::gPercentageRounding = 2;
  Currency(3, 2);
  struct Case {
    double x;
    int kind, decimals;
  } cases[] = {
      {0.05, 1, 4},                                                 // 0.0500
      {-0.05, 1, 4},  {0.0000123, 2, 7}, {0.5, 2, 3}, {0.1, 2, 3},  // 0.1 is not below 10^-1
      {5, 2, 2},                                                    // larger of -1 + 3 and base 0
      {5, 0, 2},      {12345, 1, 2},                                // the base wins
      {12345, 7, 0},  {0, 1, 2},                                    // zero gives the base
      {1e-20, 2, 17},                                               // 10^-14 is the smallest power looked at
      {1e16, 2, 3},                                                 // no power qualifies: k = 0
  };
  for (const auto& c : cases)
    EXPECT_EQ(PrecisionOutput(c.x, c.kind), c.decimals) << "PrecisionOutput(" << c.x << ", " << c.kind << ")";

  // Without the significant digits, below 0.1 the base is not consulted.
  G::gPrecision[0] = false;
  // Raised to 6 so that the base can be told from k: 0.05 gives its k of 1, while 5 gives the
  // base.
  G::gPercentageRounding = 6;
  EXPECT_EQ(PrecisionOutput(0.05, 1), 1);
  EXPECT_EQ(PrecisionOutput(5, 1), 6);
}

// PrecisionFinal starts from the PrecisionOutput rule. When the second flag is set, the input's
// decimals can raise that result but never lower it: with a percentage base of 4, an input with 6
// decimals gives 6 and one with 1 decimal stays at 4.
TEST_F(NumberFormattingTest, FinalDecimalsFollowTheTwoPrecisionFlags) {
  G::gPrecisionDigits = 3;
  G::gPercentageRounding = 4;
  Currency(3, 2);
  // {use significant digits, use input decimals} -> PrecisionFinal
  struct Case {
    bool digits, input;
    double x;
    int inputDecimals, kind, expected;
  } cases[] = {
      {true, true, 5, 4, 2, 4},  // the input's decimals win over 2
      {true, true, 5, 1, 2, 2},   {true, false, 5, 4, 2, 2},        {false, true, 5, 1, 1, 4},  // percentage base 4
      {false, true, 5, 6, 1, 6},  {false, false, 5, 6, 0, 2},                                   // currency base
      {false, false, 5, 6, 9, 0}, {true, true, 0.0000123, 0, 0, 7},
  };
  for (const auto& c : cases) {
    // Only the first two flags matter to these cases; the other two stay off. They are set anew
    // for each case, so the order of the rows has no effect.
    G::gPrecision = {c.digits, c.input, false, false};
    EXPECT_EQ(PrecisionFinal(c.x, c.inputDecimals, c.kind), c.expected)
        << "PrecisionFinal(" << c.x << ", " << c.inputDecimals << ", " << c.kind << ") with flags " << c.digits
        << c.input;
  }
}

// kUp goes towards plus infinity and kDown towards minus infinity, so -2.349 rounds up to -2.34.
// Noise from scaling must not count as a remainder: a bare ceil of 235.00000000000003 would turn
// 2.35 into 2.36, and a bare floor of 28.999999999999996 would turn 0.29 into 0.28.
TEST_F(NumberFormattingTest, RoundValueByMode) {
  using M = RoundingMode;
  struct Case {
    double x;
    int n;
    M mode;
    double expected;
  } cases[] = {
      {2.341, 2, M::kUp, 2.35},
      {-2.349, 2, M::kUp, -2.34},
      {2.349, 2, M::kDown, 2.34},
      {-2.341, 2, M::kDown, -2.35},
      {2.349, 2, M::kNone, 2.349},
      {2.345, 2, M::kNearest, 2.35},
      {-2.345, 2, M::kNearest, -2.35},
      {1.005, 2, M::kNearest, 1.01},  // 1.005 * 100 is 100.49999999999999 in binary
      {2.35, 2, M::kUp, 2.35},        // 2.35 * 100 is 235.00000000000003
      {0.29, 2, M::kDown, 0.29},      // 0.29 * 100 is 28.999999999999996
      {0.1 + 0.2, 2, M::kUp, 0.3},
      {2.5, 0, M::kNearest, 3},
      {1234.56789, 9, M::kNearest, 1234.56789},
      {2.4, -1, M::kUp, 3},                            // fewer than no decimals count as none
      {0.123456789012, 12, M::kNearest, 0.123456789},  // at most 9 decimals
  };
  for (const auto& c : cases) {
    const std::optional<double> rounded = RoundValue(c.x, c.n, c.mode);
    // Must stop the test when there is no value, because the next check dereferences the optional,
    // which is undefined for an empty one.
    ASSERT_TRUE(rounded.has_value()) << "RoundValue(" << c.x << ", " << c.n << ", mode " << static_cast<int>(c.mode)
                                     << ") gave no value";
    EXPECT_DOUBLE_EQ(*rounded, c.expected)
        << "RoundValue(" << c.x << ", " << c.n << ", mode " << static_cast<int>(c.mode) << ")";
  }
  // NaN is a value here, not a missing one. It is tested with isnan because NaN never equals
  // itself.
  const std::optional<double> nan = RoundValue(kNaN, 2, M::kNearest);
  EXPECT_TRUE(nan.has_value() && std::isnan(*nan));
  EXPECT_EQ(RoundValue(kInf, 2, M::kUp), kInf);
}

// A document may hold a rounding code no pop-up offers: the answer says there is no rounding rather
// than passing a figure off as rounded.
TEST_F(NumberFormattingTest, RoundValueOfAnUnknownModeHasNoValue) {
  // The unknown code decides before the number does: even 0 and infinity, which no rounding would
  // change, must come back without a value.
  struct Case {
    double x;
    int n;
    std::int32_t code;
  } cases[] = {{2.349, 2, 4}, {2.349, 2, 7}, {2.349, 2, -1}, {0, 0, 999}, {kInf, 2, 5}};
  for (const auto& c : cases) {
    const std::optional<double> rounded = RoundValue(c.x, c.n, RoundingMode{c.code});
    EXPECT_FALSE(rounded.has_value()) << "RoundValue(" << c.x << ", " << c.n << ", code " << c.code << ") gave "
                                      << rounded.value_or(0);
  }
}

// Negative counts round to the left of the point, so 1234.5 at -2 gives 1200. RoundValue differs
// here, since it treats them as no decimals.
TEST_F(NumberFormattingTest, PrecisionRoundHalvesAwayFromZero) {
  struct Case {
    double x;
    int n;
    double expected;
  } cases[] = {{1.005, 2, 1.01}, {2.344, 2, 2.34}, {1234.5, 0, 1235}, {-0.125, 2, -0.13}, {1234.5, -2, 1200}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(PrecisionRound(c.x, c.n), c.expected) << "PrecisionRound(" << c.x << ", " << c.n << ")";
}

TEST_F(NumberFormattingTest, StandardStringsAreSingleCharacters) {
  EXPECT_EQ(StandardStrings::sCR(), "\r");
  // Length counts characters, not bytes; the infinity sign takes three bytes in UTF-8, so size()
  // would not do.
  EXPECT_EQ(platform::utf8::Length(StandardStrings::sINF()), 1);
  EXPECT_EQ(StandardStrings::sINF(), "\u221E");
}

TEST_F(NumberFormattingTest, TheProcessLocaleChangesNothing) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied at once, because later setlocale calls may overwrite the string that the pointer refers
  // to.
  const std::string keep = previous ? previous : "C";
  bool switched = false;
  // setlocale returns null and changes nothing for a locale that is not installed, so the loop
  // stops at the first one it can switch to.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
    if (std::setlocale(LC_ALL, name)) {
      switched = true;
      break;
    }
  // Both results are taken while the foreign locale is active. The old locale is restored before
  // the skip and the checks, since GTEST_SKIP leaves the function and would otherwise carry the
  // locale into later tests.
  const std::string text = FormatDoubleWP(1234.5678, 2);
  const std::optional<double> rounded = RoundValue(2.341, 2, RoundingMode::kUp);
  std::setlocale(LC_ALL, keep.c_str());
  if (!switched) GTEST_SKIP() << "no comma-decimal locale installed";
  EXPECT_EQ(text, "1,234.57");
  EXPECT_DOUBLE_EQ(rounded.value_or(0), 2.35);
}

// The property: for random values and decimals, the text has at most 15 digits, groups its
// integer digits in threes, shows min(n, 15 - L) decimals, and reads back as the value rounded
// to those decimals. The reference rounding is long double arithmetic, independent of the
// formatter's decimal-digit rounding; values within the representation error of a half are only
// checked against the half-unit bound.
struct Parsed {
  // Stays false until the whole text has been read. After an early return the other fields hold
  // only what was counted so far.
  bool ok = false;
  double value = 0;
  int decimals = 0;
  // Digits on both sides of the decimal separator, the figure that is limited to 15.
  int digits = 0;
};

// Reads a formatted number strictly, from left to right: sign, grouped integer digits, then the
// optional decimals. A breach of the form returns with ok false and the reason in `why`. The
// thousands separator must not be empty if numbers have more than three integer digits, because
// ungrouped digits count as one overlong first group.
Parsed ParseBack(const std::string& text, const std::string& dec, const std::string& thou, std::string& why) {
  Parsed p;
  // The same number without grouping and with a point, the form that from_chars reads under any
  // locale.
  std::string plain;
  size_t i = 0;
  if (text.compare(0, 1, "-") == 0) {
    plain += '-';
    i = 1;
  }
  // One digit count per group. A separator opens a new group at 0, so a text ending in a separator
  // leaves an empty group and is refused.
  std::vector<int> groups{0};
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    plain += text[i++];
    ++groups.back();
    ++p.digits;
    if (!thou.empty() && text.compare(i, thou.size(), thou) == 0) {
      i += thou.size();
      groups.push_back(0);
    }
  }
  // The comma operator sets the reason and then returns p, whose ok is still false. Passing this
  // check also means that `plain` holds a digit, which the access to plain[first] relies on.
  if (groups.size() == 0 || groups[0] < 1 || groups[0] > 3) return why = "bad first group", p;
  for (size_t g = 1; g < groups.size(); ++g)
    if (groups[g] != 3) return why = "bad group", p;
  const size_t first = plain[0] == '-' ? 1 : 0;
  // At this point only integer digits have been counted, so "0.50" passes with one digit while
  // "05" is refused.
  if (p.digits > 1 && plain[first] == '0') return why = "leading zero", p;
  if (i < text.size()) {
    if (text.compare(i, dec.size(), dec) != 0) return why = "no decimal separator", p;
    i += dec.size();
    plain += '.';
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      plain += text[i++];
      ++p.decimals;
      ++p.digits;
    }
    if (p.decimals == 0) return why = "separator without decimals", p;
  }
  if (i != text.size()) return why = "stray characters", p;
  auto res = std::from_chars(plain.data(), plain.data() + plain.size(), p.value);
  // from_chars also reports success when it stops early, so the end pointer has to be checked too.
  p.ok = res.ec == std::errc() && res.ptr == plain.data() + plain.size();
  if (!p.ok) why = "unreadable";
  return p;
}

// The separators passed in must be those that the fixture has just set up. The function returns
// void because the ASSERT macros need that; the first failure ends the remaining trials.
void CheckProperty(const std::string& dec, const std::string& thou) {
  // A fixed seed makes each run with the same standard library draw the same numbers, so a failure
  // can be repeated.
  std::mt19937_64 random(20261214);
  // Magnitudes run from 1e-8 to 1e17, past the 15-digit limit, so that the too-big branch is
  // reached as well.
  std::uniform_real_distribution<double> exponent(-8, 17);
  std::uniform_int_distribution<int> decimals(0, 16);
  std::uniform_int_distribution<int> kind(0, 3);
  int tooBig = 0, checked = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    const int n = decimals(random);
    double x = std::pow(10.0, exponent(random));
    // About a quarter each become negative, whole, or a half at two decimals; the rest stay as
    // drawn. For the half, 1.237 becomes (123 + 0.5) / 100 = 1.235.
    switch (kind(random)) {
      case 0: x = -x; break;
      case 1: x = std::round(x); break;
      case 2: x = (std::floor(x * 100) + 0.5) / 100; break;  // a half at 2 decimals
      default: break;
    }
    const std::string text = FormatDoubleWP(x, n);
    const std::string where = "FormatDoubleWP(" + std::to_string(x) + ", " + std::to_string(n) + ") = \"" + text + "\"";

    // The integer length as the mask "#" writes the rounded value, sign included.
    const int length = static_cast<int>(Format(std::round(x), "#").size());
    if (length >= 16) {
      ASSERT_EQ(text, LocMessage::TooBig()) << where;
      ++tooBig;
      continue;
    }
    std::string why;
    const Parsed p = ParseBack(text, dec, thou, why);
    ASSERT_TRUE(p.ok) << where << ": " << why;
    // The decimals that fit: a length of 13 with n = 6 leaves 15 - 13 = 2.
    const int d = std::min(n, 15 - length);
    ASSERT_EQ(p.decimals, d) << where;
    ASSERT_LE(p.digits, 15) << where;

    const long double scale = std::pow(10.0L, d);
    const long double scaled = static_cast<long double>(x) * scale;
    const long double fraction = std::fabs(scaled - std::trunc(scaled));
    // Half a unit of the last shown decimal, plus two spacings between neighbouring doubles at x
    // for representation error. At d = 2 that is 0.005 and a trace more.
    const double bound = 0.5 * std::pow(10.0, -d) + 2 * std::fabs(std::nextafter(x, kInf) - x);
    ASSERT_LE(std::fabs(p.value - x), bound) << where;
    // Within the representation error of a half, either neighbour is right.
    const long double ambiguity = 4.0L * std::fabs(std::nextafter(x, kInf) - x) * scale + 1e-9L;
    // For 1.235 at two decimals the scaled value is about 123.5 and its fraction about 0.5, so
    // only the bound above applies. At one decimal the fraction is about 0.35 and the exact
    // comparison runs.
    if (std::fabs(fraction - 0.5L) > ambiguity) {
      // Rounding and division stay in long double, and the result is narrowed to double once, at
      // the end.
      const double expected = static_cast<double>(std::round(scaled) / scale);
      ASSERT_DOUBLE_EQ(p.value, expected) << where;
      ++checked;
    }
  }
  // Both minimums show that the branches really ran. Exponents from 15 to 17 are 2/25 of the
  // range, so about 1,600 of the 20,000 trials should be too big.
  EXPECT_GT(tooBig, 100);
  EXPECT_GT(checked, 10000);
}

TEST_F(NumberFormattingTest, TextsReadBackAsTheRoundedValueWithPointAndComma) {
  Separators(".", ",");
  CheckProperty(".", ",");
}

// The same seed gives the same numbers as in the test above, so a failure in this one alone points
// to the handling of the separators.
TEST_F(NumberFormattingTest, TextsReadBackAsTheRoundedValueWithCommaAndPoint) {
  Separators(",", ".");
  CheckProperty(",", ".");
}

}  // namespace
