#pragma once
// The input-line tables of the calculation groups, one file per group of tables; inputline.cpp
// gathers them into one table keyed by calculation id.
#include <cstdint>
#include <map>

#include "mainwindow/export/inputline.h"

namespace inputlines {

using Table = std::map<std::int32_t, Lines>;

// Assets, bonds, dates and interest.
void AddAssetsBondsDatesInterestLines(Table& t);
// Life, loans and leases.
void AddLifeLoansLines(Table& t);
// Options, payments, rates and miscellaneous.
void AddOptionsPaymentsRatesMiscLines(Table& t);

}  // namespace inputlines
