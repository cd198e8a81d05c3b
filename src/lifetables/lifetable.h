#pragma once
// One mortality table in memory and the actuarial values computed from it: survival and death
// probabilities, pure endowments, life annuities payable in advance (with the usual correction
// of (m - 1) / (2m) for m payments a year) and insurances paid at the end of the year of death.
//
// Row k holds age k: every operation uses an age directly as a row index, so a table starts at
// age 0 and advances one year per row (the readers refuse any other file). L is the last row
// of lx. Interest rates are decimal fractions per year (0.05 for 5 %); one year discounts by
// 1 / (1 + i).
//
// Ages outside the table read as a row without survivors and without deaths (lx = dx = 0), so
// a later age past the last row has survival probability 0, death probability 1, and the sums
// of the annuities and insurances stop at the last row. A table that ends before the last
// payment or before the end of an insurance's term says so in a message and computes with
// what it has.
#include <cstdint>
#include <string>
#include <vector>

#include "calculations/life.h"

class OTLifeTable {
public:
  OTLifeTable() = default;

  std::string description;
  std::vector<std::int32_t> age;
  std::vector<double> qx;
  std::vector<double> lx;
  std::vector<double> dx;
  std::string source;
  // Decimals with which qx is shown, as many as the file writes at most.
  std::int32_t qxprecision = 0;
  std::vector<std::int32_t> bigLx;
  std::vector<std::int32_t> bigTx;
  std::vector<double> ex;
  // Day number of the table's version date; -1 when the file gives none.
  std::int32_t versiondate = 0;

  // Probability of surviving from age x to age y.
  double nPx(std::int32_t x, std::int32_t y) const;
  // Probability of dying between age x and age y.
  double nQx(std::int32_t x, std::int32_t y) const;
  // Present value at age x of 1 paid at age y if alive.
  double nEx(std::int32_t x, std::int32_t y, double i) const;
  // Whole-life annuity of 1 a year in advance, in m instalments a year from age s, valued at x.
  double WLAx(std::int32_t x, std::int32_t s, double i, std::int32_t m) const;
  // Temporary annuity of n yearly payments in advance from age s, valued at x, without the
  // correction for several payments a year (m is not used).
  double TLAx(std::int32_t x, std::int32_t s, double i, std::int32_t n, std::int32_t m) const;
  // Highest row with deaths; -1 when no row has any.
  std::int32_t MaxAge() const;
  // The correction (m - 1) / (2m) of an annuity-due paid m times a year.
  double Fraction(std::int32_t m) const;
  // Temporary annuity for n years from age s, payable in advance m times a year, valued at x.
  double TLAxbis(std::int32_t x, std::int32_t s, double i, std::int32_t n, std::int32_t m) const;
  // Keeps lx(0) as the radix and rebuilds every other lx and all of dx from qx.
  void Recalculate_lx_dx();
  // Insurance of 1 paid at the end of the year of death within n years (-1: the whole of
  // life), valued at age x.
  double WLIx(std::int32_t x, std::int32_t n, double i) const;

private:
  std::int32_t Last() const { return static_cast<std::int32_t>(lx.size()) - 1; }
  calculations::LifeTableRows Rows() const;
  double DxAt(std::int64_t k) const;
};
