/*
 * Turns plain terms into results for capitalized cost and depreciation. The cost comes from one
 * finance function, called only when the life is not 0. The depreciation functions load the
 * schedule held inside the result, let it generate its table and return both together.
 */
#include "calculations/assets.h"

#include "finance/calcsfinancial.h"

namespace calculations {

CapitalizedCostResults CapitalizedCost(const CapitalizedCostTerms& t) {
  CapitalizedCostResults r;
  r.defined = t.life != 0;
  r.perUnitApplicable = t.unitsPerYear > 0;
  if (r.defined)
    r.capitalizedCost = MCalcsFinancial::equipmentCapitalizedCost(t.rate, t.cost, t.salvage, t.maintenance, t.life);
  // Tested first, so there is no division by 0: a cost of 12000 with 400 units gives 30.
  if (r.perUnitApplicable) r.perUnit = r.capitalizedCost / t.unitsPerYear;
  return r;
}

DepreciationResults DepreciationClassic(const ClassicDepreciationTerms& t) {
  DepreciationResults r;
  OTDepreciation& s = r.schedule;
  s.type = t.method;
  s.life = t.life;
  s.cost = t.cost;
  s.scrap = t.salvage;
  s.pct = t.figure;
  s.precision = t.amountDecimals;
  // GenerateTable takes no arguments, so its inputs must be in the fields by now.
  s.GenerateTable();
  r.percentageSolved = t.method == static_cast<std::int32_t>(ClassicDepreciationMethod::kFixedPercentage);
  if (r.percentageSolved) r.fixedPercentage = s.result1;
  return r;
}

DepreciationResults DepreciationMACRS(const MACRSDepreciationTerms& t) {
  DepreciationResults r;
  OTDepreciation& s = r.schedule;
  s.type = t.method;
  s.cost = t.cost;
  s.life = t.recoveryYears;
  s.convention = Code(t.method == kMACRSRealProperty ? MACRSConvention::kMidMonth : t.convention);
  s.start = t.start;
  s.precision = t.amountDecimals;
  s.GenerateTable();
  return r;
}

}  // namespace calculations
