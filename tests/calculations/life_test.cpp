// The life calculations with no window, on two small tables.
//
// The six-age table (lx 1,000, 950, 880, 760, 500, 150) at 6 %: the expected values are the
// textbook commutation columns, D(k) = v^k l(k), N(k) the sum of D from k, C(k) = v^(k+1) d(k)
// and M(k) the sum of C from k, computed in exact rational arithmetic with Python's fractions
// and written to 17 digits: nEx = D(X)/D(x); the annuity-due of 1 a year in m instalments from s
// for n years (N(s) - N(s+n) - (m-1)/(2m) (D(s) - D(s+n))) / D(x); the insurance
// (M(x) - M(x+n)) / D(x) and the endowment that plus D(x+n)/D(x).
//
// The four-age table of the window's tests (lx 100,000, 80,000, 40,000, 10,000) at 10 %: the
// figures the window shows, rounded as shown, and the tables that end before the term.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "calculations/life.h"

namespace {
namespace C = calculations;
constexpr C::PeriodsPerYear kYearly = C::PeriodsPerYear::kAnnually;

const C::LifeTableFigures kSixAges{{1000, 950, 880, 760, 500, 150}, {50, 70, 120, 260, 350, 150}};
const C::LifeTableFigures kFourAges{{100000, 80000, 40000, 10000}, {20000, 40000, 30000, 10000}};
constexpr double kSixAgesRate = 0.06;
constexpr double kExact = 1e-12;

}  // namespace

TEST(LifeCalculations, ProbabilitiesAreRatiosOfSurvivors) {
  struct Case {
    std::int32_t x, X, Y;
    double toX, toY, beforeX, betweenXAndY;
  };
  for (const Case& c :
       {Case{0, 2, 4, 0.88, 0.5, 0.12, 0.38}, Case{1, 3, 5, 0.8, 0.15789473684210525, 0.2, 0.64210526315789473},
        Case{2, 2, 5, 1, 0.17045454545454544, 0, 0.82954545454545459}, Case{0, 5, 5, 0.15, 0.15, 0.85, 0},
        Case{3, 4, 4, 0.65789473684210531, 0.65789473684210531, 0.34210526315789475, 0},
        // An age past the table has no survivors.
        Case{0, 6, 6, 0, 0, 1, 0}}) {
    const C::ProbabilityResults r = C::Probability({kSixAges, c.x, c.X, c.Y});
    ASSERT_EQ(r.status, C::LifeStatus::Computed);
    EXPECT_NEAR(r.survivalToX, c.toX, kExact) << c.x << " " << c.X << " " << c.Y;
    EXPECT_NEAR(r.survivalToY, c.toY, kExact) << c.x << " " << c.X << " " << c.Y;
    EXPECT_NEAR(r.deathBeforeX, c.beforeX, kExact) << c.x << " " << c.X << " " << c.Y;
    EXPECT_NEAR(r.deathBetweenXAndY, c.betweenXAndY, kExact) << c.x << " " << c.X << " " << c.Y;
  }
}

TEST(LifeCalculations, PureEndowmentsAgreeWithTheCommutationColumns) {
  struct Case {
    std::int32_t x, X;
    double factor;
  };
  for (const Case& c : {Case{0, 3, 0.63811065510454934}, Case{1, 5, 0.1250674205112664}, Case{2, 2, 1}}) {
    const C::PureEndowmentTerms terms{kSixAges, c.x, c.X, 2500, kSixAgesRate};
    const C::PureEndowmentResults premium = C::PureEndowmentPremium(terms);
    const C::PureEndowmentResults payment = C::PureEndowmentPayment(terms);
    EXPECT_NEAR(premium.factor, c.factor, kExact) << c.x << " to " << c.X;
    EXPECT_NEAR(premium.amount, 2500 * c.factor, 1e-9) << c.x << " to " << c.X;
    EXPECT_EQ(payment.factor, premium.factor);
    EXPECT_NEAR(payment.amount, 2500 / c.factor, 1e-9) << c.x << " to " << c.X;
  }
}

TEST(LifeCalculations, LifeAnnuitiesAgreeWithTheCommutationColumns) {
  struct Case {
    const char* what;
    C::LifeAnnuityResults (*premium)(const C::LifeAnnuityTerms&);
    C::LifeAnnuityResults (*payment)(const C::LifeAnnuityTerms&);
    std::int32_t x, s, m, years;
    double factor;
  };
  const Case cases[] = {
      {"whole life, yearly", C::WholeLifeAnnuityPremium, C::WholeLifeAnnuityPayment, 0, 0, 1, 0, 3.8256694949603389},
      {"whole life, monthly, deferred", C::WholeLifeAnnuityPremium, C::WholeLifeAnnuityPayment, 0, 2, 12, 0,
       1.570477849060256},
      {"whole life, quarterly", C::WholeLifeAnnuityPremium, C::WholeLifeAnnuityPayment, 1, 3, 4, 0, 1.0119705263248611},
      {"whole life, half-yearly", C::WholeLifeAnnuityPremium, C::WholeLifeAnnuityPayment, 2, 2, 2, 0,
       2.2135480051561784},
      {"3 years, yearly", C::TemporaryLifeAnnuityPremium, C::TemporaryLifeAnnuityPayment, 0, 0, 1, 3,
       2.6794232823068707},
      {"2 years, monthly", C::TemporaryLifeAnnuityPremium, C::TemporaryLifeAnnuityPayment, 0, 1, 12, 2,
       1.5611202256448835},
      {"4 years to the table's end", C::TemporaryLifeAnnuityPremium, C::TemporaryLifeAnnuityPayment, 1, 2, 4, 4,
       1.8251462209905034},
  };
  for (const Case& c : cases) {
    const C::LifeAnnuityTerms terms{kSixAges, c.x, c.s, C::PeriodsPerYear{c.m}, 120, kSixAgesRate, c.years};
    const C::LifeAnnuityResults premium = c.premium(terms);
    EXPECT_NEAR(premium.factor, c.factor, kExact) << c.what;
    EXPECT_DOUBLE_EQ(premium.yearlyAmount, 120.0 * c.m) << c.what;
    EXPECT_NEAR(premium.amount, 120.0 * c.m * c.factor, 1e-9) << c.what;
    EXPECT_FALSE(premium.shortenedToPayments) << c.what;

    // The payment takes the premium and gives the payment per period.
    const C::LifeAnnuityResults payment = c.payment(terms);
    EXPECT_EQ(payment.factor, premium.factor) << c.what;
    EXPECT_DOUBLE_EQ(payment.yearlyAmount, 120.0 / c.m) << c.what;
    EXPECT_NEAR(payment.amount, 120.0 / c.m / c.factor, 1e-9) << c.what;
  }
}

TEST(LifeCalculations, InsurancesAgreeWithTheCommutationColumns) {
  struct Case {
    const char* what;
    C::InsuranceResults (*calculation)(const C::InsuranceTerms&);
    std::int32_t x, term;
    double insurance, factor;
  };
  const Case cases[] = {
      {"whole life at 0", C::WholeLifeInsurancePremium, 0, 0, 0.78345267009658459, 0.78345267009658459},
      // The whole life insurance reads no term.
      {"whole life at 3", C::WholeLifeInsurancePremium, 3, 1, 0.89832192806283395, 0.89832192806283395},
      {"3-year term at 0", C::NYearTermInsurance, 0, 3, 0.21022387608562773, 0.21022387608562773},
      {"2-year term at 1", C::NYearTermInsurance, 1, 2, 0.18193400910606883, 0.18193400910606883},
      {"3-year endowment at 0", C::NYearTermEndowment, 0, 3, 0.21022387608562773, 0.8483345311901771},
      {"2-year endowment at 1", C::NYearTermEndowment, 1, 2, 0.18193400910606883, 0.89393116111746085},
  };
  for (const Case& c : cases) {
    const C::InsuranceResults r = c.calculation({kSixAges, c.x, c.term, 5000, kSixAgesRate});
    ASSERT_EQ(r.status, C::LifeStatus::Computed) << c.what;
    EXPECT_NEAR(r.insuranceFactor, c.insurance, kExact) << c.what;
    EXPECT_NEAR(r.factor, c.factor, kExact) << c.what;
    EXPECT_NEAR(r.premium, 5000 * c.factor, 1e-8) << c.what;
    EXPECT_EQ(r.pureEndowmentFactor.has_value(), c.calculation == C::NYearTermEndowment) << c.what;
    if (r.pureEndowmentFactor) {
      EXPECT_NEAR(*r.pureEndowmentFactor, c.factor - c.insurance, kExact) << c.what;
    }
    EXPECT_FALSE(r.shortenedToYears) << c.what;
  }
}

TEST(LifeCalculations, TheWindowsFiguresOnTheFourAgeTable) {
  const auto annuity = [](auto calculation, std::int32_t m, double amount, std::int32_t years = 0) {
    const C::LifeAnnuityResults r =
        calculation(C::LifeAnnuityTerms{kFourAges, 0, 0, C::PeriodsPerYear{m}, amount, 0.1, years});
    return std::pair{r.amount, r.factor};
  };
  const auto insurance = [](auto calculation, std::int32_t x, std::int32_t term) {
    const C::InsuranceResults r = calculation(C::InsuranceTerms{kFourAges, x, term, 1000, 0.1});
    return std::pair{r.premium, r.factor};
  };
  const auto endowment = [](auto calculation, std::int32_t x, std::int32_t X) {
    const C::PureEndowmentResults r = calculation(C::PureEndowmentTerms{kFourAges, x, X, 1000, 0.1});
    return std::pair{r.amount, r.factor};
  };
  const struct {
    const char* what;
    std::pair<double, double> computed;
    double amount, factor;  // as the window shows them: cents and six decimals
  } cases[] = {
      {"pure endowment at 2", endowment(C::PureEndowmentPremium, 0, 2), 330.58, 0.330579},
      {"pure endowment now", endowment(C::PureEndowmentPremium, 1, 1), 1000.00, 1.0},
      {"pure endowment payment", endowment(C::PureEndowmentPayment, 0, 2), 3025.00, 0.330579},
      {"life annuity yearly", annuity(C::WholeLifeAnnuityPremium, 1, 100), 213.30, 2.132983},
      {"life annuity monthly", annuity(C::WholeLifeAnnuityPremium, 12, 10), 200.96, 1.674649},
      {"life annuity payment yearly", annuity(C::WholeLifeAnnuityPayment, 1, 1000), 468.83, 2.132983},
      {"life annuity payment monthly", annuity(C::WholeLifeAnnuityPayment, 12, 1000), 49.76, 1.674649},
      {"temporary annuity", annuity(C::TemporaryLifeAnnuityPremium, 1, 100, 2), 172.73, 1.727273},
      {"temporary annuity to the end", annuity(C::TemporaryLifeAnnuityPremium, 1, 100, 4), 213.30, 2.132983},
      {"temporary annuity payment", annuity(C::TemporaryLifeAnnuityPayment, 1, 172.73, 2), 100.00, 1.727273},
      {"whole life insurance at 0", insurance(C::WholeLifeInsurancePremium, 0, 0), 806.09, 0.806092},
      {"whole life insurance at 3", insurance(C::WholeLifeInsurancePremium, 3, 0), 909.09, 0.909091},
      {"term insurance", insurance(C::NYearTermInsurance, 0, 2), 512.40, 0.512397},
      {"term insurance to the end", insurance(C::NYearTermInsurance, 0, 4), 806.09, 0.806092},
      {"term endowment", insurance(C::NYearTermEndowment, 0, 2), 842.98, 0.842975},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.computed.first, c.amount, 0.005) << c.what;
    EXPECT_NEAR(c.computed.second, c.factor, 5e-7) << c.what;
  }
}

TEST(LifeCalculations, ATableThatEndsBeforeTheTermSaysWhatItComputedWith) {
  // The four-age table at 10 %: five yearly payments from 0 are the four of the whole annuity.
  const C::LifeAnnuityResults five = C::TemporaryLifeAnnuityPremium({kFourAges, 0, 0, kYearly, 100, 0.1, 5});
  ASSERT_TRUE(five.shortenedToPayments);
  EXPECT_EQ(*five.shortenedToPayments, 4);
  EXPECT_EQ(five.factor, C::WholeLifeAnnuityPremium({kFourAges, 0, 0, kYearly, 100, 0.1}).factor);
  EXPECT_EQ(*C::TemporaryLifeAnnuityPayment({kFourAges, 0, 2, C::PeriodsPerYear::kQuarterly, 100, 0.1, 3})
                 .shortenedToPayments,
            2);
  // A first payment past the table leaves no payment and a factor of 0.
  const C::LifeAnnuityResults past = C::TemporaryLifeAnnuityPremium({kFourAges, 0, 5, kYearly, 100, 0.1, 1});
  EXPECT_EQ(*past.shortenedToPayments, 0);
  EXPECT_EQ(past.factor, 0);

  struct Case {
    C::InsuranceResults (*calculation)(const C::InsuranceTerms&);
    std::int32_t x, term;
    std::int64_t years;
    double factor;
  };
  for (const Case& c :
       {Case{C::NYearTermInsurance, 0, 5, 4, 0.806092}, Case{C::NYearTermInsurance, 2, 5, 2, 0.88842975},
        // The pure endowment past the table is 0: the endowment is the insurance.
        Case{C::NYearTermEndowment, 0, 9, 4, 0.806092}}) {
    const C::InsuranceResults r = c.calculation({kFourAges, c.x, c.term, 1000, 0.1});
    ASSERT_TRUE(r.shortenedToYears) << c.x << " " << c.term;
    EXPECT_EQ(*r.shortenedToYears, c.years) << c.x << " " << c.term;
    EXPECT_NEAR(r.factor, c.factor, 5e-7) << c.x << " " << c.term;
  }
  // A whole life insurance always runs to the table's end.
  EXPECT_FALSE(C::WholeLifeInsurancePremium({kFourAges, 0, 9, 1000, 0.1}).shortenedToYears);
}

TEST(LifeCalculations, WithoutATableNothingIsComputed) {
  const C::LifeTableFigures none;
  EXPECT_EQ(C::Probability({none, 0, 1, 2}).status, C::LifeStatus::NoTable);
  for (auto* calculation : {C::PureEndowmentPremium, C::PureEndowmentPayment})
    EXPECT_EQ(calculation({none, 0, 1, 100, 0.05}).status, C::LifeStatus::NoTable);
  for (auto* calculation : {C::WholeLifeInsurancePremium, C::NYearTermInsurance, C::NYearTermEndowment}) {
    const C::InsuranceResults r = calculation({none, 0, 1, 100, 0.05});
    EXPECT_EQ(r.status, C::LifeStatus::NoTable);
    EXPECT_FALSE(r.shortenedToYears);
  }
  for (auto* calculation : {C::WholeLifeAnnuityPremium, C::WholeLifeAnnuityPayment, C::TemporaryLifeAnnuityPremium,
                            C::TemporaryLifeAnnuityPayment}) {
    const C::LifeAnnuityResults r = calculation({none, 0, 0, C::PeriodsPerYear::kQuarterly, 100, 0.05, 30});
    EXPECT_EQ(r.status, C::LifeStatus::NoTable);
    EXPECT_FALSE(r.shortenedToPayments) << "no table, no message";
    // The record still keeps the amount the factor would apply to.
    EXPECT_TRUE(r.yearlyAmount == 400 || r.yearlyAmount == 25) << r.yearlyAmount;
  }
}
