#include "mainwindow/calculate/interest.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "dates/actuarialdaycount.h"
#include "dates/daycount.h"
#include "dates/daynumbers.h"
#include "engine/calcsfinancial.h"
#include "engine/compoundinterestfactors.h"
#include "engine/numberformatting.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/rules/variablerateinterest.h"

namespace calculate {

namespace {
namespace N = MNumberFormatting;
namespace CIT = MCompoundInterestFactors;

constexpr std::int32_t kRate = 0;
constexpr std::int32_t kPeriods = 3;
constexpr std::int32_t kStartValue = 4;

constexpr std::int32_t kCompoundKind = 1;
constexpr std::int32_t kSimpleKind = 2;

constexpr std::int32_t kFixedRate = 0;

// The factors show at least this many decimals.
constexpr std::int32_t kFactorDecimals = 6;
constexpr std::int32_t kSinglePayment = 0;
constexpr std::int32_t kUniformSeries = 1;
constexpr std::int32_t kArithmeticGradient = 2;

// Day-count codes that count actual days: act/act, act/365 F, act/365 L, act/365 NL, act/act EUR
// and act/360. The others count 30-day months.
bool CountsActualDays(std::int32_t code) {
  return code == 2 || code == 0 || code == 23 || code == 21 || code == 22 || code == 1;
}

// The start value, the two dates and the decimals of the two amounts, which take at least the
// currency's.
void ReadInterestSpan(WMain& w) {
  CXCalcValues& cv = *w.cv;
  cv.InputPayment = NumberInput(w, kStartValue);
  cv.InputStartDay = w.FieldDate(0).DayNumber;
  cv.InputEndDay = w.FieldDate(1).DayNumber;
  cv.InputCompoundingPeriods = PeriodsInput(w, 0);
  cv.Precision = std::max(TypedDecimals(w, kStartValue), N::PrecisionCur());
}

void WriteValues(WMain& w) {
  const CXCalcValues& cv = *w.cv;
  w.BevelButtonResult(0).SetResult(AmountResult(w, cv.FutureValue, cv.Precision));
  w.BevelButtonResult(1).SetResult(AmountResult(w, cv.Interest, cv.Precision));
}

// Ids 12 and 11: the actuarial day count's whole periods and stub days, simple interest over
// both (kind 2) or compound over the periods and simple over the stub (kind 1).
void InterestBetweenDates(WMain& w, std::int32_t kind) {
  CXCalcValues& cv = *w.cv;
  cv.InputRate = PercentInput(w, kRate);
  ReadInterestSpan(w);
  OTActuarialDaycount count;
  count.CalculateDaycount(cv.InputStartDay, cv.InputEndDay, cv.InputCompoundingPeriods);
  const double factor = OTActuarialDaycount::InterestFactor(cv.InputRate, count.fullPeriods, count.oddDays,
                                                            cv.InputCompoundingPeriods, w.values->YearLength,
                                                            kind, false);
  cv.FutureValue = N::RoundValue(cv.InputPayment * factor, cv.Precision, w.values->RoundInterestType);
  cv.Interest = cv.FutureValue - cv.InputPayment;
  cv.FullPeriods = count.fullPeriods;
  cv.StubDays = count.oddDays;
  WriteValues(w);
  w.BevelButtonResult(2).SetResult(count.FullPeriodsString());
  w.BevelButtonResult(3).SetResult(count.OddDaysString());
}
}  // namespace

void SimpleInterestDates(WMain& w) { InterestBetweenDates(w, kSimpleKind); }

void ActuarialInterestDates(WMain& w) { InterestBetweenDates(w, kCompoundKind); }

void CompoundInterestDates(WMain& w) {
  CXCalcValues& cv = *w.cv;
  const CXDocValues& values = *w.values;
  const bool fixed = values.FixedVariableInterest == kFixedRate;
  if (fixed) cv.InputRate = PercentInput(w, kRate);
  else cv.InputAddRate = PercentInput(w, kRate);
  ReadInterestSpan(w);
  const std::int32_t code = values.DayCountMethod;
  cv.Actual = CountsActualDays(code);
  cv.Fraction = MDaycount::Daycount(code, cv.InputStartDay, cv.InputEndDay);
  // Counted as the variable-rate table counts its pieces: under act/365 NL without the
  // 29 Februaries its year fraction leaves out, so that the days are always 365 times the
  // fraction the interest is computed on.
  cv.Days = rules::InterestDays(code, cv.Actual, cv.InputStartDay, cv.InputEndDay);
  if (fixed) {
    const double grown = MCalcsFinancial::interestDatesFixedCompound(
        cv.InputPayment, cv.InputRate, cv.InputCompoundingPeriods, cv.InputStartDay, cv.InputEndDay, code);
    cv.FutureValue = N::RoundValue(grown, cv.Precision, values.RoundInterestType);
  } else {
    // The table rounds the interest of each of its pieces itself.
    cv.FutureValue = w.CalculateTable(cv.InputPayment, cv.InputStartDay, cv.InputEndDay, cv.InputAddRate);
  }
  cv.Interest = cv.FutureValue - cv.InputPayment;
  WriteValues(w);
  w.BevelButtonResult(2).SetResult(CountResult(cv.Days));
  w.BevelButtonResult(3).SetResult(CountResult(MDates::LeapDaysBetweenDaynumbers(cv.InputStartDay, cv.InputEndDay)));
}

void Factors(WMain& w) {
  CXCalcValues& cv = *w.cv;
  const std::int32_t c = w.values->FactorCompoundingType;
  const std::int32_t family = w.values->FactorPaymentTypeValue;
  cv.InputRate = PercentInput(w, kRate);
  cv.InputYearsPeriods = CountInput(w, kPeriods);
  cv.Precision = std::max(kFactorDecimals, TypedDecimals(w, kRate));
  cv.DetailPeriods = cv.InputYearsPeriods;
  w.ChangeLabelsFactors(c, family);
  const double i = cv.InputRate;
  const std::int32_t n = cv.InputYearsPeriods;
  if (cv.Factors.size() < 4) cv.Factors.resize(4);
  std::int32_t shown = 0;
  if (family == kSinglePayment) {
    cv.Factors[0] = CIT::CITSinglePF(i, n, c);
    cv.Factors[1] = CIT::CITSingleFP(i, n, c);
    shown = 2;
  } else if (family == kUniformSeries) {
    cv.Factors[0] = CIT::CITUniformAP(i, n, c);
    cv.Factors[1] = CIT::CITUniformPA(i, n, c);
    cv.Factors[2] = CIT::CITUniformAF(i, n, c);
    cv.Factors[3] = CIT::CITUniformFA(i, n, c);
    shown = 4;
  } else if (family == kArithmeticGradient) {
    cv.Factors[0] = CIT::CITAGradientAG(i, n, c);
    cv.Factors[1] = CIT::CITAGradientPG(i, n, c);
    shown = 2;
  }
  for (std::int32_t k = 0; k < shown; ++k) {
    const double factor = cv.Factors[static_cast<std::size_t>(k)];
    // The gradient's A/G keeps the decimals of the rate; every other factor takes the output
    // rule's decimals for its own size.
    const bool gradientAG = family == kArithmeticGradient && k == 0;
    const std::int32_t d = gradientAG ? cv.Precision : N::PrecisionFinal(factor, cv.Precision, 0);
    w.BevelButtonResult(k).SetResult(FactorResult(factor, d));
  }
}

}  // namespace calculate
