// The life calculations on the calculation bench, on a four-row table read from a life-table
// file: ages 0 to 3, qx 0.2, 0.5, 0.75 and 1 (lx 100,000, 80,000, 40,000 and 10,000). The
// expected texts are worked out by hand from that table at 10 %; the table test compares the
// premiums with the textbook commutation columns (D, N) and runs every premium back
// through its payment calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lifetables/lifetablefolder.h"
#include "lifetables/lifetablereaders.h"
#include "lifetables/lifetablesdictionary.h"
#include "mainwindow/calculate/calculatebench.h"
#include "mainwindow/calculationids.h"
#include "widgets/oteditnumberfield.h"

namespace {

using Texts = std::array<std::string, 4>;

// The highest age with a row in the table. It is the upper limit handed to the age fields and the
// last X of the comparison loops, so it has to change together with the rows.
constexpr std::int32_t kLastAge = 3;
const char* const kTableName = "CSO US 2010 F";
// The lx column once more, as numbers for the reference formulas. It has to match the rows the
// constructor writes, and TheFixtureTableIsRead compares the two.
const std::vector<double> kLx = {100000, 80000, 40000, 10000};

// Each input helper picks its calculation first and then types into the numbered fields; the test
// calls Compute afterwards and reads the result texts.
struct LifeCalculations : ::testing::Test, CalculateBench {
  // The preference defaults: 3 significant digits, typed decimals kept, 4 percentage decimals.
  LifeCalculations() {
    MGlobalsAndConstants::gPrecision = {true, true, false, false};
    MGlobalsAndConstants::gPercentageRounding = 4;
    // Each row follows from the one before: dx = lx qx and the next lx = lx - dx, as in 80,000 *
    // 0.5 = 40,000, leaving 40,000 at age 2. With qx = 1 at age 3 nobody is left after the last
    // row.
    folder.Write(kTableName,
                 "Source\nFour ages\n\nAge\tlx\tdx\tqx\n"
                 "0\t100000\t20000\t0.2\n1\t80000\t40000\t0.5\n2\t40000\t30000\t0.75\n3\t10000\t10000\t1\n");
    // The order matters: the file is written before the dictionary is rebuilt, and the table is
    // then looked up by name through that dictionary.
    lifeTables.Rebuild();
    MLifeTables::ReadMainLifeTable(lifeTables, kTableName, w().lifeTable);
  }

  void Age(std::int32_t k, std::int32_t age) { Number(k, std::to_string(age), 0, kLastAge, kCount, true); }
  // The limit of 100 is far above the four years of the table, so a term of 5 can be typed and it
  // is left to the calculation to shorten it.
  void Years(std::int32_t k, std::int32_t years) { Number(k, std::to_string(years), 1, 100, kCount, true); }
  void Amount(std::int32_t k, const std::string& text) { Number(k, text, 0.01, 1e13, kAmount); }
  void Rate(std::int32_t k, const std::string& text) { Number(k, text, 0.01, 100, kPercent); }
  // The payments-per-year pop-up filled with its rows (codes 1, 2, 4, 12), on the row of `code`.
  void PaymentsPerYear(std::int32_t code) {
    // The flag is up only while the pop-up is filled and set. The rows come before the value,
    // since the value selects one of them.
    w().DoingUpdate = true;
    w().PopupLifeAnnuityPPY.SetupPeriodsLifeAnnuityPPY();
    w().PopupLifeAnnuityPPY.SetValue(code);
    w().DoingUpdate = false;
  }

  void Probabilities(std::int32_t x, std::int32_t X, std::int32_t Y) {
    Calculation(Calc::Probability);
    Age(2, x);
    Age(3, X);
    Age(4, Y);
  }
  // Ids 35 and 38.
  void PureEndowment(std::int32_t id, std::int32_t x, std::int32_t X, const std::string& amount,
                     const std::string& rate = "10") {
    Calculation(id);
    Age(2, x);
    Age(3, X);
    Amount(4, amount);
    Rate(5, rate);
  }
  // Ids 36 and 39.
  void WholeLifeAnnuity(std::int32_t id, std::int32_t x, std::int32_t X, std::int32_t m, const std::string& amount,
                        const std::string& rate = "10") {
    Calculation(id);
    PaymentsPerYear(m);
    Age(2, x);
    Age(3, X);
    Amount(4, amount);
    Rate(5, rate);
  }
  // Ids 37 and 40.
  void TemporaryLifeAnnuity(std::int32_t id, std::int32_t x, std::int32_t X, std::int32_t m, const std::string& amount,
                            std::int32_t years, const std::string& rate = "10") {
    // The years take field 5 here, so ages, amount and rate each sit one field lower than in the
    // whole life annuity.
    Calculation(id);
    PaymentsPerYear(m);
    Age(1, x);
    Age(2, X);
    Amount(3, amount);
    Rate(4, rate);
    Years(5, years);
  }
  // Ids 50 (no term), 51 and 52.
  void Insurance(std::int32_t id, std::int32_t x, const std::string& face, std::int32_t term = 0,
                 const std::string& rate = "10") {
    Calculation(id);
    Age(2, x);
    // Whole life insurance has no term field, so face and rate move down to fields 3 and 4 and the
    // `term` argument is ignored.
    if (id == Calc::WholeLifeInsurancePremium) {
      Amount(3, face);
      Rate(4, rate);
    } else {
      Years(3, term);
      Amount(4, face);
      Rate(5, rate);
    }
  }
  // Joins the alerts shown so far, each in brackets, for the failure output; empty when there were
  // none.
  std::string Messages() const {
    std::string text;
    for (const auto& shown : fakes.alerts.shown) text += "[" + shown.message + "]";
    return text;
  }

  // The base classes are constructed before this member, so `fakes` exists when the folder takes
  // it, and the folder is ready when the constructor body writes to it.
  LifeTableFolder folder{fakes};
};

// Commutation columns of the fixture table at rate i: D(k) = v^k l(k) and N(k), the sum of D
// from k; both 0 past the last age.
struct Commutation {
  // Runs from the last age down because N[k] needs N[k + 1]. At 10 % D is 100,000, 72,727.27,
  // 33,057.85 and 7,513.15, which makes N[0] 213,298.27.
  explicit Commutation(double i) {
    const double v = 1 / (1 + i);
    for (std::size_t k = kLx.size(); k-- > 0;) {
      D[k] = std::pow(v, static_cast<double>(k)) * kLx[k];
      N[k] = D[k] + N[k + 1];
    }
  }
  // At 10 % from 0 to 2 this is 33,057.85 / 100,000 = 0.330579; with X equal to x it is 1.
  double Endowment(std::size_t x, std::size_t X) const { return D[X] / D[x]; }
  // An annuity-due of 1 a year in m instalments from X, to the end of the table or for n years.
  double Annuity(std::size_t x, std::size_t X, double m, std::size_t n = kLx.size()) const {
    // Capped at the entry past the last age, where D and N are 0, so the default n takes the
    // annuity to the end of the table.
    const std::size_t end = std::min(X + n, kLx.size());
    // The usual correction for m instalments a year: 0 for yearly payments, 11/24 for monthly
    // ones. From age 0 at 10 % it lowers the factor from 2.132983 to 1.674649.
    const double c = (m - 1) / (2 * m);
    return (N[X] - c * D[X] - (N[end] - c * D[end])) / D[x];
  }
  // One entry more than the table has ages. The zero in the extra place starts the sum in N and
  // closes annuities that reach the end.
  std::array<double, 5> D{}, N{};
};

// Reads a displayed or typed text back as a number, so the comparisons below work on the rounded
// value that is shown.
double Shown(const std::string& text) { return OTEditNumberField::NumberOfText(text); }

}  // namespace

TEST_F(LifeCalculations, TheFixtureTableIsRead) {
  ASSERT_TRUE(fakes.alerts.shown.empty()) << Messages();
  ASSERT_EQ(w().lifeTable.lx, kLx);
}

TEST_F(LifeCalculations, Probabilities) {
  struct Case {
    std::int32_t x, X, Y;
    Texts expected;
  };
  // The texts are survival to X, survival to Y, death before X and death between X and Y. For ages
  // 1, 2, 3 they are 40,000 / 80,000, 10,000 / 80,000, 40,000 / 80,000 and 30,000 / 80,000. The
  // last three add up to 100 % in each case.
  for (const Case& c : {Case{0, 1, 2, {"80.0000 % ", "40.0000 % ", "20.0000 % ", "40.0000 % "}},
                        Case{1, 2, 3, {"50.0000 % ", "12.5000 % ", "50.0000 % ", "37.5000 % "}},
                        Case{0, 0, 2, {"100.0000 % ", "40.0000 % ", "0.0000 % ", "60.0000 % "}},
                        Case{0, 2, 2, {"40.0000 % ", "40.0000 % ", "60.0000 % ", "0.0000 % "}}}) {
    Probabilities(c.x, c.X, c.Y);
    Compute();
    EXPECT_EQ(Results(), c.expected) << Describe();
  }
}

TEST_F(LifeCalculations, PremiumsAndPaymentsOnTheWorkedTable) {
  struct Case {
    const char* what;
    std::int32_t id;
    std::int32_t x, X, m, years;
    const char* amount;
    std::string premium, factor;
  };
  // A premium is amount * m * factor, and a payment is the amount divided by m * factor. Monthly
  // from age 0: 10.00 * 12 * 1.674649 = 200.96, and 1,000.00 / (12 * 1.674649) = 49.76.
  const Case cases[] = {
      {"pure endowment at 2", Calc::PureEndowmentPremium, 0, 2, 0, 0, "1,000.00", "330.58 $", "0.330579"},
      {"pure endowment now", Calc::PureEndowmentPremium, 1, 1, 0, 0, "1,000.00", "1,000.00 $", "1.000000"},
      {"pure endowment payment", Calc::PureEndowmentPayment, 0, 2, 0, 0, "1,000.00", "3,025.00 $", "0.330579"},
      {"life annuity yearly", Calc::WholeLifeAnnuityPremium, 0, 0, 1, 0, "100.00", "213.30 $", "2.132983"},
      {"life annuity monthly", Calc::WholeLifeAnnuityPremium, 0, 0, 12, 0, "10.00", "200.96 $", "1.674649"},
      {"life annuity payment yearly", Calc::WholeLifeAnnuityPayment, 0, 0, 1, 0, "1,000.00", "468.83 $", "2.132983"},
      {"life annuity payment monthly", Calc::WholeLifeAnnuityPayment, 0, 0, 12, 0, "1,000.00", "49.76 $", "1.674649"},
      {"temporary annuity", Calc::TemporaryLifeAnnuityPremium, 0, 0, 1, 2, "100.00", "172.73 $", "1.727273"},
      {"temporary annuity to the end", Calc::TemporaryLifeAnnuityPremium, 0, 0, 1, 4, "100.00", "213.30 $", "2.132983"},
      {"temporary annuity payment", Calc::TemporaryLifeAnnuityPayment, 0, 0, 1, 2, "172.73", "100.00 $", "1.727273"},
  };
  for (const Case& c : cases) {
    // Alerts pile up over the loop. Clearing them before the inputs makes the check below count
    // this case alone, including anything raised while typing.
    fakes.alerts.shown.clear();
    // The zeros in the table choose the helper: no m means a pure endowment, and m without years a
    // whole life annuity.
    if (c.m == 0)
      PureEndowment(c.id, c.x, c.X, c.amount);
    else if (c.years == 0)
      WholeLifeAnnuity(c.id, c.x, c.X, c.m, c.amount);
    else
      TemporaryLifeAnnuity(c.id, c.x, c.X, c.m, c.amount, c.years);
    Compute();
    EXPECT_EQ(Results(), (Texts{c.premium, c.factor, "", ""})) << c.what << ": " << Describe();
    EXPECT_TRUE(fakes.alerts.shown.empty()) << c.what << ": " << Messages();
  }
}

TEST_F(LifeCalculations, Insurances) {
  struct Case {
    std::int32_t id;
    std::int32_t x, term;
    std::string premium, factor;
  };
  // The face is paid at the end of the year of death. For two years from age 0 that is 20,000 /
  // 1.1 + 40,000 / 1.21 = 51,239.67 per 100,000 lives, or 0.512397. At age 3 death within the year
  // is certain, which leaves 1 / 1.1.
  for (const Case& c : {Case{Calc::WholeLifeInsurancePremium, 0, 0, "806.09 $", "0.806092"},
                        Case{Calc::WholeLifeInsurancePremium, 3, 0, "909.09 $", "0.909091"},
                        Case{Calc::NYearTermInsurance, 0, 2, "512.40 $", "0.512397"},
                        Case{Calc::NYearTermInsurance, 0, 4, "806.09 $", "0.806092"},
                        // The term insurance plus the pure endowment at age 2.
                        Case{Calc::NYearTermEndowment, 0, 2, "842.98 $", "0.842975"}}) {
    Insurance(c.id, c.x, "1,000.00", c.term);
    Compute();
    EXPECT_EQ(Results(), (Texts{c.premium, c.factor, "", ""})) << Describe();
    EXPECT_TRUE(fakes.alerts.shown.empty()) << Describe() << ": " << Messages();
  }
}

TEST_F(LifeCalculations, TheAnnuityShowsItsFactorAndTheTypedDecimalsCarryOver) {
  WholeLifeAnnuity(Calc::WholeLifeAnnuityPremium, 0, 1, 4, "25.00", "5");
  Compute();
  const std::string factor = Result(1);
  // The decimals are counted from the position of the point, so a text without one has to stop the
  // test here.
  ASSERT_NE(factor.find('.'), std::string::npos) << Describe();
  EXPECT_EQ(factor.size() - factor.find('.') - 1, 6u) << "six decimals: " << Describe();
  // Half a unit of the sixth decimal, the most that rounding can add. The reference is (121,110.03
  // - 3/8 * 76,190.48) / 100,000 = 0.925386.
  EXPECT_NEAR(OTEditNumberField::NumberOfText(factor), Commutation(0.05).Annuity(0, 1, 4), 5e-7) << Describe();

  // The amount is typed with three decimals and the premium shows three; the rate is typed with
  // eight and the factor shows eight instead of six.
  PureEndowment(Calc::PureEndowmentPremium, 0, 2, "1,000.000", "10.00000000");
  Compute();
  EXPECT_EQ(Results(), (Texts{"330.579 $", "0.33057851", "", ""})) << "typed decimals kept: " << Describe();
}

TEST_F(LifeCalculations, TermsPastTheTableAreShortenedWithAMessage) {
  struct Case {
    std::int32_t id;
    std::int32_t years;
    std::string premium, factor, message;
  };
  // From age 0 the table holds four years, so a term of 5 gives the same figures as the terms of 4
  // in the tests above, plus one message.
  for (const Case& c :
       {Case{Calc::TemporaryLifeAnnuityPremium, 5, "213.30 $", "2.132983", "Calculating with 4 payments!"},
        Case{Calc::NYearTermInsurance, 5, "806.09 $", "0.806092", "Calculating with a 4-year term!"}}) {
    fakes.alerts.shown.clear();
    if (c.id == Calc::NYearTermInsurance)
      Insurance(c.id, 0, "1,000.00", c.years);
    else
      TemporaryLifeAnnuity(c.id, 0, 0, 1, "100.00", c.years);
    Compute();
    EXPECT_EQ(Results(), (Texts{c.premium, c.factor, "", ""})) << Describe();
    // Has to hold before the first alert is read below.
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << Describe() << ": " << Messages();
    EXPECT_EQ(fakes.alerts.shown[0].message, c.message);
  }
}

TEST_F(LifeCalculations, PremiumsAgreeWithCommutationColumnsAndPaymentsGiveThemBack) {
  // The premium id also names the kind of calculation: it selects the input helper and the
  // reference formula for both directions.
  struct Pair {
    std::int32_t premium, payment;
  };
  const Pair pairs[] = {{Calc::PureEndowmentPremium, Calc::PureEndowmentPayment},
                        {Calc::WholeLifeAnnuityPremium, Calc::WholeLifeAnnuityPayment},
                        {Calc::TemporaryLifeAnnuityPremium, Calc::TemporaryLifeAnnuityPayment}};
  const std::string typed = "250.00";
  int compared = 0;
  for (const Pair& pair : pairs) {
    for (const char* rate : {"2.5", "10", "37.75"}) {
      const Commutation reference(Shown(rate) / 100);
      // Ages 0 to 2 with X from x to 3 make 4 + 3 + 2 = 9 pairs, among them X = x, where nothing
      // is deferred.
      for (std::int32_t x = 0; x <= 2; ++x) {
        for (std::int32_t X = x; X <= kLastAge; ++X) {
          for (const std::int32_t m : {1, 2, 4, 12}) {
            // A pure endowment has no payments per year, so it runs once, with m = 1, which also
            // keeps `yearly` below equal to the typed amount.
            if (pair.premium == Calc::PureEndowmentPremium && m != 1) continue;
            // `id` decides between premium and payment, while the helper is chosen by the pair's
            // premium id, so both directions get the same ages, rate and m.
            const auto run = [&](std::int32_t id, const std::string& amount) {
              if (pair.premium == Calc::PureEndowmentPremium)
                PureEndowment(id, x, X, amount, rate);
              else if (pair.premium == Calc::WholeLifeAnnuityPremium)
                WholeLifeAnnuity(id, x, X, m, amount, rate);
              else
                TemporaryLifeAnnuity(id, x, X, m, amount, 2, rate);
              Compute();
            };
            run(pair.premium, typed);
            // Kept as a copy, because the payment run below replaces the results.
            const std::string premium = Result(0);
            // From X = 3 only one of the two years lies within the table; the reference caps it in
            // the same way. Alerts are not checked in this test.
            const double factor = pair.premium == Calc::PureEndowmentPremium      ? reference.Endowment(x, X)
                                  : pair.premium == Calc::WholeLifeAnnuityPremium ? reference.Annuity(x, X, m)
                                                                                  : reference.Annuity(x, X, m, 2);
            const double yearly = Shown(typed) * m;
            EXPECT_NEAR(Shown(premium), yearly * factor, 0.005) << Describe() << "; reference factor " << factor;
            EXPECT_NEAR(Shown(Result(1)), factor, 5e-7) << Describe();

            run(pair.payment, premium);
            // The premium was rounded to cents: half a cent over the factor, and half a cent shown.
            const double tolerance = 0.005 / (m * factor) + 0.005;
            // For a monthly factor of 1.674649 the tolerance is 0.005 / 20.0958 + 0.005, about
            // 0.00525. It widens as the factor gets smaller, since the cent rounding of the
            // premium then weighs more.
            EXPECT_NEAR(Shown(Result(0)), Shown(typed), tolerance) << Describe() << " from premium " << premium;
            ++compared;
          }
        }
      }
    }
  }
  // 27 endowment and 216 annuity comparisons, 243 in all, so a loop that skips cases cannot pass
  // unnoticed.
  EXPECT_EQ(compared, 3 * 9 + 2 * 3 * 9 * 4);
}

TEST_F(LifeCalculations, WithoutATableEveryLifeCalculationShowsTheUndefinedResult) {
  // Rows that start at age 1 are refused, and the reader leaves an empty table.
  folder.Write("CSO US 2010 M", "Source\nRefused\n\nAge\tlx\tdx\tqx\n1\t100\t50\t0.5\n2\t50\t50\t1\n");
  lifeTables.Rebuild();
  // Reads into the same table the constructor filled; the check below makes sure that none of the
  // four fixture rows remain.
  MLifeTables::ReadMainLifeTable(lifeTables, "CSO US 2010 M", w().lifeTable);
  ASSERT_TRUE(w().lifeTable.lx.empty());

  Probabilities(0, 0, 0);
  Compute();
  // The question mark takes the place of the number and the percent suffix stays.
  EXPECT_EQ(Results(), (Texts{"? % ", "? % ", "? % ", "? % "})) << Describe();

  // The probabilities are tested separately above because they fill four percentage texts; these
  // show an amount and a factor.
  const std::int32_t ids[] = {
      Calc::PureEndowmentPremium,      Calc::PureEndowmentPayment,        Calc::WholeLifeAnnuityPremium,
      Calc::WholeLifeAnnuityPayment,   Calc::TemporaryLifeAnnuityPremium, Calc::TemporaryLifeAnnuityPayment,
      Calc::WholeLifeInsurancePremium, Calc::NYearTermInsurance,          Calc::NYearTermEndowment};
  for (const std::int32_t id : ids) {
    if (id == Calc::PureEndowmentPremium || id == Calc::PureEndowmentPayment)
      PureEndowment(id, 0, 0, "100.00");
    else if (id == Calc::WholeLifeAnnuityPremium || id == Calc::WholeLifeAnnuityPayment)
      WholeLifeAnnuity(id, 0, 0, 12, "100.00");
    else if (id == Calc::TemporaryLifeAnnuityPremium || id == Calc::TemporaryLifeAnnuityPayment)
      TemporaryLifeAnnuity(id, 0, 0, 12, "100.00", 1);
    else
      Insurance(id, 0, "100.00", 1);
    Compute();
    EXPECT_EQ(Result(0), "? $") << Describe();
    EXPECT_EQ(Result(1), "?") << Describe();
    // The first result button has to stay enabled even though its result is undefined.
    EXPECT_TRUE(w().BevelButtonResult(0).ButtonEnabled()) << id;
  }
}
