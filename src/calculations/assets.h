#pragma once
// The Assets group apart from the window: the capitalized cost of an asset replaced for ever,
// and depreciation schedules by the classic and the MACRS methods.
#include <cstdint>

#include "calculations/conventions.h"
#include "finance/depreciation.h"

namespace calculations {

struct CapitalizedCostTerms {
  // The interest rate a year, a fraction.
  double rate = 0;
  double cost = 0;
  // Useful life in whole years.
  std::int32_t life = 0;
  double salvage = 0;
  // Maintenance a year.
  double maintenance = 0;
  std::int32_t unitsPerYear = 0;
};

struct CapitalizedCostResults {
  // The cost, the fund that replaces the asset at the end of every life and the capital that
  // pays the maintenance for ever; 0 and not defined with a life of 0.
  double capitalizedCost = 0;
  bool defined = true;
  // The capitalized cost per unit produced a year; 0 and not applicable without units.
  double perUnit = 0;
  bool perUnitApplicable = true;
};

// A life of 0 replaces the asset without end at no time: the fund's divisor (1 + i)^0 - 1 is 0
// and the cost has no value, so no infinity is returned.
CapitalizedCostResults CapitalizedCost(const CapitalizedCostTerms& t);

// The classic depreciation methods, by their pop-up codes.
enum class ClassicDepreciationMethod : std::int32_t {
  kStraightLine = 0,
  kFixedPercentage = 1,
  kSumOfTheYearsDigits = 2,
  kSinkingFund = 3,
  kDecliningBalance = 4,
  kDecliningBalanceToStraightLine = 5,
};

struct ClassicDepreciationTerms {
  std::int32_t method = 0;
  double cost = 0;
  // Whole years.
  std::int32_t life = 0;
  double salvage = 0;
  // The method's figure, a fraction: the interest rate of the sinking fund, the multiple of the
  // straight-line rate of the declining balance (2 for 200 %). Not read by the other methods.
  double figure = 0;
  // The decimals the schedule's amounts are rounded to.
  std::int32_t amountDecimals = 0;
};

// The MACRS methods' codes.
constexpr std::int32_t kMACRSRealProperty = 13;

// The part of the first year a MACRS schedule counts, by the pop-up's codes.
enum class MACRSConvention : std::int32_t {
  kMidYear = 0,
  kMidQuarter = 1,
  kMidMonth = 2,
};

struct MACRSDepreciationTerms {
  // 10 200 % declining balance, 11 150 % declining balance, 12 straight line (other property),
  // 13 straight line (real property).
  std::int32_t method = 10;
  double cost = 0;
  // The recovery period in years, whole or half (27.5).
  double recoveryYears = 0;
  // Real property always takes mid-month.
  MACRSConvention convention = MACRSConvention::kMidYear;
  // The quarter (1 to 4) or month (1 to 12) placed in service.
  std::int32_t start = 1;
  std::int32_t amountDecimals = 0;
};

struct DepreciationResults {
  // The schedule, year by year.
  OTDepreciation schedule;
  // For the fixed-percentage method, the yearly percentage (in percent) that brings the cost
  // down to the salvage value over the life.
  bool percentageSolved = false;
  double fixedPercentage = 0;
};

DepreciationResults DepreciationClassic(const ClassicDepreciationTerms& t);
DepreciationResults DepreciationMACRS(const MACRSDepreciationTerms& t);

}  // namespace calculations
