#pragma once
// Depreciation schedules: an asset's cost, scrap value and life turned into the depreciation of
// each year, that depreciation in percent of the cost, the accumulated depreciation and the
// remaining book value.
//
// Classic methods (type 0 to 5): straight line, fixed percentage, sum of the years' digits,
// sinking fund, declining balance, declining balance switching to straight line. MACRS methods
// (type 10 to 13): 200 % and 150 % declining balance switching to straight line, straight line
// for other and for real property, each with a partial first year set by its convention and the
// quarter or month placed in service; every later year that starts with more than one year of
// the recovery period left is a full year, and the year after them takes what remains, so a
// schedule has 1 + (recovery period - first year), rounded up, years. The MACRS percentages are
// computed, not looked up.
//
// Index 0 of the arrays is the start of the first year, index i the end of year i. Amounts are
// rounded to `precision` decimals where the method says so; percentages are not rounded.
#include <cstddef>
#include <cstdint>
#include <vector>

class OTDepreciation {
public:
  // 0 straight line, 1 fixed percentage, 2 sum of the years' digits, 3 sinking fund, 4 declining
  // balance, 5 declining balance switching to straight line, 10 MACRS 200 %, 11 MACRS 150 %,
  // 12 MACRS straight line (other property), 13 MACRS straight line (real property). Any other
  // code computes no rows.
  std::int32_t type = 0;
  double cost = 0;
  // Not read by the MACRS methods.
  double scrap = 0;
  // Whole years for the classic methods, whole or half years for the MACRS methods.
  double life = 0;
  // A fraction: the yearly share of the book value (type 1), the interest rate (type 3), the
  // multiple of the straight-line rate (types 4 and 5); types 10 and 11 set their own.
  double pct = 0;
  std::vector<double> depreciationyear{0.0};
  std::vector<double> remainingbookvalue{0.0};
  std::vector<double> depreciationaccumulated{0.0};
  // The straight-line rate 1 / life of the declining-balance methods.
  double pctdeclining = 0;
  std::int32_t precision = 0;
  std::int32_t classs = 0;
  // MACRS first-year convention: 0 mid-year, 1 mid-quarter, 2 mid-month.
  std::int32_t convention = 0;
  // The quarter (1 to 4) or month (1 to 12) in which the asset was placed in service.
  std::int32_t start = 0;
  std::vector<double> depreciationpct{0.0};
  // First year in which the straight-line amount was not below the declining-balance amount.
  std::int32_t crossover = 0;
  bool crossoveroccured = false;
  double result2 = 0;
  // The fixed percentage (type 1) that brings the cost down to the scrap value in `life` years,
  // in percent.
  double result1 = 0;
  bool scrapoccured = false;
  // First year whose book value was held up at the scrap value (type 5).
  std::int32_t scrapyear = 0;

  // Fills the schedule for `type`; returns true.
  bool GenerateTable();

protected:
  // The share of a full year that the first MACRS year gets under the convention.
  double firstyearfraction() const;
  // Records the first year whose straight-line amount s is not below the declining-balance
  // amount d.
  void CheckCrossover(double d, double s, std::size_t year);
  // Records the first year held up at the scrap value.
  void CheckScrap(std::size_t year);

private:
  // n is the whole years of the life: the rows 1 to n the classic methods fill.
  void StraightLine(std::size_t n);
  void FixedPercentage(std::size_t n);
  void SumOfTheYearsDigits(std::size_t n);
  void SinkingFund(std::size_t n);
  void DecliningBalance(std::size_t n, bool switchToStraightLine);
  void MacrsDecliningBalance(std::size_t n, double factor);
  void MacrsStraightLine(std::size_t n);
  // The years after the first of a MACRS schedule, up to the closing row that takes what remains.
  void MacrsLaterYears(std::size_t n, double f, bool decliningBalance);
  // Grows the four arrays so that `year` is their upper bound at least.
  void ExtendTo(std::size_t year);
  double R(double x) const;
};
