/*
 * Computes life-table values in layers. Survival ratios, discounted, give pure endowments; these
 * sum to annuities, while insurances sum discounted deaths directly. The public calculations pass
 * through one shared helper per product, which reports an empty table before any factor is
 * computed and then turns the factor into a premium or a payment. Nothing is kept between calls; a
 * table that ends too early is reported through the optional shortenedTo arguments, which are
 * written only in that case.
 */
#include "calculations/life.h"

#include <algorithm>
#include <cmath>

namespace calculations {

namespace {

enum class LifeOperation : std::uint8_t { Premium, Payment };
enum class LifeCover : std::uint8_t { WholeLife, Term, Endowment };

// The table's last row; -1 for an empty table.
std::int32_t LifeLastRow(LifeTableRows t) { return static_cast<std::int32_t>(t.lx.size()) - 1; }

// The index is 64-bit so that an age plus a number of years cannot overflow before the range
// check.
double LifeSurvivorsAt(LifeTableRows t, std::int64_t k) {
  return k >= 0 && k < static_cast<std::int64_t>(t.lx.size()) ? t.lx[static_cast<std::size_t>(k)] : 0.0;
}

double LifeDeathsAt(LifeTableRows t, std::int64_t k) {
  return k >= 0 && k < static_cast<std::int64_t>(t.dx.size()) ? t.dx[static_cast<std::size_t>(k)] : 0.0;
}

// A count of payments or years the table allows: never below 0, whatever ages were given.
std::int64_t LifeAllowedCount(std::int64_t n) { return std::max<std::int64_t>(n, 0); }

}  // namespace

// Survivors at y over survivors at x: 80 of 100 gives 0.8. The check on y comes first so that two
// ages past the table give 0 and not 0/0.
double LifeSurvival(LifeTableRows t, std::int32_t x, std::int32_t y) {
  if (LifeLastRow(t) < y) return 0.0;
  return LifeSurvivorsAt(t, y) / LifeSurvivorsAt(t, x);
}

// A target age past the last row gives 1, since survival there is 0.
double LifeDeath(LifeTableRows t, std::int32_t x, std::int32_t y) { return 1.0 - LifeSurvival(t, x, y); }

double LifePureEndowment(LifeTableRows t, std::int32_t x, std::int32_t y, double i) {
  const double p = LifeSurvival(t, x, y);
  // Nothing to discount when nobody survives; this also keeps an overflowing power out.
  if (p == 0.0) return 0.0;
  // The ages are subtracted as doubles, which avoids integer overflow. From 60 to 62 at 5 % the
  // discount is 1.05^-2, about 0.907.
  return std::pow(1.0 + i, static_cast<double>(x) - static_cast<double>(y)) * p;
}

// Yearly payments need no correction (m = 1 gives 0); monthly ones give 11/24, about 0.458. The
// casts prevent integer division.
double LifeInstalmentCorrection(std::int32_t m) {
  return (static_cast<double>(m) - 1.0) / (2.0 * static_cast<double>(m));
}

// Adds one pure endowment for each age from s to the last row, then takes off the correction once,
// at age s. A start past the table gives 0, as both the sum and the correction vanish.
double LifeWholeAnnuity(LifeTableRows t, std::int32_t x, std::int32_t s, double i, std::int32_t m) {
  double sum = 0.0;
  for (std::int32_t k = std::max(s, 0); k <= LifeLastRow(t); ++k) sum += LifePureEndowment(t, x, k, i);
  return sum - LifeInstalmentCorrection(m) * LifePureEndowment(t, x, s, i);
}

// The whole annuity from s less the one from s + n.
double LifeTemporaryAnnuity(LifeTableRows t, std::int32_t x, std::int32_t s, double i, std::int32_t n, std::int32_t m,
                            std::optional<std::int64_t>& shortenedTo) {
  const std::int64_t end = static_cast<std::int64_t>(s) + n;  // age after the last payment
  const std::int32_t last = LifeLastRow(t);
  // The last payment year starts at age end - 1. For s = 60 and n = 10 that is 69; a table ending
  // at 65 allows 65 - 60 + 1 = 6. This counts years of payment, not the m instalments within them.
  if (last < end - 1) shortenedTo = LifeAllowedCount(last - static_cast<std::int64_t>(s) + 1);
  // Past the last row nothing remains to subtract, and testing this first keeps an end too large
  // for 32 bits out of the cast.
  const double after = end > last ? 0.0 : LifeWholeAnnuity(t, x, static_cast<std::int32_t>(end), i, m);
  // The difference leaves the ages s to s + n - 1, and also the right correction: that at s less
  // that at s + n.
  return LifeWholeAnnuity(t, x, s, i, m) - after;
}

double LifeInsurance(LifeTableRows t, std::int32_t x, std::int32_t n, double i,
                     std::optional<std::int64_t>& shortenedTo) {
  const std::int32_t last = LifeLastRow(t);
  // Both end ages count: from 60 with a last row of 100, 41 years remain.
  const std::int64_t toEnd = static_cast<std::int64_t>(last) - x + 1;
  std::int64_t term = n;
  if (n == -1) {
    term = toEnd;
  } else if (last < static_cast<std::int64_t>(x) + n - 1) {
    shortenedTo = LifeAllowedCount(toEnd);
    term = toEnd;
  }
  // Covers a term of 0 and a current age past the table, where the division below would have no
  // survivors.
  if (term <= 0) return 0.0;
  double sum = 0.0;
  // Deaths in year k are paid at its end, hence k + 1 years of discount. With 100 alive at x,
  // deaths of 10 and then 20, and 5 %, two years give (10 / 1.05 + 20 / 1.1025) / 100, about
  // 0.277.
  for (std::int64_t k = 0; k < term; ++k)
    sum += std::pow(1.0 + i, -static_cast<double>(k + 1)) * LifeDeathsAt(t, x + k);
  return sum / LifeSurvivorsAt(t, x);
}

namespace {

double LifeApply(LifeOperation operation, double amount, double factor) {
  return operation == LifeOperation::Premium ? amount * factor : amount / factor;
}

PureEndowmentResults LifePureEndowmentOf(const PureEndowmentTerms& t, LifeOperation operation) {
  PureEndowmentResults r;
  if (t.table.lx.empty()) {
    r.status = LifeStatus::NoTable;
    return r;
  }
  r.factor = LifePureEndowment(t.table, t.currentAge, t.paymentAge, t.rate);
  r.amount = LifeApply(operation, t.amount, r.factor);
  return r;
}

// One factor of 1 a year serves the premium and the payment: the premium applies it to the
// payments of a year, the payment to the premium per payment.
LifeAnnuityResults LifeAnnuityOf(const LifeAnnuityTerms& t, LifeOperation operation, bool temporary) {
  LifeAnnuityResults r;
  const double m = PerYear(t.paymentsPerYear);
  // Set before the table check, so it is filled even when the status is NoTable. A monthly payment
  // of 100 becomes 1200 a year; a premium of 12000 becomes 1000, which the factor then divides.
  r.yearlyAmount = operation == LifeOperation::Premium ? t.amount * m : t.amount / m;
  if (t.table.lx.empty()) {
    r.status = LifeStatus::NoTable;
    return r;
  }
  const std::int32_t perYear = PerYear(t.paymentsPerYear);
  r.factor = temporary ? LifeTemporaryAnnuity(t.table, t.currentAge, t.firstPaymentAge, t.rate, t.years, perYear,
                                              r.shortenedToPayments)
                       : LifeWholeAnnuity(t.table, t.currentAge, t.firstPaymentAge, t.rate, perYear);
  r.amount = LifeApply(operation, r.yearlyAmount, r.factor);
  return r;
}

InsuranceResults LifeInsuranceOf(const InsuranceTerms& t, LifeCover cover) {
  InsuranceResults r;
  if (t.table.lx.empty()) {
    r.status = LifeStatus::NoTable;
    return r;
  }
  const std::int32_t x = t.currentAge;
  // Whole life passes -1 in place of the term, so termYears is not read and no shortening is
  // reported.
  r.insuranceFactor =
      LifeInsurance(t.table, x, cover == LifeCover::WholeLife ? -1 : t.termYears, t.rate, r.shortenedToYears);
  r.factor = r.insuranceFactor;
  // An endowment pays on death within the term or on survival to its end, so the two factors add.
  // If the table has no row for the end age, the second is 0.
  if (cover == LifeCover::Endowment) {
    r.pureEndowmentFactor = LifePureEndowment(t.table, x, x + t.termYears, t.rate);
    r.factor += *r.pureEndowmentFactor;
  }
  r.premium = t.faceValue * r.factor;
  return r;
}

}  // namespace

ProbabilityResults Probability(const ProbabilityTerms& t) {
  ProbabilityResults r;
  if (t.table.lx.empty()) {
    r.status = LifeStatus::NoTable;
    return r;
  }
  r.survivalToX = LifeSurvival(t.table, t.currentAge, t.ageX);
  r.survivalToY = LifeSurvival(t.table, t.currentAge, t.ageY);
  r.deathBeforeX = LifeDeath(t.table, t.currentAge, t.ageX);
  // The death chance is taken from age X, not from the current age, so it must be weighted by
  // survival to X: 0.8 and a death chance of 0.5 give 0.4.
  r.deathBetweenXAndY = LifeSurvival(t.table, t.currentAge, t.ageX) * LifeDeath(t.table, t.ageX, t.ageY);
  return r;
}

PureEndowmentResults PureEndowmentPremium(const PureEndowmentTerms& t) {
  return LifePureEndowmentOf(t, LifeOperation::Premium);
}
PureEndowmentResults PureEndowmentPayment(const PureEndowmentTerms& t) {
  return LifePureEndowmentOf(t, LifeOperation::Payment);
}
LifeAnnuityResults WholeLifeAnnuityPremium(const LifeAnnuityTerms& t) {
  return LifeAnnuityOf(t, LifeOperation::Premium, false);
}
LifeAnnuityResults WholeLifeAnnuityPayment(const LifeAnnuityTerms& t) {
  return LifeAnnuityOf(t, LifeOperation::Payment, false);
}
LifeAnnuityResults TemporaryLifeAnnuityPremium(const LifeAnnuityTerms& t) {
  return LifeAnnuityOf(t, LifeOperation::Premium, true);
}
LifeAnnuityResults TemporaryLifeAnnuityPayment(const LifeAnnuityTerms& t) {
  return LifeAnnuityOf(t, LifeOperation::Payment, true);
}
InsuranceResults WholeLifeInsurancePremium(const InsuranceTerms& t) { return LifeInsuranceOf(t, LifeCover::WholeLife); }
InsuranceResults NYearTermInsurance(const InsuranceTerms& t) { return LifeInsuranceOf(t, LifeCover::Term); }
InsuranceResults NYearTermEndowment(const InsuranceTerms& t) { return LifeInsuranceOf(t, LifeCover::Endowment); }

}  // namespace calculations
