#include "lifetable.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "calculations/life.h"
#include "lifetables/lifetablealerts.h"

namespace {
// A count for the shortened-term messages: never below 0, whatever ages the caller passed.
std::string Count(std::int64_t n) { return std::to_string(std::max<std::int64_t>(n, 0)); }
}  // namespace

double OTLifeTable::DxAt(std::int64_t k) const {
  return k >= 0 && k < static_cast<std::int64_t>(dx.size()) ? dx[static_cast<size_t>(k)] : 0.0;
}

// The arithmetic is the calculations' own, on this table's rows.
calculations::LifeTableRows OTLifeTable::Rows() const { return {lx, dx}; }

double OTLifeTable::nPx(std::int32_t x, std::int32_t y) const { return calculations::LifeSurvival(Rows(), x, y); }

double OTLifeTable::nQx(std::int32_t x, std::int32_t y) const { return calculations::LifeDeath(Rows(), x, y); }

double OTLifeTable::nEx(std::int32_t x, std::int32_t y, double i) const {
  return calculations::LifePureEndowment(Rows(), x, y, i);
}

double OTLifeTable::Fraction(std::int32_t m) const { return calculations::LifeInstalmentCorrection(m); }

double OTLifeTable::WLAx(std::int32_t x, std::int32_t s, double i, std::int32_t m) const {
  return calculations::LifeWholeAnnuity(Rows(), x, s, i, m);
}

double OTLifeTable::TLAxbis(std::int32_t x, std::int32_t s, double i, std::int32_t n, std::int32_t m) const {
  std::optional<std::int64_t> shortenedTo;
  const double value = calculations::LifeTemporaryAnnuity(Rows(), x, s, i, n, m, shortenedTo);
  if (shortenedTo) MLifeTables::LifeTableWarning("Calculating with " + std::to_string(*shortenedTo) + " payments!");
  return value;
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
  std::optional<std::int64_t> shortenedTo;
  const double value = calculations::LifeInsurance(Rows(), x, n, i, shortenedTo);
  if (shortenedTo) MLifeTables::LifeTableWarning("Calculating with a " + std::to_string(*shortenedTo) + "-year term!");
  return value;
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
