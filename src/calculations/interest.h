#pragma once
// Interest between two dates (simple, actuarial and compound) and the factors of a
// compound-interest table.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "calculations/dates.h"
#include "calculations/periodicterms.h"

namespace calculations {

// The day counts that count actual days (act/act, act/365 F, act/365 L, act/365 NL, act/act EUR
// and act/360); the others count 30-day months.
bool CountsActualDays(DayCount dayCount);
// The interest days from `from` to `to`. Day counts that count actual days (`actual`): the days
// between, less the 29 Februaries that act/365 NL leaves out of its year fractions. The 30/360
// family: the day count's year fraction times 360, to the nearest day (the product is whole up to
// rounding error, which truncation would turn into a lost day).
std::int32_t InterestDays(DayCount dayCount, bool actual, std::int32_t from, std::int32_t to);

// A start value grown between two dates; the end value is rounded to `decimals` by the interest
// rounding mode before the interest is taken from it. A rounding code that names no mode gives an
// end value of 0.
struct InterestDatesTerms {
  // Nominal annual rate, a fraction.
  double rate = 0;
  double startValue = 0;
  DateSpan span;
  // The compoundings a year (never: simple interest).
  PeriodsPerYear periodsPerYear = PeriodsPerYear::kAnnually;
  std::int32_t decimals = 2;
  RoundingMode roundingMode = RoundingMode::kNone;
};

// Simple and actuarial interest: over the whole periods and stub days of the actuarial day
// count, the stub days counted on a year of yearLength days.
struct ActuarialInterestTerms {
  InterestDatesTerms dates;
  YearLength yearLength = YearLength::k365Days;
};
struct ActuarialInterestResults {
  double endValue = 0;
  double interest = 0;
  ActuarialCount count;
};
// Simple interest over the whole periods and the stub days.
ActuarialInterestResults SimpleInterestDates(const ActuarialInterestTerms& terms);
// Compound interest over the whole periods and simple interest over the stub days.
ActuarialInterestResults ActuarialInterestDates(const ActuarialInterestTerms& terms);

// A variable-rate table: records 0 to N, parallel arrays. Period i (1 to N - 1) runs from
// startDays[i] up to startDays[i + 1] at ratesPercent[i] percent; record 0 is empty and record N
// only closes the last period.
struct RateTable {
  std::vector<std::int32_t> startDays{0};
  std::vector<double> ratesPercent{0.0};
};

// What the table gives an interval: the table's periods (records 0 to N), the periods the
// interval starts and ends in, and per period, at its index, its interest days and interest
// (0 outside the interval). A table without periods has endIndex below startIndex.
struct RateTablePieces {
  std::vector<std::int32_t> startDays;
  std::vector<double> ratesPercent;
  std::int32_t startIndex = 0;
  std::int32_t endIndex = 0;
  std::vector<std::int32_t> days;
  std::vector<double> interest;
};

// The value at the span's end day of the start value at its start day over the table: the span
// splits at every period start between the two days, and each piece grows at its period's rate
// plus the rate of the terms (a fraction) under the day count, compounded as the terms'
// periods a year say. Under simple compounding every piece earns on the start value, otherwise
// on the value reached so far. Each piece's grown amount is rounded to the terms' decimals by
// their rounding mode (0 for a code that names no mode); the value is the start value plus the
// interest of the pieces.
//
// A day before the table's first period counts in period 1, a day at or beyond its end in the
// last period. A table without periods gives the start value and no piece.
struct RateTableGrowth {
  double value = 0;
  RateTablePieces pieces;
};
RateTableGrowth GrowOverRateTable(const RateTable& table, const InterestDatesTerms& terms, DayCount dayCount,
                                  CompoundingType compoundingType);

// Compound interest over the year fraction of a day-count convention, compounded as chosen or
// simple for "never"; or, with a table, the value grown over the variable-rate table at its rates
// plus the rate of `dates`.
struct CompoundInterestTerms {
  InterestDatesTerms dates;
  DayCount dayCount = DayCount::kAct365Fixed;
  // The variable-rate table; nullopt: the fixed rate of `dates`.
  std::optional<RateTable> table;
  // Over the table: under simple compounding every piece earns on the start value.
  CompoundingType compoundingType = CompoundingType::kDiscrete;
};
struct CompoundInterestResults {
  double endValue = 0;
  double interest = 0;
  // The year fraction of the day count, whether it counts actual days, and its interest days
  // (always 365 times the fraction under act/365 NL).
  double yearFraction = 0;
  bool actual = false;
  std::int32_t interestDays = 0;
  // The 29 Februaries of the span.
  std::int32_t leapDays = 0;
  // Over the table, the pieces of the span; nullopt at a fixed rate.
  std::optional<RateTablePieces> pieces;
};
CompoundInterestResults CompoundInterestDates(const CompoundInterestTerms& terms);

// The families of compound-interest factors.
constexpr std::int32_t kSinglePaymentFactors = 0;
constexpr std::int32_t kUniformSeriesFactors = 1;
constexpr std::int32_t kArithmeticGradientFactors = 2;

struct FactorTerms {
  // Rate per period, a fraction.
  double rate = 0;
  std::int32_t periods = 0;
  // One of the families above.
  std::int32_t family = kSinglePaymentFactors;
  FactorCompounding compounding = FactorCompounding::kDiscrete;
};
struct FactorResults {
  // Single payment: P/F, F/P; uniform series: A/P, P/A, A/F, F/A; arithmetic gradient: A/G, P/G.
  std::array<double, 4> factors{};
  // How many of them the family has (0 for a family not known).
  std::int32_t count = 0;
};
FactorResults Factors(const FactorTerms& terms);

}  // namespace calculations
