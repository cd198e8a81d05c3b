// The actuarial functions of the life-table model, checked against an independent computation
// with commutation columns (D, N, C, M), against the textbook identities of annuities and
// insurances, and on the small worked table below.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "lifetables/lifetable.h"
#include "platform/fakes.h"

namespace {

OTLifeTable TableFromQx(const std::vector<double>& qx, double radix) {
  OTLifeTable t;
  for (size_t k = 0; k < qx.size(); ++k) {
    t.age.push_back(static_cast<std::int32_t>(k));
    t.qx.push_back(qx[k]);
    t.lx.push_back(k == 0 ? radix : 0.0);
    t.dx.push_back(0.0);
  }
  t.Recalculate_lx_dx();
  return t;
}

// Three rows: lx(0) = 1000, qx = 0.1, 0.5, 1.
OTLifeTable SmallTable() { return TableFromQx({0.1, 0.5, 1.0}, 1000.0); }

// A Gompertz-Makeham mortality from age 0 to 110, closed with q = 1 at the last age.
std::vector<double> MakehamQx() {
  std::vector<double> qx;
  for (int x = 0; x <= 110; ++x) {
    const double mu = 0.0005 + 0.00003 * std::exp(0.1 * x);
    qx.push_back(x == 110 ? 1.0 : 1.0 - std::exp(-mu));
  }
  return qx;
}

// Commutation columns at rate i, computed straight from qx and the radix: D(x) = v^x l(x),
// N(x) = D(x) + D(x+1) + ..., C(x) = v^(x+1) d(x), M(x) = C(x) + C(x+1) + ...; every column
// is 0 past the last age.
struct Commutation {
  std::vector<double> D, N, C, M;
  double d(int x) const { return At(D, x); }
  double n(int x) const { return At(N, x); }
  double m(int x) const { return At(M, x); }
  static double At(const std::vector<double>& v, int x) { return x < static_cast<int>(v.size()) ? v[x] : 0.0; }
};

Commutation Columns(const std::vector<double>& qx, double radix, double i) {
  const size_t size = qx.size();
  Commutation c;
  c.D.resize(size);
  c.C.resize(size);
  c.N.resize(size + 1, 0.0);
  c.M.resize(size + 1, 0.0);
  double l = radix;
  for (size_t x = 0; x < size; ++x) {
    const double deaths = l * qx[x];
    c.D[x] = std::pow(1.0 + i, -static_cast<double>(x)) * l;
    c.C[x] = std::pow(1.0 + i, -static_cast<double>(x + 1)) * deaths;
    l -= deaths;
  }
  for (size_t x = size; x-- > 0;) {
    c.N[x] = c.N[x + 1] + c.D[x];
    c.M[x] = c.M[x + 1] + c.C[x];
  }
  return c;
}

void ExpectClose(double expected, double actual, double tolerance, const std::string& what) {
  EXPECT_LE(std::fabs(expected - actual), tolerance * std::max(1.0, std::fabs(expected)))
      << what << ": expected " << expected << ", got " << actual;
}

}  // namespace

TEST(LifeTable, WorkedExample) {
  platform::FakeServices fakes;
  const OTLifeTable t = SmallTable();
  const std::vector<double> lx{1000, 900, 450}, dx{100, 450, 450};
  EXPECT_EQ(t.lx, lx);
  EXPECT_EQ(t.dx, dx);
  struct Case {
    const char* what;
    double actual, expected;
  } cases[] = {
      {"nPx(0,2)", t.nPx(0, 2), 0.45},
      {"nPx(0,3)", t.nPx(0, 3), 0.0},
      {"nQx(0,3)", t.nQx(0, 3), 1.0},
      {"WLAx(0,0,0,1)", t.WLAx(0, 0, 0, 1), 2.35},
      {"WLAx(0,0,0,12)", t.WLAx(0, 0, 0, 12), 2.35 - 11.0 / 24.0},
      {"TLAxbis(0,0,0,2,1)", t.TLAxbis(0, 0, 0, 2, 1), 1.9},
      {"TLAxbis(0,0,0,2,12)", t.TLAxbis(0, 0, 0, 2, 12), 1.9 - 11.0 / 24.0 * (1.0 - 0.45)},
      {"WLIx(0,-1,0)", t.WLIx(0, -1, 0), 1.0},
      {"WLIx(0,1,0)", t.WLIx(0, 1, 0), 0.1},
      {"nEx(0,1,0.25)", t.nEx(0, 1, 0.25), 0.72},
      {"Fraction(1)", t.Fraction(1), 0.0},
      {"Fraction(12)", t.Fraction(12), 11.0 / 24.0},
  };
  for (const Case& c : cases) ExpectClose(c.expected, c.actual, 1e-14, c.what);
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

TEST(LifeTable, AgreesWithCommutationColumns) {
  platform::FakeServices fakes;
  const std::vector<double> qx = MakehamQx();
  const OTLifeTable t = TableFromQx(qx, 100000.0);
  const int last = static_cast<int>(qx.size()) - 1;
  for (double i : {0.0, 0.025, 0.07}) {
    const Commutation c = Columns(qx, 100000.0, i);
    for (int x : {0, 1, 30, 65, 90, 109, 110}) {
      for (int defer : {0, 1, 10}) {
        const int s = x + defer;
        const std::string at = "x=" + std::to_string(x) + " s=" + std::to_string(s) + " i=" + std::to_string(i);
        ExpectClose(c.d(s) / c.d(x), t.nEx(x, s, i), 1e-12, "nEx " + at);
        for (int m : {1, 2, 4, 12, 365}) {
          const double frac = (m - 1.0) / (2.0 * m);
          ExpectClose((c.n(s) - frac * c.d(s)) / c.d(x), t.WLAx(x, s, i, m), 1e-12,
                      "WLAx " + at + " m=" + std::to_string(m));
          for (int n : {1, 5, 20}) {
            if (s + n - 1 > last) continue;  // shortened terms: see the messages' test
            ExpectClose((c.n(s) - c.n(s + n) - frac * (c.d(s) - c.d(s + n))) / c.d(x), t.TLAxbis(x, s, i, n, m), 1e-12,
                        "TLAxbis " + at + " n=" + std::to_string(n) + " m=" + std::to_string(m));
            if (m == 1) ExpectClose((c.n(s) - c.n(s + n)) / c.d(x), t.TLAx(x, s, i, n, 12), 1e-12, "TLAx " + at);
          }
        }
      }
      ExpectClose(c.m(x) / c.d(x), t.WLIx(x, -1, i), 1e-12, "WLIx whole life x=" + std::to_string(x));
      for (int n : {1, 10, 40})
        if (x + n - 1 <= last)
          ExpectClose((c.m(x) - c.m(x + n)) / c.d(x), t.WLIx(x, n, i), 1e-12,
                      "WLIx x=" + std::to_string(x) + " n=" + std::to_string(n));
    }
  }
  EXPECT_TRUE(fakes.alerts.shown.empty()) << "no term above ran past the table";
}

// On a table that closes with q = 1: the whole-life annuity-due equals (1 - A) / d and the
// temporary one (1 - A1 - nE) / d, with d = i / (1 + i) and A1 the term insurance.
TEST(LifeTable, AnnuityInsuranceIdentities) {
  platform::FakeServices fakes;
  const OTLifeTable t = TableFromQx(MakehamQx(), 100000.0);
  for (double i : {0.01, 0.04, 0.12}) {
    const double d = i / (1.0 + i);
    for (int x : {0, 25, 60, 100, 110}) {
      ExpectClose((1.0 - t.WLIx(x, -1, i)) / d, t.WLAx(x, x, i, 1), 1e-12, "whole life x=" + std::to_string(x));
      for (int n : {1, 10, 30}) {
        if (x + n - 1 > 110) continue;
        ExpectClose((1.0 - t.WLIx(x, n, i) - t.nEx(x, x + n, i)) / d, t.TLAxbis(x, x, i, n, 1), 1e-12,
                    "temporary x=" + std::to_string(x) + " n=" + std::to_string(n));
      }
    }
  }
}

TEST(LifeTable, ShortenedTermsWarnAfterABeep) {
  platform::FakeServices fakes;
  const OTLifeTable t = SmallTable();  // L = 2
  struct Case {
    const char* what;
    std::function<double()> call;
    double expected;
    const char* message;  // nullptr: no message
  } cases[] = {
      {"TLAxbis to the last row", [&] { return t.TLAxbis(0, 1, 0, 2, 1); }, 1.35, nullptr},
      {"TLAxbis one past", [&] { return t.TLAxbis(0, 1, 0, 3, 1); }, t.WLAx(0, 1, 0, 1),
       "Calculating with 2 payments!"},
      {"TLAx one past", [&] { return t.TLAx(0, 0, 0, 4, 1); }, 2.35, "Calculating with 3 payments!"},
      {"WLIx whole life", [&] { return t.WLIx(1, -1, 0); }, 1.0, nullptr},
      {"WLIx three past", [&] { return t.WLIx(0, 6, 0); }, 1.0, "Calculating with a 3-year term!"},
      {"WLIx from past the end", [&] { return t.WLIx(5, 2, 0); }, 0.0, "Calculating with a 0-year term!"},
      {"TLAxbis from past the end", [&] { return t.TLAxbis(5, 5, 0, 2, 1); }, 0.0, "Calculating with 0 payments!"},
  };
  for (const Case& c : cases) {
    fakes.alerts.shown.clear();
    fakes.sound.beeps = 0;
    ExpectClose(c.expected, c.call(), 1e-14, c.what);
    if (!c.message) {
      EXPECT_TRUE(fakes.alerts.shown.empty()) << c.what;
      EXPECT_EQ(fakes.sound.beeps, 0) << c.what;
      continue;
    }
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << c.what;
    EXPECT_EQ(fakes.alerts.shown[0].message, c.message) << c.what;
    EXPECT_EQ(fakes.sound.beeps, 1) << c.what;
  }
}

// Ages past the last row (a shorter table chosen while larger ages are typed) read as rows
// without survivors and deaths: nothing is read outside the arrays.
TEST(LifeTable, AgesBeyondTheTable) {
  platform::FakeServices fakes;
  const OTLifeTable t = SmallTable();
  EXPECT_EQ(t.nPx(0, 3), 0.0);
  EXPECT_EQ(t.nPx(50, 60), 0.0);
  EXPECT_EQ(t.nQx(50, 60), 1.0);
  EXPECT_EQ(t.nEx(50, 60, 0.05), 0.0);
  EXPECT_EQ(t.WLAx(50, 50, 0.05, 12), 0.0);
  EXPECT_EQ(t.WLAx(0, 3, 0.05, 12), 0.0);
  EXPECT_EQ(t.WLIx(50, -1, 0.05), 0.0);
  EXPECT_EQ(t.TLAx(50, 50, 0.05, 10, 1), 0.0);
  const OTLifeTable empty;
  EXPECT_EQ(empty.nPx(0, 0), 0.0);
  EXPECT_EQ(empty.WLAx(0, 0, 0.05, 1), 0.0);
  EXPECT_EQ(empty.WLIx(0, -1, 0.05), 0.0);
  EXPECT_EQ(empty.MaxAge(), -1);
}

TEST(LifeTable, SameAgeIsCertain) {
  const OTLifeTable t = TableFromQx(MakehamQx(), 100000.0);
  for (int x : {0, 40, 110}) {
    EXPECT_EQ(t.nPx(x, x), 1.0) << "x=" << x;
    EXPECT_EQ(t.nEx(x, x, 0.09), 1.0) << "x=" << x;
  }
}

TEST(LifeTable, MaxAgeIsTheLastRowWithDeaths) {
  OTLifeTable t;
  t.age = {0, 1, 2, 3};
  t.dx = {5, 3, 0, 0};
  EXPECT_EQ(t.MaxAge(), 1);
  t.dx = {0, 0, 0, 0};
  EXPECT_EQ(t.MaxAge(), -1);
  EXPECT_EQ(SmallTable().MaxAge(), 2);
}

TEST(LifeTable, RecalculateKeepsTheRadix) {
  OTLifeTable one;
  one.lx = {1000};
  one.dx = {7};
  one.qx = {0.5};
  one.Recalculate_lx_dx();
  EXPECT_EQ(one.dx[0], 7.0) << "a single row keeps its file values";
  OTLifeTable t;
  t.lx = {1000, 1, 1};
  t.dx = {9, 9, 9};
  t.qx = {0.2, 0.25, 1.0};
  t.Recalculate_lx_dx();
  EXPECT_EQ(t.lx, (std::vector<double>{1000, 800, 600}));
  EXPECT_EQ(t.dx, (std::vector<double>{200, 200, 600}));
  EXPECT_EQ(t.dx.back(), t.lx.back()) << "a table closed with q = 1 loses everyone at the end";
}
