// The depreciation lists of the choice pop-ups: methods, conventions, start quarter or month,
// and the MACRS recovery periods.
#include "texts/locpopups.h"
#include "texts/popuplists.h"
#include "widgets/popupchoices.h"

using namespace LocPopups;

namespace {
using Row = PopupChoices::Row;

// Codes 0, 4, 5, 1, 3, 2: the methods in the order users look for them, not by code.
constexpr Row kClassic[] = {
    {DepreciationStraightLine, "", 0},    {DepreciationDecliningBalance, "", 4}, {DepreciationDBSLcrossover, "", 5},
    {DepreciationFixedPercentage, "", 1}, {DepreciationSinkingFund, "", 3},      {DepreciationSumOfDigits, "", 2},
};
constexpr Row kMACRS[] = {
    {MACRSDeclining200, "", 10},
    {MACRSDeclining150, "", 11},
    {MACRSStraightOther, "", 12},
    {MACRSStraightReal, "", 13},
};
constexpr Row kConventionMidYearMidQuarter[] = {{DepreciationConventionMidYear, "", 0},
                                                {DepreciationConventionMidQuarter, "", 1}};
constexpr Row kConventionMidQuarterMidMonth[] = {{DepreciationConventionMidQuarter, "", 1},
                                                 {DepreciationConventionMidMonth, "", 2}};

}  // namespace

void PopupChoices::SetupPeriodsDepreciationClassic() { Fill({kClassic}, 0); }
void PopupChoices::SetupPeriodsDepreciationMACRS() { Fill({kMACRS}, 0); }
void PopupChoices::SetupPeriodsDepreciationMACRSConvention_MY_MQ() { Fill({kConventionMidYearMidQuarter}, 0); }
void PopupChoices::SetupPeriodsDepreciationMACRSConvention_MQ_MM() { Fill({kConventionMidQuarterMidMonth}, 0); }

void PopupChoices::AddNamedRows(const std::vector<std::string>& names, std::int32_t last) {
  for (std::int32_t i = 1; i <= last && static_cast<size_t>(i) < names.size(); ++i)
    AddValue(names[static_cast<size_t>(i)], i);
}

void PopupChoices::SetupPeriodsDepreciationMACRSStartQuarter() {
  Initialize();
  AddNamedRows(MGlobalsAndConstants::gPopupQuarter, 4);
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsDepreciationMACRSStartMonth() {
  Initialize();
  AddNamedRows(MGlobalsAndConstants::gPopupMonth, 12);
  DefaultIndex = 0;
}

// Whole years without decimals, half years with one; the mark is a point in every language.
void PopupChoices::AddRecoveryPeriods(const std::vector<std::int32_t>& codes) {
  const std::string suffix = MACRSLifeYearProperty();
  for (std::int32_t code : codes) {
    std::string years = std::to_string(code / 10);
    if (code % 10 != 0) years += "." + std::to_string(code % 10);
    AddValue(years + suffix, code);
  }
}

void PopupChoices::SetupPeriodsDepreciationMACRS_DB200() {
  Initialize();
  AddRecoveryPeriods({30, 50, 70, 100});
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsDepreciationMACRS_DB150() {
  Initialize();
  AddRecoveryPeriods({30, 50, 70, 100, 150, 200});
  DefaultIndex = 0;
}

void PopupChoices::SetupPeriodsDepreciationMACRS_SLM() {
  Initialize();
  AddRecoveryPeriods({275, 315, 390, 400});
  DefaultIndex = 0;
}

// The class lives of the asset depreciation ranges: half years up to 14 years (no 4.5 or 5.5),
// then only the lives that classes have.
void PopupChoices::SetupPeriodsDepreciationMACRS_ADR() {
  Initialize();
  AddRecoveryPeriods({25,  30,  35,  40,  50,  60,  65,  70,  75,  80,  85,  90,  95,
                      100, 105, 110, 115, 120, 125, 130, 135, 140, 150, 160, 165, 170,
                      180, 190, 200, 220, 240, 250, 265, 280, 300, 350, 400, 450, 500});
  DefaultIndex = 0;
}
