/*
 * Tabulates compound interest factors for 1 to cv.DetailPeriods periods at the rate cv.InputRate.
 * The preferences in s.values choose the compounding type and the group of factors. Each row first
 * stores its factors in cv.Factors, and WriteFactor then reads them back by index, so a factor has
 * to be stored before it is written.
 */
#include <cstddef>

#include "finance/compoundinterestfactors.h"
#include "formatting/numberformatting.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"
#include "prefs/cxdocvalues.h"

namespace schedules {

namespace {
namespace F = MCompoundInterestFactors;
constexpr std::int32_t kSinglePayment = 0;
constexpr std::int32_t kUniformSeries = 1;
constexpr std::int32_t kArithmeticGradient = 2;

// The present-worth-of-a-future-amount and sinking-fund factors follow the precision
// preferences as an amount would; every other factor shows the record's decimals.
void WriteFactor(ScheduleContext& s, std::int32_t row, std::int32_t column, std::int32_t index, bool asAmount) {
  const double value = s.cv.Factors[static_cast<std::size_t>(index)];
  // The amount precision is worked out from the factor's own value, so it is asked for anew in
  // every row.
  const std::int32_t decimals =
      asAmount ? MNumberFormatting::PrecisionFinal(value, s.cv.Precision, MNumberFormatting::kAmountPrecision) : s.cv.Precision;
  WriteValue(s, row, column, value, decimals);
}
}  // namespace

// Row k holds the group's factors for k periods; Factors keeps those of the last row, the
// values of the results.
void FactorTable(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const double i = cv.InputRate;
  const std::int32_t type = s.values.FactorCompoundingType;
  const std::int32_t group = s.values.FactorPaymentTypeValue;
  // The factors are assigned by index and the uniform series needs four, so the vector must have
  // that size before the loop. A longer vector is left as it is.
  if (cv.Factors.size() < 4) cv.Factors.resize(4);

  s.table.SetRowCount(n);
  s.progress.reset(n);
  // With n at 0 the loop does not run and Factors keeps its earlier contents.
  for (std::int32_t k = 1; k <= n; ++k) {
    s.progress.increment(k);
    WriteValue(s, k, 1, k, 0);
    // Column 1 holds the period number, so the factor at index x goes to column x + 2. A group
    // other than these three leaves only the period numbers.
    if (group == kSinglePayment) {
      cv.Factors[0] = F::CITSinglePF(i, k, type);
      cv.Factors[1] = F::CITSingleFP(i, k, type);
      WriteFactor(s, k, 2, 0, true);
      WriteFactor(s, k, 3, 1, false);
    } else if (group == kUniformSeries) {
      cv.Factors[0] = F::CITUniformAP(i, k, type);
      cv.Factors[1] = F::CITUniformPA(i, k, type);
      cv.Factors[2] = F::CITUniformAF(i, k, type);
      cv.Factors[3] = F::CITUniformFA(i, k, type);
      WriteFactor(s, k, 2, 0, false);
      WriteFactor(s, k, 3, 1, false);
      WriteFactor(s, k, 4, 2, true);
      WriteFactor(s, k, 5, 3, false);
    } else if (group == kArithmeticGradient) {
      // Only elements 0 and 1 are set for this group; 2 and 3 keep what they held before.
      cv.Factors[0] = F::CITAGradientAG(i, k, type);
      cv.Factors[1] = F::CITAGradientPG(i, k, type);
      WriteFactor(s, k, 2, 0, false);
      WriteFactor(s, k, 3, 1, false);
    }
  }
  s.progress.done();
}

}  // namespace schedules
