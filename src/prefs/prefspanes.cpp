#include "prefs/prefspanes.h"

#include "formatting/globalsandconstants.h"

namespace G = MGlobalsAndConstants;

namespace MPrefsPanes {

PaneValues Defaults() {
  PaneValues v;
  v.saveValuesOnQuit = true;
  v.copyValuesOnSwitch = true;
  v.tablesLocation = 0;
  v.copyFormat = 0;
  v.percentageRounding = 4;
  v.precision = {true, true, false, false};
  v.precisionDigits = 3;
  return v;
}

PaneValues Live(const Preferences& prefs) {
  PaneValues v;
  v.saveValuesOnQuit = prefs.saveValuesOnQuit;
  v.copyValuesOnSwitch = prefs.copyValuesOnSwitch;
  v.tablesLocation = prefs.tablesLocation;
  v.copyFormat = prefs.copyFormat;
  v.percentageRounding = G::gPercentageRounding;
  v.precision = G::gPrecision;
  v.precisionDigits = G::gPrecisionDigits;
  return v;
}

void SetLive(Preferences& prefs, const PaneValues& v) {
  prefs.saveValuesOnQuit = v.saveValuesOnQuit;
  prefs.copyValuesOnSwitch = v.copyValuesOnSwitch;
  prefs.tablesLocation = v.tablesLocation;
  prefs.copyFormat = v.copyFormat;
  G::gPercentageRounding = v.percentageRounding;
  G::gPrecision = v.precision;
  G::gPrecisionDigits = v.precisionDigits;
}

bool PaneDiffers(std::int32_t p, const PaneValues& a, const PaneValues& b) {
  switch (p) {
    case 0:
      return a.saveValuesOnQuit != b.saveValuesOnQuit || a.copyValuesOnSwitch != b.copyValuesOnSwitch ||
             a.tablesLocation != b.tablesLocation;
    case 1: return a.copyFormat != b.copyFormat;
    case 2: return a.percentageRounding != b.percentageRounding;
    case 3: return a.precision != b.precision || a.precisionDigits != b.precisionDigits;
    default: return false;
  }
}

void SetDefaultsPopups(DocumentDefaults& defaults) {
  defaults.annuityType = 0;
  defaults.durationType = 0;
}

void SetDefaultsOther(Preferences& prefs) {
  DocumentDefaults& d = prefs.documentDefaults;
  prefs.prefsVersion = "3.3";
  // The table editor opens beside the main window, 14 pixels to its right, tops aligned.
  auto& main = prefs.windowPlaces.windowSize[0];
  auto& editor = prefs.windowPlaces.windowSize[1];
  editor[0] = main[0] + main[2] + 14;
  editor[1] = main[1];
  editor[3] = 293;
  editor[2] = 320;
  d.detailShown = false;
  prefs.windowPlaces.interestTablesShown = false;
  d.fixedVariableInterest = 0;
  d.loanExtraPmtPPY = 1;
  d.dayCountMethod = 0;
  SetDefaultsPopups(d);
}

}  // namespace MPrefsPanes
