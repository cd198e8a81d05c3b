#pragma once
// The rate finder's searches: the nominal annual rate at which n equal payments, each made at
// the end of its period, reach a future value or are worth a present value. Compounding is
// always discrete; m compoundings and p payments a year arrive as reals holding whole numbers.
//
// The search scans fixed grids of nominal rates from 0 to 10 (1,000 %) in four passes of
// 0.01, 1e-5, 1e-8 and 1e-11, each pass scanning one step of the coarser grid, so the result is
// a point of the 1e-11 grid: for the future value the smallest grid rate whose value reaches the
// target (the root rounded up), for the present value the largest grid rate whose value still
// reaches it (the root rounded down). 0 means the payments alone make the target; -1 that no
// rate in the range fits.
#include <cstdint>

namespace MCalcsFinancial {

double findRateMultipleFV(double pmt, double fv, double m, double p, std::int32_t n);
double findRateMultiplePV(double pmt, double pv, double m, double p, std::int32_t n);

}  // namespace MCalcsFinancial
