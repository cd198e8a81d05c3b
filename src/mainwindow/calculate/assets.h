#pragma once
// The Assets group: the capitalized cost of an asset replaced for ever, and depreciation
// schedules by the classic and the MACRS methods, which the depreciation calculations bind to
// the details.
#include <cstdint>

class CalculationWindow;

namespace calculate {

// The number fields of each calculation.
struct CapitalizedCostFields {
  static constexpr std::int32_t rate = 0, cost = 1, life = 2, salvage = 3, maintenance = 4, units = 5;
};
// Field 4 holds the method's figure in percent.
struct ClassicDepreciationFields {
  static constexpr std::int32_t cost = 1, life = 2, salvage = 3, figure = 4;
};
// The method, the recovery period and the start come from their pop-ups.
struct MACRSDepreciationFields {
  static constexpr std::int32_t cost = 1;
};

// Rate, cost, useful life (whole years, to the nearest), salvage value, yearly maintenance and
// units produced a year: the capitalized cost (the cost, the fund that replaces the asset at the
// end of every life and the capital that pays the maintenance for ever) and that cost per unit,
// "not applicable" with no units. A life of 0 has no replacement fund: "?" in both results.
void CapitalizedCost(CalculationWindow& w);
// Cost, useful life, salvage value and the method's figure (Choice::DepreciationClassic): the
// schedule, and for the fixed-percentage method the percentage that reaches the salvage value.
void DepreciationClassic(CalculationWindow& w);
// Cost, method, recovery period, convention and quarter or month placed in service: the
// schedule. Real property always takes the mid-month convention.
void DepreciationMACRS(CalculationWindow& w);

}  // namespace calculate
