/*
 * Carries a document's options, currency, window rectangle and saved inputs between the members of
 * CXDocValues and the property list of the values file. One table of keys drives both directions,
 * so a plain option is read and written from the same entry. The constructor opens the file,
 * SavePlistToValues fills the members from its tree, and SaveValuesToPlist puts them back and
 * saves. Reading has to come before saving, or the construction values replace the stored ones.
 * The selected currency is shared with the rest of the program through MCurrencies::gCurrency.
 */
#include "prefs/cxdocvalues.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "currencies/mcurrencies.h"
#include "platform/window.h"
#include "plist/keyfold.h"
#include "prefs/mpreferences.h"
#include "prefs/plistgroup.h"
#include "prefs/savedfilealerts.h"
#include "prefs/settingsfolder.h"
#include "prefs/valuechecks.h"

namespace {

// An option code read with its fallback; a stored code outside its set gives the fallback.
std::int32_t ReadCode(plistDict& dict, std::string_view key, std::int32_t fallback) {
  // The fallback serves both a missing key and a code that IsDocOption refuses. It is itself
  // returned whatever that check says of it, so a default has to be a valid code already.
  const std::int32_t v = dict.GetInteger(key, fallback);
  return MPrefsChecks::IsDocOption(key, v) ? v : fallback;
}

// Ties a member to a field of DocumentDefaults. Only the pointer to the field is kept, so the
// value is looked up in the object's own defaults at the time of reading.
template <class T>
CXDocValues::Key::Slot<T> From(T CXDocValues::*member, T DocumentDefaults::*fallback) {
  return {member, fallback, nullptr};
}

// Ties a member to a constant that is the same for every document. The address is kept, not the
// value, so the constant must live as long as the table. A null pointer leaves the slot with no
// fallback at all, as for InvestmentOccurs, where the cast is needed to select this overload.
template <class T>
CXDocValues::Key::Slot<T> From(T CXDocValues::*member, const T* fixed) {
  return {member, nullptr, fixed};
}

// These are named constants at namespace level because the table below stores their addresses.
constexpr std::int32_t kOne = 1;
constexpr std::int32_t kZero = 0;
constexpr std::int32_t kDaysInYear = 365;

// Every stored value but the currency, the window's rectangle and the saved inputs, in the
// order the file is written. A key without a fallback falls back to the value it holds.
const CXDocValues::Key kKeys[] = {
    {"General", "Calculation", From(&CXDocValues::Calculation, &DocumentDefaults::calculation)},
    {"General", "DetailShown", From(&CXDocValues::DetailShown, &DocumentDefaults::detailShown)},
    {"Menus", "RoundInterestType", From(&CXDocValues::RoundInterestType, &DocumentDefaults::roundInterestType)},
    {"Menus", "UseToday", From(&CXDocValues::UseToday, &DocumentDefaults::useToday)},
    {"Popups", "AnnuityType", From(&CXDocValues::AnnuityType, &DocumentDefaults::annuityType)},
    {"Popups", "BondCouponFrequency", From(&CXDocValues::BondCouponFrequency, &kOne)},
    {"Popups", "BondYieldQuote", From(&CXDocValues::BondYieldQuote, &kZero)},
    {"Popups", "CreditCardPaymentType", From(&CXDocValues::CreditCardPaymentType, &kZero)},
    {"Popups", "DateAdjustmentDateSeries", From(&CXDocValues::DateAdjustmentDateSeries, &kZero)},
    {"Popups", "DateAdjustmentDetails",
     From(&CXDocValues::DateAdjustmentDetails, &DocumentDefaults::dateAdjustmentDetails)},
    {"Popups", "DayCountMethod", From(&CXDocValues::DayCountMethod, &DocumentDefaults::dayCountMethod)},
    {"Popups", "DurationType", From(&CXDocValues::DurationType, &DocumentDefaults::durationType)},
    {"Popups", "GradientType", From(&CXDocValues::GradientType, &DocumentDefaults::gradientType)},
    {"Popups", "FactorCompoundingType",
     From(&CXDocValues::FactorCompoundingType, &DocumentDefaults::factorCompoundingType)},
    {"Popups", "FactorPaymentType",
     From(&CXDocValues::FactorPaymentTypeValue, &DocumentDefaults::factorPaymentTypeValue)},
    {"Popups", "FindRatePaymentType", From(&CXDocValues::FindRatePaymentType, &DocumentDefaults::findRatePaymentType)},
    {"Popups", "FindValueType", From(&CXDocValues::FindValueType, &DocumentDefaults::findValueType)},
    {"Popups", "FixedVariableInterest",
     From(&CXDocValues::FixedVariableInterest, &DocumentDefaults::fixedVariableInterest)},
    {"Popups", "InvestmentOccurs",
     From<std::int32_t>(&CXDocValues::InvestmentOccurs, static_cast<const std::int32_t*>(nullptr))},
    {"Popups", "LifeAnnuityPPY", From(&CXDocValues::LifeAnnuityPPY, &DocumentDefaults::lifeAnnuityPPY)},
    {"Popups", "LoanExtraPmtPPY", From(&CXDocValues::LoanExtraPmtPPY, &DocumentDefaults::loanExtraPmtPPY)},
    {"Popups", "OptionCallPut", From(&CXDocValues::OptionCallPut, &DocumentDefaults::optionCallPut)},
    {"Popups", "YearLength", From(&CXDocValues::YearLength, &kDaysInYear)},
    {"Tables", "InterestTable", From(&CXDocValues::MainWindowInterestTablename, &DocumentDefaults::interestTable)},
    {"Tables", "LifeTable", From(&CXDocValues::MainWindowLifeTableName, &DocumentDefaults::lifeTable)},
    {"Depreciation", "DepreciationTypeClassic",
     From(&CXDocValues::DepreciationTypeClassic, &DocumentDefaults::depreciationTypeClassic)},
    {"Depreciation", "DepreciationTypeMACRS",
     From(&CXDocValues::DepreciationTypeMACRS, &DocumentDefaults::depreciationTypeMACRS)},
    {"Depreciation", "MACRSLife", From(&CXDocValues::DepreciationMACRSLife, &DocumentDefaults::depreciationMACRSLife)},
    {"Depreciation", "MACRSConvention",
     From(&CXDocValues::DepreciationMACRSConvention, &DocumentDefaults::depreciationMACRSConvention)},
    {"Depreciation", "MACRSStartMonth",
     From(&CXDocValues::DepreciationMACRSStartMonth, &DocumentDefaults::depreciationMACRSStartMonth)},
    {"Depreciation", "MACRSStartQuarter",
     From(&CXDocValues::DepreciationMACRSStartQuarter, &DocumentDefaults::depreciationMACRSStartQuarter)},
    {"Depreciation", "MACRSLife150",
     From(&CXDocValues::DepreciationMACRSLife150, &DocumentDefaults::depreciationMACRSLife150)},
    {"Depreciation", "MACRSLife200",
     From(&CXDocValues::DepreciationMACRSLife200, &DocumentDefaults::depreciationMACRSLife200)},
    {"Depreciation", "MACRSLifeADS",
     From(&CXDocValues::DepreciationMACRSLifeADS, &DocumentDefaults::depreciationMACRSLifeADS)},
    {"Depreciation", "MACRSLifeGDS",
     From(&CXDocValues::DepreciationMACRSLifeGDS, &DocumentDefaults::depreciationMACRSLifeGDS)},
};

}  // namespace

// The span looks into a table with static storage, so it stays valid after the object that was
// asked is gone.
std::span<const CXDocValues::Key> CXDocValues::Keys() { return kKeys; }

// Sets up empty input slots and loads the tree of the values file. The option members are not
// filled from it until SavePlistToValues is called.
CXDocValues::CXDocValues(platform::Window* owner, const DocumentDefaults& defaults)
    : Owner(owner), defaults_(defaults) {
  // The three lists share one index per input and get their full length here, because reading and
  // saving index them up to kSavedInputCount without checking their size.
  SavedInput.assign(DocumentDefaults::kSavedInputCount, 0.0);
  SavedInputValid.assign(DocumentDefaults::kSavedInputCount, false);
  SavedInputPrecision.assign(DocumentDefaults::kSavedInputCount, 0);
  ValuesPlist = std::make_unique<plist>(MPreferences::SettingsFile(MPreferences::kValuesFileName));
  // A file that could not be read is set aside now, so that the user hears what became of it.
  if (ValuesPlist->Unreadable()) {
    ValuesPlist->SetAside();
    MSavedFileAlerts::ShowValuesNotRead(*ValuesPlist);
  }
  // Nothing is saved here, even after an import of older preferences: saving the construction
  // values would wipe the saved inputs of an existing values file. Missing keys take the
  // fallbacks, which the import filled, and the file is written at close.
}

// Despite its name, this reads: values go from the property list into the members. It works on the
// tree already in memory and does not open the file again. The currency table is needed to judge
// the stored currency.
void CXDocValues::SavePlistToValues(const MCurrencies::CurrencyTable& currencies) {
  plistDict& root = ValuesPlist->root;

  for (const Key& key : kKeys) {
    plistDict& group = root.child(key.group);
    // The visitor is compiled once for each type of slot, and the type of the member decides which
    // getter is used.
    std::visit(
        [&](const auto& slot) {
          using T = std::remove_cvref_t<decltype(this->*slot.member)>;
          T& value = this->*slot.member;
          // The fallback comes from the defaults, else from the fixed constant, else from the
          // member itself. With no stored YearLength the result is 365, while a missing
          // InvestmentOccurs leaves that member as it was.
          const T fallback = slot.fallback != nullptr ? defaults_.*slot.fallback
                             : slot.fixed != nullptr  ? *slot.fixed
                                                      : value;
          if constexpr (std::is_same_v<T, std::int32_t>) {
            // Only integers are option codes with a set of allowed values; flags and table names
            // are taken as they are read.
            value = ReadCode(group, key.key, fallback);
          } else if constexpr (std::is_same_v<T, bool>) {
            value = group.GetBoolean(key.key, fallback);
          } else {
            value = group.GetString(key.key, fallback);
          }
        },
        key.slot);
  }

  // The currency read becomes the selected one when it is a listed currency of the table, so
  // the currency chosen last is kept between runs.
  CurrencyID = root.child("General").GetInteger("Currency", MCurrencies::gCurrency);
  // The index check must stand first, since it guards the cast and the access to show. A currency
  // that is out of range or not shown leaves the selection alone, though CurrencyID still holds
  // the code read.
  if (MCurrencies::IsCurrencyIndex(currencies, CurrencyID) && currencies.show[static_cast<size_t>(CurrencyID)]) {
    MCurrencies::gCurrency = CurrencyID;
  }

  // "Input" is read only when it is an array; fewer elements leave the later slots as they are,
  // more are ignored, and an element that is no dictionary leaves its slot as it is.
  if (root.Exists("Input") && plistkeys::Same(root.GetType("Input"), "array")) {
    plistDict& input = root.child("Input");
    // This is the last index, not a count: three stored elements give 2, and an empty array gives
    // -1, so the loop does not run. The other bound keeps a longer array from running past the
    // slots.
    const std::int32_t n = std::min(input.count() - 1, DocumentDefaults::kSavedInputCount - 1);
    for (std::int32_t i = 0; i <= n; ++i) {
      plistDict* slot = input.index(i);
      if (slot == nullptr || slot->isArray) continue;
      const auto at = static_cast<size_t>(i);
      SavedInputValid[at] = slot->GetBoolean("Valid", false);
      const double value = slot->GetDouble("Value", 0);
      // NaN and infinity are replaced by 0, so a damaged number in the file cannot reach the saved
      // inputs.
      SavedInput[at] = std::isfinite(value) ? value : 0;
      const std::int32_t precision = slot->GetInteger("Precision", 0);
      // A precision outside the accepted range is treated like a missing one and becomes 0.
      SavedInputPrecision[at] = MPrefsChecks::IsInputPrecision(precision) ? precision : 0;
    }
  }
}

// Brings the tree up to date from the members, the selected currency and the owner's window, then
// writes the file. The result is that of the final Save; when it is false, the tree in memory has
// been changed all the same.
bool CXDocValues::SaveValuesToPlist() {
  plistDict& root = ValuesPlist->root;

  // The selected currency, not CurrencyID: the window changes the selection, not the member.
  MPreferences::GroupForWriting(root, "General").SetInteger("Currency", MCurrencies::gCurrency);
  for (const Key& key : kKeys) {
    plistDict& group = MPreferences::GroupForWriting(root, key.group);
    std::visit(
        [&](const auto& slot) {
          // This is a reference to const, so the type has to be stripped of both before the
          // comparisons below. Otherwise no integer or flag would match and each would fall
          // through to SetString.
          const auto& value = this->*slot.member;
          using T = std::remove_cvref_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::int32_t>) {
            group.SetInteger(key.key, value);
          } else if constexpr (std::is_same_v<T, bool>) {
            group.SetBoolean(key.key, value);
          } else {
            group.SetString(key.key, value);
          }
        },
        key.slot);
  }

  // The rectangle the owner has now, not the one last set in the tree.
  if (Owner != nullptr) {
    // The rectangle lies one level deeper than the options, in "Window" inside "General", where
    // Window() looks for it. Without an owner this block is skipped and the rectangle already in
    // the tree is saved again.
    plistDict& window = MPreferences::GroupForWriting(MPreferences::GroupForWriting(root, "General"), "Window");
    window.SetInteger("Top", Owner->Top());
    window.SetInteger("Left", Owner->Left());
    window.SetInteger("Height", Owner->Height());
    window.SetInteger("Width", Owner->Width());
  }

  // The array is built afresh, so elements beyond kSavedInputCount from an older file do not
  // survive and the new ones start at index 0.
  if (root.Exists("Input")) root.Remove("Input");
  // The second test keeps new elements from being appended to an old array if the removal did not
  // take effect. The other values are saved even when no array can be added.
  if (!root.Exists("Input") && root.AddArray("Input")) {
    plistDict& input = root.child("Input");
    for (std::int32_t i = 0; i < DocumentDefaults::kSavedInputCount; ++i) {
      input.AppendDict();
      // The array began empty and gains one element per turn, so the dictionary just appended is
      // the one at index i.
      plistDict* slot = input.index(i);
      if (slot == nullptr) break;
      const auto at = static_cast<size_t>(i);
      slot->SetBoolean("Valid", SavedInputValid[at]);
      slot->SetDouble("Value", SavedInput[at]);
      slot->SetInteger("Precision", SavedInputPrecision[at]);
    }
  }

  return ValuesPlist->Save();
}

// The reference belongs to this object and must not be kept longer than it.
const plist& CXDocValues::File() const { return *ValuesPlist; }

// The accessors below all go through this group of the tree, so a value set is seen by the next
// read at once but reaches the disk only with SaveValuesToPlist.
plistDict& CXDocValues::Window() { return ValuesPlist->root.child("General").child("Window"); }

// Each side has its own fallback. With nothing stored the window starts at top 50 and left 10, 450
// wide and 293 high, so it ends at 460 across and 343 down.
std::int32_t CXDocValues::WindowTop() { return Window().GetInteger("Top", 50); }
std::int32_t CXDocValues::WindowLeft() { return Window().GetInteger("Left", 10); }
std::int32_t CXDocValues::WindowHeight() { return Window().GetInteger("Height", 293); }
std::int32_t CXDocValues::WindowWidth() { return Window().GetInteger("Width", 450); }
// The setters change the tree and do not move the owner's window. While there is an owner, the
// next save replaces these values with the window's actual rectangle.
void CXDocValues::WindowTop(std::int32_t v) { Window().SetInteger("Top", v); }
void CXDocValues::WindowLeft(std::int32_t v) { Window().SetInteger("Left", v); }
void CXDocValues::WindowHeight(std::int32_t v) { Window().SetInteger("Height", v); }
void CXDocValues::WindowWidth(std::int32_t v) { Window().SetInteger("Width", v); }
// The height alone stands for the whole rectangle, which a save with an owner writes in full. A
// tree holding only "Top" therefore counts as having no position.
bool CXDocValues::HasWindowPositionData() { return Window().Exists("Height"); }
