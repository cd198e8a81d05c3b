#pragma once
// The conventions the calculations' terms take, each a type of its own: the day count, the
// compounding type, the periods or payments a year, the rounding mode of interest, the year
// length of the actuarial count and the compounding of the factor tables. The depreciation's
// first-year convention is beside its terms (assets.h).
//
// A convention's value is the code documents store and the pop-ups offer, so a type holds any code
// a document may bring, one no pop-up offers among them; the calculations answer such a code as
// the functions they hand it to do (an unsupported compounding type is reported and gives -1, an
// unknown day count a year fraction of 0).
#include <cstdint>
#include <type_traits>

#include "dates/daycount.h"
#include "formatting/numberformatting.h"

namespace calculations {

using DayCount = MDaycount::DayCount;
using RoundingMode = MNumberFormatting::RoundingMode;

// How interest is added to the balance, the factors' compounding type codes.
enum class CompoundingType : std::int32_t {
  kSimple = 1,
  kDiscrete = 2,
  // Continuous compounding with payments at discrete periods.
  kContinuous = 3,
};

// A frequency: compoundings, payments or coupons a year. The code is the count a year, with two
// that are none: never (simple interest) and continuously, which the arithmetic reads as 999 a
// year.
enum class PeriodsPerYear : std::int32_t {
  kNever = 0,
  kAnnually = 1,
  kSemiannually = 2,
  kQuarterly = 4,
  kBimonthly = 6,
  kMonthly = 12,
  kSemimonthly = 24,
  kBiweekly = 26,
  kWeekly = 52,
  kDaily360 = 360,
  kDaily = 365,
  kContinuously = 999,
};

// The periods a year the arithmetic takes for a frequency: its code.
constexpr std::int32_t PerYear(PeriodsPerYear p) { return static_cast<std::int32_t>(p); }

// The days of the year the odd days of the actuarial count are counted on.
enum class YearLength : std::int32_t {
  k360Days = 360,
  k364Days = 364,
  k365Days = 365,
};

constexpr std::int32_t Days(YearLength y) { return static_cast<std::int32_t>(y); }

// The compounding of the compound-interest factor tables (a code set of their own).
enum class FactorCompounding : std::int32_t {
  kDiscrete = 0,
  // The rate per period read as a continuous rate.
  kContinuous = 1,
};

// The code a convention is stored and shown by.
template <typename Convention>
requires std::is_enum_v<Convention>
constexpr std::underlying_type_t<Convention> Code(Convention c) {
  return static_cast<std::underlying_type_t<Convention>>(c);
}

}  // namespace calculations
