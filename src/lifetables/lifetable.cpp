#include "lifetable.h"

#include <algorithm>
#include <cmath>

#include "lifetables/lifetablealerts.h"

namespace {
// A count for the shortened-term messages: never below 0, whatever ages the caller passed.
std::string Count(std::int64_t n) { return std::to_string(std::max<std::int64_t>(n, 0)); }
}  // namespace

double OTLifeTable::LxAt(std::int64_t k) const {
  return k >= 0 && k < static_cast<std::int64_t>(lx.size()) ? lx[static_cast<size_t>(k)] : 0.0;
}

double OTLifeTable::DxAt(std::int64_t k) const {
  return k >= 0 && k < static_cast<std::int64_t>(dx.size()) ? dx[static_cast<size_t>(k)] : 0.0;
}

double OTLifeTable::nPx(std::int32_t x, std::int32_t y) const {
  if (Last() < y) return 0.0;
  return LxAt(y) / LxAt(x);
}

double OTLifeTable::nQx(std::int32_t x, std::int32_t y) const { return 1.0 - nPx(x, y); }

double OTLifeTable::nEx(std::int32_t x, std::int32_t y, double i) const {
  const double p = nPx(x, y);
  // Nothing to discount when nobody survives; this also keeps an overflowing power out.
  if (p == 0.0) return 0.0;
  return std::pow(1.0 + i, static_cast<double>(x) - static_cast<double>(y)) * p;
}

double OTLifeTable::Fraction(std::int32_t m) const {
  return (static_cast<double>(m) - 1.0) / (2.0 * static_cast<double>(m));
}

double OTLifeTable::WLAx(std::int32_t x, std::int32_t s, double i, std::int32_t m) const {
  double sum = 0.0;
  for (std::int32_t k = std::max(s, 0); k <= Last(); ++k) sum += nEx(x, k, i);
  return sum - Fraction(m) * nEx(x, s, i);
}

double OTLifeTable::TLAxbis(std::int32_t x, std::int32_t s, double i, std::int32_t n, std::int32_t m) const {
  const std::int64_t end = static_cast<std::int64_t>(s) + n;  // age after the last payment
  if (Last() < end - 1) MLifeTables::LifeTableWarning("Calculating with " + Count(Last() - static_cast<std::int64_t>(s) + 1) + " payments!");
  const double after = end > Last() ? 0.0 : WLAx(x, static_cast<std::int32_t>(end), i, m);
  return WLAx(x, s, i, m) - after;
}

double OTLifeTable::TLAx(std::int32_t x, std::int32_t s, double i, std::int32_t n, std::int32_t) const {
  const std::int64_t lastPayment = static_cast<std::int64_t>(s) + n - 1;
  const std::int64_t t = std::min<std::int64_t>(lastPayment, Last());
  if (Last() < lastPayment) MLifeTables::LifeTableWarning("Calculating with " + Count(t - s + 1) + " payments!");
  double sum = 0.0;
  for (std::int64_t k = std::max(s, 0); k <= t; ++k) sum += nEx(x, static_cast<std::int32_t>(k), i);
  return sum;
}

double OTLifeTable::WLIx(std::int32_t x, std::int32_t n, double i) const {
  const std::int64_t toEnd = static_cast<std::int64_t>(Last()) - x + 1;
  std::int64_t term = n;
  if (n == -1) {
    term = toEnd;
  } else if (Last() < static_cast<std::int64_t>(x) + n - 1) {
    MLifeTables::LifeTableWarning("Calculating with a " + Count(toEnd) + "-year term!");
    term = toEnd;
  }
  if (term <= 0) return 0.0;
  double sum = 0.0;
  for (std::int64_t k = 0; k < term; ++k) sum += std::pow(1.0 + i, -static_cast<double>(k + 1)) * DxAt(x + k);
  return sum / LxAt(x);
}

std::int32_t OTLifeTable::MaxAge() const {
  for (std::int64_t n = static_cast<std::int64_t>(age.size()) - 1; n >= 0; --n)
    if (DxAt(n) > 0.0) return static_cast<std::int32_t>(n);
  return -1;
}

void OTLifeTable::Recalculate_lx_dx() {
  if (qx.size() < 2) return;
  if (lx.size() < qx.size()) lx.resize(qx.size(), 0.0);
  if (dx.size() < qx.size()) dx.resize(qx.size(), 0.0);
  dx[0] = lx[0] * qx[0];
  for (size_t r = 1; r < qx.size(); ++r) {
    lx[r] = lx[r - 1] - dx[r - 1];
    dx[r] = lx[r] * qx[r];
  }
}
