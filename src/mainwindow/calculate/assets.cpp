#include "mainwindow/calculate/assets.h"

#include <algorithm>
#include <memory>

#include "engine/calcsfinancial.h"
#include "engine/depreciation.h"
#include "engine/globalsandconstants.h"
#include "engine/numberformatting.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculate/resultformats.h"
#include "texts/locwindowmain.h"

namespace calculate {

namespace {
namespace N = MNumberFormatting;

constexpr std::int32_t kCost = 1;
constexpr std::int32_t kLife = 2;
constexpr std::int32_t kSalvage = 3;
constexpr std::int32_t kRow4 = 4;
constexpr std::int32_t kUnits = 5;
constexpr std::int32_t kAmountKind = 0;

constexpr std::int32_t kFixedPercentage = 1;
constexpr std::int32_t kRealProperty = 13;
constexpr std::int32_t kMidMonth = 2;
// The recovery-period pop-up codes years times 10 (275 for 27.5 years).
constexpr double kRecoveryPeriodScale = 10;

void SeeDetails(WMain& w, const std::string& first) {
  w.BevelButtonResult(0).SetResult(first);
  w.BevelButtonResult(1).SetResult(LocWindowMain::SeeDetails());
  w.BevelButtonResult(2).SetResult("");
  w.BevelButtonResult(3).SetResult("");
}
}  // namespace

void CapitalizedCost(WMain& w) {
  CXCalcValues& cv = *w.cv;
  cv.InputRate = PercentInput(w, 0);
  cv.InputAssetCost = NumberInput(w, kCost);
  cv.InputUsefulLife = CountInput(w, kLife);
  cv.InputSalvageValue = NumberInput(w, kSalvage);
  cv.InputMaintenanceCost = NumberInput(w, kRow4);
  cv.InputUnitsProducedPerYear = CountInput(w, kUnits);
  const bool hasUnits = cv.InputUnitsProducedPerYear > 0;
  // A life of 0 replaces the asset without end at no time: the fund's divisor (1 + i)^0 - 1 is 0
  // and the cost has no value, so no infinity reaches the record, printing or export.
  const bool hasLife = cv.InputUsefulLife != 0;
  cv.CapCost = hasLife ? MCalcsFinancial::equipmentCapitalizedCost(cv.InputRate, cv.InputAssetCost, cv.InputSalvageValue,
                                                                  cv.InputMaintenanceCost, cv.InputUsefulLife)
                       : 0.0;
  cv.CapCostPerUnit = hasUnits ? cv.CapCost / cv.InputUnitsProducedPerYear : 0.0;
  cv.Precision = N::PrecisionFinal(cv.CapCost, MostTypedDecimals(w, {kCost, kSalvage, kRow4}), kAmountKind);
  cv.PrecisionAmt = hasUnits ? N::PrecisionFinal(cv.CapCostPerUnit, cv.Precision, kAmountKind) : cv.Precision;
  const std::string undefined = UndefinedResult(cv.CurString);
  w.BevelButtonResult(0).SetResult(hasLife ? AmountResult(w, cv.CapCost, cv.Precision) : undefined);
  if (!hasUnits) w.BevelButtonResult(1).SetResult(LocWindowMain::NotApplicable());
  else w.BevelButtonResult(1).SetResult(hasLife ? AmountResult(w, cv.CapCostPerUnit, cv.PrecisionAmt) : undefined);
  w.BevelButtonResult(2).SetResult("");
  w.BevelButtonResult(3).SetResult("");
}

void DepreciationClassic(WMain& w) {
  CXCalcValues& cv = *w.cv;
  cv.InputAssetCost = NumberInput(w, kCost);
  cv.InputUsefulLife = CountInput(w, kLife);
  cv.InputSalvageValue = NumberInput(w, kSalvage);
  cv.InputDepreciationPct = PercentInput(w, kRow4);
  cv.Depreciation = std::make_unique<OTDepreciation>();
  OTDepreciation& schedule = *cv.Depreciation;
  schedule.type = w.values->DepreciationTypeClassic;
  schedule.life = cv.InputUsefulLife;
  schedule.cost = cv.InputAssetCost;
  schedule.scrap = cv.InputSalvageValue;
  schedule.pct = cv.InputDepreciationPct;
  // The schedule's amounts keep the decimals typed in the cost and the salvage value, no more.
  cv.PrecisionAmt = MostTypedDecimals(w, {kCost, kSalvage});
  schedule.precision = cv.PrecisionAmt;
  schedule.GenerateTable();
  SeeDetails(w, schedule.type == kFixedPercentage
                    ? N::FormatDoubleWP(schedule.result1, MGlobalsAndConstants::gPercentageRounding) + cv.PctString
                    : "");
}

void DepreciationMACRS(WMain& w) {
  CXCalcValues& cv = *w.cv;
  cv.InputAssetCost = NumberInput(w, kCost);
  cv.Depreciation = std::make_unique<OTDepreciation>();
  OTDepreciation& schedule = *cv.Depreciation;
  schedule.type = w.PopupDepreciationType.ValueSet;
  schedule.cost = cv.InputAssetCost;
  schedule.life = w.PopupDepreciationMACRSLife.ValueSet / kRecoveryPeriodScale;
  schedule.convention = w.values->DepreciationTypeMACRS == kRealProperty ? kMidMonth : w.values->DepreciationMACRSConvention;
  schedule.start = w.PopupMACRSStart.ValueSet;
  cv.PrecisionAmt = std::max(TypedDecimals(w, kCost), N::PrecisionCur());
  schedule.precision = cv.PrecisionAmt;
  schedule.GenerateTable();
  SeeDetails(w, "");
}

}  // namespace calculate
