#include "prefs/prefsglobals.h"

#include "base/startvalues.h"

namespace MGlobalsAndConstants {

bool gSaveOnQuit = false;
bool gCopyOnSwitch = false;
std::int32_t gCorvexTablesFolderLocation = 0;
std::int32_t gCopyFormat = 0;
std::string gPrefsVersion;
std::int32_t gLastPrefsPane = 0;
std::array<bool, 3> gPosition{};
std::array<bool, 10> gState{};
std::int32_t gHeaderCount = 0;
std::array<std::int32_t, 6> gHeaderWidth{};
std::int32_t gLastScreenWidth = 0;
std::string gHolidayCountryKey = "US";
bool gUseToday = false;
std::string gInterestTablesWindowInterestTablename;

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{gSaveOnQuit,
                                   gCopyOnSwitch,
                                   gCorvexTablesFolderLocation,
                                   gCopyFormat,
                                   gPrefsVersion,
                                   gLastPrefsPane,
                                   gPosition,
                                   gState,
                                   gHeaderCount,
                                   gHeaderWidth,
                                   gLastScreenWidth,
                                   gHolidayCountryKey,
                                   gUseToday,
                                   gInterestTablesWindowInterestTablename};
}  // namespace

}  // namespace MGlobalsAndConstants

namespace MGlobalsFromResourcefork {

std::int32_t gCalculation = 0;
bool gDetailShown = false;
std::int32_t gRoundInterestType = 0;
std::int32_t gAnnuityType = 0;
std::int32_t gDateAdjustmentDetails = 0;
std::int32_t gDayCountMethod = 0;
std::int32_t gDurationType = 0;
std::int32_t gGradientType = 0;
std::int32_t gFactorCompoundingType = 0;
std::int32_t gFactorPaymentTypeValue = 0;
std::int32_t gFindRatePaymentType = 0;
std::int32_t gFindValueType = 0;
std::int32_t gFixedVariableInterest = 0;
std::int32_t gLifeAnnuityPPY = 0;
std::int32_t gLoanExtraPmtPPY = 0;
std::int32_t gOptionCallPut = 0;
std::string gMainWindowInterestTablename;
std::int32_t gDepreciationTypeClassic = 0;
std::int32_t gDepreciationTypeMACRS = 0;
std::int32_t gDepreciationMACRSLife = 0;
std::int32_t gDepreciationMACRSConvention = 0;
std::int32_t gDepreciationMACRSStartMonth = 0;
std::int32_t gDepreciationMACRSStartQuarter = 0;
std::int32_t gDepreciationMACRSLife150 = 0;
std::int32_t gDepreciationMACRSLife200 = 0;
std::int32_t gDepreciationMACRSLifeADS = 0;
std::int32_t gDepreciationMACRSLifeGDS = 0;
std::vector<double> gSavedInput(kSavedInputCount, 0.0);
std::vector<bool> gSavedInputValid(kSavedInputCount, false);
std::vector<std::int32_t> gSavedInputPrecision(kSavedInputCount, 0);

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{gCalculation,
                                   gDetailShown,
                                   gRoundInterestType,
                                   gAnnuityType,
                                   gDateAdjustmentDetails,
                                   gDayCountMethod,
                                   gDurationType,
                                   gGradientType,
                                   gFactorCompoundingType,
                                   gFactorPaymentTypeValue,
                                   gFindRatePaymentType,
                                   gFindValueType,
                                   gFixedVariableInterest,
                                   gLifeAnnuityPPY,
                                   gLoanExtraPmtPPY,
                                   gOptionCallPut,
                                   gMainWindowInterestTablename,
                                   gDepreciationTypeClassic,
                                   gDepreciationTypeMACRS,
                                   gDepreciationMACRSLife,
                                   gDepreciationMACRSConvention,
                                   gDepreciationMACRSStartMonth,
                                   gDepreciationMACRSStartQuarter,
                                   gDepreciationMACRSLife150,
                                   gDepreciationMACRSLife200,
                                   gDepreciationMACRSLifeADS,
                                   gDepreciationMACRSLifeGDS,
                                   gSavedInput,
                                   gSavedInputValid,
                                   gSavedInputPrecision};
}  // namespace

}  // namespace MGlobalsFromResourcefork

namespace MLifeTables {
std::string gMainWindowLifeTableName;
std::string gLifeTablesWindowLifeTableName;

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{gMainWindowLifeTableName, gLifeTablesWindowLifeTableName};
}  // namespace
}  // namespace MLifeTables
