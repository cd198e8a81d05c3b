#include "mainwindow/calculate/options.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/globalsandconstants.h"
#include "engine/numberformatting.h"
#include "engine/optionblackscholes.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculate/resultformats.h"

namespace calculate {

namespace {
namespace N = MNumberFormatting;

constexpr std::int32_t kDividend = 3;
constexpr std::int32_t kStrike = 4;
constexpr std::int32_t kLast = 5;
// Prices show at least this many decimals, more when the strike or the yield was typed with more.
constexpr std::int32_t kPriceDecimals = 6;
constexpr std::int32_t kOptionsAmountKind = 0;
constexpr std::int32_t kCall = 0;
constexpr std::int32_t kPut = 1;
// The volatility search ends above 500 %; a result beyond it says only that it lies past that.
constexpr double kHighestVolatility = 500;

void ReadMarket(WMain& w) {
  CXCalcValues& cv = *w.cv;
  cv.InputRate = PercentInput(w, 0);
  cv.InputOptionMaturity = NumberInput(w, 1);
  cv.InputOptionUnderlying = NumberInput(w, 2);
  cv.InputOptionDividend = PercentInput(w, kDividend);
  cv.InputOptionStrike = NumberInput(w, kStrike);
}
}  // namespace

void BSOptionPricing(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadMarket(w);
  cv.InputOptionVolatility = PercentInput(w, kLast);
  cv.OptionBlackScholes = std::make_unique<::OptionBlackScholes>();
  ::OptionBlackScholes& option = *cv.OptionBlackScholes;
  option.CalculateValues(cv.InputRate, cv.InputOptionMaturity, cv.InputOptionUnderlying, cv.InputOptionStrike,
                         cv.InputOptionVolatility, cv.InputOptionDividend);
  cv.OptionCallValue = option.callOptionValue;
  cv.OptionPutValue = option.putOptionValue;
  // The stock price's decimals do not count: the prices follow the strike and the yield.
  cv.Precision = std::max(MostTypedDecimals(w, {kDividend, kStrike}), kPriceDecimals);
  cv.Precision = N::PrecisionFinal(cv.OptionCallValue, cv.Precision, kOptionsAmountKind);
  cv.PrecisionAmt = N::PrecisionFinal(cv.OptionPutValue, cv.Precision, kOptionsAmountKind);
  w.BevelButtonResult(0).SetResult(AmountResult(w, cv.OptionCallValue, cv.Precision));
  w.BevelButtonResult(1).SetResult(AmountResult(w, std::fabs(cv.OptionPutValue), cv.PrecisionAmt));
}

void BSImpliedVolatility(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadMarket(w);
  cv.InputOptionCallValue = NumberInput(w, kLast);
  cv.OptionBlackScholes = std::make_unique<::OptionBlackScholes>();
  const ::OptionBlackScholes& option = *cv.OptionBlackScholes;
  const std::int32_t decimals = MGlobalsAndConstants::gPercentageRounding;
  // Two digits more than shown, so that the percentage is exact to its last shown decimal.
  const std::int32_t digits = decimals + 2;
  const double r = cv.InputRate;
  const double T = cv.InputOptionMaturity;
  const double S = cv.InputOptionUnderlying;
  const double K = cv.InputOptionStrike;
  const double price = cv.InputOptionCallValue;
  const double q = cv.InputOptionDividend;
  if (w.values->OptionCallPut == kCall) {
    cv.OptionVolatility = 100 * option.CallOptionImpliedVolatility(r, T, S, K, price, q, digits);
  } else if (w.values->OptionCallPut == kPut) {
    cv.OptionVolatility = 100 * option.PutOptionImpliedVolatility(r, T, S, K, price, q, digits);
  }
  const std::string text = cv.OptionVolatility > kHighestVolatility
                               ? AboveResult(kHighestVolatility, decimals, cv.PctString)
                               : N::FormatDoubleWP(cv.OptionVolatility, decimals) + cv.PctString;
  w.BevelButtonResult(1).SetResult(text);
}

}  // namespace calculate
