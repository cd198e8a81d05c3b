#include "finance/depreciation.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "formatting/numberformatting.h"

namespace {
// The recovery periods are whole or half years and the first-year parts eighths or 24ths of a
// year, so the time left is a whole year only up to the rounding of these fractions.
constexpr double kTimeTolerance = 1e-9;

// A count of years as the factor functions take it: a schedule's rows are far below the 32-bit
// bound.
std::int32_t Years(std::size_t years) { return static_cast<std::int32_t>(years); }
}  // namespace

double OTDepreciation::R(double x) const {
  return MNumberFormatting::RoundValue(x, precision, MNumberFormatting::RoundingMode::kNearest).value();
}

double OTDepreciation::firstyearfraction() const {
  switch (convention) {
    case 0: return 0.5;
    case 1: return (4 - start + 0.5) / 4;
    case 2: return (12 - start + 0.5) / 12;
    default: return 0;
  }
}

void OTDepreciation::CheckCrossover(double d, double s, std::size_t year) {
  if (!crossoveroccured && !(s < d)) {
    crossover = Years(year);
    crossoveroccured = true;
  }
}

void OTDepreciation::CheckScrap(std::size_t year) {
  if (!scrapoccured) {
    scrapyear = Years(year);
    scrapoccured = true;
  }
}

bool OTDepreciation::GenerateTable() {
  const auto n = static_cast<std::size_t>(std::max<std::int32_t>(platform::CInt32(life), 0));
  for (auto* column : {&depreciationyear, &remainingbookvalue, &depreciationaccumulated, &depreciationpct})
    column->resize(n + 2, 0.0);

  auto& dep = depreciationyear;
  const bool known = (type >= 0 && type <= 5) || (type >= 10 && type <= 13);
  if (known) {
    dep[0] = 0;
    depreciationaccumulated[0] = 0;
    remainingbookvalue[0] = cost;
    switch (type) {
      case 0: StraightLine(n); break;
      case 1: FixedPercentage(n); break;
      case 2: SumOfTheYearsDigits(n); break;
      case 3: SinkingFund(n); break;
      case 4: DecliningBalance(n, false); break;
      case 5: DecliningBalance(n, true); break;
      case 10: MacrsDecliningBalance(n, 2.0); break;
      case 11: MacrsDecliningBalance(n, 1.5); break;
      default: MacrsStraightLine(n); break;
    }
  }
  for (std::size_t i = 1; i < depreciationpct.size(); ++i) depreciationpct[i] = 100 * dep[i] / cost;
  return true;
}

void OTDepreciation::StraightLine(std::size_t n) {
  auto& dep = depreciationyear;
  auto& bv = remainingbookvalue;
  auto& acc = depreciationaccumulated;
  const double a = (cost - scrap) / life;
  for (std::size_t i = 1; i < n; ++i) {
    dep[i] = R(a);
    acc[i] = acc[i - 1] + dep[i];
    bv[i] = cost - acc[i];
  }
  if (n == 0) return;
  // The last year takes every rounding difference, so the book value ends at the scrap value.
  dep[n] = bv[n - 1] - scrap;
  acc[n] = acc[n - 1] + dep[n];
  bv[n] = cost - acc[n];
}

void OTDepreciation::FixedPercentage(std::size_t n) {
  auto& dep = depreciationyear;
  auto& bv = remainingbookvalue;
  auto& acc = depreciationaccumulated;
  for (std::size_t i = 1; i <= n; ++i) {
    dep[i] = R(bv[i - 1] * pct);
    bv[i] = bv[i - 1] - dep[i];
    if (bv[i] < scrap) {
      bv[i] = scrap;
      dep[i] = bv[i - 1] - scrap;
    }
    acc[i] = acc[i - 1] + dep[i];
  }
  result1 = (1 - std::pow(scrap / cost, 1 / life)) * 100;
}

void OTDepreciation::SumOfTheYearsDigits(std::size_t n) {
  auto& dep = depreciationyear;
  auto& bv = remainingbookvalue;
  auto& acc = depreciationaccumulated;
  const double digits = platform::CInt32(life * (life + 1) / 2);
  for (std::size_t i = 1; i <= n; ++i) {
    dep[i] = R((cost - scrap) * (life - i + 1) / digits);
    bv[i] = bv[i - 1] - dep[i];
    acc[i] = acc[i - 1] + dep[i];
  }
}

void OTDepreciation::SinkingFund(std::size_t n) {
  auto& dep = depreciationyear;
  auto& bv = remainingbookvalue;
  auto& acc = depreciationaccumulated;
  if (pct == 0) {
    // The sinking-fund factors are 0/0 without interest; the fund then grows in equal steps.
    for (std::size_t i = 1; i <= n; ++i) {
      dep[i] = (cost - scrap) / life;
      acc[i] = acc[i - 1] + dep[i];
      bv[i] = cost - acc[i];
    }
    return;
  }
  const double f = MCalcsFinancial::factorUniformSeriesSinkingFund(pct, Years(n), 2);
  for (std::size_t i = 1; i <= n; ++i) {
    acc[i] = R((cost - scrap) * f * MCalcsFinancial::factorUniformSeriesFutureValue(pct, Years(i), 2));
    bv[i] = cost - acc[i];
    dep[i] = bv[i - 1] - bv[i];
  }
}

void OTDepreciation::DecliningBalance(std::size_t n, bool switchToStraightLine) {
  auto& dep = depreciationyear;
  auto& bv = remainingbookvalue;
  auto& acc = depreciationaccumulated;
  pctdeclining = 1 / life;
  for (std::size_t i = 1; i <= n; ++i) {
    const double d = R(bv[i - 1] * pctdeclining * pct);
    if (switchToStraightLine) {
      // The whole book value spread over the years left, this one included.
      const double s = R(bv[i - 1] / (life + 1 - i));
      CheckCrossover(d, s, i);
      dep[i] = std::max(d, s);
    } else {
      dep[i] = d;
    }
    bv[i] = bv[i - 1] - dep[i];
    if (bv[i] < scrap) {
      if (switchToStraightLine) CheckScrap(i);
      bv[i] = scrap;
      dep[i] = bv[i - 1] - scrap;
    }
    acc[i] = acc[i - 1] + dep[i];
  }
}

void OTDepreciation::MacrsDecliningBalance(std::size_t n, double factor) {
  auto& dep = depreciationyear;
  auto& bv = remainingbookvalue;
  auto& acc = depreciationaccumulated;
  pct = factor;
  pctdeclining = 1 / life;
  const double f = firstyearfraction();

  const double d1 = cost * pctdeclining * pct * f;
  const double s1 = cost / life * f;
  CheckCrossover(d1, s1, 1);
  dep[1] = R(std::max(d1, s1));
  bv[1] = R(bv[0] - dep[1]);
  acc[1] = acc[0] + dep[1];
  MacrsLaterYears(n, f, true);
}

void OTDepreciation::MacrsStraightLine(std::size_t n) {
  auto& dep = depreciationyear;
  auto& bv = remainingbookvalue;
  auto& acc = depreciationaccumulated;
  const double f = firstyearfraction();

  dep[1] = R(cost * f / life);
  bv[1] = R(bv[0] - dep[1]);
  acc[1] = acc[0] + dep[1];
  MacrsLaterYears(n, f, false);
}

void OTDepreciation::MacrsLaterYears(std::size_t n, double f, bool decliningBalance) {
  auto& dep = depreciationyear;
  auto& bv = remainingbookvalue;
  auto& acc = depreciationaccumulated;
  // A year that starts with more than one year of the recovery period left is a full year: the
  // book value spread evenly over the exact time left, or the declining-balance amount when that
  // is larger. The time left decides, not the rounded amounts, so a half-year recovery period
  // whose first year is below one half (third or fourth quarter, July to December) has one full
  // year past its whole years before the closing row, whatever the amounts.
  std::size_t y = 2;
  for (double left = life - f; left > 1 + kTimeTolerance; left -= 1, ++y) {
    ExtendTo(y);
    const double s = bv[y - 1] / left;
    double amount = s;
    if (decliningBalance) {
      const double d = bv[y - 1] * pctdeclining * pct;
      CheckCrossover(d, s, y);
      amount = std::max(d, s);
    }
    dep[y] = R(amount);
    bv[y] = R(bv[y - 1] - dep[y]);
    acc[y] = acc[y - 1] + dep[y];
  }
  // The year that starts with one year or less left takes what remains; for the declining-balance
  // methods it counts as the crossover when no year did before.
  y = std::max(y, n + 1);
  ExtendTo(y);
  if (decliningBalance) CheckCrossover(0, 1, y);
  dep[y] = bv[y - 1];
  bv[y] = 0;
  acc[y] = cost;
}

void OTDepreciation::ExtendTo(std::size_t year) {
  const std::size_t size = year + 1;
  for (auto* column : {&depreciationyear, &remainingbookvalue, &depreciationaccumulated, &depreciationpct})
    if (column->size() < size) column->resize(size, 0.0);
}
