#include "finance/bond.h"

#include <cmath>
#include <initializer_list>

#include "base/convert.h"
#include "dates/datestepping.h"
#include "dates/daycount.h"
#include "dates/daynumbers.h"
#include "finance/calcsfinancial.h"

namespace {
// Days of 30-day months can miss the coupon count by one period; a few corrections always
// suffice, the bound only keeps nonsense input from looping.
constexpr int kMostCorrections = 1000;
}  // namespace

void OTBond::Properties(std::int32_t periodsPerYear, double annualYield, double couponRate, std::int32_t settlement,
                        std::int32_t redemption, double face, double redemptionValue) {
  periodsperyear = periodsPerYear;
  rate = annualYield;
  settlementday = settlement;
  redemptionday = redemption;
  facevalue = face;
  redemptvalue = redemptionValue;
  i = annualYield / periodsperyear;
  r = couponRate / periodsperyear;
  CalculateOtherValues();
}

void OTBond::CalculateOtherValues() {
  exacttime = MDates::ExactTimeDays(settlementday, redemptionday);
  approxtime = MDates::ApproximateTimeDays(settlementday, redemptionday);
  bondperiods = platform::CInt32(std::ceil(approxtime / (360.0 / periodsperyear)));
  previouscouponday = MDates::PreviousCouponDay(redemptionday, periodsperyear, bondperiods);
  // Too few periods: the coupon day found lies after settlement.
  for (int k = 0; k < kMostCorrections && settlementday < previouscouponday; ++k) {
    ++bondperiods;
    previouscouponday = MDates::PreviousCouponDay(redemptionday, periodsperyear, bondperiods);
  }
  nextcouponday = MDates::PreviousCouponDay(redemptionday, periodsperyear, bondperiods - 1);
  // Too many periods: settlement falls on the coupon day that ends the period found (28 February
  // counted as 30 days short of 31 August). The coupon paid that day belongs to the seller, so
  // the period that starts on it is the one that holds the settlement, with nothing accrued.
  for (int k = 0; k < kMostCorrections && bondperiods > 1 && settlementday >= nextcouponday; ++k) {
    --bondperiods;
    previouscouponday = nextcouponday;
    nextcouponday = MDates::PreviousCouponDay(redemptionday, periodsperyear, bondperiods - 1);
  }
  fractionpart = static_cast<double>(MDates::ExactTimeDays(previouscouponday, settlementday)) /
                 MDates::ExactTimeDays(previouscouponday, nextcouponday);
  coupon = facevalue * r;
}

void OTBond::CalculatePrice() {
  previousperiodvalue =
      redemptvalue + (coupon - redemptvalue * i) * MCalcsFinancial::factorUniformSeriesPresentValue(i, bondperiods, 2);
  purchaseprice = previousperiodvalue * (1 + fractionpart * i);
  accruedinterest = coupon * fractionpart;
  quotation = purchaseprice - accruedinterest;
  quote = quotation / facevalue;
}

void OTBond::PrepareYieldSearch(double target) {
  quotedprice = target * facevalue;
  currentyield = (coupon * periodsperyear) / quotedprice;
  averageIncome = (bondperiods * coupon + redemptvalue - quotedprice) / bondperiods;
  averageInvested = (quotedprice + redemptvalue) / 2;
  averageYield = averageIncome / averageInvested * periodsperyear;
}

// Moves `i` in steps of 1e-4, then 1e-6, toward the quoted price, and ends on the last point of
// the finer grid on the side where it started. False when the yield leaves its range or a step
// no longer changes it.
bool OTBond::StepYield() {
  const bool rising = quotation >= quotedprice;
  for (double step : {0.0001, 0.000001}) {
    const double move = rising ? step : -step;
    while (rising ? quotation > quotedprice : quotation < quotedprice) {
      const double before = i;
      i += move;
      CalculatePrice();
      if (rising ? i / periodsperyear > 1 : i < 0) return false;
      if (i == before) return false;
    }
    i -= move;
    CalculatePrice();
  }
  return true;
}

bool OTBond::CalculateYield(double target) {
  PrepareYieldSearch(target);
  i = averageYield / periodsperyear;
  CalculatePrice();
  if (!StepYield()) return false;
  return i > 0;
}

void OTBond::PropertiesYield(double yield) { i = yield / periodsperyear; }

bool OTBond::CalculateZeroYield(double target) {
  i = 0.1 / periodsperyear;
  CalculatePrice();
  quotedprice = target * facevalue;
  return StepYield();
}

std::int32_t OTBond::CalculateYieldBiSection(double target, std::int32_t /*digits*/) {
  PrepareYieldSearch(target);
  constexpr double tolerance = 1e-12;
  const double bound = 1.0 / periodsperyear;
  double upper = bound;
  double half = upper;
  bool ended = false;
  for (int pass = 0; pass <= 100 && !ended; ++pass) {
    half /= 2;
    i = upper - half;
    CalculatePrice();
    const double difference = quotation - quotedprice;
    if (!(difference > 0)) upper = i;
    ended = std::fabs(difference) < tolerance || std::fabs(half) < tolerance;
  }
  // The bracket closing in on one of its ends means that no yield from 0 to 100 % a year gives
  // the quote (it needs more, or lies above the undiscounted payments): the search has not found
  // a yield even though it ended.
  const bool atBound = i > bound - 4 * tolerance || i < 4 * tolerance;
  const bool missed = !(std::fabs(quotation - quotedprice) <= 1e-9 * std::fmax(std::fabs(quotedprice), 1.0));
  return ended && !atBound && !missed ? 0 : 9;
}

void OTBond::CalculateDuration() {
  const double base = 1 + MCalcsFinancial::iper(rate, periodsperyear, 1, 2);
  const double T = MDaycount::Daycount(MDaycount::DayCount::k30360, settlementday, redemptionday);
  const double finalValue = (redemptvalue + coupon) / std::pow(base, T);
  double price = finalValue;
  double weighted = T * finalValue;
  for (std::int32_t k = 1; k <= bondperiods - 1; ++k) {
    const std::int32_t day = MDates::PreviousCouponDay(redemptionday, periodsperyear, bondperiods - k);
    const double t = MDaycount::Daycount(MDaycount::DayCount::k30360, settlementday, day);
    const double value = coupon / std::pow(base, t);
    price += value;
    weighted += t * value;
  }
  durationprice = price;
  duration = weighted / price;
  modifiedduration = duration / (1 + rate / periodsperyear);
}
