// The rate conversions and the rate finder on the calculation bench. The expected texts are
// worked out from the rate formulas: (1 + r/m)^m - 1, e^r - 1, (r - f) / (1 + f) and
// m ((F/P)^(1/(m t)) - 1).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "mainwindow/calculate/calculatebench.h"
#include "mainwindow/calculationids.h"
#include "texts/locmessage.h"

namespace {

using Texts = std::array<std::string, 4>;

struct RateCalculations : ::testing::Test, CalculateBench {
  // Rates show four decimals at least.
  RateCalculations() { MGlobalsAndConstants::gPercentageRounding = 4; }
  ~RateCalculations() override { MGlobalsAndConstants::gPercentageRounding = saved; }
  std::int32_t saved = MGlobalsAndConstants::gPercentageRounding;

  void Rate(std::int32_t id, const std::string& rate, std::int32_t compounding, std::int32_t other = 0) {
    Calculation(id);
    Number(0, rate, id == Calc::PeriodicToAnnualRates ? 0.0001 : 0.01, 100, kPercent);
    Periods(0, compounding);
    if (other != 0) Periods(1, other);
  }
  void Inflation(const std::string& rate, const std::string& tax, const std::string& inflation) {
    Calculation(Calc::Inflation);
    Number(0, rate, 0.01, 100, kPercent);
    Number(1, tax, 0, 100, kPercent);
    Number(2, inflation, 0, 100, kPercent);
  }
  // paymentType 0: field 4 the present value, field 5 the future value; 1 with valueType 0:
  // field 4 the future value, field 5 the payment.
  void FindRate(std::int32_t paymentType, std::int32_t valueType, std::int32_t compounding, std::int32_t periods,
                const std::string& years, const std::string& first, const std::string& second) {
    Calculation(Calc::FindRate);
    w().values->FindRatePaymentType = paymentType;
    w().values->FindValueType = valueType;
    w().values->DurationType = 0;
    Periods(0, compounding);
    Periods(1, periods);
    Number(3, years, 1, 100, kCount, true);
    Number(4, first, 0.01, 1e13, kAmount);
    Number(5, second, 0.01, 1e13, kAmount);
  }
};

}  // namespace

TEST_F(RateCalculations, EffectiveAndEquivalentRates) {
  struct Case {
    std::int32_t id;
    const char* rate;
    std::int32_t compounding, other;
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{Calc::EffectiveRates, "12", 12, 0, "12.6825 % ", "1.0000 % "},
                        Case{Calc::EffectiveRates, "12", 999, 0, "12.7497 % ", "? % "},
                        Case{Calc::EquivalentRates, "12", 12, 12, "12.0000 % ", "1.0000 % "},
                        Case{Calc::EquivalentRates, "12", 12, 4, "12.1204 % ", "3.0301 % "},
                        // e^(0.12 / 12) - 1.
                        Case{Calc::EquivalentRates, "12", 999, 12, "12.0602 % ", "1.0050 % "}}) {
    Rate(c.id, c.rate, c.compounding, c.other);
    Compute();
    EXPECT_EQ(Result(0), c.first) << Describe();
    EXPECT_EQ(Result(1), c.second) << Describe();
  }
}

TEST_F(RateCalculations, APeriodicRateAsAnnualRates) {
  Rate(Calc::PeriodicToAnnualRates, "10", 12);
  Compute();
  EXPECT_EQ(Result(0), "120.0000 % ") << Describe();
  EXPECT_EQ(Result(1), "213.8428 % ") << Describe();

  // 36,500 % nominal: no effective rate; the nominal rate keeps the rate decimals.
  Rate(Calc::PeriodicToAnnualRates, "100", 365);
  Compute();
  EXPECT_EQ(Result(0), "36,500.0000 % ") << Describe();
  EXPECT_EQ(Result(1), LocMessage::TooBig()) << Describe();
}

TEST_F(RateCalculations, RealRatesAfterInflationAndTax) {
  struct Case {
    const char* rate;
    const char* tax;
    const char* inflation;
    Texts expected;
  };
  for (const Case& c : {Case{"10", "30", "3", {"7.0000 % ", "", "6.7961 % ", "3.8835 % "}},
                        Case{"10", "0", "3", {"10.0000 % ", "", "6.7961 % ", "6.7961 % "}},
                        Case{"10", "30", "0", {"7.0000 % ", "", "10.0000 % ", "7.0000 % "}}}) {
    Inflation(c.rate, c.tax, c.inflation);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe();
  }
}

TEST_F(RateCalculations, TheRateThatLinksTheValues) {
  struct Case {
    std::int32_t paymentType;
    const char* first;
    const char* second;
    const char* expected;
  };
  // 2^(1/10) - 1; then 10 payments of 100.00 that make 1,000.00 and 900.00.
  for (const Case& c : {Case{0, "100", "200", "7.1773 % "}, Case{1, "1,000.00", "100.00", "0.0000 % "},
                        Case{1, "900.00", "100.00", "? % "}}) {
    FindRate(c.paymentType, 0, 1, 1, "10", c.first, c.second);
    Compute();
    EXPECT_EQ(Result(0), c.expected) << Describe();
    EXPECT_EQ(Result(1), c.expected) << Describe();
  }
}

TEST_F(RateCalculations, TheRateAtWhichPaymentsAreWorthThePresentValue) {
  // Field 4 holds the present value, field 5 the payment: 10 annual payments of 100.00 are worth
  // 700.00 at 7.0728 % (computed by bisection on the discounted payments).
  FindRate(1, 1, 1, 1, "10", "700.00", "100.00");
  Compute();
  EXPECT_EQ(Result(0), "7.0728 % ") << Describe();
  EXPECT_EQ(Result(1), "7.0728 % ") << Describe();
}
