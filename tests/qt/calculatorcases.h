#pragma once
// The worked examples of the calculator, one or more per group of the Calculation menu, as a
// person types them with the default preferences and "," / "." separators.
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "calculatordriver.h"

namespace calculator {

struct Case {
  const char* group;
  std::int32_t id;
  std::vector<Input> inputs;
  std::array<const char*, 4> results;  // the four result buttons, "" where a button shows none
  const char* copied;                  // what a click on the first result puts on the clipboard
  int detailRows;                      // rows of the details list; -1: the calculation has none
  // The cells of the last row after the first, which is a date for the schedules that start today.
  const char* lastRowAfterFirstColumn;
};

inline const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"rates",
       Calc::EffectiveRates,
       {Type(0, "12"), Pick("PopupPeriods", 0, "monthly")},
       {"12.6825 % ", "1.0000 % ", "", ""},
       "12.6825",
       -1, ""},
      {"payments",
       Calc::SinglePayment,
       {Type(0, "10"), Pick("PopupPeriods", 0, "annually"), Pick("PopupPeriods", 1, "annual"),
        Pick("PopupDuration", "years:"), Type(3, "5"), Type(4, "1,000.00")},
       {"620.92 €", "1,610.51 €", "1,000.00 €", "610.51 €"},
       "620.92",
       6, " | 610.51 | 1,610.51 | 620.92"},
      {"loans",
       Calc::Amortization,
       {Type(0, "6"), Pick("PopupPeriods", 0, "monthly"), Pick("PopupPeriods", 1, "monthly"),
        Pick("PopupDuration", "years:"), Type(3, "30"), Type(4, "100,000.00")},
       {"599.55 €", "602,257.52 €", "215,838.19 €", "115,838.19 €"},
       "599.55",
       31, "7,194.61 | 228.47 | 6,966.14 | 0.00"},
      {"interest and factors",
       Calc::Factors,
       {Type(0, "10"), Pick("PopupFactorCompoundingType", "discrete"), Pick("PopupFactorPaymentType", "uniform series"),
        Type(3, "10")},
       {"0.162745", "6.144567", "0.062745", "15.937425"},
       "0.162745",
       10, "0.162745 | 6.144567 | 0.062745 | 15.937425"},
      {"options",
       Calc::BSOptionPricing,
       {Type(0, "5"), Type(1, "1"), Type(2, "100"), Type(3, "0"), Type(4, "100"), Type(5, "20")},
       {"10.450576 €", "5.573518 €", "", ""},
       "10.450576",
       -1, ""},
      {"assets",
       Calc::CapitalizedCost,
       {Type(0, "10"), Type(1, "10,000.00"), Type(2, "10"), Type(3, "10,000.00"), Type(4, "500.00"), Type(5, "100")},
       {"15,000.00 €", "150.00 €", "", ""},
       "15,000.00",
       -1, ""},
  };
  return cases;
}

// The case of a group, by the name it has in the table; null when there is none.
inline const Case* FindCase(const char* group) {
  for (const Case& c : Cases())
    if (std::strcmp(c.group, group) == 0) return &c;
  return nullptr;
}

}  // namespace calculator
