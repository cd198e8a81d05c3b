// The Greeks' schedule of a priced option against the textbook Black-Scholes Greeks with a
// continuous dividend yield q (Hull, Options, Futures and Other Derivatives, ch. 19):
//   delta_c = e^-qT N(d1), delta_p = e^-qT (N(d1) - 1), gamma = e^-qT n(d1) / (S sigma sqrt T),
//   vega = S e^-qT n(d1) sqrt T, theta_c = -S e^-qT n(d1) sigma / (2 sqrt T) - r K e^-rT N(d2)
//   + q S e^-qT N(d1), theta_p = ... + r K e^-rT N(-d2) - q S e^-qT N(-d1),
//   rho_c = K T e^-rT N(d2), rho_p = -K T e^-rT N(-d2),
// evaluated apart from the program (python3, with the exact normal distribution); the rows show
// vega and rho per point, theta per day. The valuation's normal distribution is the
// Abramowitz-Stegun polynomial (error below 7.5e-8), hence the tolerance.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "calculations/options.h"
#include "calculations/optionschedules.h"

namespace optionschedules_test {

using calculations::CellKind;

TEST(OptionGreeksSchedule, TheGreeksAgreeWithTheTextbookFormulas) {
  struct Case {
    double stock, strike, rate, dividend, volatility, years;
    // Delta, gamma, vega, theta, rho: call and put.
    std::array<std::array<double, 2>, 5> greeks;
  };
  const Case cases[] = {
      {100,
       100,
       0.05,
       0,
       0.2,
       1,
       {{{0.6368306511756191, -0.3631693488243809},
         {0.018762017345846895, 0.018762017345846895},
         {0.3752403469169379, 0.3752403469169379},
         {-0.01757267820941972, -0.004542138147766099},
         {0.5323248154537634, -0.4189046090469506}}}},
      {50,
       55,
       0.04,
       0.02,
       0.3,
       0.5,
       {{{0.3797639735726478, -0.6102858601765202},
         {0.035641314437213134, 0.035641314437213134},
         {0.13365492913954924, 0.13365492913954924},
         {-0.011750674874792862, -0.00855509337472247},
         {0.0823890535856958, -0.1871655815736619}}}},
  };
  const char* names[] = {"Delta", "Gamma", "Vega", "Theta", "Rho"};
  for (const Case& c : cases) {
    calculations::OptionTerms t;
    t.stockPrice = c.stock;
    t.strike = c.strike;
    t.riskFreeRate = c.rate;
    t.dividendYield = c.dividend;
    t.volatility = c.volatility;
    t.years = c.years;
    const calculations::Schedule s = calculations::OptionGreeksSchedule(calculations::BSOptionPricing(t).valuation);
    ASSERT_EQ(s.RowCount(), 5);
    for (std::int32_t row = 0; row < 5; ++row) {
      const std::string what =
          std::string(names[row]) + " at S " + std::to_string(c.stock) + ", q " + std::to_string(c.dividend);
      EXPECT_EQ(s.TextOf(s.Cell(row, 0)), names[row]) << what;
      for (std::int32_t k = 0; k < 2; ++k) {
        const calculations::ScheduleCell& cell = s.Cell(row, k + 1);
        EXPECT_EQ(cell.kind, CellKind::Factor) << what;
        EXPECT_EQ(cell.decimals, 9) << what;
        EXPECT_NEAR(cell.value, c.greeks[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)], 1e-7)
            << what << (k == 0 ? ", call" : ", put");
      }
    }
  }
}

}  // namespace optionschedules_test
