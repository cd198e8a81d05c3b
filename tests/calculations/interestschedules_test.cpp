// The Interest group's schedules, typed terms to typed rows. Independent figures, evaluated apart
// from the program (python3, double precision):
// - interest between dates on 10,000 at 4.5 % from 15 January to 20 July 2009: six whole months
//   and 5 odd days; actuarially 10,000 ((1 + 0.045/12)^6 (1 + 0.045 x 5/365) - 1), simply
//   10,000 (0.045/12 x 6 + 0.045 x 5/365); at 5 % compounded yearly from 10 March 2009 to
//   20 August 2012, 1,259 days act/365 F: 10,000 (1.05^(1259/365) - 1);
// - the compound-interest factors at 10 %: P/F = (1 + i)^-n, F/P = (1 + i)^n, A/P = PMT's
//   i / (1 - (1 + i)^-n), P/A = PV's (1 - (1 + i)^-n) / i, A/F = i / ((1 + i)^n - 1),
//   F/A = FV's ((1 + i)^n - 1) / i, A/G = 1/i - n / ((1 + i)^n - 1),
//   P/G = ((1 + i)^n - i n - 1) / (i^2 (1 + i)^n).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "calculations/interestschedules.h"
#include "dates/daynumbers.h"

namespace interestschedules_test {

namespace C = calculations;
using C::CellKind;

std::int32_t Day(std::int32_t d, std::int32_t m, std::int32_t y) { return MDates::DaynumberFromDayMonthYear(d, m, y); }

C::InterestDatesTerms TenThousand(double rate, std::int32_t perYear, std::int32_t from, std::int32_t to) {
  C::InterestDatesTerms t;
  t.rate = rate;
  t.startValue = 10000;
  t.span = {from, to};
  t.periodsPerYear = C::PeriodsPerYear{perYear};
  t.decimals = 2;
  return t;
}

TEST(InterestDatesSchedule, OneRowWithTheDatesCountsRateAndInterest) {
  struct Case {
    const char* what;
    C::ActuarialInterestResults (*compute)(const C::ActuarialInterestTerms&);
    std::int32_t perYear;
    double interest;
  };
  const Case cases[] = {
      {"actuarial, monthly", C::ActuarialInterestDates, 12, 233.42434059385297},
      {"simple, monthly", C::SimpleInterestDates, 12, 231.16438356164383},
  };
  for (const Case& c : cases) {
    C::ActuarialInterestTerms t;
    t.dates = TenThousand(0.045, c.perYear, Day(15, 1, 2009), Day(20, 7, 2009));
    const C::ActuarialInterestResults r = c.compute(t);
    const C::Schedule s = C::InterestDatesSchedule(t.dates, r);
    ASSERT_EQ(s.RowCount(), 1) << c.what;
    EXPECT_EQ(s.Cell(0, 0), C::ScheduleCell::Date(Day(15, 1, 2009))) << c.what;
    EXPECT_EQ(s.Cell(0, 1), C::ScheduleCell::Date(Day(20, 7, 2009))) << c.what;
    EXPECT_EQ(s.Cell(0, 2), C::ScheduleCell::CountPair(6, 5)) << c.what;
    EXPECT_EQ(s.Cell(0, 3), C::ScheduleCell::Rate(4.5)) << c.what;
    EXPECT_EQ(s.Cell(0, 4).kind, CellKind::Amount) << c.what;
    EXPECT_EQ(s.Cell(0, 4).decimals, 2) << c.what;
    EXPECT_NEAR(s.Cell(0, 4).value, c.interest, 1e-8) << c.what;
  }
  // Continuously there are no whole periods to show.
  C::ActuarialInterestTerms t;
  t.dates = TenThousand(0.045, 999, Day(15, 1, 2009), Day(20, 7, 2009));
  const C::Schedule s = C::InterestDatesSchedule(t.dates, C::ActuarialInterestDates(t));
  EXPECT_EQ(s.TextOf(s.Cell(0, 2)), "-/-");
}

TEST(CompoundInterestDatesSchedule, AFixedRateGivesOneRowAndATableOneRowPerPeriodTouched) {
  C::CompoundInterestTerms t;
  t.dates = TenThousand(0.05, 1, Day(10, 3, 2009), Day(20, 8, 2012));
  t.dayCount = C::DayCount::kAct365Fixed;
  const C::CompoundInterestResults r = C::CompoundInterestDates(t);
  C::QuietRun run;
  const C::Schedule fixed = C::CompoundInterestDatesSchedule(t, r, run);
  ASSERT_EQ(fixed.RowCount(), 1);
  EXPECT_EQ(fixed.Cell(0, 2), C::ScheduleCell::Count(1259));
  EXPECT_EQ(fixed.Cell(0, 3), C::ScheduleCell::Rate(5));
  EXPECT_NEAR(fixed.Cell(0, 4).value, 1832.8284588991517, 1e-7);

  // Two table periods from 1 January and 1 July 2010, at 2 % and 3 %, with 0.5 % added: the
  // interval from 1 March to 1 September 2010 is cut at 1 July.
  C::RateTablePieces p;
  p.startDays = {0, Day(1, 1, 2010), Day(1, 7, 2010), Day(1, 1, 2011)};
  p.ratesPercent = {0, 2, 3, 0};
  p.startIndex = 1;
  p.endIndex = 2;
  p.days = {0, 122, 62};
  p.interest = {0, 83.5, 59.4};
  t.dates = TenThousand(0.005, 1, Day(1, 3, 2010), Day(1, 9, 2010));
  C::CompoundInterestResults overTable = r;
  overTable.pieces = p;
  const C::Schedule table = C::CompoundInterestDatesSchedule(t, overTable, run);
  ASSERT_EQ(table.RowCount(), 2);
  EXPECT_EQ(table.Cell(0, 0), C::ScheduleCell::Date(Day(1, 3, 2010)));
  EXPECT_EQ(table.Cell(0, 1), C::ScheduleCell::Date(Day(30, 6, 2010)));
  EXPECT_EQ(table.Cell(1, 0), C::ScheduleCell::Date(Day(1, 7, 2010)));
  EXPECT_EQ(table.Cell(1, 1), C::ScheduleCell::Date(Day(1, 9, 2010)));
  EXPECT_EQ(table.Cell(0, 2), C::ScheduleCell::Count(122));
  EXPECT_NEAR(table.Cell(0, 3).value, 2.5, 1e-12);
  EXPECT_NEAR(table.Cell(1, 3).value, 3.5, 1e-12);
  EXPECT_EQ(table.Cell(1, 4), C::ScheduleCell::Amount(59.4, 2));

  // A table of one record has no period: no rows, and the list keeps what it showed.
  overTable.pieces->ratesPercent = {0, 2};
  EXPECT_FALSE(C::CompoundInterestDatesSchedule(t, overTable, run).RowsSet());
}

TEST(FactorTableSchedule, TheFactorsAgreeWithTheClosedForms) {
  struct Row {
    std::int32_t n;
    // P/F, F/P, A/P, P/A, A/F, F/A, A/G, P/G.
    std::array<double, 8> f;
  };
  const Row rows[] = {
      {1, {0.9090909090909091, 1.1, 1.1, 0.9090909090909091, 1, 1, 0, 0}},
      {2,
       {0.8264462809917354, 1.21, 0.5761904761904759, 1.7355371900826455, 0.4761904761904758, 2.1, 0.47619047619047,
        0.8264462809917354}},
      {3,
       {0.7513148009015775, 1.331, 0.4021148036253773, 2.4868519909842246, 0.3021148036253773, 3.31, 0.9365558912386813,
        2.329075882794917}},
      {4,
       {0.6830134553650705, 1.4641, 0.31547080370609765, 3.1698654463492946, 0.21547080370609764, 4.641,
        1.3811678517560946, 4.3781162488901195}},
  };
  struct Family {
    std::int32_t family;
    std::int32_t columns;
    std::int32_t first;  // index into Row::f of column 2
  };
  const Family families[] = {
      {C::kSinglePaymentFactors, 2, 0}, {C::kUniformSeriesFactors, 4, 2}, {C::kArithmeticGradientFactors, 2, 6}};
  for (const Family& family : families) {
    C::QuietRun run;
    const C::Schedule s = C::FactorTableSchedule({0.1, 4, family.family, C::FactorCompounding::kDiscrete}, 6, run);
    ASSERT_EQ(s.RowCount(), 4);
    for (const Row& row : rows) {
      const std::int32_t at = row.n - 1;
      EXPECT_EQ(s.Cell(at, 0), C::ScheduleCell::Count(row.n));
      for (std::int32_t k = 0; k < family.columns; ++k) {
        const C::ScheduleCell& cell = s.Cell(at, k + 1);
        const double expected = row.f[static_cast<std::size_t>(family.first + k)];
        EXPECT_EQ(cell.kind, CellKind::Factor) << "family " << family.family << ", n " << row.n << ", column " << k + 2;
        EXPECT_NEAR(cell.value, expected, 1e-12 * (1 + expected))
            << "family " << family.family << ", n " << row.n << ", column " << k + 2;
      }
      EXPECT_FALSE(s.Cell(at, family.columns + 1).written) << "family " << family.family;
    }
  }
}

}  // namespace interestschedules_test
