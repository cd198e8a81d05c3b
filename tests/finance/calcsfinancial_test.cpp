/*
 * Checks the interest, annuity, gradient and series functions, mostly against closed forms written
 * beside each call and compared by CheckValues. Many functions end in a compounding type: the
 * expected values show 1 as simple interest, 2 as periodic compounding, 3 as periodic compounding
 * on a continuously derived rate and 4 as continuous throughout. A type that a function does not
 * compute goes to one process-wide handler, which RecordInvalidTypes installs and removes around
 * the calls under test.
 */
#include "finance/calcsfinancial.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "dates/daynumbers.h"
#include "platform/fakes.h"

namespace {

using namespace MCalcsFinancial;

// The actual values are computed while a table is being built, so its calls have all run before
// the first comparison.
struct ValueCase {
  const char* call;
  double actual;
  double expected;
  double tolerance;
};

// A tolerance of 0 asks for the exact value, and a NaN result fails whatever the tolerance.
void CheckValues(std::initializer_list<ValueCase> cases) {
  for (const auto& c : cases)
    EXPECT_NEAR(c.actual, c.expected, c.tolerance) << c.call << ": expected " << c.expected << ", got " << c.actual;
}

TEST(CalcsFinancialIper, RatePerPaymentPeriodByCompoundingType) {
  // The arguments are the yearly rate, compoundings a year, payments a year and the type.
  // Quarterly compounding with monthly payments spreads 3 % over three months, 1.03^(1/3) - 1;
  // half-yearly compounding with one payment gives 1.03^2 - 1 = 0.0609. Type 1 only divides, 0.12
  // / 12, so a compounding count of 0 is acceptable there.
  CheckValues({
      {"iper(0.12, 12, 12, 2)", iper(0.12, 12, 12, 2), 0.01, 1e-15},
      {"iper(0.12, 12, 1, 2)", iper(0.12, 12, 1, 2), 0.126825030131970, 1e-14},
      {"iper(0.12, 12, 12, 3)", iper(0.12, 12, 12, 3), 0.010050167084168, 1e-14},
      {"iper(0.12, 0, 12, 1)", iper(0.12, 0, 12, 1), 0.01, 1e-15},
      {"iper(0.12, 4, 12, 2)", iper(0.12, 4, 12, 2), std::pow(1.03, 1.0 / 3) - 1, 1e-15},
      {"iper(0.06, 2, 1, 2)", iper(0.06, 2, 1, 2), 0.0609, 1e-15},
  });
}

// The types the invalid-type handler was told, in order.
std::vector<std::int32_t>& ToldTypes() {
  // A static inside a function can be reached by the handler, a lambda without captures.
  static std::vector<std::int32_t> told;
  return told;
}

// Installs a handler that records what it is told, for the life of the object.
struct RecordInvalidTypes {
  RecordInvalidTypes() {
    // Emptied before the handler goes in, so entries from an earlier recorder don't count.
    ToldTypes().clear();
    SetInvalidTypeHandler([](std::int32_t type) { ToldTypes().push_back(type); });
  }
  // Leaves no handler instead of the previous one, so recorders must not be nested: the end of the
  // inner one would silence the outer.
  ~RecordInvalidTypes() { SetInvalidTypeHandler(nullptr); }
  // The destructor of a copy would remove the handler while the original still needs it.
  RecordInvalidTypes(const RecordInvalidTypes&) = delete;
  RecordInvalidTypes& operator=(const RecordInvalidTypes&) = delete;
};

// Every function that does not compute a compounding type tells the handler exactly once, with
// the type, and gives -1.
TEST(CalcsFinancialInvalidType, UnsupportedCompoundingTypeIsToldOnceAndGivesMinusOne) {
  struct Case {
    const char* call;
    // Holds the call back until the recorder is in place, unlike ValueCase, whose calls run while
    // the table is built.
    std::function<double()> run;
    int type;
  };
  // Support differs by function: type 1 works for single payments but not for uniform series, and
  // type 3 works for uniform series but not for the linear gradient.
  const Case cases[] = {
      {"iper(0.12, 12, 1, 4)", [] { return iper(0.12, 12, 1, 4); }, 4},
      {"iper(0.12, 12, 1, 0)", [] { return iper(0.12, 12, 1, 0); }, 0},
      {"factorSinglePaymentPresentValue(0.1, 2, 5)", [] { return factorSinglePaymentPresentValue(0.1, 2, 5); }, 5},
      {"factorSinglePaymentFutureValue(0.1, 2, -1)", [] { return factorSinglePaymentFutureValue(0.1, 2, -1); }, -1},
      {"factorFV(0.1, 2, 7)", [] { return factorFV(0.1, 2, 7); }, 7},
      {"factorUniformSeriesFutureValue(0.1, 3, 1)", [] { return factorUniformSeriesFutureValue(0.1, 3, 1); }, 1},
      {"factorUniformSeriesSinkingFund(0.1, 3, 1)", [] { return factorUniformSeriesSinkingFund(0.1, 3, 1); }, 1},
      {"factorUniformSeriesPresentValue(0.1, 3, 1)", [] { return factorUniformSeriesPresentValue(0.1, 3, 1); }, 1},
      {"factorUniformSeriesAmortization(0.1, 3, 1)", [] { return factorUniformSeriesAmortization(0.1, 3, 1); }, 1},
      {"factorUniformSeriesAmortization(0.1, 3, 9)", [] { return factorUniformSeriesAmortization(0.1, 3, 9); }, 9},
      {"factorLinearGradientConversion(0.1, 3, 3)", [] { return factorLinearGradientConversion(0.1, 3, 3); }, 3},
      {"factorDueDeferred(0.1, 0, 1)", [] { return factorDueDeferred(0.1, 0, 1); }, 1},
      {"factorDueDeferred(0.1, 0, 4)", [] { return factorDueDeferred(0.1, 0, 4); }, 4},
      {"factorAnnuityPresentValue(0.1, 3, 1, 3)", [] { return factorAnnuityPresentValue(0.1, 3, 1, 3); }, 3},
      {"factorAnnuityFutureValue(0.1, 3, 1, 1)", [] { return factorAnnuityFutureValue(0.1, 3, 1, 1); }, 1},
  };
  for (const auto& c : cases) {
    RecordInvalidTypes told;
    EXPECT_EQ(c.run(), -1) << c.call;
    // Comparing the whole list checks the count as well as the type; a second report would add an
    // entry.
    EXPECT_EQ(ToldTypes(), std::vector<std::int32_t>{c.type}) << c.call;
  }
}

// Without a handler the functions give their special result and nothing else happens.
TEST(CalcsFinancialInvalidType, WithoutAHandlerTheResultIsTheSame) {
  SetInvalidTypeHandler(nullptr);
  EXPECT_EQ(iper(0.12, 12, 1, 4), -1);
  EXPECT_EQ(factorFV(0.1, 2, 7), -1);
}

// Silent special results and computed types show nothing.
TEST(CalcsFinancialInvalidType, SilentResultsTellNothing) {
  RecordInvalidTypes told;
  // The geometric gradient answers a type it does not compute with a silent 0, not with -1. The
  // two -1 results below have other causes: a negative time, and a growing series that has no
  // finite sum.
  EXPECT_EQ(factorGeometricGradientPresentValue(0.05, 0.05, 10, 3), 0);
  EXPECT_EQ(factorGeometricGradientPresentValue(0.05, 0.03, 10, 9), 0);
  EXPECT_EQ(factorDueDeferred(0.1, -1, 2), -1);
  EXPECT_EQ(sumInfiniteGeometricProgression(100, 0.01), -1);
  factorUniformSeriesFutureValue(0.1, 3, 4);
  factorSinglePaymentPresentValue(0.1, 3, 1);
  EXPECT_TRUE(ToldTypes().empty());
}

TEST(CalcsFinancialFactors, SingleAndUniformSeriesByType) {
  const double e012 = std::exp(0.12);
  // At 10 % over two periods the types part: simple growth is 1 + 2 * 0.1 = 1.2, compound growth
  // 1.21 and continuous growth e^0.2. Three payments of 1 grow to 1.21 + 1.1 + 1 = 3.31; type 4
  // treats the payments as continuous too, giving (e^0.12 - 1) / 0.01 for 12 periods at 1 %.
  CheckValues({
      {"P/F(0.1, 2, 1)", factorSinglePaymentPresentValue(0.1, 2, 1), 1 / 1.2, 1e-15},
      {"P/F(0.1, 2, 2)", factorSinglePaymentPresentValue(0.1, 2, 2), 1 / 1.21, 1e-15},
      {"P/F(0.1, 2, 3)", factorSinglePaymentPresentValue(0.1, 2, 3), 1 / 1.21, 1e-15},
      {"P/F(0.1, 2, 4)", factorSinglePaymentPresentValue(0.1, 2, 4), std::exp(-0.2), 1e-15},
      {"F/P(0.1, 2.5, 1)", factorSinglePaymentFutureValue(0.1, 2.5, 1), 1.25, 1e-15},
      {"F/P(0.1, 2.5, 2)", factorSinglePaymentFutureValue(0.1, 2.5, 2), std::pow(1.1, 2.5), 1e-15},
      {"F/P(0.1, 2, 4)", factorSinglePaymentFutureValue(0.1, 2, 4), std::exp(0.2), 1e-15},
      {"factorFV(0.1, 0.5, 2)", factorFV(0.1, 0.5, 2), std::sqrt(1.1), 1e-15},
      {"F/A(0.1, 3, 2)", factorUniformSeriesFutureValue(0.1, 3, 2), 3.31, 1e-14},
      {"F/A(0.1, 3, 3)", factorUniformSeriesFutureValue(0.1, 3, 3), 3.31, 1e-14},
      {"F/A(0.01, 12, 4)", factorUniformSeriesFutureValue(0.01, 12, 4), (e012 - 1) / 0.01, 1e-12},
      {"A/F(0.1, 3, 2)", factorUniformSeriesSinkingFund(0.1, 3, 2), 1 / 3.31, 1e-15},
      {"A/F(0.01, 12, 4)", factorUniformSeriesSinkingFund(0.01, 12, 4), 0.01 / (e012 - 1), 1e-15},
      {"P/A(0.1, 3, 2)", factorUniformSeriesPresentValue(0.1, 3, 2), 2.48685199098422, 1e-13},
      {"P/A(0.01, 12, 4)", factorUniformSeriesPresentValue(0.01, 12, 4), (e012 - 1) / (0.01 * e012), 1e-12},
      {"A/P(0.1, 3, 2)", factorUniformSeriesAmortization(0.1, 3, 2), 1 / 2.48685199098422, 1e-14},
      {"A/P(0.01, 12, 4)", factorUniformSeriesAmortization(0.01, 12, 4), 0.01 * e012 / (e012 - 1), 1e-15},
  });
}

// Continuous compounding with discrete payments compounds the periodic rate e^(r/p) - 1
// discretely in all six factors. Applying e^i - 1 once more in three of them (the older
// behaviour) converted the rate twice, so a sinking-fund payment missed its target. The value
// below is the discrete A/P at 1 % for 12 periods; the doubly converted form gave
// 0.0888769534688577.
TEST(CalcsFinancialFactors, ContinuousCompoundingUsesTheDiscreteFormsOnItsPeriodicRate) {
  EXPECT_NEAR(factorUniformSeriesAmortization(0.01, 12, 3), 0.0888487886783417, 1e-15);
  for (double r : {0.01, 0.06, 0.12, 0.5})
    for (int p : {1, 4, 12, 52})
      for (int n : {1, 2, 12, 60, 360}) {
        const double i = iper(r, 0, p, 3);
        const std::string at = "i = " + std::to_string(i) + ", n = " + std::to_string(n);
        const double fp = factorSinglePaymentFutureValue(i, n, 3);
        EXPECT_NEAR(factorUniformSeriesFutureValue(i, n, 3) * factorUniformSeriesSinkingFund(i, n, 3), 1, 1e-12) << at;
        EXPECT_NEAR(factorUniformSeriesPresentValue(i, n, 3) * factorUniformSeriesAmortization(i, n, 3), 1, 1e-12)
            << at;
        // The present value carried forward n periods must equal the future value. Written as
        // ratios, the checks can share one tolerance, even where growth reaches about e^180 (r =
        // 0.5, p = 1, n = 360).
        EXPECT_NEAR(factorUniformSeriesPresentValue(i, n, 3) * fp / factorUniformSeriesFutureValue(i, n, 3), 1, 1e-12)
            << at;
        EXPECT_NEAR(factorSinglePaymentPresentValue(i, n, 3) * fp, 1, 1e-12) << at;
        // Exact equality, because type 3 must go through the same arithmetic as type 2 and not
        // merely come close.
        for (auto f : {factorUniformSeriesFutureValue, factorUniformSeriesSinkingFund, factorUniformSeriesPresentValue,
                       factorUniformSeriesAmortization})
          EXPECT_EQ(f(i, n, 3), f(i, n, 2)) << at;
      }
}

// At i = 0 the uniform series factors become 0 / 0 and the perpetuity 1 / 0. No limit is put in
// their place, so a caller has to treat a zero rate itself.
TEST(CalcsFinancialFactors, UniformSeriesAtZeroRateIsNotANumber) {
  EXPECT_TRUE(std::isnan(factorUniformSeriesFutureValue(0, 12, 2)));
  EXPECT_TRUE(std::isnan(factorUniformSeriesPresentValue(0, 12, 2)));
  EXPECT_TRUE(std::isnan(factorUniformSeriesAmortization(0, 12, 2)));
  EXPECT_TRUE(std::isinf(factorPerpetuity(0)));
}

TEST(CalcsFinancialFactors, GradientTimingAndAnnuityFactors) {
  // With growth equal to the rate, each of the ten terms is 1 / 1.05. The timing t in
  // factorDueDeferred gives (1 + i)^(1 - t): 1.1 for t = 0, 1 for t = 1 and 1 / 1.21 for t = 3.
  // The annuity present value scales by it, 2.48685 * 1.1 = 2.73554, but takes t = -2 like t = 1.
  CheckValues({
      {"geometric(0.05, 0.05, 10, 2)", factorGeometricGradientPresentValue(0.05, 0.05, 10, 2), 10 / 1.05, 1e-14},
      {"geometric(0.1, 0.05, 3, 2)", factorGeometricGradientPresentValue(0.1, 0.05, 3, 2),
       1 / 1.1 + 1.05 / 1.21 + 1.1025 / 1.331, 1e-14},
      {"A/G(0.1, 1, 2)", factorLinearGradientConversion(0.1, 1, 2), 1, 0},
      {"A/G(0.1, 5, 2)", factorLinearGradientConversion(0.1, 5, 2), 1.810125960, 1e-9},
      {"due(0.1, 0, 2)", factorDueDeferred(0.1, 0, 2), 1.1, 1e-15},
      {"due(0.1, 1, 3)", factorDueDeferred(0.1, 1, 3), 1, 0},
      {"due(0.1, 3, 2)", factorDueDeferred(0.1, 3, 2), 1 / 1.21, 1e-15},
      {"annuityPV(0.1, 3, 1, 2)", factorAnnuityPresentValue(0.1, 3, 1, 2), 2.48685199, 1e-8},
      {"annuityPV(0.1, 3, 0, 2)", factorAnnuityPresentValue(0.1, 3, 0, 2), 2.73553719, 1e-8},
      {"annuityPV(0.1, 3, 3, 2)", factorAnnuityPresentValue(0.1, 3, 3, 2), 2.05524958, 1e-8},
      {"annuityPV(0.1, 3, -2, 2)", factorAnnuityPresentValue(0.1, 3, -2, 2), 2.48685199, 1e-8},
      {"annuityFV(0.1, 3, 0, 2)", factorAnnuityFutureValue(0.1, 3, 0, 2), 3.31, 1e-14},
      {"annuityFV(0.1, 3, 5, 2)", factorAnnuityFutureValue(0.1, 3, 5, 2), 3.31, 1e-14},
  });
  EXPECT_EQ(factorDueDeferred(0.1, -1, 2), -1);
}

// Rates whose seven-digit texts agree count as equal, where the general formula cancels.
TEST(CalcsFinancialFactors, GeometricGradientComparesTheRatesAsTexts) {
  // Both rates read 5.000000e-02, so the result is n / (1 + i), with the first rate unrounded as
  // the next line shows. 0.0500001 reads 5.000010e-02 and takes the general formula.
  EXPECT_EQ(factorGeometricGradientPresentValue(0.05, 0.05 + 1e-10, 10, 2), 10 / 1.05);
  EXPECT_EQ(factorGeometricGradientPresentValue(0.0500000001, 0.05, 10, 2), 10 / (1 + 0.0500000001));
  const double apart = factorGeometricGradientPresentValue(0.05, 0.0500001, 10, 2);
  EXPECT_NE(apart, 10 / 1.05);
  EXPECT_NEAR(apart, 10 / 1.05, 1e-4);
}

TEST(CalcsFinancialSeries, PaymentSeriesAndPerpetuity) {
  // The fifth linear payment is 100 + 4 * 10 = 140, and the five sum to 5 * (100 + 140) / 2 = 600.
  // The successive prepaid factor for 5 and 3 equals the first-interest factor for the 2 periods
  // between them. The last rate is a monthly one found over 24 months, times 12.
  CheckValues({
      {"nthLinear(100, 10, 5)", nthPaymentLinearGradient(100, 10, 5), 140, 0},
      {"nthGeometric(100, 0.1, 3)", nthPaymentGeometricProgression(100, 0.1, 3), 121, 1e-12},
      {"sumLinear(100, 10, 5)", sumFiniteLinearProgression(100, 10, 5), 600, 0},
      {"sumGeometric(100, 0, 5)", sumFiniteGeometricProgression(100, 0, 5), 500, 0},
      {"sumGeometric(100, 0.1, 3)", sumFiniteGeometricProgression(100, 0.1, 3), 331, 1e-11},
      {"sumInfinite(100, -0.2)", sumInfiniteGeometricProgression(100, -0.2), 500, 1e-12},
      {"sumInfinite(100, 0.01)", sumInfiniteGeometricProgression(100, 0.01), -1, 0},
      {"perpetuity(0.04)", factorPerpetuity(0.04), 25, 1e-13},
      {"prepaidFirst(0.1, 2)", factorPrepaidFirstInterest(0.1, 2), (1 - 1 / 1.21) / 1.1, 1e-15},
      {"prepaidSuccessive(0.1, 5, 3)", factorPrepaidSuccessiveInterest(0.1, 5, 3), (1 - 1 / 1.21) / 1.1, 1e-15},
      {"capitalized(0.1, 1000, 100, 50, 2)", equipmentCapitalizedCost(0.1, 1000, 100, 50, 2), 1000 + 900 / 0.21 + 500,
       1e-10},
      {"rateSinglePayment(100, 121, 1, 2)", rateSinglePayment(100, 121, 1, 2), 0.1, 1e-14},
      {"rateSinglePayment(100, 121, 12, 2)", rateSinglePayment(100, 121, 12, 2), 12 * (std::pow(1.21, 1.0 / 24) - 1),
       1e-14},
  });
}

TEST(CalcsFinancialSeries, AmountGrownBetweenTwoDates) {
  platform::FakeServices fakes;
  RecordInvalidTypes told;
  using D = MDaycount::DayCount;
  const int s = MDates::DaynumberFromDayMonthYear(15, 3, 2009);
  const int leap = MDates::DaynumberFromDayMonthYear(1, 1, 2008);
  // Simple interest for 90 days on act/360 adds 0.08 * 90 / 360 = 2 %, giving 1020. The 184 days
  // from 15 March to 15 September count as 180 in 30/360, half a year, so two quarters at 2 %
  // compound. Act/act takes the 366 days of 2008 as exactly one year, hence 1100.
  CheckValues({
      {"simple, act/365 F, 365 days", interestDatesFixedCompound(1000, 0.1, 0, s, s + 365, D::kAct365Fixed), 1100,
       1e-9},
      {"yearly, act/365 F, 365 days", interestDatesFixedCompound(1000, 0.1, 1, s, s + 365, D::kAct365Fixed), 1100,
       1e-9},
      {"monthly, act/365 F, 365 days", interestDatesFixedCompound(1000, 0.1, 12, s, s + 365, D::kAct365Fixed),
       1000 * std::pow(1 + 0.1 / 12, 12), 1e-9},
      {"simple, act/360, 90 days", interestDatesFixedCompound(1000, 0.08, 0, s, s + 90, D::kAct360), 1020, 1e-9},
      {"quarterly, 30/360, half a year", interestDatesFixedCompound(1000, 0.08, 4, s, s + 184, D::k30360),
       1000 * 1.02 * 1.02, 1e-9},
      // Every frequency but 0 compounds, 999 as 999 times a year.
      {"999 a year, act/365 F, 365 days", interestDatesFixedCompound(1000, 0.1, 999, s, s + 365, D::kAct365Fixed),
       1000 * std::pow(1 + 0.1 / 999, 999), 1e-8},
      {"yearly, act/act, a leap year", interestDatesFixedCompound(1000, 0.1, 1, leap, leap + 366, D::kActAct), 1100,
       1e-9},
      {"same day", interestDatesFixedCompound(1000, 0.1, 12, s, s, D::kAct365Fixed), 1000, 0},
  });
  EXPECT_TRUE(ToldTypes().empty());
}

TEST(CalcsFinancialSeries, RuleOf78) {
  // Period k of n bears n - k + 1 parts out of 1 + 2 + ... + n; for 12 periods the sum is 12 * 13
  // / 2 = 78.
  EXPECT_DOUBLE_EQ(fractionRuleOf78(1, 12), 12.0 / 78);
  EXPECT_DOUBLE_EQ(fractionRuleOf78(12, 12), 1.0 / 78);
  double total = 0;
  for (int k = 1; k <= 360; ++k) total += fractionRuleOf78(k, 360);
  EXPECT_NEAR(total, 1, 1e-13);
  // n (n + 1) passes the 32-bit range from n = 46341 on; the shares must stay right there.
  for (int n : {46340, 46341, 100000, 2147483647}) {
    const double sum = static_cast<double>(n) * (static_cast<double>(n) + 1) / 2;
    EXPECT_DOUBLE_EQ(fractionRuleOf78(1, n), n / sum) << "n = " << n;
    EXPECT_DOUBLE_EQ(fractionRuleOf78(n, n), 1 / sum) << "n = " << n;
    EXPECT_GT(fractionRuleOf78(1, n), 0) << "n = " << n;
  }
}

}  // namespace

namespace {

// The factor decides equality of the rates by their seven-digit texts; here the texts are written
// out for every pair, near and across the bounds of the last digit, and the factor must follow.
TEST(CalcsFinancialFactors, GeometricGradientFollowsTheTextsExactly) {
  // Six digits after the leading one make seven. The conversion ignores the locale and writes no
  // terminating zero, so r.ptr marks the end of the text.
  auto text = [](double x) {
    char buffer[32];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 6);
    return std::string(buffer, r.ptr);
  };
  std::mt19937_64 random(20091);
  std::uniform_real_distribution<double> unit(0, 1);
  int same = 0;
  int different = 0;
  for (int k = 0; k < 20000; ++k) {
    // Rates from 1e-6 to 10, either sign for the growth, the second within a few units of the
    // seventh digit of the first, or on a bound of it.
    const double i = std::pow(10.0, -6 + 7 * unit(random));
    // One unit of the seventh digit of i: for 0.05 the exponent is -2 and the unit 1e-8.
    const double digit = std::pow(10.0, std::floor(std::log10(i)) - 6);
    double g = i + (unit(random) * 6 - 3) * digit;
    // Every fourth g lies half a unit between two texts, where the last digit can round either
    // way.
    if (k % 4 == 0) g = (std::round(i / digit) + 0.5) * digit;
    if (k % 8 == 1) g = std::nextafter(g, 0.0);
    if (k % 16 == 3) g = -g;
    const bool textsEqual = text(i) == text(g);
    // The comparison below is exact, so this has to keep the form of the function's own
    // arithmetic; an algebraically equal rewrite could differ in the last bit.
    const double expected = textsEqual ? 7 / (1 + i) : (1 - std::pow((1 + g) / (1 + i), 7)) / (i - g);
    const double actual = MCalcsFinancial::factorGeometricGradientPresentValue(i, g, 7, 2);
    ASSERT_EQ(actual, expected) << "i " << text(i) << " (" << i << "), g " << text(g) << " (" << g << ")";
    (textsEqual ? same : different) += 1;
  }
  // Just below the start of a decade, where the last digit below 1.000000 is a tenth as wide.
  for (double i : {1e-5, 0.01, 0.1, 1.0, 10.0})
    for (int t = -40; t <= 40; ++t) {
      // Just below a power of ten the last digit is worth 1e-7 of i, so the text changes at i * (1
      // - 5e-8), reached at t = 0. The loop walks 4e-9 of i to either side.
      const double g = i * (1 - 5e-8 + t * 1e-10);
      // The neighbouring doubles on both sides show up a bound that is off by a single step.
      for (double h : {g, std::nextafter(g, 0.0), std::nextafter(g, 1e9)}) {
        const bool textsEqual = text(i) == text(h);
        const double expected = textsEqual ? 7 / (1 + i) : (1 - std::pow((1 + h) / (1 + i), 7)) / (i - h);
        ASSERT_EQ(MCalcsFinancial::factorGeometricGradientPresentValue(i, h, 7, 2), expected)
            << "i " << text(i) << ", g " << text(h) << " (" << h << ")";
        (textsEqual ? same : different) += 1;
      }
    }
  // Of the 20000 + 5 * 81 * 3 = 21215 comparisons, both formulas must get a real share; otherwise
  // the test could pass having tried only one.
  EXPECT_GT(same, 3000);
  EXPECT_GT(different, 3000);
}

}  // namespace
