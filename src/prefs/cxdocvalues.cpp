#include "prefs/cxdocvalues.h"

#include <algorithm>
#include <cmath>

#include "controls/window.h"
#include "currencies/mcurrencies.h"
#include "plist/keyfold.h"
#include "prefs/mpreferences.h"
#include "prefs/plistgroup.h"
#include "prefs/prefsglobals.h"
#include "prefs/valuechecks.h"

namespace R = MGlobalsFromResourcefork;

namespace {

// An option code read with its fallback; a stored code outside its set gives the fallback.
std::int32_t ReadCode(plistDict& dict, std::string_view key, std::int32_t fallback) {
  const std::int32_t v = dict.GetInteger(key, fallback);
  return MPrefsChecks::IsDocOption(key, v) ? v : fallback;
}

}  // namespace

CXDocValues::CXDocValues(platform::Window* owner) : Owner(owner) {
  SavedInput.assign(R::kSavedInputCount, 0.0);
  SavedInputValid.assign(R::kSavedInputCount, false);
  SavedInputPrecision.assign(R::kSavedInputCount, 0);
  ValuesPlist = std::make_unique<plist>(MPreferences::DataFolder() / MPreferences::kValuesFileName);
  // Nothing is saved here, even after an import of older preferences: saving the construction
  // values would wipe the saved inputs of an existing values file. Missing keys take the
  // fallbacks, which the import filled, and the file is written at close.
}

void CXDocValues::SavePlistToValues() {
  plistDict& root = ValuesPlist->root;

  plistDict& general = root.child("General");
  Calculation = ReadCode(general, "Calculation", R::gCalculation);
  DetailShown = general.GetBoolean("DetailShown", R::gDetailShown);
  CurrencyID = general.GetInteger("Currency", MCurrencies::gCurrency);
  if (MCurrencies::IsCurrencyIndex(CurrencyID) && MCurrencies::gCurrencyShow[static_cast<size_t>(CurrencyID)]) {
    MCurrencies::gCurrency = CurrencyID;
  }

  plistDict& menus = root.child("Menus");
  RoundInterestType = ReadCode(menus, "RoundInterestType", R::gRoundInterestType);
  UseToday = menus.GetBoolean("UseToday", MGlobalsAndConstants::gUseToday);

  plistDict& popups = root.child("Popups");
  AnnuityType = ReadCode(popups, "AnnuityType", R::gAnnuityType);
  BondCouponFrequency = ReadCode(popups, "BondCouponFrequency", 1);
  BondYieldQuote = ReadCode(popups, "BondYieldQuote", 0);
  CreditCardPaymentType = ReadCode(popups, "CreditCardPaymentType", 0);
  DateAdjustmentDateSeries = ReadCode(popups, "DateAdjustmentDateSeries", 0);
  DateAdjustmentDetails = ReadCode(popups, "DateAdjustmentDetails", R::gDateAdjustmentDetails);
  DayCountMethod = ReadCode(popups, "DayCountMethod", R::gDayCountMethod);
  DurationType = ReadCode(popups, "DurationType", R::gDurationType);
  GradientType = ReadCode(popups, "GradientType", R::gGradientType);
  FactorCompoundingType = ReadCode(popups, "FactorCompoundingType", R::gFactorCompoundingType);
  FactorPaymentTypeValue = ReadCode(popups, "FactorPaymentType", R::gFactorPaymentTypeValue);
  FindRatePaymentType = ReadCode(popups, "FindRatePaymentType", R::gFindRatePaymentType);
  FindValueType = ReadCode(popups, "FindValueType", R::gFindValueType);
  FixedVariableInterest = ReadCode(popups, "FixedVariableInterest", R::gFixedVariableInterest);
  InvestmentOccurs = ReadCode(popups, "InvestmentOccurs", InvestmentOccurs);
  LifeAnnuityPPY = ReadCode(popups, "LifeAnnuityPPY", R::gLifeAnnuityPPY);
  LoanExtraPmtPPY = ReadCode(popups, "LoanExtraPmtPPY", R::gLoanExtraPmtPPY);
  OptionCallPut = ReadCode(popups, "OptionCallPut", R::gOptionCallPut);
  YearLength = ReadCode(popups, "YearLength", 365);

  plistDict& tables = root.child("Tables");
  MainWindowInterestTablename = tables.GetString("InterestTable", R::gMainWindowInterestTablename);
  MainWindowLifeTableName = tables.GetString("LifeTable", MLifeTables::gMainWindowLifeTableName);

  plistDict& depreciation = root.child("Depreciation");
  DepreciationTypeClassic = ReadCode(depreciation, "DepreciationTypeClassic", R::gDepreciationTypeClassic);
  DepreciationTypeMACRS = ReadCode(depreciation, "DepreciationTypeMACRS", R::gDepreciationTypeMACRS);
  DepreciationMACRSLife = ReadCode(depreciation, "MACRSLife", R::gDepreciationMACRSLife);
  DepreciationMACRSConvention = ReadCode(depreciation, "MACRSConvention", R::gDepreciationMACRSConvention);
  DepreciationMACRSStartMonth = ReadCode(depreciation, "MACRSStartMonth", R::gDepreciationMACRSStartMonth);
  DepreciationMACRSStartQuarter = ReadCode(depreciation, "MACRSStartQuarter", R::gDepreciationMACRSStartQuarter);
  DepreciationMACRSLife150 = ReadCode(depreciation, "MACRSLife150", R::gDepreciationMACRSLife150);
  DepreciationMACRSLife200 = ReadCode(depreciation, "MACRSLife200", R::gDepreciationMACRSLife200);
  DepreciationMACRSLifeADS = ReadCode(depreciation, "MACRSLifeADS", R::gDepreciationMACRSLifeADS);
  DepreciationMACRSLifeGDS = ReadCode(depreciation, "MACRSLifeGDS", R::gDepreciationMACRSLifeGDS);

  // "Input" is read only when it is an array; fewer elements leave the later slots as they are,
  // more are ignored, and an element that is no dictionary leaves its slot as it is.
  if (root.Exists("Input") && plistkeys::Same(root.GetType("Input"), "array")) {
    plistDict& input = root.child("Input");
    const std::int32_t n = std::min(input.count() - 1, R::kSavedInputCount - 1);
    for (std::int32_t i = 0; i <= n; ++i) {
      plistDict* slot = input.index(i);
      if (slot == nullptr || slot->isArray) continue;
      const auto at = static_cast<size_t>(i);
      SavedInputValid[at] = slot->GetBoolean("Valid", false);
      const double value = slot->GetDouble("Value", 0);
      SavedInput[at] = std::isfinite(value) ? value : 0;
      const std::int32_t precision = slot->GetInteger("Precision", 0);
      SavedInputPrecision[at] = MPrefsChecks::IsInputPrecision(precision) ? precision : 0;
    }
  }
}

void CXDocValues::SaveValuesToPlist() {
  plistDict& root = ValuesPlist->root;

  plistDict& general = MPreferences::GroupForWriting(root, "General");
  general.SetInteger("Currency", MCurrencies::gCurrency);
  general.SetInteger("Calculation", Calculation);
  general.SetBoolean("DetailShown", DetailShown);

  plistDict& menus = MPreferences::GroupForWriting(root, "Menus");
  menus.SetInteger("RoundInterestType", RoundInterestType);
  menus.SetBoolean("UseToday", UseToday);

  plistDict& popups = MPreferences::GroupForWriting(root, "Popups");
  popups.SetInteger("AnnuityType", AnnuityType);
  popups.SetInteger("BondCouponFrequency", BondCouponFrequency);
  popups.SetInteger("BondYieldQuote", BondYieldQuote);
  popups.SetInteger("CreditCardPaymentType", CreditCardPaymentType);
  popups.SetInteger("DateAdjustmentDateSeries", DateAdjustmentDateSeries);
  popups.SetInteger("DateAdjustmentDetails", DateAdjustmentDetails);
  popups.SetInteger("DayCountMethod", DayCountMethod);
  popups.SetInteger("DurationType", DurationType);
  popups.SetInteger("GradientType", GradientType);
  popups.SetInteger("FactorCompoundingType", FactorCompoundingType);
  popups.SetInteger("FactorPaymentType", FactorPaymentTypeValue);
  popups.SetInteger("FindRatePaymentType", FindRatePaymentType);
  popups.SetInteger("FindValueType", FindValueType);
  popups.SetInteger("FixedVariableInterest", FixedVariableInterest);
  popups.SetInteger("InvestmentOccurs", InvestmentOccurs);
  popups.SetInteger("LifeAnnuityPPY", LifeAnnuityPPY);
  popups.SetInteger("LoanExtraPmtPPY", LoanExtraPmtPPY);
  popups.SetInteger("OptionCallPut", OptionCallPut);
  popups.SetInteger("YearLength", YearLength);

  plistDict& tables = MPreferences::GroupForWriting(root, "Tables");
  tables.SetString("InterestTable", MainWindowInterestTablename);
  tables.SetString("LifeTable", MainWindowLifeTableName);

  plistDict& depreciation = MPreferences::GroupForWriting(root, "Depreciation");
  depreciation.SetInteger("DepreciationTypeClassic", DepreciationTypeClassic);
  depreciation.SetInteger("DepreciationTypeMACRS", DepreciationTypeMACRS);
  depreciation.SetInteger("MACRSLife", DepreciationMACRSLife);
  depreciation.SetInteger("MACRSConvention", DepreciationMACRSConvention);
  depreciation.SetInteger("MACRSStartMonth", DepreciationMACRSStartMonth);
  depreciation.SetInteger("MACRSStartQuarter", DepreciationMACRSStartQuarter);
  depreciation.SetInteger("MACRSLife150", DepreciationMACRSLife150);
  depreciation.SetInteger("MACRSLife200", DepreciationMACRSLife200);
  depreciation.SetInteger("MACRSLifeADS", DepreciationMACRSLifeADS);
  depreciation.SetInteger("MACRSLifeGDS", DepreciationMACRSLifeGDS);

  // The rectangle the owner has now, not the one last set in the tree.
  if (Owner != nullptr) {
    plistDict& window = MPreferences::GroupForWriting(MPreferences::GroupForWriting(root, "General"), "Window");
    window.SetInteger("Top", Owner->Top());
    window.SetInteger("Left", Owner->Left());
    window.SetInteger("Height", Owner->Height());
    window.SetInteger("Width", Owner->Width());
  }

  if (root.Exists("Input")) root.Remove("Input");
  if (!root.Exists("Input") && root.AddArray("Input")) {
    plistDict& input = root.child("Input");
    for (std::int32_t i = 0; i < R::kSavedInputCount; ++i) {
      input.AppendDict();
      plistDict* slot = input.index(i);
      if (slot == nullptr) break;
      const auto at = static_cast<size_t>(i);
      slot->SetBoolean("Valid", SavedInputValid[at]);
      slot->SetDouble("Value", SavedInput[at]);
      slot->SetInteger("Precision", SavedInputPrecision[at]);
    }
  }

  ValuesPlist->Save();
}

plistDict& CXDocValues::Window() { return ValuesPlist->root.child("General").child("Window"); }

std::int32_t CXDocValues::WindowTop() { return Window().GetInteger("Top", 50); }
std::int32_t CXDocValues::WindowLeft() { return Window().GetInteger("Left", 10); }
std::int32_t CXDocValues::WindowHeight() { return Window().GetInteger("Height", 293); }
std::int32_t CXDocValues::WindowWidth() { return Window().GetInteger("Width", 450); }
void CXDocValues::WindowTop(std::int32_t v) { Window().SetInteger("Top", v); }
void CXDocValues::WindowLeft(std::int32_t v) { Window().SetInteger("Left", v); }
void CXDocValues::WindowHeight(std::int32_t v) { Window().SetInteger("Height", v); }
void CXDocValues::WindowWidth(std::int32_t v) { Window().SetInteger("Width", v); }
bool CXDocValues::HasWindowPositionData() { return Window().Exists("Height"); }
