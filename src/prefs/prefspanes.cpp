#include "prefs/prefspanes.h"

#include "base/startvalues.h"
#include "prefs/prefsglobals.h"
#include "widgets/mwindowstuff.h"

namespace G = MGlobalsAndConstants;

namespace MPrefsPaneGeneral {

bool dSaveOnQuit = false, tSaveOnQuit = false;
bool dCopyOnSwitch = false, tCopyOnSwitch = false;
std::int32_t dCorvexTablesFolderLocation = 0, tCorvexTablesFolderLocation = 0;

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{
    dSaveOnQuit, tSaveOnQuit, dCopyOnSwitch, tCopyOnSwitch, dCorvexTablesFolderLocation, tCorvexTablesFolderLocation};
}  // namespace

void SetupDefaultsGeneral() {
  dSaveOnQuit = true;
  dCopyOnSwitch = true;
  dCorvexTablesFolderLocation = 0;
}

void SetDefaultsGeneral() {
  G::gSaveOnQuit = dSaveOnQuit;
  G::gCopyOnSwitch = dCopyOnSwitch;
}

void SetDefaultsGeneralExtra() { G::gCorvexTablesFolderLocation = dCorvexTablesFolderLocation; }

void GeneralPreviousValues() {
  tSaveOnQuit = G::gSaveOnQuit;
  tCopyOnSwitch = G::gCopyOnSwitch;
  tCorvexTablesFolderLocation = G::gCorvexTablesFolderLocation;
}

bool GeneralDifferentValues() {
  return G::gSaveOnQuit != tSaveOnQuit || G::gCopyOnSwitch != tCopyOnSwitch ||
         G::gCorvexTablesFolderLocation != tCorvexTablesFolderLocation;
}

bool GeneralDifferentDefaults() {
  return G::gSaveOnQuit != dSaveOnQuit || G::gCopyOnSwitch != dCopyOnSwitch ||
         G::gCorvexTablesFolderLocation != dCorvexTablesFolderLocation;
}

}  // namespace MPrefsPaneGeneral

namespace MPrefsPaneCopy {

std::int32_t dCopyFormat = 0, tCopyFormat = 0;

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{dCopyFormat, tCopyFormat};
}  // namespace

void SetupDefaultsCopy() { dCopyFormat = 0; }
void SetDefaultsCopy() { G::gCopyFormat = dCopyFormat; }
void CopyPreviousValues() { tCopyFormat = G::gCopyFormat; }
bool CopyDifferentValues() { return G::gCopyFormat != tCopyFormat; }
bool CopyDifferentDefaults() { return G::gCopyFormat != dCopyFormat; }

}  // namespace MPrefsPaneCopy

namespace MPrefsPaneRounding {

std::int32_t dPercentageRounding = 0, tPercentageRounding = 0;

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{dPercentageRounding, tPercentageRounding};
}  // namespace

void SetupDefaultsRounding() { dPercentageRounding = 4; }
void SetDefaultsRounding() { G::gPercentageRounding = dPercentageRounding; }
void RoundingPreviousValues() { tPercentageRounding = G::gPercentageRounding; }
bool RoundingDifferentValues() { return G::gPercentageRounding != tPercentageRounding; }
bool RoundingDifferentDefaults() { return G::gPercentageRounding != dPercentageRounding; }

}  // namespace MPrefsPaneRounding

namespace MPrefsPanePrecision {

std::array<bool, 4> dPrecision{}, tPrecision{};
std::int32_t dPrecisionDigits = 0, tPrecisionDigits = 0;

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{dPrecision, tPrecision, dPrecisionDigits, tPrecisionDigits};
}  // namespace

// The three flag arrays have their four elements from the start, so there is nothing to size.
void SetupDefaultsPrecision() {
  dPrecision = {true, true, false, false};
  dPrecisionDigits = 3;
}

void SetDefaultsPrecision() {
  G::gPrecision = dPrecision;
  G::gPrecisionDigits = dPrecisionDigits;
}

void PrecisionPreviousValues() {
  tPrecision = G::gPrecision;
  tPrecisionDigits = G::gPrecisionDigits;
}

bool PrecisionDifferentValues() { return G::gPrecision != tPrecision || G::gPrecisionDigits != tPrecisionDigits; }
bool PrecisionDifferentDefaults() { return G::gPrecision != dPrecision || G::gPrecisionDigits != dPrecisionDigits; }

}  // namespace MPrefsPanePrecision

namespace MPrefsPanes {

std::int32_t tPrefsPane = 0;

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{tPrefsPane};
}  // namespace

void SetDefaultsPopups() {
  MGlobalsFromResourcefork::gAnnuityType = 0;
  MGlobalsFromResourcefork::gDurationType = 0;
}

void SetDefaultsOther() {
  namespace R = MGlobalsFromResourcefork;
  G::gPrefsVersion = "3.3";
  // The table editor opens beside the main window, 14 pixels to its right, tops aligned.
  auto& main = G::gWindowSize[0];
  auto& editor = G::gWindowSize[1];
  editor[0] = main[0] + main[2] + 14;
  editor[1] = main[1];
  editor[3] = 293;
  editor[2] = 320;
  R::gDetailShown = false;
  G::gWindowInterestTablesShown = false;
  R::gFixedVariableInterest = 0;
  R::gLoanExtraPmtPPY = 1;
  R::gDayCountMethod = 0;
  SetDefaultsPopups();
}

}  // namespace MPrefsPanes
