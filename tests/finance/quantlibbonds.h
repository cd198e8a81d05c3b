#pragma once
// The fixed-rate bonds of tests/data/finance/bond_quantlib_reference.txt, priced by QuantLib (the
// file names its set-up): per bond the coupon frequency, rates, dates and QuantLib's figures.
// Read once; empty when the file is missing.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testpaths.h"

namespace quantlib {

struct ReferenceBond {
  int frequency;
  // Coupon rate and yield as fractions; redemption value on a face value of 100.
  double coupon, yield, redemption;
  int settlementYear, settlementMonth, settlementDay;
  int maturityYear, maturityMonth, maturityDay;
  // Settled on a coupon day.
  bool onCouponDay;
  double clean, accrued, dirty, macaulay, modified;
  // The table's line, for failure messages.
  std::string line;
};

inline const std::vector<ReferenceBond>& ReferenceBonds() {
  static const std::vector<ReferenceBond> bonds = [] {
    std::vector<ReferenceBond> rows;
    std::ifstream in(CORVEX_TEST_DATA_DIR "/finance/bond_quantlib_reference.txt");
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream f(line);
      ReferenceBond b{};
      int couponDay = 0;
      f >> b.frequency >> b.coupon >> b.yield >> b.redemption >> b.settlementYear >> b.settlementMonth >>
          b.settlementDay >> b.maturityYear >> b.maturityMonth >> b.maturityDay >> couponDay >> b.clean >> b.accrued >>
          b.dirty >> b.macaulay >> b.modified;
      if (!f) continue;
      b.onCouponDay = couponDay != 0;
      b.line = line;
      rows.push_back(b);
    }
    return rows;
  }();
  return bonds;
}

}  // namespace quantlib
