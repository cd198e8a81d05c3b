/*
 * Answers, for one number at a time, whether it lies in the set allowed for its setting. Plain
 * ranges go through one inclusive comparison, with several upper ends taken from the constants of
 * the panes and the currencies, while currency indexes and rates are passed on to MCurrencies. The
 * codes of the document options sit in a table keyed by name, built at the first lookup and
 * constant from then on. Nothing here corrects or stores a value, so acting on a refusal is left
 * to the caller.
 */
#include "prefs/valuechecks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "currencies/mcurrencies.h"
#include "prefs/prefspanes.h"

namespace MPrefsChecks {

namespace {

bool Between(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

// Both ends are included: Range(0, 3) gives 0, 1, 2, 3. An empty list results when lo is above hi.
// hi must stay below the largest int32, as ++v would overflow after it.
std::vector<std::int32_t> Range(std::int32_t lo, std::int32_t hi) {
  std::vector<std::int32_t> codes;
  for (std::int32_t v = lo; v <= hi; ++v) codes.push_back(v);
  return codes;
}

// Duplicates stay in the list (200 and 400 occur twice in the recovery periods), which is harmless
// because the lists are only searched for membership.
std::vector<std::int32_t> Join(std::initializer_list<std::vector<std::int32_t>> parts) {
  std::vector<std::int32_t> codes;
  for (const auto& part : parts) codes.insert(codes.end(), part.begin(), part.end());
  return codes;
}

// Recovery periods (years times 10) of the four MACRS period lists: 200 % and 150 % declining
// balance, straight line (real property) and the asset depreciation ranges.
std::vector<std::int32_t> RecoveryPeriods() {
  return Join({{30, 50, 70, 100, 150, 200},
               {275, 315, 390, 400},
               {25,  30,  35,  40,  50,  60,  65,  70,  75,  80,  85,  90,  95,  100, 105, 110, 115, 120, 125, 130,
                135, 140, 150, 160, 165, 170, 180, 190, 200, 220, 240, 250, 265, 280, 300, 350, 400, 450, 500}});
}

// std::less<> lets find() take a string_view without first making a std::string of it.
const std::map<std::string, std::vector<std::int32_t>, std::less<>>& DocOptionCodes() {
  static const std::map<std::string, std::vector<std::int32_t>, std::less<>> codes = [] {
    std::map<std::string, std::vector<std::int32_t>, std::less<>> m;
    // The gap is deliberate to the check: 53 and 56 pass, 54 and 55 are refused.
    m["Calculation"] = Join({Range(1, 53), Range(56, 57)});
    m["RoundInterestType"] = Range(0, 3);
    m["AnnuityType"] = Range(0, 2);
    m["BondCouponFrequency"] = {1, 2, 4};
    m["BondYieldQuote"] = {0, 1};
    m["CreditCardPaymentType"] = {0, 1};
    m["DateAdjustmentDateSeries"] = Range(0, 5);
    m["DateAdjustmentDetails"] = {0, 1};
    m["DayCountMethod"] = Join({Range(0, 12), Range(21, 23)});
    m["DurationType"] = {0, 1};
    m["GradientType"] = Range(0, 2);
    m["FactorCompoundingType"] = {0, 1};
    m["FactorPaymentType"] = Range(0, 2);
    m["FindRatePaymentType"] = {0, 1};
    m["FindValueType"] = {0, 1};
    m["FixedVariableInterest"] = {0, 1};
    m["InvestmentOccurs"] = {0, 1};
    m["LifeAnnuityPPY"] = {1, 2, 4, 12};
    m["LoanExtraPmtPPY"] = {1, 2, 4, 6, 12, 24};
    m["OptionCallPut"] = {0, 1};
    m["YearLength"] = {365, 364, 360};
    m["DepreciationTypeClassic"] = Range(0, 5);
    m["DepreciationTypeMACRS"] = Range(10, 13);
    m["MACRSConvention"] = Range(0, 2);
    m["MACRSStartMonth"] = Range(1, 12);
    m["MACRSStartQuarter"] = Range(1, 4);
    // The five keys share the joined list, so 275 (27.5 years) passes under each of them,
    // whichever period list it comes from.
    for (const char* key : {"MACRSLife", "MACRSLife150", "MACRSLife200", "MACRSLifeADS", "MACRSLifeGDS"}) {
      m[key] = RecoveryPeriods();
    }
    return m;
  }();
  return codes;
}

}  // namespace

// The codes count from zero, so the last one allowed is the count less one.
bool IsCopyFormat(std::int32_t v) { return Between(v, 0, MPrefsPanes::kCopyFormatCount - 1); }
bool IsPercentageRounding(std::int32_t v) { return Between(v, 0, MPrefsPanes::kMaxPercentageRounding); }
bool IsTablesFolderLocation(std::int32_t v) { return Between(v, 0, 2); }
bool IsPane(std::int32_t v) { return Between(v, 0, MPrefsPanes::kPaneCount - 1); }
bool IsPrecisionDigits(std::int32_t v) {
  return Between(v, MPrefsPanes::kMinPrecisionDigits, MPrefsPanes::kMaxPrecisionDigits);
}
bool IsCurrencyRounding(std::int32_t v) { return Between(v, 0, MCurrencies::kMaxCurrencyRounding); }
bool IsCurrency(const MCurrencies::CurrencyTable& table, std::int32_t v) {
  return MCurrencies::IsCurrencyIndex(table, v);
}
bool IsRate(double v) { return MCurrencies::IsUsableRate(v); }
// The number formatting shows at most 15 decimals.
bool IsInputPrecision(std::int32_t v) { return Between(v, 0, 15); }
// The key must match the table's spelling exactly, since an unknown key would let every number
// through.
bool IsCalculationId(std::int32_t v) { return IsDocOption("Calculation", v); }

bool IsDocOption(std::string_view key, std::int32_t v) {
  const auto& codes = DocOptionCodes();
  auto it = codes.find(key);
  // A key without an entry counts as unrestricted, so a new option with a fixed set of codes is
  // checked only once it is in the table.
  if (it == codes.end()) return true;
  return std::find(it->second.begin(), it->second.end(), v) != it->second.end();
}

}  // namespace MPrefsChecks
