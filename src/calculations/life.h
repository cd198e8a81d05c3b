#pragma once
// The life calculations: survival and death probabilities, and the net single premiums of pure
// endowments, life annuities and insurances with the payments that reverse them, from the
// figures of a life table, ages in whole years and a nominal annual rate.
//
// Row k of the table's figures holds age k. Ages outside the table read as a row without
// survivors and without deaths, so the sums of the annuities and insurances stop at the last row.
// A table that ends before the last payment or before the end of an insurance's term computes
// with what it has and says by how much (the window shows the message). Annuities are paid in
// advance, m times a year, with the usual correction of (m - 1) / (2m); insurances pay at the end
// of the year of death. One year discounts by 1 / (1 + i).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "calculations/conventions.h"

namespace calculations {

// The figures of a life table that the calculations read.
struct LifeTableFigures {
  // Survivors at each age; empty when no table is loaded.
  std::vector<double> lx;
  // Deaths between each age and the next.
  std::vector<double> dx;
};

// The survivors and deaths of a table as the arithmetic reads them, without a copy: of a
// LifeTableFigures, or of the table a window keeps.
struct LifeTableRows {
  LifeTableRows(std::span<const double> survivors, std::span<const double> deaths) : lx(survivors), dx(deaths) {}
  LifeTableRows(const LifeTableFigures& f) : lx(f.lx), dx(f.dx) {}  // NOLINT: a view of the figures
  std::span<const double> lx;
  std::span<const double> dx;
};

// The table's arithmetic, by ages (x the age at which a value is taken, s the age of the first
// payment, i the annual rate, m the payments a year, n years):
// the chance of surviving from age x to age y;
double LifeSurvival(LifeTableRows t, std::int32_t x, std::int32_t y);
// the chance of dying between age x and age y;
double LifeDeath(LifeTableRows t, std::int32_t x, std::int32_t y);
// the value at age x of 1 paid at age y if alive;
double LifePureEndowment(LifeTableRows t, std::int32_t x, std::int32_t y, double i);
// the correction (m - 1) / (2m) of an annuity-due paid m times a year;
double LifeInstalmentCorrection(std::int32_t m);
// an annuity of 1 a year in advance, in m instalments, from age s to the end of the table;
double LifeWholeAnnuity(LifeTableRows t, std::int32_t x, std::int32_t s, double i, std::int32_t m);
// the same for n years from age s; a table that ends first sets shortenedTo to the payments it
// allows;
double LifeTemporaryAnnuity(LifeTableRows t, std::int32_t x, std::int32_t s, double i, std::int32_t n, std::int32_t m,
                            std::optional<std::int64_t>& shortenedTo);
// an insurance of 1 paid at the end of the year of death within n years (-1: the whole of life);
// a table that ends first sets shortenedTo to the years it allows.
double LifeInsurance(LifeTableRows t, std::int32_t x, std::int32_t n, double i,
                     std::optional<std::int64_t>& shortenedTo);

enum class LifeStatus : std::uint8_t {
  Computed,
  // No life table: nothing to compute with, every value undefined.
  NoTable,
};

// Current age x and two target ages X and Y.
struct ProbabilityTerms {
  LifeTableFigures table;
  std::int32_t currentAge = 0;
  std::int32_t ageX = 0;
  std::int32_t ageY = 0;
};

// Fractions (0.8 is 80 %).
struct ProbabilityResults {
  LifeStatus status = LifeStatus::Computed;
  double survivalToX = 0;
  double survivalToY = 0;
  double deathBeforeX = 0;
  // Surviving to X, then dying before Y.
  double deathBetweenXAndY = 0;
};

ProbabilityResults Probability(const ProbabilityTerms& t);

// Current age, the age X of the payment, the amount (the payment due at X if alive for the
// premium, the premium for the payment) and the rate (a fraction).
struct PureEndowmentTerms {
  LifeTableFigures table;
  std::int32_t currentAge = 0;
  std::int32_t paymentAge = 0;
  double amount = 0;
  double rate = 0;
};

// The premium (the payment) and the pure endowment factor.
struct PureEndowmentResults {
  LifeStatus status = LifeStatus::Computed;
  double amount = 0;
  double factor = 0;
};

// The premium is the amount times the factor, the payment the amount over the factor.
PureEndowmentResults PureEndowmentPremium(const PureEndowmentTerms& t);
PureEndowmentResults PureEndowmentPayment(const PureEndowmentTerms& t);

// Current age, age of the first payment, payments a year (m), the amount (the payment per period
// for the premium, the premium for the payment), the rate (a fraction) and, for the temporary
// annuities, the duration in years.
struct LifeAnnuityTerms {
  LifeTableFigures table;
  std::int32_t currentAge = 0;
  std::int32_t firstPaymentAge = 0;
  PeriodsPerYear paymentsPerYear = PeriodsPerYear::kAnnually;
  double amount = 0;
  double rate = 0;
  std::int32_t years = 0;
};

struct LifeAnnuityResults {
  LifeStatus status = LifeStatus::Computed;
  // What the factor of an annuity of 1 a year applies to: the payments of a year (m times the
  // payment, for the premium) or the premium per payment (the premium over m, for the payment).
  double yearlyAmount = 0;
  // The premium (the payment per period).
  double amount = 0;
  double factor = 0;
  // The payments the table allows when it ends before the last one.
  std::optional<std::int64_t> shortenedToPayments;
};

LifeAnnuityResults WholeLifeAnnuityPremium(const LifeAnnuityTerms& t);
LifeAnnuityResults WholeLifeAnnuityPayment(const LifeAnnuityTerms& t);
LifeAnnuityResults TemporaryLifeAnnuityPremium(const LifeAnnuityTerms& t);
LifeAnnuityResults TemporaryLifeAnnuityPayment(const LifeAnnuityTerms& t);

// Current age, the term in years (not for the whole-life insurance), the face value and the rate
// (a fraction).
struct InsuranceTerms {
  LifeTableFigures table;
  std::int32_t currentAge = 0;
  std::int32_t termYears = 0;
  double faceValue = 0;
  double rate = 0;
};

struct InsuranceResults {
  LifeStatus status = LifeStatus::Computed;
  // The net single premium: the face value times the factor.
  double premium = 0;
  // The insurance factor, plus the pure endowment at the term's end for the endowment.
  double factor = 0;
  double insuranceFactor = 0;
  // The endowment's pure endowment factor at the term's end.
  std::optional<double> pureEndowmentFactor;
  // The years of term the table allows when it ends before the term does.
  std::optional<std::int64_t> shortenedToYears;
};

InsuranceResults WholeLifeInsurancePremium(const InsuranceTerms& t);
InsuranceResults NYearTermInsurance(const InsuranceTerms& t);
InsuranceResults NYearTermEndowment(const InsuranceTerms& t);

}  // namespace calculations
