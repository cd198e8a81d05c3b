#include "finance/ratesearch.h"

#include <cmath>
#include <initializer_list>

#include "base/convert.h"
#include "finance/calcsfinancial.h"

namespace MCalcsFinancial {

namespace {

// A pass whose trials are too close together for bisection to be safe is scanned step by step.
constexpr int kScan = -1;
constexpr int kWidestWindow = 256;

// The first k of 0 ... last whose test holds, or -1 when none does: what a scan from k = 0 finds.
//
// When the value of a trial rate is monotone in the rate, the test turns from false to true once
// and bisection finds that step in a few trials instead of up to 10,001. Rounding makes the value
// wobble within a narrow band around the root, where the test may flip back and forth; `window`
// is wider than that band, and the trials below the step found are walked back until `window` of
// them in a row fail, so that the first true step inside the band wins as it does in the scan.
template <class Test>
int FirstHit(int last, int window, Test test) {
  if (window == kScan) {
    for (int k = 0; k <= last; ++k)
      if (test(k)) return k;
    return -1;
  }
  if (test(0)) return 0;
  int hit = -1;
  if (test(last)) {
    int lo = 0;
    hit = last;
    while (hit - lo > 1) {
      const int mid = lo + (hit - lo) / 2;
      if (test(mid))
        hit = mid;
      else
        lo = mid;
    }
  } else {
    for (int k = last - 1; k > 0 && k >= last - window; --k)
      if (test(k)) {
        hit = k;
        break;
      }
    if (hit < 0) return -1;
  }
  int misses = 0;
  for (int k = hit - 1; k > 0 && misses < window; --k) {
    if (test(k)) {
      hit = k;
      misses = 0;
    } else {
      ++misses;
    }
  }
  return hit;
}

struct Search {
  double pmt;
  std::int32_t m, p, n;
  bool future;

  double Value(double r) const {
    const double i = iper(r, m, p, 2);
    return pmt * (future ? factorUniformSeriesFutureValue(i, n, 2) : factorUniformSeriesPresentValue(i, n, 2));
  }

  // The trials of a pass from `low` to `high` in steps of `step`: a window for FirstHit, or kScan.
  //
  // With positive payments and frequencies the value rises (future value, n >= 2) or falls
  // (present value, n >= 1) strictly with the rate: the log of the value changes with the periodic
  // rate i by at least (n - 1) / 2 / (1 + i) for the future value (its payments' mean time from
  // the first) and 1 / (1 + i) for the present value (a duration of at least one period). The
  // computed value carries a relative error of a few units of rounding, times n for the powers,
  // plus the cancellation in (1 + i)^n - 1, about 1 / (n i) units. Divided, they give the band
  // of steps where the test may flip; the window is four times that. Anything else, or a band too
  // wide to walk, is scanned step by step.
  int Window(double target, double low, double high, double step) const {
    if (!(pmt > 0) || !std::isfinite(pmt) || !std::isfinite(target) || m < 1 || p < 1) return kScan;
    if (n < (future ? 2 : 1)) return kScan;
    const double iLow = iper(low, m, p, 2);
    const double iHigh = iper(high, m, p, 2);
    if (!(iLow > 0) || !std::isfinite(iHigh)) return kScan;
    constexpr double eps = 0x1p-52;
    const double noise = 2 * eps * (n + 4 + 1 / (static_cast<double>(n) * iLow));
    const double sensitivity = (future ? (n - 1) / 2.0 : 1.0) / (1 + iHigh);
    // di/dr = (1 + r/m)^(m/p - 1) / p, monotone in r: its smaller end bounds the step in i.
    const double exponent = static_cast<double>(m) / p - 1;
    const double didr = std::fmin(std::pow(1 + low / m, exponent), std::pow(1 + high / m, exponent)) / p;
    const double band = noise / (sensitivity * step * didr);
    if (!(band < kWidestWindow / 4.0)) return kScan;
    return static_cast<int>(std::ceil(4 * band)) + 4;
  }

  // One pass over the trial rates rate(0) ... rate(last), a step apart: the first k whose value
  // passes the test, or -1.
  template <class Rate, class Test>
  int Pass(double target, double step, int last, Rate rate, Test test) const {
    const auto passes = [&](int k) { return test(Value(rate(k))); };
    int window = Window(target, rate(0) > 0 ? rate(0) : rate(1), rate(last), step);
    if (window != kScan && std::isnan(Value(rate(last)))) {
      // The present-value factor is not a number once (1 + i)^n overflows; such trials never
      // pass. Bisection keeps to the trials below them.
      int valid = 0;
      int invalid = last;
      while (invalid - valid > 1) {
        const int mid = valid + (invalid - valid) / 2;
        if (std::isnan(Value(rate(mid))))
          invalid = mid;
        else
          valid = mid;
      }
      if (valid == 0) return passes(0) ? 0 : -1;
      last = valid;
      window = Window(target, rate(0) > 0 ? rate(0) : rate(1), rate(last), step);
    }
    return FirstHit(last, window, passes);
  }
};

}  // namespace

double findRateMultipleFV(double pmt, double fv, double m, double p, std::int32_t n) {
  const Search s{pmt, platform::CInt32(m), platform::CInt32(p), n, true};
  const double total = pmt * n;
  if (fv == total) return 0;
  if (fv < total) return -1;
  const auto reached = [fv](double v) { return fv < v; };

  // The first pass steps as k x 0.01; the present-value search divides by 100 instead, which
  // rounds some trial rates differently.
  int k = s.Pass(
      fv, 0.01, 1000, [](int j) { return j * 0.01; }, reached);
  if (k < 0) return -1;
  double base = k * 0.01 - 0.01;

  for (double step : {0.00001, 0.00000001}) {
    k = s.Pass(
        fv, step, 1000, [&](int j) { return base + j * step; }, reached);
    if (k >= 0) base = (base + k * step) - step;
  }

  // A value that is not a number (the factor at rate 0) counts as reached here.
  k = s.Pass(
      fv, 1e-11, 1000, [&](int j) { return base + j * 1e-11; }, [fv](double v) { return !(v < fv); });
  if (k < 0) return base;
  return base + k * 1e-11;
}

double findRateMultiplePV(double pmt, double pv, double m, double p, std::int32_t n) {
  const Search s{pmt, platform::CInt32(m), platform::CInt32(p), n, false};
  const double total = pmt * n;
  if (pv == total) return 0;
  if (pv > total) return -1;
  const auto passed = [pv](double v) { return v < pv; };

  int k = s.Pass(
      pv, 0.01, 1000, [](int j) { return j / 100.0; }, passed);
  if (k < 0) return -1;
  double base = k / 100.0 - 0.01;

  for (double step : {0.00001, 0.00000001}) {
    k = s.Pass(
        pv, step, 1000, [&](int j) { return base + j * step; }, passed);
    if (k >= 0) base = (base + k * step) - step;
  }

  k = s.Pass(
      pv, 1e-11, 10000, [&](int j) { return base + j * 1e-11; }, passed);
  if (k < 0) return base;
  return (base + k * 1e-11) - 1e-11;
}

}  // namespace MCalcsFinancial
