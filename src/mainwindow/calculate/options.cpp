#include "mainwindow/calculate/options.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calculations/options.h"
#include "calculations/optionschedules.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/calculate/resultwriter.h"
#include "mainwindow/calculationids.h"

namespace calculate {

namespace {
namespace N = MNumberFormatting;

// The fields of both option calculations: the market, then the volatility (pricing) or the
// option's market price (implied volatility) in the last field.
struct OptionFields {
  static constexpr std::int32_t rate = 0, years = 1, stockPrice = 2, dividendYield = 3, strike = 4;
  static constexpr std::int32_t volatilityOrPrice = 5;
};
// Prices show at least this many decimals, more when the strike or the yield was typed with more.
constexpr std::int32_t kPriceDecimals = 6;
constexpr std::int32_t kOptionPut = 1;
// The volatility search's bound in percent, shown past it.
constexpr double kShownHighestVolatility = 500;

calculations::OptionTerms MarketOf(CalculationWindow& w) {
  calculations::OptionTerms t;
  t.riskFreeRate = PercentInput(w, OptionFields::rate);
  t.years = NumberInput(w, OptionFields::years);
  t.stockPrice = NumberInput(w, OptionFields::stockPrice);
  t.dividendYield = PercentInput(w, OptionFields::dividendYield);
  t.strike = NumberInput(w, OptionFields::strike);
  return t;
}

}  // namespace

void BSOptionPricing(CalculationWindow& w) {
  calculations::OptionTerms t = MarketOf(w);
  t.volatility = PercentInput(w, OptionFields::volatilityOrPrice);
  const calculations::OptionPricingResults r = calculations::BSOptionPricing(t);
  w.BindSchedule(
      Calc::BSOptionPricing,
      [valuation = r.valuation](const calculations::ScheduleStart&, calculations::ScheduleRun&) {
        return calculations::OptionGreeksSchedule(valuation);
      },
      calculations::kOptionGreeksRows);
  // The stock price's decimals do not count: the prices follow the strike and the yield.
  const std::int32_t typed =
      std::max(MostTypedDecimals(w, {OptionFields::dividendYield, OptionFields::strike}), kPriceDecimals);
  const std::int32_t callDecimals = N::PrecisionFinal(r.call, typed, MNumberFormatting::kAmountPrecision);
  const std::int32_t putDecimals = N::PrecisionFinal(r.put, callDecimals, MNumberFormatting::kAmountPrecision);
  const ResultFormat format = ResultFormatOf(w);
  WriteResults(w, {format.Amount(r.call, callDecimals), format.Amount(std::fabs(r.put), putDecimals), std::nullopt,
                   std::nullopt});
}

void BSImpliedVolatility(CalculationWindow& w) {
  calculations::OptionTerms t = MarketOf(w);
  t.optionPrice = NumberInput(w, OptionFields::volatilityOrPrice);
  t.kind = w.Code(Choice::OptionCallPut) == kOptionPut ? calculations::OptionKind::put : calculations::OptionKind::call;
  const std::int32_t decimals = MGlobalsAndConstants::gPercentageRounding;
  // Two digits more than shown, so that the percentage is exact to its last shown decimal.
  t.searchDigits = decimals + 2;
  const calculations::ImpliedVolatilityResults r = calculations::BSImpliedVolatility(t);
  const std::string percent = ResultFormatOf(w).percent;
  const ResultText text = r.status == calculations::VolatilityStatus::aboveSearchRange
                              ? AboveResult(kShownHighestVolatility, decimals, percent)
                              : NumberResult(100 * r.volatility, decimals, "", percent);
  WriteResults(w, {std::nullopt, text, std::nullopt, std::nullopt});
}

}  // namespace calculate
