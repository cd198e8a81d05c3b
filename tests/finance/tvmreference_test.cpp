// The factors against spreadsheet time-value functions computed by an independent implementation
// (the table names its source).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "finance/calcsfinancial.h"
#include "finance/ratesearch.h"
#include "testpaths.h"

namespace {

using namespace MCalcsFinancial;

// The allowed error grows with the expected value: at 1e-10, an expected 200 may be off by 2e-8.
// An expected 0 leaves no room at all, so only an exact 0 passes. A NaN fails the comparison too.
void ExpectRelative(double actual, double expected, double tolerance, const std::string& what) {
  EXPECT_LE(std::fabs(actual - expected), tolerance * std::fabs(expected))
      << what << ": expected " << expected << ", got " << actual;
}

// Each row opens with a function name that decides how many fields follow and in what order. The
// row's text goes along as the failure message, so a mismatch names its inputs.
TEST(TvmSpreadsheetReference, FactorsAgreeWithPmtPvFvAndRate) {
  std::ifstream in(CORVEX_TEST_DATA_DIR "/finance/tvm_spreadsheet_reference.txt");
  // Stops the test here, because the loop would read nothing from a missing file.
  ASSERT_TRUE(in) << "missing tvm_spreadsheet_reference.txt";
  int rows = 0;
  int rates = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string fn;
    fields >> fn;
    ++rows;
    if (fn == "PMT" || fn == "PV" || fn == "FV") {
      double i, value;
      int n, type;
      fields >> i >> n >> type >> value;
      const int d = type == 1 ? 0 : 1;  // spreadsheet type 1 pays at the start: an annuity due
      if (fn == "PMT") {
        // The factor is the present value of payments of 1, so its reciprocal is the payment that
        // a present value of 1 buys.
        ExpectRelative(1 / factorAnnuityPresentValue(i, n, d, 2), value, 1e-10, line);
        // The uniform-series factors take no argument for the payment time, so they are compared
        // only for payments at the end of the period.
        if (type == 0) ExpectRelative(factorUniformSeriesAmortization(i, n, 2), value, 1e-10, line);
      } else if (fn == "PV") {
        ExpectRelative(factorAnnuityPresentValue(i, n, d, 2), value, 1e-10, line);
        if (type == 0) ExpectRelative(factorUniformSeriesPresentValue(i, n, 2), value, 1e-10, line);
      } else {
        // Unlike the present value, the annuity's future value matches the spreadsheet only after
        // multiplication by the due/deferred factor.
        ExpectRelative(factorAnnuityFutureValue(i, n, d, 2) * factorDueDeferred(i, d, 2), value, 1e-10, line);
        if (type == 0) ExpectRelative(factorUniformSeriesFutureValue(i, n, 2), value, 1e-10, line);
      }
    } else if (fn == "PV1" || fn == "FV1") {
      double i, value;
      int n;
      fields >> i >> n >> value;
      ExpectRelative(fn == "PV1" ? factorSinglePaymentPresentValue(i, n, 2) : factorSinglePaymentFutureValue(i, n, 2),
                     value, 1e-10, line);
    } else if (fn == "RATEPV" || fn == "RATEFV") {
      double pmt, target, rate;
      int n;
      fields >> n >> pmt >> target >> rate;
      ++rates;
      const bool present = fn == "RATEPV";
      // The factor at the spreadsheet's rate gives back the target ...
      ExpectRelative(
          pmt * (present ? factorUniformSeriesPresentValue(rate, n, 2) : factorUniformSeriesFutureValue(rate, n, 2)),
          target, 1e-10, line);
      // ... and the rate finder lands within its grid of 1e-11 (nominal rate, m = p = 1 and 12).
      for (double m : {1.0, 12.0}) {
        // With m equal to p the rate per period is the nominal rate divided by m. A periodic 0.01
        // must therefore come back as 0.12 for m = 12.
        const double found =
            present ? findRateMultiplePV(pmt, target, m, m, n) : findRateMultipleFV(pmt, target, m, m, n);
        EXPECT_NEAR(found, m * rate, 3e-11) << line << " (m = p = " << m << ")";
      }
    } else {
      ADD_FAILURE() << "unknown row: " << line;
    }
  }
  // Minimum counts make a cut-off table fail instead of passing on the few rows left.
  EXPECT_GT(rows, 300);
  EXPECT_GT(rates, 30);
}

}  // namespace
