// The Black-Scholes option prices and implied volatility on the calculation bench. The expected
// prices are the textbook values of the at-the-money case (r 5 %, T 1, S = K = 100, sigma 20 %);
// the table test compares a grid of prices with the closed formula evaluated here with the exact
// normal distribution (the engine uses a polynomial approximation good to 7.5e-8).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "calculations/options.h"
#include "mainwindow/calculate/calculatebench.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/form/mminmax.h"
#include "widgets/oteditnumberfield.h"

namespace {

using Texts = std::array<std::string, 4>;

constexpr std::int32_t kCall = 0;
constexpr std::int32_t kPut = 1;

struct OptionCalculations : ::testing::Test, CalculateBench {
  // The preference defaults: 3 significant digits, typed decimals kept, 4 percentage decimals.
  OptionCalculations() {
    MGlobalsAndConstants::gPrecision = {true, true, false, false};
    MGlobalsAndConstants::gPercentageRounding = 4;
  }
  // Rate, term, stock price, dividend yield, strike, then the volatility (48) or the option's
  // price (56), with the limits the window gives them.
  void Market(std::int32_t id, const std::string& r, const std::string& T, const std::string& S, const std::string& q,
              const std::string& K, const std::string& last) {
    Calculation(id);
    Number(0, r, 0, 100, kPercent);
    Number(1, T, 0.001, 10, kAmount);
    Number(2, S, 0.01, MMinMax::gMaxAmt, kAmount);
    Number(3, q, 0, 100, kPercent);
    Number(4, K, 0.01, MMinMax::gMaxAmt, kAmount);
    if (id == Calc::BSOptionPricing)
      Number(5, last, 0.01, 100, kPercent);
    else
      Number(5, last, 0.01, MMinMax::gMaxAmt, kAmount);
  }
  void Pricing(const std::string& q, const std::string& K = "100", const std::string& S = "100") {
    Market(Calc::BSOptionPricing, "5", "1", S, q, K, "20");
  }
  void ImpliedVolatility(std::int32_t callPut, const std::string& price, const std::string& S = "100") {
    w().values->OptionCallPut = callPut;
    Market(Calc::BSImpliedVolatility, "5", "1", S, "0", "100", price);
  }
};

std::int32_t DecimalsOf(const std::string& text) {
  const auto point = text.find('.');
  const auto end = text.find(' ');
  return point == std::string::npos ? 0 : static_cast<std::int32_t>(end - point - 1);
}

// The call and the put with the exact normal distribution function.
std::array<double, 2> ClosedForm(double r, double T, double S, double K, double sigma, double q) {
  const auto N = [](double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); };
  const double d1 = (std::log(S / K) + T * (r - q + sigma * sigma / 2)) / (sigma * std::sqrt(T));
  const double d2 = d1 - sigma * std::sqrt(T);
  return {S * std::exp(-q * T) * N(d1) - K * std::exp(-r * T) * N(d2),
          K * std::exp(-r * T) * N(-d2) - S * std::exp(-q * T) * N(-d1)};
}

}  // namespace

TEST_F(OptionCalculations, CallAndPutPrices) {
  struct Case {
    const char* q;
    Texts expected;
  };
  for (const Case& c :
       {Case{"0", {"10.450576 $", "5.573518 $", "", ""}}, Case{"3", {"8.652526 $", "6.730915 $", "", ""}}}) {
    Pricing(c.q);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe();
  }
}

TEST_F(OptionCalculations, TheStrikeAndTheYieldSetTheDecimalsTheStockPriceDoesNot) {
  struct Case {
    const char* what;
    const char* q;
    const char* K;
    const char* S;
    std::int32_t decimals;
  };
  for (const Case& c : {Case{"strike", "0", "100.00000000", "100", 8}, Case{"yield", "0.00000000", "100", "100", 8},
                        Case{"stock price", "0", "100", "100.00000000", 6}}) {
    Pricing(c.q, c.K, c.S);
    Compute();
    EXPECT_EQ(DecimalsOf(Result(0)), c.decimals) << c.what << ": " << Describe();
    EXPECT_EQ(DecimalsOf(Result(1)), c.decimals) << c.what << ": " << Describe();
    EXPECT_NEAR(OTEditNumberField::NumberOfText(Result(0)), 10.450576, 5e-7) << c.what << ": " << Describe();
  }
  // Without the keep-input-decimals preference only the significant digits count.
  MGlobalsAndConstants::gPrecision = {true, false, false, false};
  Pricing("0", "100.00000000");
  Compute();
  EXPECT_EQ(Results(), (Texts{"10.45 $", "5.57 $", "", ""})) << Describe();
}

TEST_F(OptionCalculations, APutThatComesOutJustBelowZeroShowsNoSign) {
  // Deep in the money for the call: the put's two terms cancel to about -5e-15.
  Market(Calc::BSOptionPricing, "10", "1", "200", "0", "100", "10");
  Compute();
  calculations::OptionTerms t;
  t.riskFreeRate = 0.1;
  t.years = 1;
  t.stockPrice = 200;
  t.strike = 100;
  t.volatility = 0.1;
  ASSERT_LT(calculations::BSOptionPricing(t).put, 0) << "the case no longer produces a negative put";
  EXPECT_EQ(Result(1).find('-'), std::string::npos) << Describe();
  EXPECT_EQ(Result(1).substr(0, 4), "0.00") << Describe();
}

TEST_F(OptionCalculations, EachPricingBindsItsOwnGreeksToTheDetails) {
  Pricing("0");
  Compute();
  ASSERT_TRUE(w().scheduleJob.For(Calc::BSOptionPricing));
  const calculations::Schedule first = ScheduleOfJob();
  ASSERT_EQ(first.RowCount(), 5);
  EXPECT_EQ(w().scheduleJob.rowCount, 5) << "the job counts the rows it shows";
  EXPECT_NEAR(first.Cell(0, 1).value, 0.636831, 1e-6) << "the call's delta N(d1) with d1 = 0.35";
  Pricing("3");
  Compute();
  EXPECT_NE(ScheduleOfJob().Cell(0, 1).value, first.Cell(0, 1).value) << "the dividend yield lowers the delta";

  // The implied volatility only searches: it binds no schedule of its own.
  ImpliedVolatility(kCall, "10.450576");
  Compute();
  EXPECT_FALSE(w().scheduleJob.For(Calc::BSImpliedVolatility));
}

TEST_F(OptionCalculations, ImpliedVolatility) {
  struct Case {
    std::int32_t callPut;
    const char* price;
    const char* expected;
  };
  for (const Case& c : {Case{kCall, "10.450576", "20.0000 % "}, Case{kCall, "150", "> 500.0000 % "},
                        Case{kPut, "5.573518", "20.0000 % "}}) {
    ImpliedVolatility(c.callPut, c.price);
    // The caption step hides button 0; the calculation leaves it alone.
    w().BevelButtonResult(0).SetResult("untouched");
    Compute();
    EXPECT_EQ(Results(), (Texts{"untouched", c.expected, "", ""})) << Describe();
  }
  ImpliedVolatility(kPut, "5.573518");
  Compute();
  EXPECT_NEAR(OTEditNumberField::NumberOfText(Result(1)), 20, 1e-4) << Describe();
}

TEST_F(OptionCalculations, PricesAgreeWithTheClosedFormAndGiveBackTheirVolatility) {
  int compared = 0;
  for (const char* r : {"0", "5"}) {
    for (const char* q : {"0", "3"}) {
      for (const char* T : {"0.25", "2"}) {
        for (const char* K : {"80", "100", "120"}) {
          for (const char* sigma : {"10", "40"}) {
            Market(Calc::BSOptionPricing, r, T, "100", q, K, sigma);
            Compute();
            const auto number = [](const char* text) { return OTEditNumberField::NumberOfText(text); };
            const auto expected =
                ClosedForm(number(r) / 100, number(T), 100, number(K), number(sigma) / 100, number(q) / 100);
            const std::string call = Result(0);
            EXPECT_NEAR(OTEditNumberField::NumberOfText(call), expected[0], 2e-5) << Describe();
            EXPECT_NEAR(OTEditNumberField::NumberOfText(Result(1)), expected[1], 2e-5) << Describe();
            ++compared;
            if (std::string(K) != "100") continue;
            w().values->OptionCallPut = kCall;
            Market(Calc::BSImpliedVolatility, r, T, "100", q, K, call.substr(0, call.find(' ')));
            Compute();
            EXPECT_NEAR(number(Result(1).c_str()), number(sigma), 1e-4) << Describe();
          }
        }
      }
    }
  }
  EXPECT_EQ(compared, 48);
}
